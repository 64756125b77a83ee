// What a match or a bomb does to the board around it: bombs going off (and setting off the
// bombs in their blast), grounds cleared, blocks broken, chains hit.
#include <cmath>

#include "match3/m3rules.h"

int m3blastradius(int code) {
  static const int radius[5] = {80, 130, 180, 230, 280};
  return code >= 0 && code <= 4 ? radius[code] : radius[2];
}

// Sets off the bomb in `slot`. Every live cell shakes the item on it by distance. Within the
// radius, each cell's ground is cleared, bombs there go off, and blocks or chains are hit.
// Whatever item still stands on the cell is then deleted. Orders are fed once per type at the end.
void m3explodebomb(M3Board& b, int slot, int radiuscode) {
  if (!validitem(slot) || b.item[slot].type != ITEM_BOMB) return;
  M3Item& bomb = b.item[slot];
  m3log("d", "Bombe!");
  b.rescuebomb = 0;
  // Marked before the cell walk: the bomb's own cell lies within its radius, and a bomb set off
  // from here that reaches it again sees it exploded and does not recurse back.
  bomb.exploded = 1;
  int bx = bomb.x, by = bomb.y;
  recordevent(b, M3EV_BOMB, slot, 0, 0, bx, by);
  int radius = m3blastradius(radiuscode);
  // Indexed by item type; only types 1..19 are counted and fed.
  int count[20] = {}, lastx[20] = {}, lasty[20] = {};
  for (int n = 0; n < b.livecells; n++) {
    int k = b.livecell[n];
    M3Cell& c = b.cell[k];
    // Cells with x at most 30 or y at most 60 are neither shaken nor blasted.
    if (c.x <= 30 || c.y <= 60) continue;
    double ddx = c.x - bx, ddy = c.y - by;
    int d = int(std::sqrt(ddx * ddx + ddy * ddy));
    int it = c.item;
    if (validitem(it) && b.item[it].type != 0) {
      // Shake falls with distance: d = 200 gives 30 - 10 = 20, and from d = 600 on it is 0.
      int s = int(30 - d * 0.05);
      b.item[it].shake = s < 0 ? 0 : s > 30 ? 30 : s;
      m3wakeitem(b, it);
    }
    if (d >= radius) continue;
    if (validitem(it) && b.item[it].type != 0 && b.item[it].type != ITEM_BOMB) {
      int t = b.item[it].type;
      if (t >= 1 && t <= 19) {
        count[t]++;
        lastx[t] = c.x;
        lasty[t] = c.y;
      }
    }
    m3clearground(b, k, true);
    // A bomb caught in the blast always goes off with code 2 (180 px), whatever this bomb's code
    // was.
    if (validitem(it) && b.item[it].type == ITEM_BOMB && !b.item[it].exploded)
      m3explodebomb(b, it, 2);
    if (validitem(it) && isblock(b.item[it].type)) m3stonecheck(b, it);
    else if (validitem(it) && b.item[it].type != 0 && b.item[it].chain > 0) m3unchain(b, it);
    // The calls above may already have deleted the item, so the cell is read again before removing
    // what is left.
    int left = c.item;
    if (validitem(left) && b.item[left].type != 0) {
      recordevent(b, M3EV_BLASTED, b.item[left].type, left, 0, c.x, c.y);
      b.stats.items++;
      deleteitem(b, left);
    }
  }
  // Each type is fed with its total count, placed at the last cell where it was counted.
  for (int t = 1; t <= 19; t++)
    if (count[t] > 0) m3feedorder(b, lastx[t], lasty[t], t, count[t]);
}

// One step of clearing per call: moss becomes sand, while sand, lava, oil and five become plain.
// Any other kind returns with no event. groundversion is bumped so the next cell step recounts the
// grounds still to clear.
void m3clearground(M3Board& b, int cell, bool blast) {
  if (!validcell(cell) || !b.cell[cell].exists) return;
  M3Cell& c = b.cell[cell];
  int kind = c.kind;
  M3Stats& s = b.stats;
  switch (kind) {
    case GROUND_MOSS:  // moss turns to sand; the same clearing stops there
      c.kind = GROUND_SAND;
      b.groundversion++;
      s.ground++, s.cleared++;
      break;
    case GROUND_SAND:
      c.kind = GROUND_PLAIN;
      b.groundversion++;
      b.soundsand = c.x;
      s.ground++, s.cleared++;
      break;
    case GROUND_LAVA:
      c.kind = GROUND_PLAIN;
      b.groundversion++;
      s.cleared++, s.lavaoil++;
      break;
    case GROUND_OIL:
      c.kind = GROUND_PLAIN;
      b.groundversion++;
      // Oil cleared by a blast counts as cleared; oil cleared by a match counts under oil instead.
      if (blast) s.cleared++, s.lavaoil++;
      else s.oil++, s.lavaoil++;
      break;
    case GROUND_FIVE:
      c.kind = GROUND_PLAIN;
      b.groundversion++;
      s.ground++, s.cleared++;
      break;
    default:
      return;
  }
  if (blast && (kind == GROUND_LAVA || kind == GROUND_OIL)) c.lava = 0;
  recordevent(b, M3EV_GROUND, kind, cell, 0, c.x, c.y);
}

// Breaks the cover on the cell the item stands on, deleting the item. It does nothing when the
// cell has no cover.
void m3stonecheck(M3Board& b, int slot) {
  if (!validitem(slot) || b.item[slot].type == 0) return;
  M3Item& it = b.item[slot];
  if (!validcell(it.cell) || b.cell[it.cell].cover <= 0) return;
  M3Cell& c = b.cell[it.cell];
  if (m3logging()) m3log("d", "stonecheck " + std::to_string(c.cover));
  // Any cover other than COVER_STONE plays the wood sound.
  if (c.cover == COVER_STONE) b.soundstone = it.x;
  else b.soundwood = it.x;
  c.cover = COVER_NONE;
  recordevent(b, M3EV_BLOCK, it.type, slot, 0, it.x, it.y);
  deleteitem(b, slot);
  b.stats.items++;
}

void m3unchain(M3Board& b, int slot) {
  if (!validitem(slot) || b.item[slot].type == 0 || b.item[slot].chain <= 0) return;
  M3Item& it = b.item[slot];
  it.unchained = b.frame;
  auto logchain = [&]() {
    if (m3logging())
      m3log("d", "j=" + std::to_string(slot) + " itemchain=" + std::to_string(it.chain) +
                     " itemunchained=" + std::to_string(it.unchained));
  };
  logchain();
  // A chain of 3 drops to 2; any other positive chain drops to 0, and the item is deleted below.
  it.chain = it.chain == 3 ? 2 : 0;
  logchain();
  recordevent(b, M3EV_UNCHAINED, it.type, slot, 0, it.x, it.y);
  markchanged(b);
  if (it.chain == 0) {
    m3log("d", "kill by unchain");
    deleteitem(b, slot);
    b.stats.items++;
  }
}
