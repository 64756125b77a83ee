// The simulator's coin figures: a played board's figure is what booking that board's result
// through the rules library adds to a player's coins, on both coin plans, for wins of every
// star count, a loss and a replay; solitaire and match-three alike.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "coins.h"
#include "m3simulate.h"
#include "match3/m3player.h"
#include "players/booking.h"
#include "players/economy.h"
#include "players/playerrecord.h"
#include "simulate.h"
#include "solitaire/autoplay.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"

namespace {

const int P = 1;  // the profile the results are booked for

class Coins : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream f(MD_LEVEL_FILE, std::ios::binary);
    ASSERT_TRUE(f) << MD_LEVEL_FILE;
    std::stringstream ss;
    ss << f.rdbuf();
    clearlevels();
    std::string error;
    ASSERT_TRUE(parselevels(ss.str(), error)) << error;
    ASSERT_TRUE(loadprices(MD_PRICES_FILE)) << MD_PRICES_FILE;
    resetbookings();
  }
  void TearDown() override {
    clearlevels();
    resetprices();
    resetplayer(P);
    resetbookings();
  }
};

// A level's result booked as the game books it (the result screen: the board's coins times
// the streak's multiplier for a solitaire level, as they are for match-three) for a fresh
// profile on `plan` that has reached the level; returns what the player's coins grew by.
int bookedpay(int level, bool won, int stars, int amount, int plan) {
  resetplayer(P);
  players[P].player_coinplan = plan;
  players[P].player_maxlevel = level;
  ledgeropen(P);
  Booking w;
  w.kind = won ? BOOK_LEVELWON : BOOK_LEVELLOST;
  w.amount = won ? amount : 0;
  w.a = level;
  w.b = won ? stars : 0;
  Booking first = bookplayer(P, w);
  // Played again (the level's record cleared, as a replay starts it), the win pays again.
  Booking again = bookplayer(P, w);
  EXPECT_EQ(again.coins, first.coins) << "a replay pays as the first win did";
  EXPECT_TRUE(ledgerholds(P));
  return first.coins;
}

}  // namespace

TEST_F(Coins, ASolitaireBoardsFigureIsWhatItsBookedResultPays) {
  // Deals played to their end by the rules library's own player with powers, the result
  // decided with the level's thresholds: gold (7), a slap (13), the joker (33), the finale.
  int wins[4] = {}, losses = 0, streaks = 0;
  for (int level : {1, 7, 13, 33, 100})
    for (uint64_t seed = 1; seed <= 8; seed++) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      std::unique_ptr<Board> b(new Board);
      DealParams d;
      d.maplevel = d.maxlevel = level;
      newboard(*b, leveldef(level), d, seed);
      int left = autoplaywithpowers(*b, level);
      const bool won = b->gameresult == RESULT_WON;
      ASSERT_EQ(starsforleft(level, left), won ? b->wonstars : 0) << "the stars the rules gave";
      LevelStats s;
      s.level = level;
      CoinTally t;
      t.add(left, wonboardcoins(*b));
      for (int plan : {COINPLAN_RELAXED, COINPLAN_TOUGH}) {
        LevelPay p = solitairepay(s, t, plan);
        const int booked = bookedpay(level, won, b->wonstars,
                                     wonlevelcoins(b->coins, streakmultiplier(b->beststreak)), plan);
        if (won) {
          EXPECT_EQ(p.wins, 1);
          EXPECT_EQ(p.low, booked);
          EXPECT_EQ(p.high, booked);
          EXPECT_DOUBLE_EQ(p.mean, booked);
          EXPECT_DOUBLE_EQ(p.perstars[b->wonstars], booked);
          EXPECT_GT(booked, b->coins) << "stars pay on top of the board's coins";
        } else {
          EXPECT_EQ(p.wins, 0) << "a lost level is no win in the figures";
          EXPECT_EQ(booked, 0) << "a lost level pays nothing";
        }
      }
      if (won) wins[b->wonstars]++;
      else losses++;
      if (won && b->beststreak > 4) streaks++;
    }
  // The table covers what the figures must agree on.
  EXPECT_GT(wins[1] + wins[2], 0);
  EXPECT_GT(wins[3], 0);
  EXPECT_GT(losses, 0);
  EXPECT_GT(streaks, 0) << "no win with a streak multiplier above 1";
}

TEST_F(Coins, AMatchThreeGamesFigureIsWhatItsBookedResultPays) {
  int played = 0;
  for (int level : {6, 36})
    for (uint64_t seed = 1; seed <= 3; seed++) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      ASSERT_EQ(leveltype[level], LEVEL_MATCH3);
      M3GameResult r = m3playgame(level, seed, M3PlayerParams{});
      const bool won = r.result == M3_WON;
      M3LevelStats s;
      s.level = level;
      if (won) s.coins.add(r.stars, r.coins);
      for (int plan : {COINPLAN_RELAXED, COINPLAN_TOUGH}) {
        LevelPay p = match3pay(s, plan);
        const int booked = bookedpay(level, won, r.stars, r.coins, plan);
        EXPECT_DOUBLE_EQ(p.mean, won ? booked : 0);
        EXPECT_EQ(p.wins, won ? 1 : 0);
        if (won) {
          EXPECT_GT(r.coins, 0) << "matches pay";
        }
      }
      played += won;
    }
  EXPECT_GT(played, 0);
}

// Deals kept by cards left: the figures over many deals are the means and extremes of the
// single deals' pay, with the stars each count of cards left earns.
TEST_F(Coins, FiguresOverManyDealsAreTheMeansOfTheirPay) {
  const int level = 7;
  CoinTally all;
  double sum = 0;
  int n = 0, low = 1 << 30, high = 0;
  for (uint64_t seed = 1; seed <= 20; seed++) {
    std::unique_ptr<Board> b(new Board);
    DealParams d;
    d.maplevel = d.maxlevel = level;
    newboard(*b, leveldef(level), d, seed);
    int left = autoplaywithpowers(*b, level);
    CoinTally one;
    one.add(left, wonboardcoins(*b));
    all.merge(one);
    if (b->gameresult != RESULT_WON) continue;
    int pay = wonlevelpay(wonboardcoins(*b), b->wonstars, COINPLAN_TOUGH);
    sum += pay, n++;
    low = std::min(low, pay), high = std::max(high, pay);
  }
  ASSERT_GT(n, 1);
  LevelStats s;
  s.level = level;
  LevelPay p = solitairepay(s, all, COINPLAN_TOUGH);
  EXPECT_EQ(p.wins, n);
  EXPECT_NEAR(p.mean, sum / n, 1e-9);
  EXPECT_EQ(p.low, low);
  EXPECT_EQ(p.high, high);
}
