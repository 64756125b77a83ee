#include "core/screens.h"

#include "core/core.h"
#include "core/images.h"
#include "core/splash.h"
#include "platform/platform.h"
#include "map/map.h"
#include "menu/menu.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "story/story.h"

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
