// Lines of three or more equal colours: finding them (after a swap, and whenever items come
// to rest), and resolving the match: blocks beside it break, the ground under it clears,
// chains break, bombs go off or are made, the items vanish, orders are fed and coins paid.
#include <cstring>

#include "match3/m3rules.h"

int m3picture(const M3Board& b, int type) {
  return type == ITEM_COLOURS && b.level % 2 == 0 ? ITEM_ALTCOLOUR5 : type;
}

int m3sparkcolour(int type) {
  static const int colour[17] = {7, 2, 4, 1, 9, 5, 9, 8, 8, 7, 9, 2, 4, 8, 6, 8, 1};
  return type >= 0 && type <= 16 ? colour[type] : 7;
}

namespace {

// The non-falling colour items by place, as findlines sees them (the swapped pair with
// their types exchanged while the swap meets).
struct LineIndex {
  short at[M3_COLS + 2][M3IDX_ROWS];
  short off[M3_SLOTS];  // items between the places
  int offcount = 0;
  // The colour each item shows the search, 0 when it takes no part: worked out once, as
  // nothing changes while the search runs.
  signed char seen[M3_SLOTS + 1];
};

int typeseen(const M3Board& b, int s, bool swapping) {
  if (swapping && s == b.swapa) return b.item[b.swapb].type;
  if (swapping && s == b.swapb) return b.item[b.swapa].type;
  return b.item[s].type;
}

bool candidate(const M3Board& b, int s, bool swapping) {
  return iscolour(typeseen(b, s, swapping)) && !b.item[s].falling;
}

int lineitemat(const M3Board& b, const LineIndex& idx, int x, int y) {
  int c, r;
  if (gridplace(x, y, c, r)) return idx.at[c][r];
  for (int k = 0; k < idx.offcount; k++)
    if (b.item[idx.off[k]].x == x && b.item[idx.off[k]].y == y) return idx.off[k];
  return 0;
}

// The item next to s at (dx, dy) among the candidates, when it has type t (0 otherwise).
int sameat(const M3Board& b, const LineIndex& idx, int s, int dx, int dy, int t) {
  int k = lineitemat(b, idx, b.item[s].x + dx, b.item[s].y + dy);
  return k != 0 && idx.seen[k] == t ? k : 0;
}

// The first live item at (x, y) whose type satisfies `want` (0 none).
template <class Want>
int itemwhere(const M3Board& b, int x, int y, Want want) {
  return firstslot(b.colitems[columnentry(x)], b.maxitem, [&](int i) {
    const M3Item& it = b.item[i];
    return it.x == x && it.y == y && want(it.type);
  });
}

// The lines when all of them run through the seed items (the board held none before those
// came to rest, or before the swapped pair exchanged their types): each seed's runs of three
// or more in both directions are marked. Neighbours are found in the column sets as the full
// search's index finds them (the lowest slot on a place).
bool seedlines(const M3Board& b, bool swapping, const short* seeds, int count, bool* marks) {
  auto lineitem = [&](int x, int y) {
    return firstslot(b.colitems[columnentry(x)], b.maxitem, [&](int i) {
      const M3Item& it = b.item[i];
      return it.x == x && it.y == y && candidate(b, i, swapping);
    });
  };
  bool any = false;
  for (int n = 0; n < count; n++) {
    const int s = seeds[n];
    if (!validitem(s) || !candidate(b, s, swapping)) continue;
    const int t = typeseen(b, s, swapping), x = b.item[s].x, y = b.item[s].y;
    for (int d = 0; d < 2; d++) {
      const int dx = d == 0 ? 0 : M3_PITCH, dy = d == 0 ? M3_PITCH : 0;
      int run[2 * (M3_COLS + M3IDX_ROWS) + 1], len = 0;
      run[len++] = s;
      for (int sign = -1; sign <= 1; sign += 2)
        for (int k = 1;; k++) {
          int j = lineitem(x + sign * k * dx, y + sign * k * dy);
          if (j == 0 || typeseen(b, j, swapping) != t) break;
          run[len++] = j;
        }
      if (len < 3) continue;
      any = true;
      for (int k = 0; k < len; k++) marks[run[k]] = true;
    }
  }
  return any;
}

// Every line on the board (the swapped pair with their types exchanged while the swap meets).
bool alllines(const M3Board& b, bool swapping, bool* marks) {
  LineIndex idx;
  std::memset(idx.at, 0, sizeof idx.at);
  idx.offcount = 0;
  const int maxitem = b.maxitem;
  for (int i = maxitem; i >= 1; i--) {
    idx.seen[i] = (signed char)(candidate(b, i, swapping) ? typeseen(b, i, swapping) : 0);
    if (!idx.seen[i]) continue;
    int c, r;
    if (gridplace(b.item[i].x, b.item[i].y, c, r)) idx.at[c][r] = short(i);
    else idx.off[idx.offcount++] = short(i);
  }
  static const int dir[2][2] = {{0, M3_PITCH}, {M3_PITCH, 0}};  // vertical, horizontal
  bool any = false;
  for (int d = 0; d < 2; d++)
    for (int i = 1; i <= maxitem; i++) {
      int t = idx.seen[i], dx = dir[d][0], dy = dir[d][1];
      if (!t) continue;
      int before = sameat(b, idx, i, -dx, -dy, t);
      int after = before ? sameat(b, idx, i, dx, dy, t) : 0;
      if (before && after) {
        marks[i] = marks[before] = marks[after] = true;
        any = true;
      }
    }
  return any;
}

// What the lines found lead to: a match ready to resolve, or a swap that made none moving
// back, or a board known to hold no line.
void finishlines(M3Board& b, bool swapping, const bool* marks, bool any) {
  b.linesknown = 0;
  if (!any) {
    if (swapping) {
      b.swapphase = 2;  // the pair moves back, and the swap costs no move
      b.moves--;
    } else {
      b.nolines = 1;
    }
    return;
  }
  int n = 0;
  for (int i = 1; i <= b.maxitem; i++) {
    if (!marks[i]) continue;
    b.sellist[++n] = i;
    b.item[i].marked = 1;
    if (validcell(b.item[i].cell)) b.cell[b.item[i].cell].mark = 1, m3wakecell(b, b.item[i].cell);
  }
  b.selcount = n;
  if (b.swapa && marks[b.swapa]) b.swaphita = b.swapa;
  if (b.swapb && marks[b.swapb]) b.swaphitb = b.swapb;
  b.selready = 1;
  if (swapping) {
    int t = b.item[b.swapa].type;
    b.item[b.swapa].type = b.item[b.swapb].type;
    b.item[b.swapb].type = t;
    b.swapa = b.swapb = b.swapprog = b.swapphase = 0;
    b.swapdxa = b.swapdya = b.swapdxb = b.swapdyb = 0;
    markchanged(b);
  }
  b.linesknown = 1;
}

}  // namespace

