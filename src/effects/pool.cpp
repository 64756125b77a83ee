// The effect pool: spawning, clearing and the per-frame engine.
#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "effects/effectkinds.h"
#include "solitaire/solitaire.h"

// Parallel tables indexed by slot 1..EFFECT_SLOTS; spawneffect, cleareffects, liveeffects and
// draweff never touch index 0.
int effect_type[EFFECT_SLOTS + 1];
float effect_x[EFFECT_SLOTS + 1], effect_y[EFFECT_SLOTS + 1];
float effect_vx[EFFECT_SLOTS + 1], effect_vy[EFFECT_SLOTS + 1];
int effect_age[EFFECT_SLOTS + 1];
float effect_angle[EFFECT_SLOTS + 1], effect_spin[EFFECT_SLOTS + 1];
float effect_targetx[EFFECT_SLOTS + 1], effect_targety[EFFECT_SLOTS + 1];
int effect_flighttime[EFFECT_SLOTS + 1];
int effect_orderslot[EFFECT_SLOTS + 1], effect_orderplace[EFFECT_SLOTS + 1];

// draweff sets both at the start of each frame, and the kinds reset the draw alpha to one of them
// after drawing.
float effalpha = 1, effboard = 1;

int spawneffect(float x, float y, int type, float vx, float vy) {
  // A full pool never refuses: the last slot is overwritten.
  int s = EFFECT_SLOTS;
  // The search stops below EFFECT_SLOTS, so slot 1000 is only used as the fallback, and while
  // slots 1..999 are busy each new effect replaces whatever slot 1000 holds.
  for (int i = 1; i < EFFECT_SLOTS; i++)
    if (effect_type[i] == 0) {
      s = i;
      break;
    }
  effect_type[s] = type;
  effect_x[s] = x;
  effect_y[s] = y;
  effect_vx[s] = vx;
  effect_vy[s] = vy;
  effect_age[s] = 0;
  // Target, flight time and the other tables are not set here, so a caller that needs them writes
  // them through the returned slot.
  effect_angle[s] = float(rnd(1, 360));
  effect_spin[s] = float(rnd(1, 20));
  effect_orderslot[s] = effect_orderplace[s] = 0;
  return s;
}

void cleareffects() {
  // Only the type is zeroed; the other tables keep old values until spawneffect writes them.
  for (int s = 1; s <= EFFECT_SLOTS; s++) effect_type[s] = 0;
}

void reseteffects() {
  cleareffects();
  clearsparks();
  clearglowworms();
  effalpha = effboard = 1;
}

int liveeffects() {
  int n = 0;
  for (int s = 1; s <= EFFECT_SLOTS; s++) n += effect_type[s] > 0;
  return n;
}

// ---- shared steps ----

void agestep(int s, int k) {
  effect_age[s] += k;
  // The mean step is 1.3 k: confetti ages by 2 or 4 and ends past age 199 after about 77 frames.
  if (rnd(1, 10) <= 3) effect_age[s] += k;
}

void jitter(int s) {
  // The shake adds up to 0.5 pixels each way on each axis.
  effect_x[s] += effect_vx[s] + rnd(-10, 10) * 0.05f;
  effect_y[s] += effect_vy[s] + rnd(-10, 10) * 0.05f;
}

bool slowframe() { return fps < 10; }

void effdraw(const Image& img, float x, float y, int cell, float rot, float sx, float sy) {
  drawimgrotscaled(img, x, y, rot, sx, sy, cell);
}

// With the current colour 255, 255, 255 and c 4, the new colour is 255, 204, 0.
void tintbycolour(int c) {
  float f[3] = {0, 0, 0};
  switch (c) {
    case 1: f[0] = 1; break;                   // red
    case 2: f[1] = 1; break;                   // green
    case 4: f[0] = 1, f[1] = 0.8f; break;      // yellow
    case 5: f[1] = 0.8f, f[2] = 1; break;      // light blue
    case 9: f[0] = 1, f[2] = 1; break;         // magenta
    default: break;                            // anything else is black
  }
  int r, g, b;
  plat_getcolor(r, g, b);
  plat_setcolor(int(r * f[0]), int(g * f[1]), int(b * f[2]));
}

