// Suspension and the pause panel, the single instance, the command line.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/core.h"
#include "core/options.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/runprogram.h"
#include "menu/menu.h"
#include "platform/platform.h"

// The menu after its first 20 frames, in which it holds the pointer at the bottom centre.
static bool steadymenu() {
  return screenstate == 0 && fade >= 255 && fadestate == 1 && menuframes > 20;
}

TEST(Suspension, SavesMinimisesAndShowsThePausePanelUntilAClick) {
  harness_boot();
  harness_until(steadymenu, 3000);
  musicvolume = 123;  // a change that only a save puts into the file
  harness_script("suspend");
  harness_frames(1);
  EXPECT_EQ(appsuspended, 2);
  EXPECT_EQ(pausestate, 1);
  EXPECT_TRUE(headless_minimised());
  EXPECT_EQ(harness_readfile(harness_userdir() + "/settings.txt").substr(0, 13),
            "1\r\n1\r\n123\r\n28");
  harness_frames(5);
  EXPECT_EQ(dimfactor, 1) << "no panel while the game is away";
  harness_script("resume");
  harness_frames(1);
  EXPECT_EQ(appsuspended, 0);
  EXPECT_EQ(pausestate, 1);
  EXPECT_EQ(dimfactor, 0.5f) << "the panel dims the screen";
  harness_frames(20);
  EXPECT_EQ(pausestate, 1) << "the panel waits for a click";
  harness_click(960, 540);
  harness_frames(1);
  EXPECT_EQ(pausestate, -1);
}

TEST(Suspension, SecondSuspendEventWhilePausedIsHandledOnce) {
  harness_boot();
  harness_until(steadymenu, 3000);
  harness_script("suspend");
  harness_frames(1);
  std::string first = harness_readfile(harness_userdir() + "/settings.txt");
  musicvolume = 7;
  harness_script("resume");
  harness_script("suspend");
  harness_frames(1);
  EXPECT_EQ(appsuspended, 1) << "still paused from the first time: not handled again";
  EXPECT_EQ(harness_readfile(harness_userdir() + "/settings.txt"), first);
}

// Runs the game binary; `withoutdisplay` takes the display away from it first.
static ProgramRun rungame(const std::vector<std::string>& args, bool withoutdisplay = false) {
  return runprogram(MD_GAME_BINARY, args, withoutdisplay ? nodisplay : decltype(nodisplay){});
}

TEST(Instance, SecondInstanceEndsAtOnceWithoutTouchingTheFolder) {
  std::string user = harness_tempdir() + "/user";
  // This process plays the first instance: it holds the lock of that save folder.
  ASSERT_TRUE(plat_singleinstance(user + ".MDK"));
  EXPECT_EQ(rungame({"--headless", "--user", user, "--frames", "5"}).code, 0);
  EXPECT_EQ(plat_fileexists(user), 0) << "the second instance stopped before the folder";
}

TEST(Instance, GameRunsHeadlessForTheAskedFramesAndExitsCleanly) {
  std::string user = harness_tempdir() + "/user";
  EXPECT_EQ(rungame({"--headless", "--user", user, "--frames", "60", "--data",
                     harness_datadir()})
                .code,
            0);
  EXPECT_EQ(plat_fileexists(user + "/settings.txt"), 1);
}

TEST(Instance, NoDisplayEndsWithAMessageNotACrash) {
  std::string dir = harness_tempdir();
  ProgramRun run =
      rungame({"--user", dir + "/u", "--data", harness_datadir(), "--frames", "5"}, true);
  EXPECT_GT(run.code, 0) << "a clean non-zero exit, not a signal";
  EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
  // Headless needs no display at all.
  EXPECT_EQ(rungame({"--headless", "--user", dir + "/h", "--data", harness_datadir(),
                     "--frames", "5"},
                    true)
                .code,
            0);
}

TEST(CommandLine, BadOptionsAreRefused) {
  EXPECT_EQ(rungame({"--frames"}).code, 2);
  EXPECT_EQ(rungame({"--frames", "x"}).code, 2);
  EXPECT_EQ(rungame({"--bogus"}).code, 2);
}

TEST(CommandLine, RecordedSessionReplaysTheSameInput) {
  std::string dir = harness_tempdir();
  std::string script = dir + "/in.txt", rec = dir + "/out.txt", again = dir + "/again.txt";
  harness_writefile(script,
                    "# a short session\n3 move 100 200\n4 down 1\n5 up 1\n6 keydown escape\n"
                    "9 keyup escape\n10 char 228\n");
  EXPECT_EQ(rungame({"--headless", "--user", dir + "/u", "--data", harness_datadir(),
                     "--frames", "20", "--seed", "42", "--script", script, "--record", rec})
                .code,
            0);
  // The recording says what ran (the headless display is full-screen mode 1, 1920 x 1080)
  // and holds the input, the pointer in the game's own pixels.
  std::string version = versiontext().substr(std::string("Marrowdeck ").size());
  EXPECT_EQ(harness_readfile(rec),
            "# Marrowdeck recording\n# version " + version + "# seed 42\n# window 1920 1080\n"
            "# display fullscreen 1\n# area 1920 1080\n# clock recorded\n"
            "3 move 100 200\n4 down 1\n5 up 1\n6 keydown escape\n9 keyup escape\n10 char 228\n");
  // Replayed, it is the same session again.
  EXPECT_EQ(rungame({"--headless", "--user", dir + "/v", "--data", harness_datadir(),
                     "--frames", "20", "--script", rec, "--record", again})
                .code,
            0);
  EXPECT_EQ(harness_readfile(again), harness_readfile(rec));
}
