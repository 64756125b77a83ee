// Recordings of the input and their replays. A run recorded in a real window (under Xvfb)
// replays headless to the same save file, byte for byte; a replay takes the recorded seed and
// display; scripts without a header keep the window's pixels; a played run is kept in the
// user folder with the files it started from, the last three of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/display.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/runprogram.h"
#include "platform/input.h"
#include "players/players.h"
#include "solitaire/levelfixture.h"
#include "solitaire/levels.h"

namespace fs = std::filesystem;

namespace {

// A data folder without the branding pages, so that a level starts sooner.
std::string quickdata() { return harness_overlaydata({{"branding/splashconfig.txt", "file none\n"}}); }

bool havexvfb() { return access(MD_XVFB_RUN, X_OK) == 0; }

ProgramRun inwindow(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"-a", "-s", "-screen 0 1920x1080x24", MD_GAME_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  return runprogram(MD_XVFB_RUN, all, {{"SDL_AUDIODRIVER", "dummy"}});
}

ProgramRun headless(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--headless"};
  all.insert(all.end(), args.begin(), args.end());
  return runprogram(MD_GAME_BINARY, all, nodisplay);
}

// Level 9 of the solitaire tests' level file: two spread rows of free cards. A hand-made
// script in the game's pixels plays it blind: the talon now and then, every card in turn
// (what fits is played, the rest does nothing), then the game is suspended, which saves the
// level as it stands.
std::string blindplay(int first, int last, int suspendat) {
  const int extra = int((1920 - 1440) * 0.5 + 5);  // a solitaire level's margin at 1920
  std::vector<std::pair<int, int>> cards;
  for (int j = 1; j <= LEVEL_SLOTS && level_cardx[9][j] > 0; j++)
    cards.emplace_back(editortopixels(level_cardx[9][j]) + extra,
                       editortopixels(level_cardy[9][j]));
  std::string s = "# Marrowdeck recording\n# seed 7\n# display window\n";
  int f = first;
  auto click = [&](int x, int y) {
    s += std::to_string(f) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    s += std::to_string(f + 1) + " down 1\n" + std::to_string(f + 2) + " up 1\n";
    f += 6;
  };
  for (size_t i = 0; f < last && !cards.empty(); i++) {
    if (i % 4 == 0) click(866, 960);  // the talon
    click(cards[i % cards.size()].first, cards[i % cards.size()].second);
  }
  s += std::to_string(suspendat) + " suspend\n";
  return s;
}

TEST(RecordingWindow, AWindowRecordingReplaysHeadlessToTheSameSave) {
  if (!havexvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  std::string dir = harness_tempdir(), data = fixturedata(fixturelevelfile());
  std::string script = dir + "/blind.txt", rec = dir + "/window.txt";
  harness_writefile(script, blindplay(630, 760, 770));
  const std::string frames = "780";
  ProgramRun window = inwindow({"--user", dir + "/w", "--data", data, "--level", "9", "--script",
                                script, "--record", rec, "--frames", frames});
  ASSERT_EQ(window.code, 0) << window.err;
  std::string recorded = harness_readfile(rec);
  EXPECT_NE(recorded.find("# window 1200 674\n# display window\n# area 1920 1080\n"),
            std::string::npos)
      << recorded.substr(0, 300);
  EXPECT_NE(recorded.find(" ticks 3 "), std::string::npos) << "the level's clock is recorded";

  ProgramRun replay = headless({"--user", dir + "/h", "--data", data, "--level", "9", "--script",
                                rec, "--frames", frames});
  ASSERT_EQ(replay.code, 0) << replay.err;
  std::string a = harness_readfile(dir + "/w/players1.ppp");
  std::string b = harness_readfile(dir + "/h/players1.ppp");
  ASSERT_GE(a.size(), size_t(PLAYER_FILEBYTES));
  ASSERT_EQ(readplayerbytes(16, a), 0);
  EXPECT_TRUE((players[16].adload == 1 && players[16].board.undo_count > 3) || players[16].player_stars[9] > 0)
      << "the recorded run played the level";
  EXPECT_TRUE(a == b) << "the replay's save differs from the window's";
}

// The game's own recording of a played run: the last three are kept, each with the
// settings and profiles it started from.
TEST(RecordingWindow, APlayedRunIsKeptWithTheFilesItStartedFrom) {
  if (!havexvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  std::string dir = harness_tempdir(), data = quickdata(), user = dir + "/u";
  ProgramRun run = inwindow({"--user", user, "--data", data, "--frames", "30"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::string kept = user + "/recordings/1";
  std::string input = harness_readfile(kept + "/input.txt");
  EXPECT_EQ(input.rfind("# Marrowdeck recording\n", 0), 0u) << input.substr(0, 200);
  EXPECT_TRUE(fs::exists(kept + "/settings.txt"));
  EXPECT_FALSE(fs::exists(kept + "/players1.ppp")) << "no profile had a name when it began";
  // A profile made between the runs: the next run keeps it as it started from it.
  HarnessOptions o;
  o.userdir = user;
  o.startloop = false;
  harness_boot(o);
  makepath();
  loadplayers(0);
  players[1].player_name = "Ada";
  saveplayer(1);
  run = inwindow({"--user", user, "--data", data, "--frames", "30"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(harness_readfile(kept + "/players1.ppp"), harness_readfile(user + "/players1.ppp"));
  EXPECT_EQ(harness_readfile(user + "/recordings/2/input.txt"), input);
}

TEST(Recording, OnlyTheLastThreeRunsAreKept) {
  std::string dir = harness_tempdir(), start = dir + "/profile.ppp";
  for (int run = 1; run <= 4; run++) {
    harness_writefile(start, "run " + std::to_string(run));
    ASSERT_TRUE(input_startlastrun(dir + "/rec", 3, "# Marrowdeck recording\n", {start, dir + "/none"}));
    input_stoprecord();
  }
  for (int place = 1; place <= 3; place++)
    EXPECT_EQ(harness_readfile(dir + "/rec/" + std::to_string(place) + "/profile.ppp"),
              "run " + std::to_string(5 - place));
  EXPECT_FALSE(fs::exists(dir + "/rec/4"));
  EXPECT_EQ(harness_readfile(dir + "/rec/1/input.txt"), "# Marrowdeck recording\n");
}

// A recording replays in the display it was made in and with its seed, and its pointer
// positions are the game's pixels: here a full-screen mode whose drawing area is 1440 wide.
TEST(Recording, AReplayTakesTheRecordedDisplaySeedAndPixels) {
  std::string dir = harness_tempdir();
  harness_writefile(dir + "/r.txt",
                    "# Marrowdeck recording\n# seed 99\n# display fullscreen 5\n# area 1440 1080\n"
                    "3 move 1439 1079\n");
  HarnessOptions o;
  o.args = {"--script", dir + "/r.txt"};
  harness_boot(o);
  EXPECT_EQ(screenwidth, 1440);
  EXPECT_EQ(screenheight, 1080);
  EXPECT_TRUE(fullscreen);
  EXPECT_EQ(screenmode, 5);
  EXPECT_EQ(input_scriptheader().seed, 99u);
  harness_frames(3);
  EXPECT_EQ(input_virtualx(), 1439);
  EXPECT_EQ(input_virtualy(), 1079);
}

// The pointer in a script without a header is in window pixels, as the tests, the benchmark
// screens and the review sheets write them; with a header it is in the game's pixels, and
// every place of the area is reachable even from a window smaller than the area.
TEST(Recording, ScriptsWithoutAHeaderKeepWindowPixels) {
  struct Case {
    const char* head;
    int x, y, wantx, wanty;
  } cases[] = {
      {"", 600, 337, 960, 540},
      {"# Marrowdeck recording\n# display window\n", 600, 337, 600, 337},
      {"# Marrowdeck recording\n# display window\n", 1917, 2, 1917, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    std::string dir = harness_tempdir();
    harness_writefile(dir + "/user/settings.txt", "0\r\n1\r\n");  // a window of 1200 x 674
    harness_writefile(dir + "/s.txt", std::string(c.head) + "2 move " + std::to_string(c.x) +
                                          " " + std::to_string(c.y) + "\n");
    HarnessOptions o;
    o.userdir = dir + "/user";
    o.firstrun = false;
    o.args = {"--script", dir + "/s.txt"};
    harness_boot(o);
    ASSERT_EQ(windowwidth, 1200);
    harness_frames(2);
    EXPECT_EQ(input_virtualx(), c.wantx);
    EXPECT_EQ(input_virtualy(), c.wanty);
  }
}

}  // namespace
