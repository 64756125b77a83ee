// The shop screen: entering it, its frame with the flickering fire, the header with the coins,
// the three buttons, and the pictures it loads.
#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/screens.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "menu/menu.h"
#include "players/booking.h"
#include "players/players.h"
#include "shop/shop.h"
#include "shop/shopscreen.h"
#include "text/text.h"
#include "ui/ui.h"

int shopframes = 0, firstfreeslot = 1;
int bundleflash = 0, bundleglow = 0, offerglow[5], slotglow[4], slotnew[4];

Image shopbgimage, shopfireimage, shopupleftimage, shopuprightimage;
Image socketleftimage, socketrightimage;
Image shopwildcardimage[10];
Image shopextraimage[8];
Image shophelpimage[5];

namespace {
// The small pictures of the extra cards the shop shows, by kind code. The six extra cards
// that nothing hands out are loaded beside them, as the card set lists them; none is drawn.
const struct {
  int kind;
  const char* name;
} extrapictures[] = {{1, "zombieslap"}, {2, "shotgun"}, {3, "zombieblaster"}, {7, "joker"}};
const char* const unusedextras[] = {"turnallup", "maxbonus", "suddenstrike", "randomextra",
                                    "doublesuns", "newstable"};
Image unusedextraimage[6];

std::string smallcard(const std::string& name) { return "data\\solitaire/small/" + name + ".png"; }

// The header's two halves meet under the title; narrower screens scale them down.
struct HeaderLayout {
  int width;
  float scale;
  int titley, coinsy;
};
const HeaderLayout headerlayouts[] = {
    {1920, 1, 24, 110}, {1440, 0.75f, 11, 77}, {1800, 0.9375f, 19, 102}, {1728, 0.9f, 19, 102}};

HeaderLayout headerlayout() {
  for (const HeaderLayout& h : headerlayouts)
    if (h.width == screenwidth) return h;
  float s = screenwidth / 1920.0f;  // the small full-screen mode
  return {screenwidth, s, int(24 * s), int(110 * s)};
}

void drawheader() {
  HeaderLayout h = headerlayout();
  drawimgrotscaled(shopupleftimage, 0, 0, 0, h.scale, h.scale, 0);
  drawimgrotscaled(shopuprightimage, float(screenwidth), 0, 0, h.scale, h.scale, 0);
  drawtext(gametext(10, 1), float(halfwidth), float(h.titley), 3, 9);
  int coins = shophasplayer() ? players[currentplayer].player_coins : 0;
  // The coin before the count, which starts at the centre.
  drawimgrotscaled(coinsymbolimage, halfwidth - 32 * h.scale, h.coinsy + 17 * h.scale, 0,
                   0.7f * h.scale, 0.7f * h.scale, 0);
  drawtext(std::to_string(coins), float(halfwidth), float(h.coinsy), 1, 1);
}

// The fire lights the room in an irregular flicker: a product of four slow and fast waves,
// dark whenever it is negative.
void drawfire() {
  float f = float(framecount);
  float a = sindeg(50 * f) * sindeg(0.5f * f) * sindeg(0.3f * f) * sindeg(0.1f * f);
  if (a <= 0) return;
  plat_setalpha(a);
  drawimg(shopfireimage, float(halfwidth), float(halfheight));
  plat_setalpha(1);
}

// The French labels run longer: their buttons have a wider picture of their own.
int shopbuttonkind() { return language == "FR" ? BUTTON_SHOPWIDE : BUTTON_SHOP; }

void shopbuttons() {
  int kind = shopbuttonkind();
  float hw = float(halfwidth), hh = float(halfheight);
  bool stacked = screenwidth == 1440;
  float backx = stacked ? hw : hw - 200, backy = stacked ? hh + 300 : hh + 360;
  float playx = stacked ? hw : hw + 200, playy = stacked ? hh + 400 : hh + 360;
  float helpy = stacked ? hh + 500 : hh + 480;
  if (buttonclicked(backx, backy, kind, 1, gametext(10, 20))) starttransition(SCREEN_MAP);
  if (buttonclicked(playx, playy, kind, 1, gametext(10, 21))) {
    if (shophasplayer()) saveplayer(currentplayer);
    starttransition(SCREEN_LEVEL);
  }
  if (buttonclicked(hw, helpy, kind, 1, gametext(10, 22))) {
    loadshophelp();
    openpopup(POPUP_SHOPHELP);
  }
}

// The hint box, the glows and flashes of the goods: nothing of a previous visit stays lit.
void clearanimations() {
  resetshophint();
  bundleglow = bundleflash = 0;
  for (int& g : offerglow) g = 0;
  for (int s = 0; s <= 3; s++) slotglow[s] = slotnew[s] = 0;
}

// Point 3 is the first shop a player sees: its help opens by itself there, every time.
void opensfirsthelp() {
  if (pausestate == -1) shopframes++;
  if (!shophasplayer() || players[currentplayer].player_mappoint != SHOP_HELPPOINT) return;
  if (shopframes != SHOP_HELPFRAME) return;
  loadshophelp();
  openpopup(POPUP_SHOPHELP);
  shopframes = SHOP_HELPFRAME + 1;
}
}  // namespace

