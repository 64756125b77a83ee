// Swaps, lines, falls and refills, bombs, grounds, chains and blocks, spreading ground.
#include <gtest/gtest.h>

#include "m3fixture.h"

namespace {

// Every test rebuilds its board in this one level slot with m3fixturelevel before starting, so
// each fixture replaces the one before it.
const int L = 8;

// Five by four: swapping (3,3) with (4,3) lines up three 1s on row 3; swapping (1,1) with
// (2,1) makes nothing.
const std::vector<std::string> swapcolours = {"45454", "54545", "11515", "45454"};

// The colours are painted after start so they replace whatever start put on the board. warmup then
// runs frames on that board before the test acts; in the L-shape test no line has been taken by
// the end of it.
void swapboard(M3Play& p, const std::vector<std::string>& ground = {"ooooo", "ooooo", "ooooo",
                                                                    "ooooo"}) {
  m3fixturelevel(L, ground, 99, 30, 20, 10);
  p.start(L, 3);
  m3paint(p.b(), swapcolours);
  p.warmup();
}

// Only cells flagged as existing are checked, so gaps in the grid never count as empty; slots run
// from 1 to M3_SLOTS.
bool allfull(M3Board& b) {
  for (int k = 1; k <= M3_SLOTS; k++)
    if (b.cell[k].exists && b.cell[k].item == 0) return false;
  return true;
}

}  // namespace

// Each input style gets a fresh board. Swapping (3,3) with (4,3) turns row 3 from 11515 into
// 11155, so at least the three 1s must be removed.
TEST(M3Swap, DragAndClickClickMakeTheSameMove) {
  for (int how = 0; how < 2; how++) {
    M3Play p;
    swapboard(p);
    if (how == 0) p.drag(3, 3, 4, 3);
    else p.clickclick(3, 3, 4, 3);
    p.run(20);
    EXPECT_EQ(p.b().moves, 1) << how;
    EXPECT_EQ(p.count(M3EV_SWAP), 1) << how;
    EXPECT_GE(p.count(M3EV_REMOVED), 3) << how;
    EXPECT_GE(p.b().stats.matches, 1) << how;
  }
}

// Row 1 starts 4,5, so (1,1) and (2,1) make no line either way. The move is counted while the pair
// travels and is given back when it returns.
TEST(M3Swap, ASwapThatMakesNoLineGoesBackAndCostsNoMove) {
  M3Play p;
  swapboard(p);
  int a = itemon(p.b(), 1, 1), b = itemon(p.b(), 2, 1);
  p.drag(1, 1, 2, 1);
  EXPECT_EQ(p.b().moves, 1);  // counted while the pair moves
  p.run(30);
  EXPECT_EQ(p.b().moves, 0);
  EXPECT_EQ(p.b().swapprog, 0);
  EXPECT_EQ(p.b().item[a].type, 4);  // the types were never exchanged
  EXPECT_EQ(p.b().item[b].type, 5);
  EXPECT_EQ(p.count(M3EV_REMOVED), 0);
}

// The first press and release picks (1,1). A press on (5,4), which is not next to it, clears the
// pick without making a move.
TEST(M3Swap, PressingFarAwayDropsThePick) {
  M3Play p;
  swapboard(p);
  p.frame(p.sx(1), celly(1), 1);
  p.frame(p.sx(1), celly(1), 0);
  EXPECT_EQ(p.b().swapa, itemon(p.b(), 1, 1));
  p.frame(p.sx(5), celly(4), 1);  // one frame on an item that is no neighbour
  p.frame(p.sx(5), celly(4), 0);
  EXPECT_EQ(p.b().swapa, 0);
  EXPECT_EQ(p.b().moves, 0);
}

