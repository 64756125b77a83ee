// Lava creeping to its neighbours and oil seeping downwards while the level runs.
#include "match3/m3rules.h"

namespace {

// A neighbour lava may take: one under a drop item, or a plain cell without a block.
bool lavacantake(const M3Board& b, int k) {
  const M3Cell& c = b.cell[k];
  int it = c.item;
  int t = validitem(it) ? b.item[it].type : 0;
  if (isdropitem(t)) return true;
  return c.exists && c.kind == GROUND_PLAIN && !isblock(t);
}

// The cell next to cell k by (dx, dy), 0 none.
int neighbour(const M3Board& b, int k, int dx, int dy) {
  return cellindexat(b, b.cell[k].x + dx, b.cell[k].y + dy);
}

}  // namespace

namespace {

// The lava and oil cells listed again when a ground changed.
void listgrounds(M3Board& b) {
  if (b.groundlisted == b.groundversion) return;
  b.groundlisted = b.groundversion;
  b.lavaats = b.oilats = 0;
  for (int n = 0; n < b.livecells; n++) {
    int kind = b.cell[livecellat(b, n)].kind;
    if (kind == GROUND_LAVA) b.lavaat[b.lavaats++] = short(n);
    if (kind == GROUND_OIL) b.oilat[b.oilats++] = short(n);
  }
}

// f(slot, cell) for every live cell of ground `kind`, in the live cells' order, as a walk
// over all of them would visit them: the listed ones until f changes a ground, and from
// there every live cell that has the ground when the walk reaches it.
template <class F>
void forgroundcells(M3Board& b, int kind, const short* at, int count, F&& f) {
  const int version = b.groundversion;
  for (int i = 0; i < count; i++) {
    const int n = at[i];
    const int k = livecellat(b, n);
    f(k, b.cell[k]);
    if (b.groundversion == version) continue;
    for (int m = n + 1; m < b.livecells; m++) {
      const int j = livecellat(b, m);
      if (b.cell[j].kind == kind) f(j, b.cell[j]);
    }
    return;
  }
}

}  // namespace

void m3spreadground(M3Board& b, const M3Input& in) {
  if (in.popup || in.paused || in.levelframes <= 150 || b.over) return;
  int p = 7 * b.lavacells, lavacells = 0;
  if (b.lavaseen) {
    listgrounds(b);
    forgroundcells(b, GROUND_LAVA, b.lavaat, b.lavaats, [&](int k, M3Cell& c) {
      lavacells++;
      c.lava++;
      if (c.lava < 40) recordevent(b, M3EV_LAVABUBBLE, 0, k, 0, c.x, c.y);
      if (c.lava < 100) return;
      c.lava = 40;
      static const int dx[4] = {-M3_PITCH, M3_PITCH, 0, 0}, dy[4] = {0, 0, -M3_PITCH, M3_PITCH};
      for (int n = 0; n < 4; n++) {
        int m = neighbour(b, k, dx[n], dy[n]);
        if (m == 0 || !lavacantake(b, m)) continue;
        if (rngrange(b.rng, 1, p > 1 ? p : 1) != 1) continue;
        b.cell[m].lava = 1;
        b.cell[m].kind = GROUND_LAVA;
        b.groundversion++;
      }
    });
  }
  b.lavacells = lavacells;
  if (b.oilseen) {
    listgrounds(b);
    forgroundcells(b, GROUND_OIL, b.oilat, b.oilats, [&](int k, M3Cell& c) {
      c.oil++;
      if (c.oil <= 200 || rngrange(b.rng, 1, 400) != 1) return;
      int m = neighbour(b, k, 0, M3_PITCH);
      if (m == 0 || b.cell[m].oil >= 1) return;
      b.cell[m].oil = 1;
      b.cell[m].kind = GROUND_OIL;
      b.groundversion++;
      recordevent(b, M3EV_OIL, 0, m, 0, b.cell[m].x, b.cell[m].y);
    });
  }
}
