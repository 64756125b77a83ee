// Placeholders for routines of subsystems that are not written yet. Each is weak: the real
// routine, once its subsystem defines it, replaces the placeholder at link time. Remove an
// entry here when its subsystem lands.
#include <string>

#include "audio/audio.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match3/match3.h"
#include "menu/menu.h"
#include "players/players.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "core/splash.h"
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

// text
PENDING std::string language = "EN";
PENDING void readlanguage() {}
PENDING void setlanguage(const std::string& code) { language = code; }
PENDING void loadmenutexts() {}
PENDING void loadgametexts() {}
PENDING void loadadventuretexts() {}
PENDING void loadprices() {}
PENDING std::string menutext(int, int) { return std::string(); }
PENDING std::string gametext(int, int) { return std::string(); }
PENDING void loadfonts() {}
PENDING void loadbitmapfonts() {}
PENDING void drawtext(const std::string&, float, float, int, int) {}
PENDING int textwidthfont(const std::string&, int) { return 0; }
// audio
PENDING void initsound() {}
PENDING void playsfx(int, float) {}
PENDING void updateaudio() {}
PENDING void playmusic(const std::string&, int) {}
PENDING void stopmusic() {}
PENDING void pausemusicchannels() {}
// widgets
PENDING int popupid = 0;
PENDING float popupanim = 0;
PENDING void openpopup(int id) { popupid = id; }
PENDING void drawpopups() {}
PENDING void drawtooltips() {}
// players
PENDING void loadplayers(int) {}
PENDING void saveplayer(int) {}
PENDING void resetplayer(int) {}
// screens
PENDING int prevscreen = 0;
PENDING int menuframes = 0;
PENDING Image popupsmall2image;
PENDING void loadmenustuff() {}
PENDING void instmenu() {
  mouseactive = 1;
  enterscreen(0);
}
PENDING void showmenu() {}
PENDING int curlevel = 0;
PENDING int leveltype[201];
PENDING void loadlevels() {}
PENDING void instgame() { enterscreen(12); }
PENDING void showgame() {}
PENDING void loadm3graphics() {}
PENDING void loadbossgraphics() {}
PENDING void loadeffects() {}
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
PENDING void instintro(int) { enterscreen(-2); }
PENDING void showintro() {
  if (fadestate != 2) starttransition(-1);
}
PENDING void instload() { enterscreen(-1); }
PENDING void showload() {
  if (fade >= 255) instmenu();
}
PENDING int musiclevel = 0;
PENDING int player_leveltime[17];
