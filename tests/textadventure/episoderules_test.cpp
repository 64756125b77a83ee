// The episodes' choices and effects, on the rules alone: every path through an episode,
// which of them reward or punish, and what a reward does to coins and wildcards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "textadventure/episoderules.h"

namespace {

struct Path {
  std::vector<int> pages;  // the pages seen, from page 1 to the one whose button ends it
  int rewards = 0;         // rewarding choices made on the way
};

// Every way through episode e from its first page to a closing button.
std::vector<Path> allpaths(int e) {
  std::vector<Path> out;
  std::function<void(int, Path)> walk = [&](int page, Path path) {
    path.pages.push_back(page);
    ASSERT_LE(path.pages.size(), size_t(EPISODE_PAGES)) << "episode " << e << " loops";
    EpisodeChoice c[2];
    int count = episodechoices(e, page, c);
    ASSERT_GE(count, 1) << "episode " << e << " page " << page << " has no button";
    for (int i = 0; i < count; i++) {
      Path next = path;
      next.rewards += c[i].reward ? 1 : 0;
      if (c[i].target == EPISODE_END) out.push_back(next);
      else walk(c[i].target, next);
    }
  };
  walk(1, Path());
  return out;
}

std::string describe(const Path& p) {
  std::string s;
  for (int page : p.pages) s += std::to_string(page) + " ";
  return s;
}

}  // namespace

TEST(EpisodeRules, EpisodesBelongToTheirMapPoints) {
  const int points[EPISODES + 1] = {0, 10, 30, 40, 50, 60, 70, 80, 90};
  for (int n = -1; n <= 101; n++) {
    int expected = 0;
    for (int e = 1; e <= EPISODES; e++)
      if (points[e] == n) expected = e;
    EXPECT_EQ(episodeofpoint(n), expected) << "point " << n;
  }
}

TEST(EpisodeRules, EveryPathOfEpisode3EndsWithItsPenalty) {
  std::vector<Path> paths = allpaths(3);
  EXPECT_EQ(paths.size(), 4u);
  for (const Path& p : paths) EXPECT_EQ(p.rewards, 1) << "path " << describe(p);
}

TEST(EpisodeRules, OnlyThePathOverPages2And4To7OfEpisode2Pays) {
  std::vector<Path> paths = allpaths(2);
  EXPECT_EQ(paths.size(), 4u);
  int rewarding = 0;
  for (const Path& p : paths) {
    if (p.rewards == 0) continue;
    rewarding++;
    EXPECT_EQ(p.pages, (std::vector<int>{1, 2, 4, 7}));
    EXPECT_EQ(p.rewards, 1);
  }
  EXPECT_EQ(rewarding, 1);
}

// Each episode: how many ways lead through it, how many of them reward, and which buttons
// (adventure text lines) it uses; every line from the first button line to the last is used
// once, and no path rewards twice.
TEST(EpisodeRules, EveryEpisodeEndsAndUsesItsButtonLinesOnce) {
  struct Case {
    int e, paths, rewardingpaths, firstline, lastline;
  };
  const Case cases[] = {{1, 3, 1, 7, 13}, {2, 4, 1, 9, 18}, {3, 4, 4, 9, 18}, {4, 3, 1, 7, 13},
                        {5, 3, 0, 7, 13}, {6, 8, 0, 10, 22}, {7, 2, 1, 5, 8},  {8, 2, 1, 5, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.e));
    std::vector<Path> paths = allpaths(c.e);
    EXPECT_EQ(int(paths.size()), c.paths);
    int rewarding = 0;
    for (const Path& p : paths) {
      EXPECT_LE(p.rewards, 1) << describe(p);
      rewarding += p.rewards;
    }
    EXPECT_EQ(rewarding, c.rewardingpaths);
    std::vector<int> used(40, 0);
    for (int page = 1; page <= EPISODE_PAGES; page++) {
      EpisodeChoice ch[2];
      int n = episodechoices(c.e, page, ch);
      for (int i = 0; i < n; i++) used[size_t(ch[i].line)]++;
    }
    for (int line = 1; line < 40; line++)
      EXPECT_EQ(used[size_t(line)], line >= c.firstline && line <= c.lastline ? 1 : 0)
          << "line " << line;
  }
  EpisodeChoice ch[2];
  EXPECT_EQ(episodechoices(0, 1, ch), 0);
  EXPECT_EQ(episodechoices(9, 1, ch), 0);
  EXPECT_EQ(episodechoices(1, 6, ch), 0);
}

TEST(EpisodeRules, RewardsAndPenaltiesNeverTakeCoinsBelowZero) {
  struct Case {
    int e, before, after, wildcards;  // wildcards: -1 untouched, else every entry 1..10
  };
  const Case cases[] = {
      {1, 0, 20, -1},   {1, 980, 1000, -1}, {2, 80, 30, -1},  {2, 50, 0, -1},
      {2, 49, 0, -1},   {3, 99, 0, -1},     {3, 0, 0, -1},    {3, 350, 250, -1},
      {4, 70, 70, 1},   {5, 70, 70, -1},    {6, 70, 70, -1},  {7, 0, 1, -1},
      {8, 1000, 700, 0}, {8, 299, 0, 0},    {2, -40, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("episode " + std::to_string(c.e) + " with " + std::to_string(c.before));
    int coins = c.before;
    int powerup[WILDCARD_ENTRIES + 1] = {7, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    const int untouched[WILDCARD_ENTRIES + 1] = {7, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    applyepisodeeffect(c.e, coins, powerup);
    EXPECT_EQ(coins, c.after);
    EXPECT_EQ(powerup[0], 7) << "entry 0 is not a wildcard";
    for (int k = 1; k <= WILDCARD_ENTRIES; k++)
      EXPECT_EQ(powerup[k], c.wildcards < 0 ? untouched[k] : c.wildcards) << "wildcard " << k;
  }
}

TEST(EpisodeRules, TheRewardDisplayMatchesTheEffect) {
  for (int e = 1; e <= EPISODES; e++) {
    SCOPED_TRACE("episode " + std::to_string(e));
    EpisodeEffect fx = episodeeffect(e);
    RewardLook look = episoderewardlook(e);
    bool rewards = fx.coins != 0 || fx.wildcards != 0;
    EXPECT_EQ(look.line > 0, rewards);
    if (rewards) {
      EXPECT_EQ(look.good, fx.coins > 0 || fx.wildcards > 0);
    }
  }
  EXPECT_EQ(episoderewardlook(1).line, 14);
  EXPECT_EQ(episoderewardlook(3).line, 19);
  EXPECT_EQ(episoderewardlook(8).line, 9);
}
