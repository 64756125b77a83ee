// The rooms with the keyboard and the gamepad: the arrows, the D-pad and the stick move the
// game's pointer (faster while held) and Enter or A clicks where it is, as the mouse would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/core.h"
#include "harness/harness.h"
#include "rooms/rooms.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {

const int WRECK_LEVEL = 8;

bool inroom() {
  return screenstate == SCREEN_LEVEL && fadestate == 1 && fade >= 255 && roomstate.room != 0;
}
bool playing() { return roomstate.roomframes > ROOM_INPUT_FROM + 2; }

// Into the wreck, past its introduction and its help (closed with Escape).
void intowreck() {
  HarnessOptions o;
  o.args = {"--level", std::to_string(WRECK_LEVEL)};
  harness_boot(o);
  harness_until(inroom, 3000);
  harness_until(playing, ROOM_INPUT_FROM + 200);
  harness_key("escape");
  harness_frames(30);
  ASSERT_EQ(popupanim, 0);
}

// Steers the pointer onto (x, y) with held keys, then single presses.
void steer(const std::string& pfx, float x, float y) {
  for (int i = 0; i < 400; i++) {
    float dx = x - mousex, dy = y - mousey;
    if (std::fabs(dx) <= 3 && std::fabs(dy) <= 3) return;
    bool across = std::fabs(dx) > std::fabs(dy);
    std::string k = across ? (dx > 0 ? "right" : "left") : (dy > 0 ? "down" : "up");
    harness_script(pfx + "down " + (pfx == "pad" ? "1 " : "") + k);
    harness_frames(std::fabs(across ? dx : dy) > 60 ? 4 : 1);
    harness_script(pfx + "up " + (pfx == "pad" ? "1 " : "") + k);
    harness_frames(1);
  }
}

}  // namespace

TEST(RoomPointer, ArrowsMoveThePointerFasterWhileHeldAndEnterClicks) {
  intowreck();
  int x0 = mousex;
  harness_script("keydown right");
  harness_frames(5);
  int slow = mousex - x0;
  harness_frames(30);
  int fast = mousex - x0 - slow;
  harness_script("keyup right");
  harness_frames(1);
  EXPECT_GT(slow, 0);
  EXPECT_GT(fast, 6 * slow) << "six times as far in six times as long, and faster";
  // The drawer of the wreck, clicked with Enter: it opens as it does for the mouse.
  steer("key", halfwidth - 180, halfheight + 130);
  EXPECT_EQ(roomstate.drawer, 0);
  harness_key("enter");
  harness_frames(2);
  EXPECT_GT(roomstate.drawer, 0);
}

TEST(RoomPointer, TheStickAndTheDPadMoveItAndAClicks) {
  intowreck();
  harness_script("padadd 1 Test Pad");
  int x0 = mousex, y0 = mousey;
  harness_script("padaxis 1 lefty 32767");  // leaning down all the way
  harness_frames(10);
  harness_script("padaxis 1 lefty 4000");  // back in its dead zone
  harness_frames(3);
  EXPECT_GT(mousey, y0 + 150);
  EXPECT_EQ(mousex, x0);
  int y1 = mousey;
  harness_frames(3);
  EXPECT_EQ(mousey, y1) << "a stick at rest moves nothing";
  steer("pad", halfwidth - 180, halfheight + 130);
  harness_script("paddown 1 a");
  harness_frames(1);
  harness_script("padup 1 a");
  harness_frames(2);
  EXPECT_GT(roomstate.drawer, 0);
}