// One board is reused and only moves and relaxed change. With relaxed 0, input is open at 29 and
// 30 moves and shut at 31; relaxed 1 opens it again at 31.
TEST(M3Swap, SwapsAreRefusedOnceTheMovesPassTheLimit) {
  M3Play p;
  swapboard(p);
  struct Case {
    int moves, relaxed;
    bool open;
  } cases[] = {{29, 0, true}, {30, 0, true}, {31, 0, false}, {31, 1, true}};
  for (const Case& k : cases) {
    p.b().moves = k.moves;
    p.b().relaxed = k.relaxed;
    EXPECT_EQ(m3inputopen(p.b(), p.in), k.open) << k.moves << " " << k.relaxed;
  }
}

// warmup is never called, and only 100 frames run, so the drag neither picks an item nor swaps.
TEST(M3Swap, NoInputBeforeTheBoardIsReady) {
  m3fixturelevel(L, {"ooooo", "ooooo", "ooooo", "ooooo"});
  M3Play p;
  p.start(L, 3);
  m3paint(p.b(), swapcolours);
  p.run(100);
  p.drag(3, 3, 4, 3);
  EXPECT_EQ(p.b().swapa, 0);
  EXPECT_EQ(p.count(M3EV_SWAP), 0);
}

// After the swap the line of 1s lies on columns 1 to 3 of row 3, over moss, moss and sand.
TEST(M3Lines, MatchedGroundClearsAndTheBoardRefills) {
  M3Play p;
  swapboard(p, {"ooooo", "ooooo", "mmsoo", "ooooo"});
  p.drag(3, 3, 4, 3);
  p.run(12);
  EXPECT_EQ(kindon(p.b(), 1, 3), GROUND_SAND);  // moss becomes sand first
  EXPECT_EQ(kindon(p.b(), 2, 3), GROUND_SAND);
  // The sand under column 3 goes straight to plain ground in the same step.
  EXPECT_EQ(kindon(p.b(), 3, 3), GROUND_PLAIN);
  p.settle();
  EXPECT_TRUE(allfull(p.b()));
  // The three grounds under the line each count at least once.
  EXPECT_GE(p.b().stats.ground, 3);
}

// Column 1 rows 1 to 3 and row 3 columns 1 to 3 are all 1s and share (1,3). That makes five
// distinct items, counted as one match.
TEST(M3Lines, AnLShapeIsOneMatchAndFallingItemsTakeNoPart) {
  m3fixturelevel(L, {"ooooo", "ooooo", "ooooo", "ooooo"});
  M3Play p;
  p.start(L, 3);
  m3paint(p.b(), {"15454", "14545", "11154", "45445"});
  p.warmup();
  EXPECT_EQ(p.count(M3EV_MATCH), 0);  // nothing before frame 151
  // One frame with the pointer off the board and not pressed is enough for the line to be taken.
  p.frame(-1000, -1000, 0);
  EXPECT_EQ(p.count(M3EV_MATCH), 1);
  EXPECT_EQ(p.count(M3EV_REMOVED), 5);
  EXPECT_GE(p.b().matchdelay, 49);

  // An item on its way down lines up with nothing.
  M3Play q;
  q.start(L, 3);
  m3paint(q.b(), {"45454", "54545", "11215", "45454"});
  q.warmup();
  // q reuses the level L built above. The item at (3,3) is made a 1, which completes 1,1,1 on row
  // 3, but it is flagged as falling. changed is set and nolines cleared before m3findlines is
  // called directly, and selready staying 0 shows no line was taken.
  int k = itemon(q.b(), 3, 3);
  q.b().item[k].type = 1;
  q.b().item[k].falling = 1;
  q.b().changed = 1;
  q.b().nolines = 0;
  m3findlines(q.b());
  EXPECT_EQ(q.b().selready, 0);
}

