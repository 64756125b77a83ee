// The readable level sources of content/levels/ (one file per level, "NNN.txt") and their
// compilation into the game's level table. Positions are editor units (pixels of the
// 1440-wide layout divided by 2.8), angles whole degrees clockwise.
//
//   # comment                        anything after '#' is ignored
//   name WORDS                       a short name for the preview and the report
//   type solitaire | match3 | room
//
//   solitaire: cards are listed back to front. A card lies on the earlier cards it
//   overlaps; the game deals rank (slot mod 13) + 1 to slot s half of the time, so cards
//   listed one after another and played one after another make runs. No chain of cards
//   lying each on the one before may be deeper than MAX_CHAIN_DEPTH, and a shape whose
//   comment says its cards "do not touch" is held to it (the words on a comment line of
//   their own are refused: they name no shape).
//     covered N                      the N lowest ordinary cards are dealt face down
//     stars S3 S2 S1                 most cards left that still earn 3, 2, 1 stars
//     aim W1 W2 W3                   the shares (percent) of the simulator's fair games that
//                                    should earn at least 1, at least 2 and 3 stars:
//                                    `leveldesign simulate --set-stars` sets `stars` from it
//     card X Y [ANGLE [KIND]]        one card
//     row N X Y DX DY [ANGLE [DANGLE]] [KIND] [reverse]
//                                    N cards from (X, Y) in steps of (DX, DY), turned by
//                                    ANGLE + i * DANGLE
//     arc N CX CY R FROM TO [TILT] [KIND] [reverse]
//                                    N cards on a circle of radius R around (CX, CY) from
//                                    angle FROM to TO (0 up, clockwise), each turned by its
//                                    angle + TILT: a fan when the centre lies below the cards
//     spiral N CX CY R0 R1 FROM TO [TILT] [KIND] [reverse]
//                                    as arc, the radius running from R0 to R1
//     pyramid ROWS X Y DX DY [KIND] [reverse]
//                                    row r (0 .. ROWS - 1) holds r + 1 cards centred on X at
//                                    Y + r * DY, DX apart; listed from the apex
//     kind SLOTS KIND                the cards of these slots (1-based, "4 7 10-12") hold KIND
//
//   match3:
//     goal N                         zombie orders to satisfy (0: clear the ground)
//     movelimit N
//     stars M3 M2                    most moves that still earn 3, 2 stars
//     layer1 | layer2 | layer3       then 15 lines of 20 codes, as the game reads them:
//       layer1: 0 no cell, 1 plain, 3 oil, 4 lava, 5 moss, 7 sand; 1NN a zombie wanting NN
//               items, 2NN an impatient one, 3NN an armoured one (they stand off the cells)
//       layer2: 0 or 1 no chain, 2 3 4 chained items of level 1 2 3
//       layer3: 0 or 1 nothing, 2 stone block, 4 wood block, 10..13 drop items
//     The grid is set up as the game sets it up: a stone or a chain empties the cells below
//     it down to the floor, so stones and chains stand at the foot of their columns (the
//     compiler refuses a grid that would lose a designed piece or start with an empty
//     cell), and no column has a gap of a single cell.
//
//   room:
//     room wreck | cablecar          which of the two rooms (they come in this order)
//
// Kind names: card wildcard zombieslap shotgun zombieblaster joker raven cannon jungle
// machete chain doublechain chaincutter gold50 gold100 (or their codes 1..16).
#pragma once

#include <string>
#include <vector>

#include "solitaire/levels.h"

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
};

// What the tools keep of a source beyond the level table.
struct LevelSource {
  std::string path, name, room;
  int type = 0;
  int cards = 0;
  int slotline[LEVEL_SLOTS + 1] = {};  // the source line that listed each slot
  int aim[3] = {0, 0, 0};              // percent of fair games with 1+, 2+, 3 stars
  bool hasaim = false;
  int starsline = 0;                   // where `stars` stands, for --set-stars
};
extern LevelSource levelsource[LEVELS + 1];

// Reads the source of level `level` into `def` and `src`, the level table untouched. The
// checks deal and set up the record as level `level`. Errors name the file and line.
bool compilelevel(LevelDef& def, LevelSource& src, int level, const std::string& path,
                  const std::string& text, std::vector<SourceError>& errors);
// The same into the level table and levelsource[level].
bool compilelevelsource(int level, const std::string& path, const std::string& text,
                        std::vector<SourceError>& errors);
// Every check that spans the whole file (rooms, their order).
void checklevels(std::vector<SourceError>& errors);
// All hundred sources of a folder ("001.txt" .. "100.txt"), the table cleared first.
bool compilelevels(const std::string& dir, std::vector<SourceError>& errors);
std::string levelsourcepath(const std::string& dir, int level);
bool readtextfile(const std::string& path, std::string& out);

// The longest chain of cards of a solitaire level's deal that each lie on the one before
// (a card and one it covers directly, and so on down): such a chain can only be cleared in
// one order. Fills `chain` with its slots from the top card down when given.
int overlapchaindepth(const LevelDef& def, std::vector<int>* chain = nullptr);
int overlapchaindepth(int level, std::vector<int>* chain = nullptr);  // of the table's level
// The deepest chain the compiler lets a layout have: stacks, peaks and the shallow piles of
// the plan stay below it, rings and fans whose cards lie each on the one before do not.
enum { MAX_CHAIN_DEPTH = 8 };

// The interface that surrounds a solitaire layout, in pixels of the 1440-wide layout:
// cards must stay clear of it.
struct Zone {
  const char* name;
  int x0, y0, x1, y1;
};
extern const Zone interfacezones[];
extern const int interfacezonecount;
