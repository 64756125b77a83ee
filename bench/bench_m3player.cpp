// The match-three rules on the game's own levels (content/levels/, compiled here).
//
// BM_M3FrameBusiest: the rules' frame (m3frame, what playmatch3 asks of the rules library
// each frame) on the busiest board: level 95 (lava spreading, oil seeping, chains, blocks and
// its orders), played by the greedy player until it taps a bomb; from there the 60 frames of
// the blast, the falls and the cascade are run again and again. Target: far under 1 ms a
// frame (items per second = frames per second; the board is copied back once per 60 frames).
//
// BM_M3PlayerAllLevels: the level simulator's match-three player, whole games played through
// the board's frames, with the move limit (0) and without it (1), as `leveldesign m3` plays
// them. Target: at least 500 games a second on one core, counted over all match-three levels
// in turn (items per second = games per second). On the shared two-core build machine
// (December 2026, medians of 3 repetitions, CPU time): 5.5 ms a game with the limit and
// 5.4 ms without it (about 180 games a second) when the board still walked all its items and
// cells every frame; 1.41 ms and 1.52 ms (about 710 and 655 games a second) once each frame
// visits only what can change: the columns not at rest (items kept in column sets), the items
// still bouncing or shaking, the cells still glowing, the lava and oil cells, lines only
// through the items that came to rest or were swapped, ages counted from the step an item
// was made. The busiest frame went from 1.8 us to 0.41 us.
//
//   build-X/bench/bench_m3player            (configure with -DMD_BENCH=ON)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchlevels.h"
#include "match3/m3player.h"
#include "rng.h"
#include "solitaire/levels.h"

namespace {

std::vector<int> match3levels() {
  static const std::vector<int> levels = shippedlevels(LEVEL_MATCH3);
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

// Level 95 up to the greedy player's first bomb tap (its swaps made directly through the
// rules); `bomb` is the bomb's slot, which the next frame's press sets off.
bool boardatbomb(M3Board& b, int& bomb) {
  match3levels();
  M3Carry carry;
  m3prepare(b, leveldef(95), carry, 7);
  b.relaxed = 1;
  M3Input in;
  in.mousex = in.mousey = -1000;
  for (int f = 1; f <= 100000 && !b.over; f++) {
    if (f == 3) m3nogroups(b);
    in.levelframes = f;
    m3frame(b, in);
    b.eventcount = 0;
    M3Choice ch;
    if (f < 200 || !m3settled(b) || !m3inputopen(b, in) || !m3choosemove(b, ch)) continue;
    if (ch.bomb) {
      bomb = ch.bomb;
      return true;
    }
    m3startswap(b, ch.a, ch.b);
  }
  return false;
}

void BM_M3FrameBusiest(benchmark::State& state) {
  auto start = std::make_unique<M3Board>(), b = std::make_unique<M3Board>();
  int bomb = 0;
  if (!boardatbomb(*start, bomb)) {
    state.SkipWithError("no bomb tapped on level 95");
    return;
  }
  enum { FRAMES = 60 };
  M3Input press, in;
  press.mousex = start->item[bomb].x + start->boardxoff;
  press.mousey = start->item[bomb].y;
  press.mousedown = press.mouseheld = 1;
  in.mousex = in.mousey = -1000;
  uint64_t frames = 0;
  long events = 0;
  for (auto _ : state) {
    *b = *start;
    for (int f = 0; f < FRAMES; f++) {
      M3Input& i = f == 0 ? press : in;
      i.levelframes = 100000 + f;
      m3frame(*b, i);
      events += b->eventcount;
      b->eventcount = 0;
    }
    frames += FRAMES;
  }
  state.SetItemsProcessed(int64_t(frames));
  state.counters["time_per_frame"] = benchmark::Counter(
      double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
      benchmark::Counter::OneK::kIs1000);
  state.counters["events_per_frame"] = benchmark::Counter(double(events) / double(frames ? frames : 1));
}
BENCHMARK(BM_M3FrameBusiest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