// SWAP drags the 4 at (3,2) down into (3,3), which makes row 3 read 44441.
TEST(M3Lines, FourOfTypeFourMakeABomb) {
  // r3 "44541" with a 4 above the 5: the swap, the same line with no swap, two lines at once.
  const std::vector<std::string> colours = {"52525", "23432", "44541", "12323"};
  enum { SWAP, CASCADE, TWOLINES };
  for (int how : {SWAP, CASCADE, TWOLINES}) {
    m3fixturelevel(L, {"ooooo", "ooooo", "ooooo", "ooooo"});
    M3Play p;
    p.start(L, 5);
    m3paint(p.b(), colours);
    p.warmup();
    int expect = 0;
    // expect holds the item found at (3,3) before the drag; the swap exchanges types, so that same
    // item must become the bomb.
    if (how == SWAP) {
      expect = itemon(p.b(), 3, 3);  // the item the 4 moves into
      p.drag(3, 2, 3, 3);
      p.run(12);
    } else if (how == CASCADE) {
      // Empty strings leave rows 1 and 2 as they are; only row 3 becomes 44441 in place.
      m3paint(p.b(), {"", "", "44441"});
      // The bomb is expected on the highest-numbered item of the four.
      for (int c = 1; c <= 4; c++) expect = std::max(expect, itemon(p.b(), c, 3));
      p.run(1);
    } else {
      // Column 1 (rows 1 to 3) and row 4 (columns 3 to 5) each hold three 4s at once. expect stays
      // 0 here, so only the single bomb and its event are checked.
      m3paint(p.b(), {"41525", "43532", "45441", "12444"});
      p.run(1);
    }
    int bombs = 0;
    // Bombs are counted over every item slot from 1 to maxitem.
    for (int i = 1; i <= p.b().maxitem; i++) bombs += p.b().item[i].type == ITEM_BOMB;
    EXPECT_EQ(bombs, 1) << how;
    EXPECT_EQ(p.count(M3EV_BOMBMADE), 1) << how;
    if (expect) {
      EXPECT_EQ(p.b().item[expect].type, ITEM_BOMB) << how;
    }
  }
}

// On this ground, 3 puts a chain at (2,4), m marks moss at (3,5) and S a stone at (4,6).
TEST(M3Bombs, ATapSetsOffTheBombAndTheBombsInItsBlast) {
  m3fixturelevel(L, {"ooooooo", "ooooooo", "ooooooo", "o3ooooo", "oomoooo", "oooSooo",
                     "ooooooo"});
  M3Play p;
  p.start(L, 9);
  m3paint(p.b(), {"1212121", "3434343", "5151515", "2323232", "4545454", "1313131",
                  "2424242"});
  // Types laid so that no line exists; then two bombs.
  p.b().item[itemon(p.b(), 4, 4)].type = ITEM_BOMB;
  p.b().item[itemon(p.b(), 6, 4)].type = ITEM_BOMB;
  p.warmup();
  // The ids are taken before the blast, so the checks below prove these places still hold the same
  // items afterwards.
  int corner = itemon(p.b(), 1, 1), far = itemon(p.b(), 1, 7);
  // A single pressed frame on the bomb at (4,4) sets it off. The bomb at (6,4) goes too, giving
  // two bomb events in that frame.
  p.frame(p.sx(4), celly(4), 1);
  EXPECT_EQ(p.count(M3EV_BOMB), 2);
  EXPECT_EQ(p.b().moves, 0);                 // a bomb costs no move
  EXPECT_EQ(itemon(p.b(), 4, 6), 0);          // the stone broke (144 away)
  EXPECT_EQ(cellon(p.b(), 4, 6).cover, COVER_NONE);
  EXPECT_EQ(itemon(p.b(), 2, 4), 0);          // a level-3 chain goes too
  EXPECT_EQ(itemon(p.b(), 7, 4), 0);          // in the second bomb's blast
  EXPECT_EQ(kindon(p.b(), 3, 5), GROUND_SAND);  // moss one step, like a match
  EXPECT_EQ(itemon(p.b(), 1, 1), corner);     // out of both blasts
  EXPECT_EQ(itemon(p.b(), 1, 7), far);
  EXPECT_GT(p.b().item[far].shake, 0);        // but shaken (row 1 never is)
  EXPECT_EQ(p.b().rescuebomb, 0);
}

