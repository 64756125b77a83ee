// The casual player: a plainer player than the fair one, to judge the levels with a player
// model their star thresholds were not fitted to. It never looks ahead: it plays the first
// card (in the board's own order) that fits the open card, takes a tool, gold, a wildcard or
// an extra card lying on the board like any card that fits (they fit any open card), draws
// when nothing fits, and only when the talon is used up does it lay a wildcard from its bar.
// A slap, shot or blaster goes at the first card it may hit.
#pragma once

#include "solitaire/board.h"

// The player's next move on a settled Board (a move of playmodel.h), 0 when it has none.
int casualmove(const Board& b);

struct CasualResult {
  int cardsleft = 0;
  int moves = 0;
  bool mismatch = false;  // the Board refused a move the player chose
};
// Plays a Board fresh from newboard to its end through the rules library.
CasualResult casualplay(Board& b);