void glide(int s, float tx, float ty, float share) {
  // Each call covers `share` of the remaining distance, so the effect slows as it nears the target
  // and never quite reaches it; at 0.04, 100 frames leave about 1.7 % of the starting distance.
  effect_x[s] += (tx - effect_x[s]) * share;
  effect_y[s] += (ty - effect_y[s]) * share;
}

// ---- the frame loop ----

// The kinds: a type runs the kind whose range (id + first .. id + last) holds it, with the
// number above the id. The particles free themselves at once when the machine is too slow
// for them (slow).
struct EffectKindRow {
  // first and last are inclusive offsets above id.
  int id, first, last;
  bool slow;
  void (*run)(int s, int n);
};
// Rows are tried in order and the first matching range wins. Type 42057 runs runcoin with n 57,
// and type 41009 (n 0 below first 1) matches no row and is freed.
static const EffectKindRow effectkinds[] = {
    {EFFECT_GLOWSPARK, 0, 0, true, runglowspark},
    {EFFECT_GLOWPARTICLE, 0, 49, true, runglowparticle},
    {EFFECT_GLOWNOFADE, 0, 49, true, runglownofade},
    {EFFECT_RING, 0, 99, true, runring},
    {EFFECT_BIGRING, 0, 99, true, runbigring},
    {EFFECT_EXTRACARDGLOW, 0, 0, false, runextracardglow},
    {EFFECT_OILDROP, 0, 0, true, runoildrop},
    {EFFECT_DUSTSTAR, 0, 8, true, runduststar},
    {EFFECT_BURSTSTAR, 0, 0, true, runburststar},
    {EFFECT_DIRT, 0, 99, true, rundirt},
    {EFFECT_VANISHINGITEM, 0, 99, false, runvanishingitem},
    {EFFECT_FLYINGITEM, 0, 99, false, runflyingitem},
    {EFFECT_EXPLOSION, 0, 0, false, runexplosion},
    {EFFECT_CONFETTI, 0, 0, true, runconfetti},
    {EFFECT_FEATHERS, 0, 0, true, runfeathers},
    {EFFECT_CANNON, 0, 0, false, runcannon},
    {EFFECT_LEAVES, 0, 0, true, runleaves},
    {EFFECT_MACHETE, 0, 0, false, runmachete},
    {EFFECT_CHAINPART, 0, 6, true, runchainpart},
    {EFFECT_CHAINCUTTER, 0, 0, false, runchaincutter},
    {EFFECT_MAPPOINT, 0, 0, false, runmappoint},
    {EFFECT_FIREFLY, 0, 0, false, runfirefly},
    {EFFECT_HITFLASH, 0, 99, false, runhitflash},
    {EFFECT_ZOMBIEVANISH, 0, 0, false, runzombievanish},
    {EFFECT_TRAIL, 0, 99, false, runtrail},
    {EFFECT_SHOT, 0, 0, false, runshot},
    {EFFECT_CARDPART, 1, 10, true, runcardpart},
    {EFFECT_COIN, 0, 199, false, runcoin},
    {EFFECT_STICKERAWARD, 0, 99, false, runstickeraward},
    {EFFECT_STICKERTOALBUM, 0, 99, false, runstickertoalbum},
};

static void runeffect(int s) {
  int t = effect_type[s];
  for (const EffectKindRow& k : effectkinds) {
    int n = t - k.id;
    if (n < k.first || n > k.last) continue;
    // A slow row is dropped without being drawn on a frame below 10 fps.
    if (k.slow && slowframe()) freeeffect(s);
    else k.run(s, n);
    return;
  }
  freeeffect(s);  // a type no kind knows would hold its slot for ever
}

void draweff() {
  effalpha = plat_getalpha();
  effboard = boardalpha;
  // A slot spawned during this loop runs this same frame only if it lies above s; the glow sparks
  // that runstickeraward spawns into lower free slots first run on the next frame.
  for (int s = 1; s <= EFFECT_SLOTS; s++)
    if (effect_type[s] > 0) runeffect(s);
  // Resets scale, alpha and blend after every kind has drawn, so the next drawing does not inherit
  // a kind's settings.
  plat_setscale(1, 1);
  setalphaclamped(1 * effboard);
  plat_setblend(BLEND_ALPHA);
}
