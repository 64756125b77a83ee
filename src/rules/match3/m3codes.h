// The codes of a match-three level's three grid layers, as the level table holds them (the
// file's value + 1; a level source writes them as the table holds them):
//
//   layer 1 (g): 0 no cell (file -1); 1 and 2 a plain cell; 3 oil; 4 lava; 5 moss; 6 the
//                ground of kind 5 (cleared like moss, drawn as a plain cell); 7 sand;
//                8..98 a plain cell; 99 no cell; 100 + n a zombie wanting n items, 200 + n
//                an impatient one, 300 + n an armoured one (zombies stand where no cell is)
//   layer 2 (h): 2, 3, 4 the cell's start item is chained at level 1, 2, 3; else no chain
//   layer 3 (o): 2 a stone block, 4 a wood block, 10..13 drop items 13..16; else nothing
#pragma once

#include "match3/m3board.h"

inline int groundofcode(int g) {
  switch (g) {
    case 5: return GROUND_MOSS;
    case 4: return GROUND_LAVA;
    case 3: return GROUND_OIL;
    case 7: return GROUND_SAND;
    case 6: return GROUND_FIVE;
    default: return GROUND_PLAIN;
  }
}
inline int chainofcode(int h) { return h >= 2 && h <= 4 ? h - 1 : 0; }
inline int specialofcode(int o) { return o >= 10 && o <= 13 ? o + 1 : 0; }
inline int coverofcode(int o) { return o == 2 ? COVER_STONE : o == 4 ? COVER_WOOD : COVER_NONE; }
inline int orderwants(int code) { return code % 100; }
