// A move of the greedy match-three player made with the pointer where the items are drawn:
// a bomb is clicked, a swap is pressed on one item and dragged onto its neighbour.
#pragma once

#include "harness/harness.h"
#include "match3/m3player.h"
#include "match3/m3screen.h"

inline void harness_m3press(const M3Choice& ch) {
  auto moveto = [](int slot) {
    harness_move(match3board.item[slot].x + match3board.boardxoff, match3board.item[slot].y);
    harness_frames(1);
  };
  moveto(ch.bomb ? ch.bomb : ch.a);
  harness_script("down 1");
  harness_frames(1);
  if (!ch.bomb) moveto(ch.b);
  harness_script("up 1");
  harness_frames(2);
}
