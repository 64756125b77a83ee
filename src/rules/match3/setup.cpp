// The board's tables, and a level's grid turned into cells and items: the grid scan, the
// floor markers, the filling, the dressing with drop items, blocks and chains, and the
// resume from the player's snapshot; then the start board cleaned of ready-made lines.
#include <cstring>

#include "match3/m3codes.h"
#include "match3/m3rules.h"
#include "solitaire/levels.h"

void markchanged(M3Board& b) {
  markcolumnchanged(b, -1);
}

void markcolumnchanged(M3Board& b, int x) {
  int c = gridcol(x);
  uint32_t cols = c >= 0 ? 1u << c : ~0u;
  b.itemsversion++;
  b.colsatrest &= ~cols;
  b.colstouched |= cols;
  b.changed = 1;
  b.settled = 0;
  b.nolines = 0;
  b.linesome = 0;
  b.linesknown = 0;
}

int m3boardxoff(int screenwidth, int previous) {
  switch (screenwidth) {
    case 1920: return 240;
    case 1800: return 180;
    case 1728: return 144;
    case 1440: return 0;
    default: return previous;
  }
}

int newcell(M3Board& b, int x, int y, int exists, int kind, int special, int cover, int chain) {
  for (int i = 1; i <= M3_SLOTS; i++) {
    if (b.cell[i].exists != 0) continue;
    M3Cell& c = b.cell[i];
    c = M3Cell{};
    c.exists = exists;
    c.x = x;
    c.y = y;
    c.kind = kind;
    c.special = special;
    c.cover = cover;
    c.chain = chain;
    c.lava = kind == GROUND_LAVA ? 40 : 0;
    b.groundversion++;
    if (exists) {
      if (i != b.livecells + 1) b.cellsfirst = 0;
      int n = b.livecells++;
      for (; n > 0 && b.livecell[n - 1] > i; n--) b.livecell[n] = b.livecell[n - 1];
      b.livecell[n] = short(i);
    }
    return i;
  }
  return 0;
}

void m3indexitems(M3Board& b) {
  std::memset(b.colitems, 0, sizeof b.colitems);
  for (int e = 0; e <= M3_COLS + 2; e++) b.colstamp[e] = ++b.stamps;
  for (int i = 1; i <= M3_SLOTS; i++) {
    if (b.item[i].type == 0) continue;
    b.colitems[columnentry(b.item[i].x)][i / 64] |= uint64_t(1) << (i % 64);
    const M3Item& it = b.item[i];
    if (it.shake > 0 || it.land > 0 || it.hint > 0) m3wakeitem(b, i);
  }
}

void m3dropcache(M3Board& b) {
  static_cast<M3Cache&>(b) = M3Cache{};
  for (M3Item& it : b.item) it.support = 0;
  for (int k = 1; k <= M3_SLOTS; k++)  // in slot order, as newcell keeps them
    if (b.cell[k].exists) {
      if (k != b.livecells + 1) b.cellsfirst = 0;
      b.livecell[b.livecells++] = short(k);
    }
  m3indexitems(b);
  for (int k = 1; k <= M3_SLOTS; k++)
    if (b.cell[k].glow > 0 || (b.cell[k].mark > 0 && b.cell[k].mark < 5)) m3wakecell(b, k);
}

int newitem(M3Board& b, int x, int y, int type, int falling, int chaincell) {
  for (int i = 1; i <= M3_SLOTS; i++) {
    if (b.item[i].type != 0) continue;
    M3Item& it = b.item[i];
    it = M3Item{};
    it.type = type;
    it.x = x;
    it.y = y;
    it.falling = falling;
    if (validcell(chaincell)) it.chain = b.cell[chaincell].chain;
    if (i > b.maxitem) b.maxitem = i;
    it.born = b.itemsteps;
    b.colitems[columnentry(x)][i / 64] |= uint64_t(1) << (i % 64);
    b.colstamp[columnentry(x)] = ++b.stamps;
    // A falling item takes no part in a line until it lands (which dropitems notes), so a
    // board known to hold no line still holds none.
    int nolines = b.nolines, linesome = b.linesome;
    markcolumnchanged(b, x);
    if (falling) b.nolines = nolines, b.linesome = linesome;
    return i;
  }
  return 0;
}

void deleteitem(M3Board& b, int slot) {
  if (!validitem(slot)) return;
  M3Item& it = b.item[slot];
  if (validcell(it.cell) && b.cell[it.cell].item == slot) b.cell[it.cell].item = 0;
  b.colitems[columnentry(it.x)][slot / 64] &= ~(uint64_t(1) << (slot % 64));
  b.colstamp[columnentry(it.x)] = ++b.stamps;
  it.type = 0;
  it.chain = 0;
  it.marked = 0;
  it.falling = 0;
  it.cell = 0;
  markcolumnchanged(b, it.x);
}

