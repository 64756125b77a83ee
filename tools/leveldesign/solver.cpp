#include "solver.h"

#include <algorithm>

#include "solitaire/autoplay.h"

namespace {

struct State {
  uint64_t present;
  uint64_t open;  // the cards of `present` that nothing covers
  int talon;      // the Board's taloncount: a draw is possible while it is above 1
  int stable;     // stable code
  int bar;        // wildcards held: bit k for wildcard k
  int tools;      // bit 0 ravens gone, bit 1 jungle gone, bits 2..3 chain cutters taken
  int power;      // PW_*; the joker as PW_JOKER + moves left - 1
};

bool joker(const State& st) { return st.power >= PW_JOKER; }
bool aiming(const State& st) { return st.power >= PW_SLAP && st.power <= PW_BLAST; }

// The picture's obstacle masks, and the cards taken at once whenever they are free: tools,
// gold and wildcards never change the stable, so taking them can only help.
struct Masks {
  uint64_t raven = 0, jungle = 0, chain = 0, doublechain = 0, forced = 0, extra = 0, wild = 0;
};

Masks masksof(const DealView& v) {
  Masks m;
  for (int s = 1; s <= v.slots; s++) {
    if (!(v.cards & bit(s))) continue;
    switch (v.obstacle[s]) {
      case OB_RAVEN: m.raven |= bit(s); break;
      case OB_JUNGLE: m.jungle |= bit(s); break;
      case OB_CHAIN: m.chain |= bit(s); break;
      case OB_DOUBLECHAIN: m.doublechain |= bit(s); break;
    }
    if (v.special[s] == SP_TOOL || v.special[s] == SP_GOLD || v.special[s] == SP_WILDCARD)
      m.forced |= bit(s);
    if (v.special[s] == SP_EXTRA) m.extra |= bit(s);
    if (v.special[s] == SP_WILDCARD) m.wild |= bit(s);
  }
  return m;
}

uint64_t blocked(const Masks& m, int tools) {
  int cutters = (tools >> 2) & 3;
  return ((tools & 1) ? 0 : m.raven) | ((tools & 2) ? 0 : m.jungle) |
         (cutters >= 1 ? 0 : m.chain) | (cutters >= 2 ? 0 : m.doublechain);
}

// One move's worth of the joker's time.
void tick(State& st) {
  if (joker(st)) st.power = st.power == PW_JOKER ? PW_NONE : st.power - 1;
}

// A card leaves the board, taken or knocked away: a tool clears its obstacles, a wildcard
// goes to the bar.
void remove(const DealView& v, State& st, int s) {
  st.open = (st.open & ~bit(s)) | freedby(v, st.present, s);
  st.present &= ~bit(s);
  if (v.special[s] == SP_TOOL) {
    if (v.tool[s] == OB_RAVEN) st.tools |= 1;
    if (v.tool[s] == OB_JUNGLE) st.tools |= 2;
    if (v.tool[s] == OB_CHAIN && ((st.tools >> 2) & 3) < 2) st.tools += 4;
  } else if (v.special[s] == SP_WILDCARD) {
    st.bar |= 1 << v.wildnumber[s];
  }
}

// The talon card a power turns when it ends (it may find the talon empty).
void powerdraw(const DealView& v, State& st) {
  if (st.talon > 0) st.talon--;
  if (st.talon > 0) st.stable = v.talon[st.talon];
}

struct Search {
  const DealView& v;
  Solver& s;
  Masks m;
  // talonranks[t][r]: the cards of rank r a talon of count t still holds for drawing.
  uint8_t talonranks[53][14] = {};
  uint64_t rankmask[14] = {};     // the board's ordinary cards of each rank
  uint64_t beneath[BOARD_SLOTS + 1] = {};  // every card under each card, however deep
  long nodes = 0;
  bool hit = false;
  int best = 99;
  std::vector<int> line, bestline;

  // Marks the state as seen; false when it was seen before.
  bool visit(const State& st) {
    uint64_t a = st.present | (uint64_t(1) << 63);
    uint64_t b = uint64_t(st.talon) | uint64_t(st.stable) << 8 | uint64_t(st.bar) << 16 |
                 uint64_t(st.tools) << 32 | uint64_t(st.power) << 40;
    uint64_t h = (a * 0x9e3779b97f4a7c15ull) ^ (b * 0xc2b2ae3d27d4eb4full);
    h ^= h >> 29;
    for (uint32_t i = uint32_t(h) & s.mask;; i = (i + 1) & s.mask) {
      uint64_t& ka = s.table[2 * size_t(i)];
      uint64_t& kb = s.table[2 * size_t(i) + 1];
      if (ka == 0) {
        ka = a;
        kb = b;
        s.used.push_back(i);
        return true;
      }
      if (ka == a && kb == b) return false;
    }
  }

