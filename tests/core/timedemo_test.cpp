// Frame statistics (--timedemo): the percentile and summary routines, the real game replaying
// short scripts headless, the bare background frame, and the options that go with it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/core.h"
#include "core/images.h"
#include "core/options.h"
#include "core/timedemo.h"
#include "harness/harness.h"
#include "harness/runprogram.h"
#include "harness/screens.h"

namespace {

struct PercentileCase {
  std::vector<double> sorted;
  double p, expected;
};

// The cases fit linear interpolation at the zero-based rank p / 100 × (n − 1). For {1, 2, 3, 4} at
// 95 the rank is 2.85, so 3 + 0.85 × (4 − 3) = 3.85. For {1, 1, 1, 10} it is 1 + 0.85 × 9 = 8.65.
// Twenty values at 95 give rank 18.05, so 19.05.
TEST(Timedemo, PercentilesInterpolateBetweenNearestRanks) {
  std::vector<double> twenty;
  for (int i = 1; i <= 20; i++) twenty.push_back(i);
  const PercentileCase cases[] = {
      {{}, 50, 0},                  // nothing measured
      {{7}, 50, 7},   {{7}, 95, 7}, // one frame is every percentile
      {{1, 2, 3, 4}, 50, 2.5},      // an even count: halfway between the middle two
      {{1, 2, 3, 4}, 95, 3.85},     // rank 2.85
      {{1, 2, 3, 4}, 0, 1},         {{1, 2, 3, 4}, 100, 4},
      {{1, 1, 1, 10}, 50, 1},       // one slow frame leaves the median alone
      {{1, 1, 1, 10}, 95, 8.65},    // but reaches the 95th percentile
      {twenty, 95, 19.05},          {twenty, 50, 10.5},
      {{1, 2, 3}, 150, 3},          {{1, 2, 3}, -5, 1},  // out of range: clamped
  };
  // The tolerance is needed because interpolated results such as 3.85 are not exact in binary
  // floating point.
  for (const PercentileCase& c : cases)
    EXPECT_NEAR(percentile(c.sorted, c.p), c.expected, 1e-9)
        << "p" << c.p << " of " << c.sorted.size() << " values";
}

// The first field of each sample is the whole frame, so best, median and worst come from {1, 2, 3,
// 4}. The other three fields are only averaged: logic is (1 + 0.2 + 0.6 + 0.2) / 4 = 0.5, drawlist
// is 0.25 and present is 1.25.
TEST(Timedemo, SummaryTakesPercentilesOfWholeFramesAndMeansOfTheParts) {
  std::vector<FrameSample> frames = {
      {4, 1, 0.5, 2}, {1, 0.2, 0.1, 0.5}, {3, 0.6, 0.3, 1.5}, {2, 0.2, 0.1, 1}};
  FrameStats s = summariseframes(frames);
  EXPECT_EQ(s.frames, 4);
  EXPECT_DOUBLE_EQ(s.mean, 2.5);
  EXPECT_DOUBLE_EQ(s.best, 1);
  EXPECT_DOUBLE_EQ(s.median, 2.5);
  EXPECT_DOUBLE_EQ(s.worst, 4);
  EXPECT_DOUBLE_EQ(s.logic, 0.5);
  EXPECT_DOUBLE_EQ(s.drawlist, 0.25);
  EXPECT_DOUBLE_EQ(s.present, 1.25);
  // An empty list yields zeros rather than failing or reading past the end.
  FrameStats none = summariseframes({});
  EXPECT_EQ(none.frames, 0);
  EXPECT_EQ(none.worst, 0);
}

// The same stats are printed in both modes, so the display argument alone decides whether
// present_ms appears. The line ends with display, size and peak_rss_kb, followed by a newline.
TEST(Timedemo, PresentTimeIsReportedOnlyForAWindow) {
  FrameStats s;
  s.frames = 3, s.present = 1.5;
  std::string window = timedemolines(s, "window", "1200x674", 1234);
  std::string headless = timedemolines(s, "headless", "1920x1080", 1234);
  EXPECT_NE(window.find(" present_ms=1.5000"), std::string::npos) << window;
  EXPECT_EQ(headless.find("present_ms"), std::string::npos) << headless;
  EXPECT_NE(window.find("display=window size=1200x674 peak_rss_kb=1234\n"), std::string::npos);
}

// Runs the game binary; its standard output, and the exit code in `code`.
std::string rungame(const std::vector<std::string>& args, int& code) {
  ProgramRun run = runprogram(MD_GAME_BINARY, args);
  code = run.code;
  return run.out;
}

// The key=value pairs of the lines that start with "timedemo ".
std::map<std::string, std::string> timedemovalues(const std::string& output) {
  std::map<std::string, std::string> v;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // The nine-character prefix includes the space, so a line that is only "timedemo" or a longer
    // word starting with it is skipped.
    if (line.compare(0, 9, "timedemo ") != 0) continue;
    std::istringstream words(line.substr(9));
    for (std::string w; words >> w;) {
      size_t eq = w.find('=');
      // Words without '=' are ignored. A key repeated on a later line keeps the last value.
      if (eq != std::string::npos) v[w.substr(0, eq)] = w.substr(eq + 1);
    }
  }
  return v;
}

double number(const std::map<std::string, std::string>& v, const std::string& key) {
  auto it = v.find(key);
  // A missing key reads as -1, so the ordering and non-negative checks below fail visibly instead
  // of passing on a default of zero.
  return it == v.end() ? -1 : std::stod(it->second);
}

