// The level simulator: each solitaire level dealt many times by the rules library and
// played by the fair player, the casual player and the clairvoyant solver; the distributions
// of cards left, the star thresholds they suggest, and the report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "coins.h"

struct SimOptions {
  int fairdeals = 1000;   // the casual player plays the same deals
  int solverdeals = 200;  // the first deals of the fair player's, so both see the same deals
  long budget = 2000000;  // solver nodes per deal
  int threads = 2;
  uint64_t seed = 20240613;
  std::vector<int> levels;  // empty: every solitaire level
};

struct LevelStats {
  int level = 0;
  int cards = 0, covered = 0, obstacles = 0, specials = 0, talon = 0;
  int chaindepth = 0;  // the longest chain of cards that each lie on the one before
  // How many deals ended with n cards left, n = 0..52, for each player.
  std::vector<int> fair, casual, solver;
  int fairdeals = 0, casualdeals = 0, solverdeals = 0;
  // What each deal's board paid (wonboardcoins), by the cards left: the coins the fair and
  // the casual player would be paid on a win.
  CoinTally faircoins, casualcoins;
  int budgethits = 0, mismatches = 0;
  long solvernodes = 0;
  double fairseconds = 0, casualseconds = 0, solverseconds = 0;  // processor time of the threads
};

// The deal of deal number `deal` of a level (the same for both players and every run).
uint64_t dealseed(const SimOptions& o, int level, int deal);
std::vector<LevelStats> simulatelevels(const SimOptions& o);

// Star thresholds from the fair player's distribution and the level's aims (percent of
// deals with at least 1, at least 2 and 3 stars): star1 is the fewest cards left at which
// the fair player wins at least aim1 percent; star3 the most at which at most aim3 percent
// earn 3 stars (0 when even clearing the board is more common); star2 the nearest to aim2
// between them. Returns false when no threshold can meet the aims (nothing was played).
bool thresholdsfor(const std::vector<int>& fair, int deals, int cards, const int aim[3],
                   int& star3, int& star2, int& star1);
// Percent of the deals that ended with at most `cards` cards left.
double shareatmost(const std::vector<int>& hist, int deals, int cards);
