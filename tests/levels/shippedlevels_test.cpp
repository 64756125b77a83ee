// The level file the build makes from content/levels/: it loads, and every level is one the
// game can run and that does what its map point promises.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "solitaire/autoplay.h"
#include "solitaire/board.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levels.h"

namespace {

class ShippedLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream f(MD_LEVEL_FILE, std::ios::binary);
    ASSERT_TRUE(f) << MD_LEVEL_FILE;
    std::stringstream ss;
    ss << f.rdbuf();
    bytes = ss.str();
    clearlevels();
    std::string error;
    ASSERT_TRUE(parselevels(bytes, error)) << error;
  }
  void TearDown() override { clearlevels(); }
  std::string bytes;
};

int cardcount(int l) {
  int n = 0;
  for (int j = 1; j <= LEVEL_SLOTS; j++) n += level_cardx[l][j] > 0;
  return n;
}

bool kindon(int l, int kind) {
  for (int j = 1; j <= LEVEL_SLOTS; j++)
    if (level_cardx[l][j] > 0 && level_cardkind[l][j] == kind) return true;
  return false;
}

std::unique_ptr<Board> deal(int l, uint64_t seed) {
  std::unique_ptr<Board> b(new Board);
  DealParams d;
  d.maplevel = d.maxlevel = l;
  newboard(*b, leveldef(l), d, seed);
  settleboard(*b);
  return b;
}

// Where the interface of a solitaire level stands on the narrowest screen, in pixels of the
// 1440-wide layout: the top panels with the card bar, the menu button under the right panel
// (at 1295, 150 on a 1440 screen), the talon at (halfwidth - 70, 960) with its fan of backs
// and counter to the left, the stable 150 to its right, the undo button at halfwidth + 240
// and the extra bar at the bottom, the wildcard fan at the bottom right.
struct Rect {
  const char* what;
  double x0, y0, x1, y1;
};
const Rect interface_[] = {
    {"top panels", -1e9, -1e9, 1e9, 112},
    {"menu button", 1150, 105, 1430, 195},
    {"bottom bars, talon, stable and undo", -1e9, 850, 1e9, 1e9},
    {"wildcard fan", 1000, 815, 1e9, 1e9},
};

int levelsoftype(int type) {
  int n = 0;
  for (int l = 1; l <= LEVELS; l++) n += leveltype[l] == type;
  return n;
}

}  // namespace

TEST_F(ShippedLevels, IsAWholeLevelFile) { EXPECT_EQ(bytes.size(), size_t(LEVEL_FILE_BYTES)); }

TEST_F(ShippedLevels, EveryLevelIsSolitaireMatchThreeOrARoom) {
  for (int l = 1; l <= LEVELS; l++)
    EXPECT_TRUE(leveltype[l] >= LEVEL_SOLITAIRE && leveltype[l] <= LEVEL_ROOM)
        << "level " << l << " has type " << leveltype[l];
  EXPECT_EQ(levelsoftype(LEVEL_EPISODE), 0);
}

TEST_F(ShippedLevels, TwoRoomsTheWreckBeforeEpisodeOneAndTheCableCarLater) {
  ASSERT_EQ(levelsoftype(LEVEL_ROOM), 2);
  int first = 0, second = 0;
  for (int l = 1; l <= LEVELS; l++)
    if (leveltype[l] == LEVEL_ROOM) (first ? second : first) = l;
  EXPECT_EQ(roomindex[first], 1);
  EXPECT_EQ(roomindex[second], 2);
  // Episode 1 (point 10) finds Rusty's jacket near the wreck: the wreck comes before it.
  EXPECT_LT(first, 10);
  EXPECT_GT(second, 10);
}

TEST_F(ShippedLevels, EpisodePointsHoldOrdinaryLevels) {
  for (int l : {10, 30, 40, 50, 60, 70, 80, 90})
    EXPECT_TRUE(leveltype[l] == LEVEL_SOLITAIRE || leveltype[l] == LEVEL_MATCH3) << "point " << l;
}