struct ReplayCase {
  const char* what;
  std::string script;
  std::vector<std::string> extra;
  int frames;
};

TEST(Timedemo, HeadlessReplayMeasuresTheScriptsFramesAndReportsSaneFigures) {
  // Branding pages skipped with Escape, the pointer moved and clicked on the loading screen.
  const std::string events =
      "3 keydown escape\n4 keyup escape\n20 keydown enter\n21 keyup enter\n40 move 300 300\n"
      "41 down 1\n42 up 1\n";
  // The expected counts run from the start, or from the last mark, through one frame past the last
  // event. A whole script ending at 59 gives 60 frames. A mark at 30 gives frames 30 to 60, which
  // is 31. A mark at 50 gives 11.
  const ReplayCase cases[] = {
      {"whole script: frames 1 to one after the last event", events + "59 idle\n", {}, 60},
      {"from the mark on", events + "# measured\n30 mark\n59 idle\n", {}, 31},
      {"the last mark starts afresh", "5 mark\n" + events + "50 mark\n59 idle\n", {}, 11},
      {"--frames ends it first", events + "59 idle\n", {"--frames", "25"}, 25},
      {"a script of comments plays one frame", "# nothing\n", {}, 1},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, so no user data from one replay carries into the next.
    std::string dir = harness_tempdir();
    harness_writefile(dir + "/demo.txt", c.script);
    std::vector<std::string> args = {"--headless", "--timedemo", dir + "/demo.txt", "--user",
                                     dir + "/u",   "--data",     harness_datadir()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    int code = -1;
    std::string out = rungame(args, code);
    EXPECT_EQ(code, 0);
    auto v = timedemovalues(out);
    EXPECT_EQ(number(v, "frames"), c.frames) << out;
    // Timings vary between runs, so only non-negativity and the ordering best ≤ median ≤ p95 ≤
    // worst, with the mean between best and worst, are checked.
    EXPECT_GE(number(v, "best_ms"), 0) << out;
    EXPECT_LE(number(v, "best_ms"), number(v, "median_ms")) << out;
    EXPECT_LE(number(v, "median_ms"), number(v, "p95_ms")) << out;
    EXPECT_LE(number(v, "p95_ms"), number(v, "worst_ms")) << out;
    EXPECT_LE(number(v, "mean_ms"), number(v, "worst_ms")) << out;
    EXPECT_GE(number(v, "mean_ms"), number(v, "best_ms")) << out;
    EXPECT_GE(number(v, "logic_ms"), 0) << out;
    EXPECT_GE(number(v, "drawlist_ms"), 0) << out;
    EXPECT_GT(number(v, "peak_rss_kb"), 0) << out;
    EXPECT_EQ(v["display"], "headless") << out;
    EXPECT_EQ(v.count("present_ms"), 0u) << "nothing is presented headless";
  }
}

TEST(Timedemo, WithoutTheOptionTheGamePrintsNoStatistics) {
  std::string dir = harness_tempdir();
  int code = -1;
  std::string out = rungame(
      {"--headless", "--frames", "5", "--user", dir + "/u", "--data", harness_datadir()}, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out.find("timedemo"), std::string::npos) << out;
}

// Exit code 2 is the expected answer for every rejected combination, whatever the order of the
// options.
TEST(Timedemo, OptionsThatCannotGoTogetherAreRefused) {
  const std::vector<std::string> refused[] = {
      {"--timedemo"},                                    // no file
      {"--timedemo", "a.txt", "--script", "b.txt"},     // two scripts
      {"--script", "b.txt", "--timedemo", "a.txt"},
      {"--timedemo-bare", "--headless"},                // a yardstick of nothing
  };
  for (const auto& args : refused) {
    int code = -1;
    rungame(args, code);
    EXPECT_EQ(code, 2) << args[0] << " ... " << args.back();
  }
}


// In the game's own process: after the mark, the main loop draws the background picture and
// nothing else; before it, the screens as usual.
TEST(Timedemo, BareFrameDrawsOnlyTheBackgroundFromTheMarkOn) {
  std::string script = harness_tempdir() + "/demo.txt";
  harness_writefile(script, "5000 idle\n");
  HarnessOptions opt;
  opt.args = {"--timedemo", script, "--timedemo-bare"};
  // This boots the game inside the test process, so its globals and draw records can be read
  // directly.
  harness_boot(opt);
  harness_until(harness_atmenu, 3000);
  ASSERT_TRUE(harness_atmenu());
  harness_frames(30);
  EXPECT_GT(harness_draws().size(), 5u) << "the menu draws as usual before the mark";
  // The mark arrives as a script event mid-run. Frames before it are drawn normally, and frames
  // after it hold only the bare background.
  harness_script("mark");
  harness_frames(2);
  ASSERT_EQ(harness_draws().size(), 1u);
  const DrawRecord& d = harness_draws()[0];
  EXPECT_EQ(d.image, plat_imagepath(backgroundimage));
  // The picture is drawn at the centre of the 1920 × 1080 headless screen, with full alpha and a
  // white tint.
  EXPECT_EQ(d.x, 960);
  EXPECT_EQ(d.y, 540);
  EXPECT_EQ(d.alpha, 1);
  EXPECT_EQ(d.r + d.g + d.b, 3 * 255);
  // The script's only event is at 5000, so the game must still be running well before that.
  EXPECT_FALSE(quitgame) << "the script runs to frame 5001";
}

}  // namespace
