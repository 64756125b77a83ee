// The popup mechanism: opening, the fade in and out, the dispatcher and the three frames.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "players/players.h"
#include "text/text.h"
#include "ui/popupcalls.h"
#include "ui/ui.h"

int popupid = POPUP_NONE;
int popupanim = 0;
int popupdir = 1;
int popupframes = 0;
float textalpha = 0;
int helppage = 1, helpmanual = 0;
float helppointerx = 0, helppointery = 0;
int musicdrag = 0, sounddrag = 0;

void resetui() {
  resetbuttons();
  popupid = popupanim = popupframes = 0;
  popupdir = 1;
  textalpha = 0;
  helppage = 1;
  helpmanual = 0;
  helppointerx = helppointery = 0;
  musicdrag = sounddrag = 0;
}

void openpopup(int id) {
  plat_flushkeys();
  if (id == POPUP_PLAYERLIST) rankplayers();
  if (id == POPUP_EXIT) {
    // The player may be about to quit: whatever happens next, nothing is lost.
    if (screenstate > 0 && currentplayer >= 0) saveplayer(currentplayer);
    savesettings(0);
  }
  playsfx(SFX_TURNUP, float(halfwidth));
  key_escape = 0;
  textalpha = 0;
  popupframes = 0;
  helppointerx = float(halfwidth + 250);
  helppointery = float(halfheight + 80);
  musicdrag = sounddrag = 0;
  popupanim = 1;
  popupdir = 1;
  popupid = id;
  resetfocus(2);  // a popup starts on its first button; the screen's focus waits beneath
}

void closepopup() { popupdir = 2; }

namespace {
struct PopupEntry {
  int id;
  void (*run)();
};
const PopupEntry popuptable[] = {
    {POPUP_EXIT, popupexit},
    {POPUP_OPTIONS, popupoptions},
    {POPUP_INFO, popupinfo},
    {POPUP_SOLITAIREHELP, showhelp_solitaire},
    {POPUP_PLAYERLIST, playerlist},
    {POPUP_NAMEENTRY, nameentry},
    {POPUP_DELETEPLAYER, deleteplayer},
    {POPUP_CONTINUE, popupcontinue},
    {POPUP_SHOPHELP, shophelp},
    {POPUP_INGAME, popupingame},
    {POPUP_NAMETAKEN, nametaken},
    {POPUP_RESTART, popuprestart},
    {POPUP_NEWGAME, popupnewgame},
    {POPUP_M3MOVES, popupm3moves},
    {POPUP_EPISODE, showepisode},
    {POPUP_COINPLAN, popupcoinplan},
    {POPUP_M3HELP, popupm3help},
    {POPUP_ROOMHELP, popuproomhelp},
    {POPUP_NOMOVES, drawnomoves},
    {POPUP_ALBUM, showalbum},
};
}  // namespace

void drawpopups() {
  float a = plat_getalpha();
  dimfactor = 1;
  if (popupanim == 0) popupid = POPUP_NONE;
  if (popupanim > 0) {
    if (popupdir == 1) popupanim = std::min(16, popupanim + 1);
    if (popupdir == 2) popupanim = std::max(0, popupanim - 1);
    plat_setalpha(a * popupanim * 0.0625f);
    plat_setcolor(fade, fade, fade);  // the popup itself is not dimmed
    dimfactor = 1 - popupanim * 0.05f;
    for (const PopupEntry& p : popuptable)
      if (p.id == popupid) p.run();
  }
  plat_setalpha(a);
}

std::string trimtitle(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (unsigned char)s[b] <= 32) b++;
  while (e > b && (unsigned char)s[e - 1] <= 32) e--;
  return s.substr(b, e - b);
}

void drawpopupframe(int frame, const std::string& title) {
  float x = float(halfwidth), y = float(halfheight);
  float a = plat_getalpha();
  drawsmoke();
  if (frame == FRAME_SMALL) {
    drawimg(popupsmallimage, x + 5, y);
    drawtext(trimtitle(title), x, y - 183, 3, 9);
  } else if (frame == FRAME_MEDIUM) {
    drawimg(popupmediumimage, x, y);
    drawtext(trimtitle(title), x, y - 385, 3, 9);
    if (rnd(1, 100) <= 98) drawimg(lamponimage, x + 25, y - 185);  // it flickers
  } else {
    drawimg(popupbigimage, x, y);
    drawtext(trimtitle(title), x, y - 420, 3, 9);
    return;
  }
  if (rnd(1, 40) == 1) {
    if (frame == FRAME_SMALL)
      addspark(x + rnd(-300, 300), y + rnd(-300, 500), 1000, 2);
    else
      addspark(x + rnd(-400, 400), y + rnd(-200, 500), 1000, 2);
  }
  drawsparks(a);
}
