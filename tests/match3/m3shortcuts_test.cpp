// The board keeps knowledge from frame to frame so that a frame can pass over work: columns
// whose items are at rest, the items and cells still changing, where a new line can only run,
// the item below each falling item, the lava and oil cells. A copy of the board that has
// forgotten all of it must go on exactly as the board that kept it, frame by frame, through
// whole games of the shipped levels (falls, refills, cascades, bombs, chains, blocks, drops,
// lava, oil, orders and walkers).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "m3fixture.h"
#include "match3/m3player.h"
#include "match3/m3rules.h"

namespace {

bool loadshippedlevels() {
  std::ifstream f(MD_BUILD_DATA_DIR "/levels/levels.lvl", std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  clearlevels();
  std::string error;
  return f && parselevels(ss.str(), error);
}

// The first difference in what the game and the player can see, "" when there is none.
std::string difference(const M3Board& a, const M3Board& b) {
  auto same = [](const char* what, int i, long x, long y) {
    return x == y ? std::string()
                  : std::string(what) + " " + std::to_string(i) + ": " + std::to_string(x) +
                        " against " + std::to_string(y);
  };
  std::string d;
  auto check = [&](const std::string& s) {
    if (d.empty()) d = s;
  };
  for (int i = 1; i <= M3_SLOTS && d.empty(); i++) {
    const M3Item &p = a.item[i], &q = b.item[i];
    check(same("item type", i, p.type, q.type));
    if (p.type == 0) continue;
    const int pv[] = {p.x, p.y, p.falling, p.cell, m3age(a, p), p.land, p.shake, p.hint, p.exploded,
                      p.marked, p.chain, p.unchained};
    const int qv[] = {q.x, q.y, q.falling, q.cell, m3age(b, q), q.land, q.shake, q.hint, q.exploded,
                      q.marked, q.chain, q.unchained};
    for (int f = 0; f < 12; f++) check(same("item field", i * 100 + f, pv[f], qv[f]));
  }
  for (int k = 1; k <= M3_SLOTS && d.empty(); k++) {
    const M3Cell &p = a.cell[k], &q = b.cell[k];
    const int pv[] = {p.exists, p.x,    p.y,    p.kind, p.cover, p.chain, p.special, p.top,
                      p.item,   p.empty, p.glow, p.mark, p.arrow, p.lava, p.oil};
    const int qv[] = {q.exists, q.x,    q.y,    q.kind, q.cover, q.chain, q.special, q.top,
                      q.item,   q.empty, q.glow, q.mark, q.arrow, q.lava, q.oil};
    for (int f = 0; f < 15; f++) check(same("cell field", k * 100 + f, pv[f], qv[f]));
  }
  for (int s = 1; s <= M3_ORDERS && d.empty(); s++) {
    const M3Order &p = a.order[s], &q = b.order[s];
    check(same("order size", s, p.size, q.size));
    check(same("order timer", s, p.timer, q.timer));
    for (int k = 1; k <= M3_PLACES; k++) {
      check(same("order item", s * 100 + k, p.item[k], q.item[k]));
      check(same("order flight", s * 100 + k, p.flight[k], q.flight[k]));
    }
  }
  for (int w = 1; w <= M3_WALKERS && d.empty(); w++) {
    check(same("walker size", w, a.walker[w].size, b.walker[w].size));
    check(same("walker x", w, long(a.walker[w].x * 1000), long(b.walker[w].x * 1000)));
  }
  const int av[] = {a.moves,     a.collected, a.swapa,      a.swapb,      a.swapprog,
                    a.swapphase, a.selcount,  a.selready,   a.stilldelay, a.matchdelay,
                    a.combocount, a.goalcells, a.idletime,  a.hinta,      a.rescuebomb,
                    a.over,      a.result,    a.stars,      a.maxitem,    a.eventcount,
                    a.stats.items, a.stats.ground, a.stats.drops};
  const int bv[] = {b.moves,     b.collected, b.swapa,      b.swapb,      b.swapprog,
                    b.swapphase, b.selcount,  b.selready,   b.stilldelay, b.matchdelay,
                    b.combocount, b.goalcells, b.idletime,  b.hinta,      b.rescuebomb,
                    b.over,      b.result,    b.stars,      b.maxitem,    b.eventcount,
                    b.stats.items, b.stats.ground, b.stats.drops};
  for (size_t f = 0; f < sizeof av / sizeof av[0]; f++) check(same("board field", int(f), av[f], bv[f]));
  for (int e = 0; e < a.eventcount && d.empty(); e++) {
    check(same("event kind", e, a.events[e].kind, b.events[e].kind));
    check(same("event a", e, a.events[e].a, b.events[e].a));
    check(same("event x", e, a.events[e].x, b.events[e].x));
  }
  Rng ra = a.rng, rb = b.rng;
  check(same("next random draw", 0, rngrange(ra, 1, 1 << 30), rngrange(rb, 1, 1 << 30)));
  return d;
}

// A game of the greedy player on `level`; every frame is run on the board and on a copy
// that forgot what it knew. Returns the frame of the first difference (0 none).
int firstdifference(int level, uint64_t seed, int frames, std::string& what, int& moves) {
  auto board = std::make_unique<M3Board>();
  auto copy = std::make_unique<M3Board>();
  M3Board& b = *board;
  M3Carry carry;
  m3prepare(b, leveldef(level), carry, seed);
  b.relaxed = 1;
  M3Input in;
  struct Press { int slot, down; } plan[3];
  int planned = 0, step = 0, calm = 0;
  moves = 0;
  for (int f = 1; f <= frames && !b.over; f++) {
    if (f == 3) m3nogroups(b);
    in.levelframes = f;
    in.mousedown = 0;
    in.mousex = in.mousey = -1000;
    if (step < planned) {
      const Press& p = plan[step++];
      if (p.slot) in.mousex = b.item[p.slot].x + b.boardxoff, in.mousey = b.item[p.slot].y;
      in.mousedown = p.down;
    }
    in.mouseheld = in.mousedown ? in.mouseheld + 1 : 0;
    *copy = b;
    m3dropcache(*copy);
    m3frame(b, in);
    m3frame(*copy, in);
    what = difference(b, *copy);
    if (!what.empty()) return f;
    b.eventcount = 0;
    if (step < planned) continue;
    planned = step = 0;
    calm = f > 150 && m3inputopen(b, in) && m3settled(b) ? calm + 1 : 0;
    M3Choice ch;
    if (calm < 20 || !m3choosemove(b, ch)) continue;
    if (ch.bomb) plan[0] = {ch.bomb, 1}, plan[1] = {0, 0}, planned = 2;
    else plan[0] = {ch.a, 1}, plan[1] = {ch.b, 1}, plan[2] = {0, 0}, planned = 3;
    calm = 0;
    moves++;
  }
  return 0;
}

}  // namespace

TEST(M3Shortcuts, ABoardThatForgetsWhatItKnowsPlaysTheSameGame) {
  ASSERT_TRUE(loadshippedlevels());
  // Lava and drops (16), oil (20), chains and impatient zombies with walkers (30), blocks and
  // the widest boards (55, 85), everything at once (95).
  for (int level : {6, 16, 20, 30, 55, 85, 95})
    for (uint64_t seed : {1, 2}) {
      std::string what;
      int moves = 0;
      int frame = firstdifference(level, seed, 3000, what, moves);
      EXPECT_EQ(frame, 0) << "level " << level << " seed " << seed << ": " << what;
      EXPECT_GE(moves, 10) << "level " << level << " seed " << seed;
    }
  clearlevels();
}
