// The real game booted to the main menu (fixture levels, every point a solitaire level, no
// branding pages), a profile in slot 1 standing on a map point, and the shop entered the way
// the map enters it. Goods are bought and sold with clicks where the shop draws them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "harness/profiles.h"
#include "harness/screens.h"
#include "map/map.h"
#include "players/players.h"
#include "shop/shop.h"
#include "shop/shoprules.h"
#include "solitaire/levelfixture.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

namespace shoptest {

inline bool inshop() { return harness_settledon(SCREEN_SHOP); }
inline bool inlevel() { return harness_settledon(SCREEN_LEVEL); }

struct Profile {
  int point, coins;
  std::vector<int> owned;    // wildcards 2..9 owned
  std::array<int, 4> slots;  // extra-card slots 1..3
  Profile(int point, int coins, std::vector<int> owned = {}, std::array<int, 4> slots = {})
      : point(point), coins(coins), owned(std::move(owned)), slots(slots) {}
};

// Boots to the menu; `files` are put into the data folder beside the fixture levels.
inline void bootmenu(std::vector<std::pair<std::string, std::string>> files = {}) {
  files.push_back({"levels/levels.lvl", fixturelevelfile()});
  files.push_back({"branding/splashconfig.txt", "file none\n"});
  ASSERT_TRUE(harness_bootmenu({"--data", harness_overlaydata(files)}))
      << "the game did not reach the main menu";
}

inline void makeprofile(const Profile& p) {
  harness_profile(1).name("Ann").maxlevel(20).mappoint(p.point).coins(p.coins).current();
  maplevel = p.point;
  for (int k : p.owned) players[1].player_powerup[k] = 1;
  for (int s = 1; s <= 3; s++) players[1].player_booster[s] = p.slots[s];
}

// Into the shop from the map, as choosing a point from 3 on does.
inline void entershop() {
  starttransition(SCREEN_SHOP);
  harness_until(inshop, 100);
  ASSERT_TRUE(inshop());
}

inline void openshop(const Profile& p) {
  bootmenu();
  makeprofile(p);
  entershop();
}

// A press of the left button that lasts a frame, then a frame for the shop to answer.
inline void press(int x, int y) { harness_press(x, y); }

inline int offerx(int offer) { return 250 * offer + halfwidth - 625; }
inline const int offery = 360;
inline int slotx(int slot) { return 111 + 144 * (slot - 1); }
inline int sloty() { return screenheight - 125; }
inline void pressbuyset() { press(screenwidth - 250, 1020); }

inline bool pressbutton(const std::string& label) { return harness_pressbutton(label); }

inline int livesparks() {
  int n = 0;
  for (int i = 1; i <= SPARK_SLOTS; i++) n += spark_colour[i] != 0;
  return n;
}

}  // namespace shoptest
