// Falling and refilling: every item that nothing holds falls 12 pixels a frame until it
// rests 72 pixels above another item or a floor marker; items rest on the cell under them;
// drop items that reach the floor are collected; empty refill cells get a new item.
#include <cstring>

#include "match3/m3rules.h"

namespace {

// Whether `other` holds item i up: same column, lower on the screen by at most one pitch.
inline bool holds(const M3Item& it, const M3Item& other) {
  return other.type != 0 && other.x == it.x && other.y > it.y && other.y <= it.y + M3_PITCH;
}

// The nearest item below item i in its column (0 none), among the column's items (all types,
// floor markers too). An item whose x is off the grid (never made by the game) is compared
// with every item.
int nearestbelow(const M3Board& b, int i) {
  const M3Item& it = b.item[i];
  int best = 0;
  auto consider = [&](int j) {
    const M3Item& o = b.item[j];
    if (j == i || o.type == 0 || o.x != it.x || o.y <= it.y) return;
    if (best == 0 || o.y < b.item[best].y) best = j;
  };
  if (gridcol(it.x) >= 0) {
    forslots(b.colitems[gridcol(it.x)], b.maxitem, consider);
  } else {
    for (int j = 1; j <= b.maxitem; j++) consider(j);
  }
  return best;
}

// nearestbelow, remembered per item while its column keeps its stamp.
int nearestbelowkept(M3Board& b, int i) {
  const M3Item& it = b.item[i];
  const int c = gridcol(it.x);
  if (c < 0) return nearestbelow(b, i);
  if (b.belowstamp[i] != 0 && b.belowstamp[i] == b.colstamp[c]) return b.below[i];
  int j = nearestbelow(b, i);
  b.below[i] = short(j);
  b.belowstamp[i] = b.colstamp[c];
  return j;
}

// A drop item is collected when a floor marker is among what holds it.
bool onfloor(const M3Board& b, int i) {
  const M3Item& it = b.item[i];
  int c = gridcol(it.x);
  if (c < 0) return false;
  bool found = false;
  forslots(b.colitems[c], b.maxitem, [&](int j) {
    found = found || (j != i && b.item[j].type == ITEM_FLOOR && holds(it, b.item[j]));
  });
  return found;
}

// Whether item i, at rest, still rests where it is on the item it rested on last: its fall
// step would change nothing (a drop item is left to the full step, which looks for the floor).
inline bool stillresting(const M3Board& b, int i) {
  const M3Item& it = b.item[i];
  return !it.falling && it.land != -1 && !isdropitem(it.type) && validitem(it.support) &&
         it.support != i && holds(it, b.item[it.support]);
}

// Up to 12 one-pixel steps of item i: it stops at the first step where something holds it.
// Returns true when it moved or was collected.
bool fallstep(M3Board& b, int i) {
  M3Item& it = b.item[i];
  int below = 0;
  if (validitem(it.support) && it.support != i && holds(it, b.item[it.support]))
    below = it.support;
  else
    below = nearestbelowkept(b, i);
  int gap = below ? b.item[below].y - it.y - M3_PITCH : M3_PITCH;  // pixels it can drop
  // Each step tests first, then moves a pixel: after 12 steps the last pixel is not tested
  // until the next frame.
  if (!below || gap >= 12) {
    it.y += 12;
    it.land = -1;
    return true;
  }
  bool moved = gap > 0;
  if (gap > 0) {
    it.y += gap;
    it.land = -1;
  }
  // It rests now.
  it.support = below;
  it.falling = 0;
  if (it.land == -1) {
    it.land = 6;
    m3wakeitem(b, i);
  }
  if (isdropitem(it.type) && onfloor(b, i)) {
    recordevent(b, M3EV_DROP, it.type, 0, 0, it.x, it.y);
    deleteitem(b, i);
    b.stats.drops++;
    return true;
  }
  return moved;
}

}  // namespace

