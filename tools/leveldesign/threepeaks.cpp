#include "threepeaks.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "fairplayer.h"
#include "levelsource.h"
#include "playmodel.h"
#include "rng.h"
#include "solitaire/board.h"
#include "solver.h"

namespace {

// The layout is checked and dealt as the last level of the game.
const int LAYOUT_LEVEL = LEVELS;

// The layout as the game deals it, then every card replaced from a uniformly shuffled
// deck: the board cards in slot order, then the waste card and the 23 stock cards. The
// game's talon never turns its last index (a talon of n shows n - 1 cards), so the talon
// gets one index more than the classic game's 24 cards.
void shuffleddeal(Board& b, const LevelDef& def, uint64_t seed) {
  DealParams d;
  d.maplevel = d.maxlevel = 2;
  newboard(b, def, d, seed);
  Rng r;
  rngseed(r, rngmix(seed, 0x7e11));
  int deck[52];
  for (int i = 0; i < 52; i++) deck[i] = i + 1;
  for (int i = 51; i > 0; i--) std::swap(deck[i], deck[rngrange(r, 0, i)]);
  int k = 0;
  std::memset(b.deckused, 0, sizeof b.deckused);
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (!isordinary(c.value)) continue;
    int n = deck[k++];
    c.value = cardrank(n);
    c.suit = cardsuit(n);
    b.deckused[n] = 1;
  }
  int stock = 52 - k;
  std::memset(b.talon, 0, sizeof b.talon);
  b.taloncount = stock + 1;
  for (int i = stock; i >= 1; i--) b.talon[i] = deck[k++];
}

}  // namespace

ValidationResult validatethreepeaks(const std::string& layoutpath, int deals, long budget,
                                    uint64_t seed, int threads) {
  ValidationResult v;
  std::string text;
  if (!readtextfile(layoutpath, text)) {
    v.error = "cannot read " + layoutpath;
    return v;
  }
  LevelDef def;
  LevelSource src;
  std::vector<SourceError> errors;
  if (!compilelevel(def, src, LAYOUT_LEVEL, layoutpath, text, errors)) {
    v.error = errors.empty() ? "does not compile"
                             : errors[0].file + ":" + std::to_string(errors[0].line) + ": " +
                                   errors[0].message;
    return v;
  }
  initplaymodel();
  auto start = std::chrono::steady_clock::now();
  std::atomic<int> next{0};
  std::mutex lock;
  auto worker = [&]() {
    std::unique_ptr<Board> b(new Board);
    Solver solver;
    solver.budget = budget;
    FairPlayer fair;
    ValidationResult mine;
    for (int d; (d = next++) < deals;) {
      uint64_t s = rngmix(seed, 0x3ea5, uint64_t(d));
      shuffleddeal(*b, def, s);
      SolverResult r = solvedeal(solver, *b);
      mine.cleared += r.cardsleft == 0;
      mine.budgethits += r.budgethit && r.cardsleft > 0;
      mine.mismatches += r.mismatch;
      mine.nodes += r.nodes;
      shuffleddeal(*b, def, s);
      mine.faircleared += fairplay(fair, *b).cardsleft == 0;
    }
    std::lock_guard<std::mutex> g(lock);
    v.cleared += mine.cleared;
    v.budgethits += mine.budgethits;
    v.mismatches += mine.mismatches;
    v.nodes += mine.nodes;
    v.faircleared += mine.faircleared;
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; t++) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  v.deals = deals;
  v.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return v;
}
