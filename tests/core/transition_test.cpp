// The fade between screens, the Escape repeat guard and the input snapshot.
#include <gtest/gtest.h>

#include "core/core.h"
#include "harness/harness.h"
#include "menu/menu.h"
#include "ui/ui.h"

// The menu after its first 20 frames, in which it holds the pointer at the bottom centre.
static bool steadymenu() {
  // The frame count matters as well as the fade: in its first 20 frames the menu moves the
  // pointer, which would disturb the input tests.
  return screenstate == 0 && fade >= 255 && fadestate == 1 && menuframes > 20;
}

static void boottomenu() {
  harness_boot();
  harness_until(steadymenu, 3000);
  ASSERT_TRUE(steadymenu()) << "screenstate " << screenstate;
}

TEST(Transition, NineFramesOutInitAtBlackEightFramesIn) {
  boottomenu();
  starttransition(13);
  std::vector<int> fades;
  int initframe = 0;
  // Fade drops 32 per frame from 256, so it reaches 0 on the eighth frame. The target's init runs
  // on the ninth at black, and the fade-in then climbs back to 256 by frame 17.
  for (int i = 1; i <= 17; i++) {
    harness_frames(1);
    fades.push_back(fade);
    // Only the first frame on the new screen is recorded, which is the frame its init ran.
    if (screenstate == 13 && initframe == 0) initframe = i;
  }
  // 224 ... 0, -32: the init routine runs on the ninth frame and starts the fade-in at 0.
  std::vector<int> expected = {224, 192, 160, 128, 96, 64, 32, 0, 0,
                               32,  64,  96,  128, 160, 192, 224, 256};
  EXPECT_EQ(fades, expected);
  EXPECT_EQ(initframe, 9);
  EXPECT_EQ(fadestate, 1);
}

TEST(Transition, SecondRequestDuringFadeOutRestartsFromFull) {
  boottomenu();
  starttransition(13);
  harness_frames(5);
  // After five frames the fade is 256 − 5 × 32 = 96.
  EXPECT_EQ(fade, 96);
  starttransition(21);
  // The second request resets the fade to full, so the nine-frame fade-out starts over and targets
  // 21 instead of 13.
  EXPECT_EQ(fade, 256);
  harness_frames(8);
  EXPECT_EQ(screenstate, 0) << "still fading out";
  harness_frames(1);
  EXPECT_EQ(screenstate, 21) << "the newer target wins";
}

TEST(Transition, FadeStaysInRangeAndStartConsumesTheClick) {
  boottomenu();
  harness_click(100, 100);
  harness_frames(1);
  EXPECT_EQ(mousehit1, 1);
  starttransition(13);
  // Starting a transition clears the pending click, so it cannot act on the outgoing screen.
  EXPECT_EQ(mousehit1, 0);
  // Forty frames cover the whole 17-frame out-and-in with margin, checking the fade never leaves
  // −32 to 256.
  for (int i = 0; i < 40; i++) {
    harness_frames(1);
    EXPECT_GE(fade, -32);
    EXPECT_LE(fade, 256);
  }
}

TEST(Transition, QuitTargetEndsTheLoopAtBlack) {
  boottomenu();
  // The −999 target sets quitgame on the ninth frame, the same moment a real target's init would
  // run.
  starttransition(-999);
  harness_frames(8);
  EXPECT_EQ(quitgame, 0);
  harness_frames(1);
  EXPECT_EQ(quitgame, 1);
}

TEST(Input, EscapeActsOnFirstFrameThenEveryThirtyFrames) {
  boottomenu();
  harness_keydown("escape");
  std::vector<int> actframes;
  for (int i = 1; i <= 70; i++) {
    harness_frames(1);
    ASSERT_EQ(key_escape, 1);
    // escapedelay is 30 only on frames where Escape acted, which should be 1, 31 and 61 while the
    // key stays down.
    if (escapedelay == 30) actframes.push_back(i);
  }
  EXPECT_EQ(actframes, (std::vector<int>{1, 31, 61}));
  harness_keyup("escape");
  harness_frames(1);
  EXPECT_EQ(key_escape, 0);
}

static bool pointeractive() { return mouseactive == 1; }

TEST(Input, ClicksBeforeThePointerIsActiveArriveAsOneClickLater) {
  harness_boot();
  ASSERT_EQ(mouseactive, 0);
  int before = mousex;
  // Both presses happen while the pointer is inactive. They are neither reported nor moved into
  // mousex until the pointer is active.
  harness_click(500, 500);
  harness_click(500, 500);
  harness_frames(1);
  EXPECT_EQ(mousehit1, 0);
  EXPECT_EQ(mousex, before) << "the pointer is not read before the menu";
  harness_until(pointeractive, 3000);
  ASSERT_EQ(mouseactive, 1);
  // The first poll with the pointer active sees the two earlier presses as one click.
  pollinput();
  EXPECT_EQ(mousehit1, 1);
  pollinput();
  EXPECT_EQ(mousehit1, 0);
}

TEST(Input, HeldButtonCountsPollsAndMovementIsSeenOneFrameLate) {
  boottomenu();
  harness_move(300, 200);
  harness_script("down 1");
  harness_frames(1);
  EXPECT_EQ(mousex, 300);
  EXPECT_EQ(mousey, 200);
  EXPECT_EQ(mousedown1, 1);
  // mouseheld1 counts polls since the press: 1 now, and 3 after two more frames.
  EXPECT_EQ(mouseheld1, 1);
  harness_frames(2);
  EXPECT_EQ(mouseheld1, 3);
  EXPECT_EQ(mousemoved, 0) << "no movement between the two previous polls";
  harness_move(310, 200);
  harness_frames(1);
  EXPECT_EQ(mousemoved, 0) << "this poll only notes the new position";
  harness_frames(1);
  // The move to 310 is noted on one poll and reported as mousemoved on the next.
  EXPECT_EQ(mousemoved, 1);
  harness_script("up 1");
  harness_frames(1);
  EXPECT_EQ(mouseheld1, 0);
}

TEST(Input, CloseButtonOpensTheExitConfirmation) {
  boottomenu();
  harness_script("close");
  harness_frames(1);
  // Closing the window opens popup 99 instead of quitting straight away.
  EXPECT_EQ(popupid, 99);
  EXPECT_EQ(quitgame, 0);
}
