// Presses as a person makes them, for tests that drive whole screens: the left button held
// for one frame, then a frame for the screen to answer; and the buttons of the last frame
// found by their labels.
#pragma once

#include <string>

#include "harness/harness.h"
#include "ui/ui.h"

inline void harness_press(int x, int y) {
  harness_move(x, y);
  harness_frames(1);
  harness_script("down 1");
  harness_frames(1);
  harness_script("up 1");
  harness_frames(1);
}

// The last button drawn with this label in the last frame, or nullptr.
inline const ButtonReport* harness_button(const std::string& label) {
  const ButtonReport* found = nullptr;
  for (const ButtonReport& b : buttonslastframe())
    if (b.label == label) found = &b;
  return found;
}

inline bool harness_pressbutton(const std::string& label) {
  const ButtonReport* b = harness_button(label);
  if (!b) return false;
  harness_press(int(b->x), int(b->y));
  return true;
}
