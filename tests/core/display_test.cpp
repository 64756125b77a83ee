// Display modes, the window and the pointer scaling.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/display.h"
#include "core/settings.h"
#include "harness/harness.h"

static const std::vector<std::pair<int, int>> allsix = {
    {1920, 1080}, {1366, 768}, {1280, 768}, {1440, 900}, {1024, 768}, {1024, 600}};

struct ExclusionCase {
  int dw, dh;
  std::vector<int> usable;  // modeexists[1..6] after the exclusions
  int best;
};

TEST(Display, DesktopShapeExcludesModes) {
  const ExclusionCase cases[] = {
      {1920, 1080, {1, 1, 1, 1, 1, 1}, 1},
      {1024, 768, {0, 0, 0, 0, 1, 1}, 5},   // 4:3
      {1280, 768, {0, 0, 1, 0, 1, 1}, 3},   // exactly 5:3
      {1440, 900, {0, 0, 0, 1, 1, 1}, 4},   // 16:10 at exactly this size
      {1680, 1050, {1, 1, 1, 1, 1, 1}, 1},  // 16:10 elsewhere keeps what is offered
  };
  harness_boot(HarnessOptions{"", true, {}, false});
  for (const auto& c : cases) {
    headless_setdesktop(c.dw, c.dh);
    headless_setmodes(allsix);
    checkvideo();
    std::vector<int> got(modeexists + 1, modeexists + 7);
    EXPECT_EQ(got, c.usable) << c.dw << "x" << c.dh;
    EXPECT_EQ(bestmode, c.best) << c.dw << "x" << c.dh;
  }
}

TEST(Display, NoUsableModeFallsBackToModeSix) {
  harness_boot(HarnessOptions{"", true, {}, false});
  headless_setdesktop(1024, 768);
  headless_setmodes({{1024, 600}});
  checkvideo();
  EXPECT_EQ(bestmode, 6);
  headless_setmodes({});
  checkvideo();
  EXPECT_EQ(bestmode, 6);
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

TEST(Display, SettingsAskingForAnUnusableModeOpenTheBestOne) {
  std::string user = startwith("1\r\n1\r\n", 1024, 768);
  EXPECT_EQ(screenmode, 5);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(screenwidth, 1440);
  EXPECT_EQ(screenheight, 1080);
  EXPECT_EQ(headless_openedw(), 1024);
  EXPECT_EQ(headless_openedh(), 768);
  savesettings(0);
  EXPECT_EQ(harness_readfile(user + "/settings.txt").substr(0, 6), "1\r\n5\r\n");
}

TEST(Display, WindowOf1200By674MapsThePointer) {
  startwith("0\r\n1\r\n", 1920, 1080);
  EXPECT_EQ(windowwidth, 1200);
  EXPECT_EQ(windowheight, 674);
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

TEST(Display, SmallDesktopGetsTheSmallWindow) {
  startwith("0\r\n5\r\n", 1024, 768);
  EXPECT_EQ(windowwidth, 960);
  EXPECT_EQ(windowheight, 540);
  EXPECT_FLOAT_EQ(mousescalex, 0.5f);
}

TEST(Display, ToggleBetweenWindowAndModes) {
  harness_boot();
  ASSERT_EQ(fullscreen, 1);
  ASSERT_EQ(screenmode, 1);
  togglescreensize(0, 0);
  EXPECT_EQ(fullscreen, 0);
  EXPECT_EQ(windowwidth, 1200);
  EXPECT_FALSE(headless_fullscreen());
  togglescreensize(2, 1);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(screenmode, 2);
  EXPECT_EQ(screenwidth, 1920);
  EXPECT_NEAR(mousescalex, 0.711f, 1e-6);
  EXPECT_NEAR(mousescaley, 0.711f, 1e-6);
  togglescreensize(6, 1);
  EXPECT_EQ(screenwidth, 1024);
  EXPECT_EQ(screenheight, 600);
  EXPECT_FLOAT_EQ(mousescalex, 1.0f);
  // Asking for the mode that is already on changes nothing, but the choice is saved.
  int opened = headless_opencount();
  togglescreensize(6, 1);
  EXPECT_EQ(headless_opencount(), opened);
  EXPECT_EQ(harness_readfile(harness_userdir() + "/settings.txt").substr(0, 6), "1\r\n6\r\n");
}
