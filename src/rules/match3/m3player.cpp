// The simulator's match-three player: a greedy look at the settled board, and whole games
// played through the board's frames with pointer presses.
#include "match3/m3player.h"

#include <memory>
#include <utility>

#include "match3/m3rules.h"

namespace {

// The settled board as a grid: the item and ground on each place.
struct View {
  int type[M3_COLS + 2][M3_ROWS + 2] = {};
  int slot[M3_COLS + 2][M3_ROWS + 2] = {};
  int chain[M3_COLS + 2][M3_ROWS + 2] = {};
  int ground[M3_COLS + 2][M3_ROWS + 2] = {};  // -1: no cell
  // For each colour: the lowest armour among the places that want it now (99: none).
  int want[ITEM_COLOURS + 1] = {};
};

void buildview(const M3Board& b, View& v) {
  for (int c = 0; c <= M3_COLS + 1; c++)
    for (int r = 0; r <= M3_ROWS + 1; r++) v.ground[c][r] = -1;
  for (int n = 0; n < b.livecells; n++) {
    const M3Cell& cell = b.cell[b.livecell[n]];
    int c = cell.x / M3_PITCH, r = (cell.y + 20) / M3_PITCH;
    if (c < 1 || c > M3_COLS || r < 1 || r > M3_ROWS) continue;
    v.ground[c][r] = cell.kind;
    int i = cell.item;
    if (!validitem(i) || b.item[i].type == 0 || b.item[i].falling) continue;
    v.type[c][r] = b.item[i].type;
    v.slot[c][r] = i;
    v.chain[c][r] = b.item[i].chain;
  }
  for (int t = 1; t <= ITEM_COLOURS; t++) v.want[t] = 99;
  for (int s = 1; s <= M3_ORDERS; s++) {
    const M3Order& o = b.order[s];
    if (o.size <= 0 || o.x <= 30 || o.timer <= 0) continue;
    for (int k = 1; k <= M3_PLACES; k++) {
      int t = o.item[k];
      if (iscolour(t) && !o.done[k] && o.armor[k] < v.want[t]) v.want[t] = o.armor[k];
    }
  }
}

int groundvalue(int kind) {
  switch (kind) {
    case GROUND_MOSS: return 3;
    case GROUND_SAND: return 4;
    case GROUND_LAVA: return 8;
    case GROUND_OIL: return 5;
    case GROUND_FIVE: return 3;
    default: return 0;
  }
}

bool inside(int c, int r) { return c >= 1 && c <= M3_COLS && r >= 1 && r <= M3_ROWS; }

bool canswap(const View& v, int c, int r) {
  if (!inside(c, r)) return false;
  int t = v.type[c][r];
  return v.chain[c][r] == 0 && (iscolour(t) || (t >= 9 && t <= 18 && t != ITEM_BOMB));
}

// The places a swap's lines take: a grid of marks and the list of the marked places, so
// that a swap that makes nothing costs nothing and the marks are cleared place by place.
struct Marks {
  bool at[M3_COLS + 2][M3_ROWS + 2] = {};
  int n = 0;
  signed char c[2 * 2 * (M3_COLS + M3_ROWS)], r[2 * 2 * (M3_COLS + M3_ROWS)];
  void mark(int cc, int rr) {
    if (at[cc][rr]) return;
    at[cc][rr] = true;
    c[n] = (signed char)cc;
    r[n] = (signed char)rr;
    n++;
  }
  void clear() {
    for (int k = 0; k < n; k++) at[c[k]][r[k]] = false;
    n = 0;
  }
};

// What a set of marked places would do: its score, 0 when nothing is marked.
int scorematch(const View& v, const Marks& m) {
  if (m.n == 0) return 0;
  int count = 0, fours = 0, score = 0;
  bool colours[ITEM_COLOURS + 1] = {};
  bool block[M3_COLS + 2][M3_ROWS + 2] = {};
  for (int k = 0; k < m.n; k++) {
    int c = m.c[k], r = m.r[k];
    int t = v.type[c][r];
    count++;
    if (t == 4) fours++;
    colours[t] = true;
    score += groundvalue(v.ground[c][r]) * 3;
    if (v.chain[c][r] > 0) score += 4;
    static const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
    for (int n = 0; n < 4; n++) {
      int cc = c + dc[n], rr = r + dr[n];
      if (inside(cc, rr) && isblock(v.type[cc][rr]) && !block[cc][rr]) {
        block[cc][rr] = true;
        score += 6;
      }
    }
  }
  for (int t = 1; t <= ITEM_COLOURS; t++)
    if (colours[t] && v.want[t] <= count) score += 40;
  if (fours >= 4) score += 15;
  return score + count;
}

// The lines through place (c, r) after the exchange, marked.
void marklines(const View& v, int c, int r, Marks& mark) {
  int t = v.type[c][r];
  if (!iscolour(t)) return;
  for (int d = 0; d < 2; d++) {
    int dc = d == 0 ? 1 : 0, dr = d == 0 ? 0 : 1;
    int lo = 0, hi = 0;
    while (inside(c - (lo + 1) * dc, r - (lo + 1) * dr) &&
           v.type[c - (lo + 1) * dc][r - (lo + 1) * dr] == t)
      lo++;
    while (inside(c + (hi + 1) * dc, r + (hi + 1) * dr) &&
           v.type[c + (hi + 1) * dc][r + (hi + 1) * dr] == t)
      hi++;
    if (lo + hi + 1 < 3) continue;
    for (int k = -lo; k <= hi; k++) mark.mark(c + k * dc, r + k * dr);
  }
}

// Whether type t on place (c, r) has a neighbour of its type other than the place (xc, xr)
// it came from: without one it makes no line there.
bool sameneighbour(const View& v, int c, int r, int t, int xc, int xr) {
  static const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
  for (int n = 0; n < 4; n++) {
    int cc = c + dc[n], rr = r + dr[n];
    if ((cc != xc || rr != xr) && inside(cc, rr) && v.type[cc][rr] == t) return true;
  }
  return false;
}

int scoreswap(View& v, Marks& mark, int c1, int r1, int c2, int r2) {
  // Most exchanges make no line at all: those are passed over before anything is marked.
  const int t1 = v.type[c1][r1], t2 = v.type[c2][r2];
  if (!(iscolour(t2) && sameneighbour(v, c1, r1, t2, c2, r2)) &&
      !(iscolour(t1) && sameneighbour(v, c2, r2, t1, c1, r1)))
    return 0;
  std::swap(v.type[c1][r1], v.type[c2][r2]);
  marklines(v, c1, r1, mark);
  marklines(v, c2, r2, mark);
  int s = scorematch(v, mark);
  mark.clear();
  std::swap(v.type[c1][r1], v.type[c2][r2]);
  return s;
}

int scorebomb(const View& v, int c0, int r0) {
  int radius = m3blastradius(2), score = 0;
  int count[ITEM_COLOURS + 1] = {};
  for (int c = 1; c <= M3_COLS; c++)
    for (int r = 1; r <= M3_ROWS; r++) {
      if (v.ground[c][r] < 0 || r == 1) continue;
      int dx = (c - c0) * M3_PITCH, dy = (r - r0) * M3_PITCH;
      if (dx * dx + dy * dy >= radius * radius) continue;  // whole pixels of distance >= radius
      score += groundvalue(v.ground[c][r]) * 3;
      int t = v.type[c][r];
      if (isblock(t)) score += 6;
      if (v.chain[c][r] > 0) score += 4;
      if (iscolour(t)) count[t]++;
    }
  for (int t = 1; t <= ITEM_COLOURS; t++)
    if (count[t] > 0 && v.want[t] <= count[t]) score += 40;
  return score;
}

}  // namespace

