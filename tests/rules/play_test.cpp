// Play: the legal-move rule, free cards, playing a card, the talon draw, the streak, cleared
// piles, the end of the game and its stars.
#include <gtest/gtest.h>

#include "solitairefixtures.h"

using Play = Solitaire;

namespace {
const int ACE = 1, TWO = 2, THREE = 3, FIVE = 5, SEVEN = 7, EIGHT = 8, NINE = 9, TEN = 10;
const int JACK = 11, QUEEN = 12, KING = 13;
int wildcard(int k) { return CARD_WILDCARD + k; }
}  // namespace

TEST_F(Play, LegalMovesFollowTheStableRankTheWildcardsAndTheJoker) {
  struct Case {
    int value, stablecard, stablerank;
    bool joker, legal;
    const char* what;
  } cases[] = {
      {QUEEN, 13, KING, false, true, "queen on king"},
      {QUEEN, 11, JACK, false, true, "queen on jack"},
      {QUEEN, 10, TEN, false, false, "queen on ten"},
      {QUEEN, 12, QUEEN, false, false, "queen on queen"},
      {KING, 1, ACE, false, true, "king on ace"},
      {KING, 25, QUEEN, false, true, "king on queen"},
      {KING, 2, TWO, false, false, "king on two"},
      {ACE, 2, TWO, false, true, "ace on two"},
      {ACE, 52, KING, false, true, "ace on king"},
      {ACE, 3, THREE, false, false, "ace on three"},
      {TWO, wildcard(2), 0, false, true, "wildcard 2 takes a two"},
      {KING, wildcard(2), 0, false, true, "wildcard 2 takes a king"},
      {ACE, wildcard(2), 0, false, false, "wildcard 2 stands for an ace"},
      {THREE, wildcard(2), 0, false, false, "wildcard 2 and a three"},
      {ACE, wildcard(3), 0, false, true, "wildcard 3 takes an ace"},
      {THREE, wildcard(3), 0, false, true, "wildcard 3 takes a three"},
      {TWO, wildcard(3), 0, false, false, "wildcard 3 stands for a two"},
      {SEVEN, wildcard(9), 0, false, true, "wildcard 9 takes a seven"},
      {NINE, wildcard(9), 0, false, true, "wildcard 9 takes a nine"},
      {EIGHT, wildcard(9), 0, false, false, "wildcard 9 stands for an eight"},
      {ACE, wildcard(5), 0, false, false, "rank 0 after a wildcard is no neighbour of an ace"},
      {FIVE, wildcard(5), 0, false, true, "wildcard 5 takes a five"},
      {QUEEN, CARD_ZOMBIESLAP, RANK_AFTEREXTRA, false, false, "nothing follows an extra card"},
      {KING, CARD_JOKER, RANK_AFTEREXTRA, false, false, "not even a king"},
      {KING, CARD_JOKER, RANK_AFTEREXTRA, true, true, "but the joker takes anything"},
      {FIVE, 40, 1, true, true, "the joker takes any rank"},
      {wildcard(6), 40, 1, false, true, "a wildcard on the board is always taken"},
      {CARD_CANNON, CARD_SHOTGUN, RANK_AFTEREXTRA, false, true, "the cannon"},
      {CARD_MACHETE, 5, FIVE, false, true, "the machete"},
      {CARD_CHAINCUTTER, 5, FIVE, false, true, "the chain cutter"},
      {CARD_GOLD50, 5, FIVE, false, true, "gold"},
      {CARD_GOLD100, 5, FIVE, false, true, "more gold"},
      {CARD_JOKER, 5, FIVE, false, true, "an extra card on the board"},
      {CARD_TODEAL, 5, FIVE, false, false, "a card that was never dealt"},
      {ACE, 0, 0, false, false, "an empty stable"},
  };
  for (const Case& c : cases) {
    Board b = handboard({c.value}, c.stablecard, c.stablerank);
    b.jokeractive = c.joker;
    EXPECT_EQ(legalmove(b, 1), c.legal ? 1 : 0) << c.what;
    EXPECT_EQ(updatehints(b, false), c.legal && !c.joker) << c.what;
    EXPECT_FALSE(updatehints(b, true)) << c.what << ": nothing while a wildcard flies";
  }
}

