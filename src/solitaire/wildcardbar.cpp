// The wildcard bar at the bottom right: the player's wildcards fanned out, the one under the
// pointer (or the keyboard's focus) lit, a click laying it on the stable. And the two
// flights of a wildcard: from the bar onto the stable, and from the board, by way of a show
// in the middle of the screen, into its place in the fan.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levelscreen.h"
#include "ui/ui.h"

enum {
  BAR_PLAY_Y = 1200, BAR_END_Y = 1800,  // where the bar's y heads while playing, at the end
  FAN_FROMRIGHT = 250, FAN_BELOW = 120,
  TOSTABLE_FRAMES = 60,
  TOBAR_FRAMES = 155, TOBAR_HEADHOME = 105, TOBAR_SWINGEND = 90, TOBAR_SPARKS = 62,
  TOBAR_GLOWFROM = 61
};

float wildbary = BAR_PLAY_Y;
int wildhover = 0;

namespace {

struct Flight {
  bool on = false;
  int frame = 0;
  float x = 0, y = 0, angle = 0;
  float stepx = 0, stepy = 0;  // to the stable: a fixed step per frame
};
Flight tostable;                    // the bar's wildcard on its way to the stable
Flight tobar[WILDCARD_HIGH + 1];    // by number: a wildcard from the board on its way to the bar

bool wildnumber(int k) { return k >= WILDCARD_LOW && k <= WILDCARD_HIGH; }

const Image& bigwildcard(int k) { return wildcardimage[k][2]; }

void drawglow(float x, float y, float rot, float scale, float alpha) {
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * alpha);
  drawcard(glow2image, x, y, rot, scale, scale);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}

// Frames 2..59: the wildcard arcs up and comes down on the stable, turning upright.
void flytostable() {
  Flight& f = tostable;
  int t = ++f.frame;
  if (t >= TOSTABLE_FRAMES) {
    f = Flight();
    landwildcardonstable(solitaireboard);
    return;
  }
  f.x += f.stepx;
  f.y += f.stepy;
  f.angle *= 0.9f;
  float s = sindeg(3.0f * t);
  const int k = solitaireboard.wildflight;
  if (!wildnumber(k)) return;
  drawflyingcard(bigwildcard(k), f.x, f.y - 150 * s, f.angle, 0.5f + 0.2f * s, 0.5f + 0.2f * s,
                 30 * s);
}

// The wildcard from the board: to the middle of the screen, swinging and growing, a burst of
// sparks at frame 62, then home into the fan, where it lands after frame 155.
void flytobar(int k) {
  Flight& f = tobar[k];
  int t = ++f.frame;
  float scale, rot;
  if (t < TOBAR_HEADHOME) {
    f.x += (halfwidth - f.x) * 0.05f;
    f.y += (halfheight - f.y) * 0.05f;
    f.angle *= 0.9f;
    float swing = t < TOBAR_SWINGEND ? 20 * cosdeg(float(t)) * sindeg(4.0f * t) : 0;
    rot = f.angle + swing;
    scale = 0.5f + 0.3f * sindeg(float(t));
  } else {
    float hx, hy;
    wildcardfanplace(k, hx, hy);
    f.x += (hx - f.x) * 0.1f;
    f.y += (hy - f.y) * 0.1f;
    f.angle += (wildcardfanangle(k) - f.angle) * 0.1f;
    rot = f.angle;
    scale = 0.8f - 0.3f * sindeg(1.8f * (t - TOBAR_HEADHOME));
  }
  if (t == TOBAR_SPARKS) {
    playsfx(SFX_WILDCARD_ADD2, float(halfwidth));
    for (int i = 0; i < 50; i++)
      spawneffect(float(halfwidth), float(halfheight), EFFECT_GLOWSPARK, rnd(-75, 75) * 0.16f,
                  rnd(-75, 75) * 0.16f);
  }
  if (t >= TOBAR_GLOWFROM && t < TOBAR_HEADHOME)
    drawglow(f.x, f.y, rot, 2 * scale * (1.05f + 0.05f * sindeg(t * 24.0f)),
             0.6f + 0.4f * sindeg(t * 12.0f));
  drawflyingcard(bigwildcard(k), f.x, f.y, rot, scale, scale, 80 * sindeg(1.1612f * t));
  if (t >= TOBAR_FRAMES) {
    f = Flight();
    landwildcardinbar(solitaireboard, k);
  }
}

