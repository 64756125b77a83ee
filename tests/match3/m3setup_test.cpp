// A level's grid turned into a board, and the start board cleaned of ready-made lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "m3fixture.h"
#include "match3/m3codes.h"
#include "ruleslog.h"

namespace {

// Every test writes its fixture into this level slot before starting.
const int L = 7;

// Counts ITEM_FLOOR items placed exactly at the centre of cell (c,r).
int floormarkersat(const M3Board& b, int c, int r) {
  int n = 0;
  for (int i = 1; i <= b.maxitem; i++)
    n += b.item[i].type == ITEM_FLOOR && b.item[i].x == cellx(c) && b.item[i].y == celly(r);
  return n;
}

// Each run of three is found from its first cell by looking only right and down. A run of five is
// therefore found three times, which is harmless for a yes/no answer.
bool haslines(const M3Board& b) {
  for (int c = 1; c <= GRID_W; c++)
    for (int r = 1; r <= GRID_H; r++) {
      int t = typeon(b, c, r);
      if (!iscolour(t)) continue;
      if (typeon(b, c + 1, r) == t && typeon(b, c + 2, r) == t) return true;
      if (typeon(b, c, r + 1) == t && typeon(b, c, r + 2) == t) return true;
    }
  return false;
}

// grablog keeps only the message and ignores the first argument.
std::vector<std::string> lograb;
void grablog(const std::string&, const std::string& m) { lograb.push_back(m); }

}  // namespace

// The gap at row 3 splits the column into rows 1–2 and rows 4–5. Each part gets a floor marker
// just below it (rows 3 and 6) and a top cell (rows 1 and 4).
TEST(M3Setup, AColumnWithAGapMakesTwoPartsEachWithFloorAndRefillCell) {
  m3fixturelevel(L, {"o", "o", ".", "o", "o"});
  M3Play p;
  p.start(L);
  EXPECT_EQ(floormarkersat(p.b(), 1, 3), 1);
  EXPECT_EQ(floormarkersat(p.b(), 1, 6), 1);
  EXPECT_EQ(floormarkersat(p.b(), 1, 2), 0);  // the marker under an upper cell goes
  EXPECT_EQ(cellon(p.b(), 1, 1).top, 1);
  EXPECT_EQ(cellon(p.b(), 1, 2).top, 0);
  EXPECT_EQ(cellon(p.b(), 1, 4).top, 1);
  EXPECT_EQ(cellon(p.b(), 1, 5).top, 0);
  for (int r : {1, 2, 4, 5}) EXPECT_TRUE(iscolour(typeon(p.b(), 1, r))) << r;
}

// For chains (toptype 0) only the emptiness of the cells below is checked.
TEST(M3Setup, StonesAndChainsKeepTheCellsBelowEmptyWoodDoesNot) {
  struct Case {
    char top;
    int toptype;
    bool emptybelow;
  } cases[] = {{'S', ITEM_STONE, true}, {'1', 0, true}, {'3', 0, true}, {'W', ITEM_WOOD, false}};
  for (const Case& k : cases) {
    m3fixturelevel(L, {std::string(1, k.top), "o", "o"});
    M3Play p;
    p.start(L);
    if (k.toptype) {
      EXPECT_EQ(typeon(p.b(), 1, 1), k.toptype) << k.top;
    }
    EXPECT_EQ(itemon(p.b(), 1, 2) == 0, k.emptybelow) << k.top;
    EXPECT_EQ(itemon(p.b(), 1, 3) == 0, k.emptybelow) << k.top;
    // They stay empty while the level runs: nothing falls past a stone or a chain.
    p.run(200);
    EXPECT_EQ(itemon(p.b(), 1, 3) == 0, k.emptybelow) << k.top;
  }
}

// Codes 0 and 99 make no cell. 1, 2 and 8 through 98 give plain ground, and 3 to 7 give the
// special grounds.
TEST(M3Setup, GroundCodesMakeTheirGrounds) {
  struct Case {
    int g, kind;  // kind -1: no cell
  } cases[] = {{0, -1},         {1, GROUND_PLAIN}, {2, GROUND_PLAIN}, {3, GROUND_OIL},
               {4, GROUND_LAVA}, {5, GROUND_MOSS},  {6, GROUND_FIVE},  {7, GROUND_SAND},
               {8, GROUND_PLAIN}, {50, GROUND_PLAIN}, {98, GROUND_PLAIN}, {99, -1}};
  for (const Case& k : cases) {
    m3fixturelevel(L, {"o"});
    // The code is written into column 2 of row 1, beside the fixture's single cell.
    level_grid1[L][2][1] = k.g;
    M3Play p;
    p.start(L);
    EXPECT_EQ(kindon(p.b(), 2, 1), k.kind) << k.g;
    if (k.kind == GROUND_LAVA) {
      EXPECT_EQ(cellon(p.b(), 2, 1).lava, 40);
    }
    if (k.kind == GROUND_OIL) {
      EXPECT_EQ(cellon(p.b(), 2, 1).oil, 40);
    }
  }
}

