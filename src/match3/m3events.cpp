// What the board's events become on the screen: sounds, effects, coins, the items flying to
// the zombies, and the end of the level. The board decides; this file shows what it decided,
// where it happened (board x plus the board's offset).
#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "effects/effects.h"
#include "match3/m3screen.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "ui/coins.h"

namespace {

// The pictures (glows, rings and dirt of the same number) of the board's effects.
enum {
  STEAM_GLOW = 1, BOMB_GLOW = 9, BURST_RING = 7, DROP_RING = 9, UNCHAIN_DIRT1 = 8,
  UNCHAIN_DIRT2 = 9
};

float sx(int x) { return float(x + match3board.boardxoff); }

// A ring of n particles of effect `type` flying out of (x, y).
void particles(float x, float y, int type, int n) {
  for (int i = 1; i <= n; i++)
    spawneffect(x, y, type, cosdeg(i * 36.0f) * rnd(1, 7), sindeg(i * 36.0f) * rnd(1, 7));
}

// Ground cleared: its effect and its particles, by the ground it was.
void groundcleared(float x, float y, int kind) {
  static const int picture[6] = {0, 2, 1, 8, 4, 7};
  if (kind < GROUND_MOSS || kind > GROUND_FIVE) return;
  spawneffect(x, y, EFFECT_BIGRING + picture[kind], 0, 0);
  particles(x, y, EFFECT_DIRT + picture[kind], 20);
}

void bombmade(float x, float y, int sparks) {
  playsfx(SFX_BOMBBUILD, x);
  for (int i = 0; i < sparks; i++)
    spawneffect(x, y, EFFECT_GLOWPARTICLE + BOMB_GLOW, float(rnd(-7, 7)), float(rnd(-7, 7)));
  spawneffect(x, y, EFFECT_BIGRING + DROP_RING, 0, 0);
}

void fed(const M3Event& e) {
  int c = m3sparkcolour(e.c);
  int s = spawneffect(sx(e.x), float(e.y), EFFECT_FLYINGITEM + c, rnd(-100, 100) * 0.005f,
                      rnd(-100, 100) * 0.005f);
  if (s > 0) {
    effect_orderslot[s] = e.a;
    effect_orderplace[s] = e.b;
  }
  spawneffect(sx(e.x), float(e.y), EFFECT_RING + c, 0, 0);
}

void satisfied(const M3Event& e) {
  float x = sx(e.x), y = float(e.y);
  spawnsparks(x, y, 10, 2);
  float scale = e.b <= 1 ? 1.0f : e.b == 2 ? 1.5f : 2.0f;
  spawneffect(x, y, EFFECT_ZOMBIEVANISH, scale, 0);
  playsfx(SFX_KILLBOSS, x);
}

// The board decided the level: the result is booked for the player in this frame, and the
// result screen starts.
void levelend(const M3Event& e) {
  if (leveldone != 0) return;
  leveldone = 1;
  gameresult = e.kind == M3EV_WON ? 1 : 2;
  wonstars = e.kind == M3EV_WON ? e.a : 0;
  levelcoins = match3board.coins;
  bookresult(LEVEL_MATCH3, e.kind == M3EV_WON, wonstars);
}

void event(const M3Event& e) {
  float x = sx(e.x), y = float(e.y);
  switch (e.kind) {
    case M3EV_SWAP: playsfx(SFX_TURNUP, x); break;
    case M3EV_MATCH:
      playsfx(SFX_TURNUP, x);
      playsfx(SFX_M3 + (e.a < 5 ? e.a : 5), x);  // m3.ogg .. m8.ogg along the series
      break;
    case M3EV_REMOVED:
      spawneffect(x, y, EFFECT_VANISHINGITEM + e.a, 0, 0);
      spawnsparks(x, y, 2, m3sparkcolour(e.a));
      break;
    case M3EV_BLASTED: spawneffect(x, y, EFFECT_VANISHINGITEM + e.a, 0, 0); break;
    case M3EV_COINS: coinspray(e.b, x, y); break;
    case M3EV_BOMBMADE: bombmade(x, y, e.a); break;
    case M3EV_BOMB:
      playsfx(SFX_BOMB, x);
      spawnsparks(x, y, 11, 9);
      spawneffect(x, y, EFFECT_EXPLOSION, 0, 0);
      break;
    case M3EV_GROUND: groundcleared(x, y, e.a); break;
    case M3EV_BLOCK:
      spawneffect(x, y, EFFECT_BIGRING + BURST_RING, 0, 0);
      particles(x, y, EFFECT_DIRT + BURST_RING, 30);
      spawneffect(x, y, EFFECT_VANISHINGITEM + e.a, 0, 0);
      break;
    case M3EV_UNCHAINED:
      spawneffect(x, y, EFFECT_BIGRING + BURST_RING, 0, 0);
      for (int i = 1; i <= 15; i++) {
        spawneffect(x, y, EFFECT_DIRT + UNCHAIN_DIRT1, cosdeg(i * 36.0f) * rnd(1, 7),
                    sindeg(i * 36.0f) * rnd(1, 7));
        spawneffect(x, y, EFFECT_DIRT + UNCHAIN_DIRT2, cosdeg(i * 36.0f) * rnd(1, 7),
                    sindeg(i * 36.0f) * rnd(1, 7));
      }
      spawneffect(x, y, EFFECT_VANISHINGITEM + e.a, 0, 0);
      playsfx(SFX_MATCH3_CHAIN, x);
      break;
    case M3EV_DROP: spawneffect(x, y, EFFECT_BIGRING + DROP_RING, 0, 0); break;
    case M3EV_SOUND: {
      static const int sound[4] = {0, SFX_SAND, SFX_WOOD, SFX_STONE};
      if (e.a >= 1 && e.a <= 3) playsfx(sound[e.a], x);
      break;
    }
    case M3EV_LAVABUBBLE:
      spawneffect(x, y, EFFECT_GLOWPARTICLE + STEAM_GLOW, rnd(-100, 100) * 0.02f,
                  rnd(-180, 20) * 0.02f);
      break;
    case M3EV_OIL:
      spawnsplash(x, y);
      playsfx(SFX_OILAPPEAR, x);
      break;
    case M3EV_HINT: playsfx(SFX_MATCH3_HINT, x); break;
    case M3EV_FED: fed(e); break;
    case M3EV_GAVEUP: spawndust(x, y, 1); break;
    case M3EV_SATISFIED: satisfied(e); break;
    case M3EV_MOSSED: spawndust(x, y, 4); break;
    case M3EV_WON: case M3EV_LOST: levelend(e); break;
    default: break;
  }
}

}  // namespace

void m3handleevents() {
  M3Event ev[M3_EVENTS];
  int n = m3takeevents(match3board, ev, M3_EVENTS);
  for (int i = 0; i < n; i++) event(ev[i]);
}
