// The zombies' orders, the end of the level, the hint and the rescue bomb, and a board kept
// in the player's record and resumed.
#include <gtest/gtest.h>

#include "m3fixture.h"
#include "match3/m3player.h"
#include "match3/m3save.h"
#include "players/playerrecord.h"

namespace {

const int L = 9;

// Orders tested on a board of plain cells with the zombies set by hand.
struct OrderBoard : M3Play {
  OrderBoard(int goal = 5) {
    m3fixturelevel(L, {"ooo", "ooo"}, goal);
    start(L, 2);
    in.levelframes = 200;
  }
  int place(int code, int x, int timer, int colour) {
    m3placeorder(b(), x, 500, code, 0);
    int s = b().ordermax;
    b().order[s].timer = timer;
    for (int k = 1; k <= orderwants(code) && k <= M3_PLACES; k++) b().order[s].item[k] = colour;
    return s;
  }
  static int orderwants(int code) { return code % 100; }
  void update(int frames) {
    for (int f = 0; f < frames; f++) {
      m3updateorders(b(), in);
      for (int e = 0; e < b().eventcount; e++) events.push_back(b().events[e]);
      b().eventcount = 0;
    }
  }
};

}  // namespace

TEST(M3Orders, AMatchServesTheZombieThatWaitedLongest) {
  OrderBoard o;
  int early = o.place(101, 300, 100, 1), late = o.place(101, 600, 300, 1);
  o.place(101, 900, 500, 2);
  m3feedorder(o.b(), 72, 52, 1, 3);
  EXPECT_EQ(o.b().order[late].done[1], 1);
  EXPECT_EQ(o.b().order[early].done[1], 0);
  m3feedorder(o.b(), 72, 52, 1, 3);  // the same colour again: the other zombie
  EXPECT_EQ(o.b().order[early].done[1], 1);
  m3feedorder(o.b(), 72, 52, 1, 3);  // nobody left wants it
  int fed = 0;
  for (int e = 0; e < o.b().eventcount; e++) fed += o.b().events[e].kind == M3EV_FED;
  EXPECT_EQ(fed, 2);
}

TEST(M3Orders, WhoCanBeFed) {
  struct Case {
    int code, timer, colour, size;
    bool fed;
  } cases[] = {
      {101, 10, 3, 3, true},  {101, 0, 3, 3, false},   // not shown yet
      {101, 10, 6, 3, false},                          // no colour
      {301, 10, 3, 3, false}, {301, 10, 3, 4, true},   // armour needs four
      {201, 10, 3, 3, true},
  };
  for (const Case& k : cases) {
    OrderBoard o;
    int s = o.place(k.code, 300, k.timer, 3);
    m3feedorder(o.b(), 72, 52, k.colour, k.size);
    EXPECT_EQ(o.b().order[s].done[1] == 1, k.fed) << k.code << " " << k.timer << " " << k.size;
  }
}

TEST(M3Orders, FedItemsArriveAndSatisfiedZombiesAreReplacedUntilTheGoalIsInSight) {
  OrderBoard o(3);
  int s = o.place(101, 300, 10, 2);
  for (int round = 1; round <= 3; round++) {
    o.b().order[s].item[1] = 2;
    o.b().order[s].timer = 10;
    m3feedorder(o.b(), 72, 52, 2, 3);
    o.update(M3_FLIGHT);
    EXPECT_EQ(o.b().collected, round);
    EXPECT_EQ(o.b().order[s].size > 0, round < 3) << round;  // 3 > goal 3 - 1 zombie
  }
  EXPECT_EQ(o.count(M3EV_SATISFIED), 3);
  EXPECT_EQ(o.count(M3EV_ARRIVED), 3);
}

