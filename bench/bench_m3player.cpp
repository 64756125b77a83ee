// The level simulator's match-three player on the game's own levels (content/levels/,
// compiled here): whole games played through the board's frames, with the move limit, as
// `leveldesign m3` plays them. Target: at least 500 games a second on one core, counted over
// all match-three levels in turn (items per second = games per second).
//
//   build-X/bench/bench_m3player            (configure with -DMD_BENCH=ON)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "levelsource.h"
#include "match3/m3player.h"
#include "rng.h"
#include "solitaire/levels.h"

namespace {

std::vector<int> match3levels() {
  static std::vector<int> levels;
  if (levels.empty()) {
    std::string here = __FILE__;
    std::string dir = here.substr(0, here.rfind('/')) + "/../content/levels";
    std::vector<SourceError> errors;
    if (!compilelevels(dir, errors))
      for (const SourceError& e : errors)
        fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
    for (int l = 1; l <= LEVELS; l++)
      if (leveltype[l] == LEVEL_MATCH3) levels.push_back(l);
  }
  return levels;
}

// Games over every match-three level in turn, with and without the move limit as the
// simulator alternates them.
void BM_M3PlayerAllLevels(benchmark::State& state) {
  const std::vector<int> levels = match3levels();
  M3PlayerParams p;
  p.relaxed = int(state.range(0));
  uint64_t n = 0;
  long frames = 0, wins = 0;
  for (auto _ : state) {
    int l = levels[n % levels.size()];
    M3GameResult r = m3playgame(l, rngmix(7, uint64_t(l), n / levels.size()), p);
    frames += r.frames;
    wins += r.result == M3_WON;
    n++;
  }
  state.SetItemsProcessed(int64_t(n));
  double games = double(n ? n : 1);
  state.counters["frames"] = benchmark::Counter(double(frames) / games);
  state.counters["won"] = benchmark::Counter(double(wins) / games);
}
BENCHMARK(BM_M3PlayerAllLevels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