int cellindexat(const M3Board& b, int x, int y) {
  // On a grid place, the fall pass's map holds the first cell there once it has been made.
  const int c = gridcol(x), r = gridrow(y);
  if (b.mappedcells == b.livecells && c >= 0 && r >= 0) return b.cellmap[c][r];
  for (int n = 0; n < b.livecells; n++) {
    int i = b.livecell[n];
    if (b.cell[i].x == x && b.cell[i].y == y) return i;
  }
  return 0;
}
int cellat(const M3Board& b, int x, int y) { return cellindexat(b, x, y); }

void buildindex(const M3Board& b, M3Index& idx, int which) {
  std::memset(idx.at, 0, sizeof idx.at);
  int c, r;
  for (int i = b.maxitem; i >= 1; i--) {  // downwards, so the lowest slot stays
    int t = b.item[i].type;
    if (t == 0 || (which == INDEX_BOARD && !isboarditem(t))) continue;
    if (gridplace(b.item[i].x, b.item[i].y, c, r)) idx.at[c][r] = short(i);
  }
}

int indexed(const M3Board& b, const M3Index& idx, int which, int x, int y) {
  int c, r;
  if (gridplace(x, y, c, r)) return idx.at[c][r];
  for (int i = 1; i <= b.maxitem; i++) {
    int t = b.item[i].type;
    if (t == 0 || (which == INDEX_BOARD && !isboarditem(t))) continue;
    if (b.item[i].x == x && b.item[i].y == y) return i;
  }
  return 0;
}

namespace {

// Cells below a stone block or a chained item start empty: the items below it in its column
// go, in slot order, until a floor marker or a stone block below it is met.
void emptybelow(M3Board& b, int x, int y) {
  for (int j = 1; j <= M3_SLOTS; j++) {
    const M3Item& it = b.item[j];
    if (it.type == 0 || it.x != x || it.y <= y) continue;
    if (it.type == ITEM_FLOOR || it.type == ITEM_STONE) break;
    deleteitem(b, j);
  }
}

void dress(M3Board& b) {
  for (int i = 1; i <= M3_SLOTS; i++) {
    const M3Cell& c = b.cell[i];
    if (!c.exists) continue;
    for (int j = 1; j <= M3_SLOTS; j++) {
      M3Item& it = b.item[j];
      if (it.type == 0 || it.type >= 100 || it.x != c.x || it.y != c.y) continue;
      if (c.special > 0) it.type = c.special + 2;
      if (c.cover == COVER_STONE) it.type = ITEM_STONE;
      if (c.cover == COVER_WOOD) it.type = ITEM_WOOD;
      if (c.cover == COVER_STONE || c.chain > 0) emptybelow(b, c.x, c.y);
    }
  }
}

void scangrid(M3Board& b, const LevelDef& def, bool resume) {
  for (int r = 1; r <= GRID_H; r++)
    for (int c = 1; c <= GRID_W; c++) {
      int g = def.level_grid1[c][r], h = def.level_grid2[c][r];
      int o = def.level_grid3[c][r];
      int x = c * M3_PITCH, y = r * M3_PITCH - 20;
      if (g >= 1 && g <= 98)
        newcell(b, x, y, 1, groundofcode(g), resume ? 0 : specialofcode(o), coverofcode(o),
                chainofcode(h));
      if (g >= 100 && !resume) m3placeorder(b, x, y, g, 0);
    }
}

void marktops(M3Board& b) {
  for (int i = 1; i <= M3_SLOTS; i++) {
    M3Cell& c = b.cell[i];
    if (!c.exists) continue;
    c.top = 1;
    for (int k = 1; k <= M3_SLOTS; k++)
      if (b.cell[k].exists && b.cell[k].x == c.x && b.cell[k].y == c.y - M3_PITCH) c.top = 0;
  }
}

void fill(M3Board& b) {
  for (int i = 1; i <= M3_SLOTS; i++) {
    const M3Cell& c = b.cell[i];
    if (!c.exists) continue;
    for (int j = 1; j <= M3_SLOTS; j++)
      if (b.item[j].type == ITEM_FLOOR && b.item[j].x == c.x && b.item[j].y == c.y)
        deleteitem(b, j);
    newitem(b, c.x, c.y, rngrange(b.rng, 1, ITEM_COLOURS), 0, i);
  }
}

void restore(M3Board& b, const M3Carry& carry) {
  for (int i = 1; i <= M3_SLOTS; i++) b.item[i] = M3Item{};
  for (int i = 1; i <= M3_SLOTS; i++) {
    const int* s = carry.snapshot[i];
    M3Cell& c = b.cell[i];
    c.kind = s[1];
    b.groundversion++;
    c.cover = s[2];
    c.chain = s[3];
    if (c.kind == GROUND_LAVA) c.lava = 40;
    M3Item& it = b.item[i];
    it.x = s[4];
    it.y = s[5];
    it.type = s[6];
    it.chain = s[7];
    if (it.type != 0 && i > b.maxitem) b.maxitem = i;
  }
  markchanged(b);
}

// A snapshot the board cannot continue from: no item in it at all, or a type the board never
// holds. (An empty one of the first ten slots is no sign of damage: the items taken away
// under stones and chains at the start leave their slots empty until a refill takes them,
// so a board with a stone would never resume.)
bool validsnapshottype(int t) {
  return t == 0 || iscolour(t) || isblock(t) || t == ITEM_BOMB ||
         (t >= ITEM_DROPFIRST && t <= ITEM_DROPLAST) || t == ITEM_FLOOR;
}
bool damagedsnapshot(const M3Carry& carry) {
  int items = 0;
  for (int i = 1; i <= M3_SLOTS; i++) {
    int t = carry.snapshot[i][6];
    if (!validsnapshottype(t)) return true;
    items += isboarditem(t);
  }
  return items == 0;
}

}  // namespace

