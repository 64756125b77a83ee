// Falling and refilling: every item that nothing holds falls 12 pixels a frame until it
// rests 72 pixels above another item or a floor marker; items rest on the cell under them;
// drop items that reach the floor are collected; empty refill cells get a new item.
#include <cstring>

#include "match3/m3rules.h"

namespace {

enum { COLUMN_ITEMS = M3_SLOTS };

// The items of each column (all types, floor markers too), for the support test. A column's
// list is made on the first search in it that needs it: most frames every item still rests on
// the item it rested on last, and only the columns where items fall need theirs. (Items keep
// their column while they fall, and one that vanishes meanwhile is passed over as the
// searches pass over empty slots, so a later making finds what an earlier one would.)
struct Columns {
  bool built[M3_COLS + 2] = {};
  short count[M3_COLS + 2];
  short slot[M3_COLS + 2][COLUMN_ITEMS];
};

void buildcolumn(const M3Board& b, Columns& col, int c) {
  col.built[c] = true;
  const int maxitem = b.maxitem, x = c * M3_PITCH;
  int n = 0;
  for (int i = 1; i <= maxitem; i++)
    if (b.item[i].x == x && b.item[i].type != 0) col.slot[c][n++] = short(i);
  col.count[c] = short(n);
}

// Whether `other` holds item i up: same column, lower on the screen by at most one pitch.
inline bool holds(const M3Item& it, const M3Item& other) {
  return other.type != 0 && other.x == it.x && other.y > it.y && other.y <= it.y + M3_PITCH;
}

// The nearest item below item i in its column (0 none). An item whose x is off the grid
// (never made by the game) is compared with every item.
int nearestbelow(const M3Board& b, Columns& col, int i) {
  const M3Item& it = b.item[i];
  int c = gridcol(it.x), best = 0;
  auto consider = [&](int j) {
    const M3Item& o = b.item[j];
    if (j == i || o.type == 0 || o.x != it.x || o.y <= it.y) return;
    if (best == 0 || o.y < b.item[best].y) best = j;
  };
  if (c >= 0) {
    if (!col.built[c]) buildcolumn(b, col, c);
    for (int k = 0; k < col.count[c]; k++) consider(col.slot[c][k]);
  } else {
    for (int j = 1; j <= b.maxitem; j++) consider(j);
  }
  return best;
}

// A drop item is collected when a floor marker is among what holds it.
bool onfloor(const M3Board& b, Columns& col, int i) {
  const M3Item& it = b.item[i];
  int c = gridcol(it.x);
  if (c < 0) return false;
  if (!col.built[c]) buildcolumn(b, col, c);
  for (int k = 0; k < col.count[c]; k++) {
    const M3Item& o = b.item[col.slot[c][k]];
    if (col.slot[c][k] != i && o.type == ITEM_FLOOR && holds(it, o)) return true;
  }
  return false;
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
bool fallstep(M3Board& b, Columns& col, int i) {
  M3Item& it = b.item[i];
  int below = 0;
  if (validitem(it.support) && it.support != i && holds(it, b.item[it.support]))
    below = it.support;
  else
    below = nearestbelow(b, col, i);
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
    b.itemsfading = 1;
  }
  if (isdropitem(it.type) && onfloor(b, col, i)) {
    recordevent(b, M3EV_DROP, it.type, 0, 0, it.x, it.y);
    deleteitem(b, i);
    b.stats.drops++;
    return true;
  }
  return moved;
}

}  // namespace

