// The interface around the board: the card bar and its star marks, the combo bar and its
// developer keys, the help's pages per level, and a level played with the keyboard alone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/presses.h"
#include "levelplayer.h"
#include "menu/menu.h"
#include "solitaire/levelscreen.h"

using namespace leveltest;

TEST(CardBar, LengthAndStarMarksFollowTheCardsLeft) {
  struct Case {
    int dealt, remaining, length;
  } lengths[] = {{40, 30, 87}, {40, 40, 0}, {40, 0, 348}, {31, 1, 336}, {0, 0, 0}};
  for (const Case& c : lengths)
    EXPECT_EQ(cardbartarget(c.dealt, c.remaining), c.length) << c.dealt << " " << c.remaining;
  // Thresholds of 20, 10 and 5 cards left on a board of 40.
  EXPECT_EQ(starmarkx(40, 20), 434);
  EXPECT_EQ(starmarkx(40, 10), 521);
  EXPECT_EQ(starmarkx(40, 5), 564);
}

TEST(ComboBar, EmptyUpToFourFullFromTwelve) {
  struct Case {
    int best, length;
  } cases[] = {{0, 0}, {4, 0}, {5, 47}, {8, 191}, {12, 382}, {20, 382}};
  for (const Case& c : cases) EXPECT_EQ(combotarget(c.best), c.length) << c.best;
}

TEST(ComboBar, DigitKeysSetTheBestStreakOnlyInDebugMode) {
  bootlevel(Boot{});
  ASSERT_TRUE(ready());
  int p = currentplayer;
  debugmode = 0;
  harness_key("0");
  harness_key("7");
  harness_frames(2);
  EXPECT_EQ(solitaireboard.beststreak, 0) << "a player cannot set the multiplier";
  EXPECT_EQ(players[p].beststreak, 0);
  debugmode = 1;
  harness_key("0");
  harness_frames(1);
  EXPECT_EQ(solitaireboard.beststreak, 20);
  EXPECT_EQ(players[p].beststreak, 20);
  harness_frames(80);
  EXPECT_NEAR(combofill, 382, 0.5) << "the bar fills toward its end";
  debugmode = 0;
}

TEST(SolitaireHelp, ALevelsOwnHelpKeepsToItsPages) {
  struct Case {
    int level, manual, first, last;
  } cases[] = {{2, 0, 1, 5}, {3, 0, 6, 6}, {4, 0, 7, 8}, {5, 0, 9, 9},
               {6, 0, 1, 9}, {14, 0, 1, 9}, {3, 1, 1, 9}, {7, 0, 1, 9}};
  for (const Case& c : cases) {
    int first = 0, last = 0;
    helppagerange(c.level, c.manual, first, last);
    EXPECT_EQ(first, c.first) << c.level << " " << c.manual;
    EXPECT_EQ(last, c.last) << c.level << " " << c.manual;
  }
}

namespace {
bool helpopen() { return popupid == POPUP_SOLITAIREHELP && levelframes >= 36; }
int buttongroup(const std::string& label) {
  const ButtonReport* r = harness_button(label);
  return r ? r->group : 0;
}
}  // namespace

TEST(SolitaireHelp, OnLevelThreeOnlyTheUndoPageIsOffered) {
  Boot boot;
  boot.level = 3;
  HarnessOptions o;
  o.args = {"--data", fixturedata(fixturelevelfile()), "--level", "3"};
  harness_boot(o);
  harness_until(helpopen, 3000);
  ASSERT_TRUE(helpopen());
  harness_frames(30);  // the popup has opened
  EXPECT_EQ(helppage, 6);
  EXPECT_EQ(buttongroup(menutext(21, 1)), -1) << "back is disabled";
  EXPECT_EQ(buttongroup(menutext(21, 2)), -1) << "next is disabled";
  clickbutton(menutext(21, 2));
  clickbutton(menutext(21, 1));
  harness_frames(2);
  EXPECT_EQ(helppage, 6);
  ASSERT_TRUE(clickbutton(menutext(21, 3)));
  harness_frames(30);
  EXPECT_EQ(popupid, 0);
}

