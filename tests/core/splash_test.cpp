// The branding pages and the loading screen.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/splash.h"
#include "harness/harness.h"

static void bootwithsplash(const std::string& config) {
  HarnessOptions opt;
  std::vector<std::pair<std::string, std::string>> files;
  if (config.empty()) files.push_back({"branding/", ""});
  else files.push_back({"branding/splashconfig.txt", config});
  opt.args = {"--data", harness_overlaydata(files)};
  harness_boot(opt);
}

static const char* kTwoPages =
    "page 1\nfile a.png\ntime 100\nskip true\n;---\npage 2\nfile b.png\ntime 60\nskip false\n"
    ";---\npage 3\nfile none\n";

static bool loading() { return screenstate == -1; }

TEST(Splash, TwoPageBlocksAndANoneBlockShowTwoPages) {
  bootwithsplash(kTwoPages);
  EXPECT_EQ(intropagecount, 2);
  EXPECT_EQ(introfile[1], "a.png");
  EXPECT_EQ(introtime[2], 60);
  EXPECT_EQ(introskip[1], 1);
  EXPECT_EQ(introskip[2], 0);
  EXPECT_EQ(screenstate, -2);
  EXPECT_EQ(intropage, 1);
  harness_frames(100);  // page 1 lasts 100 frames, then the transition to page 2
  EXPECT_EQ(fadestate, 2);
  harness_frames(9);
  EXPECT_EQ(intropage, 2);
  harness_frames(60 + 9);
  EXPECT_EQ(screenstate, -1) << "after the last page comes the loading screen";
}

TEST(Splash, KeysSkipOnlySkippablePagesAndClicksNeverDo) {
  bootwithsplash(kTwoPages);
  harness_click(960, 540);
  harness_frames(3);
  EXPECT_NE(fadestate, 2) << "a click does not skip a page";
  harness_keydown("space");
  harness_frames(1);
  EXPECT_EQ(fadestate, 2) << "space skips the skippable first page";
  harness_keyup("space");
  harness_frames(9);
  ASSERT_EQ(intropage, 2);
  for (const char* key : {"escape", "enter", "space"}) {
    harness_keydown(key);
    harness_frames(5);
    harness_keyup(key);
    harness_frames(1);
    EXPECT_EQ(fadestate, 1) << key << " must not skip the second page";
  }
  EXPECT_EQ(intropage, 2);
}

TEST(Splash, MissingConfigurationGoesStraightToTheLoadingScreen) {
  bootwithsplash("");
  EXPECT_EQ(intropagecount, 0);
  harness_until(loading, 20);
  EXPECT_EQ(screenstate, -1);
}

TEST(Splash, HoldingF3SwitchesOnDebugMode) {
  bootwithsplash(kTwoPages);
  EXPECT_EQ(debugmode, 0);
  harness_keydown("f3");
  harness_frames(2);
  EXPECT_EQ(debugmode, 1);
}

TEST(Loading, BarPausesThreeTimesAndTheMenuTakesOverAtFrame397) {
  bootwithsplash("");
  harness_until(loading, 20);
  ASSERT_EQ(loadframes, 1) << "the loading screen runs on the frame it starts";
  std::vector<int> progress = {0, loadprogress};  // progress after loading frame n
  while (screenstate == -1 && progress.size() < 500) {
    harness_frames(1);
    progress.push_back(loadprogress);
  }
  ASSERT_EQ(progress.size(), 398u) << "the menu came on frame " << progress.size() - 1;
  EXPECT_EQ(screenstate, 0);
  EXPECT_EQ(progress[60], 10);
  EXPECT_EQ(progress[110], 51);
  EXPECT_EQ(progress[170], 82);
  EXPECT_EQ(progress[397], 300);
  for (int f : {61, 62, 69, 111, 125, 139, 171, 179})
    EXPECT_EQ(progress[f], progress[f - 1]) << "the bar stands still at frame " << f;
  for (int f : {51, 60, 70, 110, 140, 170, 180})
    EXPECT_EQ(progress[f], progress[f - 1] + 1) << "the bar moves at frame " << f;
  EXPECT_GE(fade, 255) << "the menu starts at full brightness";
}
