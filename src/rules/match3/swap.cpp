// The player's swaps: picking an item and pressing on a neighbour (or dragging onto it),
// tapping a bomb, and the two items moving towards each other and back.
#include <cstdlib>

#include "match3/m3rules.h"

bool m3swappable(const M3Board& b, int slot) {
  if (!validitem(slot)) return false;
  const M3Item& it = b.item[slot];
  bool kind = (it.type >= 1 && it.type <= ITEM_COLOURS) || (it.type >= 9 && it.type <= 18);
  return kind && it.chain == 0;
}

bool m3inputopen(const M3Board& b, const M3Input& in) {
  if (b.over || in.popup || b.swapprog != 0) return false;
  return !(b.relaxed == 0 && b.moves > b.movelimit);
}

// Direction of item `slot` seen from item a: 1 right, 2 left, 3 below, 4 above, 0 none.
static int direction(const M3Board& b, int a, int slot) {
  const M3Item &p = b.item[a], &q = b.item[slot];
  if (q.y == p.y && q.x == p.x + M3_PITCH) return 1;
  if (q.y == p.y && q.x == p.x - M3_PITCH) return 2;
  if (q.x == p.x && q.y == p.y + M3_PITCH) return 3;
  if (q.x == p.x && q.y == p.y - M3_PITCH) return 4;
  return 0;
}

bool m3startswap(M3Board& b, int a, int slot) {
  if (!validitem(a) || !validitem(slot)) return false;
  int d = direction(b, a, slot);
  if (d == 0) return false;
  b.swapa = a;
  b.swapb = slot;
  b.swapscaleb = 0;
  b.swapprog = 6;
  b.swapphase = 1;
  recordevent(b, M3EV_SWAP, a, slot, 0, b.item[a].x, b.item[a].y);
  b.moves++;
  b.swapdxa = b.swapdya = b.swapdxb = b.swapdyb = 0;
  switch (d) {
    case 1: b.swapdxa = 6, b.swapdxb = -6; break;
    case 2: b.swapdxa = -6, b.swapdxb = 6; break;
    case 3: b.swapdya = 6, b.swapdyb = -6; break;
    case 4: b.swapdya = -6, b.swapdyb = 6; break;
  }
  return true;
}

void m3tapbomb(M3Board& b, int slot) {
  if (!validitem(slot) || b.item[slot].type != ITEM_BOMB) return;
  b.selcount = 3;
  b.sellist[3] = slot;
  b.item[slot].marked = 1;
  if (validcell(b.item[slot].cell)) b.cell[b.item[slot].cell].mark = 1, m3wakecell(b, b.item[slot].cell);
  b.selready = 1;
  b.swapa = 0;
}

void m3swapinput(M3Board& b, const M3Input& in) {
  b.selready = 0;
  if (!m3inputopen(b, in) || in.levelframes <= 150) return;
  const int maxitem = b.maxitem, mousex = in.mousex, mousey = in.mousey, xoff = b.boardxoff;
  // Board pixels of the pointer: the items it reached last time it stood here are the same.
  const int px = mousex - xoff;
  if (b.nohoverversion == b.itemsversion && b.nohoverx == px && b.nohovery == mousey) return;
  // The items within reach lie in the one grid column less than 36 pixels from the pointer
  // (if any) or off the grid: those sets are looked at, in slot order as one. (Empty slots
  // are never within reach of a press that matters: they take no part.)
  uint64_t reach[M3_ITEMWORDS];
  const int col = (px + 35) >= 0 ? (px + 35) / M3_PITCH : -1;
  const bool oncol = col >= 0 && col <= M3_COLS + 1 && col * M3_PITCH >= px - 35;
  for (int w = 0; w < M3_ITEMWORDS; w++)
    reach[w] = b.colitems[M3_COLS + 2][w] | (oncol ? b.colitems[col][w] : 0);
  bool near = false;
  // The walk stops at the item a swap starts with.
  const bool swapped = firstslot(reach, maxitem, [&](int i) {
    const M3Item& it = b.item[i];
    // |mousex - (x + xoff)| < 36 and |mousey - y| < 36, as one unsigned comparison each.
    if (unsigned(mousex - (it.x + xoff) + 35) > 70u || unsigned(mousey - it.y + 35) > 70u)
      return false;
    near = true;
    if (!m3swappable(b, i)) return false;  // the colours, bombs and drop items
    if (validcell(it.cell)) b.cell[it.cell].glow = 9, m3wakecell(b, it.cell);
    if (in.mousedown != 1) return false;
    b.idletime = 0;
    if (it.type == ITEM_BOMB) {
      m3tapbomb(b, i);
    } else if (b.swapa == 0) {
      b.swapa = i;
      b.swapscalea = 0;
    } else if (direction(b, b.swapa, i) == 0) {
      // A press on an item that is no neighbour drops the pick; held on, it picks that item
      // on the next frame. A press that lasts one frame leaves nothing picked.
      if (in.mouseheld == 1) b.swapa = 0;
    } else {
      m3startswap(b, b.swapa, i);
      return true;
    }
    return false;
  }) != 0;
  if (swapped) return;
  if (!near) {
    b.nohoverversion = b.itemsversion;
    b.nohoverx = px;
    b.nohovery = mousey;
  }
}

void m3swapanim(M3Board& b) {
  if (b.swapprog <= 0) return;
  int step = b.swapphase == 1 ? 6 : -6;
  auto move = [&](int& d) {
    if (d > 0) d += step;
    else if (d < 0) d -= step;
  };
  b.swapprog += 6;
  move(b.swapdxa);
  move(b.swapdya);
  move(b.swapdxb);
  move(b.swapdyb);
  if (b.swapphase == 2 && b.swapprog >= 144) {
    b.swapprog = b.swapphase = 0;
    b.swapa = b.swapb = 0;
    b.swapdxa = b.swapdya = b.swapdxb = b.swapdyb = 0;
  }
}
