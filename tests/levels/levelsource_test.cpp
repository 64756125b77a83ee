// The level compiler: the shapes a source may use become the slots the game reads, and a
// source the game could not use is refused with its file and line.
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "levelsource.h"
#include "solitaire/levels.h"

namespace {

// Every source compiles into this one slot, and compile() empties all levels first, so each case
// starts from clear tables and checks like the unset slot 10 below cannot see an earlier case's
// cards.
const int L = 50;  // the level slot the sources compile into

struct Compiled {
  bool ok;
  std::vector<SourceError> errors;
};

// The tables are cleared before each compile, so only this text decides what lands in slot L.
Compiled compile(const std::string& text) {
  clearlevels();
  Compiled c;
  c.ok = compilelevelsource(L, "t.txt", text, c.errors);
  return c;
}

// Each error becomes a "file:line: message" line. The result serves as the failure message, and
// the match-three test also searches it for the expected message.
std::string joined(const std::vector<SourceError>& errors) {
  std::string s;
  for (const SourceError& e : errors) s += e.file + ":" + std::to_string(e.line) + ": " + e.message + "\n";
  return s;
}

const std::string SOL = "type solitaire\nstars 0 1 2\n";

}  // namespace

// The wanted positions follow from the shapes. The pyramid's second row sits 30 lower, 25 either
// side of its apex x (75 and 125 around 100). The arc's three cards fan from -30 to 30 degrees
// around x 300. With "reverse", the row's second card gets the first slot number.
TEST(LevelSource, ShapesBecomeSlotsInListingOrder) {
  Compiled c = compile(SOL +
                       "pyramid 2 100 150 50 30\n"     // slots 1-3
                       "arc 3 300 250 100 -30 30\n"    // slots 4-6
                       "row 2 400 120 0 14 5 3 reverse\n"  // slots 7-8, the second listed first
                       "card 60 250 -10 cannon\n"     // slot 9
                       "kind 2-3 raven\nkind 1 gold50\n");
  ASSERT_TRUE(c.ok) << joined(c.errors);
  struct Want {
    int slot, x, y, angle, kind;
  } want[] = {{1, 100, 150, 0, KIND_GOLD50}, {2, 75, 180, 0, KIND_RAVEN},
              {3, 125, 180, 0, KIND_RAVEN},  {4, 250, 163, -30, KIND_CARD},
              {5, 300, 150, 0, KIND_CARD},   {6, 350, 163, 30, KIND_CARD},
              {7, 400, 134, 8, KIND_CARD},   {8, 400, 120, 5, KIND_CARD},
              {9, 60, 250, -10, KIND_CANNON}};
  for (const Want& w : want) {
    SCOPED_TRACE(w.slot);
    EXPECT_EQ(level_cardx[L][w.slot], w.x);
    EXPECT_EQ(level_cardy[L][w.slot], w.y);
    EXPECT_EQ(level_cardangle[L][w.slot], w.angle);
    EXPECT_EQ(level_cardkind[L][w.slot], w.kind);
  }
  // Only nine slots were listed, so slot 10 stays without a position.
  EXPECT_FALSE(level_cardx[L][10] > 0);
  EXPECT_EQ(levelsource[L].cards, 9);
  EXPECT_EQ(levelsource[L].slotline[9], 6);
}

