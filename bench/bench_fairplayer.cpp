// The level simulator's players on the game's own levels (content/levels/, compiled here):
// a deal by the rules library played to its end by the fair player, and by the clairvoyant
// solver. Target: the fair player plays at least 5,000 deals a second on one core, counted
// over all solitaire levels in turn (items per second = deals per second).
//
//   build-X/bench/bench_fairplayer            (configure with -DMD_BENCH=ON)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchlevels.h"
#include "fairplayer.h"
#include "playmodel.h"
#include "rng.h"
#include "solitaire/board.h"
#include "solver.h"

namespace {

std::vector<int> solitairelevels() {
  static const std::vector<int> levels = [] {
    std::vector<int> l = shippedlevels(LEVEL_SOLITAIRE);
    initplaymodel();
    return l;
  }();
  return levels;
}

DealParams params(int level) {
  DealParams d;
  d.maplevel = d.maxlevel = level;
  return d;
}

void BM_FairPlayerAllLevels(benchmark::State& state) {
  const std::vector<int> levels = solitairelevels();
  std::unique_ptr<Board> b(new Board);
  FairPlayer player;
  uint64_t n = 0;
  long left = 0;
  for (auto _ : state) {
    int l = levels[n % levels.size()];
    newboard(*b, leveldef(l), params(l), rngmix(7, l, n / levels.size()));
    left += fairplay(player, *b).cardsleft;
    n++;
  }
  state.SetItemsProcessed(int64_t(n));
  state.counters["cards_left"] = benchmark::Counter(double(left) / double(n ? n : 1));
}
BENCHMARK(BM_FairPlayerAllLevels);

// One level's deals, by level number: the largest layouts cost the most.
void BM_FairPlayerLevel(benchmark::State& state) {
  solitairelevels();
  const int l = int(state.range(0));
  std::unique_ptr<Board> b(new Board);
  FairPlayer player;
  uint64_t n = 0;
  for (auto _ : state) {
    newboard(*b, leveldef(l), params(l), rngmix(7, l, n++));
    benchmark::DoNotOptimize(fairplay(player, *b).cardsleft);
  }
  state.SetItemsProcessed(int64_t(n));
}
BENCHMARK(BM_FairPlayerLevel)->Arg(11)->Arg(52)->Arg(83)->Arg(100);

// The solver with the simulator's budget, over all solitaire levels in turn.
void BM_SolverAllLevels(benchmark::State& state) {
  const std::vector<int> levels = solitairelevels();
  std::unique_ptr<Board> b(new Board);
  Solver solver;
  solver.budget = 300000;
  uint64_t n = 0;
  long hits = 0;
  for (auto _ : state) {
    int l = levels[n % levels.size()];
    newboard(*b, leveldef(l), params(l), rngmix(7, l, n / levels.size()));
    hits += solvedeal(solver, *b).budgethit;
    n++;
  }
  state.SetItemsProcessed(int64_t(n));
  state.counters["budget_hits"] = benchmark::Counter(double(hits) / double(n ? n : 1));
}
BENCHMARK(BM_SolverAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