TEST_F(Play, OnlyAFreeFaceUpCardOnTheBoardMayBePlayed) {
  struct Case {
    void (*change)(BoardCard&);
    const char* what;
  } cases[] = {
      {[](BoardCard& c) { c.free = 0; }, "covered"},
      {[](BoardCard& c) { c.turn = TURN_CLOSED; }, "face down"},
      {[](BoardCard& c) { c.turn = 5; }, "still turning"},
      {[](BoardCard& c) { c.taken = 3; }, "flying to the stable"},
      {[](BoardCard& c) { c.value = 0; }, "gone"},
  };
  for (const Case& c : cases) {
    Board b = handboard({QUEEN, CARD_GOLD50}, 13, KING);
    c.change(b.card[1]);
    c.change(b.card[2]);
    b.jokeractive = 1;
    EXPECT_EQ(legalmove(b, 1), 0) << c.what;
    EXPECT_EQ(legalmove(b, 2), 0) << c.what;
    Board before = b;
    playcard(b, 1);
    EXPECT_EQ(b.stablecard, before.stablecard) << c.what;
    EXPECT_EQ(b.eventcount, 0) << c.what;
  }
  Board b = handboard({QUEEN}, 13, KING);
  EXPECT_EQ(legalmove(b, 0), 0);
  EXPECT_EQ(legalmove(b, 53), 0);
  EXPECT_EQ(legalmove(b, -9999), 0);
}

TEST_F(Play, CardsComeFreeAndTurnUpAsTheCardsOnThemLeave) {
  // One column of three, a raven in the middle: a covered card waits face down, a free one
  // turns up, an obstacle keeps its card closed even when free.
  setlevel(1, {{100, 100}, {100, 110, 0, KIND_RAVEN}, {100, 120}});
  Board b;
  DealParams d;
  newboard(b, leveldef(1), d, 4);
  // During the deal a card is only looked at once it has left the deck.
  updatefree(b);
  for (int s = 1; s <= 3; s++) EXPECT_EQ(b.card[s].free, 0);
  b.card[3].dealt = 21;
  updatefree(b);
  EXPECT_EQ(b.card[3].free, 1);
  settleboard(b);
  EXPECT_EQ(b.card[1].turn, TURN_CLOSED);
  EXPECT_EQ(b.card[2].turn, TURN_CLOSED);
  EXPECT_EQ(b.card[3].turn, TURN_FACEUP);

  b.card[3].value = 0;  // the top card leaves
  updatefree(b);
  EXPECT_EQ(b.card[2].free, 1);
  EXPECT_EQ(b.card[2].turn, TURN_CLOSED);  // under its raven
  EXPECT_EQ(b.card[1].free, 0);
  b.card[2].taken = 5;  // a card on its way to the stable covers nothing
  updatefree(b);
  EXPECT_EQ(b.card[1].free, 1);
  EXPECT_EQ(b.card[1].turn, TURN_START);
  b.card[2].taken = 0;  // back on the board: covered again, and closed, but still counted free
  updatefree(b);
  EXPECT_EQ(b.card[1].turn, TURN_CLOSED);
  EXPECT_EQ(b.card[1].free, 1);
}

