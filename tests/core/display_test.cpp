// The display: the drawing area that fits a desktop, the window's size, full screen on the
// desktop as it is, switches both ways, and the pointer scaling that goes with each.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/display.h"
#include "core/settings.h"
#include "harness/harness.h"

TEST(Display, DrawingAreaIsTheNearestToTheDesktopsShape) {
  const struct {
    int dw, dh, area, width;
  } cases[] = {
      {1920, 1080, 1, 1920}, {1366, 768, 1, 1920},  {2560, 1440, 1, 1920},
      {3840, 2160, 1, 1920}, {2560, 1080, 1, 1920},  // wider than 16:9: bars at the sides
      {1280, 768, 3, 1800},                          // 5:3
      {1024, 600, 3, 1800},                          // 1843 wide would fill it: 1800 is nearest
      {1280, 800, 4, 1728},  {1440, 900, 4, 1728},  {1920, 1200, 4, 1728},
      {1680, 1050, 4, 1728}, {2256, 1504, 4, 1728},  // 3:2 is nearer to 16:10 than to 4:3
      {1024, 768, 5, 1440},  {1280, 1024, 5, 1440},  // 5:4: bars above and below
      {1080, 1920, 5, 1440},                         // a monitor turned upright
      {0, 0, 1, 1920},                               // the system did not tell
  };
  for (const auto& c : cases) {
    int a = areaforshape(c.dw, c.dh);
    EXPECT_EQ(a, c.area) << c.dw << "x" << c.dh;
    EXPECT_EQ(areawidth[a], c.width) << c.dw << "x" << c.dh;
  }
}

TEST(Display, WindowIsSixteenByNineAndFitsTheDesktop) {
  const struct {
    int dw, dh, w, h;
  } cases[] = {
      {1920, 1080, 1200, 674}, {1024, 768, 640, 360},   {1366, 768, 852, 478},
      {1280, 800, 800, 450},   {2560, 1440, 1600, 900}, {3840, 2160, 2400, 1350},
      {5120, 1440, 2240, 1260},  // a very wide desktop: the height decides
      {0, 0, 1200, 674},
  };
  for (const auto& c : cases) {
    int w = 0, h = 0;
    defaultwindowsize(c.dw, c.dh, w, h);
    EXPECT_EQ(w, c.w) << c.dw << "x" << c.dh;
    EXPECT_EQ(h, c.h) << c.dw << "x" << c.dh;
    if (c.dw > 0) {
      EXPECT_LT(w, c.dw);
      EXPECT_LT(h, c.dh);
    }
  }
}

// Starts the game with the given first two settings lines on a desktop of dw x dh.
static std::string startwith(const char* displaylines, int dw, int dh) {
  HarnessOptions opt;
  opt.userdir = harness_tempdir() + "/user";
  harness_writefile(opt.userdir + "/settings.txt",
                    std::string(displaylines) + "200\r\n280\r\n-1\r\n1\r\n1\r\n1\r\n-1\r\n");
  opt.startloop = false;
  harness_boot(opt);
  headless_setdesktop(dw, dh);
  startgame();
  return opt.userdir;
}

TEST(Display, FullScreenCoversTheDesktopWithTheAreaThatFitsIt) {
  const struct {
    int stored;  // a former desktop's area is not kept, nor the old small mode 6
    int dw, dh, area, width;
    float scalex, scaley;
  } cases[] = {
      {1, 1920, 1080, 1, 1920, 1, 1},
      {5, 1920, 1200, 4, 1728, 1.111f, 1.111f},
      {6, 1024, 768, 5, 1440, 0.711f, 0.711f},
      {1, 2560, 1440, 1, 1920, 1.333f, 1.333f},
      {4, 1366, 768, 1, 1920, 0.711f, 0.711f},
  };
  harness_boot(HarnessOptions{"", true, {}, false});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dw) + "x" + std::to_string(c.dh));
    headless_setdesktop(c.dw, c.dh);
    fullscreen = 1;
    screenmode = c.stored;
    checkvideo();
    instgraphic();
    EXPECT_TRUE(headless_fullscreen());
    EXPECT_EQ(headless_openedw(), c.dw);  // the desktop's own size: no mode switch
    EXPECT_EQ(headless_openedh(), c.dh);
    EXPECT_EQ(screenmode, c.area);
    EXPECT_EQ(screenwidth, c.width);
    EXPECT_EQ(screenheight, 1080);
    EXPECT_NEAR(mousescalex, c.scalex, 1e-6);
    EXPECT_NEAR(mousescaley, c.scaley, 1e-6);
  }
}

