// The main menu: background with thunder, the logo, four sliding buttons, the player line
// and the two optional link buttons.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/splash.h"
#include "effects/effects.h"
#include "menu/menu.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

void instmenu() {
  prevscreen = screenstate;
  if (customcursor == -1) plat_showpointer(true);
  releaseotherscreens(0);
  loadmenustuff_dynamic();
  curlevel = 0;
  helppage = 1;
  resettooltips();
  if (popupid != POPUP_EXIT) popupanim = 0;  // a close request on the loading screen stays
  pausestate = -1;
  menuframes = 0;
  mouseactive = 1;
  leveldone = 0;
  if (prevscreen != -1) loadgamebg_dynamic(0);
  musiclevel = 0;  // the menu's piece rises from silence, also when coming back from the map
  playmusic("menu.ogg", 1);
  for (int i = 1; i <= 4; i++) menubuttony[i] = menubuttontarget[i] = 950.0f + 100 * i;
  clearglowworms();
  if (screenstate != SCREEN_LOADING) startfadein();
  screenstate = SCREEN_MENU;
}

// A link button of the price table: shown when its switch line is exactly "1".
static void linkbutton(int line, float x, float y, int kind) {
  if (pricetext(3, line) != "1") return;
  if (buttonclicked(x, y, kind, 1, "")) plat_openurl(pricetext(3, line + 1));
}

static void playbutton() {
  if (!buttonclicked(float(halfwidth), menubuttony[1], BUTTON_MENUPLAY, 1, menutext(12, 1))) return;
  if (currentplayer < 0) createfirstplayer();
  else if (players[currentplayer].player_mappoint == 0) openpopup(POPUP_COINPLAN);
  else openpopup(POPUP_CONTINUE);
}

void showmenu() {
  int c = int(fade * dimfactor);
  plat_setcolor(c, c, c);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  drawbackground(0);
  drawlogo();
  draweff();
  menuframes++;
  activegroup = popupanim > 0 ? 2 : 1;
  plat_setalpha(std::min(1.0f, menuframes * 0.05f));
  linkbutton(1, 90, float(screenheight - 340), BUTTON_LINK1);
  linkbutton(3, 180, float(screenheight - 150), BUTTON_LINK2);
  static const float targets[5] = {0, 670, 800, 900, 1000};
  for (int i = 1; i <= 4; i++) {
    menubuttontarget[i] = targets[i];
    menubuttony[i] += (menubuttontarget[i] - menubuttony[i]) * 0.1f;
  }
  playbutton();
  if (buttonclicked(float(halfwidth), menubuttony[2], BUTTON_SETTINGS, 1, menutext(12, 2)))
    openpopup(POPUP_OPTIONS);
  if (buttonclicked(float(halfwidth), menubuttony[3], BUTTON_SETTINGS, 1, menutext(12, 3)))
    openpopup(POPUP_PLAYERLIST);
  if (buttonclicked(float(halfwidth), menubuttony[4], BUTTON_SETTINGS, 1, menutext(12, 4)))
    openpopup(POPUP_EXIT);
  menuplayerline(float(halfwidth), 430);
  plat_setalpha(1);
  drawsparks(1);
  drawpopups();
}

void menuplayerline(float x, float y) {
  float a = menuframes < 50 ? 0 : std::min(1.0f, (menuframes - 50) * 0.025f);
  plat_setalpha(a);
  std::string who = currentplayer >= 0 && currentplayer <= 16 ? players[currentplayer].player_name
                                                              : menutext(8, 3);
  drawtext(menutext(8, 2) + " " + who, x, y, 3, 8);
  plat_setalpha(1);
}
