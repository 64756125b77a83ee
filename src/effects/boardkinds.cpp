// Kinds of the level boards: the extra-card glow, oil drops, vanishing items, the bomb
// explosion, items flying to a zombie, hit flashes, trails and a satisfied zombie.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "effects/effectkinds.h"
#include "match3/match3.h"
#include "solitaire/solitaire.h"

// The extra-card glow lies on the solitaire extra-card row, whatever y it was given.
void runextracardglow(int s, int) {
  effect_age[s] += 1;
  plat_setblend(BLEND_ADD);
  setalphaclamped((1 - effect_age[s] * 0.02f) * effboard);
  effdraw(extracardglowimage, effect_x[s], extrabary - 125, 0, 0, 1, 1);
  plat_setblend(BLEND_ALPHA);
  setalphaclamped(effalpha);
  if (effect_age[s] >= 50) freeeffect(s);
}

// An oil drop that turns towards straight down as it flies.
void runoildrop(int s, int) {
  if (effect_age[s] == 1) effect_angle[s] = float(rnd(-180, 180) + 450);
  effect_angle[s] += (450 - effect_angle[s]) * 0.05f;
  effect_vx[s] = 4 * cosdeg(effect_angle[s]);
  effect_vy[s] = 4 * sindeg(effect_angle[s]);
  effect_x[s] += effect_vx[s];
  effect_y[s] += effect_vy[s];
  int age = ++effect_age[s];
  setalphaclamped(age > 25 ? effalpha * std::max(0.0f, (50 - age) * 0.04f) : effalpha);
  float sc = 0.4f + 0.25f * sindeg(s * 0.5f);
  effdraw(oilsplatimage, effect_x[s], effect_y[s], 0, effect_angle[s], sc, sc);
  setalphaclamped(effalpha);
  if (age > 50) freeeffect(s);
}

// A matched item (t) shrinks away in 10 frames.
void runvanishingitem(int s, int t) {
  int age = ++effect_age[s];
  float sc = (1 - age * 0.1f) * 0.7f;
  effdraw(m3itemimage[t >= 1 && t <= 20 ? t : 1], effect_x[s], effect_y[s], 0, 0, sc, sc);
  if (age > 9) freeeffect(s);
}

// The bomb explosion shows each of its 64 cells once.
void runexplosion(int s, int) {
  int age = ++effect_age[s];
  setalphaclamped(effalpha);
  drawimgframerotscaled(bombexplosionimage, effect_x[s] - 70, effect_y[s] + 25, age - 1, 64, 0,
                        2, 2);
  if (age > 63) freeeffect(s);
}

// Alpha of a flash or trail of 32 frames: full, fading over the last ten.
static float flashalpha(int age) { return age >= 23 ? (32 - age) * 0.1f : 1; }

// The hit flash, tinted by colour c, where an item reached its zombie.
void runhitflash(int s, int c) {
  int age = ++effect_age[s];
  int r, g, b;
  plat_getcolor(r, g, b);
  setalphaclamped(flashalpha(age));
  tintbycolour(c);
  drawimgframerotscaled(pofhitimage, effect_x[s], effect_y[s], age - 1, 32, 0, 1, 1);
  plat_setcolor(r, g, b);
  setalphaclamped(effboard);
  if (age > 31) freeeffect(s);
}

// A puff of the trail behind a flying item, tinted by colour c.
void runtrail(int s, int c) {
  int age = ++effect_age[s];
  int r, g, b;
  plat_getcolor(r, g, b);
  setalphaclamped(flashalpha(age));
  tintbycolour(c);
  effect_x[s] += rnd(-100, 100) * 0.01f;
  effect_y[s] += rnd(-100, 100) * 0.01f;
  plat_setblend(BLEND_ADD);
  drawimgframerotscaled(poftraceimage, effect_x[s], effect_y[s], age - 1, 32,
                        float((s % 10) * 36), 1.5f, 1.5f);
  plat_setblend(BLEND_ALPHA);
  plat_setcolor(r, g, b);
  setalphaclamped(effalpha);
  if (age > 31) freeeffect(s);
}

// A satisfied zombie vanishes; vx is its scale.
void runzombievanish(int s, int) {
  int age = ++effect_age[s];
  setalphaclamped(age >= 27 ? (36 - age) * 0.1f : 1);
  drawimgframerotscaled(bosskillimage, effect_x[s], effect_y[s], age - 1, 36, 0, effect_vx[s],
                        effect_vx[s]);
  setalphaclamped(effalpha);
  if (age > 35) freeeffect(s);
}

// A matched item of colour c flies in a loop to its zombie's bubble and arrives after
// exactly its flight time, wherever the bubble has moved meanwhile.
void runflyingitem(int s, int c) {
  int slot = std::clamp(effect_orderslot[s], 0, 22);
  int place = std::clamp(effect_orderplace[s], 0, 16);
  float px = orderbubblex[slot][place], py = orderbubbley[slot][place];
  int age = ++effect_age[s];
  if (age == 1) {
    effect_flighttime[s] = 50;
    effect_vx[s] = (px - effect_x[s]) / 50;
    effect_vy[s] = (py - effect_y[s]) / 50;
  }
  effect_x[s] += effect_vx[s];
  effect_y[s] += effect_vy[s];
  if (age > effect_flighttime[s] - 10) glide(s, px, py, 0.1f);
  float w = 150 * sindeg(age * (s % 3 + 1) * 3.6f);
  float dx = effect_x[s] + w * cosdeg(age * 3.6f), dy = effect_y[s] + w * sindeg(age * 3.6f);
  spawneffect(dx, dy, EFFECT_TRAIL + c, 0, 0);
  float sc = 0.6f + rnd(0, 8) * 0.1f;
  effdraw(numberedimage(glbimage, 9, c), dx, dy, 0, 0, sc, sc);
  if (age >= effect_flighttime[s]) {
    spawnhitburst(px, py, c);  // the board served the place and paid the hit when it sent it
    freeeffect(s);
  }
}
