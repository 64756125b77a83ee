// Match-three levels through the real main loop: the move-limit choice at the start, the
// help of a level that brings something new, a level won and one lost by the move limit
// with presses where the items are drawn, and a board left in the middle that comes back.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/settings.h"
#include "harness/m3presses.h"
#include "m3fixture.h"
#include "match3/m3player.h"
#include "match3/m3screen.h"
#include "platform/headless/headless.h"
#include "players/players.h"
#include "solitaire/levelfixture.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {

bool inlevel() { return screenstate == SCREEN_LEVEL && fadestate == 1; }

// Level 7: a small board with moss under its middle row; level 8 the same with one move
// allowed and moss everywhere; level 16 a board with lava.
std::string m3levels() {
  return fixturelevelfile([] {
    m3fixturelevel(7, {"", "", "", "...ooooo", "...ooooo", "...mmmmm", "...ooooo", "...ooooo"},
                   0, 60, 40, 20);
    m3fixturelevel(8, {"", "", "", "...mmmmm", "...mmmmm", "...mmmmm", "...mmmmm"}, 0, 1, 1, 1);
    m3fixturelevel(16, {"", "", "", "...ooooo", "...oolo", "...ooooo"}, 0, 60, 40, 20);
  });
}

void bootm3(int level, const std::string& levels = m3levels()) {
  HarnessOptions o;
  o.args = {"--data", fixturedata(levels), "--level", std::to_string(level)};
  harness_boot(o);
  harness_until([] { return inlevel() && levelframes >= 99; }, 3000);
}

// Answers the move-limit question of the level's start: with the limit.
void withlimit() {
  harness_until([] { return popupid == POPUP_M3MOVES; }, 10);
  if (currentplayer >= 1) players[currentplayer].player_m3relaxed = 0;
  closepopup();
  harness_until([] { return popupanim == 0; }, 60);
}

// The board at rest after the start, the move-limit question answered, lines taken from now
// on: what a test paints on it next plays out.
void settledboard() {
  withlimit();
  harness_until([] {
    const M3Board& b = match3board;
    return levelframes > 151 && m3settled(b) && b.matchdelay == 0 && b.stilldelay == 0;
  }, 600);
  ASSERT_GT(levelframes, 151);
}

// One move of the greedy player, pressed and dragged where the items are drawn. False when
// the board offers none (the rescue bomb comes later).
bool playmove() {
  harness_until([] {
    const M3Board& b = match3board;
    return leveldone > 0 || (m3settled(b) && b.matchdelay == 0 && b.stilldelay == 0 &&
                             levelframes > 151);
  }, 400);
  if (leveldone > 0) return false;
  M3Choice ch;
  if (!m3choosemove(match3board, ch)) {
    harness_frames(20);
    return true;
  }
  harness_m3press(ch);
  return true;
}

}  // namespace

TEST(M3Screen, TheMoveLimitChoiceOpensAtFrameHundred) {
  bootm3(7);
  ASSERT_TRUE(inlevel());
  EXPECT_EQ(levelframes, 99);
  EXPECT_NE(popupid, POPUP_M3MOVES);
  harness_frames(2);
  if (currentplayer >= 1) {
    EXPECT_EQ(popupid, POPUP_M3MOVES);
  }
  EXPECT_TRUE(harness_logcontains("makeno3groups() - durchlauf"));
  EXPECT_TRUE(harness_logcontains("preparelevelmatch3() - adload: 0"));
}

TEST(M3Screen, TheHelpOfLevelSixteenOpensAtTheLavaPage) {
  HarnessOptions o;
  o.args = {"--data", fixturedata(m3levels()), "--level", "16"};
  harness_boot(o);
  harness_until([] { return inlevel() && levelframes >= 36; }, 3000);
  EXPECT_EQ(popupid, POPUP_M3HELP);
  EXPECT_EQ(helppage, 7);
}

TEST(M3Screen, ALevelWonByPlayingItsMoves) {
  bootm3(7);
  withlimit();
  for (int i = 0; i < 60 && leveldone == 0; i++) playmove();
  harness_until([] { return leveldone > 0; }, 400);
  ASSERT_GT(leveldone, 0);
  EXPECT_EQ(gameresult, 1);
  EXPECT_GE(wonstars, 1);
  EXPECT_EQ(match3board.goalcells, 0);
  EXPECT_GT(levelcoins, 0) << "every matched item pays";
}