TEST_F(ShippedLevels, HelpLevelsShowWhatTheirPagesTeach) {
  for (int l : {2, 3, 4, 5}) EXPECT_EQ(leveltype[l], LEVEL_SOLITAIRE) << l;
  EXPECT_EQ(leveltype[6], LEVEL_MATCH3);
  EXPECT_EQ(leveltype[14], LEVEL_MATCH3);
  // Page 6, the undo: the first level whose face-down cards can show a play was wrong.
  EXPECT_GT(level_cardscovered[3], 0);
  EXPECT_EQ(level_cardscovered[2], 0);
  // Pages 7-8: a wildcard that can be taken at once.
  std::unique_ptr<Board> b = deal(4, 1);
  bool wildfree = false;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    wildfree |= iswildcard(b->card[s].value) && cardclickable(*b, s);
  EXPECT_TRUE(wildfree);
  // Page 9: all three obstacles with their tools.
  for (int kind : {KIND_RAVEN, KIND_CANNON, KIND_JUNGLE, KIND_MACHETE, KIND_CHAIN, KIND_CHAINCUTTER})
    EXPECT_TRUE(kindon(5, kind)) << "kind " << kind;
  for (int l = 1; l < 5; l++)
    for (int kind : {KIND_RAVEN, KIND_JUNGLE, KIND_CHAIN, KIND_DOUBLECHAIN})
      EXPECT_FALSE(kindon(l, kind)) << "level " << l << " has an obstacle before its help";
}

TEST_F(ShippedLevels, MatchThreeNoveltiesComeWhereTheirHelpPagesExpectThem) {
  auto hasground = [](int l, bool (*is)(int)) {
    for (int x = 1; x <= GRID_W; x++)
      for (int y = 1; y <= GRID_H; y++)
        if (is(level_grid1[l][x][y])) return true;
    return false;
  };
  auto haschain = [](int l) {
    for (int x = 1; x <= GRID_W; x++)
      for (int y = 1; y <= GRID_H; y++)
        if (level_grid2[l][x][y] >= 2) return true;
    return false;
  };
  EXPECT_TRUE(hasground(6, [](int g) { return g == 5 || g == 7; }));   // moss and sand
  EXPECT_TRUE(haschain(14));                                            // chains
  EXPECT_TRUE(hasground(16, [](int g) { return g == 4; }));            // lava
  EXPECT_TRUE(hasground(20, [](int g) { return g == 3; }));            // oil
  EXPECT_TRUE(hasground(25, [](int g) { return g >= 300; }));          // armoured zombie
  EXPECT_TRUE(hasground(30, [](int g) { return g >= 200 && g < 300; }));  // impatient
  for (int l : {16, 20, 25, 30}) EXPECT_EQ(leveltype[l], LEVEL_MATCH3) << l;
}

TEST_F(ShippedLevels, SolitaireLayoutsFitTheTableAndClearTheInterface) {
  for (int l = 1; l <= LEVELS; l++) {
    if (leveltype[l] != LEVEL_SOLITAIRE) continue;
    const int n = cardcount(l);
    EXPECT_GE(n, 1) << l;
    EXPECT_LE(n, LEVEL_SLOTS) << l;
    for (int j = 1; j <= LEVEL_SLOTS; j++) {
      if (!(level_cardx[l][j] > 0)) continue;
      double x = editortopixels(level_cardx[l][j]), y = editortopixels(level_cardy[l][j]);
      double a = level_cardangle[l][j] * M_PI / 180.0;
      double hw = (CARD_W * std::fabs(std::cos(a)) + CARD_H * std::fabs(std::sin(a))) / 2;
      double hh = (CARD_W * std::fabs(std::sin(a)) + CARD_H * std::fabs(std::cos(a))) / 2;
      double x0 = x - hw, x1 = x + hw, y0 = y - hh, y1 = y + hh;
      EXPECT_TRUE(x0 >= 0 && x1 <= 1440 && y0 >= 0 && y1 <= 1080)
          << "level " << l << " card " << j << " leaves the layout";
      for (const Rect& r : interface_)
        EXPECT_FALSE(x1 > r.x0 && x0 < r.x1 && y1 > r.y0 && y0 < r.y1)
            << "level " << l << " card " << j << " lies on the " << r.what;
    }
  }
}

