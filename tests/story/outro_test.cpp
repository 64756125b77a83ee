// The outro: the ship and the smoke puffs, the picture fading to black at frame 500 with the
// captions still coming on black, the main menu at frame 1100, and its button.
#include <algorithm>
#include <vector>

#include "harness/screens.h"
#include "storyfixture.h"

using namespace storytest;

namespace {

// The profile carries 4321 coins so the end of the test can show the outro left the record
// untouched.
TEST(Outro, CaptionsAppearOnBlackAfterThePictureHasGone) {
  boot({100, 101, 4321});
  enter(SCREEN_OUTRO, inoutro);
  harness_until([] { return outroframes == 300; }, 400);
  const DrawRecord* bg = drawnimage("outro/bg.jpg");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->r, 255) << "the picture in full light";
  // The ship's x must grow by more than 50 in the 50 frames that follow.
  float shipstart = shipx;
  harness_frames(50);
  EXPECT_GT(shipx, shipstart + 50) << "the ship sails away";

  // After frame 500 the picture is drawn black, if it is drawn at all. Caption 18/2 is full at
  // 560, half at 700 and gone by 780. Captions 18/3 and 18/4 show together at 900 and are half
  // faded by 1000.
  struct Case {
    int frame;
    std::vector<int> lines;  // game texts 18/n shown
    float alpha;             // their alpha
  } cases[] = {{560, {2}, 1}, {700, {2}, 0.5f}, {780, {}, 0}, {900, {3, 4}, 1},
               {1000, {3, 4}, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    while (outroframes < c.frame) harness_frames(1);
    const DrawRecord* pic = drawnimage("outro/bg.jpg");
    if (pic) {
      EXPECT_EQ(pic->r, 0) << "the picture is black";
    }
    for (int line = 2; line <= 4; line++) {
      const DrawRecord* t = drawntext(gametext(18, line));
      // A caption not listed for the case must not be drawn in colour at that frame.
      if (std::find(c.lines.begin(), c.lines.end(), line) == c.lines.end()) {
        EXPECT_EQ(t, nullptr) << "18/" << line;
        continue;
      }
      ASSERT_NE(t, nullptr) << "18/" << line;
      EXPECT_EQ(t->r, 255) << "captions are not darkened with the picture";
      EXPECT_NEAR(t->alpha, c.alpha, 0.03f);
    }
  }
  // The fade is still in state 1 at frame 1099 and turns to state 2, with the menu as its target,
  // one frame later, at 1100.
  harness_until([] { return outroframes == 1099; }, 200);
  EXPECT_EQ(fadestate, 1);
  harness_frames(1);
  EXPECT_EQ(fadestate, 2) << "the outro leaves at frame 1100";
  EXPECT_EQ(fadetarget, SCREEN_MENU);
  harness_until(harness_atmenu, 100);
  EXPECT_TRUE(harness_atmenu());
  EXPECT_EQ(players[1].player_coins, 4321) << "nothing of the record changes";
  EXPECT_EQ(players[1].player_mappoint, 100);
  EXPECT_EQ(players[1].player_maxlevel, 101);
}

// No puff is live at frame 349. One frame later slot 1 reads 2, having been started and drawn
// once, at halfwidth - 340. By frame 428 two puffs are live, and all slots are clear by 470.
TEST(Outro, SmokeRisesThriceFromTheShore) {
  boot({100, 101});
  enter(SCREEN_OUTRO, inoutro);
  harness_until([] { return outroframes == 349; }, 400);
  EXPECT_EQ(smokepuffs[1].counter, 0);
  harness_frames(1);
  EXPECT_EQ(smokepuffs[1].counter, 2) << "started and drawn once";
  EXPECT_EQ(smokepuffs[1].x, halfwidth - 340);
  harness_until([] { return outroframes == 428; }, 400);
  int live = 0;
  for (int i = 1; i <= SMOKE_SLOTS; i++) live += smokepuffs[i].counter > 0;
  EXPECT_EQ(live, 2) << "the first puff is gone after 31 frames";
  EXPECT_NE(drawnimage("outro/smoke.png"), nullptr);
  harness_until([] { return outroframes == 470; }, 400);
  for (int i = 1; i <= SMOKE_SLOTS; i++) EXPECT_EQ(smokepuffs[i].counter, 0);
}

// The loop adds one more puff than there are slots. Slots 1..SMOKE_SLOTS still hold x = 10·i, so
// the extra puff found no free slot and overwrote none.
TEST(SmokePuffs, TakeTheFirstFreeSlotAndEndAfter31Frames) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  clearsmoke();
  for (int i = 1; i <= SMOKE_SLOTS + 1; i++) addsmoke(10 * i, 20, 0.9f);
  for (int i = 1; i <= SMOKE_SLOTS; i++) EXPECT_EQ(smokepuffs[i].x, 10 * i);
  // 31 draws take every counter back to 0, which frees all the slots.
  for (int f = 1; f <= 31; f++) drawsmokepuffs();
  for (int i = 1; i <= SMOKE_SLOTS; i++) EXPECT_EQ(smokepuffs[i].counter, 0) << "slot " << i;
  addsmoke(5, 5, 1);
  EXPECT_EQ(smokepuffs[1].x, 5) << "a freed slot is used again";
}

// Pressed at frame 100, the button must reach the menu before the outro's own end; outroframes
// stays under 200.
TEST(Outro, ButtonReturnsToTheMenuAtOnce) {
  boot({100, 101});
  enter(SCREEN_OUTRO, inoutro);
  harness_frames(100);
  ASSERT_TRUE(pressbutton(gametext(18, 1)));
  harness_until(harness_atmenu, 100);
  EXPECT_TRUE(harness_atmenu());
  EXPECT_LT(outroframes, 200);
}

}  // namespace
