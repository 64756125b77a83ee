// The deal: piles from the layout, ranks and suits, face-down cards, the sticker, the talon
// and its first card, and the same board from the same seed.
#include <gtest/gtest.h>

#include <set>

#include "solitairefixtures.h"

using Deal = Solitaire;

TEST_F(Deal, CardsJoinThePileOfTheLastEarlierCardTheyOverlap) {
  setlevel(1, {
                  {100, 100},  // 1: a pile of its own
                  {100, 110},  // 2: on card 1
                  {100, 35},   // 3: on card 1 only (210 pixels from card 2)
                  {160, 100},  // 4: 168 pixels right of card 1, overlaps nothing: a new pile
                  {130, 100},  // 5: overlaps cards 1 to 4, joins the pile of card 4
                  {200, 300},  // 6: a third pile
              });
  Board b = dealt(1, 5);
  struct Want {
    int pile, layer;
  } want[] = {{0, 0}, {1, 1}, {1, 2}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
  for (int s = 1; s <= 6; s++) {
    EXPECT_EQ(b.card[s].pile, want[s].pile) << "slot " << s;
    EXPECT_EQ(b.card[s].layer, want[s].layer) << "slot " << s;
  }
  EXPECT_EQ(b.piletotal, 3);
  EXPECT_EQ(b.pilecount[1], 3);
  EXPECT_EQ(b.pilecount[2], 2);
  EXPECT_EQ(b.pilecount[3], 1);
  EXPECT_EQ(b.pilex[2], 448);  // the pile's bottom card
  EXPECT_EQ(b.piley[2], 280);
  EXPECT_EQ(b.pilex[4], -1);
  // Card 1 lies under 2, 3 and 5; card 4 under card 5 only; card 2 under nothing higher.
  EXPECT_EQ(b.above[1], (uint64_t(1) << 2) | (uint64_t(1) << 3) | (uint64_t(1) << 5));
  EXPECT_EQ(b.above[4], uint64_t(1) << 5);
  EXPECT_EQ(b.above[2], 0u);
}

TEST_F(Deal, PileNumbersAreHandedOutWithoutGaps) {
  peaklayout(2);
  fanlayout(3);
  pilelayout(4, 7, 7);
  for (int level : {2, 3, 4}) {
    Board b = dealt(level, 11);
    std::set<int> piles;
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (b.card[s].placed) piles.insert(b.card[s].pile);
    ASSERT_FALSE(piles.empty());
    EXPECT_EQ(*piles.begin(), 1) << level;
    EXPECT_EQ(*piles.rbegin(), b.piletotal) << level;
    EXPECT_EQ(int(piles.size()), b.piletotal) << level;
  }
  EXPECT_EQ(dealt(2, 1).piletotal, 10);  // the bottom row of the peaks, one pile per card
  EXPECT_EQ(dealt(3, 1).piletotal, 4);   // one per fan
  EXPECT_EQ(dealt(4, 1).piletotal, 7);
}

TEST_F(Deal, SuitFollowsTheSlotAndTheRankIsRandomOnceInThreeOnTheFirstMapPointElseOnceInTwo) {
  // Eight cards far apart: their slot ranks (slot mod 13 + 1) and suits are all different.
  setlevel(1, {{50, 50}, {150, 50}, {250, 50}, {350, 50},
               {50, 250}, {150, 250}, {250, 250}, {350, 250}});
  struct Case {
    int maplevel;
    double lo, hi;  // share of cards with the slot's own rank: 1 - q + q / 13
  } cases[] = {{1, 0.64, 0.75}, {2, 0.49, 0.59}, {40, 0.49, 0.59}};
  for (const Case& c : cases) {
    int own = 0, total = 0;
    std::set<int> ranks;
    for (uint64_t seed = 1; seed <= 2000; seed++) {
      Board b = dealt(1, seed, c.maplevel);
      for (int s = 1; s <= 8; s++) {
        ASSERT_EQ(b.card[s].suit, s % 4 + 1);
        ASSERT_TRUE(isordinary(b.card[s].value));
        own += b.card[s].value == s % 13 + 1;
        ranks.insert(b.card[s].value);
        total++;
      }
    }
    double share = double(own) / total;
    EXPECT_GT(share, c.lo) << "map point " << c.maplevel;
    EXPECT_LT(share, c.hi) << "map point " << c.maplevel;
    EXPECT_EQ(ranks.size(), 13u) << "random ranks reach every rank";
  }
}

TEST_F(Deal, CoveredCardsAreClosedLayerByLayerInSlotOrder) {
  // Five piles of two, each pile listed bottom card first: layer-1 cards are slots 1, 3,
  // 5, 7, 9; a raven lies on slot 3.
  auto layout = [](int covered) {
    clearlevels();
    setlevel(1,
             {{50, 50}, {50, 60}, {150, 50, 0, KIND_RAVEN}, {150, 60}, {250, 50}, {250, 60},
              {350, 50}, {350, 60}, {450, 50}, {450, 60}},
             covered);
    Board b;
    DealParams d;
    newboard(b, leveldef(1), d, 3);
    return b;
  };
  struct Case {
    int covered;
    std::set<int> closed;
  } cases[] = {{0, {}}, {3, {1, 5, 7}}, {4, {1, 5, 7, 9}}, {6, {1, 5, 7, 9, 2, 4}},
               {99, {1, 5, 7, 9, 2, 4, 6, 8, 10}}, {-2, {}}};
  for (const Case& c : cases) {
    LogCapture log;
    Board b = layout(c.covered);
    for (int s = 1; s <= 10; s++) {
      bool closed = c.closed.count(s) > 0;
      if (s == 3) {  // the raven keeps its own closed card
        EXPECT_EQ(b.card[s].turn, TURN_CLOSED);
        continue;
      }
      EXPECT_EQ(b.card[s].turn, closed ? TURN_CLOSED : TURN_START) << c.covered << " slot " << s;
      EXPECT_EQ(b.card[s].faceup, closed ? 0 : 1) << c.covered << " slot " << s;
      EXPECT_EQ(log.has("close " + std::to_string(s)), closed) << c.covered << " slot " << s;
    }
    EXPECT_EQ(log.has("level_cardscovered[l] " + std::to_string(c.covered)), c.covered > 0);
  }
}

TEST_F(Deal, KindCodesPlaceTheirCardsAndObstacles) {
  struct Case {
    int kind, value, obstacle;
    const char* log;
  } cases[] = {
      {KIND_CARD, 0, 0, nullptr},
      {KIND_WILDCARD, -1, 0, nullptr},
      {KIND_ZOMBIESLAP, CARD_ZOMBIESLAP, 0, nullptr},
      {KIND_SHOTGUN, CARD_SHOTGUN, 0, nullptr},
      {KIND_ZOMBIEBLASTER, CARD_ZOMBIEBLASTER, 0, nullptr},
      {KIND_JOKER, CARD_JOKER, 0, nullptr},
      {KIND_RAVEN, 0, OBSTACLE_RAVEN, "set a raven"},
      {KIND_CANNON, CARD_CANNON, 0, "set the cannon"},
      {KIND_JUNGLE, 0, OBSTACLE_JUNGLE, "set a jungle"},
      {KIND_MACHETE, CARD_MACHETE, 0, "set the machete"},
      {KIND_CHAIN, 0, OBSTACLE_CHAIN, "set a chain"},
      {KIND_CHAIN2, 0, OBSTACLE_CHAIN, "set a chain"},
      {KIND_DOUBLECHAIN, 0, OBSTACLE_DOUBLECHAIN, "set a double chain"},
      {KIND_CHAINCUTTER, CARD_CHAINCUTTER, 0, "set the chain cutter"},
      {KIND_GOLD50, CARD_GOLD50, 0, "set 50 gold"},
      {KIND_GOLD100, CARD_GOLD100, 0, "set 100 gold"},
      {0, 0, 0, nullptr},
      {17, 0, 0, nullptr},
      {-4, 0, 0, nullptr},
      {1 << 30, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    LogCapture log;
    Board b;
    b.card[1].value = 5;  // the first empty slot is taken
    int s = placecard(b, 3, 280, 560, 2, 15, c.kind);
    ASSERT_EQ(s, 2);
    const BoardCard& k = b.card[s];
    if (c.value == -1) {
      EXPECT_TRUE(k.value >= CARD_WILDCARD + 2 && k.value <= CARD_WILDCARD + 9) << k.value;
    } else {
      EXPECT_EQ(k.value, c.value == 0 ? CARD_TODEAL : c.value) << c.kind;
    }
    EXPECT_EQ(k.obstacle, c.obstacle) << c.kind;
    EXPECT_EQ(k.turn, c.obstacle ? TURN_CLOSED : TURN_FACEUP) << c.kind;
    EXPECT_EQ(k.faceup, c.obstacle ? 0 : 1) << c.kind;
    EXPECT_EQ(k.homex, 280);
    EXPECT_EQ(k.y, 560);
    EXPECT_EQ(k.pile, 3);
    EXPECT_EQ(k.layer, 2);
    EXPECT_EQ(k.angle, 15);
    EXPECT_EQ(log.lines().size(), c.log ? 1u : 0u) << c.kind;
    if (c.log) {
      EXPECT_TRUE(log.has(c.log)) << c.kind;
    }
  }
}

TEST(StickerDice, SidesFollowTheHighestLevelAndTheStickersFound) {
  struct Case {
    int maxlevel, stickers, sides;
  } cases[] = {{95, 12, 5}, {95, 8, 1},  {3, 0, 2},   {3, 20, 2},  {4, 0, 2}, {5, 0, 5},
               {85, 14, 2}, {85, 15, 5}, {80, 0, 5},  {81, 14, 2}, {90, 9, 2}, {91, 9, 1},
               {91, 10, 5}, {101, 0, 1}, {101, 20, 5}, {50, 3, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(stickerdice(c.maxlevel, c.stickers), c.sides) << c.maxlevel << "/" << c.stickers;
}

TEST_F(Deal, TheStickerHidesUnderTheFirstCardAboveTheBottomLayer) {
  pilelayout(1, 3, 3);
  Board d1;
  DealParams sure;  // one-sided dice: always hidden
  sure.maxlevel = 95;
  sure.stickers = 8;
  LogCapture log;
  newboard(d1, leveldef(1), sure, 8);
  for (int s = 1; s <= 9; s++) EXPECT_EQ(d1.card[s].sticker, s == 2 ? 1 : 0) << s;
  EXPECT_TRUE(log.has("stickerrandom: 1"));
  EXPECT_TRUE(log.has("hide sticker"));

  // One layer only: nowhere to hide it.
  clearlevels();
  pilelayout(1, 6, 1);
  newboard(d1, leveldef(1), sure, 8);
  for (int s = 1; s <= 6; s++) EXPECT_EQ(d1.card[s].sticker, 0);

  // Five-sided dice: hidden in about one deal in five.
  clearlevels();
  pilelayout(1, 3, 3);
  DealParams fair = sure;
  fair.stickers = 12;
  int hidden = 0;
  for (uint64_t seed = 0; seed < 2000; seed++) {
    newboard(d1, leveldef(1), fair, seed);
    hidden += d1.card[2].sticker;
  }
  EXPECT_GT(hidden, 300);
  EXPECT_LT(hidden, 500);
}

// Every number in the game at most once: board cards, and the talon cards play can turn.
void expectnoduplicates(const Board& b, const std::string& what) {
  std::set<int> seen;
  int onboard = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    const BoardCard& c = b.card[s];
    if (!isordinary(c.value)) continue;
    int n = cardnumber(c.value, c.suit);
    EXPECT_TRUE(seen.insert(n).second) << what << ": board card " << n << " twice";
    EXPECT_EQ(b.deckused[n], 1) << what;
    onboard++;
  }
  EXPECT_EQ(b.taloncount, 52 - onboard) << what;
  for (int i = 1; i <= b.taloncount; i++) {
    int n = b.talon[i];
    ASSERT_TRUE(n >= 1 && n <= 52) << what;
    EXPECT_EQ(b.deckused[n], 0) << what << ": talon card " << n << " lies on the board";
    if (i < b.taloncount) {
      EXPECT_TRUE(seen.insert(n).second) << what << ": talon card " << n << " twice";
    }
  }
}

TEST_F(Deal, NoNumberIsDealtTwice) {
  pilelayout(1, 7, 7);
  peaklayout(2);
  fanlayout(3);
  // The top cards of all piles are gold: no first talon card can fit, and the deal says so.
  setlevel(4, {{50, 50}, {50, 60, 0, KIND_GOLD50}, {150, 50}, {150, 60, 0, KIND_GOLD100}});
  pilelayout(5, 13, 4);  // every number on the board: an empty talon
  for (int level = 1; level <= 5; level++)
    for (uint64_t seed = 1; seed <= 300; seed++) {
      Board b;
      DealParams d;
      newboard(b, leveldef(level), d, seed);
      expectnoduplicates(b, "level " + std::to_string(level) + " seed " + std::to_string(seed));
    }
}

TEST_F(Deal, TheFirstTalonCardFitsTheTopOfOneOfTheFirstTwentyPiles) {
  pilelayout(1, 7, 7);
  peaklayout(2);
  fanlayout(3);
  int unfit = 0;
  for (int level = 1; level <= 3; level++)
    for (uint64_t seed = 1; seed <= 300; seed++) {
      LogCapture log;
      Board b;
      DealParams d;
      newboard(b, leveldef(level), d, seed);
      int top[BOARD_PILES + 1] = {};
      for (int s = 1; s <= BOARD_SLOTS; s++)
        if (b.card[s].value > 0) top[b.card[s].pile] = b.card[s].value;
      auto fits = [&](int number) {  // kings count as 0
        for (int p = 1; p <= 20; p++)
          if (top[p] > 0 && (number % 13 == top[p] + 1 || number % 13 == top[p] - 1)) return true;
        return false;
      };
      bool possible = false;
      for (int n = 1; n <= 52; n++) possible |= b.deckused[n] == 0 && fits(n);
      int first = b.talon[b.taloncount - 1];
      std::string what = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      if (possible) {
        EXPECT_TRUE(fits(first)) << what;
      } else {
        // Every fitting number lies on the board: the deal says so and goes on.
        unfit++;
        const std::string failed =
            "preparecards() - talon stable verteilung - Fehler, Endlosschleife, i=";
        EXPECT_TRUE(log.has(failed + std::to_string(b.taloncount - 1))) << what;
      }
      // ... and it is the first card play turns.
      settleboard(b);
      EXPECT_EQ(b.stablecard, first) << what;
    }
  EXPECT_LT(unfit, 100);  // the fans' aces on top sometimes leave no fitting card
}

TEST_F(Deal, AFirstTalonCardThatCannotFitIsLoggedAndTheDealGoesOn) {
  setlevel(4, {{50, 50}, {50, 60, 0, KIND_GOLD50}, {150, 50}, {150, 60, 0, KIND_GOLD100}});
  LogCapture log;
  Board b;
  DealParams d;
  newboard(b, leveldef(4), d, 1);
  EXPECT_EQ(b.taloncount, 50);
  EXPECT_TRUE(log.has("preparecards() - talon stable verteilung - Fehler, Endlosschleife, i=49"));
  auto m = log.messages();
  std::vector<std::string> steps;
  for (auto& line : m)
    if (line.rfind("preparecards() -step", 0) == 0) steps.push_back(line);
  EXPECT_EQ(steps, (std::vector<std::string>{"preparecards() -step 1", "preparecards() -step 2",
                                             "preparecards() -step 3"}));
  settleboard(b);
  EXPECT_GT(b.stablecard, 0);
}

TEST_F(Deal, ANewBoardWaitsForItsDealWithTheFirstDrawRequested) {
  pilelayout(1, 5, 4, 2);
  Board b;
  DealParams d;
  newboard(b, leveldef(1), d, 77);
  EXPECT_EQ(b.gamestat, GAME_DEALING);
  EXPECT_EQ(b.drawrequested, 1);
  EXPECT_EQ(b.stableflip, 0);
  EXPECT_EQ(b.boarddealt, 20);
  EXPECT_EQ(b.boardcount, 20);
  EXPECT_EQ(b.undocount, 0);
  EXPECT_EQ(b.firstdraw, 1);
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    EXPECT_EQ(b.card[s].order, s);
    EXPECT_EQ(b.card[s].placed, s <= 20 ? 1 : 0);
  }
  settleboard(b);
  EXPECT_EQ(b.gamestat, GAME_PLAYING);
  EXPECT_EQ(b.undocount, 1);
  EXPECT_EQ(b.undofirst[1], 1);
  EXPECT_EQ(b.taloncount, 31);
  EXPECT_EQ(b.deckused[b.stablecard], 2);
  // Only the top card of each column is free; the others wait face up, or face down when
  // dealt covered.
  for (int s = 1; s <= 20; s++) {
    bool top = s % 4 == 0;
    EXPECT_EQ(b.card[s].free, top ? 1 : 0) << s;
    EXPECT_EQ(b.card[s].turn, top ? TURN_FACEUP : TURN_CLOSED) << s;
    EXPECT_EQ(b.card[s].faceup, s == 1 || s == 5 ? 0 : 1) << s;
  }
}

TEST_F(Deal, TheSameSeedDealsTheSameBoardAndAnotherSeedAnother) {
  fanlayout(9);
  auto same = [](const Board& a, const Board& b) {
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (a.card[s].value != b.card[s].value || a.card[s].suit != b.card[s].suit) return false;
    for (int i = 1; i <= 52; i++)
      if (a.talon[i] != b.talon[i]) return false;
    return true;
  };
  Board a = dealt(9, 1234), b = dealt(9, 1234), c = dealt(9, 1235);
  EXPECT_TRUE(same(a, b));
  EXPECT_FALSE(same(a, c));
  // A board that lived before deals the same as a fresh one.
  autoplaygreedy(a, 9);
  DealParams d;
  d.maplevel = 2;
  d.maxlevel = 30;
  d.stickers = 20;
  newboard(a, leveldef(9), d, 1234);
  settleboard(a);
  EXPECT_TRUE(same(a, b));
}

TEST_F(Deal, CoverSetsFromTheDealMatchThoseWorkedOutAgain) {
  peaklayout(2);
  fanlayout(3);
  pilelayout(4, 7, 7);
  for (int level = 2; level <= 4; level++) {
    Board b = dealt(level, 21);
    Board again = b;
    computecover(again);
    for (int s = 1; s <= BOARD_SLOTS; s++)
      EXPECT_EQ(again.above[s], b.above[s]) << level << "/" << s;
  }
}
