// The map screen: scrolling and its limits, the trail and the reveal of a new point, the
// stars and the checklist.
#include "effects/effects.h"
#include "mapfixture.h"
#include "platform/audio_record.h"

using namespace maptest;

namespace {

// The footprints drawn in the last frame between the points a and b (by screen x).
std::vector<DrawRecord> stepsbetween(int a, int b) {
  std::vector<DrawRecord> out;
  float x0 = float(pointscreenx(a)), x1 = float(pointscreenx(b));
  for (const char* name : {"step1.png", "step2.png", "step1b.png", "step2b.png"})
    for (const DrawRecord& d : drawsof(name))
      if (d.x > x0 && d.x < x1) out.push_back(d);
  return out;
}

void untiltimer(int t) {
  for (int i = 0; i < 400 && unlocktimer < t; i++) harness_frames(1);
  ASSERT_EQ(unlocktimer, t);
}

int soundsplayed(const std::string& file) {
  int count = 0;
  for (const AudioRecord& r : audio_records())
    if (r.event == AE_PLAY && r.path.find(file) != std::string::npos) count++;
  return count;
}

}  // namespace

TEST_F(Map, ScrollLimitsHoldForEveryScreenWidth) {
  struct Case {
    int width;
    float target, expected;
  } cases[] = {
      {1920, 100, 0},        {1920, -9000, -5760}, {1920, -300, -300},
      {1440, -9000, -6240},  {1440, 50, 0},
      {7680, -10, 0},        {8000, -10, 0},  // a screen as wide as the map cannot scroll
  };
  for (const Case& c : cases)
    EXPECT_EQ(clampscrolltarget(c.target, c.width), c.expected)
        << "width " << c.width << ", target " << c.target;
}

TEST_F(Map, ThePointerAtTheSidesScrollsTheMapUpToItsEnds) {
  bootmap({1, 1, 0});
  ASSERT_EQ(mapscroll, 0);
  // Right edge: the map moves left until its right edge meets the screen's.
  harness_move(1915, 600);
  float lowest = 0;
  for (int i = 0; i < 1500; i++) {
    harness_frames(1);
    lowest = std::min(lowest, mapscroll);
  }
  EXPECT_EQ(mapscrolltarget, 1920 - MAP_WIDTH);
  EXPECT_GE(lowest, 1920 - MAP_WIDTH);
  EXPECT_LT(mapscroll, 1920 - MAP_WIDTH + 1);
  // Left edge: back to the map's left edge, never beyond.
  harness_move(3, 600);
  float highest = mapscroll;
  for (int i = 0; i < 1500; i++) {
    harness_frames(1);
    highest = std::max(highest, mapscroll);
  }
  EXPECT_EQ(mapscrolltarget, 0);
  EXPECT_LE(highest, 0);
  EXPECT_GT(mapscroll, -1);
}

TEST_F(Map, OnlyThePointerAtTheSidesBelowTheTopStripScrolls) {
  struct Case {
    const char* what;
    int x, y;
    bool popup;
    int direction;  // -1 the map moves left, 1 right, 0 it stays
  } cases[] = {
      {"right edge", 1850, 600, false, -1},
      {"left edge", 50, 600, false, 1},
      {"middle of the screen", 960, 600, false, 0},
      {"right edge in the top strip", 1850, 80, false, 0},
      {"right edge with a popup open", 1850, 600, true, 0},
  };
  bootmap({1, 1, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popupanim = popupid = 0;
    mapscroll = mapscrolltarget = -2000;
    if (c.popup) openpopup(POPUP_OPTIONS);
    harness_move(c.x, c.y);
    harness_frames(10);
    float moved = mapscrolltarget + 2000;
    if (c.direction < 0) {
      EXPECT_LT(moved, 0);
    } else if (c.direction > 0) {
      EXPECT_GT(moved, 0);
    } else {
      EXPECT_EQ(moved, 0);
    }
  }
}

TEST_F(Map, TheMapOpensEasingTowardsTheNewestPoint) {
  struct Case {
    int maxlevel;
    float target;
  } cases[] = {
      {0, 0},
      {3, 0},  // near the left edge: held at the edge
      {50, float(960 - fixturex(50))},
      {100, float(1920 - MAP_WIDTH)},
      {101, float(1920 - MAP_WIDTH)},  // all won: the last point
  };
  bootmenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxlevel);
    makeprofile({c.maxlevel, std::min(c.maxlevel, 100), 0});
    entermap();
    EXPECT_EQ(mapscrolltarget, c.target);
    EXPECT_GT(mapscroll, c.target - 1) << "it starts at the left edge and eases there";
  }
}

