// The goods of the shop: the wildcard set in its fan at the right, the player's three
// extra-card slots at the left (a click sells), and the four extra cards for sale. What they
// cost and where a purchase goes is decided by the shop rules (shop/shoprules.h).
#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "core/settings.h"
#include "menu/menu.h"
#include "players/booking.h"
#include "players/players.h"
#include "shop/shop.h"
#include "shop/shoprules.h"
#include "shop/shopscreen.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
enum { FLASH_FRAMES = 30, NEW_FRAMES = 29, GLOW_FRAMES = 10, SELL_SPARKS = 40 };

const int slotx[EXTRA_SLOTS + 1] = {0, 111, 255, 399};
float sloty() { return float(screenheight - 125); }
float offerx(int k) { return float(250 * k + halfwidth - 625); }
const float offery = 360;
// The prices on the buy buttons, in the buttons' own big label font so they read from afar;
// their tops at these heights centre them on the buttons (offers at 475, the set at 1020).
enum { PRICE_FONT = 9 };
const float offerpricey = 456, setpricey = 1001;

// The player's tables, read to show them; a shop without a profile shows empty slots and
// sells nothing. Purchases and sales are bookings (players/booking.h).
const int noneowned[11] = {}, noslots[11] = {};
const int* owned() { return shophasplayer() ? players[currentplayer].player_powerup : noneowned; }
const int* slots() { return shophasplayer() ? players[currentplayer].player_booster : noslots; }

Booking shopbooking(int kind, int amount = 0, int a = 0) {
  Booking w;
  w.kind = kind;
  w.amount = amount;
  w.a = a;
  if (!shophasplayer()) {
    w.result = SHOP_NOCOINS;
    return w;
  }
  return bookplayer(currentplayer, w);
}

// The pointer on a picture, pixel-exactly, while the shop itself takes input.
bool pointeron(const Image& img, float x, float y) {
  return activegroup == 1 && img && collimage &&
         plat_imagescollide(img, x, y, 0, collimage, float(mousex), float(mousey), 0);
}
bool clicked() { return mousehit1 == 1 && fadestate == 1 && pausestate == -1; }

// A picture drawn again additively on top of itself.
void drawglow(const Image& img, float x, float y, float rot, float alpha) {
  if (alpha <= 0) return;
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * alpha);
  drawimgrotscaled(img, x, y, rot, 1, 1, 0);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}

void countdown(int& glow) {
  if (glow > 0) glow--;
}

void refused(int hint) {
  playsfx(SFX_PLENTY, float(mousex));
  showshophint(hint);
}

void buyoffer(int k) {
  Booking bought = shopbooking(BOOK_EXTRABOUGHT, shopprice[k + 1], offerkind(k));
  if (bought.result == SHOP_NOCOINS) return refused(HINT_NOCOINS);
  if (bought.result == SHOP_NOSLOT) return refused(HINT_NOSLOT);
  playsfx(SFX_SHOP_CASH, offerx(k));
  if (bought.b >= 1 && bought.b <= EXTRA_SLOTS) slotnew[bought.b] = 1;
}
}  // namespace

void drawbundle() {
  float w = float(screenwidth), h = float(screenheight);
  drawimg(socketrightimage, w, h);
  if (activegroup == 1 && mousex > w - 524 && mousex <= w && mousey > h - 300 && mousey <= h) {
    showshophint(HINT_WILDCARDS);
    bundleglow = GLOW_FRAMES;
  }
  if (bundleflash > 0 && ++bundleflash > FLASH_FRAMES) bundleflash = 0;
  countdown(bundleglow);

  int r, g, b;
  plat_getcolor(r, g, b);
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) {
    float a = float(6 * k - 33);
    float x = w - 250 + 400 * cosdeg(a - 90), y = 1300 + 400 * sindeg(a - 90);
    int c = owned()[k] == 1 ? r : int(r * 0.3f);
    plat_setcolor(c, c, c);
    drawimgrotscaled(shopwildcardimage[k], x, y, a, 1, 1, 0);
    plat_setcolor(r, g, b);
    if (bundleflash > 0) drawglow(shopwildcardimage[k], x, y, a, sindeg(6.0f * bundleflash));
    if (bundleglow > 0) drawglow(shopwildcardimage[k], x, y, a, 0.03f * bundleglow);
  }

  int total = wildcardsetprice(owned(), shopprice[1]);
  if (buttonclicked(w - 250, 1020, BUTTON_BUY, 1, "")) {
    if (shopbooking(BOOK_WILDCARDSET).result == SHOP_NOCOINS) {
      refused(HINT_NOCOINS);
    } else {
      playsfx(SFX_SHOP_CASH, w - 250);
      if (total > 0) bundleflash = 1;  // with all eight owned there is nothing to flash
    }
  }
  drawtext(std::to_string(total), w - 250, setpricey, 2, PRICE_FONT);
}

void drawslots() {
  float y = sloty();
  drawimg(socketleftimage, 0, float(screenheight));
  for (int s = 1; s <= EXTRA_SLOTS; s++) {
    float x = float(slotx[s]);
    int kind = slots()[s];
    if (kind == EXTRA_NONE) continue;
    const Image& img = kind >= 1 && kind <= 7 ? shopextraimage[kind] : Image();
    drawimg(img, x, y);
    if (slotnew[s] > 0) {
      drawglow(img, x, y, 0, sindeg(6.0f * slotnew[s]));
      if (++slotnew[s] > NEW_FRAMES) slotnew[s] = 0;
    }
    countdown(slotglow[s]);
    if (slotglow[s] > 0) drawglow(img, x, y, 0, 0.05f * slotglow[s]);
    // Every card has the joker's outline, so the joker's picture is the hit shape.
    if (!pointeron(shopextraimage[EXTRA_JOKER], x, y)) continue;
    shophintprice = extrapriceindex(kind);
    showshophint(HINT_SELL);
    slotglow[s] = GLOW_FRAMES;
    if (!clicked()) continue;
    mousehit1 = 0;
    playsfx(SFX_SELL, x);
    shopbooking(BOOK_EXTRASOLD, 0, s);
    for (int i = 0; i < SELL_SPARKS; i++) addspark(x + rnd(-68, 68), y + rnd(-100, 100), 200, 2);
  }
  firstfreeslot = lowestfreeslot(slots());
}

void drawoffers() {
  for (int k = 1; k <= SHOP_OFFERS; k++) {
    float x = offerx(k);
    countdown(offerglow[k]);
    const Image& img = shopextraimage[offerkind(k)];
    drawimg(img, x, offery);
    // All four cards share the zombie slap's outline.
    if (pointeron(shopextraimage[EXTRA_ZOMBIESLAP], x, offery)) {
      showshophint(HINT_OFFER1 + k - 1);
      offerglow[k] = GLOW_FRAMES;
      if (clicked()) {
        mousehit1 = 0;
        buyoffer(k);
      }
    }
    if (offerglow[k] > 0) drawglow(img, x, offery, 0, 0.05f * offerglow[k]);
    if (buttonclicked(x, 475, BUTTON_BUY, 1, "")) buyoffer(k);
    drawtext(std::to_string(shopprice[k + 1]), x, offerpricey, 2, PRICE_FONT);
  }
}
