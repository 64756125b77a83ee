// The renderer's fast paths change nothing a player sees: the menu with a popup open, the
// shop, a solitaire level and a match-three level are played to the same frame twice, once
// with the fast paths (opaque parts drawn without blending, transparent margins left out,
// the layers that stand still copied from a picture composed once) and once with
// --plain-draw, and the two screenshots differ by at most one level in any colour channel.
// Needs a display (the test runs under Xvfb; see CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/runprogram.h"
#include "platform/image.h"

namespace {

struct Scene {
  const char* name;
  const char* script;  // in bench/screens/, virtual 1920 x 1080 pixels
  std::vector<std::string> extra;
  int frames;     // the frame whose picture is compared
  bool copies;    // the layers under it stand still: the fast run copies them
};

const Scene kScenes[] = {
    {"menu with the options popup", "options.script", {}, 640, true},
    {"shop", "shop.script", {}, 1130, false},
    {"solitaire level", "level.script", {}, 790, true},
    {"match-three level 95", "match3.script", {"--level", "95"}, 880, false},
};

// The "name=value" figures of the timed demo's report.
std::map<std::string, double> figures(const std::string& out) {
  std::map<std::string, double> v;
  std::istringstream words(out);
  for (std::string w; words >> w;) {
    size_t eq = w.find('=');
    if (eq != std::string::npos) v[w.substr(0, eq)] = std::atof(w.c_str() + eq + 1);
  }
  return v;
}

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::map<std::string, double> figures;
};

// Plays the scene in a full-screen 1920 x 1080 game with a fresh user folder and returns
// its last frame.
Shot play(const Scene& s, bool plain) {
  std::string user = newtempfolder();
  {  // full screen, mode 1 (1920 x 1080), the rest as on a first start
    std::ofstream f(user + "/settings.txt", std::ios::binary);
    for (const char* line : {"1", "1", "200", "280", "-1", "1", "1", "1", "-1"})
      f << line << "\r\n";
  }
  std::string png = user + "/shot.png";
  std::vector<std::string> args = {"--timedemo", std::string(MD_SCREEN_SCRIPTS) + "/" + s.script,
                                   "--frames", std::to_string(s.frames), "--screenshot", png,
                                   "--user", user, "--seed", "1"};
  args.insert(args.end(), s.extra.begin(), s.extra.end());
  if (plain) args.push_back("--plain-draw");
  ProgramRun run = runprogram(MD_GAME_BINARY, args, {}, 600);
  Shot shot;
  EXPECT_EQ(run.code, 0) << run.err;
  shot.figures = figures(run.out);
  bool alpha;
  EXPECT_TRUE(image_decode(png, shot.w, shot.h, shot.rgba, alpha)) << png << "\n" << run.err;
  return shot;
}

TEST(SameLook, FastPathsDrawTheSamePictureAsPlainDrawing) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  for (const Scene& s : kScenes) {
    SCOPED_TRACE(s.name);
    Shot fast = play(s, false), plain = play(s, true);
    ASSERT_EQ(fast.w, 1920);
    ASSERT_EQ(fast.h, 1080);
    ASSERT_EQ(plain.w, fast.w);
    ASSERT_EQ(plain.h, fast.h);
    // The fast paths were taken, and only in the fast run.
    EXPECT_GT(fast.figures["fill_opaque"], 0.5);
    EXPECT_EQ(plain.figures["fill_opaque"], 0);
    EXPECT_EQ(plain.figures["fill_copied"], 0);
    if (s.copies) EXPECT_GT(fast.figures["fill_copied"], 0.5);
    long off = 0;
    int worst = 0;
    size_t first = 0;
    for (size_t i = 0; i < fast.rgba.size(); i++) {
      int d = std::abs(int(fast.rgba[i]) - int(plain.rgba[i]));
      if (d > 1 && off++ == 0) first = i;
      worst = std::max(worst, d);
    }
    EXPECT_EQ(off, 0) << off << " channels differ by more than one level (worst " << worst
                      << "), the first at x " << (first / 4) % 1920 << ", y "
                      << (first / 4) / 1920;
  }
}

}  // namespace
