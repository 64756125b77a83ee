// A match-three player for the level simulator: it plays a level through the board's own
// frames, pressing on items where the screen shows them, the way a person plays with the
// mouse. Greedy: once the board has settled and it has looked for a moment, it makes the move
// that serves the most at once - orders first, then bombs and ground - without looking ahead
// at cascades. A bomb costs no move, so it taps a bomb as soon as the blast serves an order
// or clears ground.
#pragma once

#include <cstdint>

#include "match3/m3board.h"

struct M3PlayerParams {
  int think = 60;           // frames it looks at a settled board before it moves
  int relaxed = 0;          // 1: plays without the move limit
  int maxframes = 100000;   // a game that has not ended by then counts as lost
};

struct M3GameResult {
  int result = M3_RUNNING;  // M3_WON, M3_LOST (a game cut at maxframes counts as lost)
  int stars = 0;
  int moves = 0;            // moves counted at the end
  int frames = 0;
  int bombs = 0;            // bombs tapped
  int rescues = 0;          // rescue bombs given
  int collected = 0;        // orders satisfied
  int goalcells = 0;        // ground left at the end
  int coins = 0;            // what the board paid in play (M3Board::coins): a win books them
  int timedout = 0;         // the game was cut at maxframes
};

// The move it would make on a settled board: a swap of items a and b (bomb 0), or a press on
// a bomb (a = 0, bomb = its slot). False when it finds no move worth making.
struct M3Choice {
  int a = 0, b = 0, bomb = 0;
  int score = 0;
};
bool m3choosemove(const M3Board& b, M3Choice& choice);

// One whole game of level `level` (read from the level table) with its own seed.
M3GameResult m3playgame(int level, uint64_t seed, const M3PlayerParams& params);