  bool more() const { return !hit && best > 0; }

  // The cards that can never leave the board (a lower bound on the cards left): an ordinary
  // card that the stable does not take now and whose neighbour ranks are gone from the
  // talon and from the board, but for cards lying under it (they cannot come before it),
  // and every card under such a card. Powers can take any card, so with any power in reach
  // nothing counts as lost; nor with a wildcard held or still on the board.
  int lost(const State& st) const {
    if (st.bar || st.power || (st.present & (m.extra | m.wild))) return 0;
    uint64_t dead = 0;
    for (uint64_t rest = st.present; rest; rest &= rest - 1) {
      int slot = __builtin_ctzll(rest), r = v.rank[slot];
      if (r == 0 || stablefits[st.stable][r]) continue;
      int lo = r == 1 ? 13 : r - 1, hi = r == 13 ? 1 : r + 1;
      if (talonranks[st.talon][lo] || talonranks[st.talon][hi]) continue;
      if ((rankmask[lo] | rankmask[hi]) & st.present & ~beneath[slot]) continue;
      dead |= bit(slot);
    }
    for (uint64_t grow = dead; grow;) {
      uint64_t next = 0;
      for (; grow; grow &= grow - 1) next |= v.below[__builtin_ctzll(grow)];
      grow = next & st.present & ~dead;
      dead |= grow;
    }
    return popcount64(dead);
  }

  void child(const State& c, int move) {
    line.push_back(move);
    dfs(c);
    line.pop_back();
  }

  // The aims of a waiting slap, shot or blaster; with nothing to aim at the power ends and
  // the next talon card turns.
  void aim(const State& st, uint64_t open) {
    uint64_t targets = open & ~m.extra;
    if (st.power != PW_BLAST) targets &= ~blocked(m, st.tools);
    if (targets == 0) {
      State c = st;
      c.power = PW_NONE;
      powerdraw(v, c);
      dfs(c);
      return;
    }
    uint64_t piles = 0;  // the blaster aims at piles: one aim a pile
    for (uint64_t rest = targets; rest && more(); rest &= rest - 1) {
      int slot = __builtin_ctzll(rest);
      State c = st;
      if (st.power == PW_BLAST) {
        if (piles & bit(slot)) continue;
        piles |= v.pile[slot];
        for (uint64_t p = v.pile[slot] & c.present; p; p &= p - 1) remove(v, c, __builtin_ctzll(p));
      } else {
        remove(v, c, slot);
      }
      if (st.power == PW_SHOT2) {
        c.power = PW_SHOT1;
      } else {
        c.power = PW_NONE;
        powerdraw(v, c);
      }
      child(c, MOVE_AIM + slot);
    }
  }

