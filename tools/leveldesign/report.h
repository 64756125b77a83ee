// The simulation report (Markdown, kept beside the level sources) and the star thresholds
// written back into the sources.
#pragma once

#include <string>
#include <vector>

#include "simulate.h"
#include "threepeaks.h"

// The plan's targets for the solitaire levels, in percent of deals: the tutorial's win rates
// for the fair and the casual player; how far the casual player may fall below the fair
// player's mean over the nearest levels (STRETCH_HALF on each side); the solver's clear rate
// (breathers and episode openers more) and win rate; the solver deals cut off at the budget.
enum {
  TUTORIAL_FAIR = 98, TUTORIAL_CASUAL = 92, CASUAL_GAP = 15, STRETCH_HALF = 3,
  SOLVER_CLEAR = 70, SOLVER_CLEAR_EASY = 80, SOLVER_WIN = 99, CUTOFF_PERCENT = 1
};
// The breathers: each region's fifth point, or the solitaire level beside it where the fifth
// is a match-three level.
constexpr int BREATHERS[] = {15, 24, 35, 45, 54, 65, 75, 84, 94};
bool isbreather(int level);
bool isopener(int level);  // an episode point: the first point of a region from 10 on
// The targets a simulation misses, one line each (empty when every one holds).
std::vector<std::string> targetmisses(const std::vector<LevelStats>& stats);

// `coins` (the coin sections) stands after the levels' table.
std::string reportmarkdown(const std::vector<LevelStats>& stats, const SimOptions& o,
                           const ValidationResult* validation, const std::string& coins = "");
// Sets the stars of every simulated level that has an aim from the fair player's results,
// in the level table and in its source file (the `stars` line is rewritten in place).
// Returns the levels whose thresholds changed; errors name the file.
std::vector<int> setstars(const std::vector<LevelStats>& stats, std::vector<std::string>& errors);