// Z puts order 1 at column 3, and A gives order 2 armour on its first place.
TEST(M3Setup, DropItemsZombiesAndChainsFromTheOtherLayers) {
  m3fixturelevel(L, {"d2Z", "ooA"}, 2);
  M3Play p;
  p.start(L);
  EXPECT_EQ(typeon(p.b(), 1, 1), 13);
  EXPECT_EQ(p.b().item[itemon(p.b(), 2, 1)].chain, 2);
  EXPECT_EQ(p.b().order[1].size, 101);
  EXPECT_EQ(p.b().order[1].x, cellx(3));
  EXPECT_EQ(p.b().order[2].size, 301);
  EXPECT_EQ(p.b().order[2].armor[1], ORDER_ARMOUR);
  EXPECT_EQ(p.b().ordermax, 2);
  EXPECT_EQ(p.b().goal, 2);
  EXPECT_LT(p.b().order[1].timer, 0);  // zombies appear a moment after the start
}

// Each seed starts from a row of five 1s above two rows of 21212, whose columns repeat. Every seed
// needs at least two passes and leaves no line.
TEST(M3Setup, NoGroupsBreaksARowOfFiveAndEqualColumns) {
  m3fixturelevel(L, {"ooooo", "ooooo", "ooooo"});
  for (uint64_t seed = 1; seed <= 20; seed++) {
    M3Play p;
    p.start(L, seed);
    m3paint(p.b(), {"11111", "21212", "21212"});
    int passes = m3nogroups(p.b());
    EXPECT_GE(passes, 2) << seed;
    EXPECT_FALSE(haslines(p.b())) << seed;
  }
}

// Each match-three level in the shipped file is started with 30 seeds. It must clear its lines in
// fewer than 100 passes.
TEST(M3Setup, NoGroupsEndsOnEveryShippedLevel) {
  std::ifstream f(MD_BUILD_DATA_DIR "/levels/levels.lvl", std::ios::binary);
  ASSERT_TRUE(f);
  std::stringstream ss;
  ss << f.rdbuf();
  // The parsed levels are cleared before and after, so they don't reach other tests.
  clearlevels();
  std::string error;
  ASSERT_TRUE(parselevels(ss.str(), error)) << error;
  int levels = 0;
  for (int l = 1; l <= LEVELS; l++) {
    if (leveltype[l] != LEVEL_MATCH3) continue;
    levels++;
    for (uint64_t seed = 1; seed <= 30; seed++) {
      M3Play p;
      p.start(l, seed);
      int passes = m3nogroups(p.b());
      EXPECT_LT(passes, 100) << "level " << l << " seed " << seed;
      EXPECT_FALSE(haslines(p.b())) << "level " << l << " seed " << seed;
    }
  }
  EXPECT_EQ(levels, 13);
  clearlevels();
}

// A single row of five 1s can't be fixed in one pass. With a limit of 1, m3nogroups returns 1 and
// logs that it stopped; ruleslog is swapped and then restored.
TEST(M3Setup, NoGroupsStopsWithALogLineWhenItCannotFinish) {
  m3fixturelevel(L, {"ooooo"});
  M3Play p;
  p.start(L);
  m3paint(p.b(), {"11111"});
  lograb.clear();
  auto old = ruleslog;
  ruleslog = grablog;
  EXPECT_EQ(m3nogroups(p.b(), 1), 1);
  ruleslog = old;
  bool stopped = false;
  for (auto& m : lograb) stopped |= m.find("makeno3groups() - stopped") != std::string::npos;
  EXPECT_TRUE(stopped);
}

// On even levels 6 and 14, type 5 is drawn as picture 6. Odd levels keep 5, and type 4 is
// unchanged.
TEST(M3Setup, ColourFiveLooksLikePictureSixOnEvenLevels) {
  M3Board* b = new M3Board;
  struct Case {
    int level, type, picture;
  } cases[] = {{6, 5, 6}, {7, 5, 5}, {6, 4, 4}, {14, 5, 6}, {25, 5, 5}};
  for (const Case& k : cases) {
    b->level = k.level;
    EXPECT_EQ(m3picture(*b, k.type), k.picture) << k.level;
  }
  delete b;
}
