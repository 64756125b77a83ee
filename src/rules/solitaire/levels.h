// The level table: every level's type, its solitaire layout, its match-three grid and its
// star thresholds, as one file "levels/levels.lvl" of 32-bit little-endian integers holds
// them. Global tables indexed by level 1..100 (index 0 and the indices above 100 exist but
// are never filled).
#pragma once

#include <string>

enum {
  LEVELS = 100,
  LEVEL_SLOTS = 52,          // card slots of a solitaire layout
  GRID_W = 20, GRID_H = 15,  // match-three grid
  LEVEL_RECORD_INTS = 1420,
  LEVEL_FILE_BYTES = 16 + LEVELS * LEVEL_RECORD_INTS * 4  // 568,016
};

// Level types.
enum { LEVEL_SOLITAIRE = 1, LEVEL_MATCH3 = 2, LEVEL_ROOM = 3, LEVEL_EPISODE = 4 };

// Kind codes of a card slot; any other code places an ordinary card, as KIND_CARD does.
enum {
  KIND_CARD = 1, KIND_WILDCARD = 2, KIND_ZOMBIESLAP = 3, KIND_SHOTGUN = 4,
  KIND_ZOMBIEBLASTER = 5, KIND_JOKER = 6, KIND_RAVEN = 7, KIND_CANNON = 8, KIND_JUNGLE = 9,
  KIND_MACHETE = 10, KIND_CHAIN = 11, KIND_CHAIN2 = 12, KIND_DOUBLECHAIN = 13,
  KIND_CHAINCUTTER = 14, KIND_GOLD50 = 15, KIND_GOLD100 = 16
};

extern float level_cardx[104][53], level_cardy[104][53];  // editor units; x <= 0: no card
extern int level_cardangle[104][53], level_cardkind[104][53];
extern int level_grid1[151][21][16], level_grid2[151][21][16], level_grid3[151][21][16];
extern int level_m3star3moves[151], level_m3star2moves[151];
extern int level_star3cards[151], level_star2cards[151], level_star1cards[151];
extern int leveltype[201];
extern int level_m3goal[151], level_cardscovered[151], level_m3movelimit[151];
extern int roomindex[201];  // adventure rooms: 1 for the first in file order, 2 ...

// One level's record, as the deal and the match-three set-up take it: the table holds one for
// each level of the file (leveldef), the level tools compile their own from a source.
struct LevelDef {
  int level = 0;  // the level's number, 0 for none (match-three colours differ on even levels)
  int leveltype = 0;
  float level_cardx[53] = {}, level_cardy[53] = {};  // slots 1..52
  int level_cardangle[53] = {}, level_cardkind[53] = {};
  int level_cardscovered = 0;
  int level_star3cards = 0, level_star2cards = 0, level_star1cards = 0;
  int level_grid1[21][16] = {}, level_grid2[21][16] = {}, level_grid3[21][16] = {};
  int level_m3goal = 0, level_m3movelimit = 0;
  int level_m3star3moves = 0, level_m3star2moves = 0;
};
// Level `level` of the table; outside 1..LEVELS an empty record (no cards, no grid).
LevelDef leveldef(int level);
// A record into the table at `level` (1..LEVELS).
void storeleveldef(int level, const LevelDef& def);

// Fills the level table from the bytes of a level file. A file shorter than a whole one
// leaves the table untouched and returns false with the reason in `error`; bytes after the
// last record are ignored. Grid values are stored + 1, as the game reads them.
bool parselevels(const std::string& bytes, std::string& error);
// The bytes of a level file holding the table as it is (grid values written back - 1, every
// ignored position 0): the level compiler and the tests write their files with it.
std::string levelfilebytes();
void clearlevels();  // every table back to 0

// Editor units to pixels of the 1440-wide layout: times 2.8, truncated toward zero. Worked
// as v * 28 / 10 so that whole editor units give exact results (5 units are 14 pixels, not
// 13.999...). A damaged file may hold coordinates whose pixels leave the int range: they are
// held at a billion pixels, far off the table, so that the screen can still add its offsets.
inline int editortopixels(float v) {
  double p = double(v) * 28.0 / 10.0;
  if (p != p) return 0;
  if (p > 1e9) return 1000000000;
  if (p < -1e9) return -1000000000;
  return int(p);
}
