// The map with the keyboard: the focus starts on the newest point, left and right follow the
// trail over the open points (the map scrolls along), down goes to the bottom bar and up back,
// Enter chooses the point as a click would.
#include "mapfixture.h"

using namespace maptest;

namespace {

void key(const std::string& name) {
  harness_key(name);
  harness_frames(2);
}

std::string focused() {
  const ButtonReport* b = focusedbutton();
  return b ? b->label : "";
}

}  // namespace

TEST(MapFocus, ArrowsFollowTheTrailOverTheOpenPointsAndEnterChoosesOne) {
  bootmap({30, 30, 0});
  harness_frames(60);
  key("left");  // shows the focus
  EXPECT_EQ(focused(), "30") << "on the newest point";
  key("right");
  EXPECT_EQ(focused(), "30") << "no open point further on";
  for (int i = 0; i < 25; i++) key("left");
  EXPECT_EQ(focused(), "5");
  harness_frames(60);
  EXPECT_GT(pointscreenx(5), 0) << "the map scrolled back to keep it in view";
  EXPECT_LT(pointscreenx(5), screenwidth);
  key("down");
  const ButtonReport* bar = focusedbutton();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->trail, 0) << "down leaves the trail for the bottom bar";
  key("up");
  EXPECT_EQ(focused().empty(), false);
  EXPECT_NE(focusedbutton()->trail, 0) << "and up goes back to it";
  std::string point = focused();
  key("enter");
  harness_frames(2);
  EXPECT_EQ(maplevel, std::stoi(point));
  EXPECT_EQ(fadestate, 2) << "the chosen point's screen is on its way";
}