bool m3choosemove(const M3Board& b, M3Choice& choice) {
  View v;
  buildview(b, v);
  Marks mark;
  choice = M3Choice{};
  int best = 0, bestbomb = 0, bombscore = 0;
  for (int c = 1; c <= M3_COLS; c++)
    for (int r = 1; r <= M3_ROWS; r++) {
      if (v.type[c][r] == ITEM_BOMB && v.chain[c][r] == 0) {
        int s = scorebomb(v, c, r);
        if (bestbomb == 0 || s > bombscore) bestbomb = v.slot[c][r], bombscore = s;
      }
      if (!canswap(v, c, r)) continue;
      static const int dc[2] = {1, 0}, dr[2] = {0, 1};
      for (int n = 0; n < 2; n++) {
        int c2 = c + dc[n], r2 = r + dr[n];
        if (!canswap(v, c2, r2) || v.type[c][r] == v.type[c2][r2]) continue;
        // Lower matches bring more items down and so more chances of cascades.
        int s = scoreswap(v, mark, c, r, c2, r2) * 16;
        if (s > 0) s += r2;
        if (s > best) {
          best = s;
          choice.a = v.slot[c][r];
          choice.b = v.slot[c2][r2];
          choice.score = s;
        }
      }
    }
  // A bomb costs no move: it goes off whenever its blast serves, or when no swap is left.
  if (bestbomb && (bombscore > 0 || best == 0)) {
    choice = M3Choice{};
    choice.bomb = bestbomb;
    choice.score = bombscore * 16;
    return true;
  }
  return best > 0;
}