void m3dropitems(M3Board& b, int levelframes) {
  // Slots above maxitem are empty unless written directly; they are looked at four at once.
  int top = M3_SLOTS;
  for (; top - 3 > b.maxitem; top -= 4)
    if ((b.item[top].type | b.item[top - 1].type | b.item[top - 2].type | b.item[top - 3].type) != 0)
      break;
  for (int i = top; i > b.maxitem; i--)
    if (b.item[i].type != 0) {
      b.maxitem = i;
      b.itemsversion++;
      b.colsatrest = 0;
      break;
    }
  bool active = levelframes > 50;
  // Nothing has moved, appeared or vanished since a frame that found every item at rest:
  // this frame would find the same, and every refill cell already holds its item.
  if (active && b.settled && !b.changed) return;
  b.changed = 0;
  const int version = b.itemsversion;
  // The columns at rest are passed over by the falls and the linking alike: their items and
  // their cells' links stay as the last pass left them.
  const uint32_t frozen = active ? b.colsatrest : 0;
  auto isfrozen = [frozen](int x) {
    int c = gridcol(x);
    return c >= 0 && (frozen >> c & 1u);
  };
  uint32_t atrest = 0;

  // Only live cells and items up to maxitem are ever linked. The falls below read no links
  // (an item collected on the floor finds its old cell already empty), so each item's own
  // link is cleared as it is linked again, in the one pass after the falls.
  forlivecells(b, [&](int, M3Cell& c) {
    if (!isfrozen(c.x)) c.item = 0;
  });
  // moved: anything moved, appeared or vanished; landed: an item stopped falling; restmoved:
  // an item at rest moved. Only the last two can make a line (falling items take no part in
  // lines, so one that starts to fall cannot make one; items that vanish or appear mark the
  // board changed themselves).
  bool moved = false, landed = false, restmoved = false;
  if (active) {
    Columns col;
    const int maxitem = b.maxitem;
    uint32_t thawed = 0;
    for (int i = 1; i <= maxitem; i++) {
      M3Item& it = b.item[i];
      int c = gridcol(it.x);
      if (c >= 0 && (frozen >> c & 1u)) continue;
      if (!isboarditem(it.type) || it.type == ITEM_STONE || it.chain > 0) continue;
      if (stillresting(b, i)) continue;
      if (c >= 0) thawed |= 1u << c;
      int was = it.falling, y = it.y;
      it.falling = 1;
      if (fallstep(b, col, i)) moved = true;
      if (b.item[i].type != 0 && was && !b.item[i].falling) landed = true;
      if (b.item[i].type != 0 && !b.item[i].falling && b.item[i].y != y) restmoved = true;
    }
    atrest = ((1u << (M3_COLS + 2)) - 1) & ~thawed;
  }
  const bool fell = moved;

  // Cells by grid place, for the linking.
  auto& cellmap = b.cellmap;
  if (b.mappedcells != b.livecells) {
    std::memset(cellmap, 0, sizeof cellmap);
    b.mappedcells = b.livecells;
    for (int n = 0; n < b.livecells; n++) {
      int k = b.livecell[n];
      const M3Cell& c = b.cell[k];
      int cc = c.x / M3_PITCH, rr = (c.y + 20) / M3_PITCH;
      if (c.x % M3_PITCH == 0 && (c.y + 20) % M3_PITCH == 0 && cc >= 0 &&
          cc <= M3_COLS + 1 && rr >= 0 && rr <= M3_ROWS + 1 && cellmap[cc][rr] == 0)
        cellmap[cc][rr] = short(k);
    }
  }
  auto cellof = [&](int x, int y) -> int {
    int cc = gridcol(x), rr = gridrow(y);
    return cc < 0 || rr < 0 ? 0 : cellmap[cc][rr];
  };

  // Each item is linked to the cell under it; then, in the same pass, an item at rest on no
  // cell goes when it is old and the rest wait. (An item that goes has no cell, so it never
  // unlinks another; only items at rest are removed, so the falling ones are noted here too.)
  // A column with an item falling or waiting on no cell is not at rest.
  bool unlinked = false, anyfalling = false, stonefalling = false;
  uint32_t unrest = 0;
  const int maxitem = b.maxitem;
  for (int i = 1; i <= maxitem; i++) {
    M3Item& it = b.item[i];
    if (isfrozen(it.x)) continue;
    it.cell = 0;
    if (!isboarditem(it.type)) continue;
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
      continue;
    }
    if (it.cell != 0) continue;
    if (it.age > 49) {
      m3log("d", "killitem - to much");
      deleteitem(b, i);
      moved = true;
    } else {
      unlinked = true;
    }
  }
  if (anyfalling) b.stilldelay = 50;

  bool topsfull = true;
  forlivecells(b, [&](int, M3Cell& c) {
    if (!c.top) return;
    // A cell linked now (or kept linked in a column at rest) counts from 0.
    c.empty = c.item != 0 ? 1 : c.empty + 1;
    if (c.item != 0) return;
    topsfull = false;
    if (c.empty > 5 && newitem(b, c.x, c.y - 2 * M3_PITCH, rngrange(b.rng, 1, ITEM_COLOURS), 1, 0)) {
      c.empty = -10;
      moved = true;
    }
  });
  if (landed || restmoved) b.nolines = 0;
  b.changed = 0;
  b.settled = active && !moved && !anyfalling && !unlinked && topsfull;
  b.stonefalling = stonefalling;
  // Only when no item appeared or vanished in the pass (which clears the columns anyway).
  b.colsatrest = b.itemsversion == version ? atrest & ~unrest : 0;
  if (fell) b.itemsversion++;
}
