// The outro (screen 15): the ship sails away from the island with smoke puffs rising from
// the shore, the picture fades to black, two captions follow on black, then the main menu.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/screens.h"
#include "effects/effects.h"
#include "menu/menu.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

int outroframes = 0;
float shipx = 0, shipy = 0, shipspeed = 0;
SmokePuff smokepuffs[SMOKE_SLOTS + 1];

namespace {
enum { SMOKE_CELLS = 16, SMOKE_FRAMES = 31, DARK_FROM = 451, DARK_AT = 500 };
Image outrobgimage, shipimage, outrofgimage, smokeimage;

// A caption of the outro, drawn at double size on whatever is left of the picture.
struct OutroCaption {
  int first, last;        // shown at outroframes first..last
  int fallafter;          // alpha rises at 0.02 a frame, after this falls at 0.01
  int line, slot;
  int dy;                 // from the screen centre
};
const OutroCaption outrocaptions[] = {
    {501, 749, 650, 2, 9, -30}, {801, 1049, 950, 3, 1, -50}, {801, 1049, 950, 4, 9, 20}};

void drawoutrocaption(const OutroCaption& c, int f) {
  if (f < c.first || f > c.last) return;
  float a = f > c.fallafter ? std::max(0.0f, 0.01f * (c.last + 1 - f))
                            : std::min(1.0f, 0.02f * (f - (c.first - 1)));
  float before = plat_getalpha();
  setalphaclamped(before * a);
  drawtextscaled(gametext(18, c.line), float(halfwidth), float(halfheight + c.dy), 3, c.slot, 2);
  plat_setalpha(before);
}

// Three puffs from the shore, late in the picture.
void smokeschedule() {
  float cx = float(halfwidth), cy = float(halfheight);
  if (outroframes == 350) addsmoke(int(cx - 340), int(cy + 150), 0.9f);
  if (outroframes == 400) addsmoke(int(cx - 800), int(cy - 50), 1);
  if (outroframes == 425) addsmoke(int(cx - 180), int(cy + 200), 0.9f);
}
}  // namespace

void clearsmoke() {
  for (SmokePuff& s : smokepuffs) s = SmokePuff();
}

void addsmoke(int x, int y, float scale) {
  for (int i = 1; i <= SMOKE_SLOTS; i++) {
    if (smokepuffs[i].counter != 0) continue;
    smokepuffs[i] = {x, y, 1, scale};
    return;
  }
}

void drawsmokepuffs() {
  for (int i = 1; i <= SMOKE_SLOTS; i++) {
    SmokePuff& s = smokepuffs[i];
    if (s.counter == 0) continue;
    drawimgframerotscaled(smokeimage, float(s.x), float(s.y), s.counter / 2, SMOKE_CELLS, 0,
                          s.scale, s.scale);
    if (++s.counter > SMOKE_FRAMES) s.counter = 0;
  }
}

void loadoutrostuff_dynamic() {
  writelog("i", "loadoutrostuff()");
  plat_automidhandle(true);
  outrobgimage = loadimg("data\\outro/bg.jpg");
  shipimage = loadimg("data\\outro/ship.png");
  outrofgimage = loadimg("data\\outro/fg.png");
  smokeimage = loadanimimg("data\\outro/smoke.png", 512, 512, SMOKE_CELLS);
}

void deleteoutrostuff_dynamic() {
  outrobgimage = shipimage = outrofgimage = smokeimage = Image();
}

void instoutro() {
  prevscreen = screenstate;
  releaseotherscreens(SCREEN_OUTRO);
  loadoutrostuff_dynamic();
  outroframes = 0;
  popupid = popupanim = 0;
  pausestate = -1;
  mouseactive = 1;
  shipspeed = 0;
  shipx = float(halfwidth + 236);
  shipy = 434;
  clearsmoke();
  cleareffects();
  playmusic("outro.ogg", 0);
  startfadein();
  screenstate = SCREEN_OUTRO;
}

void showoutro() {
  float g = fade * dimfactor;
  activegroup = popupanim > 0 ? 2 : 1;
  float b = outroframes >= DARK_FROM ? g * std::max(0.0f, 0.02f * (DARK_AT - outroframes)) : g;
  if (pausestate == -1) outroframes++;

  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  plat_setscale(1, 1);
  plat_setcolor(int(b), int(b), int(b));
  float cx = float(halfwidth), cy = float(halfheight);
  drawimg(outrobgimage, cx, cy);
  shipspeed = std::min(3.0f, shipspeed + 0.02f);
  shipx += shipspeed;
  drawimgrotscaled(shipimage, shipx, shipy, sindeg(0.5f * framecount), 1, 1, 0);
  smokeschedule();
  drawsmokepuffs();
  drawimg(outrofgimage, cx, cy);

  // The captions come after the picture has gone: they are not darkened with it.
  int c = int(g);
  plat_setcolor(c, c, c);
  plat_setscale(1, 1);
  for (const OutroCaption& oc : outrocaptions) drawoutrocaption(oc, outroframes);

  if (outroframes == OUTRO_FRAMES) starttransition(SCREEN_MENU);
  if (buttonclicked(float(screenwidth - 200), float(screenheight - 50), BUTTON_TEXT, 1,
                    gametext(18, 1)))
    starttransition(SCREEN_MENU);
  activegroup = popupanim > 0 ? 2 : 1;
  draweff();
  drawpopups();
}
