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

// The last button of the last frame for which match(button) holds, or nullptr.
template <class Match>
const ButtonReport* harness_findbutton(Match&& match) {
  const ButtonReport* found = nullptr;
  for (const ButtonReport& b : buttonslastframe())
    if (match(b)) found = &b;
  return found;
}

// The last button drawn with this label in the last frame, or nullptr.
inline const ButtonReport* harness_button(const std::string& label) {
  return harness_findbutton([&](const ButtonReport& b) { return b.label == label; });
}
// The last button with this label that the active group (the open popup, or the screen)
// drew in the last frame, or nullptr: the one the focus can reach.
inline const ButtonReport* harness_activebutton(const std::string& label) {
  return harness_findbutton(
      [&](const ButtonReport& b) { return b.label == label && b.group == activegroup; });
}
// The label of the button that has the focus ("" when none has it).
inline std::string harness_focusedlabel() {
  const ButtonReport* b = focusedbutton();
  return b ? b->label : "";
}
// The last button of this kind in the last frame, or nullptr.
inline const ButtonReport* harness_buttonofkind(int kind) {
  return harness_findbutton([&](const ButtonReport& b) { return b.kind == kind; });
}

inline bool harness_pressbutton(const std::string& label) {
  const ButtonReport* b = harness_button(label);
  if (!b) return false;
  harness_press(int(b->x), int(b->y));
  return true;
}