namespace {

// The cells by grid place for the linking, the cells of each column and the refill cells:
// cells never move, so these are made again only when cells are added.
void mapcells(M3Board& b) {
  auto& cellmap = b.cellmap;
  std::memset(cellmap, 0, sizeof cellmap);
  b.mappedcells = b.livecells;
  short count[M3_COLS + 3] = {};
  b.topcells = 0;
  for (int n = 0; n < b.livecells; n++) {
    int k = b.livecell[n];
    const M3Cell& c = b.cell[k];
    int cc = c.x / M3_PITCH, rr = (c.y + 20) / M3_PITCH;
    if (c.x % M3_PITCH == 0 && (c.y + 20) % M3_PITCH == 0 && cc >= 0 && cc <= M3_COLS + 1 &&
        rr >= 0 && rr <= M3_ROWS + 1 && cellmap[cc][rr] == 0)
      cellmap[cc][rr] = short(k);
    count[columnentry(c.x)]++;
    if (c.top) b.topcell[b.topcells++] = short(k);
  }
  b.colcellfirst[0] = 0;
  for (int e = 0; e <= M3_COLS + 2; e++) b.colcellfirst[e + 1] = short(b.colcellfirst[e] + count[e]);
  short at[M3_COLS + 3];
  for (int e = 0; e <= M3_COLS + 2; e++) at[e] = b.colcellfirst[e];
  for (int n = 0; n < b.livecells; n++) {
    int k = b.livecell[n];
    b.cellsbycolumn[at[columnentry(b.cell[k].x)]++] = short(k);
  }
}

}  // namespace

