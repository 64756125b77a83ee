// The result screen of a solitaire level: the streak multiplier on the coins, the stars and
// their coins, the undo given for three stars, replaying and continuing, and the next map
// point unlocked by winning the newest one.
#include "harness/presses.h"
#include "levelplayer.h"
#include "map/map.h"
#include "shop/shop.h"
#include "solitaire/resultpanel.h"

using namespace leveltest;

namespace {

TEST(StreakMultiplier, FollowsTheBestStreakOfTheLevel) {
  struct Case {
    int best;
    const char* shown;
    float multiplier;
  } cases[] = {{-1, "1.0", 1.0f}, {0, "1.0", 1.0f},   {3, "1.0", 1.0f},  {4, "1.0", 1.0f},
               {5, "1.25", 1.25f}, {6, "1.5", 1.5f},  {7, "1.75", 1.75f}, {8, "2.0", 2.0f},
               {9, "2.25", 2.25f}, {10, "2.5", 2.5f}, {11, "2.75", 2.75f}, {12, "3.0", 3.0f},
               {15, "3.0", 3.0f},  {52, "3.0", 3.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(streakmultiplier(c.best), c.multiplier) << c.best;
    EXPECT_EQ(multipliertext(streakmultiplier(c.best)), c.shown) << c.best;
  }
}

// Starts a level, and ends it at once with the board cleared (3 stars): the best streak and
// the level's coins as given. Returns the player's coins before the end.
int winlevel(int level, int best, int coins) {
  Boot boot;
  boot.level = level;
  bootlevel(boot);
  EXPECT_TRUE(ready());
  // Set on the board before the clear, so the result is computed from these values.
  solitaireboard.beststreak = best;
  solitaireboard.coins = coins;
  int before = players[currentplayer].player_coins;
  // A cleared board makes a three-star win.
  clearboard();
  harness_until([] { return leveldone > 0; }, 200);
  EXPECT_EQ(gameresult, RESULT_WON);
  EXPECT_EQ(wonstars, 3);
  return before;
}

// What the stars of a three-star win pay under the player's coin plan.
int threestarcoins() { return 3 * ::starcoins(players[currentplayer].player_coinplan); }

TEST(WinScreen, CoinsAreMultipliedByTheBestStreak) {
  struct Case {
    int best, coins;
    std::string line, total;
    int paid;
  } cases[] = {{8, 40, "40 coins x 2.0", "= 80 coins", 80},
               {3, 40, "40 coins x 1.0", "= 40 coins", 40},
               {15, 10, "10 coins x 3.0", "= 30 coins", 30}};
  // Worked cases: 40*2.0=80, 40*1.0=40, and best 15 is capped at 3.0, so 10*3.0=30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    int before = winlevel(9, c.best, c.coins);
    int p = currentplayer;
    // The win is booked and saved in the frame it is decided; the screen only shows it.
    EXPECT_EQ(players[p].player_coins, before + threestarcoins() + c.paid);
    // Read before any result frame is waited for, so the save must already hold the win.
    readsaved(p);
    EXPECT_EQ(players[16].player_coins, before + threestarcoins() + c.paid) << "saved at once";
    harness_until([] { return leveldone > 760; }, 1000);
    EXPECT_TRUE(textdrawn(c.line));
    EXPECT_TRUE(textdrawn(c.total));
    ASSERT_TRUE(clickbutton(gametext(8, 5)));
    EXPECT_EQ(players[p].player_coins, before + threestarcoins() + c.paid) << "continuing pays nothing more";
    // Continuing empties the level's coins, since they were already booked.
    EXPECT_EQ(levelcoins, 0);
  }
}

// A text or picture of the result inside a box of the screen.
bool inside(const ResultBox& b, float left, float top, float right, float bottom) {
  // Every edge must lie within the box; touching an edge counts as inside.
  return left >= b.x && top >= b.y && right <= b.x + b.w && bottom <= b.y + b.h;
}

bool endswith(const std::string& s, const std::string& end) {
  // The size check comes first, so compare never starts before the string's first character.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST(WinScreen, TheSumsAndStarsSitOnTheirFieldOnTheBoard) {
  winlevel(9, 8, 40);
  harness_until([] { return leveldone > 760; }, 1000);
  ResultBox panel = resultpanelbox(halfwidth, halfheight);
  ResultBox field = resultfieldbox(halfwidth, halfheight);
  int panelpieces = 0, fieldpieces = 0, stars = 0;
  for (const DrawRecord& d : harness_draws()) {
    if (endswith(d.image, "winpopup.png")) panelpieces++;
    if (endswith(d.image, "winfield.png")) fieldpieces++;
    if (endswith(d.image, "winstarfull.png")) {
      stars++;
      // Each star is checked as a square of half side 55 times its scale around its centre, which
      // must fit the field.
      float r = 55 * d.sx;
      EXPECT_TRUE(inside(field, d.x - r, d.y - r, d.x + r, d.y + r)) << "star at " << d.x;
    }
  }
  // Both the panel and the field are drawn from nine pieces each.
  EXPECT_EQ(panelpieces, 9) << "the board: four corners, four edges, the middle";
  EXPECT_EQ(fieldpieces, 9);
  EXPECT_EQ(stars, 3);
  for (const std::string& line : {std::string("40 coins x 2.0"), std::string("= 80 coins"),
                                  gametext(8, 3) + ":"}) {
    bool seen = false;
    for (const DrawRecord& d : harness_draws()) {
      // Only text draws whose string equals the line exactly are measured.
      if (!d.text || d.str != line) continue;
      seen = true;
      float w = float(textwidthfont(line, 9));
      // The line's box spans its font-9 width and 40 pixels down from where it is drawn.
      EXPECT_TRUE(inside(field, d.x, d.y, d.x + w, d.y + 40)) << line << " at " << d.x;
    }
    EXPECT_TRUE(seen) << line;
  }
  for (const std::string& label : {gametext(8, 4), gametext(8, 5)}) {
    const ButtonReport* b = harness_button(label);
    ASSERT_NE(b, nullptr) << label;
    // Each button's full extent, centre plus or minus its half sizes, must fit the panel.
    EXPECT_TRUE(inside(panel, b->x - b->hw, b->y - b->hh, b->x + b->hw, b->y + b->hh)) << label;
  }
}

TEST(WinScreen, ThreeStarsAddOneUndoWithTheResultAndShowItAtFrame701) {
  Boot boot;
  boot.level = 10;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer, undos = players[p].player_undos;
  clearboard();
  harness_until([] { return leveldone > 0; }, 200);
  // The undo is already booked in the frame the win is decided.
  EXPECT_EQ(players[p].player_undos, undos + 1) << "booked with the result";
  harness_until([] { return leveldone >= 700; }, 1000);
  // Leveldone counts up by one each frame, so the first frame at or past 700 is exactly 700.
  ASSERT_EQ(leveldone, 700);
  harness_frames(1);
  EXPECT_EQ(leveldone, 701);
  EXPECT_TRUE(harness_logcontains("level won: booked"));
  harness_frames(100);
  // A hundred frames later the count has not grown: the undo is given once.
  EXPECT_EQ(players[p].player_undos, undos + 1) << "one undo, once";
}

// Replaying a won level takes nothing back: its stars, its coins and its undo were the
// player's from the frame the win was decided.
TEST(WinScreen, ReplayKeepsWhatTheWinBooked) {
  int before = winlevel(9, 8, 50);
  int p = currentplayer;
  // 50 coins at best streak 8 pay 50*2.0 = 100.
  int won = before + threestarcoins() + 100;
  EXPECT_EQ(players[p].player_coins, won);
  harness_until([] { return leveldone > 760; }, 1000);
  ASSERT_TRUE(clickbutton(gametext(8, 4)));
  harness_until(ready, 600);
  ASSERT_TRUE(ready()) << "the level starts again";
  EXPECT_EQ(curlevel, 9);
  EXPECT_EQ(players[p].player_stars[9], 3);
  EXPECT_EQ(players[p].player_coins, won);
  EXPECT_EQ(levelcoins, 0);
  // The replay starts a fresh level: no coins and no result yet.
  EXPECT_EQ(leveldone, 0);
  readsaved(p);
  EXPECT_EQ(players[16].player_stars[9], 3);
  EXPECT_EQ(players[16].player_coins, won);
}

TEST(WinScreen, WinningTheNewestLevelUnlocksTheNextOne) {
  struct Case {
    int level, maxlevel, unlocked;
    bool hop;
  } cases[] = {{12, 12, 13, true}, {11, 12, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Boot boot;
    boot.level = c.level;
    bootlevel(boot);
    ASSERT_TRUE(ready());
    int p = currentplayer;
    players[p].player_maxlevel = c.maxlevel;
    // Levels 1 to maxlevel are unlocked beforehand, so only level 13 can change.
    for (int l = 1; l <= c.maxlevel; l++) players[p].player_unlocked[l] = 1;
    clearboard();
    harness_until([] { return leveldone > 760; }, 1200);
    ASSERT_TRUE(clickbutton(gametext(8, 5)));
    EXPECT_EQ(players[p].player_maxlevel, c.unlocked);
    EXPECT_EQ(players[p].player_unlocked[13], c.hop ? 1 : 0);
    // The log line appears only in the case where winning unlocks a new level.
    EXPECT_EQ(harness_logcontains("kleiner hopser"), c.hop);
    EXPECT_EQ(unlockpoint, c.hop ? 13 : 0) << "the map reveals the new point";
    EXPECT_TRUE(harness_logcontains("winreset()"));
    readsaved(p);
    EXPECT_EQ(players[16].player_maxlevel, c.unlocked);
    harness_until([] { return screenstate == SCREEN_MAP; }, 200);
    EXPECT_EQ(screenstate, SCREEN_MAP);
  }
}

TEST(WinScreen, TheLastLevelContinuesToTheOutro) {
  // Best streak 0 and no coins; only which button the result offers matters here.
  winlevel(100, 0, 0);
  harness_until([] { return leveldone > 760; }, 1000);
  EXPECT_TRUE(harness_button(gametext(8, 8)) != nullptr) << "the last level's continue button";
  ASSERT_TRUE(clickbutton(gametext(8, 8)));
  harness_until([] { return screenstate == SCREEN_OUTRO; }, 200);
  EXPECT_EQ(screenstate, SCREEN_OUTRO);
}

TEST(LoseScreen, ShowsItsTitleAndButtonsAndReplays) {
  Boot boot;
  boot.level = 8;
  boot.levelfile = fixturelevelfile([] { ravenlevel(8); });
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer, coins = players[p].player_coins;
  // Set by hand before the loss. After the replay the player's coins are unchanged, so these 30
  // were never paid.
  levelcoins = 30;
  playtoend();
  ASSERT_EQ(gameresult, RESULT_LOST);
  harness_until([] { return leveldone > 200; }, 400);
  // The continue button is shown, but replay is pressed instead.
  ASSERT_TRUE(harness_button(gametext(8, 5)) != nullptr);
  ASSERT_TRUE(clickbutton(gametext(8, 4)));
  harness_until(ready, 600);
  ASSERT_TRUE(ready()) << "the level starts again";
  EXPECT_EQ(curlevel, 8);
  EXPECT_EQ(players[p].player_coins, coins);
  EXPECT_EQ(levelcoins, 0);
  EXPECT_EQ(players[p].player_stars[8], 0);
}

}  // namespace
