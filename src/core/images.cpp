// Image loading and drawing helpers, the backgrounds and the menu thunder.
#include "core/images.h"

#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match3/match3.h"
#include "menu/menu.h"
#include "solitaire/solitaire.h"
#include "stickers/stickers.h"
#include "text/text.h"

int drawcount = 0, skipcount = 0;
Image cursorimage, logoanim;
Image backgroundimage, thunderimage;
int bgnumber = 0, thunderstep = 0, thunderlength = 0;

void resetimages() {
  drawcount = skipcount = 0;
  cursorimage = logoanim = backgroundimage = thunderimage = Image();
  bgnumber = thunderstep = thunderlength = 0;
}

Image loadimg(const std::string& path) {
  Image img = plat_loadimage(path);
  if (!img) writelog("i", path);
  return img;
}

Image loadimghandle(const std::string& path, float x, float y) {
  Image img = loadimg(path);
  plat_sethandle(img, x, y);
  return img;
}

Image loadanimimg(const std::string& path, int cellw, int cellh, int count) {
  Image img = plat_loadanimimage(path, cellw, cellh, 0, count);
  if (!img) writelog("i", path);
  return img;
}

void drawimg(const Image& img, float x, float y) {
  if (!img) {
    writelog("drawimage", "error");
    return;
  }
  plat_drawimage(img, x, y, 0);
  drawcount++;
}

void drawimgframe(const Image& img, float x, float y, int cell, int cellcount) {
  if (!img) {
    writelog("drawimage", "error");
    return;
  }
  if (cell >= 0 && cell < cellcount) plat_drawimage(img, x, y, cell);
  drawcount++;
}

void drawimgculled(const Image& img, float x, float y) {
  if (!img) return;
  float sx, sy;
  plat_getscale(sx, sy);
  int hw = int((plat_imagewidth(img) / 2) * sx);
  int hh = int((plat_imageheight(img) / 2) * sy);
  if (x + hw > 0 && x - hw < screenwidth && y + hh > 0 && y - hh < screenheight) {
    plat_drawimage(img, x, y, 0);
    drawcount++;
  } else {
    skipcount++;
  }
}

void drawimgrotscaled(const Image& img, float x, float y, float rot, float sx, float sy,
                      int cell) {
  if (!img) return;
  plat_setrotation(rot);
  plat_setscale(sx, sy);
  plat_drawimage(img, x, y, cell);
  plat_setrotation(0);
  plat_setscale(1, 1);
}

void drawimgframerotscaled(const Image& img, float x, float y, int cell, int cellcount,
                           float rot, float sx, float sy) {
  if (cell >= 0 && cell < cellcount) drawimgrotscaled(img, x, y, rot, sx, sy, cell);
}

void setalphaclamped(float a) { plat_setalpha(clampmin0(clampmax1(a))); }
float clampmax1(float x) { return x <= 1 ? x : 1; }
float clampmin0(float x) { return x >= 0 ? x : 0; }

void resetdrawstate() {
  plat_setblend(BLEND_ALPHA);
  plat_setscale(1, 1);
  plat_setalpha(1);
  plat_setviewport(0, 0, screenwidth, screenheight);
  plat_setrotation(0);
  int c = int(fade * dimfactor);
  plat_setcolor(c, c, c);
}

void loadmaingraphics() {
  cursorimage = loadimg("data\\UI\\cursor.png");
  plat_sethandle(cursorimage, 0, 0);
  logoanim = loadanimimg("data\\loadscreen/logo.png", 700, 400, 64);
  loadm3graphics();
  loadbossgraphics();
  loadmenustuff();
  loadlevels();
  loadbitmapfonts();
  loadfonts();
  loadeffects();
  loadmapstuff();
  loadstickergraphics();
  readlanguage();
  setlanguage(language);
  loadeffects();
}

// ---- backgrounds ----

int backgroundnumber(int n) {
  if (n <= 0) return 0;
  if (n >= 90) return 10;
  return n / 10 + 1;
}

void deletegamebg_dynamic() {
  backgroundimage = Image();
  thunderimage = Image();
}

void loadgamebg_dynamic(int n) {
  deletegamebg_dynamic();
  int b = backgroundnumber(n);
  std::string path;
  if (n <= 0) {
    thunderstep = 0;
    thunderimage = loadimg("data\\bg\\menubg-thunder.png");
    path = "data\\bg\\menubg.jpg";
  } else {
    path = "data\\bg\\bg" + std::to_string(b) + ".jpg";
  }
  bgnumber = b;
  backgroundimage = loadimg(path);
}

void drawbackground(float dx) {
  float x = halfwidth - dx, y = float(halfheight);
  drawimg(backgroundimage, x, y);
  if (bgnumber != 0) return;
  if (thunderstep == 0 && rnd(1, 300) == 1) {
    thunderstep = 1;
    thunderlength = 10 * rnd(1, 6);
  }
  if (thunderstep <= 0) return;
  if (thunderstep == 1)
    playsfx(thunderlength <= 30 ? SFX_LIGHTNING1 : SFX_LIGHTNING2, float(halfwidth));
  int a = int((180000 / thunderlength) * 0.001);
  float alpha = sindeg(float(a * thunderstep)) * sindeg(framecount * 10.0f) *
                sindeg(framecount * 30.0f) * sindeg(framecount * 90.0f);
  plat_setblend(BLEND_ADD);
  plat_setalpha(alpha);
  drawimg(thunderimage, x, y);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  if (++thunderstep > thunderlength) thunderstep = 0;
}
