// The real game booted to the main menu (fixture levels, no branding pages) with a profile in
// slot 1, for the story intro and the outro.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "map/map.h"
#include "players/players.h"
#include "solitaire/levelfixture.h"
#include "solitaire/solitaire.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

namespace storytest {

inline bool atmenu() { return screenstate == SCREEN_MENU && fadestate == 1 && fade >= 255; }
inline bool inlevel() { return screenstate == SCREEN_LEVEL && fadestate == 1 && fade >= 255; }
inline bool instory() { return screenstate == SCREEN_STORY && fadestate == 1 && fade >= 255; }
inline bool inoutro() { return screenstate == SCREEN_OUTRO && fadestate == 1 && fade >= 255; }

struct Profile {
  int mappoint = 0, maxlevel = 0, coins = 0;
};

inline void boot(const Profile& p) {
  HarnessOptions o;
  o.args = {"--data", fixturedata(fixturelevelfile())};
  harness_boot(o);
  harness_until(atmenu, 3000);
  ASSERT_TRUE(atmenu()) << "the game did not reach the main menu";
  currentplayer = 1;
  resetplayer(1);
  player_name[1] = "Ann";
  player_mappoint[1] = p.mappoint;
  player_maxlevel[1] = p.maxlevel;
  player_coins[1] = p.coins;
}

inline void enter(int screen, bool (*there)()) {
  starttransition(screen);
  harness_until(there, 100);
  ASSERT_TRUE(there());
}

inline void press(int x, int y) { harness_press(x, y); }

inline bool pressbutton(const std::string& label) { return harness_pressbutton(label); }

// The text records of the last frame that show `text` in colour (not its black shadow).
inline const DrawRecord* drawntext(const std::string& text) {
  const DrawRecord* found = nullptr;
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == text && d.r > 0) found = &d;
  return found;
}

inline const DrawRecord* drawnimage(const std::string& name) {
  const DrawRecord* found = nullptr;
  for (const DrawRecord& d : harness_draws())
    if (!d.text && d.image.find(name) != std::string::npos) found = &d;
  return found;
}

}  // namespace storytest
