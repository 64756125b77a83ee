// A new player's first steps through the real main loop, as a person takes them: Play on the
// menu with no profile, a name, the coin plan, the story intro (skipped), level 1 won, the
// map, level 2 won, then point 3 through the shop with a purchase, and level 3 won. The save
// file on disk must hold all of it at the end.
#include "harness/presses.h"
#include "harness/screens.h"
#include "shop/shop.h"
#include "solitaire/levelplayer.h"
#include "story/story.h"

using namespace leveltest;

namespace {

bool onmap() { return harness_settledon(SCREEN_MAP); }
bool instory() { return harness_settledon(SCREEN_STORY); }
bool inshop() { return harness_settledon(SCREEN_SHOP); }

// Presses the button with this label once it is drawn (buttons slide or fade in).
void pressbutton(const std::string& label, int waitframes = 200) {
  for (int i = 0; i < waitframes && !harness_button(label); i++) harness_frames(1);
  ASSERT_TRUE(clickbutton(label)) << "no button '" << label << "'";
}

// Plays the level on screen to its end with the simple player, then leaves the result
// screen for the map; returns the stars won.
int winlevel(int level) {
  // Level 2 opens the solitaire help by itself: read, then closed.
  harness_until([] { return ready() || popupid == POPUP_SOLITAIREHELP; }, 4000);
  if (popupid == POPUP_SOLITAIREHELP) pressbutton(menutext(21, 3));
  harness_until(ready, 4000);
  EXPECT_TRUE(ready()) << "level " << level << " did not start";
  EXPECT_EQ(curlevel, level);
  playtoend();
  EXPECT_EQ(gameresult, RESULT_WON) << "level " << level;
  int stars = wonstars;
  harness_until([] { return leveldone > 760; }, 1000);
  pressbutton(gametext(8, 5));
  harness_until(onmap, 300);
  EXPECT_TRUE(onmap()) << "after level " << level;
  return stars;
}

TEST(Journey, ANewPlayerGoesFromTheMenuThroughTheIntroAndTheShopToLevelThree) {
  HarnessOptions o;
  o.args = {"--data", fixturedata(fixturelevelfile())};
  harness_boot(o);
  harness_until(harness_atmenu, 3000);
  ASSERT_TRUE(harness_atmenu());
  ASSERT_LT(currentplayer, 1) << "a first run has no profile yet";

  // Play with no profile asks for a name, then for the coin plan.
  pressbutton(menutext(12, 1));
  harness_frames(20);
  for (unsigned char c : std::string("Ann")) harness_script("char " + std::to_string(c));
  harness_frames(4);
  harness_script("char 13");
  harness_frames(20);
  int p = currentplayer;
  ASSERT_GE(p, 1);
  EXPECT_EQ(players[p].player_name, "Ann");
  ASSERT_EQ(popupid, POPUP_COINPLAN);
  pressbutton(menutext(9, 4));

  // The intro, skipped, lands on point 1 and starts level 1.
  harness_until(instory, 300);
  ASSERT_TRUE(instory());
  pressbutton(gametext(19, 1));
  EXPECT_EQ(players[p].player_maxlevel, 1);
  int stars1 = winlevel(1);
  EXPECT_EQ(players[p].player_maxlevel, 2);
  // Point 2, like point 1, goes straight to its level.
  pressbutton(menutext(14, 6), 600);  // after the new point's reveal
  int stars2 = winlevel(2);
  EXPECT_EQ(players[p].player_maxlevel, 3);

  // Point 3 opens the shop, whose help shows by itself there; a zombie slap is bought.
  pressbutton(menutext(14, 6), 600);
  harness_until(inshop, 300);
  ASSERT_TRUE(inshop());
  pressbutton(menutext(42, 7));
  harness_frames(30);
  int coins = players[p].player_coins;
  ASSERT_GE(coins, shopprice[2]) << "two won levels pay for a zombie slap";
  harness_move(250 * 1 + halfwidth - 625, 360);
  harness_frames(2);
  press(250 * 1 + halfwidth - 625, 360);
  EXPECT_EQ(players[p].player_booster[1], EXTRA_ZOMBIESLAP);
  EXPECT_EQ(players[p].player_coins, coins - shopprice[2]);
  pressbutton(gametext(10, 21));
  int stars3 = winlevel(3);

  readsaved(p);
  EXPECT_EQ(players[16].player_name, "Ann");
  EXPECT_EQ(players[16].player_maxlevel, 4);
  EXPECT_EQ(players[16].player_stars[1], stars1);
  EXPECT_EQ(players[16].player_stars[2], stars2);
  EXPECT_EQ(players[16].player_stars[3], stars3);
  EXPECT_GE(stars1 * stars2 * stars3, 1);
  EXPECT_EQ(players[16].player_coins, players[p].player_coins);
  EXPECT_GT(players[16].player_coins, coins - shopprice[2]) << "level 3 paid";
  EXPECT_EQ(players[16].adload, 0) << "no level left unfinished";
}

}  // namespace
