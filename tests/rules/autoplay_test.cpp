// Whole games through the rules alone: a greedy player on several layouts and many seeds.
// Every game must end, no card may appear twice, and the counts must agree at the end.
#include <gtest/gtest.h>

#include <set>

#include "solitairefixtures.h"

namespace {

class Autoplay : public Solitaire {
 protected:
  void SetUp() override {
    Solitaire::SetUp();
    pilelayout(1, 7, 7);      // 49 cards in columns
    peaklayout(2);            // 28 cards, each high card on two below
    fanlayout(3, 4);          // 52 turned cards with specials and obstacles
    pilelayout(4, 10, 5, 12); // 50 cards, twelve dealt face down
    setlevel(5, {{100, 100}}); // a single card
    for (int l = 1; l <= 5; l++) {
      level_star3cards[l] = 2;
      level_star2cards[l] = 6;
      level_star1cards[l] = 10;
    }
  }
};

}  // namespace

TEST_F(Autoplay, EveryDealEndsWithoutDoubledCardsAndWithCountsThatAgree) {
  int won = 0, lost = 0;
  for (int level = 1; level <= 5; level++)
    for (uint64_t seed = 1; seed <= 150; seed++) {
      std::string what = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      Board start;
      DealParams d;
      newboard(start, leveldef(level), d, seed);
      Board b = start;
      int left = autoplaygreedy(b, level);
      ASSERT_EQ(b.gamestat, GAME_END) << what;

      int onboardnow = 0, pilecards[BOARD_PILES + 1] = {};
      for (int s = 1; s <= BOARD_SLOTS; s++)
        if (onboard(b, s)) {
          onboardnow++;
          pilecards[b.card[s].pile]++;
        }
      EXPECT_EQ(left, onboardnow) << what;
      EXPECT_EQ(b.cardsremaining, onboardnow) << what;
      for (int p = 1; p <= b.piletotal; p++)
        EXPECT_EQ(b.pilecount[p], pilecards[p] > 0 ? pilecards[p] : -1) << what << " pile " << p;

      // Each card played came from the board once; each card drawn came from the talon once.
      std::set<int> played, drawn;
      int plays = 0, draws = 0;
      for (int i = 1; i <= b.undocount; i++) {
        if (b.undokind[i] == UNDO_PLAY) {
          plays++;
          int s = b.undoslot[i];
          EXPECT_EQ(b.undocard[i], cardnumber(start.card[s].value, start.card[s].suit)) << what;
          EXPECT_TRUE(played.insert(b.undocard[i]).second) << what;
          EXPECT_EQ(b.card[s].value, 0) << what;
        } else if (b.undokind[i] == UNDO_DRAW) {
          draws++;
          EXPECT_TRUE(drawn.insert(b.undocard[i]).second) << what << ": " << b.undocard[i];
          EXPECT_EQ(start.deckused[b.undocard[i]], 0) << what;
          EXPECT_EQ(b.deckused[b.undocard[i]], 2) << what;
        }
      }
      int specials = 0;
      for (int s = 1; s <= BOARD_SLOTS; s++)
        specials += start.card[s].value > 13 && b.card[s].value == 0;
      EXPECT_EQ(plays + specials + onboardnow, start.boarddealt) << what;
      EXPECT_EQ(start.taloncount - b.taloncount, draws) << what;
      int used2 = 0;
      for (int n = 1; n <= 52; n++) used2 += b.deckused[n] == 2;
      EXPECT_EQ(used2, draws) << what;

      bool shouldwin = onboardnow <= level_star1cards[level];
      EXPECT_EQ(b.gameresult, shouldwin ? RESULT_WON : RESULT_LOST) << what;
      (shouldwin ? won : lost)++;
    }
  // The greedy player neither always wins nor always loses.
  EXPECT_GT(won, 50);
  EXPECT_GT(lost, 50);
}

