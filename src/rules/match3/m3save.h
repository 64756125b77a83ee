// The match-three board and the active player's save tables (players/playerrecord.h): the
// save file keeps a running match-three level in the snapshot `player_m3board` and the order
// tables, so the level screen copies its board into them at the end of every frame, and a
// level started with `adload` 1 is rebuilt from them.
#pragma once

#include "match3/m3board.h"

// What the player's record brings into a level: the resume flag, the moves, orders and
// choices of a saved level, the statistics.
void m3carryfromplayer(M3Carry& c, int p);
// The board into the player's tables: the snapshot of cells and items, the orders, the
// moves, the satisfied orders, the move-limit choice and the statistics. A swap on its way
// to its neighbour is not made yet, so its move is not counted in the save.
void m3boardtoplayer(const M3Board& b, int p);
