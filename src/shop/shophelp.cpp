// The shop's hint box (two lines that fade in under the offers while the pointer rests on
// something, or after a refused purchase) and the help popup 112.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "menu/menu.h"
#include "shop/shop.h"
#include "shop/shopscreen.h"
#include "text/text.h"
#include "ui/ui.h"

int shophint = 0, shophinttimer = 0, shophintprice = 2;

namespace {
enum { HINT_FULL = 20, HINT_FADEOUT = 80, HINT_END = 100 };
// The first of the hint's two lines in game section 10, for hints 1..8.
const int hintline[9] = {0, 2, 4, 6, 10, 12, 14, 16, 18};

// The hint's two lines (font 9, 40 pixels) have their tops here, below the screen's centre.
enum { HINT_LINE1 = 50, HINT_LINE2 = 110, HINT_FONT = 9, HINT_FONTSIZE = 40 };
// The plate behind them reaches this far beyond the longer line; its soft rim a little more.
enum { PLATE_PADX = 36, PLATE_PADY = 16, PLATE_RIM = 10 };
const float plateshade = 0.62f, rimshade = 0.3f;

// A dark plate sized to the hint: the fireplace behind the lines is narrower than most hints,
// and the room's wood and stone around it are too light for white text.
void drawhintplate(const std::string& first, const std::string& second, float alpha) {
  const Image& plate = blackimage[4];  // opaque black, 64 x 64, handle at its centre
  int w = std::max(textwidthfont(first, HINT_FONT), textwidthfont(second, HINT_FONT));
  float width = float(w + 2 * PLATE_PADX);
  float top = float(halfheight + HINT_LINE1 - PLATE_PADY);
  float bottom = float(halfheight + HINT_LINE2 + HINT_FONTSIZE + PLATE_PADY);
  float size = float(std::max(1, plat_imagewidth(plate))), y = (top + bottom) / 2;
  float a = plat_getalpha();
  setalphaclamped(a * alpha * rimshade);
  drawimgrotscaled(plate, float(halfwidth), y, 0, (width + 2 * PLATE_RIM) / size,
                   (bottom - top + 2 * PLATE_RIM) / size, 0);
  setalphaclamped(a * alpha * plateshade);
  drawimgrotscaled(plate, float(halfwidth), y, 0, width / size, (bottom - top) / size, 0);
  plat_setalpha(a);
}
}  // namespace

void resetshophint() {
  shophint = shophinttimer = 0;
  shophintprice = 2;
}

void showshophint(int k) {
  if (k < HINT_NOCOINS || k > HINT_OFFER1 + 3) return;
  // A refusal is read to its end: nothing replaces "not enough coins", and only that replaces
  // "no free slot" (the card under the pointer asks for its own hint every frame and would
  // otherwise hide it at once).
  if (shophinttimer > 0 && shophint == HINT_NOCOINS) return;
  if (shophinttimer > 0 && shophint == HINT_NOSLOT && k != HINT_NOCOINS) return;
  if (k == shophint && shophinttimer > 0) {
    // Held at full strength while the pointer rests; a hint still fading in goes on.
    shophinttimer = std::min(shophinttimer, int(HINT_FULL));
    return;
  }
  shophint = k;
  shophinttimer = 1;
  playsfx(SFX_SHOP_HINT, float(halfwidth));
}

void drawshophint() {
  if (shophinttimer <= 0 || shophint < 1 || shophint > 8) return;
  shophinttimer++;
  float alpha = shophinttimer > HINT_FADEOUT ? (HINT_END - shophinttimer) * 0.05f
                                              : std::min(1.0f, 0.1f * shophinttimer);
  int n = hintline[shophint];
  std::string second = gametext(10, n + 1);
  if (shophint == HINT_SELL)
    second = gametext(10, 7) + " " + std::to_string(shopprice[shophintprice]) + " " +
             gametext(10, 8);
  std::string first = gametext(10, n);
  drawhintplate(first, second, alpha);
  float a = plat_getalpha();
  setalphaclamped(a * alpha);
  drawtext(first, float(halfwidth), float(halfheight + HINT_LINE1), 3, HINT_FONT);
  drawtext(second, float(halfwidth), float(halfheight + HINT_LINE2), 3, HINT_FONT);
  plat_setalpha(a);
  if (shophinttimer >= HINT_END) resetshophint();
}

// Popup 112: the help pictures point at the parts of the shop, each with its text, over the
// dimmed shop (no frame).
void shophelp() {
  float hw = float(halfwidth), hh = float(halfheight);
  bool narrow = screenwidth == 1440;
  auto text = [](int line, float x, float y, int width) {
    drawtextwrapped(menutext(42, line), x, y, width, 33, 3, 1);
  };
  drawtext(menutext(42, 1), hw, hh - 520, 3, 9);
  text(2, hw, hh - 470, 600);
  text(3, hw, hh - 400, 600);
  drawimgrotscaled(shophelpimage[3], narrow ? hw + 150 : hw + 170, hh - 120, 0,
                   narrow ? 0.95f : 1, 1, 0);
  drawimg(shophelpimage[2], hw, hh + 140);
  text(4, hw, hh + 120, 400);
  drawimg(shophelpimage[4], 275, hh + 435);
  text(5, 265, hh + 240, 400);
  float tut1y = hh + (narrow ? 470 : 460);
  drawimg(shophelpimage[1], hw, tut1y);
  text(6, hw, tut1y - 140, 300);
  bool close = buttonclicked(float(screenwidth - 160), 50, BUTTON_TEXT, 2, menutext(42, 7));
  if (key_escape == 1 && escapedelay == 30) close = true;
  if (close && popupdir == 1) closepopup();
}
