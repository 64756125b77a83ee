// The match-three levels played by the greedy match-three player of the rules library: how
// often it wins within the move limit, how many moves it needs without the limit, the move
// limits and star thresholds those suggest, and the report's section for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coins.h"

struct M3SimOptions {
  int games = 200;        // per level and way of playing
  int threads = 2;
  uint64_t seed = 20240613;
  std::vector<int> levels;  // empty: every match-three level
};

struct M3LevelStats {
  int level = 0;
  int goal = 0, movelimit = 0, star2 = 0, star3 = 0;
  // Playing with the limit: games won, and won with exactly 1, 2, 3 stars.
  int games = 0, wins = 0, stars[4] = {};
  // Playing without it: the moves each won game took (sorted), and the games not won before
  // the frame limit.
  std::vector<int> freemoves;
  int freegames = 0, freeunfinished = 0;
  int bombs = 0, rescues = 0;  // over all the games with the limit
  double seconds = 0;          // processor time of all its games
  CoinTally coins;  // the coins the board paid in each game won with the limit, by its stars
};

std::vector<M3LevelStats> m3simulate(const M3SimOptions& o);
// A percentile (0..100) of the sorted moves, 0 when there are none.
int m3percentile(const std::vector<int>& sorted, int percent);
// The curve of the match-three levels: the boards up to M3_LENIENT_UPTO (the first two)
// let M3_WIN_LENIENT percent of the greedy player's games through their limit, the later
// ones from M3_WIN_FIRST down to M3_WIN_LAST at the last board; limits stay between
// M3_LIMIT_LOW and M3_LIMIT_HIGH moves, with M3_STAR_GAP moves at least between the marks.
enum {
  M3_LENIENT_UPTO = 14, M3_WIN_LENIENT = 96, M3_WIN_FIRST = 88, M3_WIN_LAST = 70,
  M3_LIMIT_LOW = 15, M3_LIMIT_HIGH = 45, M3_STAR_GAP = 5
};
int m3wintarget(int level);  // percent
// Limit and thresholds from the moves the player needs without a limit: the limit lets the
// level's share of games through, two stars about half, three stars about one in five.
bool m3limitsfor(const M3LevelStats& s, int& movelimit, int& star2, int& star3);
// Writes the limits into the level table and the `movelimit` and `stars` lines of each
// level's source in `dir`; errors name the file.
std::vector<int> m3setlimits(const std::string& dir, const std::vector<M3LevelStats>& stats,
                             std::vector<std::string>& errors);
// The report's match-three section (it starts with its own heading).
std::string m3reportsection(const std::vector<M3LevelStats>& stats, const M3SimOptions& o);
// The report with its match-three section (from "## Match-three levels" to the end)
// replaced by, or else followed by, `section`.
std::string m3withsection(const std::string& report, const std::string& section);
