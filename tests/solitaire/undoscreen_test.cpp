// The undo as the player sees it, through the real main loop: while it runs the board, the
// talon and the keys wait for it, and the end of the game waits for it too.
#include <gtest/gtest.h>

#include "levelplayer.h"
#include "solitaire/levelscreen.h"

using namespace leveltest;

namespace {

// Two free face-up cards of the spread level that both fit the stable now, of other suits
// than any card on the stable or the board: `played` and `other`.
void twofittingcards(int& played, int& other) {
  Board& b = solitaireboard;
  played = other = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (!cardclickable(b, s)) continue;
    if (played == 0) played = s;
    else if (other == 0) other = s;
  }
  ASSERT_NE(other, 0);
  int r = b.stablerank;
  ASSERT_TRUE(giverank(b, played, r % 13 + 1, other));         // one above
  ASSERT_TRUE(giverank(b, other, (r + 11) % 13 + 1, played));  // one below
  updatehints(b, false);
  ASSERT_TRUE(legalmove(b, played) && legalmove(b, other));
}

void pressundo() { press(halfwidth + 240, screenheight - 50); }

bool undone() { return undotimer == 0 && ready(); }

struct UndoInput {
  const char* what;
  int at;  // the undo's frame at which the input comes
  void (*input)(int other);
};

}  // namespace

// Playing a card, taking it back, and in the middle of the undo trying to play another card
// or to draw: nothing happens until the undo is over, and the undo takes back the card.
TEST(UndoScreen, InputWaitsWhileAnUndoRuns) {
  const UndoInput cases[] = {
      {"a click on another card once the stable shows the old card", 40,
       [](int other) { harness_click(cardx(other), cardy(other)); }},
      {"a click on the talon at the undo's start", 10,
       [](int) { harness_click(talonx(), 960); }},
      {"Enter on another card", 40,
       [](int other) {
         keyfocus = other;
         keyfocusshown = 1;
         harness_key("enter");
       }},
      {"T for the talon", 10, [](int) { harness_key("t"); }},
  };
  for (const UndoInput& c : cases) {
    SCOPED_TRACE(c.what);
    bootlevel(Boot{});
    ASSERT_TRUE(ready());
    Board& b = solitaireboard;
    int p = currentplayer;
    players[p].player_undos = 3;
    int played, other;
    twofittingcards(played, other);
    int stable = b.stablecard, talon = b.taloncount, entries = b.undocount;
    int left = b.cardsremaining, otherrank = b.card[other].value;
    press(cardx(played), cardy(played));
    harness_until(ready, 100);
    ASSERT_EQ(b.cardsremaining, left - 1);
    pressundo();
    ASSERT_GT(undotimer, 0);
    for (int i = 0; i < 200 && undotimer > 0 && undotimer < c.at; i++) harness_frames(1);
    c.input(other);
    harness_until(undone, 300);
    ASSERT_TRUE(undone());
    EXPECT_EQ(b.cardsremaining, left) << "the played card is back, the other one never left";
    EXPECT_EQ(b.card[other].value, otherrank);
    EXPECT_EQ(b.card[other].taken, 0);
    EXPECT_EQ(b.stablecard, stable);
    EXPECT_EQ(b.taloncount, talon);
    EXPECT_EQ(b.undocount, entries);
    EXPECT_EQ(players[p].player_undos, 2) << "one undo, charged once";
  }
}

// The last talon card drawn and no move left: an undo started before the no-more-moves end
// runs to its end, the card goes back onto the talon, and the game goes on.
TEST(UndoScreen, ARunningUndoIsNeverCutOffByTheEndOfTheGame) {
  bootlevel(Boot{});
  ASSERT_TRUE(ready());
  Board& b = solitaireboard;
  int p = currentplayer;
  players[p].player_undos = 1;
  // One card left in the talon, a ten, and every card on the board a five: once the ten is
  // drawn no card fits and no card is left to draw.
  b.taloncount = 2;
  b.talon[1] = 10;
  b.deckused[10] = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (onboard(b, s)) b.card[s].value = 5;
  press(talonx(), 960);
  harness_until(ready, 100);
  ASSERT_EQ(b.stablecard, 10);
  ASSERT_TRUE(stuck(b));
  pressundo();
  ASSERT_GT(undotimer, 0);
  harness_frames(150);
  EXPECT_EQ(undotimer, 0);
  EXPECT_EQ(b.gamestat, GAME_PLAYING) << "the undo ran to its end, the game goes on";
  EXPECT_EQ(leveldone, 0);
  EXPECT_EQ(b.taloncount, 2) << "the ten is back on the talon";
  EXPECT_FALSE(stuck(b));
  EXPECT_EQ(players[p].player_undos, 0);
}
