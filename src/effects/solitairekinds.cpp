// Kinds of the solitaire tools and obstacles: feathers, leaves, chain and card parts, the
// cannon, the machete, the chain cutter and the shotgun blast.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effectkinds.h"

// How a falling scrap (feather, leaf, chain part, card part) moves and looks.
struct Scrap {
  int hidden;        // frames before it shows (and starts to fall)
  float spinrange;   // spin = random -200..200 x this when it starts
  bool randomangle;  // start at a random angle (else 0)
  float drag;        // velocity factor per frame (vy too when dragy)
  bool dragy;
  bool sway;         // sideways sway and the raven's cries
  bool spindecay;    // the spin approaches 0 by 1 % a frame
};

static const Scrap feathers = {40, 0.1f, true, 0.95f, true, true, true};
static const Scrap leaves = {40, 0.1f, true, 0.95f, true, false, true};
static const Scrap chainparts = {40, 0.03f, false, 0.98f, false, false, false};
static const Scrap cardparts = {0, 0.03f, false, 0.98f, false, false, false};

static void scrap(int s, const Scrap& k, const Image& img) {
  int age = ++effect_age[s];
  if (age <= k.hidden) return;
  if (age == k.hidden + 1) {
    effect_spin[s] = rnd(-200, 200) * k.spinrange;
    effect_angle[s] = k.randomangle ? float(rnd(1, 360)) : 0;
    if (k.sway)
      for (int i = 0; i < 3; i++)
        if (rnd(1, 2) == 1) playsfx(SFX_RAVEN1 + i, effect_x[s]);
  }
  effect_vx[s] *= k.drag;
  if (k.dragy) effect_vy[s] *= k.drag;
  effect_vy[s] += 0.3f;
  effect_x[s] += effect_vx[s];
  effect_y[s] += effect_vy[s];
  if (k.sway) effect_x[s] += 3 * sindeg(age * 4.0f + s * 20.0f);
  if (k.spindecay) effect_spin[s] *= 0.99f;
  effect_angle[s] += effect_spin[s];
  if (effect_y[s] > screenheight + 50) {
    freeeffect(s);
    return;
  }
  setalphaclamped(age * 0.2f);
  effdraw(img, effect_x[s], effect_y[s], 0, effect_angle[s], 1, 1);
  setalphaclamped(effalpha);
}

// The cannon, the machete and the chain cutter grow in, stay and fade out over 70 frames.
// Returns the scale; sets the alpha.
static float toolgrow(int s) {
  int age = effect_age[s];
  float sc = std::min(1 + age * 0.04f, 1.4f);
  setalphaclamped(age >= 61 ? effboard * (70 - age) * 0.1f : effboard);
  return sc;
}

void runfeathers(int s, int) { scrap(s, feathers, featherimage[s % 5 + 1]); }
void runleaves(int s, int) { scrap(s, leaves, jungleimage[s % 5 + 1]); }
// The broken chain throws its six pieces as chain parts 1..6.
void runchainpart(int s, int k) { scrap(s, chainparts, numberedimage(chainpartimage, 6, k)); }
void runcardpart(int s, int n) { scrap(s, cardparts, numberedimage(cardpartimage, 4, n)); }

// The cannon fires its ball at the ravens.
void runcannon(int s, int) {
  float sc = toolgrow(s);
  int age = ++effect_age[s];
  float x = effect_x[s], y = effect_y[s];
  effdraw(cannonimage, x, y, 0, 0, sc, sc);
  if (age >= 30 && age <= 37)
    drawimgframerotscaled(cannonfireimage, x - 50, y - 50, (age - 30) / 2, 4, 0, sc, sc);
  if (age < 20) effdraw(bombimage[1], x - 12 * sc, y - 30 * sc, 0, 0, sc, sc);
  else if (age < 30) effdraw(bombimage[2], x - 12 * sc, y - 30 * sc, 0, 0, sc, sc);
  else
    effdraw(bombimage[3], x + (-12 - (age - 30) * 10) * sc,
            y + sc * (-30 - 150 * sindeg((age - 30) * 4.0f)), 0, 0, sc, sc);
  if (age == 30) playsfx(SFX_CANNON, x);
  setalphaclamped(effalpha);
  if (age > 69) freeeffect(s);
}

// The machete and the chain cutter glide to their target and strike.
static void cutter(int s, bool machete) {
  glide(s, effect_targetx[s], effect_targety[s], 0.1f);
  float sc = toolgrow(s);
  int age = ++effect_age[s];
  if (age == 42) playsfx(machete ? SFX_JUNGLE : SFX_SOLITAIRE_CHAIN, effect_x[s]);
  if (machete) {
    int k = std::clamp((age - 30) / 5 + 1, 1, 4);
    effdraw(macheteimage[k], effect_x[s] - 80, effect_y[s] + 34, 0, 0, sc, sc);
  } else {
    effdraw(chainbreakerimage[age <= 40 ? 2 : 1], effect_x[s], effect_y[s] + 90, 0, 0, sc, sc);
  }
  setalphaclamped(effalpha);
  if (age > 69) freeeffect(s);
}

void runmachete(int s, int) { cutter(s, true); }
void runchaincutter(int s, int) { cutter(s, false); }

// The shotgun blast, four frames.
void runshot(int s, int) {
  int age = ++effect_age[s];
  setalphaclamped(1);
  drawimgframerotscaled(shotgunimage, effect_x[s], effect_y[s], age - 1, 4, 0, 1, 1);
  setalphaclamped(effalpha);
  if (age > 4) freeeffect(s);
}
