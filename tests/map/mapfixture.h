// The adventure map on the headless game: a data folder whose map points file is the test's
// own (so that nothing a test writes reaches the built data or the source tree), a profile
// in slot 1 with the progress a test asks for, and the map entered through the transition
// as the game enters it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "harness/profiles.h"
#include "harness/screens.h"
#include "map/map.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

namespace maptest {

// Point n at x = 150 + 74 (n - 1), alternately at y 500 and 700: neighbours are 213 pixels
// apart (five footsteps each), and no two icons overlap.
inline int fixturex(int n) { return 150 + 74 * (n - 1); }
inline int fixturey(int n) { return n % 2 == 1 ? 500 : 700; }

inline std::string pointsfile(int count = MAPPOINTS, int gap = 0) {
  std::string text;
  for (int n = 1; n <= MAPPOINTS; n++) {
    bool here = n <= count && n != gap;
    // A gap keeps its position, as a point deleted by hand in the file would.
    int x = n <= count ? fixturex(n) : 0, y = n <= count ? fixturey(n) : 0;
    text += std::to_string(x) + "\r\n" + std::to_string(y) + "\r\n" + (here ? "1" : "0") + "\r\n";
  }
  return text;
}

// The built data with this map points file (none at all for "") and no branding pages.
inline std::string mapdata(const std::string& points) {
  std::string dir = harness_overlaydata(
      {{"branding/splashconfig.txt", "file none\n"}, {"map/mappoints.txt", points}});
  if (points.empty()) std::remove((dir + "/map/mappoints.txt").c_str());
  return dir;
}

inline bool atmap() { return harness_settledon(SCREEN_MAP); }

struct Progress {
  int maxlevel = 1;
  int mappoint = 1;
  int adload = 0;
};

inline void bootmenu(const std::string& points = pointsfile()) {
  ASSERT_TRUE(harness_bootmenu({"--data", mapdata(points)}))
      << "the game did not reach the main menu";
}

inline void makeprofile(const Progress& g) {
  harness_profile(1).name("Wren").maxlevel(g.maxlevel).mappoint(g.mappoint).adload(g.adload)
      .current();
  for (int n = 1; n <= LEVELS; n++) leveltype[n] = LEVEL_SOLITAIRE;
}

inline void entermap() {
  starttransition(SCREEN_MAP);
  harness_until(atmap, 200);
  ASSERT_TRUE(atmap());
}

inline void bootmap(const Progress& g, const std::string& points = pointsfile()) {
  bootmenu(points);
  makeprofile(g);
  entermap();
}

inline void backtomenu() {
  starttransition(SCREEN_MENU);
  harness_until(harness_atmenu, 200);
  ASSERT_TRUE(harness_atmenu());
}

// The map scrolled so that point n stands in the middle of the screen.
inline void centreon(int n) {
  mapscroll = mapscrolltarget = clampscrolltarget(float(halfwidth - mappoint_x[n]), screenwidth);
}

inline int pointscreenx(int n) { return int(mappoint_x[n] + mapscroll); }

// A press of the left button that lasts a frame, as a person's click does.
inline void press(int x, int y) { harness_press(x, y); }

inline void clickpoint(int n) {
  centreon(n);
  press(pointscreenx(n), mappoint_y[n]);
}

inline bool clickbutton(const std::string& label) { return harness_pressbutton(label); }

// The draws of the last frame whose picture path ends with `name`.
inline std::vector<DrawRecord> drawsof(const std::string& name) {
  std::vector<DrawRecord> out;
  for (const DrawRecord& d : harness_draws())
    if (!d.text && d.image.size() >= name.size() &&
        d.image.compare(d.image.size() - name.size(), name.size(), name) == 0)
      out.push_back(d);
  return out;
}

inline bool drawnnear(const std::string& name, float x, float y, float within = 1.5f) {
  for (const DrawRecord& d : drawsof(name))
    if (std::abs(d.x - x) <= within && std::abs(d.y - y) <= within) return true;
  return false;
}

}  // namespace maptest

class Map : public ::testing::Test {};
