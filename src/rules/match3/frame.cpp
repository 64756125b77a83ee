// One frame of a match-three board in the order the level screen runs it, the counters the
// drawing steps advance, the end of the level, and the event list.
#include "match3/m3rules.h"

void recordevent(M3Board& b, int kind, int a, int b2, int c, int x, int y) {
  if (b.eventcount >= M3_EVENTS) {
    b.eventslost++;
    return;
  }
  M3Event& e = b.events[b.eventcount++];
  e.kind = kind;
  e.a = a;
  e.b = b2;
  e.c = c;
  e.x = x;
  e.y = y;
}

void m3event(M3Board& b, int kind, int a, int b2, int c, int x, int y) {
  recordevent(b, kind, a, b2, c, x, y);
}

int m3takeevents(M3Board& b, M3Event* out, int max) {
  int n = b.eventcount < max ? b.eventcount : max;
  for (int i = 0; i < n; i++) out[i] = b.events[i];
  for (int i = n; i < b.eventcount; i++) b.events[i - n] = b.events[i];
  b.eventcount -= n;
  return n;
}

bool m3settled(const M3Board& b) {
  if (b.selready || b.swapprog != 0) return false;
  // The last fall pass found every item at rest and every refill cell full, and nothing has
  // appeared, vanished or moved since.
  if (b.settled && !b.changed && !b.stonefalling) return true;
  // Nothing has changed since the last fall pass: what it found still holds.
  if (!b.changed) return !b.fallseen && b.topsheld;
  const int maxitem = b.maxitem;
  for (int i = 1; i <= maxitem; i++)
    if (isboarditem(b.item[i].type) && b.item[i].falling) return false;
  bool full = true;
  forlivecells(b, [&](int, const M3Cell& c) { full = full && !(c.top && c.item == 0); });
  return full;
}

namespace {

// What the drawing of the cells does to them: the highlights fade, and the ground still to
// clear is counted.
void stepcells(M3Board& b) {
  // The grounds are counted again only when one changed since the last count.
  bool recount = b.groundcounted != b.groundversion;
  b.groundcounted = b.groundversion;
  // Sums of comparisons rather than a table of counts: a table's increments wait on each
  // other whenever neighbouring cells share a ground.
  int moss = 0, lava = 0, oil = 0, sand = 0;
  auto count = [&](const M3Cell& c) {
    const int k = c.kind;
    moss += k == GROUND_MOSS;
    lava += k == GROUND_LAVA;
    oil += k == GROUND_OIL;
    sand += k == GROUND_SAND;
  };
  if (recount) forlivecells(b, [&](int, const M3Cell& c) { count(c); });
  // The glows and match marks fade (only the cells on the fading list have any).
  int kept = 0;
  for (int n = 0; n < b.fadecells; n++) {
    const int k = b.fadecell[n];
    M3Cell& c = b.cell[k];
    c.glow -= c.glow > 0;
    c.mark += c.mark > 0 && c.mark < 5;
    if (c.glow > 0 || (c.mark > 0 && c.mark < 5)) b.fadecell[kept++] = short(k);
    else b.fading[k] = 0;
  }
  b.fadecells = kept;
  if (!recount) return;
  b.goalcells = moss + lava + oil + sand;
  b.lavaseen = lava > 0;
  b.oilseen = oil > 0;
}

// What the drawing of the items does to them: shake and bounce run out, the hint wobble
// turns, new items fade in (they age). The swapped pair is drawn (and zoomed) by itself.
void stepitems(M3Board& b) {
  const int swapa = b.swapa, swapb = b.swapb;
  // Every item ages but the swapped pair, which is given its frame back.
  b.itemsteps++;
  for (int s : {swapa, swapb == swapa ? 0 : swapb})
    if (s >= 1 && s <= b.maxitem && isboarditem(b.item[s].type)) b.item[s].born++;
  // Only the items on the stepping list shake, bounce or wobble.
  int kept = 0;
  for (int n = 0; n < b.stepitems; n++) {
    const int i = b.stepitem[n];
    M3Item& it = b.item[i];
    if (!isboarditem(it.type)) {
      b.stepping[i] = 0;
      continue;
    }
    if (i != swapa && i != swapb) {
      if (it.shake > 0) it.shake--;
      if (it.land > 0) it.land--;
      if (it.hint > 0 && ++it.hint > 71) it.hint = 0;
    }
    if (it.shake > 0 || it.land > 0 || it.hint > 0)
      b.stepitem[kept++] = short(i);
    else
      b.stepping[i] = 0;
  }
  b.stepitems = kept;
  auto zoom = [&](int slot, int& step) {
    if (!validitem(slot) || b.item[slot].type >= 100) return;
    if (b.swapphase == 2) {
      if (step > 0) step--;
    } else if (step < 10) {
      step++;
    }
  };
  zoom(b.swapa, b.swapscalea);
  zoom(b.swapb, b.swapscaleb);
}

void endsounds(M3Board& b) {
  if (b.soundsand >= 0) recordevent(b, M3EV_SOUND, M3SOUND_SAND, 0, 0, b.soundsand, 0);
  if (b.soundwood >= 0) recordevent(b, M3EV_SOUND, M3SOUND_WOOD, 0, 0, b.soundwood, 0);
  if (b.soundstone >= 0) recordevent(b, M3EV_SOUND, M3SOUND_STONE, 0, 0, b.soundstone, 0);
}

}  // namespace

void m3winloss(M3Board& b) {
  if (b.over || b.stilldelay != 0 || b.swapprog != 0 || b.matchdelay != 0) return;
  if (b.goalcells < 1 && b.collected >= b.goal) {
    b.over = 1;
    b.result = M3_WON;
    b.stars = 1;
    if (b.relaxed != 1) {
      if (b.moves <= b.star2) b.stars = 2;
      if (b.moves <= b.star3) b.stars = 3;
    }
    recordevent(b, M3EV_WON, b.stars, 0, 0, 0, 0);
  } else if (b.relaxed == 0 && b.moves >= b.movelimit) {
    b.over = 1;
    b.result = M3_LOST;
    m3log("i", "playmatch3() - lose auslösen");
    recordevent(b, M3EV_LOST, 0, 0, 0, 0, 0);
  }
}

void m3debugwin(M3Board& b) {
  if (b.over) return;
  b.over = 1;
  b.result = M3_WON;
  b.stars = 3;
  recordevent(b, M3EV_WON, b.stars, 0, 0, 0, 0);
}

void m3frame(M3Board& b, const M3Input& in) {
  b.frame++;
  b.soundsand = b.soundwood = b.soundstone = -1;
  b.boardxoff = m3boardxoff(in.screenwidth, b.boardxoff);
  if (!b.over) {
    m3spreadground(b, in);
    m3dropitems(b, in.levelframes);
    if (b.mode == 3) {
      m3swapinput(b, in);
      m3swaphint(b, in);
      m3swapanim(b);
    }
    if (in.levelframes > 150) m3findlines(b);
    if (!in.popup && !in.paused && !b.over) m3resolvematch(b);
    m3updateorders(b, in);
    stepcells(b);
    stepitems(b);
    m3updatewalkers(b);
  }
  endsounds(b);
  m3winloss(b);
  if (b.matchdelay > 0) b.matchdelay--;
  if (b.stilldelay > 0) b.stilldelay--;
  if (in.levelframes == 2) {
    b.combocount = b.combotimer = 0;
  } else if (b.combotimer > 0 && --b.combotimer == 0) {
    b.combocount = 0;
  }
}
