// The branding pages and the loading screen that hands over to the main menu.
#include "core/splash.h"

#include <algorithm>

#include "core/configfiles.h"

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/version.h"
#include "effects/effects.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

int intropage = 0, introframes = 0, intropagecount = 0;
std::string introfile[7];
int introtime[7], introskip[7];
Image intropicture[7];

int loadframes = 0, loadprogress = 0, logoframes = 0;
float loadbary = 0;
Image loadbarimage, loadfillimage, loadhandimage;
static float logoy = 350;

void resetsplash() {
  intropage = introframes = intropagecount = 0;
  for (int i = 0; i < 7; i++) {
    introfile[i].clear();
    introtime[i] = introskip[i] = 0;
    intropicture[i] = Image();
  }
  loadframes = loadprogress = logoframes = 0;
  loadbary = 0;
  loadbarimage = loadfillimage = loadhandimage = Image();
  logoy = 350;
}

void readintrosettings() {
  std::string bytes;
  // Without a configuration there are no pages: the loading screen comes at once.
  SplashConfig c = plat_readfile("data\\/branding/splashconfig.txt", bytes)
                       ? parsesplashconfig(bytes)
                       : SplashConfig();
  for (int i = 0; i < 7; i++) {
    introfile[i] = c.file[i];
    introtime[i] = c.time[i];
    introskip[i] = c.skip[i];
  }
  intropagecount = c.pagecount;
}

void deleteintrostuff_dynamic() {
  for (Image& img : intropicture) img = Image();
}

void instintro(int page) {
  readintrosettings();
  plat_showpointer(false);
  if (page == 1)
    for (int i = 1; i <= intropagecount; i++)
      intropicture[i] = loadimg("data\\branding\\" + introfile[i]);
  screenstate = SCREEN_BRANDING;
  intropage = page;
  introframes = 0;
  startfadein();
}

void showintro() {
  // The exit confirmation (the window's close button) holds the page until it is answered.
  bool asking = popupanim > 0;
  if (!asking) introframes++;
  int p = std::clamp(intropage, 0, 6);
  bool skipped = !asking && introskip[p] == 1 && fadestate != 2 &&
                 (mousehit1 == 1 || plat_keydown(PK_ESCAPE) || plat_keydown(PK_ENTER) ||
                  plat_keydown(PK_SPACE));
  bool over = introframes == introtime[p] && fadestate != 2;
  if (intropagecount == 0 && fadestate != 2) over = true;
  if (skipped || over) {
    if (intropage < intropagecount) starttransition(SCREEN_BRANDING, intropage + 1);
    else starttransition(SCREEN_LOADING);
  }
  if (key_f3 == 1) debugmode = 1;
  drawimg(intropicture[p], float(halfwidth), float(halfheight));
  activegroup = asking ? 2 : 1;
  drawpopups();
}

void loadloadstuff_dynamic() {
  loadgamebg_dynamic(0);
  // The logo strip (64 cells, 73 MB of texture) is loaded with the resident pictures at start,
  // while little else is held, but shown only here: it goes with this screen's pictures and
  // comes back if the loading screen is ever shown again.
  if (!logoanim) logoanim = loadanimimg("data\\loadscreen/logo.png", 700, 400, 64);
  loadbarimage = loadimg("data\\loadscreen\\loadbar.png");
  loadfillimage = loadanimimg("data\\loadscreen\\loadfill.png", 2, 76, 208);
  loadhandimage = loadimg("data\\loadscreen\\hand.png");
}

void deleteloadstuff_dynamic() {
  loadbarimage = loadfillimage = loadhandimage = Image();
  logoanim = Image();
}

void instload() {
  plat_showpointer(false);
  loadprogress = 0;
  loadbary = float(screenheight + 100);
  loadframes = logoframes = 0;
  deleteintrostuff_dynamic();
  plat_reclaim();
  loadloadstuff_dynamic();
  menubuttony[1] = menubuttontarget[1] = float(screenheight + 500);
  playsfx(SFX_LOADING, float(halfwidth));
  screenstate = SCREEN_LOADING;
  startfadein();
}

static void drawloadbar() {
  loadprogress++;
  if ((loadframes > 60 && loadframes < 70) || (loadframes > 110 && loadframes < 140) ||
      (loadframes > 170 && loadframes < 180))
    loadprogress--;
  loadbary -= (loadbary - 1000) * 0.1f;
  if (loadprogress > 250) loadbary -= (loadbary - 1300) * 0.17f;
  drawimg(loadbarimage, float(halfwidth), loadbary);
  drawtext(MD_VERSION_TAG, float(halfwidth), loadbary + 50, 3, 2);
  for (int i = 1; i <= 208 && i < loadprogress; i++)
    drawimgframe(loadfillimage, float(halfwidth + 2 * i - 208 + 1), loadbary, i, 207);
  drawimg(loadhandimage, float(halfwidth + 2 * std::min(std::max(loadprogress, 0), 208) - 208),
          loadbary);
  plat_setrotation(0);
  plat_setscale(1, 1);
  plat_setblend(BLEND_ALPHA);
  drawtext(menutext(11, 1), float(halfwidth), loadbary - 100, 3, 8);
  plat_setalpha(1);
}

void showload() {
  plat_setblend(BLEND_ALPHA);
  int c = int(fade * dimfactor);
  plat_setcolor(c, c, c);
  drawbackground(0);
  loadframes++;
  if (loadframes > 50) drawloadbar();
  drawlogo();
  if (loadprogress == 300 && !startlaunchlevel()) instmenu();  // --level N skips the menu
  draweff();
  drawsparks(1);
  activegroup = popupanim > 0 ? 2 : 1;
  drawpopups();
  if (key_f3 == 1) debugmode = 1;
}

void drawlogo() {
  if (screenstate == SCREEN_MENU) {
    logoy += (190 - logoy) * 0.05f;
    drawimgframe(logoanim, float(halfwidth), logoy, 63, 64);
  } else {
    logoy = 350;
    if (logoframes == 52) playsfx(SFX_LOGO, float(halfwidth));
    if (logoframes >= 51)
      drawimgframe(logoanim, float(halfwidth), logoy, std::min((logoframes - 50) / 2, 63), 64);
  }
  logoframes++;
}
