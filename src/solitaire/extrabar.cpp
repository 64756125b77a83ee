// The extra-card bar at the bottom left: the player's three slots, a slot under the pointer
// glowing, a click (or the slot's key) sending its card to the stable, where its power starts.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "shop/shop.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levelscreen.h"
#include "ui/ui.h"
#include "ui/coins.h"

enum { SLOT_ABOVE = 125, EXTRA_FRAMES = 50, GLOW_FRAMES = 10 };

float extrabary = 1080;

namespace {

struct Flight {
  bool on = false;
  int frame = 0;
  float x = 0, y = 0, stepx = 0, stepy = 0;
};
Flight flights[EXTRA_SLOTS + 1];
int glow[EXTRA_SLOTS + 1];

// The picture of each extra-card type the bar can hold; the types after the four the shop
// sells belong to powers nothing hands out, but a slot holding one still shows it.
const SpecialImage extrapicture[] = {SPECIAL_IMAGES,   IMG_ZOMBIESLAP, IMG_SHOTGUN,
                                     IMG_ZOMBIEBLASTER, IMG_TURNALLUP, IMG_MAXBONUS,
                                     IMG_NEWSTABLE,    IMG_JOKER,      IMG_RANDOMEXTRA,
                                     IMG_DOUBLESUNS,   IMG_SUDDENSTRIKE};

const Image& extraimage(int type) {
  static const Image none;
  if (type < 1 || type > 10) return none;
  return specialimage[extrapicture[type]][1];
}

bool slotready() {
  const Board& b = solitaireboard;
  return inputready && popupanim == 0 && pausestate == -1 && b.gamestat == GAME_PLAYING;
}

// Frames 2..50 the card tilts its way to the stable; at 50 it lands and its power starts.
void flyextra(int s) {
  Flight& f = flights[s];
  int t = ++f.frame;
  if (t >= EXTRA_FRAMES) {
    f = Flight();
    landextracard(solitaireboard, s);
    return;
  }
  f.x += f.stepx;
  f.y += f.stepy;
  float lift = sindeg(3.6f * t);
  drawflyingcard(extraimage(solitaireboard.extraslot[s]), f.x, f.y, 30 * lift, 1 + 0.2f * lift,
                 1 + 0.1f * lift, 40 * lift);
}

}  // namespace

float extraslotx(int s) { return 111.0f + 144.0f * (s - 1); }
float extrasloty() { return extrabary - SLOT_ABOVE; }

void resetextrabar() {
  extrabary = float(screenheight + 500);
  for (Flight& f : flights) f = Flight();
  for (int& g : glow) g = 0;
}

bool useextra(int s) {
  return slotready() && undotimer == 0 && chooseextra(solitaireboard, s);
}

void startextraflight(int s, int coins) {
  if (s < 1 || s > EXTRA_SLOTS) return;
  float x = extraslotx(s), y = extrasloty();
  coinspray(coins, x + 68, y + 100);
  playsfx(SFX_EXTRACARDSELECTION, x);
  Flight& f = flights[s];
  f = Flight();
  f.on = true;
  f.frame = 1;
  f.x = x, f.y = y;
  f.stepx = (stablex() - x) / EXTRA_FRAMES;
  f.stepy = (stabley() - y) / EXTRA_FRAMES;
}

void extraactivated(int s, int value) {
  if (value == CARD_ZOMBIESLAP && s >= 1 && s <= EXTRA_SLOTS) playsfx(SFX_BFGSLAP, extraslotx(s));
}

bool extrasflying() {
  for (const Flight& f : flights)
    if (f.on) return true;
  return false;
}

void drawextrabar() {
  Board& b = solitaireboard;
  float target = float(b.gamestat == GAME_END ? screenheight + 500 : screenheight);
  extrabary += (target - extrabary) * 0.05f;
  drawimg(extrabarimage, 0, extrabary);
  if (debugmode == 1 && key_f6 == 1 && leveldone == 0) debugfillextras(b);
  float y = extrasloty();
  for (int s = 1; s <= EXTRA_SLOTS; s++) {
    if (flights[s].on && !b.extraflight[s]) flights[s] = Flight();  // landed all at once
    if (b.extraslot[s] == EXTRA_NONE || flights[s].on) {
      glow[s] = 0;
      continue;
    }
    float x = extraslotx(s);
    drawcard(extraimage(b.extraslot[s]), x, y, 0, 1, 1);
    bool under = pointoncard(x, y, 0, float(mousex), float(mousey));
    bool lit = (under || (keyfocusshown && keyextrafocus == s)) && slotready();
    glow[s] = lit ? std::min(int(GLOW_FRAMES), glow[s] + 1) : std::max(0, glow[s] - 1);
    if (glow[s] > 0) {
      float a = plat_getalpha();
      plat_setblend(BLEND_ADD);
      setalphaclamped(a * glow[s] / float(GLOW_FRAMES));
      drawcard(glow2image, x, y, 0, 1, 1);
      plat_setblend(BLEND_ALPHA);
      plat_setalpha(a);
    }
    // The first frame of a press takes the card (a click shorter than a frame counts too).
    if (under && lit && mousehit1 == 1 && mouseheld1 <= 1) {
      mousehit1 = 0;
      useextra(s);
    }
  }
  for (int s = 1; s <= EXTRA_SLOTS; s++)
    if (flights[s].on) flyextra(s);
}