TEST(M3Orders, AnImpatientZombieGivesUpWalksOffAndLeavesMoss) {
  OrderBoard o;
  int s = o.place(201, 300, 1, 4);
  int giveup = m3patience(1) + 900 - s * 10;
  EXPECT_EQ(m3patience(1), 800);
  EXPECT_EQ(m3patience(2), 1200);
  EXPECT_EQ(m3patience(5), 2000);
  o.update(giveup - 2);
  EXPECT_EQ(o.count(M3EV_GAVEUP), 0);
  o.update(2);
  EXPECT_EQ(o.count(M3EV_GAVEUP), 1);
  EXPECT_EQ(o.count(M3EV_SATISFIED), 1);  // it counts as satisfied
  EXPECT_EQ(o.b().collected, 1);
  int walkers = 0;
  for (int w = 1; w <= M3_WALKERS; w++) walkers += o.b().walker[w].size == 10;
  EXPECT_EQ(walkers, 1);

  // A walker over a plain cell turns it to moss.
  M3Board& b = o.b();
  b.walker[1] = M3Walker{};
  m3addwalker(b, float(b.cell[1].x), float(b.cell[1].y), 10, 2, 1);
  for (int f = 0; f < 40 && b.cell[1].kind == GROUND_PLAIN; f++) m3updatewalkers(b);
  EXPECT_EQ(b.cell[1].kind, GROUND_MOSS);
}

TEST(M3Orders, ABigImpatientZombieKeepsItsOtherWishes) {
  OrderBoard o;
  int s = o.place(205, 300, 1, 4);
  o.update(m3patience(5) + 900);
  EXPECT_EQ(o.count(M3EV_GAVEUP), 1);
  EXPECT_EQ(o.count(M3EV_SATISFIED), 0);
  EXPECT_EQ(o.b().order[s].item[1], 0);
  EXPECT_EQ(o.b().order[s].item[3], 0);
  EXPECT_EQ(o.b().order[s].item[4], 4);
  EXPECT_EQ(o.b().order[s].size, 205);
}

TEST(M3End, WinLossAndStars) {
  struct Case {
    int goalcells, collected, goal, moves, relaxed, limit;
    int result, stars;
  } cases[] = {
      {0, 0, 0, 0, 0, 30, M3_WON, 3},   {0, 2, 2, 10, 0, 30, M3_WON, 3},
      {0, 2, 2, 11, 0, 30, M3_WON, 2},  {0, 2, 2, 21, 0, 30, M3_WON, 1},
      {0, 2, 2, 30, 0, 30, M3_WON, 1},  // the move that reaches the limit may still win
      {0, 2, 2, 5, 1, 30, M3_WON, 1},   // without the limit: one star
      {1, 2, 2, 30, 0, 30, M3_LOST, 0}, {0, 1, 2, 30, 0, 30, M3_LOST, 0},
      {0, 1, 2, 29, 0, 30, M3_RUNNING, 0}, {3, 0, 0, 90, 1, 30, M3_RUNNING, 0},
  };
  for (const Case& k : cases) {
    M3Board* b = new M3Board;
    b->goalcells = k.goalcells;
    b->collected = k.collected;
    b->goal = k.goal;
    b->moves = k.moves;
    b->relaxed = k.relaxed;
    b->movelimit = k.limit;
    b->star2 = 20;
    b->star3 = 10;
    m3winloss(*b);
    EXPECT_EQ(b->result, k.result) << k.goalcells << " " << k.collected << " " << k.moves;
    EXPECT_EQ(b->stars, k.stars) << k.moves;
    // Nothing is decided while something moves.
    M3Board* c = new M3Board(*b);
    c->over = 0, c->result = M3_RUNNING, c->stilldelay = 3;
    m3winloss(*c);
    EXPECT_EQ(c->result, M3_RUNNING);
    delete c;
    delete b;
  }
}

TEST(M3End, ABoardWithoutGroundOrZombiesIsWonOnceItSettles) {
  m3fixturelevel(L, {"ooo", "ooo"}, 0);
  M3Play p;
  p.start(L, 2);
  m3paint(p.b(), {"121", "343"});
  p.run(1);
  EXPECT_EQ(p.b().result, M3_WON);
  EXPECT_EQ(p.b().stars, 3);
}