TEST(LevelSource, RefusesWhatTheGameCannotUse) {
  std::string rows53;
  for (int i = 0; i < 53; i++) rows53 += "card " + std::to_string(40 + (i % 9) * 50) + " " + std::to_string(120 + (i / 9) * 25) + "\n";
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {"off the table", SOL + "card 5 150\n", 3, "outside the 1440 x 1080 layout"},
      {"under the top panels", SOL + "card 200 45\n", 3, "top panels"},
      {"on the talon", SOL + "card 230 320\n", 3, "talon"},
      {"on the stable", SOL + "card 285 320\n", 3, "stable"},
      {"under the menu button", SOL + "card 450 90\n", 3, "menu button"},
      {"too many cards", SOL + rows53, 55, "more than 52 cards"},
      {"an unknown kind", SOL + "card 100 150 0 dragon\n", 3, "neither a number, a kind"},
      {"an unknown line", SOL + "deal 5\n", 3, "unknown line"},
      {"a shape short of numbers", SOL + "row 3 100 150\n", 3, "needs 5 numbers"},
      {"a kind for a slot not listed", SOL + "card 100 150\nkind 2 raven\n", 4, "not a slot"},
      {"drawn over a card it does not cover",
       SOL + "card 100 150\ncard 100 165\ncard 150 150\ncard 125 170\n", 6, "lies over card 2"},
      {"face down with nothing on it", "type solitaire\nstars 0 1 2\ncovered 1\ncard 100 150\ncard 300 150\ncard 400 150\n",
       4, "nothing lies on it"},
      {"an obstacle without its tool", SOL + "card 100 150 0 raven\ncard 300 150\ncard 400 150\n", 3,
       "can never be taken"},
      {"a tool under its own obstacle",
       SOL + "card 100 150 0 cannon\ncard 100 165 0 raven\ncard 300 150\n", 3, "can never be taken"},
      {"stars out of order", "type solitaire\nstars 3 2 1\ncard 100 150\n", 2, "stars need"},
      {"a level that cannot be lost", "type solitaire\nstars 0 1 3\ncard 100 150\ncard 200 150\ncard 300 150\n", 2,
       "could not be lost"},
      {"no type", "stars 0 1 2\n", 1, "after the level's type"},
      {"a type no level has", "type episode\n", 1, "unknown level type"},
      {"a room without its name", "type room\n", 1, "names its room"},
  };
  // A case passes when any of its errors names t.txt, the expected line and the message text.
  // Other errors may come with it.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Compiled c = compile(k.text);
    EXPECT_FALSE(c.ok);
    bool found = false;
    for (const SourceError& e : c.errors)
      found |= e.file == "t.txt" && e.line == k.line && e.message.find(k.message) != std::string::npos;
    EXPECT_TRUE(found) << joined(c.errors);
  }
}

namespace {

// A match-three source: the three layers all zero but for the cells given.
std::string grid(const std::vector<std::string>& cells, const std::string& head) {
  std::string s = "type match3\n" + head;
  for (int layer = 1; layer <= 3; layer++) {
    s += "layer" + std::to_string(layer) + "\n";
    for (int y = 1; y <= GRID_H; y++) {
      for (int x = 1; x <= GRID_W; x++) {
        std::string v = "0";
        for (const std::string& c : cells) {
          int cl, cx, cy, cv;
          // A spec reads "layer:x,y=value". All four numbers must parse, or the spec is ignored.
          // When two specs name the same cell, the later one wins because each match overwrites v.
          if (sscanf(c.c_str(), "%d:%d,%d=%d", &cl, &cx, &cy, &cv) == 4 && cl == layer && cx == x && cy == y)
            v = std::to_string(cv);
        }
        // Values are separated by spaces, and each row ends at its last column.
        s += v + (x < GRID_W ? " " : "\n");
      }
    }
  }
  return s;
}

}  // namespace

// The good grid holds three plain 1s side by side on row 5, plus the 102 at the corner. The
// failing cases below match only on message text, not on line.
TEST(LevelSource, MatchThreeGridsNeedACellToSwapAndKnownCodes) {
  const std::string head = "goal 2\nmovelimit 20\nstars 10 15\n";
  const std::vector<std::string> board = {"1:5,5=1", "1:6,5=1", "1:7,5=1", "1:1,1=102"};
  Compiled good = compile(grid(board, head));
  EXPECT_TRUE(good.ok) << joined(good.errors);
  EXPECT_EQ(level_grid1[L][5][5], 1);
  EXPECT_EQ(level_grid1[L][1][1], 102);

  struct Case {
    const char* what;
    std::vector<std::string> cells;
    std::string head;
    const char* message;
  } cases[] = {
      {"one lone cell", {"1:5,5=1", "1:1,1=102"}, head, "without a playable cell"},
      {"both cells under stone", {"1:5,5=1", "1:6,5=1", "3:5,5=2", "3:6,5=2", "1:1,1=102"}, head,
       "without a playable cell"},
      {"a ground code no one draws", {"1:5,5=1", "1:6,5=8", "1:1,1=102"}, head, "no layer-1 code"},
      {"a chain code beyond three", {"1:5,5=1", "1:6,5=1", "2:5,5=5", "1:1,1=102"}, head, "no layer-2 code"},
      {"a chain on no cell", {"1:5,5=1", "1:6,5=1", "2:9,9=2", "1:1,1=102"}, head, "holds no cell"},
      {"orders but no zombie", {"1:5,5=1", "1:6,5=1"}, head, "no zombie"},
      {"nothing to win", {"1:5,5=1", "1:6,5=1"}, "goal 0\nmovelimit 20\nstars 10 15\n", "won at once"},
      {"stars beyond the limit", board, "goal 2\nmovelimit 12\nstars 10 15\n", "exceed the move limit"},
  };
  // Each broken grid must fail, and its message must appear somewhere in the joined errors.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Compiled c = compile(grid(k.cells, k.head));
    EXPECT_FALSE(c.ok);
    EXPECT_NE(joined(c.errors).find(k.message), std::string::npos) << joined(c.errors);
  }
}