// The bar takes a wildcard now: the game running, nothing else on its way to the stable or
// being undone, no popup.
bool barready() {
  const Board& b = solitaireboard;
  return inputready && levelinput == 1 && popupanim == 0 && b.gamestat == GAME_PLAYING &&
         b.wildflight == 0 && stableatrest() && undotimer == 0;
}

}  // namespace

void resetwildcardbar() {
  wildbary = float(screenheight + 500);
  wildhover = 0;
  tostable = Flight();
  for (Flight& f : tobar) f = Flight();
}

void wildcardfanplace(int k, float& x, float& y) {
  float dx, dy;
  wildcardfanoffset(k, dx, dy);
  x = screenwidth - FAN_FROMRIGHT + dx;
  y = wildbary + FAN_BELOW + dy;
}

bool usewildcard(int k) { return barready() && choosewildcard(solitaireboard, k); }

void startwildflight(int k) {
  if (!wildnumber(k)) return;
  float x, y;
  wildcardfanplace(k, x, y);
  playsfx(SFX_CARD_COLUMN, x);
  tostable = Flight();
  tostable.on = true;
  tostable.frame = 1;
  tostable.x = x, tostable.y = y;
  tostable.angle = float(wildcardfanangle(k));
  tostable.stepx = (stablex() - x) / TOSTABLE_FRAMES;
  tostable.stepy = (stabley() - y) / TOSTABLE_FRAMES;
}

void startwildtobar(int k, float x, float y, float angle) {
  if (!wildnumber(k)) return;
  Flight& f = tobar[k];
  f = Flight();
  f.on = true;
  f.x = x, f.y = y, f.angle = angle;
}

bool wildcardsflying() {
  if (tostable.on) return true;
  for (const Flight& f : tobar)
    if (f.on) return true;
  return false;
}

void drawwildcardbar() {
  Board& b = solitaireboard;
  float target = b.gamestat == GAME_END ? BAR_END_Y : BAR_PLAY_Y;
  wildbary += (target - wildbary) * 0.05f;
  drawimg(wildcardbarimage, float(screenwidth), wildbary - FAN_BELOW);
  if (debugmode == 1 && key_f5 == 1 && leveldone == 0) debugaddwildcard(b);

  // The fan; of the cards under the pointer the highest number wins (it lies on top).
  int hover = 0;
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) {
    if (!b.wildcards[k]) continue;
    float x, y, a = float(wildcardfanangle(k));
    wildcardfanplace(k, x, y);
    drawcard(wildcardimage[k][1], x, y, a, 1, 1);
    if (b.wildflight == 0 && pointoncard(x, y, a, float(mousex), float(mousey))) hover = k;
  }
  bool bymouse = hover != 0;
  if (!bymouse && keyfocusshown && wildnumber(keyfanfocus) && b.wildcards[keyfanfocus])
    hover = keyfanfocus;
  wildhover = hover;
  if (hover) {
    float x, y;
    wildcardfanplace(hover, x, y);
    drawglow(x, y, float(wildcardfanangle(hover)), 1, 1);
  }
  if (bymouse && mousehit1 == 1 && barready()) {
    mousehit1 = 0;
    usewildcard(hover);
  }
  // A flight the board no longer waits for (it landed every flight at once) is over.
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) {
    if (tobar[k].on && !b.wildtobar[k]) tobar[k] = Flight();
    if (tobar[k].on) flytobar(k);
  }
  if (tostable.on && b.wildflight == 0) tostable = Flight();
  if (tostable.on) flytostable();
}
