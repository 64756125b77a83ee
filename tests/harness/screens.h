// Screens as a test waits for them: a screen has settled when it shows and has faded in
// whole, so that it takes input; the game booted to its settled main menu.
#pragma once

#include <string>
#include <vector>

#include "core/core.h"
#include "harness/harness.h"

inline bool harness_settledon(int screen) {
  return screenstate == screen && fadestate == 1 && fade >= 255;
}
inline bool harness_atmenu() { return harness_settledon(SCREEN_MENU); }

// Steps until `screen` has settled, at most `maxframes` frames; true when it has.
inline bool harness_settle(int screen, int maxframes) {
  for (int f = 0; f < maxframes && !harness_settledon(screen); f++) harness_frames(1);
  return harness_settledon(screen);
}

// Boots with these command-line options (a --data folder, a --level ...) and steps to the
// settled main menu; false when the game did not reach it.
inline bool harness_bootmenu(const std::vector<std::string>& args = {}) {
  HarnessOptions o;
  o.args = args;
  harness_boot(o);
  return harness_settle(SCREEN_MENU, 3000);
}