TEST(M3Hints, AHintAfterLongIdlingAndARescueBombOnlyWhenNoMoveIsLeft) {
  // A board with a move: a hint at the first 150-frame tick after 400 idle frames.
  m3fixturelevel(L, {"ooooo", "ooooo", "ooooo", "ooooo"});
  M3Play p;
  p.start(L, 3);
  m3paint(p.b(), {"45454", "54545", "11515", "45454"});
  p.run(450);
  EXPECT_EQ(p.count(M3EV_HINT), 0);
  p.run(1);  // frame 451
  ASSERT_EQ(p.count(M3EV_HINT), 1);
  int arrows = 0;
  for (int k = 1; k <= M3_SLOTS; k++) arrows += p.b().cell[k].arrow != 0;
  EXPECT_EQ(arrows, 1);
  p.run(600);
  EXPECT_EQ(p.count(M3EV_BOMBMADE), 0);

  // The colours laid on diagonals: no swap makes a line.
  M3Play q;
  q.start(L, 3);
  m3paint(q.b(), {"12312", "23123", "31231", "12312"});
  int a, t, d;
  ASSERT_FALSE(m3findhint(q.b(), a, t, d));
  q.run(150);
  EXPECT_EQ(q.count(M3EV_BOMBMADE), 0);
  q.run(1);  // frame 151, 151 idle frames
  EXPECT_EQ(q.count(M3EV_BOMBMADE), 1);
  EXPECT_EQ(q.b().rescuebomb, 1);
  int bomb = 0;
  for (int i = 1; i <= q.b().maxitem; i++)
    if (q.b().item[i].type == ITEM_BOMB) bomb = i;
  ASSERT_NE(bomb, 0);
  q.frame(q.b().item[bomb].x + q.b().boardxoff, q.b().item[bomb].y, 1);
  EXPECT_EQ(q.count(M3EV_BOMB), 1);
  EXPECT_EQ(q.b().rescuebomb, 0);  // another one may follow
}

TEST(M3Save, ABoardKeptInThePlayerRecordResumesAsItWas) {
  const int P = 1;
  m3fixturelevel(L, {"ZoooS", "oomoo", "ooooo", "iooll"}, 4);
  M3Play p;
  p.start(L, 3);
  m3paint(p.b(), {"45454", "54545", "11515", "45454"});
  p.warmup();
  p.drag(3, 3, 4, 3);
  p.settle();
  ASSERT_EQ(p.b().moves, 1);
  m3boardtoplayer(p.b(), P);
  players[P].adload = 1;
  M3Carry carry;
  m3carryfromplayer(carry, P);
  ASSERT_EQ(carry.resume, 1);
  int emptylow = 0;  // slots freed under the stone at the start stay free
  for (int i = 1; i <= 10; i++) emptylow += carry.snapshot[i][6] == 0;
  EXPECT_GT(emptylow, 0);
  M3Play q;
  m3prepare(q.b(), leveldef(L), carry, 99);
  EXPECT_EQ(q.b().moves, 1);
  EXPECT_EQ(q.b().relaxed, p.b().relaxed);
  for (int c = 1; c <= 5; c++)
    for (int r = 1; r <= 4; r++) {
      EXPECT_EQ(typeon(q.b(), c, r), typeon(p.b(), c, r)) << c << "," << r;
      EXPECT_EQ(kindon(q.b(), c, r), kindon(p.b(), c, r)) << c << "," << r;
    }
  EXPECT_EQ(q.b().order[1].size, 101);
  EXPECT_EQ(q.b().order[1].item[1], p.b().order[1].item[1]);
  EXPECT_EQ(q.b().order[1].timer, p.b().order[1].timer);
  EXPECT_EQ(q.b().ordermax, 1);

  // A damaged snapshot: a fresh board, but the moves stay and no new zombie comes.
  players[P].m3.player_m3board[1][6] = -1;
  m3carryfromplayer(carry, P);
  for (auto& o : carry.order) o = M3Order{};
  M3Play r;
  m3prepare(r.b(), leveldef(L), carry, 99);
  EXPECT_EQ(r.b().moves, 1);
  EXPECT_EQ(r.b().order[1].size, 0);
  EXPECT_EQ(typeon(r.b(), 5, 1), ITEM_STONE);
  for (int c = 1; c <= 4; c++) EXPECT_NE(itemon(r.b(), c, 4), 0) << c;  // 5: under the stone
  players[P].adload = 0;
}