TEST(SolitaireHelp, OnLevelTwoNextStopsAtTheCardBarPage) {
  HarnessOptions o;
  o.args = {"--data", fixturedata(fixturelevelfile()), "--level", "2"};
  harness_boot(o);
  harness_until(helpopen, 3000);
  ASSERT_TRUE(helpopen());
  harness_frames(30);
  EXPECT_EQ(helppage, 1);
  EXPECT_EQ(buttongroup(menutext(21, 1)), -1);
  for (int page = 2; page <= 5; page++) {
    ASSERT_TRUE(clickbutton(menutext(21, 2)));
    harness_frames(1);
    EXPECT_EQ(helppage, page);
    EXPECT_LE(popupframes, 3) << "a new page starts its demonstration from the beginning";
  }
  EXPECT_EQ(buttongroup(menutext(21, 2)), -1) << "page 6 belongs to level 3";
  clickbutton(menutext(21, 2));
  harness_frames(1);
  EXPECT_EQ(helppage, 5);
  ASSERT_TRUE(clickbutton(menutext(21, 1)));
  harness_frames(1);
  EXPECT_EQ(helppage, 4);
}

// ---- keyboard play ----

namespace {

void key(const char* name) {
  harness_key(name);
  harness_frames(1);
}

// The arrow that heads from the focus toward the card: up or down while it lies in another
// row, else left or right.
const char* arrowtoward(int target) {
  int dy = cardy(target) - cardy(keyfocus), dx = cardx(target) - cardx(keyfocus);
  if (std::abs(dy) > 60) return dy > 0 ? "down" : "up";
  return dx > 0 ? "right" : "left";
}

// Brings the focus onto the card with the arrow keys; false when it cannot get there.
bool focuson(int target) {
  if (!keyfocusshown) key("right");  // the first press only shows the focus
  for (int i = 0; i < 24 && keyfocus != target; i++) key(arrowtoward(target));
  return keyfocus == target;
}

// One move of a player at the keyboard: the first card that fits, focused and played with
// Enter, else T for the talon.
bool keymove() {
  harness_until(ready, 300);
  if (!ready()) return false;
  const Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (!b.card[s].playable) continue;
    EXPECT_TRUE(focuson(s)) << "the arrows reach card " << s;
    key("enter");
    return true;
  }
  if (b.taloncount <= 1) return false;
  key("t");
  return true;
}

}  // namespace

TEST(KeyboardPlay, ALevelIsWonWithoutTheMouse) {
  Boot boot;
  boot.record = recordfile("keyboardlevel");
  RecordingScope scope;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int mx = mousex, my = mousey;
  EXPECT_EQ(keyfocusshown, 0) << "the focus stays hidden until a key is pressed";
  int p = currentplayer;
  // The marks stand for 12, 8 and 4 cards left: each is reached when the cards left fall
  // to it, and not before (the first already with the 12 cards dealt).
  const int thresholds[4] = {0, 12, 8, 4};
  auto checkmarks = [&] {
    for (int j = 1; j <= 3; j++)
      EXPECT_EQ(players[p].player_starmarks[j] > 0, solitaireboard.cardsremaining <= thresholds[j])
          << "star mark " << j << " with " << solitaireboard.cardsremaining << " cards left";
  };
  checkmarks();
  int start = solitaireboard.cardsremaining, played = 0;
  for (int moves = 0; moves < 200 && solitaireboard.gamestat == GAME_PLAYING; moves++) {
    int before = solitaireboard.cardsremaining;
    if (!keymove()) break;
    harness_until(ready, 100);
    if (solitaireboard.cardsremaining < before) played++;
    if (played == 3) notemoment("keyboardlevel", "focus");
    checkmarks();
  }
  harness_until([] { return leveldone > 0; }, 400);
  EXPECT_EQ(mousex, mx);
  EXPECT_EQ(mousey, my);
  EXPECT_GT(played, 0);
  EXPECT_LT(solitaireboard.cardsremaining, start);
  EXPECT_EQ(gameresult, RESULT_WON);
  EXPECT_GE(wonstars, 1);
}

