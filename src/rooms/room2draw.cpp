// Room 2, the cable-car station, on screen: the car behind the window, the room, its objects,
// the sparks of the broken cable and the large flyer with its words in the player's language.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "rooms/roomimages.h"
#include "text/text.h"

namespace {
enum { FLYER_SECTION = 11, FLYER_NAME = 14, FLYER_KIND = 15, FLYER_TICKET = 16 };

float carbuttonx(const Room& r) { return carx(r) + 290; }
float carbuttony(const Room& r) { return cary(r) + 600; }

void drawcablecar(const Room& r) {
  float x = carx(r), y = cary(r), o = 150 * dooropening(r);
  drawroomimg(cablecarimage, x, y, 1);
  drawroomimg(carbuttonimage, carbuttonx(r), carbuttony(r), 1);
  drawroomimg(door1image, x + 420 + o, y + 395, 1);
  drawroomimg(door2image, x + 246 - o, y + 388, 1);
}

// The broken cable spits sparks at both of its ends.
void cablesparks(const Room& r) {
  if (r.cable != 0) return;
  const float ends[2][2] = {{r.cx - 321, r.cy - 27}, {r.cx - 284, r.cy - 3}};
  for (const auto& e : ends) {
    if (rnd(1, 60) != 1) continue;
    spawneffect(e[0], e[1], EFFECT_FIREFLY, 0, 0);
    playsfx(SFX_ELECTRIC, e[0]);
  }
}

// The flyer's words, written on its empty band and ticket stub once it has stopped turning.
void drawflyerwords(const Room& r, float alpha, float scale) {
  float settled = std::clamp(1 - (360 - r.flyerrot) / 20, 0.0f, 1.0f);
  if (settled <= 0 || alpha <= 0) return;
  plat_setalpha(alpha * settled * roomalpha);
  float x = r.flyerx, y = r.flyery;
  drawtextscaled(adventuretext(FLYER_SECTION, FLYER_NAME), x, y - 405 * scale, 3, 9, 1.6f * scale);
  drawtextscaled(adventuretext(FLYER_SECTION, FLYER_KIND), x, y - 325 * scale, 3, 8, 1.5f * scale);
  drawtextscaled(adventuretext(FLYER_SECTION, FLYER_TICKET), x, y + 349 * scale, 3, 5,
                 1.8f * scale);
}

// The large flyer stands in full light over the darkened room.
void drawbigflyer(const Room& r) {
  float alpha, scale = 1;
  if (flyershown(r)) {
    alpha = std::min(1.0f, 0.025f * r.flyerbig);
    scale = std::min(1.0f, 0.1f + 0.9f * 0.05f * r.flyerbig);
  } else if (int f = flyerfadeout(r)) {
    alpha = 1 - 0.05f * f;
  } else {
    return;
  }
  plat_setcolor(fade, fade, fade);
  plat_setalpha(alpha * roomalpha);
  drawimgrotscaled(flyerbigimage, r.flyerx, r.flyery, r.flyerrot, scale, scale, 0);
  drawflyerwords(r, alpha, scale);
}
}  // namespace

unsigned touchesroom2(const Room& r) {
  unsigned t = 0;
  if (r.flyer == 0 && pointertouches(flyerimage, r.cx - 433, r.cy + 421)) t |= OBJ_FLYER;
  if (r.toolbox > 0 && r.tool == 0 && pointertouches(toolimage, r.cx - 300, r.cy + 83, true))
    t |= OBJ_TOOL;
  if (pointertouches(carbuttonimage, carbuttonx(r), carbuttony(r))) t |= OBJ_CARBUTTON;
  return t;
}

void drawroom2(const Room& r) {
  float cx = r.cx, cy = r.cy;
  drawcablecar(r);
  drawroomimg(roomimage, cx, cy, 1);
  drawroomimg(fireimage, cx + 432, cy - 140, std::min(1.0f, 0.1f * r.fire));
  drawroomimg(flyerimage, cx - 433, cy + 421, 1 - 0.05f * r.flyer);
  drawroomimg(toolboxopenimage, cx - 320, cy + 48, 0.05f * r.toolbox);
  drawroomimg(toolimage, cx - 300, cy + 83, 0.05f * r.toolbox * (1 - 0.05f * r.tool));
  drawroomimg(cableimage, cx - 321, cy - 27, 1 - 0.05f * r.cable);
  cablesparks(r);
  drawroomimg(greenbuttonimage, cx - 300, cy - 87, 0.05f * r.cable);
  if (r.greenbutton > 0 && r.greenbutton < 20) {  // the press lights the button up
    plat_setblend(BLEND_ADD);
    drawroomimg(greenbuttonimage, cx - 300, cy - 87, sindeg(9.0f * r.greenbutton));
    plat_setblend(BLEND_ALPHA);
  }
  float toolalpha = r.toolused > 0 ? 1 - 0.05f * r.toolused : 0.05f * r.tool;
  drawroomimg(toolimage, float(mousex) + 50, float(mousey) - 25, toolalpha);
  drawbigflyer(r);
}
