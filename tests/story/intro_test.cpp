// The story intro: its scenes in time, the pans that end on the picture's right edge, its two
// buttons and the hand-over to level 1 on map point 1.
#include "harness/screens.h"
#include "storyfixture.h"

using namespace storytest;

namespace {

// Each pan starts at the same offset at every width and, one frame after its length, ends where
// the picture's right edge meets the screen's edge. For example, 1920 - 3840 = -1920.
TEST(IntroTiming, PansEndWithThePicturesRightEdgeOnTheScreensEdge) {
  struct Case {
    int scene, width, picture, start;  // picture: the strip's whole width
  } cases[] = {{1, 1920, 3840, -600}, {1, 1440, 3840, -600}, {1, 1800, 3840, -600},
               {2, 1920, 5000, -1000}, {2, 1440, 5000, -1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " width " + std::to_string(c.width));
    // The pan length of the scene: 300 frames for scene 1 and 500 for scene 2.
    int p = c.scene == 1 ? 300 : 500;
    EXPECT_EQ(storypan(c.scene, 0, c.width), c.start);
    int end = storypan(c.scene, p + 1, c.width);
    EXPECT_EQ(end + c.picture, c.width) << "right edge on the screen's edge";
    // The last pan frame may differ from the resting offset by one pixel, to allow for rounding.
    EXPECT_LE(std::abs(storypan(c.scene, p, c.width) - end), 1);
    int last = c.start;
    // Every frame of the pan must move left or stay put, and must never overshoot the end by more
    // than a pixel.
    for (int f = 1; f <= p; f++) {
      int x = storypan(c.scene, f, c.width);
      ASSERT_LE(x, last) << "frame " << f;
      ASSERT_GE(x, end - 1) << "frame " << f;
      last = x;
    }
  }
  EXPECT_EQ(storypan(3, 100, 1920), 0) << "the helicopter scene does not pan";
}

// Scene 0 fades in over 40 frames (0.5 at frame 20), holds, and is back to 0 at frame 150. Scene 5
// is already fully bright at frame 1. Scene 3 is at 1/40 at frame 349.
TEST(IntroTiming, ScenesFadeInAndOut) {
  struct Case {
    int scene, f;
    float b;
  } cases[] = {{0, 0, 0},      {0, 20, 0.5f},  {0, 40, 1},   {0, 110, 1},  {0, 130, 0.5f},
               {0, 150, 0},    {2, 300, 1},    {2, 480, 0.5f}, {5, 1, 1},  {5, 330, 0.5f},
               {3, 349, 0.025f}};
  for (const Case& c : cases)
    EXPECT_NEAR(storybrightness(c.scene, c.f), c.b, 1e-5)
        << "scene " << c.scene << " frame " << c.f;
  // The six scene lengths must add up to 1800 frames, the length the whole intro is played for.
  int total = 0;
  for (int s = 0; s < STORY_SCENES; s++) total += scenelength(s);
  EXPECT_EQ(total, 1800);
}

// The run goes 1900 frames, more than the 1800 of the intro, counting the frames of each
// storyscene while the story screen is up. The tolerance of 12 allows for the frames taken by the
// screen transitions.
TEST(Intro, PlaysItsSixScenesAndEndsOnPointOneWithLevelOne) {
  boot({0, 0});
  enter(SCREEN_STORY, instory);
  int seen[STORY_SCENES] = {};
  for (int i = 0; i < 1900 && screenstate == SCREEN_STORY; i++) {
    harness_frames(1);
    if (screenstate == SCREEN_STORY) seen[storyscene]++;
  }
  for (int s = 0; s < STORY_SCENES; s++)
    EXPECT_NEAR(seen[s], scenelength(s), 12) << "frames of scene " << s;
  harness_until(inlevel, 100);
  ASSERT_TRUE(inlevel());
  EXPECT_EQ(curlevel, 1);
  EXPECT_EQ(maplevel, 1);
  EXPECT_EQ(players[1].player_mappoint, 1);
  EXPECT_EQ(players[1].player_maxlevel, 1) << "a new game has point 1 open";
  EXPECT_EQ(players[1].player_unlocked[1], 101);
}

// Both skipping at frame 60 and letting the intro run out move the player to point 1 and level 1.
// Neither lowers the furthest level, which stays at 30.
TEST(Intro, SkipOrEndKeepsTheFurthestLevelReached) {
  struct Case {
    const char* how;
    int mappoint, maxlevel;
  } cases[] = {{"skip", 12, 30}, {"end", 1, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    boot({c.mappoint, c.maxlevel});
    enter(SCREEN_STORY, instory);
    if (std::string(c.how) == "skip") {
      harness_frames(60);
      ASSERT_TRUE(pressbutton(gametext(19, 1)));
    }
    harness_until(inlevel, 2000);
    ASSERT_TRUE(inlevel());
    EXPECT_EQ(players[1].player_maxlevel, 30);
    EXPECT_EQ(players[1].player_mappoint, 1);
    EXPECT_EQ(curlevel, 1);
  }
}

// Leaving by the menu button at frame 200 changes neither the map point nor the furthest level,
// and does not mark the story as ended.
TEST(Intro, MenuButtonLeavesTheMapPointAsItWas) {
  struct Case {
    int mappoint, maxlevel;
  } cases[] = {{0, 0}, {12, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mappoint);
    boot({c.mappoint, c.maxlevel});
    enter(SCREEN_STORY, instory);
    harness_frames(200);
    ASSERT_TRUE(pressbutton(gametext(19, 2)));
    harness_until(harness_atmenu, 100);
    ASSERT_TRUE(harness_atmenu());
    EXPECT_EQ(players[1].player_mappoint, c.mappoint);
    EXPECT_EQ(players[1].player_maxlevel, c.maxlevel);
    EXPECT_EQ(storyended, 0);
  }
}

// drawntext matches only coloured records, so the check finds the buttons themselves and not just
// their shadows.
TEST(Intro, NewGameFromTheCoinPlanStartsTheIntro) {
  boot({0, 0});
  openpopup(POPUP_COINPLAN);
  harness_frames(20);
  ASSERT_TRUE(pressbutton(menutext(9, 4)));
  harness_until(instory, 100);
  ASSERT_TRUE(instory());
  EXPECT_EQ(storyscene, 0);
  harness_frames(60);
  EXPECT_NE(drawntext(gametext(19, 2)), nullptr) << "the menu button";
  EXPECT_NE(drawntext(gametext(19, 1)), nullptr) << "the skip button";
}

// The check waits for frame 40 of scene 3, when the helicopter is drawn but the zombie is not yet.
// By frame 200 the zombie must stand within 15 pixels of halfheight + 150.
TEST(Intro, HelicopterSceneShowsTheZombieClimbingAboard) {
  boot({0, 0});
  enter(SCREEN_STORY, instory);
  harness_until([] { return storyscene == 3 && storyframes == 40; }, 1200);
  ASSERT_EQ(storyscene, 3);
  EXPECT_NE(drawnimage("copter.png"), nullptr);
  EXPECT_EQ(drawnimage("zombie.png"), nullptr) << "not before frame 51";
  harness_until([] { return storyframes == 200; }, 200);
  const DrawRecord* zombie = drawnimage("zombie.png");
  ASSERT_NE(zombie, nullptr);
  EXPECT_NEAR(zombiey, halfheight + 150, 15) << "it stops below the helicopter";
  EXPECT_GT(shakecount, 100) << "the shaking has built up";
}

}  // namespace
