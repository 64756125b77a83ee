// Placeholders for routines of subsystems that are not written yet. Each is weak: the real
// routine, once its subsystem defines it, replaces the placeholder at link time. Remove an
// entry here when its subsystem lands. Only plain data and routines may be placeholders: a
// weak object with a constructor (a string, an Image) would be constructed and destroyed a
// second time over the real one.
#include <string>

#include "audio/audio.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match3/match3.h"
#include "menu/menu.h"
#include "players/players.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "stickers/stickers.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

#define PENDING __attribute__((weak))

#include "core/core.h"

// A screen that is not written yet still takes part in the screen table: it becomes the
// current screen and fades in, and shows nothing.
static void enterscreen(int state) {
  screenstate = state;
  startfadein();
}

// screens
PENDING int curlevel = 0;
PENDING int leveldone = 0;
PENDING int leveltype[201];
PENDING void loadlevels() {}
PENDING void instgame() { enterscreen(12); }
PENDING void showgame() {}
PENDING void loadm3graphics() {}
PENDING void loadbossgraphics() {}
PENDING void loadmapstuff() {}
PENDING void instadventuremap() { enterscreen(13); }
PENDING void showadventuremap() {}
PENDING void loadstickergraphics() {}
PENDING void inststory() { enterscreen(14); }
PENDING void showstory() {}
PENDING void instoutro() { enterscreen(15); }
PENDING void showoutro() {}
PENDING void instshop() { enterscreen(21); }
PENDING void showshop() {}
