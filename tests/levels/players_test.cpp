// The level simulator's players: the solver finds what an exhaustive search through the
// rules library finds, the fair player decides on what the screen shows and nothing else,
// and the star thresholds follow the fair player's results.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "casualplayer.h"
#include "fairplayer.h"
#include "playmodel.h"
#include "rng.h"
#include "simulate.h"
#include "solitaire/autoplay.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"
#include "solver.h"

namespace {

const int L = 50;

void setcard(int j, float x, float y, int kind = KIND_CARD) {
  level_cardx[L][j] = x;
  level_cardy[L][j] = y;
  level_cardangle[L][j] = 0;
  level_cardkind[L][j] = kind;
}

// Two piles of three with a wildcard on one, and a raven card whose cannon lies on the
// other; a zombie slap beside them.
void smalllevel() {
  clearlevels();
  leveltype[L] = LEVEL_SOLITAIRE;
  setcard(1, 100, 150), setcard(2, 100, 165), setcard(3, 100, 180, KIND_WILDCARD);
  setcard(4, 250, 150, KIND_RAVEN), setcard(5, 250, 165), setcard(6, 250, 180, KIND_CANNON);
  setcard(7, 400, 160, KIND_ZOMBIESLAP);
  setcard(8, 160, 240), setcard(9, 330, 240);
}

// A peak of three rows over an open row, the upper rows face down.
void peaklevel() {
  clearlevels();
  leveltype[L] = LEVEL_SOLITAIRE;
  level_cardscovered[L] = 6;
  int j = 1;
  for (int r = 0; r < 4; r++)
    for (int i = 0; i <= r + 2; i++) setcard(j++, float(257 + (i - (r + 2) / 2.0) * 50), float(110 + 36 * r));
}

std::unique_ptr<Board> dealt(uint64_t seed, int talon) {
  std::unique_ptr<Board> b(new Board);
  DealParams d;
  d.maplevel = 7;
  newboard(*b, leveldef(L), d, seed);
  if (talon > 0) b->taloncount = std::min(b->taloncount, talon);  // a short talon keeps the search small
  settleboard(*b);
  return b;
}

// The fewest cards left that any sequence of the rules' own moves reaches.
struct Exhaustive {
  std::map<std::tuple<uint64_t, int, int, int, int, int>, int> seen;
  int best = 99;
  void search(const Board& b) {
    int left = 0;
    for (int s = 1; s <= BOARD_SLOTS; s++) left += onboard(b, s);
    best = std::min(best, left);
    if (b.gamestat != GAME_PLAYING) return;
    uint64_t present = 0;
    int bar = 0;
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (onboard(b, s)) present |= uint64_t(1) << s;
    for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) bar |= b.wildcards[k] << k;
    auto key = std::make_tuple(present, b.taloncount, b.stablecard, bar,
                               b.zombieslap * 10 + b.shotgunstate, b.jokertimer);
    if (!seen.emplace(key, 0).second) return;
    std::vector<int> moves;
    if (b.zombieslap) {
      for (int s = 1; s <= BOARD_SLOTS; s++)
        if (cantarget(b, s, CARD_ZOMBIESLAP)) moves.push_back(MOVE_AIM + s);
    } else {
      for (int s = 1; s <= BOARD_SLOTS; s++)
        if (legalmove(b, s)) moves.push_back(s);
      if (b.taloncount > 1) moves.push_back(MOVE_DRAW);
      for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
        if (b.wildcards[k]) moves.push_back(MOVE_WILDCARD + k);
    }
    for (int m : moves) {
      std::unique_ptr<Board> next(new Board(b));
      if (makemove(*next, m)) search(*next);
    }
  }
};

}  // namespace

TEST(Players, TheSolverFindsWhatAnExhaustiveSearchOfTheRulesFinds) {
  initplaymodel();
  smalllevel();
  Solver solver;
  int cleared = 0;
  for (uint64_t seed = 1; seed <= 40; seed++) {
    SCOPED_TRACE(seed);
    std::unique_ptr<Board> b = dealt(seed, 7);
    Exhaustive all;
    all.search(*b);
    SolverResult r = solvedeal(solver, *b);
    EXPECT_FALSE(r.budgethit);
    EXPECT_FALSE(r.mismatch);
    EXPECT_EQ(r.cardsleft, all.best);
    cleared += all.best == 0;
  }
  // The deals are neither all won nor all lost, or the comparison would prove little.
  EXPECT_GT(cleared, 0);
  EXPECT_LT(cleared, 40);
}

