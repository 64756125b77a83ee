// Boots the game's platform on the headless backend with a data folder of tiny stand-in
// pictures for every effect image, so that draws can be told apart by their picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match3/match3.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "stickers/stickers.h"
#include "harness/harness.h"
#include "platform/image.h"
#include "players/players.h"
#include "ui/coins.h"

// A picture of cols x rows cells of 4 x 4 pixels.
inline Image teststrip(const std::string& name, int cols, int rows) {
  std::vector<uint8_t> rgba(size_t(cols) * rows * 16 * 4, 255);
  std::string path = harness_tempdir() + "/" + name;
  EXPECT_TRUE(image_writepng(path, cols * 4, rows * 4, rgba.data()));
  return plat_loadanimimage(path, 4, 4, 0, cols * rows);
}

class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string data = harness_tempdir();
    harness_boot(HarnessOptions{"", true, {"--data", data}, false});
    plat_automidhandle(true);
    // The first load names every picture it misses; a stand-in is written for each.
    loadeffects();
    std::vector<uint8_t> rgba(8 * 8 * 4, 255);
    for (const std::string& line : plat_loglines()) {
      if (line.rfind("[i] data", 0) != 0) continue;
      std::string rel = line.substr(9);
      std::replace(rel.begin(), rel.end(), '\\', '/');
      std::string file = data + "/" + rel;
      harness_writefile(file, "");
      ASSERT_TRUE(image_writepng(file, 8, 8, rgba.data())) << file;
    }
    loadeffects();
    ASSERT_TRUE(glbimage[9]);
    fps = 50;
    coinbounce = 1;
    currentplayer = 1;
    levelcoins = 0;
    coinsperhit = 5;  // the price table's "zombie fed" line
    players[1].player_coins = 0;
    cleareffects();
    clearsparks();
    clearglowworms();
    plat_setalpha(1);
  }

  // One frame of the effect engine; the draws it made.
  const std::vector<DrawRecord>& frame() {
    plat_cls();
    framecount++;
    draweff();
    return headless_draws();
  }

  // Frames until `slot` is free (at most `limit`); how many ran.
  int framesuntilfree(int slot, int limit = 1000) {
    int n = 0;
    while (effect_type[slot] != 0 && n < limit) {
      frame();
      n++;
    }
    return n;
  }

  static int count(const std::function<bool(int)>& typetest) {
    int n = 0;
    for (int s = 1; s <= EFFECT_SLOTS; s++) n += effect_type[s] > 0 && typetest(effect_type[s]);
    return n;
  }

  static bool uses(const DrawRecord& d, const std::string& picture) {
    std::string p = d.image;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p.size() >= picture.size() && p.compare(p.size() - picture.size(), picture.size(),
                                                  picture) == 0;
  }
};
