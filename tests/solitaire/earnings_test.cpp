// What a solitaire level earns, through the real main loop: a sticker hidden under a card is
// the player's from the frame the card is played, found once whatever an undo brings back,
// and kept when the player leaves at once.
#include <gtest/gtest.h>

#include "levelplayer.h"
#include "menu/menu.h"
#include "solitaire/levelscreen.h"

using namespace leveltest;

namespace {

int stickersowned(int p) {
  int n = 0;
  for (int k = 1; k <= 20; k++) n += players[p].player_sticker[k] != 0;
  return n;
}

// A free face-up card that fits the stable, with the level's sticker under it.
int stickercard() {
  Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (!cardclickable(b, s)) continue;
    if (!giverank(b, s, b.stablerank % 13 + 1)) continue;
    b.card[s].sticker = 1;
    updatehints(b, false);
    return s;
  }
  return 0;
}

}  // namespace

// Played, taken back and played again: the sticker is found once. The card's coins, and the
// bonus of the pile it clears, are paid each time it is played (the undo takes none back), as
// the game has always done.
TEST(Earnings, AStickerIsFoundOnceWhateverAnUndoBringsBack) {
  bootlevel(Boot{});
  ASSERT_TRUE(ready());
  Board& b = solitaireboard;
  int p = currentplayer;
  players[p].player_undos = 2;
  ASSERT_EQ(stickersowned(p), 0);
  int card = stickercard();
  ASSERT_GT(card, 0);
  int coins = b.coins;
  int pay = coinspercard + (b.pilecount[b.card[card].pile] == 1 ? coinspile : 0);
  press(cardx(card), cardy(card));
  EXPECT_EQ(stickersowned(p), 1) << "the player's in the frame the card is played";
  harness_until(ready, 100);
  press(halfwidth + 240, screenheight - 50);
  harness_until([] { return undotimer == 0 && ready(); }, 300);
  ASSERT_TRUE(onboard(b, card)) << "the undo brought the card back";
  press(cardx(card), cardy(card));
  harness_until(ready, 100);
  EXPECT_FALSE(onboard(b, card));
  EXPECT_EQ(stickersowned(p), 1) << "one hidden sticker, one sticker";
  EXPECT_EQ(b.coins, coins + 2 * pay) << "the card paid each time it was played";
}

// A sticker found and the level left at once, before its award has finished showing: it is
// in the saved record.
TEST(Earnings, AStickerFoundIsKeptWhenThePlayerLeavesAtOnce) {
  struct Leave {
    const char* what;
    void (*leave)();
  } cases[] = {
      {"the window's close button, then Yes",
       [] {
         harness_script("close");
         harness_until([] { return popupid == POPUP_EXIT && popupanim == 16; }, 40);
         clickbutton(menutext(1, 5));
         harness_frames(20);
       }},
      {"Escape, then the menu's way to the map",
       [] {
         harness_key("escape");
         harness_until([] { return popupid == POPUP_INGAME && popupanim == 16; }, 40);
         clickbutton(menutext(13, 3));
         harness_until([] { return screenstate == SCREEN_MAP; }, 100);
       }},
  };
  for (const Leave& c : cases) {
    SCOPED_TRACE(c.what);
    bootlevel(Boot{});
    ASSERT_TRUE(ready());
    int p = currentplayer;
    int card = stickercard();
    ASSERT_GT(card, 0);
    press(cardx(card), cardy(card));
    c.leave();
    readsaved(p);
    EXPECT_EQ(stickersowned(16), 1);
  }
}
