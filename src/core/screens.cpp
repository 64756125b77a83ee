#include "core/screens.h"

#include "core/core.h"
#include "core/images.h"
#include "core/splash.h"
#include "platform/platform.h"
#include "effects/effects.h"
#include "map/map.h"
#include "menu/menu.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "story/story.h"
#include "ui/ui.h"

static void enterbranding() { instintro(fadearg); }

const ScreenEntry screentable[] = {
    {SCREEN_MENU, "menu", instmenu, showmenu, deletemenustuff_dynamic},
    {SCREEN_LEVEL, "level", instgame, showgame, deletegamestuff_dynamic},
    {SCREEN_MAP, "map", instadventuremap, showadventuremap, deletemapstuff_dynamic},
    {SCREEN_STORY, "story", inststory, showstory, deletestorystuff_dynamic},
    {SCREEN_OUTRO, "outro", instoutro, showoutro, deleteoutrostuff_dynamic},
    {SCREEN_SHOP, "shop", instshop, showshop, deleteshopstuff_dynamic},
    {SCREEN_LOADING, "loading", instload, showload, deleteloadstuff_dynamic},
    {SCREEN_BRANDING, "branding", enterbranding, showintro, deleteintrostuff_dynamic},
};
const int screentablesize = int(sizeof screentable / sizeof screentable[0]);

const ScreenEntry* findscreen(int state) {
  for (const ScreenEntry& s : screentable)
    if (s.state == state) return &s;
  return nullptr;
}

// Every screen's pictures but the one to keep are dropped, and their GPU memory with them.
void releaseotherscreens(int keep) {
  for (const ScreenEntry& s : screentable)
    if (s.state != keep && s.release) s.release();
  plat_reclaim();
}

void enterpendingscreen(int state) {
  releaseotherscreens(state);
  loadgamebg_dynamic(0);
  popupanim = 0;
  pausestate = -1;
  mouseactive = 1;
  screenstate = state;
  startfadein();
}

void showpendingscreen() {
  int c = int(fade * dimfactor);
  plat_setcolor(c, c, c);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  drawbackground(0);
  activegroup = popupanim > 0 ? 2 : 1;
  if (popupanim == 0 && key_escape == 1 && escapedelay == 30) openpopup(POPUP_EXIT);
  draweff();
  drawpopups();
}
