#include "simulate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>

#include <time.h>

#include "casualplayer.h"
#include "fairplayer.h"
#include "levelsource.h"
#include "playmodel.h"
#include "rng.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"
#include "solver.h"

namespace {

const int FAIR_CHUNK = 250, SOLVER_CHUNK = 8;

// The time this thread has run: what the players cost, whatever else the machine does.
double threadseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

enum { FAIR, CASUAL, SOLVER };

struct Job {
  int index;      // into the stats
  int player;
  int first, count;
};

DealParams dealparams(int level) {
  DealParams d;
  d.maplevel = level;  // the level is played from its own map point
  d.maxlevel = level;
  d.stickers = 0;
  return d;
}

}  // namespace

uint64_t dealseed(const SimOptions& o, int level, int deal) {
  return rngmix(o.seed, uint64_t(level), uint64_t(deal));
}

double shareatmost(const std::vector<int>& hist, int deals, int cards) {
  if (deals <= 0) return 0;
  long n = 0;
  for (int c = 0; c <= cards && c < int(hist.size()); c++) n += hist[c];
  return 100.0 * double(n) / deals;
}

bool thresholdsfor(const std::vector<int>& fair, int deals, int cards, const int aim[3],
                   int& star3, int& star2, int& star1) {
  if (deals <= 0 || cards < 3) return false;
  star1 = cards - 1;
  for (int t = 0; t < cards; t++)
    if (shareatmost(fair, deals, t) >= aim[0]) {
      star1 = t;
      break;
    }
  star3 = 0;
  for (int t = 0; t < cards; t++)
    if (shareatmost(fair, deals, t) <= aim[2]) star3 = t;
  double bestgap = 1e9;
  star2 = star3;
  for (int t = star3; t <= star1; t++) {
    double gap = std::abs(shareatmost(fair, deals, t) - aim[1]);
    if (gap < bestgap) bestgap = gap, star2 = t;
  }
  // Three marks apart on the card bar: two stars for two card counts at least (never only
  // for exactly one card left), one card between the two-star and one-star marks.
  if (star2 < star3 + 2) star2 = star3 + 2;
  if (star1 <= star2) star1 = star2 + 1;
  if (star1 >= cards) {
    star1 = cards - 1;
    star2 = std::min(star2, star1 - 1);
    star3 = std::min(star3, std::max(0, star2 - 1));
  }
  return true;
}

std::vector<LevelStats> simulatelevels(const SimOptions& o) {
  initplaymodel();
  std::vector<LevelStats> stats;
  std::vector<int> levels = o.levels;
  if (levels.empty())
    for (int l = 1; l <= LEVELS; l++) levels.push_back(l);
  for (int l : levels) {
    if (leveltype[l] != LEVEL_SOLITAIRE) continue;
    LevelStats st;
    st.level = l;
    st.fair.assign(BOARD_SLOTS + 1, 0);
    st.casual.assign(BOARD_SLOTS + 1, 0);
    st.solver.assign(BOARD_SLOTS + 1, 0);
    st.covered = level_cardscovered[l];
    st.chaindepth = overlapchaindepth(l);
    for (int j = 1; j <= LEVEL_SLOTS; j++) {
      if (!(level_cardx[l][j] > 0)) continue;
      st.cards++;
      int k = level_cardkind[l][j];
      if (k == KIND_RAVEN || k == KIND_JUNGLE || k == KIND_CHAIN || k == KIND_CHAIN2 ||
          k == KIND_DOUBLECHAIN)
        st.obstacles++;
      else if (k >= KIND_WILDCARD && k <= 16 && k != KIND_RAVEN)
        st.specials++;
    }
    // The talon holds 52 - ordinary cards; the first is turned at the start and the last
    // index is never turned (a talon of n shows n - 1 cards): the player draws the rest.
    st.talon = 52 - (st.cards - st.specials) - 2;
    stats.push_back(st);
  }
  // Solver work first: it is the heaviest, so the threads end together.
  std::vector<Job> jobs;
  for (size_t i = 0; i < stats.size(); i++)
    for (int d = 0; d < o.solverdeals; d += SOLVER_CHUNK)
      jobs.push_back({int(i), SOLVER, d, std::min(SOLVER_CHUNK, o.solverdeals - d)});
  for (int player : {FAIR, CASUAL})
    for (size_t i = 0; i < stats.size(); i++)
      for (int d = 0; d < o.fairdeals; d += FAIR_CHUNK)
        jobs.push_back({int(i), player, d, std::min(FAIR_CHUNK, o.fairdeals - d)});

  std::atomic<size_t> next{0};
  std::mutex lock;
  auto worker = [&]() {
    std::unique_ptr<Board> board(new Board);
    Solver solver;
    solver.budget = o.budget;
    FairPlayer fair;
    for (size_t j; (j = next++) < jobs.size();) {
      const Job& job = jobs[j];
      LevelStats& st = stats[job.index];
      std::vector<int> hist(BOARD_SLOTS + 1, 0);
      CoinTally coins;
      int hits = 0, mismatches = 0;
      long nodes = 0;
      double start = threadseconds();
      for (int d = job.first; d < job.first + job.count; d++) {
        newboard(*board, leveldef(st.level), dealparams(st.level), dealseed(o, st.level, d));
        int left;
        if (job.player == SOLVER) {
          SolverResult r = solvedeal(solver, *board);
          left = r.cardsleft;
          hits += r.budgethit;
          mismatches += r.mismatch;
          nodes += r.nodes;
        } else if (job.player == FAIR) {
          FairResult r = fairplay(fair, *board);
          left = r.cardsleft;
          mismatches += r.mismatch;
        } else {
          CasualResult r = casualplay(*board);
          left = r.cardsleft;
          mismatches += r.mismatch;
        }
        left = std::min(std::max(left, 0), int(BOARD_SLOTS));
        hist[left]++;
        if (job.player != SOLVER) coins.add(left, wonboardcoins(*board));
      }
      double seconds = threadseconds() - start;
      std::lock_guard<std::mutex> g(lock);
      std::vector<int>& into = job.player == SOLVER ? st.solver
                               : job.player == FAIR ? st.fair
                                                    : st.casual;
      for (int c = 0; c <= BOARD_SLOTS; c++) into[c] += hist[c];
      if (job.player != SOLVER) (job.player == FAIR ? st.faircoins : st.casualcoins).merge(coins);
      (job.player == SOLVER ? st.solverdeals : job.player == FAIR ? st.fairdeals
                                                                  : st.casualdeals) += job.count;
      (job.player == SOLVER ? st.solverseconds : job.player == FAIR ? st.fairseconds
                                                                    : st.casualseconds) += seconds;
      st.budgethits += hits;
      st.mismatches += mismatches;
      st.solvernodes += nodes;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < o.threads; t++) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  return stats;
}