// What happens on the board does not depend on the window: the same moves on a 1920-wide and
// a 1440-wide screen give the same board, the same coins and the same walkers, though the
// walkers of impatient zombies walk off a wider screen later than off a narrow one.
TEST(M3Orders, TheSameMovesGiveTheSameBoardAtEveryWindowWidth) {
  m3fixturelevel(L, {"ooooooooooooooooooo", "ooooooooooooooooooo", "ooooooooooooooooooo",
                     "I.......I.........I"}, 99, 999);
  auto play = [](int width) {
    auto p = std::make_unique<M3Play>();
    p->start(L, 11, 1);
    p->in.screenwidth = width;
    p->warmup();
    int moves = 0;
    for (int f = 0; f < 4000; f++) {
      M3Choice ch;
      if (f % 300 == 0)  // the zombies lose their patience again and again
        for (int s = 1; s <= p->b().ordermax; s++) p->b().order[s].timer = m3patience(1) + 900;
      auto col = [&](int slot) { return p->b().item[slot].x / M3_PITCH; };
      auto row = [&](int slot) { return (p->b().item[slot].y + 20) / M3_PITCH; };
      if (!m3inputopen(p->b(), p->in) || !m3settled(p->b()) || !m3choosemove(p->b(), ch)) {
        p->run(1);
      } else if (ch.bomb) {
        p->frame(p->sx(col(ch.bomb)), celly(row(ch.bomb)), 1);
        p->frame(p->sx(col(ch.bomb)), celly(row(ch.bomb)), 0);
      } else {
        p->drag(col(ch.a), row(ch.a), col(ch.b), row(ch.b));
        moves++;
      }
    }
    EXPECT_GT(moves, 10) << "width " << width;
    EXPECT_GT(p->count(M3EV_GAVEUP), 0) << "width " << width << ": no zombie walked off";
    return p;
  };
  auto wide = play(1920), narrow = play(1440);
  ASSERT_EQ(wide->b().boardxoff, 240);
  ASSERT_EQ(narrow->b().boardxoff, 0);
  const M3Board &w = wide->b(), &n = narrow->b();
  EXPECT_EQ(w.moves, n.moves);
  EXPECT_EQ(w.coins, n.coins);
  EXPECT_EQ(w.stats.items, n.stats.items);
  EXPECT_EQ(wide->count(M3EV_MOSSED), narrow->count(M3EV_MOSSED));
  for (int i = 1; i <= M3_SLOTS; i++) {
    EXPECT_EQ(w.item[i].type, n.item[i].type) << "item " << i;
    EXPECT_EQ(w.item[i].x, n.item[i].x) << "item " << i;
    EXPECT_EQ(w.item[i].y, n.item[i].y) << "item " << i;
    EXPECT_EQ(w.cell[i].kind, n.cell[i].kind) << "cell " << i;
  }
  for (int k = 1; k <= M3_WALKERS; k++) {
    EXPECT_EQ(w.walker[k].size, n.walker[k].size) << "walker " << k;
    EXPECT_EQ(w.walker[k].x, n.walker[k].x) << "walker " << k;
  }
  Rng a = w.rng, b = n.rng;
  EXPECT_EQ(rngrange(a, 1, 1 << 30), rngrange(b, 1, 1 << 30)) << "the boards drew apart";
}