TEST(LevelSource, TheTwoRoomsComeWreckFirst) {
  clearlevels();
  std::vector<SourceError> errors;
  // Neither compile adds errors; the size check after checklevels counts only the order check's
  // complaints.
  ASSERT_TRUE(compilelevelsource(8, "8.txt", "type room\nroom cablecar\n", errors));
  ASSERT_TRUE(compilelevelsource(48, "48.txt", "type room\nroom wreck\n", errors));
  checklevels(errors);
  // With the cablecar on level 8 and the wreck on 48, the order check reports two errors. The
  // first is on 8.txt and names the wreck.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].file, "8.txt");
  EXPECT_NE(errors[0].message.find("wreck"), std::string::npos);

  errors.clear();
  // Once 48 is a solitaire level, only one room is left, and that is reported as a single error.
  ASSERT_TRUE(compilelevelsource(48, "48.txt", "type solitaire\nstars 0 1 2\ncard 100 150\ncard 200 150\ncard 300 150\ncard 400 150\n", errors));
  checklevels(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("two adventure rooms"), std::string::npos);
  // Cleared again, so this test leaves no rooms in the tables.
  clearlevels();
}

// The guards against layouts that break their own design: chains of cards that each lie on
// the one before (one order to clear them), a comment's "do not touch" that the cards
// break or that names no shape, and match-three grids the set-up would change (designed
// pieces deleted, cells left empty) or whose columns a single missing cell splits.
TEST(LevelSource, RefusesLayoutsThatBreakTheirDesign) {
  const std::string head = "goal 2\nmovelimit 20\nstars 10 15\n";
  // Two columns of three plain cells at x 5 and 6, rows 5 to 7, plus the 102 at the corner. Each
  // case adds its cells on top of this base.
  const std::vector<std::string> column = {"1:5,5=1", "1:5,6=1", "1:5,7=1", "1:6,5=1",
                                           "1:6,6=1", "1:6,7=1", "1:1,1=102"};
  // The lambda copies the base column so each case extends it without changing it.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> cells = column;
    cells.insert(cells.end(), extra.begin(), extra.end());
    return grid(cells, head);
  };
  // Grid lines: layer1's row y stands on line 5 + y, layer2's on 21 + y, layer3's on 37 + y.
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {"a stack of nine", SOL + "row 9 100 100 0 14\n", 3, "a chain of 9, deeper than 8"},
      {"a fan whose cards lie on each other", SOL + "arc 10 257 260 120 -45 45\n", 3, "a chain of 10"},
      {"a shape that touches though it says it does not",
       SOL + "row 3 100 150 30 0    # slots 1-3: stones, they do not touch\n", 3,
       "touch, though its comment says they do not"},
      {"a promise on a line of its own", "# a ring whose cards do not touch\n" + SOL + "row 3 100 150 60 0\n",
       1, "names no cards"},
      {"a column split by one missing cell", with({"1:7,5=1", "1:7,7=1"}), 11, "a gap of one cell"},
      {"a chain over plain cells", with({"2:5,5=2"}), 11, "leaves the cell empty"},
      {"a chain over a chain", with({"2:5,5=2", "2:5,6=3"}), 27, "deletes the chained item"},
      {"a stone over a drop item", with({"3:5,5=2", "3:5,6=10"}), 43, "deletes the block or drop item"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Compiled c = compile(k.text);
    EXPECT_FALSE(c.ok);
    bool found = false;
    for (const SourceError& e : c.errors)
      found |= e.file == "t.txt" && e.line == k.line && e.message.find(k.message) != std::string::npos;
    EXPECT_TRUE(found) << joined(c.errors);
  }
  // What the guards let through: a stack of eight, cards apart that say so, a chain and a
  // stone at the foot of their columns above a wood block's column.
  const std::string fine[] = {
      SOL + "row 8 100 100 0 14\n",
      SOL + "row 3 100 150 60 0    # slots 1-3: stones, they do not touch\n",
      with({"2:5,7=4", "3:6,7=2", "3:6,5=4"}),
  };
  // Each layout that passes sits just inside a guard above. A row of 8 stays within the chain
  // depth of 8, the stones 60 apart do not touch, and the chain and stone sit at the foot of their
  // columns.
  for (const std::string& text : fine) {
    Compiled c = compile(text);
    EXPECT_TRUE(c.ok) << joined(c.errors);
  }
}