TEST_F(Play, AnOrdinaryCardFliesToTheStable) {
  Board b = handboard({QUEEN, FIVE}, 13, KING);
  b.card[1].suit = 3;
  b.card[1].sticker = 1;
  b.streak = 2;
  playcard(b, 1);
  EXPECT_EQ(b.streak, 3);
  EXPECT_EQ(b.card[1].taken, 1);
  EXPECT_EQ(b.card[1].flyx, 300);
  EXPECT_EQ(b.card[1].flyy, 400);
  EXPECT_EQ(b.stablecard, cardnumber(QUEEN, 3));
  EXPECT_EQ(b.stablerank, QUEEN);
  EXPECT_EQ(b.stableshown, 13);  // until the flight ends
  EXPECT_EQ(b.pilecount[1], 0);
  ASSERT_EQ(b.undocount, 1);
  EXPECT_EQ(b.undokind[1], UNDO_PLAY);
  EXPECT_EQ(b.undocard[1], cardnumber(QUEEN, 3));
  EXPECT_EQ(b.undoslot[1], 1);
  EXPECT_EQ(b.undorank[1], QUEEN);
  auto events = takeall(b);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, EV_STICKERFOUND);
  EXPECT_EQ(events[0].a, 1);
  EXPECT_EQ(events[1].kind, EV_CARDPLAYED);
  EXPECT_EQ(events[1].a, 1);
  EXPECT_FALSE(onboard(b, 1));
  finishflight(b, 1);
  EXPECT_EQ(b.stableshown, cardnumber(QUEEN, 3));
  EXPECT_EQ(b.card[1].value, 0);
  EXPECT_EQ(b.card[1].taken, 0);
}

TEST_F(Play, SpecialsLeaveTheBoardAndExtraCardsCoverTheStable) {
  struct Case {
    int value;
    bool extra;
  } cases[] = {{wildcard(4), false}, {CARD_CANNON, false},  {CARD_MACHETE, false},
               {CARD_CHAINCUTTER, false}, {CARD_GOLD50, false}, {CARD_GOLD100, false},
               {CARD_ZOMBIESLAP, true}, {CARD_SHOTGUN, true},  {CARD_ZOMBIEBLASTER, true},
               {CARD_JOKER, true}};
  for (const Case& c : cases) {
    Board b = handboard({c.value}, 13, KING);
    playcard(b, 1);
    auto events = takeall(b);
    ASSERT_GE(events.size(), 2u) << c.value;
    EXPECT_EQ(events[0].kind, EV_SPECIALTAKEN);
    EXPECT_EQ(events[0].b, c.value);
    EXPECT_EQ(events.back().kind, EV_CARDPLAYED);
    EXPECT_EQ(countevents(events, EV_CARDPLAYED), 1) << c.value;
    EXPECT_EQ(countevents(events, EV_COINSSPECIAL), c.extra ? 0 : 1) << c.value;
    EXPECT_EQ(b.pilecount[1], 0) << c.value;
    EXPECT_EQ(b.undocount, 0) << c.value;
    if (c.extra) {
      EXPECT_EQ(b.streak, 0) << c.value;
      EXPECT_EQ(b.card[1].taken, 1) << c.value;
      EXPECT_EQ(b.stablecard, c.value);
      EXPECT_EQ(b.stablerank, RANK_AFTEREXTRA);
      finishflight(b, 1);
      EXPECT_EQ(b.stableshown, c.value);
      EXPECT_EQ(b.card[1].value, 0);
    } else {
      EXPECT_EQ(b.streak, 1) << c.value;
      EXPECT_EQ(b.card[1].value, 0) << c.value;
      EXPECT_EQ(b.card[1].x, -1) << c.value;
      EXPECT_EQ(b.stablecard, 13) << c.value;
      EXPECT_EQ(b.stablerank, KING) << c.value;
    }
  }
}