TEST(Players, TheFairPlayerDecidesOnlyOnWhatTheScreenShows) {
  initplaymodel();
  peaklevel();
  FairPlayer player;
  int compared = 0;
  for (uint64_t seed = 1; seed <= 25; seed++) {
    std::unique_ptr<Board> a = dealt(seed, 0);
    FairMemory memory;
    Rng rng;
    rngseed(rng, seed);
    for (int step = 0; step < 200 && a->gamestat == GAME_PLAYING; step++) {
      // The same board with its hidden cards dealt again: the face-down cards and the talon
      // cards still to come swap their numbers among themselves.
      std::unique_ptr<Board> b(new Board(*a));
      std::vector<int> hidden, slots;
      for (int s = 1; s <= BOARD_SLOTS; s++)
        if (isordinary(b->card[s].value) && b->card[s].faceup == 0) {
          hidden.push_back(cardnumber(b->card[s].value, b->card[s].suit));
          slots.push_back(s);
        }
      for (int i = 1; i < b->taloncount; i++) hidden.push_back(b->talon[i]);
      for (int i = int(hidden.size()) - 1; i > 0; i--) std::swap(hidden[i], hidden[rngrange(rng, 0, i)]);
      size_t k = 0;
      for (int s : slots) {
        b->card[s].value = cardrank(hidden[k]);
        b->card[s].suit = cardsuit(hidden[k++]);
      }
      for (int i = 1; i < b->taloncount; i++) b->talon[i] = hidden[k++];
      FairMemory copy = memory;
      int move = fairmove(player, *a, memory);
      EXPECT_EQ(move, fairmove(player, *b, copy)) << "seed " << seed << " step " << step;
      compared++;
      if (move == 0 || !makemove(*a, move)) break;
    }
  }
  EXPECT_GT(compared, 300);
}

TEST(Players, TheFairPlayerPlaysThroughTheRules) {
  initplaymodel();
  peaklevel();
  FairPlayer player;
  int cleared = 0;
  for (uint64_t seed = 1; seed <= 200; seed++) {
    std::unique_ptr<Board> b = dealt(seed, 0);
    FairResult r = fairplay(player, *b);
    EXPECT_FALSE(r.mismatch);
    EXPECT_EQ(b->gamestat, GAME_END);
    EXPECT_EQ(r.cardsleft, b->cardsremaining);
    cleared += r.cardsleft == 0;
  }
  // 18 cards and a talon of 33: a sound player clears most of them, the greedy one fewer.
  int greedy = 0;
  for (uint64_t seed = 1; seed <= 200; seed++) greedy += autoplaygreedy(*dealt(seed, 0), L) == 0;
  EXPECT_GT(cleared, 150);
  EXPECT_GE(cleared, greedy);
}

// The casual player: the first card that fits in the board's order, a draw when none does,
// and a wildcard from the bar only once the talon is used up; its games end through the
// rules, and it clears fewer boards than the fair player.
TEST(Players, TheCasualPlayerPlaysTheFirstFitAndSavesItsWildcards) {
  initplaymodel();
  smalllevel();
  int casualclears = 0, fairclears = 0;
  for (uint64_t seed = 1; seed <= 60; seed++) {
    std::unique_ptr<Board> b = dealt(seed, 0);
    b->wildcards[5] = 1;  // a wildcard in the bar from the start
    for (int step = 0; step < 80 && b->gamestat == GAME_PLAYING; step++) {
      int move = casualmove(*b);
      int first = 0;
      for (int s = 1; s <= BOARD_SLOTS && !first; s++)
        if (cardclickable(*b, s) && legalmove(*b, s)) first = s;
      bool aiming = b->zombieslap || b->shotgunstate || b->blastertimer;
      int want = aiming ? move : first ? first : b->taloncount > 1 ? int(MOVE_DRAW) : move;
      EXPECT_EQ(move, want) << "seed " << seed;
      if (move > MOVE_WILDCARD && move < MOVE_AIM) {
        EXPECT_LE(b->taloncount, 1) << "seed " << seed;
      }
      if (move == 0) break;
      ASSERT_TRUE(makemove(*b, move)) << "seed " << seed;
    }
  }
  peaklevel();  // a layout where looking ahead pays
  for (uint64_t seed = 1; seed <= 200; seed++) {
    casualclears += casualplay(*dealt(seed, 0)).cardsleft == 0;
    FairPlayer fair;
    fairclears += fairplay(fair, *dealt(seed, 0)).cardsleft == 0;
  }
  EXPECT_LT(casualclears, fairclears);
  EXPECT_GT(casualclears, 0);
}

TEST(Players, StarThresholdsFollowTheFairPlayersResults) {
  // 100 deals: 30 cleared, 20 with one card left, 20 with two, 10 each with 4, 6 and 9.
  std::vector<int> hist(53, 0);
  hist[0] = 30, hist[1] = 20, hist[2] = 20, hist[4] = 10, hist[6] = 10, hist[9] = 10;
  struct Case {
    int aim[3];
    int star3, star2, star1;
  } cases[] = {
      // Two stars never go to exactly one card count: with three for a clear, two reach 2.
      {{90, 60, 25}, 0, 2, 6},    // 90% win needs 6 left; 3 stars for a clear (30%)
      {{80, 50, 45}, 0, 2, 4},    // 45% at most: only clears; 2 stars nearest 50% is 1
      {{70, 70, 52}, 1, 3, 3 + 1},  // the marks stay apart
      {{100, 90, 10}, 0, 6, 9},   // even 10% is below the clear rate: 0
  };
  for (const Case& k : cases) {
    int s3, s2, s1;
    ASSERT_TRUE(thresholdsfor(hist, 100, 30, k.aim, s3, s2, s1));
    EXPECT_EQ(s3, k.star3) << k.aim[0] << " " << k.aim[1] << " " << k.aim[2];
    EXPECT_EQ(s2, k.star2) << k.aim[0] << " " << k.aim[1] << " " << k.aim[2];
    EXPECT_EQ(s1, k.star1) << k.aim[0] << " " << k.aim[1] << " " << k.aim[2];
  }
  int s3, s2, s1;
  EXPECT_FALSE(thresholdsfor(hist, 0, 30, cases[0].aim, s3, s2, s1));
}