void m3dropitems(M3Board& b, int levelframes) {
  bool active = levelframes > 50;
  // Nothing has moved, appeared or vanished since a frame that found every item at rest:
  // this frame would find the same, and every refill cell already holds its item.
  if (active && b.settled && !b.changed) return;
  b.changed = 0;
  b.colstouched = 0;
  if (b.mappedcells != b.livecells) mapcells(b);
  // The columns at rest are passed over by the falls and the linking alike: their items and
  // their cells' links stay as the last pass left them. The rest (and whatever lies off the
  // grid) are visited: their items in slot order, as one set.
  const uint32_t frozen = active ? b.colsatrest : 0;
  uint64_t visit[M3_ITEMWORDS] = {};
  for (uint32_t open = ~frozen & ((1u << (M3_COLS + 3)) - 1); open != 0; open &= open - 1) {
    const int e = __builtin_ctz(open);  // a column not at rest, or the entry off the grid
    for (int w = 0; w < M3_ITEMWORDS; w++) visit[w] |= b.colitems[e][w];
    for (int n = b.colcellfirst[e]; n < b.colcellfirst[e + 1]; n++)
      b.cell[b.cellsbycolumn[n]].item = 0;
  }
  const auto& cellmap = b.cellmap;
  auto cellof = [&](int x, int y) -> int {
    int cc = gridcol(x), rr = gridrow(y);
    return cc < 0 || rr < 0 ? 0 : cellmap[cc][rr];
  };

  // One walk over the items of the columns not at rest, in slot order: each item that nothing
  // holds falls, then it is linked to the cell under it. (An item's fall reads only the places
  // of the items below it, which come to rest before it moves, and never a link; its link
  // reads only its own place, final once it has fallen.)
  // moved: anything moved, appeared or vanished; landed: an item stopped falling; restmoved:
  // an item at rest moved. Only the last two can make a line (falling items take no part in
  // lines, so one that starts to fall cannot make one; items that vanish or appear mark the
  // board changed themselves).
  bool moved = false, landed = false, restmoved = false;
  short came[M3_SLOTS];  // the items that landed or moved at rest
  int comecount = 0;
  // unlinked: an item waits at rest on no cell; a column with an item falling or waiting on no
  // cell is not at rest (unrest), nor one where an item fell (thawed).
  bool unlinked = false, anyfalling = false, stonefalling = false;
  uint32_t unrest = 0, thawed = 0;
  // Old items at rest on no cell go after the walk (taking one away changes no other item's
  // fall or link in it).
  short stray[M3_SLOTS];
  int strays = 0;
  forslots(visit, b.maxitem, [&](int i) {
    M3Item& it = b.item[i];
    if (active && isboarditem(it.type) && it.type != ITEM_STONE && it.chain <= 0 &&
        !stillresting(b, i)) {
      int c = gridcol(it.x);
      if (c >= 0) thawed |= 1u << c;
      int was = it.falling, y = it.y;
      it.falling = 1;
      if (fallstep(b, i)) moved = true;
      bool land = it.type != 0 && was && !it.falling;
      bool restmove = it.type != 0 && !it.falling && it.y != y;
      landed = landed || land;
      restmoved = restmoved || restmove;
      if (land || restmove) came[comecount++] = short(i);
    }
    // The link (an item collected on the floor is gone, its link already cleared).
    it.cell = 0;
    if (!isboarditem(it.type)) return;
    int k = cellof(it.x, it.y);
    if (it.falling || k == 0) {
      int c = gridcol(it.x);
      if (c >= 0) unrest |= 1u << c;
    }
    if (k) {
      it.cell = k;
      M3Cell& c = b.cell[k];
      c.item = i;
      c.empty = 0;
      if (it.type == ITEM_STONE) c.cover = COVER_STONE;
      if (it.type == ITEM_WOOD) c.cover = COVER_WOOD;
    }
    if (it.falling) {
      if (it.type != ITEM_STONE) anyfalling = true;
      else stonefalling = true;
      return;
    }
    if (it.cell != 0) return;
    if (m3age(b, it) > 49) stray[strays++] = short(i);
    else unlinked = true;
  });
  const uint32_t atrest = active ? ((1u << (M3_COLS + 2)) - 1) & ~thawed : 0;
  const bool fell = moved;
  for (int n = 0; n < strays; n++) {
    m3log("d", "killitem - to much");
    deleteitem(b, stray[n]);
    moved = true;
  }
  if (anyfalling) b.stilldelay = 50;

  bool topsfull = true;
  for (int n = 0; n < b.topcells; n++) {
    M3Cell& c = b.cell[b.topcell[n]];
    // A cell linked now (or kept linked in a column at rest) counts from 0.
    c.empty = c.item != 0 ? 1 : c.empty + 1;
    if (c.item != 0) continue;
    topsfull = false;
    // A new item enters two places above its cell and falls in; below a gap of a single
    // place that would be the bottom cell of the column's upper part, whose floor marker
    // would hold it there, so it enters in the gap itself.
    int entry = cellof(c.x, c.y - 2 * M3_PITCH) ? c.y - M3_PITCH : c.y - 2 * M3_PITCH;
    if (c.empty > 5 && newitem(b, c.x, entry, rngrange(b.rng, 1, ITEM_COLOURS), 1, 0)) {
      c.empty = -10;
      moved = true;
    }
  }
  if (landed || restmoved) {
    // A board that held no line can hold one now only through the items that came to rest.
    if (b.nolines) b.linesome = 1, b.lineseeds = 0;
    if (b.linesome && b.lineseeds + comecount <= M3_SLOTS) {
      for (int n = 0; n < comecount; n++) b.lineseed[b.lineseeds++] = came[n];
    } else {
      b.linesome = 0;  // the whole board is searched
    }
    b.nolines = 0;
  }
  b.changed = 0;
  b.settled = active && !moved && !anyfalling && !unlinked && topsfull;
  b.stonefalling = stonefalling;
  b.fallseen = anyfalling || stonefalling;
  b.topsheld = topsfull;
  // Not the columns where an item appeared or vanished in the pass.
  b.colsatrest = atrest & ~unrest & ~b.colstouched;
  if (fell) b.itemsversion++;
}
