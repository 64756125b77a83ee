// The settings file, the user folder, frames per second and level play time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/core.h"
#include "core/display.h"
#include "core/options.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "players/players.h"

static const char* kDefaults = "1\r\n1\r\n200\r\n280\r\n-1\r\n1\r\n1\r\n1\r\n-1\r\n";

TEST(Settings, FirstStartWritesTheNineDefaults) {
  harness_boot();
  EXPECT_EQ(firstrun, 1);
  EXPECT_EQ(harness_readfile(harness_userdir() + "/settings.txt"), kDefaults);
  EXPECT_TRUE(harness_logcontains(harness_userdir()));
}

struct LineCase {
  const char* file;
  int fullscreen, screenmode, music, sound, player, cursor, bounce;
};

TEST(Settings, LinesReadWithTheRuntimesIntegerConversion) {
  const LineCase cases[] = {
      {"0\r\n2\r\n 300\r\n3x\r\n4\r\n-1\r\n1\r\n0\r\n-1\r\n", 0, 2, 300, 3, 4, -1, 0},
      {"0\n2\nloud\n+12\n-7\n", 0, 2, 0, 12, -7, 0, 0},   // LF only, words, missing lines
      {"0\r\n1\r\n99999999999\r\n", 0, 1, 2147483647, 0, 0, 0, 0},
      {"", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    HarnessOptions opt;
    opt.userdir = harness_tempdir() + "/user";
    harness_writefile(opt.userdir + "/settings.txt", c.file);
    opt.startloop = false;
    harness_boot(opt);
    makepath();
    loadsettings();
    EXPECT_EQ(firstrun, 0);
    EXPECT_EQ(fullscreen, c.fullscreen) << c.file;
    EXPECT_EQ(screenmode, c.screenmode) << c.file;
    EXPECT_EQ(musicvolume, c.music) << c.file;
    EXPECT_EQ(soundvolume, c.sound) << c.file;
    EXPECT_EQ(currentplayer, c.player) << c.file;
    EXPECT_EQ(customcursor, c.cursor) << c.file;
    EXPECT_EQ(coinbounce, c.bounce) << c.file;
  }
}

TEST(Settings, TheProfilesAreFoundInTheUserFolderTheyHaveAlwaysLivedIn) {
  // A profile saved where every version of the game keeps its saves: the game started
  // without --user finds it there.
  std::string home = harness_tempdir();
  std::string folder = home + "/Marrowdeck v-0-0-9";
  clearplayertables();
  resetplayer(2);
  players[2].player_name = "Ada";
  players[2].player_coins = 77;
  harness_writefile(folder + "/players2.ppp", playerbytes(2));
  harness_writefile(folder + "/settings.txt", "0\r\n1\r\n200\r\n280\r\n2\r\n1\r\n1\r\n1\r\n-1\r\n");
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  HarnessOptions opt;
  opt.startloop = false;
  harness_boot(opt);
  launch.platform.userdir.clear();
  clearplayertables();
  makepath();
  loadall();
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(userpath, folder + "/");
  EXPECT_EQ(firstrun, 0);
  EXPECT_EQ(currentplayer, 2);
  EXPECT_EQ(players[2].player_name, "Ada");
  EXPECT_EQ(players[2].player_coins, 77);
}

TEST(Settings, MissingFileInAnExistingFolderGivesTheDefaults) {
  HarnessOptions opt;
  opt.userdir = harness_tempdir() + "/user";
  mkdir(opt.userdir.c_str(), 0755);
  harness_boot(opt);
  EXPECT_EQ(firstrun, 0);
  EXPECT_EQ(musicvolume, 200);
  EXPECT_EQ(soundvolume, 280);
  EXPECT_EQ(currentplayer, -1);
  EXPECT_EQ(fullscreen, 1);
}

TEST(Settings, UnwritableFolderPlaysOnWithoutSaving) {
  // A folder below a plain file cannot be created, not even by root.
  HarnessOptions opt;
  std::string blocker = harness_tempdir() + "/afile";
  harness_writefile(blocker, "x");
  opt.userdir = blocker + "/user";  // below a file: cannot be created
  harness_boot(opt);
  harness_frames(50);
  savesettings(0);
  EXPECT_TRUE(harness_logcontains("cannot write"));
  EXPECT_EQ(musicvolume, 200) << "the defaults are in use";
  EXPECT_EQ(quitgame, 0);
}

TEST(Settings, FpsCountsTheFramesOfTheLastSecond) {
  harness_boot();
  harness_frames(120);
  EXPECT_EQ(fps, 50);
}

TEST(Settings, LevelTimeCountsWholeSecondsWhileTheLevelRuns) {
  harness_boot();
  currentplayer = 2;
  players[2].player_leveltime = 0;
  for (int i = 0; i <= 150; i++) {  // ticks at frames 50, 100 and 150
    countleveltime(0);
    harness_frames(1);
  }
  EXPECT_EQ(players[2].player_leveltime, 3);
  for (int i = 0; i < 150; i++) {
    countleveltime(1);  // the level's end sequence runs
    harness_frames(1);
  }
  EXPECT_EQ(players[2].player_leveltime, 3);
}

TEST(Settings, TemporaryFilesOfCutOffSavesAreRemovedAtStart) {
  HarnessOptions opt;
  opt.userdir = harness_tempdir() + "/user";
  for (const char* name : {"players3.ppp.tmp812", "settings.txt.tmp9", "notes.tmp1",
                           "players3.ppp.tmpx"})
    harness_writefile(opt.userdir + "/" + name, "half a save");
  harness_boot(opt);
  EXPECT_EQ(plat_fileexists(opt.userdir + "/players3.ppp.tmp812"), 0);
  EXPECT_EQ(plat_fileexists(opt.userdir + "/settings.txt.tmp9"), 0);
  EXPECT_EQ(plat_fileexists(opt.userdir + "/notes.tmp1"), 1) << "not one of ours";
  EXPECT_EQ(plat_fileexists(opt.userdir + "/players3.ppp.tmpx"), 1) << "not our pattern";
}