TEST_F(Play, ATalonDrawEndsTheStreakAndLongStreaksAreRecorded) {
  struct Case {
    int played;
    bool ended;
  } cases[] = {{4, false}, {5, true}, {12, true}};
  for (const Case& c : cases) {
    // Two up to king, then the ace: each fits the one before.
    Board b = handboard({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1, ACE);
    b.taloncount = 3;
    b.talon[2] = 30;
    for (int s = 1; s <= c.played; s++) {
      ASSERT_EQ(legalmove(b, s), 1);
      playcard(b, s);
      settleboard(b);
    }
    takeall(b);
    requestdraw(b, 0);
    auto events = takeall(b);
    EXPECT_EQ(b.streak, 0);
    EXPECT_EQ(countevents(events, EV_STREAKENDED), c.ended ? 1 : 0) << c.played;
    EXPECT_EQ(countevents(events, EV_NEWRECORD), c.ended ? 1 : 0) << c.played;
    if (c.ended) {
      EXPECT_EQ(events[0].kind, EV_STREAKENDED);
      EXPECT_EQ(events[0].a, c.played);
    }
    EXPECT_EQ(b.beststreak, c.ended ? c.played : 0);
    EXPECT_EQ(b.stableunder, cardnumber(c.played + 1, 1));
    ASSERT_TRUE(performdraw(b));
    EXPECT_EQ(b.stablecard, 30);
    EXPECT_EQ(b.stablerank, 4);
    EXPECT_EQ(b.deckused[30], 2);
    EXPECT_EQ(b.taloncount, 2);
    EXPECT_EQ(b.stableflip, 0);
    EXPECT_EQ(countevents(takeall(b), EV_DRAWN), 1);
    EXPECT_FALSE(performdraw(b));  // one request, one card
  }
}

TEST_F(Play, AStreakThatDoesNotBeatTheBestIsOnlyShown) {
  Board b = handboard({}, 1, ACE);
  b.beststreak = 8;
  b.streak = 6;
  requestdraw(b, 0);
  auto events = takeall(b);
  EXPECT_EQ(countevents(events, EV_STREAKSHOWN), 1);
  EXPECT_EQ(countevents(events, EV_NEWRECORD), 0);
  EXPECT_EQ(b.beststreak, 8);
  b.streak = 7;
  requestdraw(b, 1);  // only turns: the streak goes on
  EXPECT_EQ(b.streak, 7);
  EXPECT_EQ(b.eventcount, 0);
}

TEST_F(Play, TheLastTalonCardIsNeverTurned) {
  Board b = handboard({}, 1, ACE);
  b.taloncount = 2;
  b.talon[1] = 20;
  b.talon[2] = 21;
  requestdraw(b, 0);
  EXPECT_TRUE(performdraw(b));
  EXPECT_EQ(b.stablecard, 20);
  EXPECT_EQ(b.taloncount, 1);
  requestdraw(b, 1);
  EXPECT_FALSE(performdraw(b));
  EXPECT_EQ(b.taloncount, 0);
  EXPECT_EQ(b.stablecard, 20);
  requestdraw(b, 1);
  EXPECT_FALSE(performdraw(b));
  EXPECT_EQ(b.taloncount, 0);
}

TEST_F(Play, ClearedPilesArePaidOnceAndTheGameEndsWhenNoPileHasCards) {
  LogCapture log;
  Board b = handboard({QUEEN, JACK, wildcard(2)}, 13, KING);
  playcard(b, 1);
  checkend(b);
  EXPECT_EQ(b.cardsremaining, 2);  // a card in flight is off the board
  auto events = takeall(b);
  EXPECT_EQ(countevents(events, EV_PILECLEARED), 1);
  EXPECT_EQ(b.pilecount[1], -1);
  checkend(b);
  EXPECT_EQ(countevents(takeall(b), EV_PILECLEARED), 0);
  settleboard(b);
  playcard(b, 2);
  playcard(b, 3);
  EXPECT_FALSE(log.has("gamestat=gameend"));
  checkend(b);
  EXPECT_EQ(b.gamestat, GAME_END);
  EXPECT_EQ(b.gameresult, RESULT_RUNNING);
  EXPECT_EQ(b.cardsremaining, 0);
  events = takeall(b);
  EXPECT_EQ(countevents(events, EV_PILECLEARED), 2);
  EXPECT_EQ(events.back().kind, EV_GAMEEND);
  EXPECT_TRUE(log.has("gamestat=gameend"));
  decideresult(b, 0, 3, 6);
  EXPECT_EQ(b.gameresult, RESULT_WON);
  EXPECT_EQ(b.wonstars, 3);
}

TEST_F(Play, AClearedLayoutEndsWithNoCardLeftAndThreeStars) {
  setlevel(6, {{50, 50, 0, KIND_GOLD50}, {50, 60, 10, KIND_WILDCARD}, {150, 50, 0, KIND_CANNON},
               {250, 50, -20, KIND_GOLD100}, {250, 60, 0, KIND_JOKER}});
  for (int star3 : {0, 4}) {
    level_star3cards[6] = star3;
    level_star2cards[6] = 8;
    level_star1cards[6] = 12;
    Board b = dealt(6, 2);
    EXPECT_EQ(autoplaygreedy(b, 6), 0);
    EXPECT_EQ(b.gamestat, GAME_END);
    EXPECT_EQ(b.gameresult, RESULT_WON);
    EXPECT_EQ(b.wonstars, 3);
  }
}

TEST_F(Play, CardsLeftDecideTheStars) {
  struct Case {
    int left, result, stars;
  } cases[] = {{0, RESULT_WON, 3},  {2, RESULT_WON, 3},  {3, RESULT_WON, 2},
               {6, RESULT_WON, 2},  {7, RESULT_WON, 1},  {10, RESULT_WON, 1},
               {11, RESULT_LOST, 0}, {52, RESULT_LOST, 0}};
  for (const Case& c : cases) {
    Board b;
    b.cardsremaining = c.left;
    decideresult(b, 2, 6, 10);
    EXPECT_EQ(b.gameresult, c.result) << c.left;
    EXPECT_EQ(b.wonstars, c.stars) << c.left;
  }
}

TEST_F(Play, AGameIsStuckOnlyAtRestWithoutTalonOrMove) {
  struct Case {
    void (*change)(Board&);
    bool stuck;
    const char* what;
  } cases[] = {
      {[](Board&) {}, true, "nothing fits, one talon card (never turned)"},
      {[](Board& b) { b.taloncount = 2; }, false, "a talon card to turn"},
      {[](Board& b) { b.card[2].value = KING; }, false, "a king fits the ace"},
      {[](Board& b) { b.stableflip = 12; }, false, "the stable still turns"},
      {[](Board& b) { b.drawrequested = 1; }, false, "a draw waits"},
      {[](Board& b) { b.card[1].taken = 4; }, false, "a card flies"},
      {[](Board& b) { b.jokeractive = 1; }, false, "the joker plays anything"},
      {[](Board& b) { b.gamestat = GAME_END; }, false, "the game is over already"},
      {[](Board& b) { b.gamestat = GAME_DEALING; }, false, "the deal is running"},
  };
  for (const Case& c : cases) {
    Board b = handboard({FIVE, SEVEN}, 1, ACE);
    c.change(b);
    EXPECT_EQ(stuck(b), c.stuck) << c.what;
  }
}

TEST_F(Play, GivingUpEndsTheGameWithTheCardsLeft) {
  Board b = handboard({FIVE, SEVEN, NINE}, 1, ACE);
  b.card[3].value = 0;
  giveup(b);
  EXPECT_EQ(b.gamestat, GAME_END);
  EXPECT_EQ(b.gameresult, RESULT_RUNNING);
  EXPECT_EQ(b.cardsremaining, 2);
  EXPECT_EQ(countevents(takeall(b), EV_GAMEEND), 1);
  giveup(b);
  EXPECT_EQ(b.eventcount, 0);
}

TEST_F(Play, AFullEventListKeepsItsFirstEventsAndCountsTheRest) {
  Board b;
  for (int i = 0; i < BOARD_EVENTS + 10; i++) boardevent(b, EV_DRAWN, i);
  EXPECT_EQ(b.eventcount, BOARD_EVENTS);
  EXPECT_EQ(b.eventslost, 10);
  BoardEvent out[5];
  ASSERT_EQ(takeevents(b, out, 5), 5);
  EXPECT_EQ(out[0].a, 0);
  EXPECT_EQ(out[4].a, 4);
  EXPECT_EQ(b.eventcount, BOARD_EVENTS - 5);
  boardevent(b, EV_GAMEEND);
  auto rest = takeall(b);
  ASSERT_EQ(rest.size(), size_t(BOARD_EVENTS - 4));
  EXPECT_EQ(rest[0].a, 5);
  EXPECT_EQ(rest.back().kind, EV_GAMEEND);
  EXPECT_EQ(takeevents(b, out, 5), 0);
  EXPECT_EQ(takeevents(b, out, -1), 0);
}