  void dfs(State st) {
    size_t mark = line.size();
    if (!aiming(st))
      for (;;) {  // free tools, gold and wildcards are taken at once
        uint64_t f = st.open & m.forced;
        if (!f) break;
        int slot = __builtin_ctzll(f);
        remove(v, st, slot);
        tick(st);
        line.push_back(slot);
      }
    int cur = popcount64(st.present);
    if (cur < best) {
      best = cur;
      bestline = line;
    }
    if (!more() || lost(st) >= best || !visit(st)) {
      line.resize(mark);
      return;
    }
    if (++nodes > s.budget) {
      hit = true;
      line.resize(mark);
      return;
    }
    if (aiming(st)) {
      aim(st, st.open);
      line.resize(mark);
      return;
    }
    uint64_t open = st.open & ~blocked(m, st.tools);
    // Plays, the ones that free the most cards first.
    int cand[BOARD_SLOTS];
    uint64_t freed[BOARD_SLOTS];
    int score[BOARD_SLOTS], n = 0;
    for (uint64_t rest = open; rest; rest &= rest - 1) {
      int slot = __builtin_ctzll(rest);
      bool ok = v.rank[slot] ? joker(st) || stablefits[st.stable][v.rank[slot]]
                             : (m.extra & bit(slot)) != 0;
      if (!ok) continue;
      cand[n] = slot;
      freed[n] = freedby(v, st.present, slot);
      score[n] = popcount64(freed[n]);
      n++;
    }
    for (int i = 1; i < n; i++)  // insertion sort, highest score first
      for (int j = i; j > 0 && score[j] > score[j - 1]; j--) {
        std::swap(score[j], score[j - 1]);
        std::swap(cand[j], cand[j - 1]);
        std::swap(freed[j], freed[j - 1]);
      }
    for (int i = 0; i < n && more(); i++) {
      State c = st;
      int slot = cand[i];
      c.present &= ~bit(slot);
      c.open = (c.open & ~bit(slot)) | freed[i];
      tick(c);
      if (v.rank[slot]) {
        c.stable = v.rank[slot];
      } else {  // an extra card: the stable takes no rank, its power starts
        c.stable = STABLE_DEAD;
        int p = v.power[slot];
        if (p == PW_JOKER)
          c.power = joker(st) ? c.power : PW_JOKER + JOKER_MOVES - 1;
        else
          c.power = p;
      }
      child(c, slot);
    }
    if (st.talon > 1 && more()) {
      State c = st;
      c.talon--;
      c.stable = v.talon[c.talon];
      tick(c);
      child(c, MOVE_DRAW);
    }
    for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH && more(); k++) {
      if (!(st.bar & (1 << k))) continue;
      bool useful = false;
      for (uint64_t rest = open; rest && !useful; rest &= rest - 1)
        useful = stablefits[STABLE_WILD + k][v.rank[__builtin_ctzll(rest)]];
      if (!useful) continue;
      State c = st;
      c.bar &= ~(1 << k);
      c.stable = STABLE_WILD + k;
      tick(c);
      child(c, MOVE_WILDCARD + k);
    }
    line.resize(mark);
  }
};

}  // namespace

void initsolver(Solver& s, int tablebits) {
  s.table.assign(size_t(2) << tablebits, 0);
  s.used.clear();
  s.used.reserve(size_t(1) << (tablebits - 1));
  s.mask = (uint32_t(1) << tablebits) - 1;
}

int solveview(Solver& s, const DealView& v, int stable, std::vector<int>& line, long& nodes,
              bool& budgethit) {
  // The table must keep free entries: the budget never fills more than half of it.
  if (s.table.empty() || long(s.mask / 2) < s.budget) {
    int bits = 10;
    while ((long(1) << (bits - 1)) < s.budget + 1) bits++;
    initsolver(s, bits);
  }
  Search q{v, s, masksof(v), {}, {}, {}, 0, false, 99, {}, {}};
  for (int slot = 1; slot <= v.slots; slot++)
    if ((v.cards & bit(slot)) && v.rank[slot]) q.rankmask[v.rank[slot]] |= bit(slot);
  // beneath: the cards below, then the cards below those, until nothing more is added.
  for (int slot = 1; slot <= v.slots; slot++) q.beneath[slot] = v.below[slot];
  for (bool grew = true; grew;) {
    grew = false;
    for (int slot = 1; slot <= v.slots; slot++) {
      uint64_t more = q.beneath[slot];
      for (uint64_t rest = q.beneath[slot]; rest; rest &= rest - 1) more |= q.beneath[__builtin_ctzll(rest)];
      if (more != q.beneath[slot]) q.beneath[slot] = more, grew = true;
    }
  }
  // A talon of count t can still turn talon[t - 1] down to talon[1].
  for (int t = 2; t <= v.taloncount; t++)
    for (int r = 0; r < 14; r++)
      q.talonranks[t][r] = uint8_t(q.talonranks[t - 1][r] + (v.talon[t - 1] == r));
  State st{v.cards, freeset(v, v.cards), v.taloncount, stable, 0, 0, PW_NONE};
  q.dfs(st);
  for (uint32_t i : s.used) s.table[2 * size_t(i)] = s.table[2 * size_t(i) + 1] = 0;
  s.used.clear();
  line = q.bestline;
  nodes = q.nodes;
  budgethit = q.hit;
  return q.best;
}

SolverResult solvedeal(Solver& s, Board& b) {
  SolverResult r;
  settleboard(b);
  DealView v;
  readdeal(b, v);
  std::vector<int> line;
  r.planned = solveview(s, v, stablecode(b), line, r.nodes, r.budgethit);
  for (int move : line)
    if (b.gamestat != GAME_PLAYING || !makemove(b, move)) {
      r.mismatch = true;
      break;
    }
  r.cardsleft = endautoplay(b, 0);
  if (r.cardsleft != r.planned) r.mismatch = true;
  return r;
}
