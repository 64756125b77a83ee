// The random player with the invariants on: a few short runs from a new profile and from
// profiles standing before the first match-three level, the first room and the first
// episode. MD_RANDOM_SECONDS=N plays one long run of N seconds instead (MD_RANDOM_SEED picks
// its seed), which goes on past a broken invariant and lists what broke at the end, by kind;
// the README gives the command for it under the address and undefined-behaviour sanitizers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "harness/harness.h"
#include "platform/platform.h"
#include "randomplayer.h"

namespace {

struct ShortRun {
  uint64_t seed;
  int startpoint;
  long frames;
};

const ShortRun shortruns[] = {
    {1, 0, 15000},  // a new profile: the menus, the name, the intro, the first levels
    {2, 0, 15000},
    {3, 6, 10000},  // the first match-three level
    {4, 8, 10000},  // the first room
    {5, 10, 10000}, // the first episode
};

class RandomPlay : public ::testing::TestWithParam<ShortRun> {};

TEST_P(RandomPlay, EveryInvariantHolds) {
  if (std::getenv("MD_RANDOM_SECONDS")) GTEST_SKIP() << "the long run plays instead";
  const ShortRun& s = GetParam();
  RandomRun run;
  run.seed = s.seed;
  run.startpoint = s.startpoint;
  run.frames = s.frames;
  SCOPED_TRACE("random seed " + std::to_string(s.seed) + " from point " +
               std::to_string(s.startpoint));
  RandomTally t = playrandom(run);
  std::printf("seed %llu: %s\n", static_cast<unsigned long long>(s.seed), t.summary().c_str());
  EXPECT_GE(t.frames, s.frames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(shortruns),
                         [](const ::testing::TestParamInfo<ShortRun>& i) {
                           return "seed" + std::to_string(i.param.seed);
                         });

TEST(RandomLong, EveryInvariantHoldsForAsLongAsAsked) {
  const char* seconds = std::getenv("MD_RANDOM_SECONDS");
  if (!seconds) GTEST_SKIP() << "set MD_RANDOM_SECONDS for the long run";
  const char* seed = std::getenv("MD_RANDOM_SEED");
  RandomRun run;
  run.startpoint = -1;
  run.seconds = std::atof(seconds);
  run.seed = seed ? std::strtoull(seed, nullptr, 10) : 1;
  run.keepgoing = true;
  RandomTally t = playrandom(run);
  std::printf("long run, seed %llu: %s\n", static_cast<unsigned long long>(run.seed),
              t.summary().c_str());
  EXPECT_TRUE(t.breaks.empty()) << "random seed " << run.seed << ": " << t.breaks.size()
                                << " broken invariants, by kind:\n"
                                << breakkinds(t.breaks);
}

// The random player clicks the main menu's links too: without a window the game starts no
// browser (the address only goes to the log), so tests never reach outside the machine.
TEST(RandomPlaySafety, AHeadlessGameOpensNoBrowser) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  EXPECT_TRUE(plat_openurl("https://example.org/marrowdeck"));
  EXPECT_TRUE(harness_logcontains("open in the browser: https://example.org/marrowdeck"));
  EXPECT_FALSE(plat_openurl("file:///etc/passwd"));
}

}  // namespace