void m3prepare(M3Board& b, const LevelDef& def, const M3Carry& carry, uint64_t seed) {
  bool resume = carry.resume == 1;
  m3log("i", "preparelevelmatch3() - adload: " + std::to_string(carry.resume));
  int maxitem = b.maxitem;
  int xoff = b.boardxoff;
  b = M3Board{};
  b.maxitem = maxitem;  // never lowered: the item loops keep their range
  b.boardxoff = xoff;
  rngseed(b.rng, seed);
  b.level = def.level;
  b.goal = def.level_m3goal;
  b.movelimit = def.level_m3movelimit;
  b.star2 = def.level_m3star2moves;
  b.star3 = def.level_m3star3moves;
  b.stats = carry.stats;
  b.mode = carry.mode;
  if (resume) {
    b.moves = carry.moves;
    b.coins = carry.coins;
    b.collected = carry.collected;
    b.relaxed = carry.relaxed;
    for (int s = 1; s <= M3_ORDERS; s++) {
      b.order[s] = carry.order[s];
      if (carry.order[s].size > 0) b.ordermax = s;
    }
  }
  scangrid(b, def, resume);
  marktops(b);
  for (int i = 1; i <= M3_SLOTS; i++)
    if (b.cell[i].exists) newitem(b, b.cell[i].x, b.cell[i].y + M3_PITCH, ITEM_FLOOR, 0, 0);
  if (resume && damagedsnapshot(carry)) {
    resume = false;
    m3log("i", "Sülze in savegame");
  }
  fill(b);
  dress(b);
  if (resume) restore(b, carry);
  for (int i = 1; i <= M3_SLOTS; i++) {
    M3Cell& c = b.cell[i];
    c.item = 0;
    c.oil = c.exists && c.kind == GROUND_OIL ? 40 : 0;
    b.item[i].cell = 0;
  }
  for (int s = 1; s <= M3_ORDERS; s++)
    for (int k = 1; k <= M3_PLACES; k++) {
      b.order[s].done[k] = 0;
      b.order[s].flight[k] = 0;
    }
  m3indexitems(b);
  markchanged(b);
}

int m3nogroups(M3Board& b, int maxpasses) {
  m3log("i", "makeno3groups()");
  M3Index idx;
  buildindex(b, idx, INDEX_ALL);
  auto sametype = [&](int t, int x, int y) {
    int k = indexed(b, idx, INDEX_ALL, x, y);
    return k != 0 && b.item[k].type == t;
  };
  int passes = 0;
  bool changed = true;
  while (changed) {
    if (passes >= maxpasses) {
      m3log("s", "makeno3groups() - stopped after " + std::to_string(passes) +
                     " passes: the board has lines that re-rolling does not break");
      break;
    }
    changed = false;
    passes++;
    for (int dir = 0; dir < 2; dir++)
      for (int i = 1; i <= b.maxitem; i++) {
        M3Item& it = b.item[i];
        int t = it.type;
        if (!isboarditem(t) || t == ITEM_ALTCOLOUR5 || isblock(t)) continue;
        int dx = dir == 0 ? 0 : M3_PITCH, dy = dir == 0 ? M3_PITCH : 0;
        if (sametype(t, it.x - dx, it.y - dy) && sametype(t, it.x + dx, it.y + dy)) {
          it.type = rngrange(b.rng, 1, ITEM_COLOURS);
          changed = true;
        }
      }
  }
  markchanged(b);
  m3log("i", "makeno3groups() - durchlauf: " + std::to_string(passes));
  return passes;
}
