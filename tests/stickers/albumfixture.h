// The adventure map of the map tests over fixture levels (every point a solitaire level of
// two spread rows), a profile in slot 1, and the sticker album opened from the bottom bar.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "effects/effects.h"
#include "harness/presses.h"
#include "harness/screens.h"
#include "map/mapfixture.h"
#include "solitaire/levelfixture.h"
#include "stickers/stickers.h"

namespace albumtest {
using namespace maptest;

inline void bootwithlevels() {
  HarnessOptions o;
  o.args = {"--data", harness_overlaydata({{"branding/splashconfig.txt", "file none\n"},
                                           {"map/mappoints.txt", pointsfile()},
                                           {"levels/levels.lvl", fixturelevelfile()}})};
  harness_boot(o);
  harness_until(harness_atmenu, 3000);
  ASSERT_TRUE(harness_atmenu());
}

// The map with a profile whose stickers are `states` (1..20) and whose help was `helpseen`.
inline void mapwithstickers(const int (&states)[21], int helpseen) {
  bootwithlevels();
  makeprofile({20, 20, 0});
  for (int n = 1; n <= STICKERS; n++) players[1].player_sticker[n] = states[n];
  players[1].player_stickerhelp = helpseen;
  entermap();
}

inline bool albumopen() { return popupid == POPUP_ALBUM && popupanim == 16; }
inline bool albumclosed() { return popupanim == 0; }

inline void openalbum() {
  harness_frames(1);
  ASSERT_TRUE(clickbutton(menutext(14, 11)));
  harness_until(albumopen, 40);
  ASSERT_TRUE(albumopen());
}

inline const ButtonReport* rowbutton(int k) {
  return harness_findbutton(
      [&](const ButtonReport& b) { return b.kind == 29 && int(b.y) == int(albumrowy(k)); });
}

inline bool inlevel() { return harness_settledon(SCREEN_LEVEL); }

}  // namespace albumtest