M3GameResult m3playgame(int level, uint64_t seed, const M3PlayerParams& params) {
  auto board = std::make_unique<M3Board>();
  M3Board& b = *board;
  M3Carry carry;
  m3prepare(b, leveldef(level), carry, seed);
  b.relaxed = params.relaxed;
  M3GameResult res;
  M3Input in;
  int levelframes = 0, calm = 0;
  // Presses planned for the coming frames: the pointer's place and whether it is down.
  struct Press {
    int slot, down;
  } plan[3];
  int planned = 0, step = 0;
  auto place = [&](int slot) {
    in.mousex = b.item[slot].x + b.boardxoff;
    in.mousey = b.item[slot].y;
  };
  for (res.frames = 0; res.frames < params.maxframes; res.frames++) {
    if (levelframes == 3) m3nogroups(b);
    levelframes++;
    in.levelframes = levelframes;
    in.mousedown = 0;
    in.mousex = in.mousey = -1000;
    if (step < planned) {
      const Press& p = plan[step++];
      if (p.slot) place(p.slot);
      in.mousedown = p.down;
    }
    in.mouseheld = in.mousedown ? in.mouseheld + 1 : 0;
    m3frame(b, in);
    for (int e = 0; e < b.eventcount; e++)
      if (b.events[e].kind == M3EV_BOMBMADE && b.events[e].a == 50) res.rescues++;
    b.eventcount = 0;
    if (b.over) break;
    if (step < planned) continue;
    planned = step = 0;
    bool calmnow = levelframes > 150 && m3inputopen(b, in) && m3settled(b);
    calm = calmnow ? calm + 1 : 0;
    if (calm < params.think) continue;
    M3Choice ch;
    if (!m3choosemove(b, ch)) continue;  // nothing to do: the rescue bomb will come
    if (ch.bomb) {
      plan[0] = {ch.bomb, 1};
      plan[1] = {0, 0};
      planned = 2;
      res.bombs++;
    } else {
      plan[0] = {ch.a, 1};  // press on the first item,
      plan[1] = {ch.b, 1};  // drag onto its neighbour,
      plan[2] = {0, 0};     // let go
      planned = 3;
    }
    calm = 0;
  }
  res.result = b.over ? b.result : M3_LOST;
  res.timedout = !b.over;
  res.stars = b.result == M3_WON ? b.stars : 0;
  res.moves = b.moves;
  res.collected = b.collected;
  res.goalcells = b.goalcells;
  res.coins = b.coins;
  return res;
}