TEST(M3Screen, ALevelLostByTheMoveLimit) {
  bootm3(8);
  withlimit();
  for (int i = 0; i < 5 && leveldone == 0; i++) playmove();
  harness_until([] { return leveldone > 0; }, 400);
  ASSERT_GT(leveldone, 0);
  EXPECT_EQ(gameresult, 2);
  EXPECT_EQ(match3board.moves, 1);
  EXPECT_TRUE(harness_logcontains("playmatch3() - lose auslösen"));
}

TEST(M3Screen, TheRunningBoardIsKeptInThePlayerRecord) {
  bootm3(7);
  withlimit();
  playmove();
  harness_until([] { return m3settled(match3board) && match3board.matchdelay == 0; }, 400);
  harness_frames(1);
  int p = currentplayer;
  ASSERT_GE(p, 1);
  EXPECT_EQ(players[p].player_m3moves, match3board.moves);
  for (int i = 1; i <= M3_SLOTS; i++) {
    EXPECT_EQ(players[p].m3.player_m3board[i][6], match3board.item[i].type) << i;
    EXPECT_EQ(players[p].m3.player_m3board[i][1], match3board.cell[i].kind) << i;
  }
}

TEST(M3Screen, LeavingTheLevelReleasesItsPanelsAndExplosion) {
  bootm3(7);
  ASSERT_TRUE(m3uirightimage);
  ASSERT_TRUE(bombexplosionimage);
  starttransition(SCREEN_MAP);
  harness_until([] { return screenstate == SCREEN_MAP && fadestate == 1; }, 300);
  ASSERT_EQ(screenstate, SCREEN_MAP);
  EXPECT_FALSE(m3uileftimage);
  EXPECT_FALSE(m3uirightimage);
  EXPECT_FALSE(bombexplosionimage);
}

// Items that are on no cell are clipped at the top edge of the next cell below them, so that
// new items waiting above the board, or crossing a gap in their column, never show outside
// the board's frame; items on the cells and in empty columns are drawn whole.
TEST(M3Screen, ItemsOffTheCellsAreClippedAtTheBoardBelowThem) {
  static M3Board b;  // large: not on the stack
  b = M3Board{};
  // Column at x 216: cells in rows 1 and 2 (centres y 52 and 124), a gap in row 3, a cell in
  // row 4 (y 268). Column 288 has no cells.
  for (int y : {52, 124, 268}) newcell(b, 216, y, 1, GROUND_PLAIN, 0, 0, 0);
  struct Case { int x, y, cell, edge; const char* what; };
  const Case cases[] = {
      {216, 52 - 144, 0, 52 - 36, "a new item two places above the entry cell"},
      {216, 52 - 37, 0, 52 - 36, "just above the board's top edge"},
      {216, 52 - 36, 0, -1, "touching the top cell's span"},
      {216, 52, 1, -1, "resting on the top cell"},
      {216, 52 + 40, 0, -1, "falling between two cells of the column"},
      {216, 196, 0, 268 - 36, "crossing the gap above the lower cell"},
      {216, 268 + 100, 0, -1, "below every cell of its column"},
      {288, 52 - 144, 0, -1, "in a column without cells"},
  };
  for (const Case& c : cases) {
    M3Item it;
    it.type = 1, it.x = c.x, it.y = c.y, it.cell = c.cell;
    EXPECT_EQ(m3clipedge(b, it), c.edge) << c.what;
  }
}

// A match of two colours feeds a zombie for each colour, also when the first item of the
// match is chained and the chain's last hit takes it away: the colours are noted before.
TEST(M3Screen, ATwoColourMatchWithChainedItemsFeedsBothColours) {
  // Row 3 is chained in its first three places; two zombies stand below the board. Two
  // orders satisfied win the level.
  bootm3(7, fixturelevelfile([] {
    m3fixturelevel(7, {"ooooo", "ooooo", "111oo", "", "ZZ"}, 2, 60, 40, 20);
  }));
  settledboard();
  M3Board& b = match3board;
  ASSERT_GT(b.order[1].size, 0);
  ASSERT_GT(b.order[2].size, 0);
  b.order[1].item[1] = 1;
  b.order[2].item[1] = 2;
  // Colour 1 along the chained row, colour 2 above it: one match of two colours.
  m3paint(b, {"45345", "22213", "11154"});
  harness_until([] { return leveldone > 0; }, 300);
  EXPECT_EQ(b.collected, 2) << "both zombies were fed";
  EXPECT_EQ(gameresult, 1);
}

