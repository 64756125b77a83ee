// Routines that spawn groups of effects: dust, bursts, splashes, hits and the debris of the
// solitaire obstacles.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "ui/coins.h"
#include "shop/shop.h"

// `count` effects of `type` scattered by dx in -rx..rx, dy in dylo..dyhi around (x, y),
// flying outwards at `speed` times their offset.
static void scatter(float x, float y, int count, int type, int rx, int dylo, int dyhi,
                    float speed) {
  for (int i = 0; i < count; i++) {
    int dx = rnd(-rx, rx), dy = rnd(dylo, dyhi);
    spawneffect(x + dx, y + dy, type, dx * speed, dy * speed);
  }
}

void spawndust(float x, float y, int c) {
  scatter(x, y, 5, EFFECT_DUSTSTAR + c, 20, -20, 6, 0.3f);
  scatter(x, y, 20, EFFECT_GLOWPARTICLE + c, 20, -20, 6, 0.3f);
}

void spawncardburst(float x, float y) {
  for (int i = 0; i < 4; i++) scatter(x, y, 1, EFFECT_CARDPART + rnd(1, 4), 68, -50, 50, 0.1f);
  spawneffect(x, y, EFFECT_EXTRACARDGLOW, 0, 0);
}

void spawnstarburst(float x, float y) {
  scatter(x, y, 25, EFFECT_BURSTSTAR, 68, -100, 100, 0.1f);
  spawneffect(x, y, EFFECT_EXTRACARDGLOW, 0, 0);
}

void spawnsplash(float x, float y) {
  scatter(x, y, 20, EFFECT_GLOWPARTICLE + 8, 20, -20, 10, 0.1f);
  for (int i = 0; i < 5; i++) spawneffect(x + rnd(-20, 20), y + rnd(-20, 10), EFFECT_OILDROP, 0, 0);
}

void spawnhitburst(float x, float y, int c) {
  coinspray(coinsperhit, x, y);  // paid when the item was sent to the zombie
  playsfx(SFX_BOSSHIT, x);
  spawnsparks(x, y, 5, c);
  for (int a = 20; a <= 360; a += 20)
    spawnsparks(x + 20 * cosdeg(float(a)), y + 20 * sindeg(float(a)), 1, c);
  int n = std::min(fps / 2, 10);
  for (int i = 1; i <= n; i++)
    spawneffect(x, y, EFFECT_GLOWPARTICLE + c, cosdeg(i * 36.0f) * rnd(1, 7),
                sindeg(i * 36.0f) * rnd(1, 7));
  spawneffect(x, y, EFFECT_HITFLASH + c, 0, 0);
}

void spawnstickeraward(float x, float y, int sticker) {
  if (sticker >= 1 && sticker <= 20) spawneffect(x, y, EFFECT_STICKERAWARD + sticker, 0, 0);
}

// Debris thrown in a circle of radius 1..rmax around (x, y).
static void ringdebris(float x, float y, int type, int rmax) {
  for (int i = 0; i < 5; i++) {
    int a = rnd(1, 360), r = rnd(1, rmax);
    int dx = int(r * cosdeg(float(a))), dy = int(r * sindeg(float(a)));
    int s = spawneffect(x + dx, y + dy, type, dx * 0.2f, dy * 0.2f);
    effect_age[s] = 0;
  }
}

void spawnfeathers(float x, float y) { ringdebris(x, y, EFFECT_FEATHERS, 50); }

void spawnleaves(float x, float y) {
  ringdebris(x, y, EFFECT_LEAVES, 100);
  playsfx(SFX_MACHETE, x);
}

// Six chain parts k at fixed offsets.
static void chaindebris(float x, float y, const int (&off)[6][2], const int (&k)[6]) {
  for (int i = 0; i < 6; i++) {
    int s = spawneffect(x + off[i][0], y + off[i][1], EFFECT_CHAINPART + k[i],
                        rnd(-100, 100) * 0.01f, rnd(-50, 50) * 0.01f);
    effect_age[s] = 0;
  }
}

void spawnchainparts(float x, float y) {
  static const int off[6][2] = {{58, -52}, {0, 0}, {-58, -47}, {37, -34}, {-17, 13}, {-37, 34}};
  static const int k[6] = {3, 3, 3, 2, 1, 2};
  chaindebris(x, y, off, k);
}

void spawnchainparts2(float x, float y) {
  static const int off[6][2] = {{0, 0}, {-58, -52}, {0, 0}, {58, -47}, {-37, -34}, {37, 34}};
  static const int k[6] = {6, 4, 4, 4, 5, 5};
  chaindebris(x, y, off, k);
}