TEST(Display, SettingsOfAnotherDesktopAreRewrittenForThisOne) {
  std::string user = startwith("1\r\n6\r\n", 1024, 768);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(screenmode, 5);
  EXPECT_EQ(screenwidth, 1440);
  savesettings(0);
  EXPECT_EQ(harness_readfile(user + "/settings.txt").substr(0, 6), "1\r\n5\r\n");
}

TEST(Display, WindowOf1200By674MapsThePointer) {
  startwith("0\r\n1\r\n", 1920, 1080);
  EXPECT_EQ(windowwidth, 1200);
  EXPECT_EQ(windowheight, 674);
  EXPECT_FALSE(headless_fullscreen());
  EXPECT_FLOAT_EQ(mousescalex, 0.625f);
  EXPECT_FLOAT_EQ(mousescaley, 0.624f);
  EXPECT_EQ(screenwidth, 1920);
  mouseactive = 1;
  harness_script("move 600 337");
  harness_frames(1);
  EXPECT_EQ(mousex, 960);
  EXPECT_EQ(mousey, 540);  // 337 / 0.624 = 540.06, truncated
  harness_script("move 1199 673");
  harness_frames(1);
  EXPECT_EQ(mousex, 1918);
  EXPECT_EQ(mousey, 1078);
}

TEST(Display, TheWindowFollowsTheDesktopsSize) {
  startwith("0\r\n1\r\n", 1024, 768);
  EXPECT_EQ(windowwidth, 640);
  EXPECT_EQ(windowheight, 360);
  EXPECT_EQ(screenwidth, 1920);  // a 16:9 window shows the 16:9 area
  EXPECT_FLOAT_EQ(mousescalex, 0.333f);
}

TEST(Display, SwitchesBetweenWindowAndFullScreenBothWays) {
  harness_boot();
  ASSERT_EQ(fullscreen, 1);
  headless_setdesktop(1280, 800);
  harness_frames(1);  // full screen follows the desktop's new size at once
  EXPECT_EQ(headless_openedw(), 1280);
  EXPECT_EQ(screenwidth, 1728);

  togglescreensize(0, 0);
  EXPECT_EQ(fullscreen, 0);
  EXPECT_FALSE(headless_fullscreen());
  EXPECT_EQ(windowwidth, 800);
  EXPECT_EQ(windowheight, 450);
  EXPECT_EQ(screenwidth, 1920);
  EXPECT_FLOAT_EQ(mousescalex, 0.416f);

  // A window keeps its size when the desktop changes under it; full screen then covers the
  // desktop as it is now.
  headless_setdesktop(2560, 1440);
  harness_frames(1);
  EXPECT_EQ(windowwidth, 800);
  togglescreensize(0, 1);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_TRUE(headless_fullscreen());
  EXPECT_EQ(headless_openedw(), 2560);
  EXPECT_EQ(headless_openedh(), 1440);
  EXPECT_EQ(screenwidth, 1920);
  EXPECT_FLOAT_EQ(mousescalex, 1.333f);

  // The developer keys' areas on the same desktop, letterboxed; asking for the area on show
  // again changes nothing, but the choice is saved.
  togglescreensize(5, 1);
  EXPECT_EQ(screenwidth, 1440);
  EXPECT_EQ(headless_openedw(), 2560);
  EXPECT_FLOAT_EQ(mousescalex, 1.777f);
  EXPECT_FLOAT_EQ(mousescaley, 1.333f);
  int opened = headless_opencount();
  togglescreensize(5, 1);
  harness_frames(3);
  EXPECT_EQ(headless_opencount(), opened);
  EXPECT_EQ(screenwidth, 1440);
  EXPECT_EQ(harness_readfile(harness_userdir() + "/settings.txt").substr(0, 6), "1\r\n5\r\n");
}

TEST(Display, PointerScalingFollowsAChangedDesktopInTheSameFrame) {
  harness_boot();
  mouseactive = 1;
  headless_setdesktop(3840, 2160);
  harness_script("move 3839 1080");
  harness_frames(1);
  EXPECT_FLOAT_EQ(mousescalex, 2.0f);
  EXPECT_EQ(mousex, 1919);
  EXPECT_EQ(mousey, 540);
}
