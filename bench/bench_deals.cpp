// Solitaire deals played to their end without a screen, as the level simulator plays them:
// a new deal of a 48-card layout of turned piles (with specials, obstacles and face-down
// cards) and a greedy player until no move is left. Target: 20,000 deals a second on one
// core. The deal alone and the play alone are measured too, to tell where time goes, and
// the same deals played with wildcards and extra cards in hand.
//
//   build-X/bench/bench_deals                 (configure with -DMD_BENCH=ON)
#include <benchmark/benchmark.h>

#include "solitaire/autoplay.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"

namespace {

const int LEVEL = 17;

// Eight piles of six in two rows; the back row's piles reach under the front row's, so some
// piles grow to twelve cards. Cards lie 10 units apart down a pile and turn a few degrees.
void makelevel() {
  clearlevels();
  leveltype[LEVEL] = LEVEL_SOLITAIRE;
  level_cardscovered[LEVEL] = 4;
  level_star3cards[LEVEL] = 3;
  level_star2cards[LEVEL] = 8;
  level_star1cards[LEVEL] = 14;
  const int specials[] = {KIND_WILDCARD, KIND_RAVEN, KIND_CANNON, KIND_GOLD50, KIND_CHAIN,
                          KIND_CHAINCUTTER};
  int j = 1;
  for (int row = 0; row < 2; row++)
    for (int pile = 0; pile < 4; pile++)
      for (int k = 0; k < 6; k++, j++) {
        level_cardx[LEVEL][j] = float(60 + 65 * pile + 30 * row);
        level_cardy[LEVEL][j] = float(60 + 100 * row + 10 * k);
        level_cardangle[LEVEL][j] = (j * 7) % 13 - 6;
        level_cardkind[LEVEL][j] = j % 8 == 0 ? specials[(j / 8) % 6] : KIND_CARD;
      }
}

DealParams params() {
  DealParams d;
  d.maplevel = 12;
  d.maxlevel = 40;
  d.stickers = 6;
  return d;
}

void BM_DealAndPlay(benchmark::State& state) {
  makelevel();
  DealParams d = params();
  const LevelDef def = leveldef(LEVEL);
  Board b;
  uint64_t seed = 1;
  long left = 0;
  for (auto _ : state) {
    newboard(b, def, d, seed++);
    left += autoplaygreedy(b, LEVEL);
  }
  benchmark::DoNotOptimize(left);
  state.SetItemsProcessed(state.iterations());
  state.counters["cards_left"] = benchmark::Counter(double(left) / double(state.iterations()));
}
BENCHMARK(BM_DealAndPlay);

// The same deals played by the greedy player with power-ups in hand, as the level
// simulator plays a player who owns wildcards and extra cards.
void BM_DealAndPlayWithPowers(benchmark::State& state) {
  makelevel();
  DealParams d = params();
  const LevelDef def = leveldef(LEVEL);
  Board b;
  uint64_t seed = 1;
  long left = 0;
  for (auto _ : state) {
    newboard(b, def, d, seed++);
    for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) b.wildcards[k] = 1;
    b.extraslot[1] = EXTRA_JOKER;
    b.extraslot[2] = EXTRA_ZOMBIEBLASTER;
    b.extraslot[3] = EXTRA_SHOTGUN;
    left += autoplaywithpowers(b, LEVEL);
  }
  benchmark::DoNotOptimize(left);
  state.SetItemsProcessed(state.iterations());
  state.counters["cards_left"] = benchmark::Counter(double(left) / double(state.iterations()));
}
BENCHMARK(BM_DealAndPlayWithPowers);

void BM_Deal(benchmark::State& state) {
  makelevel();
  DealParams d = params();
  const LevelDef def = leveldef(LEVEL);
  Board b;
  uint64_t seed = 1;
  for (auto _ : state) {
    newboard(b, def, d, seed++);
    benchmark::DoNotOptimize(b.talon[1]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Deal);

void BM_Play(benchmark::State& state) {
  makelevel();
  Board dealtboard;
  newboard(dealtboard, leveldef(LEVEL), params(), 7);
  Board b;
  for (auto _ : state) {
    b = dealtboard;
    benchmark::DoNotOptimize(autoplaygreedy(b, LEVEL));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Play);

}  // namespace

BENCHMARK_MAIN();
