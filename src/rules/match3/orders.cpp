// The zombies' orders: placing them, feeding them from matches and blasts, their waiting
// (impatient zombies give up), the items flying to them, their satisfaction and
// replacement; and the angry walkers that leave moss where they pass.
#include <cmath>

#include "match3/m3rules.h"

namespace {

float sind(float deg) { return float(std::sin(deg * 3.14159265358979323846 / 180.0)); }

// Whether any of an order's places 1..16 holds a non-zero value (all looked at, without a
// branch for each).
bool anyplace(const int (&place)[M3_PLACES + 1]) {
  int any = 0;
  for (int k = 1; k <= M3_PLACES; k++) any |= place[k];
  return any != 0;
}

bool allempty(const M3Order& o) { return !anyplace(o.item); }

}  // namespace

int m3patience(int n) {
  if (n <= 1) return 800;
  if (n == 2) return 1200;
  return 1800 + (n - 3) * 100;
}

void m3placeorder(M3Board& b, int x, int y, int code, int slot) {
  if (slot == 0) {
    slot = M3_ORDERS;
    for (int s = 1; s < M3_ORDERS; s++)
      if (b.order[s].size == 0) {
        slot = s;
        break;
      }
  }
  if (!validorder(slot)) return;
  M3Order& o = b.order[slot];
  o = M3Order{};
  o.size = code;
  o.x = x;
  o.y = y;
  o.timer = -rngrange(b.rng, 20, 50);
  int n = code % 100;
  for (int k = 1; k <= n && k <= M3_PLACES; k++) {
    o.item[k] = rngrange(b.rng, 1, ITEM_COLOURS);
    if (code >= ORDER_ARMOURED) o.armor[k] = ORDER_ARMOUR;
  }
  o.look = rngrange(b.rng, 1, 5);
  if (slot > b.ordermax) b.ordermax = slot;
}

void m3feedorder(M3Board& b, int x, int y, int colour, int matchsize) {
  if (colour < 1 || colour >= 6) return;
  int bestslot = 0, bestplace = 0;
  for (int s = 1; s <= M3_ORDERS; s++) {
    const M3Order& o = b.order[s];
    if (o.size <= 0 || o.x <= 30 || o.timer <= 0) continue;
    for (int k = 1; k <= M3_PLACES; k++) {
      if (o.item[k] != colour || o.done[k] != 0 || o.armor[k] > matchsize) continue;
      if (bestslot == 0 || o.timer > b.order[bestslot].timer) {
        bestslot = s;
        bestplace = k;
      }
    }
  }
  if (bestslot == 0) return;
  M3Order& o = b.order[bestslot];
  o.done[bestplace] = 1;
  o.flight[bestplace] = M3_FLIGHT;
  b.coins += coinsperhit;  // the hit is certain now; the item's flight only shows it
  recordevent(b, M3EV_FED, bestslot, bestplace, colour, x, y);
}

void m3updateorders(M3Board& b, const M3Input& in) {
  bool running = in.levelframes > 100 && !in.popup && !in.paused;
  for (int s = 1; s <= M3_ORDERS; s++) {
    M3Order& o = b.order[s];
    if (o.size <= 0) continue;
    if (running) o.timer++;
    int n = o.size % 100;
    // The items flying to this zombie arrive.
    if (anyplace(o.flight)) {
      for (int k = 1; k <= M3_PLACES; k++) {
        if (o.flight[k] <= 0) continue;
        if (--o.flight[k] == 0) {
          o.item[k] = 0;
          recordevent(b, M3EV_ARRIVED, s, k, 0, o.x, o.y);
        }
      }
    }
    if (o.size >= ORDER_IMPATIENT && o.size < ORDER_ARMOURED && !o.timedout &&
        o.timer + s * 10 >= m3patience(n) + 900) {
      recordevent(b, M3EV_GAVEUP, s, 0, 0, o.x, o.y);
      for (int k = 1; k <= 3; k++) o.item[k] = 0;
      o.timedout = 1;
    }
    if (!allempty(o)) continue;
    if (o.timedout) m3addwalker(b, float(o.x), float(o.y), 10, o.look, 1);
    recordevent(b, M3EV_SATISFIED, s, n, o.timedout, o.x, o.y);
    b.collected++;
    if (b.collected > b.goal - b.ordermax) o = M3Order{};
    else m3placeorder(b, o.x, o.y, o.size, s);
  }
}

void m3addwalker(M3Board& b, float x, float y, int size, int look, int angry) {
  int slot = M3_WALKERS;
  for (int w = 1; w < M3_WALKERS; w++)
    if (b.walker[w].size == 0) {
      slot = w;
      break;
    }
  M3Walker& k = b.walker[slot];
  if (slot > b.walkertop) b.walkertop = slot;
  k = M3Walker{};
  k.look = look;
  k.x = x;
  k.y = y;
  k.size = size;
  k.angry = angry;
  k.dir = x > M3_LAYOUT_W / 2 ? -1 : 1;
  k.targetspeed = k.dir * rngrange(b.rng, 20, 50) * 0.1f;
}

namespace {

void walk(M3Board& b, int slot) {
  M3Walker& w = b.walker[slot];
  float ratio = w.speed / w.dir;
  if (w.look == 5) {
    w.yspeed = 1.3f * sind((b.frame + (slot % 5) * 40) * 0.5f);
    if (ratio < 0.2f) {
      w.targettilt = 2 * sind(float(rngrange(b.rng, 335, 385)));
      w.targetspeed = w.dir * rngrange(b.rng, 20, 50) * 0.05f;
    }
  } else if (ratio < 1.5f) {
    w.targettilt = 2 * sind(float(rngrange(b.rng, 345, 375)));
    w.targetspeed = w.dir * rngrange(b.rng, 20, 50) * 0.35f;
  }
  w.targetspeed *= 0.98f;
  w.speed += (w.targetspeed - w.speed) * 0.02f;
  w.tilt += (w.targettilt - w.tilt) * 0.02f;
  if (w.look != 5) w.yspeed = w.tilt;
  w.x += 10 * w.speed * 2 * 0.1f;
  w.y += 10 * w.yspeed * 2 * 0.1f;
  // Plain cells it passes turn to moss (each one with chance 1 in 5 a frame).
  const float wx = w.x, wy = w.y;
  forlivecells(b, [&](int k, M3Cell& c) {
    if (c.kind != GROUND_PLAIN) return;
    float dx = wx - float(c.x), dy = wy - float(c.y);
    // A cell 31 pixels away along either axis is out of reach whatever the root says.
    if (std::fabs(dx) >= 31 || std::fabs(dy) >= 31) return;
    if (int(std::sqrt(dx * dx + dy * dy)) >= 30) return;
    if (rngrange(b.rng, 1, 5) != 1) return;
    c.kind = GROUND_MOSS;
    b.groundversion++;
    recordevent(b, M3EV_MOSSED, slot, k, 0, c.x, c.y);
  });
  if (w.x > M3_LAYOUT_W + M3_WALKER_GONE || w.x < -M3_WALKER_GONE || w.y > M3_LAYOUT_H + 100 ||
      w.y < -100)
    w = M3Walker{};
}

}  // namespace

void m3updatewalkers(M3Board& b) {
  const int top = b.walkertop;
  bool any = false;
  for (int s = 1; s <= top && !any; s++) any = b.walker[s].size >= 7 && b.walker[s].size <= 10;
  if (!any) return;
  for (int size = 7; size <= 10; size++)
    for (int s = 1; s <= top; s++)
      if (b.walker[s].size == size) walk(b, s);
}