TEST_F(Autoplay, TheSameSeedPlaysTheSameGameAndOtherSeedsOtherGames) {
  std::set<int> outcomes;
  for (uint64_t seed = 1; seed <= 20; seed++) {
    Board a = dealt(1, seed), b = dealt(1, seed);
    int left = autoplaygreedy(a, 1);
    EXPECT_EQ(autoplaygreedy(b, 1), left);
    EXPECT_EQ(a.undocount, b.undocount);
    for (int i = 1; i <= a.undocount; i++) ASSERT_EQ(a.undocard[i], b.undocard[i]);
    outcomes.insert(left * 1000 + a.undocount);
  }
  EXPECT_GT(outcomes.size(), 5u);
}

TEST_F(Autoplay, ABoardWithNothingOnItEndsAtOnce) {
  Board b = dealt(77, 1);  // a level with no layout
  EXPECT_EQ(b.boarddealt, 0);
  EXPECT_EQ(autoplaygreedy(b, 77), 0);
  EXPECT_EQ(b.gamestat, GAME_END);
  EXPECT_EQ(b.gameresult, RESULT_WON);
  Board outside;
  DealParams d;
  newboard(outside, leveldef(500), d, 1);  // no such level: nothing to deal
  EXPECT_EQ(outside.boarddealt, 0);
  EXPECT_EQ(autoplaygreedy(outside, 500), 0);
}

TEST_F(Autoplay, WithPowersInHandEveryDealStillEndsAndThePowersAreUsed) {
  long leftwithout = 0, leftwith = 0;
  int wildcardsused = 0;
  for (int level = 1; level <= 5; level++)
    for (uint64_t seed = 1; seed <= 60; seed++) {
      std::string what = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      Board start;
      DealParams d;
      newboard(start, leveldef(level), d, seed);
      Board plain = start;
      leftwithout += autoplaygreedy(plain, level);

      Board b = start;
      for (int k = 2; k <= 9; k++) b.wildcards[k] = 1;
      b.extraslot[1] = EXTRA_SHOTGUN;
      b.extraslot[2] = EXTRA_JOKER;
      b.extraslot[3] = EXTRA_ZOMBIEBLASTER;
      int left = autoplaywithpowers(b, level);
      leftwith += left;
      ASSERT_EQ(b.gamestat, GAME_END) << what;
      EXPECT_FALSE(poweractive(b)) << what;
      EXPECT_EQ(b.wildflight, 0) << what;
      for (int k = 2; k <= 9; k++) EXPECT_EQ(b.wildtobar[k], 0) << what;
      wildcardsused += b.wildcardused;

      int onboardnow = 0, pilecards[BOARD_PILES + 1] = {};
      for (int s = 1; s <= BOARD_SLOTS; s++)
        if (onboard(b, s)) {
          onboardnow++;
          pilecards[b.card[s].pile]++;
        }
      EXPECT_EQ(left, onboardnow) << what;
      for (int p = 1; p <= b.piletotal; p++)
        EXPECT_EQ(b.pilecount[p], pilecards[p] > 0 ? pilecards[p] : -1) << what << " pile " << p;
      std::set<int> drawn;
      for (int i = 1; i <= b.undocount; i++) {
        if (b.undokind[i] == UNDO_DRAW) {
          EXPECT_TRUE(drawn.insert(b.undocard[i]).second) << what;
        }
      }
      // A game that stopped with cards left stopped only once every extra card was spent.
      if (onboardnow > 0) {
        for (int s = 1; s <= 3; s++) EXPECT_EQ(b.extraslot[s], EXTRA_NONE) << what;
      }
      EXPECT_EQ(b.gameresult, onboardnow <= level_star1cards[level] ? RESULT_WON : RESULT_LOST)
          << what;
    }
  // Eight wildcards and three extra cards a deal: far fewer cards stay on the board.
  EXPECT_LT(4 * leftwith, leftwithout) << "power-ups clear cards the plain player leaves";
  EXPECT_GT(wildcardsused, 100);
}
