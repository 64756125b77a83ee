// The adventure map of the map tests over fixture levels (every point a solitaire level of
// two spread rows), a profile in slot 1, and the sticker album opened from the bottom bar.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "effects/effects.h"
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
  harness_until(atmenu, 3000);
  ASSERT_TRUE(atmenu());
}

// The map with a profile whose stickers are `states` (1..20) and whose help was `helpseen`.
inline void mapwithstickers(const int (&states)[21], int helpseen) {
  bootwithlevels();
  makeprofile({20, 20, 0});
  for (int n = 1; n <= STICKERS; n++) player_sticker[1][n] = states[n];
  player_stickerhelp[1] = helpseen;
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
  const ButtonReport* found = nullptr;
  for (const ButtonReport& b : buttonslastframe())
    if (b.kind == 29 && int(b.y) == int(albumrowy(k))) found = &b;
  return found;
}

inline bool inlevel() { return screenstate == SCREEN_LEVEL && fadestate == 1 && fade >= 255; }

}  // namespace albumtest
