// Particle kinds: glow sparks and particles, rings, dirt, falling stars and confetti.
#include "core/core.h"
#include "core/images.h"
#include "effects/effectkinds.h"

// 51: a falling glow spark with a fade-in.
static void glowspark(int s) {
  agestep(s, 1);
  effect_vy[s] += 0.3f;
  jitter(s);
  int age = effect_age[s];
  setalphaclamped(age < 10 ? age * 0.1f : (100 - age) * 0.01f);
  float sc = 1 - age * 0.01f;
  effdraw(glower2image, effect_x[s], effect_y[s], 0, 50 * sindeg(age * 5.0f + s), sc, sc);
  setalphaclamped(effboard);
  if (age > 99) freeeffect(s);
}

// 100 + n and 150 + n: falling glow particles; the first kind fades in and ages faster.
static void glowparticle(int s, int n, int agek, float size, bool fadein) {
  agestep(s, agek);
  effect_vy[s] += 0.3f;
  jitter(s);
  int age = effect_age[s];
  if (fadein) setalphaclamped(age < 5 ? age * 0.2f * effalpha : effalpha);
  float sc = (1 - age * 0.01f) * size;
  effdraw(numberedimage(glbimage, 9, n), effect_x[s], effect_y[s], 0, 0, sc, sc);
  if (age > 99) freeeffect(s);
}

// 200 + n and 300 + n: a shrinking ring, 25 frames.
static void ring(int s, int n, float size) {
  effect_age[s] += 4;
  float sc = (1 - effect_age[s] * 0.01f) * size;
  effdraw(numberedimage(gloimage, 9, n), effect_x[s], effect_y[s], 0, 0, sc, sc);
  if (effect_age[s] > 99) freeeffect(s);
}

// 1000 + n: a dirt crumb that tumbles and falls.
static void dirt(int s, int n) {
  agestep(s, 1);
  effect_vx[s] *= 0.95f;
  effect_vy[s] += 0.23f;
  jitter(s);
  int age = effect_age[s];
  setalphaclamped(0.7f * effalpha);
  float sc = 1 - age * 0.01f;
  effdraw(numberedimage(dirtimage, 9, n), effect_x[s], effect_y[s], 0,
          float((age + s) * (s % 4 + 4)), sc, sc);
  setalphaclamped(effalpha);
  if (age > 99) freeeffect(s);
}

// 840 + n and 993: a falling spinning star (odd slots) or glow (even slots).
static void fallingstar(int s, const Image& star, const Image& glow, float alpha) {
  effect_vy[s] += 0.3f;
  effect_x[s] += effect_vx[s];
  effect_y[s] += effect_vy[s];
  if (effect_y[s] > screenheight + 20) {
    freeeffect(s);
    return;
  }
  float sc = 0.5f + 0.4f * sindeg(s * 55.0f);
  setalphaclamped(alpha);
  effdraw(s % 2 ? star : glow, effect_x[s], effect_y[s], 0, float(framecount * (s % 20 + 20)),
          sc, sc);
  setalphaclamped(effalpha);
}

// 11080: a confetti scrap that flips as it falls.
static void confetti(int s) {
  agestep(s, 2);
  effect_vx[s] *= 0.95f;
  effect_vy[s] *= 0.95f;
  effect_vy[s] += 0.3f;
  effect_x[s] += effect_vx[s];
  effect_y[s] += effect_vy[s];
  int age = effect_age[s];
  setalphaclamped(age < 5 ? age * 0.2f : 1);
  effdraw(konfettiimage[s % 4 + 1], effect_x[s], effect_y[s], 0,
          float(framecount * (s % 20 + 10)), sindeg(float(framecount * (s % 10 + 10))), 1);
  setalphaclamped(effalpha);
  if (age > 199) freeeffect(s);
}

void runparticle(int s) {
  if (slowframe()) {
    freeeffect(s);
    return;
  }
  int t = effect_type[s];
  if (t == 51) glowspark(s);
  else if (t < 150) glowparticle(s, t - 100, 2, 1.2f, true);
  else if (t < 200) glowparticle(s, t - 150, 1, 1.3f, false);
  else if (t < 300) ring(s, t - 200, 0.9f);
  else if (t < 400) ring(s, t - 300, 1.5f);
  else if (t <= 848) {
    int n = t - 840;
    fallingstar(s, numberedimage(starsetimage, 9, n), numberedimage(glbimage, 9, n), 1);
  } else if (t == 993) fallingstar(s, starimage, glbimage[7], effboard);
  else if (t < 1100) dirt(s, t - 1000);
  else confetti(s);
}