bool shophasplayer() { return currentplayer >= 1 && currentplayer <= maxplayers; }

void resetshop() {
  resetprices();
  deleteshopstuff_dynamic();
  shopframes = 0;
  firstfreeslot = 1;
  clearanimations();
}

void loadshopstuff_dynamic() {
  writelog("i", "loadshopstuff()");
  plat_automidhandle(true);
  shopbgimage = loadimg("data\\shop\\shopbg.jpg");
  shopfireimage = loadimg("data\\shop\\firebg.jpg");
  shopupleftimage = loadimghandle("data\\shop\\uiupleft.png", 0, 0);
  shopuprightimage = loadimghandle("data\\shop\\uiupright.png", 960, 0);
  socketleftimage = loadimghandle("data\\shop\\socketleft.png", 0, 170);
  socketrightimage = loadimghandle("data\\shop\\socketright.png", 524, 170);
  for (int k = 2; k <= 9; k++) shopwildcardimage[k] = loadimg(smallcard("wc" + std::to_string(k)));
  for (const auto& e : extrapictures) shopextraimage[e.kind] = loadimg(smallcard(e.name));
  for (int i = 0; i < 6; i++) unusedextraimage[i] = loadimg(smallcard(unusedextras[i]));
}

void deleteshopstuff_dynamic() {
  shopbgimage = shopfireimage = shopupleftimage = shopuprightimage = Image();
  socketleftimage = socketrightimage = Image();
  for (Image& i : shopwildcardimage) i = Image();
  for (Image& i : shopextraimage) i = Image();
  for (Image& i : unusedextraimage) i = Image();
  for (Image& i : shophelpimage) i = Image();
}

void loadshophelp() {
  for (int n = 1; n <= 4; n++)
    if (!shophelpimage[n]) shophelpimage[n] = loadimg("data\\shop/tut" + std::to_string(n) + ".png");
}

void instshop() {
  prevscreen = screenstate;
  screenstate = SCREEN_SHOP;
  deletegamebg_dynamic();
  releaseotherscreens(SCREEN_SHOP);
  loadshopstuff_dynamic();
  readprices();
  cleareffects();
  clearsparks();
  popupanim = 0;
  pausestate = -1;
  mouseactive = 1;
  clearanimations();
  clearglowworms();
  playmusic("shop.ogg", 1);
  shopframes = 0;
  startfadein();
}

void showshop() {
  int c = int(fade * dimfactor);
  plat_setcolor(c, c, c);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  plat_setscale(1, 1);
  if (debugmode == 1 && key_f3 == 1 && shophasplayer())  // the developer's purse: 10000
    bookcoins(currentplayer, 10000 - players[currentplayer].player_coins);
  activegroup = popupanim > 0 ? 2 : 1;

  drawimg(shopbgimage, float(halfwidth), float(halfheight));
  drawfire();
  opensfirsthelp();
  drawheader();
  drawbundle();
  drawslots();
  drawoffers();
  drawshophint();
  shopbuttons();

  draweff();
  plat_setalpha(1);
  drawsparks(1);
  activegroup = popupanim > 0 ? 2 : 1;
  drawpopups();
}