// The radius grows by 50 for each code step from 80; code 2 gives 80 + 2 × 50 = 180.
TEST(M3Bombs, BlastRadiusByCode) {
  int expect[] = {80, 130, 180, 230, 280};
  for (int c = 0; c <= 4; c++) EXPECT_EQ(m3blastradius(c), expect[c]);
}

// Each case gives a kind and whether a blast clears it, then the expected kind afterwards and the
// four stats. Lava counts as cleared and lavaoil but not as ground. Oil from a match counts oil
// and lavaoil but not cleared, while a blast on oil counts cleared and lavaoil but not oil.
TEST(M3Ground, ClearingByKindAndCause) {
  struct Case {
    int kind;
    bool blast;
    int after, ground, cleared, lavaoil, oil;
  } cases[] = {
      {GROUND_MOSS, false, GROUND_SAND, 1, 1, 0, 0},  {GROUND_SAND, false, GROUND_PLAIN, 1, 1, 0, 0},
      {GROUND_LAVA, false, GROUND_PLAIN, 0, 1, 1, 0}, {GROUND_OIL, false, GROUND_PLAIN, 0, 0, 1, 1},
      {GROUND_OIL, true, GROUND_PLAIN, 0, 1, 1, 0},   {GROUND_FIVE, false, GROUND_PLAIN, 1, 1, 0, 0},
      {GROUND_PLAIN, true, GROUND_PLAIN, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    m3fixturelevel(L, {"o"});
    M3Play p;
    p.start(L);
    M3Cell& c = cellon(p.b(), 1, 1);
    c.kind = k.kind;
    c.lava = 40;
    // Slot 1 is passed when it exists, otherwise slot 0.
    m3clearground(p.b(), p.b().cell[1].exists ? 1 : 0, k.blast);
    const M3Stats& s = p.b().stats;
    EXPECT_EQ(c.kind, k.after) << k.kind << k.blast;
    EXPECT_EQ(s.ground, k.ground) << k.kind << k.blast;
    EXPECT_EQ(s.cleared, k.cleared) << k.kind << k.blast;
    EXPECT_EQ(s.lavaoil, k.lavaoil) << k.kind << k.blast;
    EXPECT_EQ(s.oil, k.oil) << k.kind << k.blast;
    // soundsand becomes non-negative only when sand is cleared.
    EXPECT_EQ(p.b().soundsand >= 0, k.kind == GROUND_SAND) << k.kind;
  }
}

// Chain levels 1 and 2 take the item away entirely (its type becomes 0); level 3 keeps it and
// drops the chain to 2. Each case raises UNCHAINED as its first event.
TEST(M3Chains, AMatchBreaksLowChainsAndWeakensTheStrongest) {
  struct Case {
    int level, after;
    bool stays;
  } cases[] = {{1, 0, false}, {2, 0, false}, {3, 2, true}};
  for (const Case& k : cases) {
    m3fixturelevel(L, {"o"});
    M3Play p;
    p.start(L);
    int i = itemon(p.b(), 1, 1);
    p.b().item[i].chain = k.level;
    m3unchain(p.b(), i);
    EXPECT_EQ(p.b().item[i].type != 0, k.stays) << k.level;
    if (k.stays) {
      EXPECT_EQ(p.b().item[i].chain, k.after);
    }
    ASSERT_GE(p.b().eventcount, 1);
    EXPECT_EQ(p.b().events[0].kind, M3EV_UNCHAINED);
  }
}

// The stone sits at (1,1) and the wood at (2,1).
TEST(M3Blocks, AStoneNeverFallsAWoodBlockDoes) {
  m3fixturelevel(L, {"SW", "oo", "oo"});
  M3Play p;
  p.start(L);
  // Under the stone the cells start empty; under the wood they are full.
  int wood = itemon(p.b(), 2, 1), stone = itemon(p.b(), 1, 1);
  // Deleting the item at (2,3) opens a place below the wood, so that column has to fall.
  deleteitem(p.b(), itemon(p.b(), 2, 3));
  p.run(120);
  EXPECT_EQ(p.b().item[stone].y, celly(1));
  EXPECT_EQ(p.b().item[wood].type, ITEM_WOOD);
  EXPECT_GT(p.b().item[wood].y, celly(1));  // it went down with the items below it
}

// The stone at (1,1) leaves (1,2) empty at the start, which the first check confirms.
TEST(M3Blocks, AMatchBesideAStoneBreaksItAndTheColumnFills) {
  m3fixturelevel(L, {"Sooo", "oooo", "oooo"});
  M3Play p;
  p.start(L, 4);
  m3paint(p.b(), {"S234", "2345", "3452"});
  p.warmup();
  EXPECT_EQ(itemon(p.b(), 1, 2), 0);
  // Three 1s beside the stone on row 1 make a line, which breaks the stone. Its column can then
  // fill.
  m3paint(p.b(), {"S111"});
  p.settle();
  EXPECT_NE(typeon(p.b(), 1, 1), ITEM_STONE);
  EXPECT_EQ(cellon(p.b(), 1, 1).cover, COVER_NONE);
  EXPECT_NE(itemon(p.b(), 1, 2), 0);
  EXPECT_NE(itemon(p.b(), 1, 3), 0);
  EXPECT_EQ(p.b().stats.items >= 4, true);
}

// The drop item starts at (1,1) with type 13.
TEST(M3Drops, ADropItemAtTheBottomIsCollected) {
  m3fixturelevel(L, {"do", "oo"});
  // The grid index is [level][column][row]; this removes the cell at column 1 row 2.
  level_grid1[L][1][2] = 0;  // the drop item's cell is the bottom of its column
  M3Play p;
  p.start(L);
  EXPECT_EQ(typeon(p.b(), 1, 1), 13);
  p.run(60);
  EXPECT_EQ(p.count(M3EV_DROP), 1);
  EXPECT_EQ(p.b().stats.drops, 1);
}

// The ground has lava at (2,1) and a stone at (3,1).
TEST(M3Spread, LavaCreepsToPlainCellsButNotOntoBlocks) {
  m3fixturelevel(L, {"olSo", "oooo", "oooo"});
  M3Play p;
  p.start(L, 11);
  p.run(3);
  // The lines left on the started board are broken up first; only the spreading is under test.
  m3nogroups(p.b());
  p.run(3000);
  EXPECT_EQ(kindon(p.b(), 3, 1), GROUND_PLAIN);  // the stone's cell
  int lava = 0;
  for (int k = 1; k <= M3_SLOTS; k++) lava += p.b().cell[k].exists && p.b().cell[k].kind == GROUND_LAVA;
  EXPECT_GE(lava, 2);
}

// The i ground code at (2,2) is where the oil starts.
TEST(M3Spread, OilSeepsOnlyDownwardsAndNothingSpreadsWithoutIt) {
  m3fixturelevel(L, {"ooo", "oio", "ooo", "ooo"});
  M3Play p;
  p.start(L, 11);
  p.run(3);
  m3nogroups(p.b());
  p.run(4000);
  // The oil reaches the cell straight below its start. The cells beside it, above it and
  // diagonally below it stay plain.
  EXPECT_EQ(kindon(p.b(), 2, 3), GROUND_OIL);
  for (auto cr : {std::pair<int, int>{1, 2}, {3, 2}, {2, 1}, {1, 3}, {3, 3}})
    EXPECT_EQ(kindon(p.b(), cr.first, cr.second), GROUND_PLAIN) << cr.first << "," << cr.second;

  // This board has no oil or lava, and no lines are broken, so 3000 frames of play must still make
  // no lava.
  m3fixturelevel(L, {"ooooo", "ooooo", "ooooo"});
  M3Play q;
  q.start(L, 11);
  q.run(3000);
  for (int k = 1; k <= M3_SLOTS; k++)
    if (q.b().cell[k].exists) {
      EXPECT_NE(q.b().cell[k].kind, GROUND_LAVA);
    }
}
