#include "report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "levelsource.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"

namespace {

std::string percent(double p) {
  char buf[16];
  snprintf(buf, sizeof buf, "%.0f%%", p);
  return buf;
}

const char* typename_(int type) {
  switch (type) {
    case LEVEL_SOLITAIRE: return "solitaire";
    case LEVEL_MATCH3: return "match-three";
    case LEVEL_ROOM: return "room";
    default: return "?";
  }
}

// The share of deals that earn exactly `stars` stars under the level's thresholds.
double starshare(const std::vector<int>& hist, int deals, int l, int stars) {
  double a3 = shareatmost(hist, deals, level_star3cards[l]);
  double a2 = shareatmost(hist, deals, level_star2cards[l]);
  double a1 = shareatmost(hist, deals, level_star1cards[l]);
  return stars == 3 ? a3 : stars == 2 ? a2 - a3 : a1 - a2;
}

// One player's columns: the win rate and the shares of one, two and three stars.
std::string playercolumns(const std::vector<int>& hist, int deals, int l) {
  char buf[64];
  snprintf(buf, sizeof buf, "%.0f%% | %.0f/%.0f/%.0f", shareatmost(hist, deals, level_star1cards[l]),
           starshare(hist, deals, l, 1), starshare(hist, deals, l, 2), starshare(hist, deals, l, 3));
  return buf;
}

int median(const std::vector<int>& hist, int deals) {
  long n = 0;
  for (int c = 0; c < int(hist.size()); c++)
    if ((n += hist[c]) * 2 >= deals) return c;
  return 0;
}

}  // namespace

bool isbreather(int level) {
  for (int b : BREATHERS)
    if (b == level) return true;
  return false;
}

bool isopener(int level) { return level % 10 == 0 && level >= 10 && level <= 90; }

std::vector<std::string> targetmisses(const std::vector<LevelStats>& stats) {
  std::vector<std::string> out;
  auto win = [](const std::vector<int>& h, int d, int l) { return shareatmost(h, d, level_star1cards[l]); };
  char buf[256];
  long solverdeals = 0, cutoffs = 0;
  for (size_t i = 0; i < stats.size(); i++) {
    const LevelStats& s = stats[i];
    const int l = s.level;
    double fair = win(s.fair, s.fairdeals, l), casual = win(s.casual, s.casualdeals, l);
    double solverwin = win(s.solver, s.solverdeals, l);
    double solverclear = shareatmost(s.solver, s.solverdeals, 0);
    solverdeals += s.solverdeals, cutoffs += s.budgethits;
    if (l <= 5 && (fair < TUTORIAL_FAIR || casual < TUTORIAL_CASUAL)) {
      snprintf(buf, sizeof buf, "%d: a tutorial level won by the fair player in %.0f%% and the casual in %.0f%%", l, fair, casual);
      out.push_back(buf);
    }
    // The stretch: the nearest solitaire levels on both sides.
    double fairsum = 0, casualsum = 0;
    int n = 0;
    for (int j = std::max(0, int(i) - STRETCH_HALF); j <= std::min(int(stats.size()) - 1, int(i) + STRETCH_HALF); j++) {
      fairsum += win(stats[j].fair, stats[j].fairdeals, stats[j].level);
      casualsum += win(stats[j].casual, stats[j].casualdeals, stats[j].level);
      n++;
    }
    if (n && casual < fairsum / n - CASUAL_GAP) {
      snprintf(buf, sizeof buf, "%d: the casual player wins %.0f%%, more than %d points below the fair player's %.0f%% around it", l, casual, CASUAL_GAP, fairsum / n);
      out.push_back(buf);
    }
    if (isbreather(l))
      for (int side = -1; side <= 1; side += 2) {
        int j = int(i) + side;
        if (j < 0 || j >= int(stats.size())) continue;
        const LevelStats& o = stats[j];
        double ofair = win(o.fair, o.fairdeals, o.level), ocasual = win(o.casual, o.casualdeals, o.level);
        if (fair <= ofair || casual <= ocasual) {
          snprintf(buf, sizeof buf, "%d: a breather not easier than %d (fair %.0f%% against %.0f%%, casual %.0f%% against %.0f%%)", l, o.level, fair, ofair, casual, ocasual);
          out.push_back(buf);
        }
      }
    int floor = isbreather(l) || isopener(l) ? SOLVER_CLEAR_EASY : SOLVER_CLEAR;
    if (s.solverdeals > 0 && (solverclear < floor || solverwin < SOLVER_WIN)) {
      snprintf(buf, sizeof buf, "%d: the solver clears %.0f%% (at least %d%% asked) and wins %.0f%%", l, solverclear, floor, solverwin);
      out.push_back(buf);
    }
  }
  if (solverdeals > 0 && 100.0 * cutoffs / solverdeals > CUTOFF_PERCENT) {
    snprintf(buf, sizeof buf, "%ld of %ld solver deals (%.1f%%) cut off at the budget", cutoffs, solverdeals, 100.0 * cutoffs / solverdeals);
    out.push_back(buf);
  }
  return out;
}