TEST_F(Map, TheNewPointIsRevealedStepByStep) {
  bootmenu();
  makeprofile({3, 3, 0});
  unlockpoint = 3;  // as a won level 2 leaves it
  unlocktimer = 1;
  entermap();
  centreon(3);
  audio_clearrecords();
  harness_until([] { return unlocktimer >= 109; }, 200);
  EXPECT_TRUE(stepsbetween(2, 3).empty()) << "no footstep before frame 110";
  EXPECT_EQ(stepsbetween(1, 2).size(), 6u) << "the older trail stays";
  EXPECT_EQ(soundsplayed("step1.ogg"), 0);

  // Points 2 and 3 are 213 pixels apart: six steps, one every 10 frames from frame 110,
  // each heard as it appears and grown in over 10 frames.
  for (int k = 1; k <= 6; k++) {
    untiltimer(106 + 10 * k);  // the last frame was drawn at 105 + 10k
    auto steps = stepsbetween(2, 3);
    ASSERT_EQ(int(steps.size()), k) << "frame " << unlocktimer - 1;
    const DrawRecord* newest = &steps[0];  // the farthest along the way
    for (const DrawRecord& d : steps)
      if (d.x > newest->x) newest = &d;
    EXPECT_NEAR(newest->sx, 0.5f, 0.01f) << "half grown, 5 frames after it appeared";
    EXPECT_NEAR(newest->alpha, 0.5f, 0.01f);
    for (const DrawRecord& d : steps) EXPECT_EQ(d.sx, &d == newest ? d.sx : 1.0f);
    EXPECT_EQ(soundsplayed("step1.ogg"), k);
    if (unlocktimer <= UNLOCK_POINTFRAME) {
      EXPECT_EQ(soundsplayed("levelunlock.ogg"), 0);
    }
  }
  EXPECT_EQ(soundsplayed("levelunlock.ogg"), 1);
  bool burst = false;
  for (int s = 1; s <= EFFECT_SLOTS; s++)
    if (effect_type[s] == 12000 && effect_vx[s] == mappoint_x[3]) burst = true;
  EXPECT_TRUE(burst) << "the point opens with the burst that scrolls with the map";
  harness_frames(30);
  for (const DrawRecord& d : stepsbetween(2, 3)) EXPECT_EQ(d.sx, 1.0f);
}

TEST_F(Map, TheBoardwalkLimps) {
  // Points 41..50 walk with the second set of prints; every other one of them limps.
  bootmenu();
  makeprofile({45, 45, 0});
  unlockpoint = 45;
  unlocktimer = 1;
  entermap();
  centreon(45);
  audio_clearrecords();
  harness_until([] { return unlocktimer > 170; }, 300);
  EXPECT_EQ(soundsplayed("step1.ogg"), 3) << "the even steps";
  int limps = 0;
  for (int h = 1; h <= 5; h++) limps += soundsplayed("hink" + std::to_string(h) + ".ogg");
  EXPECT_EQ(limps, 3) << "the odd steps";
  auto steps = stepsbetween(44, 45);
  ASSERT_EQ(steps.size(), 6u);
  for (const DrawRecord& d : steps) EXPECT_NE(d.image.find("b.png"), std::string::npos);
  for (const DrawRecord& d : stepsbetween(39, 40))
    EXPECT_EQ(d.image.find("b.png"), std::string::npos);
}

TEST_F(Map, FootprintsPointTheWayTheTrailGoes) {
  struct Case {
    float dx, dy, angle;
  } cases[] = {
      {10, 0, 0},    // exactly level to the right: forwards, not backwards
      {-10, 0, 180}, {0, 10, 90}, {0, -10, 270}, {10, 10, 45}, {10, -10, 315}, {-10, 10, 135},
      {0, 0, 0},     // a point dragged onto the one before: a number, not NaN
  };
  for (const Case& c : cases)
    EXPECT_NEAR(stepangle(c.dx, c.dy), c.angle, 1e-3) << c.dx << ", " << c.dy;
  // Where dy is not 0, the same angle as atan(dx / -dy) + 90 (walking down) or + 270.
  for (float dx : {-70.0f, -3.0f, 0.0f, 40.0f})
    for (float dy : {-120.0f, -1.0f, 2.0f, 90.0f}) {
      float old = float(std::atan(dx / -dy) * 180 / M_PI) + (dy > 0 ? 90 : 270);
      EXPECT_NEAR(stepangle(dx, dy), std::fmod(old + 360, 360), 1e-3) << dx << ", " << dy;
    }
}

TEST_F(Map, StepsFollowTheDistanceBetweenPoints) {
  struct Case {
    float d;
    int count;
    float spacing;
  } cases[] = {{30, 1, 0.5f}, {49.9f, 1, 0.5f}, {50, 2, 0.1f}, {120, 3, 0.09f},
               {199, 4, 0.08f}, {213, 5, 0.07f}, {250, 3, 0.09f}, {900, 3, 0.09f}};
  StepSpacing previous{3, 0.09f};  // a segment of 100..150 pixels before
  for (const Case& c : cases) {
    StepSpacing s = stepspacing(c.d, previous);
    EXPECT_EQ(s.count, c.count) << c.d;
    EXPECT_FLOAT_EQ(s.spacing, c.spacing) << c.d;
  }
  EXPECT_EQ(stepspacing(300, StepSpacing()).count, 0) << "nothing to keep before the first";
}

