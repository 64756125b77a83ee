// The real game booted to the main menu (fixture levels, no branding pages) with a profile in
// slot 1, for the story intro and the outro.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "harness/profiles.h"
#include "harness/screens.h"
#include "map/map.h"
#include "players/players.h"
#include "solitaire/levelfixture.h"
#include "solitaire/solitaire.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

namespace storytest {

inline bool inlevel() { return harness_settledon(SCREEN_LEVEL); }
inline bool instory() { return harness_settledon(SCREEN_STORY); }
inline bool inoutro() { return harness_settledon(SCREEN_OUTRO); }

struct Profile {
  int mappoint = 0, maxlevel = 0, coins = 0;
};

inline void boot(const Profile& p) {
  ASSERT_TRUE(harness_bootmenu({"--data", fixturedata(fixturelevelfile())}))
      << "the game did not reach the main menu";
  harness_profile(1).name("Ann").mappoint(p.mappoint).maxlevel(p.maxlevel).coins(p.coins)
      .current();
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