TEST(KeyboardPlay, TheFocusShowsOnAKeyAndHidesWhenTheMouseMoves) {
  bootlevel(Boot{});
  ASSERT_TRUE(ready());
  EXPECT_EQ(keyfocusshown, 0);
  int stable = solitaireboard.stablecard;
  key("enter");
  EXPECT_EQ(keyfocusshown, 1);
  EXPECT_NE(keyfocus, 0);
  EXPECT_EQ(solitaireboard.stablecard, stable) << "the first press only shows the focus";
  int first = keyfocus;
  key("right");
  EXPECT_NE(keyfocus, first);
  key("left");
  EXPECT_EQ(keyfocus, first) << "left goes back to the card right came from";
  harness_move(300, 300);
  harness_frames(2);
  EXPECT_EQ(keyfocusshown, 0);
  key("up");
  EXPECT_EQ(keyfocusshown, 1) << "the next key shows it again, where it was";
  EXPECT_EQ(keyfocus, first);
}

TEST(KeyboardPlay, UndoTheBarsAndThePowersAnswerToKeys) {
  bootlevel(Boot{});
  ASSERT_TRUE(ready());
  Board& b = solitaireboard;
  int p = currentplayer;
  players[p].player_undos = 2;

  // Ctrl+Z takes back a card played with Enter.
  int s = 0;
  for (int i = 1; i <= BOARD_SLOTS && s == 0; i++)
    if (b.card[i].playable) s = i;
  if (s == 0) {
    key("t");
    harness_until(ready, 100);
    for (int i = 1; i <= BOARD_SLOTS && s == 0; i++)
      if (b.card[i].playable) s = i;
  }
  ASSERT_NE(s, 0);
  int left = b.cardsremaining;
  ASSERT_TRUE(focuson(s));
  key("enter");
  harness_until(ready, 100);
  ASSERT_EQ(b.cardsremaining, left - 1);
  harness_keydown("ctrl");
  key("z");
  harness_keyup("ctrl");
  harness_until([] { return undotimer == 0; }, 200);
  harness_until(ready, 100);
  EXPECT_EQ(b.cardsremaining, left) << "the undo brings the card back";
  EXPECT_EQ(players[p].player_undos, 1);

  // W picks the highest wildcard of the fan, W again the next; Enter lays it on the stable.
  b.wildcards[5] = b.wildcards[8] = 1;
  key("w");
  EXPECT_EQ(keyfanfocus, 8);
  EXPECT_EQ(wildhover, 8) << "the fan lights the picked wildcard";
  key("w");
  EXPECT_EQ(keyfanfocus, 5);
  key("enter");
  harness_until([] { return solitaireboard.wildflight == 0; }, 100);
  harness_until(ready, 100);
  EXPECT_EQ(b.stablecard, 124 + 5);
  EXPECT_EQ(b.wildcards[5], 0);
  EXPECT_EQ(b.wildcards[8], 1);

  // J sends the shotgun of slot 1 to the stable; Enter fires it at the focused card, twice.
  b.extraslot[1] = EXTRA_SHOTGUN;
  left = b.cardsremaining;
  key("j");
  harness_until([] { return aimingpower() == CARD_SHOTGUN; }, 100);
  ASSERT_EQ(aimingpower(), CARD_SHOTGUN);
  EXPECT_EQ(b.extraslot[1], EXTRA_NONE);
  for (int shot = 1; shot <= 2; shot++) {
    int target = 0;
    for (int i = 1; i <= BOARD_SLOTS && target == 0; i++)
      if (cantarget(b, i, CARD_SHOTGUN)) target = i;
    ASSERT_NE(target, 0);
    ASSERT_TRUE(focuson(target));
    harness_frames(1);
    EXPECT_EQ(b.card[target].shake > 0, true) << "the card aimed at shakes";
    key("enter");
    harness_frames(2);
  }
  EXPECT_EQ(b.cardsremaining, left - 2) << "two shots, two cards";
  EXPECT_EQ(aimingpower(), 0) << "the shotgun is spent";
}