std::string reportmarkdown(const std::vector<LevelStats>& stats, const SimOptions& o,
                           const ValidationResult* v, const std::string& coins) {
  std::ostringstream out;
  out << "# Level simulation report\n\n"
      << "Written by `leveldesign simulate` (see README.md for the command); do not edit.\n"
      << "Every solitaire level is dealt by the rules library, " << o.fairdeals
      << " deals played by the fair player and the first " << o.solverdeals
      << " of them by the clairvoyant solver (search budget " << o.budget
      << " states a deal); seed " << o.seed << ".\n\n"
      << "- *Fair*: the fair player, who sees what a player sees and looks ahead over the runs "
         "it can see; the star thresholds are fitted to it. *Casual*: a plainer player on the "
         "same deals, who plays the first card that fits, draws when nothing fits and uses a "
         "wildcard or an extra card only when the talon is used up. *Solver*: the solver, which "
         "knows the talon and the face-down cards and searches every line: it plays perfectly "
         "where its search ends, and its figures are a floor of what perfect play reaches where "
         "it is cut off.\n"
      << "- *Win*: deals won (at most the one-star threshold of cards left). *Stars 1/2/3*: the "
         "shares of the deals that earn exactly one, two and three stars. *Clear*: deals that "
         "end with no card left.\n"
      << "- *Chain*: the longest chain of cards that each lie on the one before.\n"
      << "- *Talon*: the talon cards the player can draw after the first one is turned (the "
         "talon counter at the start of play).\n"
      << "- *Cut off*: solver deals whose search stopped at the budget before it had seen every "
         "state (their result is the best found, not proven).\n\n";
  if (v) {
    out << "## Solver check: classic three peaks\n\n";
    if (!v->error.empty()) {
      out << "Not run: " << v->error << "\n\n";
    } else {
      out << "The solver's search on the classic three-peaks game (threepeaks.txt: 28 cards, "
             "the bottom ten face up, 23 stock cards and one on the waste, king and ace "
             "neighbours, no redeal), dealt from uniformly shuffled decks and played through "
             "the rules library:\n\n"
          << "| Deals | Cleared by the solver | Unresolved (budget) | Cleared by the fair player |\n"
          << "|---|---|---|---|\n"
          << "| " << v->deals << " | " << v->cleared << " ("
          << percent(100.0 * v->cleared / std::max(1, v->deals)) << ") | " << v->budgethits
          << " | " << v->faircleared << " ("
          << percent(100.0 * v->faircleared / std::max(1, v->deals)) << ") |\n\n"
          << "Published figures for the same game: an exact solver over 1,000 random deals "
             "found 96.6% clearable (playsolitaire.io, TriPeaks page); the game's inventor, "
             "Robert Hogue, reports that over 90% of deals can be cleared.\n\n";
    }
  }
  std::vector<std::string> misses = targetmisses(stats);
  out << "## Targets\n\n"
      << "What the plan asks of the solitaire levels, checked on this run: the tutorial (1-5) "
         "won by the fair player in at least "
      << TUTORIAL_FAIR << "% of deals and by the casual player in at least " << TUTORIAL_CASUAL
      << "%; every breather (a region's fifth point, or the solitaire level the plan names in "
         "its place) won more often than the solitaire levels beside it, by both players; the "
         "casual player never more than "
      << CASUAL_GAP << " points below the fair player's rate over the levels around it (the "
         "mean of the nearest "
      << 2 * STRETCH_HALF + 1 << "); the solver clearing at least " << SOLVER_CLEAR
      << "% of deals (" << SOLVER_CLEAR_EASY << "% on breathers and episode openers) and winning "
      << SOLVER_WIN << "%; at most " << CUTOFF_PERCENT
      << "% of the solver's deals cut off at the budget.\n\n";
  if (misses.empty()) out << "Every target holds.\n\n";
  for (const std::string& m : misses) out << "- " << m << "\n";
  if (!misses.empty()) out << "\n";
  out << "## Levels\n\n"
      << "| Level | Name | Type | Cards | Covered | Obstacles | Specials | Talon | Chain | Stars "
         "3/2/1 | Fair win | Fair stars 1/2/3 | Casual win | Casual stars 1/2/3 | Solver win | "
         "Fair clear | Casual clear | Solver clear | Median left | Cut off |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  size_t k = 0;
  for (int l = 1; l <= LEVELS; l++) {
    const LevelSource& src = levelsource[l];
    if (k < stats.size() && stats[k].level == l) {
      const LevelStats& s = stats[k++];
      out << "| " << l << " | " << src.name << " | solitaire | " << s.cards << " | " << s.covered
          << " | " << s.obstacles << " | " << s.specials << " | " << s.talon << " | "
          << s.chaindepth << " | " << level_star3cards[l] << "/" << level_star2cards[l] << "/"
          << level_star1cards[l] << " | " << playercolumns(s.fair, s.fairdeals, l) << " | "
          << playercolumns(s.casual, s.casualdeals, l) << " | "
          << percent(shareatmost(s.solver, s.solverdeals, level_star1cards[l])) << " | "
          << percent(shareatmost(s.fair, s.fairdeals, 0)) << " | "
          << percent(shareatmost(s.casual, s.casualdeals, 0)) << " | "
          << percent(shareatmost(s.solver, s.solverdeals, 0)) << " | "
          << median(s.fair, s.fairdeals) << " | " << s.budgethits << " |\n";
    } else {
      std::string what = leveltype[l] == LEVEL_ROOM ? "the " + src.room : "";
      out << "| " << l << " | " << src.name << " | " << typename_(leveltype[l]) << " | "
          << what << " | | | | | | | | | | | | | | | | |\n";
    }
  }
  out << "\n" << coins << "## Cards left, per level\n\n"
      << "Share of the deals that ended with this many cards left (blank: none).\n\n";
  for (const LevelStats& s : stats) {
    int top = 0;
    for (int c = 0; c <= BOARD_SLOTS; c++)
      if (s.fair[c] || s.casual[c] || s.solver[c]) top = c;
    out << "### Level " << s.level << ": " << levelsource[s.level].name << "\n\n| Cards left |";
    for (int c = 0; c <= top; c++) out << " " << c << " |";
    out << "\n|---|";
    for (int c = 0; c <= top; c++) out << "---|";
    const std::vector<int>* rows[3] = {&s.fair, &s.casual, &s.solver};
    const int deals[3] = {s.fairdeals, s.casualdeals, s.solverdeals};
    const char* names[3] = {"Fair", "Casual", "Solver"};
    for (int r = 0; r < 3; r++) {
      out << "\n| " << names[r] << " |";
      for (int c = 0; c <= top; c++) {
        int n = (*rows[r])[c];
        out << " " << (n ? percent(100.0 * n / std::max(1, deals[r])) : "") << " |";
      }
    }
    if (s.mismatches) out << "\n\nThe rules library refused " << s.mismatches << " planned moves.";
    out << "\n\n";
  }
  return out.str();
}