TEST_F(Map, WonPointsShowTheirStars) {
  bootmenu();
  makeprofile({6, 6, 0});
  players[1].player_stars[2] = 1;
  players[1].player_stars[3] = 2;
  players[1].player_stars[4] = 3;
  players[1].player_stars[6] = 3;  // the newest point shows none
  entermap();
  harness_frames(1);
  auto near = [](int n) {
    int count = 0;
    for (const DrawRecord& d : drawsof("mapstar.png"))
      if (std::abs(d.x - pointscreenx(n)) <= 46 && d.y > mappoint_y[n] &&
          d.y <= mappoint_y[n] + 46) {
        EXPECT_FLOAT_EQ(d.sx, 0.5f);
        count++;
      }
    return count;
  };
  EXPECT_EQ(near(1), 0);
  EXPECT_EQ(near(2), 1);
  EXPECT_EQ(near(3), 2);
  EXPECT_EQ(near(4), 3);
  EXPECT_EQ(near(6), 0);
}

// How bright point n's icon and its number were drawn in the last frame (the red of the
// draw colour; -1 when not drawn).
int pointbrightness(int n, const char* image) {
  for (const DrawRecord& d : drawsof(image))
    if (std::abs(d.x - pointscreenx(n)) <= 25 && std::abs(d.y - mappoint_y[n]) <= 1) return d.r;
  return -1;
}

TEST_F(Map, PointsNotYetOpenAreDrawnDim) {
  bootmenu();
  makeprofile({4, 4, 0});
  players[1].player_stars[2] = 2;
  unlockpoint = 4;  // point 4 has just been won open and is being revealed
  unlocktimer = 1;
  entermap();
  centreon(4);
  harness_frames(1);
  ASSERT_LT(unlocktimer, UNLOCK_POINTFRAME);
  for (const char* image : {"m1.png", "bignumbers.png"}) {
    SCOPED_TRACE(image);
    int open = pointbrightness(3, image), beyond = pointbrightness(5, image);
    ASSERT_GT(open, 0);
    ASSERT_GT(beyond, 0);
    EXPECT_EQ(pointbrightness(2, image), open) << "every open point alike";
    EXPECT_LT(beyond, open * 0.6) << "a locked point reads as locked";
    EXPECT_EQ(pointbrightness(6, image), beyond);
    EXPECT_EQ(pointbrightness(4, image), beyond) << "dim until it bursts open";
  }
  untiltimer(UNLOCK_POINTFRAME + 2);
  EXPECT_EQ(pointbrightness(4, "m1.png"), pointbrightness(3, "m1.png")) << "open after the burst";
  EXPECT_LT(pointbrightness(5, "m1.png"), pointbrightness(4, "m1.png"));
  // The stars keep the map's own colour.
  ASSERT_EQ(drawsof("mapstar.png").size(), 2u);
  for (const DrawRecord& d : drawsof("mapstar.png")) EXPECT_EQ(d.r, pointbrightness(3, "m1.png"));
}

TEST_F(Map, TheChecklistTicksOffTheChaptersReached) {
  struct Case {
    int maxlevel;
    int tutorial;   // the presentation of the last line: 0 not yet, 450 seen
    int ticked;     // lines 1..ticked are struck out
    bool nineline;  // the paper has its ninth line at the end
  } cases[] = {{5, 0, 0, false}, {11, 0, 1, false}, {20, 0, 1, false}, {35, 0, 3, true},
               {35, TUTORIAL_END, 3, true}, {101, TUTORIAL_END, 9, true}};
  bootmenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxlevel);
    backtomenu();  // the map of the case before does not see this profile
    makeprofile({c.maxlevel, std::min(c.maxlevel, 100), 0});
    players[1].player_maptutorial = c.tutorial;
    entermap();
    for (int i = 1; i <= CHECKLIST_LINES; i++)
      EXPECT_EQ(players[1].player_mapmilestone[i], i <= c.ticked ? 1 : 0) << "line " << i;
    audio_clearrecords();
    harness_until([] { return mapframes > 200; }, 300);
    for (int i = 1; i <= CHECKLIST_LINES; i++)
      EXPECT_EQ(players[1].player_mapmilestone[i], i <= c.ticked ? MILESTONE_DONE : 0) << "line " << i;
    EXPECT_EQ(soundsplayed("lineout.ogg"), c.ticked > 0 ? 1 : 0) << "once, all lines together";
    harness_until([] { return mapframes > 460; }, 300);
    EXPECT_EQ(players[1].player_maptutorial, c.nineline ? TUTORIAL_END : 0);
    bool nine = false;
    for (const DrawRecord& d : harness_draws())
      if (d.text && d.str == gametext(5, 9)) nine = true;
    EXPECT_EQ(nine, c.nineline);
    if (c.tutorial == TUTORIAL_END || !c.nineline) {  // no presentation moved the paper
      EXPECT_EQ(paperx, c.maxlevel > 90 ? 400.0f : 1920 - 400.0f);
    }
  }
}