TEST_F(ShippedLevels, SolitaireThresholdsAndFaceDownCardsMakeSense) {
  for (int l = 1; l <= LEVELS; l++) {
    if (leveltype[l] != LEVEL_SOLITAIRE) continue;
    const int n = cardcount(l);
    EXPECT_LE(0, level_star3cards[l]) << l;
    EXPECT_LE(level_star3cards[l], level_star2cards[l]) << l;
    EXPECT_LE(level_star2cards[l], level_star1cards[l]) << l;
    EXPECT_LT(level_star1cards[l], n) << "level " << l << " could not be lost";
    EXPECT_LE(level_cardscovered[l], n) << l;
    // Every card dealt face down lies under another card (else it would turn up at once).
    std::unique_ptr<Board> b(new Board);
    DealParams d;
    d.maplevel = l;
    newboard(*b, leveldef(l), d, 3);
    int closed = 0;
    for (int s = 1; s <= BOARD_SLOTS; s++) {
      const BoardCard& c = b->card[s];
      if (!isordinary(c.value) || c.obstacle != OBSTACLE_NONE || c.faceup) continue;
      closed++;
      EXPECT_NE(b->above[s] & ~(uint64_t(1) << s), 0u) << "level " << l << " slot " << s;
    }
    EXPECT_EQ(closed, level_cardscovered[l]) << l;
  }
}

// With the joker running for ever every free face-up card may be played: a layout whose
// cards can all be reached (no obstacle without its tool in reach) is cleared.
TEST_F(ShippedLevels, EveryCardOfEveryLayoutCanBeReached) {
  for (int l = 1; l <= LEVELS; l++) {
    if (leveltype[l] != LEVEL_SOLITAIRE) continue;
    std::unique_ptr<Board> b = deal(l, 11);
    b->jokeractive = 1;
    for (bool played = true; played && b->gamestat == GAME_PLAYING;) {
      played = false;
      for (int s = 1; s <= BOARD_SLOTS && !played; s++)
        if (legalmove(*b, s)) {
          playcard(*b, s);
          played = true;
        }
      b->jokeractive = 1;  // an extra card played from the board does not end it
      b->zombieslap = b->shotgunstate = b->blastertimer = 0;
      settleboard(*b);
    }
    giveup(*b);
    EXPECT_EQ(b->cardsremaining, 0) << "level " << l;
  }
}

TEST_F(ShippedLevels, MatchThreeGridsArePlayable) {
  auto cell = [](int g) { return g >= 1 && g <= 98; };
  for (int l = 1; l <= LEVELS; l++) {
    if (leveltype[l] != LEVEL_MATCH3) continue;
    bool swap = false, ground = false;
    int zombies = 0;
    auto swappable = [&](int x, int y) {
      return x >= 1 && x <= GRID_W && y >= 1 && y <= GRID_H && cell(level_grid1[l][x][y]) &&
             level_grid2[l][x][y] <= 1 && level_grid3[l][x][y] != 2 && level_grid3[l][x][y] != 4;
    };
    for (int x = 1; x <= GRID_W; x++)
      for (int y = 1; y <= GRID_H; y++) {
        int g = level_grid1[l][x][y], h = level_grid2[l][x][y], o = level_grid3[l][x][y];
        EXPECT_TRUE(g == 0 || g == 1 || g == 3 || g == 4 || g == 5 || g == 7 ||
                    (g >= 100 && g < 400 && g % 100 >= 1 && g % 100 <= 16))
            << "level " << l << " ground " << g;
        EXPECT_TRUE(h >= 0 && h <= 4) << "level " << l << " chain " << h;
        EXPECT_TRUE(o == 0 || o == 1 || o == 2 || o == 4 || (o >= 10 && o <= 13))
            << "level " << l << " dressing " << o;
        if (!cell(g)) {
          EXPECT_TRUE(h <= 1 && o <= 1) << "level " << l << " dresses no cell";
        }
        zombies += g >= 100;
        ground |= g == 3 || g == 4 || g == 5 || g == 7;
        swap |= swappable(x, y) && (swappable(x + 1, y) || swappable(x, y + 1));
      }
    EXPECT_TRUE(swap) << "level " << l << " has no two cells to swap";
    EXPECT_GE(level_m3movelimit[l], 1) << l;
    EXPECT_LE(1, level_m3star3moves[l]) << l;
    EXPECT_LE(level_m3star3moves[l], level_m3star2moves[l]) << l;
    EXPECT_LE(level_m3star2moves[l], level_m3movelimit[l]) << l;
    EXPECT_TRUE(level_m3goal[l] > 0 ? zombies > 0 : ground) << "level " << l << " cannot be won";
  }
}