void m3findlines(M3Board& b) {
  bool swapping = b.swapprog == 72;
  if (!swapping && b.nolines) return;
  bool marks[M3_SLOTS + 1] = {};
  bool any = false;
  if (b.nolines || b.linesome) {
    // Any line runs through the seeds, or through the swapped pair.
    short seeds[M3_SLOTS + 2];
    int n = 0;
    if (b.linesome)
      for (int k = 0; k < b.lineseeds; k++) seeds[n++] = b.lineseed[k];
    if (swapping) seeds[n++] = short(b.swapa), seeds[n++] = short(b.swapb);
    any = seedlines(b, swapping, seeds, n, marks);
  } else {
    any = alllines(b, swapping, marks);
  }
  // A swap that makes no line moves back: the board is as it was, seeds and all.
  if (!swapping) b.linesome = b.lineseeds = 0;
  finishlines(b, swapping, marks, any);
}

void m3resolvematch(M3Board& b) {
  if (!b.selready) return;
  // Every line on the board is in the match (or there is none): what the match does only takes
  // items away, chains off and colours into bombs, so afterwards a line can only run through
  // what is left of the match.
  const bool known = b.linesknown || b.nolines;
  b.linesknown = 0;
  short seeds[M3_SLOTS];
  int seedcount = 0;
  for (int k = 1; k <= M3_SLOTS; k++)
    if (validitem(b.sellist[k])) seeds[seedcount++] = short(b.sellist[k]);
  b.bombmade = 0;
  int fours = 0, last = 0;
  for (int k = 1; k <= M3_SLOTS; k++) {
    int s = b.sellist[k];
    if (!validitem(s)) continue;
    last = k;
    if (b.item[s].type == 4) fours++;
  }
  for (int i = 1; i <= b.maxitem; i++) {
    M3Item& it = b.item[i];
    if (!isboarditem(it.type)) continue;
    if (validcell(it.cell)) b.cell[it.cell].arrow = b.cell[it.cell].mark = 0;
    it.marked = 0;
  }
  struct Colour {
    int type = 0, x = 0, y = 0, size = 0;
    bool set = false;
  } first, second;
  int removed = 0, recorded = 0;
  long sumx = 0, sumy = 0;
  if (b.selcount > 2) {
    b.matchdelay = 50;
    int s1 = 0;
    for (int k = 1; k <= M3_SLOTS && !s1; k++)
      if (validitem(b.sellist[k])) s1 = b.sellist[k];
    recordevent(b, M3EV_MATCH, b.combocount, 0, 0, s1 ? b.item[s1].x : 0, s1 ? b.item[s1].y : 0);
    b.combocount++;
    b.combotimer = 50;
    b.stats.matches++;
    for (int k = 1; k <= M3_SLOTS; k++) {
      int s = b.sellist[k];
      if (!validitem(s)) continue;
      int x = b.item[s].x, y = b.item[s].y;
      static const int nx[4] = {-M3_PITCH, M3_PITCH, 0, 0}, ny[4] = {0, 0, -M3_PITCH, M3_PITCH};
      for (int n = 0; n < 4; n++) {
        int blk = itemwhere(b, x + nx[n], y + ny[n], [](int t) { return isblock(t); });
        if (blk) m3stonecheck(b, blk);
      }
      // The colour the item feeds is noted first: the chain's last hit or the bomb may take
      // the item away.
      const int fed = b.item[s].type;
      m3clearground(b, cellindexat(b, x, y), false);
      m3unchain(b, s);
      m3explodebomb(b, s, 2);
      int t = b.item[s].type;
      if (!first.set) first = {fed, x, y, b.selcount, true};
      else if (fed != first.type) second = {fed, x, y, b.selcount, true};
      bool madebomb = false;
      bool swapped = s == b.swaphita || s == b.swaphitb;
      bool cascade = b.swaphita == 0 && b.swaphitb == 0 && k == last;
      if (t == 4 && !b.bombmade && fours >= 4 && (swapped || cascade)) {
        b.item[s].type = ITEM_BOMB;
        b.bombmade = 1;
        madebomb = true;
        markchanged(b);
        recordevent(b, M3EV_BOMBMADE, 30, s, 0, x, y);
        m3log("d", "Bombe bauen");
      }
      M3Item& it = b.item[s];
      if (it.type > 0 && !madebomb && it.chain == 0) {
        recordevent(b, M3EV_REMOVED, m3picture(b, it.type), s, 0, x, y);
        b.stats.items++;
        removed++;
        if (recorded < M3_COINPOSITIONS) {
          sumx += x - 5;
          sumy += y;
          recorded++;
        }
        if (validcell(it.cell)) b.cell[it.cell].item = 0;
        deleteitem(b, s);
      }
    }
  }
  b.selcount = b.swaphita = b.swaphitb = 0;
  std::memset(b.sellist, 0, sizeof b.sellist);
  if (first.set) m3feedorder(b, first.x, first.y, first.type, first.size);
  if (second.set) m3feedorder(b, second.x, second.y, second.type, second.size);
  if (removed > 0) {
    b.coins += removed * coinspermatch;
    recordevent(b, M3EV_COINS, removed, removed * coinspermatch, 0, int(sumx / recorded),
                int(sumy / recorded));
  }
  b.selready = 0;
  if (known) {
    b.nolines = 0;
    b.linesome = 1;
    b.lineseeds = seedcount;
    for (int k = 0; k < seedcount; k++) b.lineseed[k] = seeds[k];
  }
}