// A column with a gap of a single place refills its lower part: the new item falls past the
// upper part into the empty cell, and the board comes to rest with one item on every cell.
TEST(M3Screen, AOneCellGapInAColumnRefillsTheCellBelowIt) {
  bootm3(7, fixturelevelfile([] { m3fixturelevel(7, {"ooooo", "oo.oo", "ooooo"}); }));
  settledboard();
  M3Board& b = match3board;
  m3paint(b, {"23423", "34.34", "11111"});  // the bottom row goes, the gap's cell with it
  harness_frames(5);
  harness_until([] {
    const M3Board& m = match3board;
    return m3settled(m) && m.matchdelay == 0 && m.stilldelay == 0;
  }, 600);
  EXPECT_TRUE(m3settled(b)) << "every refill cell holds its item";
  int cells = 0, items = 0;
  for (int c = 1; c <= 5; c++)
    for (int r = 1; r <= 3; r++) {
      if (kindon(b, c, r) < 0) continue;
      cells++;
      int here = 0;
      for (int i = 1; i <= b.maxitem; i++)
        here += isboarditem(b.item[i].type) && b.item[i].x == cellx(c) && b.item[i].y == celly(r);
      EXPECT_EQ(here, 1) << "place " << c << "," << r;
    }
  for (int i = 1; i <= b.maxitem; i++) items += isboarditem(b.item[i].type);
  EXPECT_EQ(items, cells) << "no item waits above the board";
}

// The developer's F3 (with the developer keys on) ends a level as won with three stars: a
// solitaire level by clearing its board, a match-three level by its own rules. The result
// is booked like any win.
TEST(M3Screen, DeveloperKeyF3WinsSolitaireAndMatchThreeLevelsWithThreeStars) {
  for (int level : {9, 7}) {
    SCOPED_TRACE(level);
    bootm3(level);
    if (leveltype[level] == LEVEL_MATCH3) settledboard();
    int p = currentplayer;
    debugmode = 1;
    harness_keydown("f3");
    harness_until([] { return leveldone > 0; }, 300);
    harness_keyup("f3");
    debugmode = 0;
    ASSERT_GT(leveldone, 0);
    EXPECT_EQ(gameresult, 1);
    EXPECT_EQ(wonstars, 3);
    EXPECT_EQ(players[p].player_stars[level], 3);
  }
}

// On a 1440-pixel screen a zombie in the board's last column stands at the screen's edge: the
// item sent to it pays its hit in the frame it is sent, wherever its coins are shown, and the
// level's result books it.
TEST(M3Screen, AnOrderHitPaysWhenItIsSentEvenAtTheScreensEdge) {
  HarnessOptions o;
  o.args = {"--data", fixturedata(fixturelevelfile([] {
              m3fixturelevel(7, {"ooooo", "ooooo", "ooooo", "", "...................Z"}, 1, 60,
                             40, 20);
            })),
            "--level", "7"};
  o.startloop = false;
  harness_boot(o);
  headless_setdesktop(1440, 1080);
  startgame();
  harness_until([] { return inlevel() && levelframes >= 99; }, 3000);
  ASSERT_EQ(screenwidth, 1440);
  settledboard();
  M3Board& b = match3board;
  ASSERT_GT(b.order[1].size, 0);
  ASSERT_GE(b.order[1].x + b.boardxoff, screenwidth) << "the zombie stands at the edge";
  b.order[1].item[1] = 1;
  int p = currentplayer, coins = players[p].player_coins;
  m3paint(b, {"23423", "34534", "11145"});
  harness_until([] { return match3board.order[1].done[1] == 1 || leveldone > 0; }, 200);
  EXPECT_EQ(b.coins, coinspermatch * b.stats.items + coinsperhit) << "paid as it is sent";
  harness_until([] { return leveldone > 0; }, 300);
  ASSERT_EQ(gameresult, 1);
  EXPECT_EQ(levelcoins, coinspermatch * b.stats.items + coinsperhit);
  EXPECT_EQ(players[p].player_coins, coins + levelcoins + wonstars * starcoins(players[p].player_coinplan));
}
