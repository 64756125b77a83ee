// The general popups: exit, information page, continue or new game, new-game confirmation,
// coin plan, in-level menu, restart confirmation and the match-three move-limit choice.
#include "audio/audio.h"
#include "core/core.h"
#include "core/settings.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/popupcalls.h"
#include "ui/ui.h"

namespace {
float cx() { return float(halfwidth); }
float cy() { return float(halfheight); }
bool hasplayer() { return currentplayer >= 0 && currentplayer < PLAYER_SLOTS; }
void saveactiveplayer() {
  if (hasplayer()) saveplayer(currentplayer);
}

// A small popup with a title, two text lines and a pair of buttons side by side: menu text
// s/1 is the title, s/2 and s/3 the lines. Returns 1 or 2 for the button clicked, else 0.
int smalldialog(int s, int leftline, int rightline) {
  drawpopupframe(FRAME_SMALL, menutext(s, 1));
  drawtext(menutext(s, 2), cx(), cy() + 30, 3, 8);
  drawtext(menutext(s, 3), cx(), cy() + 70, 3, 8);
  if (buttonclicked(cx() - 145, cy() + 250, BUTTON_TEXT, 2, menutext(s, leftline))) return 1;
  if (buttonclicked(cx() + 145, cy() + 250, BUTTON_TEXT, 2, menutext(s, rightline))) return 2;
  return 0;
}

bool closecross(float x, float y) {
  return buttonclicked(x, y, BUTTON_CLOSE, 2, "") || key_escape == 1;
}
}  // namespace

void popupexit() {
  int b = smalldialog(1, 4, 5);
  if (b == 1 || key_escape == 1) closepopup();
  if (b == 2) {
    saveactiveplayer();
    stopmusic();
    starttransition(SCREEN_QUIT);
  }
}

void popupinfo() {
  drawpopupframe(FRAME_SMALL, menutext(20, 1));
  static const int gaps[6] = {30, 70, 30, 70, 30, 70};
  float y = cy() - 40;
  for (int line = 2; line <= 7; line++) {
    drawtext(menutext(20, line), cx(), y, 3, 8);
    y += gaps[line - 2];
  }
  drawtext(menutext(20, 8), cx() - 150, cy() + 260, 3, 8);
  drawtext(menutext(20, 9), cx() - 150, cy() + 290, 3, 8);
  drawtext(menutext(20, 10), cx() + 150, cy() + 260, 3, 8);
  drawtext(menutext(20, 11), cx() + 150, cy() + 290, 3, 8);
  if (closecross(cx() + 386, cy() - 84)) closepopup();
}

void popupcontinue() {
  int b = smalldialog(2, 6, 4);
  if (b == 1) popupid = POPUP_NEWGAME;
  if (b == 2 && hasplayer()) {
    // The popup stays open until the map's init clears it.
    maplevel = players[currentplayer].player_mappoint;
    starttransition(SCREEN_MAP);
  }
  if (closecross(cx() + 386, cy() - 100)) closepopup();
}

void popupnewgame() {
  int b = smalldialog(3, 4, 5);
  if (b == 1) {
    if (hasplayer()) restartplayer(currentplayer);
    popupid = POPUP_COINPLAN;
  }
  if (b == 2) popupid = POPUP_CONTINUE;
}

void popupcoinplan() {
  int b = smalldialog(9, 4, 5);
  if (b != 0) {
    if (hasplayer()) choosecoinplan(currentplayer, b);
    starttransition(SCREEN_STORY);
  }
}

void popupingame() {
  drawpopupframe(FRAME_SMALL, menutext(13, 1));
  drawtext(menutext(13, 2), cx(), cy() - 60, 3, 8);
  int type = curlevel >= 0 && curlevel <= 200 ? leveltype[curlevel] : 0;
  bool room = type == 3;
  if (!room && buttonclicked(cx() - 150, cy() + 50, BUTTON_TEXT, 2, menutext(13, 7))) {
    if (type == 1 || type == 2) {
      helppage = 1;
      helpmanual = 1;
      popupid = type == 1 ? 102 : 505;
    }
  }
  if (buttonclicked(cx() - 150, cy() + 150, BUTTON_TEXT, 2, menutext(13, 6)))
    popupid = POPUP_OPTIONS;
  if (buttonclicked(cx() - 150, cy() + 250, BUTTON_TEXT, 2, menutext(13, 3))) {
    closepopup();
    saveactiveplayer();
    starttransition(SCREEN_MAP);
  }
  if (buttonclicked(room ? cx() : cx() + 150, cy() + 50, BUTTON_TEXT, 2, menutext(13, 9)))
    popupid = POPUP_RESTART;
  if (buttonclicked(cx() + 150, cy() + 150, BUTTON_TEXT, 2, menutext(13, 4))) {
    closepopup();
    saveactiveplayer();
    starttransition(SCREEN_MENU);
  }
  bool escapepressed = key_escape == 1 && escapedelay == 30;  // once per press
  if (buttonclicked(cx() + 150, cy() + 250, BUTTON_TEXT, 2, menutext(13, 8)) || escapepressed) {
    closepopup();
    pausestate = -1;
  }
}

void popuprestart() {
  int b = smalldialog(15, 5, 4);
  if (b == 1 || key_escape == 1) closepopup();
  if (b == 2) {
    saveactiveplayer();
    reset_player_data_for_new_level();
    quickrestart = 1;
    starttransition(SCREEN_LEVEL);
  }
}

void popupm3moves() {
  drawpopupframe(FRAME_SMALL, gametext(11, 1));
  drawtext(gametext(11, 2), cx(), cy() + 30, 3, 8);
  drawtextwrapped(gametext(11, 3), cx(), cy() + 100, 500, 30, 3, 8);
  int choice = -1;
  if (buttonclicked(cx() - 145, cy() + 280, BUTTON_TEXT, 2, gametext(11, 4))) choice = 0;
  if (buttonclicked(cx() + 145, cy() + 280, BUTTON_TEXT, 2, gametext(11, 5))) choice = 1;
  if (choice >= 0) {
    closepopup();
    if (hasplayer()) choosem3limit(currentplayer, choice);
  }
}
