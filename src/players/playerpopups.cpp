// The four player popups over the main menu: the ranked player list (103), the name entry
// (105), the delete confirmation (106) and the notice that a name is taken (398). They draw
// and read the pointer and the keys; what a choice does to the records and the settings is in
// playerscreens.cpp.
#include <algorithm>

#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "menu/menu.h"
#include "players/players.h"
#include "text/text.h"
#include "ui/popupcalls.h"
#include "ui/ui.h"

namespace {

float cx() { return float(halfwidth); }
float cy() { return float(halfheight); }
bool isslot(int p) { return p >= 1 && p <= maxplayers; }

// The active player's name, or nothing while no profile is active (a popup that has just
// dropped the last profile still draws while it fades out).
std::string activename() { return isslot(currentplayer) ? players[currentplayer].player_name : ""; }

// The close cross of the small popups, at the place all of them use, or Escape held. A popup
// that is already fading out does not take it again: Escape still held would otherwise cancel
// a second time and bring the list back.
bool closecross() {
  bool clicked = buttonclicked(cx() + 386, cy() - 84, BUTTON_CLOSE, 2, "");
  return popupdir == 1 && (clicked || key_escape == 1);
}

bool fullyopen() { return popupanim == 16 && popupdir == 1; }

// Row j (1..8) of the list: the two halves of the tile meet at the centre; the right half is
// the left one mirrored.
void drawlistrow(int s, float y, bool hovered, float alpha) {
  const Image& tile = hovered || s == currentplayer ? tilersmalllightimage : tilersmallimage;
  plat_setalpha(hovered ? alpha : alpha * 0.8f);
  drawimg(tile, cx() - 235, y);
  drawimgrotscaled(tile, cx() + 235, y, 0, -1, 1, 0);
  drawtext(players[s].player_name, cx() - 450, y - 25, 1, 9);
  drawimg(coinsymbolimage, cx(), y);
  drawtext(std::to_string(players[s].player_coins), cx() - 45, y - 25, 2, 9);
  drawimg(starfullimage, cx() + 210, y);
  drawtext(std::to_string(players[s].player_starsum), cx() + 175, y - 25, 2, 9);
  drawtext(menutext(4, 2) + " " + std::to_string(players[s].player_maxlevel), cx() + 450, y - 25, 2, 9);
  plat_setalpha(alpha);
}

// An empty list says how to begin: the hint in the rows' font, centred in the band the eight
// rows take (their middles lie from cy - 231 to cy + 266), its lines placed as a row places
// its texts (25 pixels above the middle).
enum { HINT_WIDTH = 800, HINT_LINEHEIGHT = 48, HINT_MAXLINES = 2, HINT_MIDDLE = 17, ROW_TEXT = 25 };
void drawemptylisthint() {
  const std::string hint = menutext(4, 3);
  std::string lines[HINT_MAXLINES];
  int n = std::max(1, wraptextlines(hint, HINT_WIDTH, 9, lines, HINT_MAXLINES));
  float top = cy() + HINT_MIDDLE - ROW_TEXT - (n - 1) * HINT_LINEHEIGHT / 2.0f;
  drawtextwrapped(hint, cx(), top, HINT_WIDTH, HINT_LINEHEIGHT, 3, 9);
}

// The rows in rank order; a click on a row while the list is fully open chooses that player.
// With no profile at all the list shows how to begin instead.
void drawlistrows() {
  float alpha = plat_getalpha();
  int j = 0;
  for (int k = 1; k <= LIST_ROWS; k++) {
    int s = playerorder[k];
    if (!isslot(s) || players[s].player_name.empty()) continue;
    j++;
    float y = cy() - 302 + 71 * j;
    bool hovered = mousex > cx() - 390 && mousex < cx() + 390 && mousey > y - 35 &&
                   mousey < y + 35;
    int focus = focusarea(cx(), y, 390, 35, 2, players[s].player_name);  // Enter or A chooses it
    if (hovered && mousehit1 == 1 && fullyopen()) {
      selectplayer(s);
      mousehit1 = 0;
    } else if (focus == 3 && fullyopen()) {
      selectplayer(s);
    }
    drawlistrow(s, y, hovered || focus != 0, alpha);
  }
  if (j == 0) drawemptylisthint();
}

// The typed name in the field with a blinking cursor after its last character. The field is
// pale parchment, so the name is written in dark ink to stay readable.
void drawnamefield() {
  std::string name = activename();
  drawimg(createplayerimage, cx(), cy() + 110);
  plat_setcolor(fade * 3 / 10, fade / 5, fade / 8);
  drawtext(name, cx(), cy() + 85, 3, 9);
  if ((framecount / 20) % 2 == 0) drawtext("|", cx() + textwidthfont(name, 9) / 2.0f + 4,
                                            cy() + 85, 1, 9);
  plat_setcolor(fade, fade, fade);
}

}  // namespace

void playerlist() {
  drawpopupframe(FRAME_BIG, menutext(4, 1));
  drawlistrows();
  bool escapepressed = key_escape == 1 && escapedelay == 30;  // once per press
  if (buttonclicked(cx(), cy() + 380, BUTTON_TEXT, 2, menutext(4, 6)) || escapepressed)
    leaveplayerlist();
  if (buttonclicked(cx() - 350, cy() + 380, BUTTON_TEXT, newplayerenabled() ? 2 : -1,
                    menutext(4, 4)))
    newplayer();
  if (buttonclicked(cx() + 350, cy() + 380, BUTTON_TEXT, deleteplayerenabled() ? 2 : -1,
                    menutext(4, 5))) {
    openpopupfully(POPUP_DELETEPLAYER);
  }
}

void nameentry() {
  drawpopupframe(FRAME_SMALL, menutext(5, 1));
  drawtext(menutext(5, 2), cx(), cy() - 20, 3, 8);
  nameentryinput();
  if (popupid != POPUP_NAMEENTRY) return;  // Enter accepted the name or found it taken
  drawnamefield();
  if (closecross()) {
    cancelname();
    return;
  }
  if (buttonclicked(cx(), cy() + 270, BUTTON_TEXT, 2, menutext(5, 3)) && checkname()) acceptname();
  else if (popupid == POPUP_NAMEENTRY) padkeyboard();
}

void deleteplayer() {
  drawpopupframe(FRAME_SMALL, menutext(6, 1));
  drawtext(menutext(6, 2), cx(), cy(), 3, 8);
  drawtext(menutext(6, 3), cx(), cy() + 40, 3, 8);
  drawtext(activename(), cx(), cy() + 120, 3, 9);
  if (closecross()) {
    openpopupfully(POPUP_PLAYERLIST);
    return;
  }
  if (buttonclicked(cx(), cy() + 270, BUTTON_TEXT, 2, menutext(6, 4))) deleteactiveplayer();
}

void nametaken() {
  drawpopupframe(FRAME_SMALL, menutext(16, 1));
  drawtext(menutext(16, 2), cx(), cy() - 10, 3, 8);
  drawtext(activename(), cx(), cy() + 60, 3, 9);
  drawtext(menutext(16, 3), cx(), cy() + 130, 3, 8);
  if (buttonclicked(cx(), cy() + 270, BUTTON_TEXT, 2, menutext(6, 4))) deleteactiveplayer();
}