std::vector<int> setstars(const std::vector<LevelStats>& stats, std::vector<std::string>& errors) {
  std::vector<int> changed;
  for (const LevelStats& s : stats) {
    const int l = s.level;
    const LevelSource& src = levelsource[l];
    int s3, s2, s1;
    if (!src.hasaim || src.starsline == 0 ||
        !thresholdsfor(s.fair, s.fairdeals, s.cards, src.aim, s3, s2, s1))
      continue;
    if (s3 == level_star3cards[l] && s2 == level_star2cards[l] && s1 == level_star1cards[l])
      continue;
    std::string text;
    if (!readtextfile(src.path, text)) {
      errors.push_back(src.path + ": cannot read");
      continue;
    }
    std::istringstream in(text);
    std::ostringstream out;
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
      if (n == src.starsline) {
        size_t hash = line.find('#');
        line = "stars " + std::to_string(s3) + " " + std::to_string(s2) + " " +
               std::to_string(s1) + (hash == std::string::npos ? "" : "  " + line.substr(hash));
      }
      out << line << "\n";
    }
    std::ofstream f(src.path, std::ios::binary);
    f << out.str();
    if (!f) {
      errors.push_back(src.path + ": cannot write");
      continue;
    }
    level_star3cards[l] = s3, level_star2cards[l] = s2, level_star1cards[l] = s1;
    changed.push_back(l);
  }
  return changed;
}
