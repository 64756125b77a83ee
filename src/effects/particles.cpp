// Particle kinds: glow sparks and particles, rings, dirt, falling stars and confetti.
#include "core/core.h"
#include "core/images.h"
#include "effects/effectkinds.h"

// A falling glow spark with a fade-in.
void runglowspark(int s, int) {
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

// Falling glow particles; the first kind fades in and ages faster.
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

void runglowparticle(int s, int n) { glowparticle(s, n, 2, 1.2f, true); }
void runglownofade(int s, int n) { glowparticle(s, n, 1, 1.3f, false); }

// A shrinking ring, 25 frames.
static void ring(int s, int n, float size) {
  effect_age[s] += 4;
  float sc = (1 - effect_age[s] * 0.01f) * size;
  effdraw(numberedimage(gloimage, 9, n), effect_x[s], effect_y[s], 0, 0, sc, sc);
  if (effect_age[s] > 99) freeeffect(s);
}

void runring(int s, int n) { ring(s, n, 0.9f); }
void runbigring(int s, int n) { ring(s, n, 1.5f); }

// A dirt crumb that tumbles and falls.
void rundirt(int s, int n) {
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

// A falling spinning star (odd slots) or glow (even slots).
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

void runduststar(int s, int n) {
  fallingstar(s, numberedimage(starsetimage, 9, n), numberedimage(glbimage, 9, n), 1);
}
void runburststar(int s, int) { fallingstar(s, starimage, glbimage[7], effboard); }

// A confetti scrap that flips as it falls.
void runconfetti(int s, int) {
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
