// Coin pieces, sticker awards and the map and room kinds.
#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "effects/effectkinds.h"
#include "map/map.h"
#include "stickers/stickers.h"

static float coinscale(int v) {
  if (v == 10) return 0.85f;
  return v < 10 ? 0.75f : 1;
}

// A coin piece with its value v; it bounces off the sides and the floor when coin bouncing is
// on, else it falls off the bottom of the screen.
void runcoin(int s, int v) {
  float sc = coinscale(v);
  int sound = v < 10 ? SFX_POINTS1 : SFX_POINTS2;
  bool bounce = coinbounce == 1;
  effect_x[s] += effect_vx[s];
  if (bounce) {
    // The velocity is pointed away from the wall rather than flipped, so that a coin that
    // starts beyond the edge line leaves it instead of rattling there.
    float away = 0;
    if (effect_x[s] < 30 * sc) away = 1;
    if (effect_x[s] > screenwidth - 30 * sc) away = -1;
    if (away != 0 && effect_vx[s] * away < 0) {
      effect_vx[s] = -effect_vx[s];
      playsfxvol(sound, effect_x[s], std::fabs(effect_vx[s]) * 0.05f);
    }
  }
  effect_y[s] += effect_vy[s];
  if (effect_y[s] <= screenheight - 23) {
    effect_vy[s] += 1;
  } else if (bounce) {
    effect_vy[s] = -std::fabs(effect_vy[s]) * 0.8f;
    effect_y[s] -= 2;
    playsfxvol(sound, effect_x[s], std::fabs(effect_vy[s]) * 0.03f);
    if (std::fabs(effect_vy[s]) < 0.5f) effect_age[s] = 180;  // it settles and fades
  } else if (effect_y[s] > screenheight + 30) {
    freeeffect(s);
    return;
  }
  int age = ++effect_age[s];
  setalphaclamped(age > 180 ? (200 - age) * 0.05f : 1);
  effdraw(coinimage, effect_x[s], effect_y[s], 0, 0, sc, sc);
  int vi = coinvalueindex(v);
  if (vi) effdraw(coinvalueimage[vi], effect_x[s] + 1, effect_y[s] - 1, 0, 0, sc, sc);
  setalphaclamped(effalpha);
  if (age > 199) freeeffect(s);
}

// Sticker k found in a level comes to the middle, shows itself and flies away.
// It is the player's already (booked when it was found): this only shows it.
void runstickeraward(int s, int k) {
  int age = ++effect_age[s];
  if (age == 1) playsfx(SFX_STICKER_GAME_APPEAR, effect_x[s]);
  stickerflying = 1;
  const Image& img = stickerimage[k >= 1 && k <= 20 ? k : 1];
  float rot;
  if (age < 100) {
    glide(s, float(halfwidth), float(halfheight), 0.04f);
    rot = sindeg(2.0f * framecount) * (age - 100);
  } else {
    if (age == 101) playsfx(SFX_STICKER_GAME_FLYAWAY, effect_x[s]);
    glide(s, float(screenwidth), -500, 0.04f);
    rot = 10.0f * (age - 100);
  }
  float x = effect_x[s], y = effect_y[s];
  if (age < 50) {
    setalphaclamped(clampmax1(age * 0.1f) * effboard);
    effdraw(img, x, y, 0, rot, 1, 1);
  } else if (age < 100) {
    if (age == 51) {
      playsfx(SFX_STICKER_GAME_PRESENTATION, x);
      for (int i = 0; i < 50; i++)
        spawneffect(x, y, EFFECT_GLOWSPARK, rnd(-75, 75) * 0.16f, rnd(-75, 75) * 0.16f);
    }
    float g = sindeg((age - 50) * 0.02f * 180);
    if (g > 0.02f) {
      plat_setblend(BLEND_ADD);
      setalphaclamped(g * effboard);
      effdraw(glower2image, x, y, 0, 0, 3, 3);
      plat_setblend(BLEND_ALPHA);
    }
    setalphaclamped(effboard);
    effdraw(img, x, y, 0, rot, 1, 1);
    if (g > 0.02f) {
      plat_setblend(BLEND_ADD);
      setalphaclamped(g * effboard);
      effdraw(img, x, y, 0, rot, 1, 1);
      plat_setblend(BLEND_ALPHA);
    }
  } else {
    setalphaclamped(effboard);
    effdraw(img, x, y, 0, rot, 1, 1);
  }
  setalphaclamped(effalpha);
  if (age > 150) {
    stickerflying = 0;
    freeeffect(s);
  }
}

// Sticker n flies to the target point (vx, vy).
void runstickertoalbum(int s, int n) {
  int age = ++effect_age[s];
  float tx = effect_vx[s], ty = effect_vy[s];
  auto towards = [](float from, float to) { return (to - from) * 0.1f + (to > from) - (to < from); };
  effect_x[s] += towards(effect_x[s], tx);
  effect_y[s] += towards(effect_y[s], ty);
  if (age == 1) playsfx(SFX_STICKER_MAP_APPEAR, effect_x[s]);
  if (age == 50) playsfx(SFX_STICKER_MAP_ACTIVATE, effect_x[s]);
  bool early = age <= 50;
  float a = early ? std::fmin(age * 0.05f, 1) : 1;
  float rot = early ? float(50 - age) : 0, sc = early ? 2 - age * 0.02f : 1;
  const Image& img = stickerimage[n >= 1 && n <= 20 ? n : 1];
  setalphaclamped(a);
  effdraw(img, effect_x[s], effect_y[s], 0, rot, sc, sc);
  plat_setblend(BLEND_ADD);
  effdraw(img, effect_x[s], effect_y[s], 0, rot, sc, sc);
  plat_setblend(BLEND_ALPHA);
  if (age >= 50)
    drawimgframerotscaled(stickereffectimage, effect_x[s] - 10, effect_y[s], (age - 50) / 2, 36,
                          0, 2, 2);
  setalphaclamped(effalpha);
  if (age > 109) freeeffect(s);
}

// The animation on a map point; vx is its place on the map, so it scrolls along.
void runmappoint(int s, int) {
  int age = ++effect_age[s];
  effect_x[s] = effect_vx[s] + mapscroll;
  setalphaclamped(age >= 46 ? effboard * std::fmax(0.0f, (55 - age) * 0.1f) : effboard);
  drawimgframerotscaled(mapimplosionimage, effect_x[s], effect_y[s], age - 1, 56, 0, 1, 1);
  setalphaclamped(effalpha);
  if (age > 54) freeeffect(s);
}

// A firefly drifting through an adventure room.
void runfirefly(int s, int) {
  int age = ++effect_age[s];
  effect_vx[s] += rnd(-30, 30) * 0.002f;
  effect_vy[s] += rnd(-30, 100) * 0.002f + 0.01f;
  effect_x[s] += effect_vx[s];
  effect_y[s] += effect_vy[s];
  setalphaclamped(age >= 41 ? (50 - age) * 0.1f : 1);
  plat_setblend(BLEND_ADD);
  effdraw(glbimage[5], effect_x[s], effect_y[s], 0, 0, rnd(1, 100) * 0.01f * 0.5f,
          rnd(1, 100) * 0.01f * 0.5f);
  plat_setblend(BLEND_ALPHA);
  setalphaclamped(effalpha);
  if (rnd(1, 2) == 1) effect_age[s] += 1;
  if (effect_age[s] > 49) freeeffect(s);
}
