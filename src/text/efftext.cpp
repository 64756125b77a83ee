// The two bitmap headline fonts of the result screens: letters that grow in one after
// another, wobble, sparkle and fade out.
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "text/text.h"
#include "effects/effects.h"
#include "ui/ui.h"


Image efftextimage[3];
Image bignumbers;
EffGlyph effglyphs[3][1500];

namespace {

struct EffSlot {
  int code = -1;  // -1 = free
  int cell = 0, font = 0;
  float x = 0, y = 0;
};
EffSlot effslots[201];

// The letters of the headline pictures in cell order (cell 1 first), each with its Unicode
// code point and its width in pixels in the big font.
struct GlyphDef {
  int code, width;
};
const GlyphDef glyphlist[] = {
    {'A', 58}, {'B', 65}, {'C', 56}, {'D', 65}, {'E', 56}, {'F', 56}, {'G', 61}, {'H', 62},
    {'I', 35}, {'J', 39}, {'K', 62}, {'L', 52}, {'M', 82}, {'N', 65}, {'O', 65}, {'P', 61},
    {'Q', 72}, {'R', 65}, {'S', 54}, {'T', 63}, {'U', 69}, {'V', 69}, {'W', 86}, {'X', 77},
    {'Y', 72}, {'Z', 56}, {0xC4, 58}, {0xD6, 65}, {0xDC, 69}, {'0', 65}, {'1', 41}, {'2', 62},
    {'3', 62}, {'4', 62}, {'5', 62}, {'6', 62}, {'7', 62}, {'8', 62}, {'9', 62}, {0xDF, 65},
    {'!', 35}, {'%', 90}, {'&', 70}, {'/', 55}, {'(', 45}, {')', 45}, {'=', 87}, {'?', 57},
    {',', 32}, {'.', 32}, {'-', 47}, {'+', 88}, {':', 32}, {'*', 55}, {' ', 55}, {0xAA, 55},
    {0xBA, 55}, {0xB4, 60}, {0xC1, 60}, {0xC9, 53}, {0xCD, 35}, {0xD3, 65}, {0xDA, 69},
    {0xDD, 72}, {0x160, 54}, {0xC7, 56}, {0xA8, 64}, {0xCB, 53}, {0xCF, 35}, {0x178, 72},
    {0xC0, 60}, {0xC8, 53}, {0xCC, 35}, {0xD2, 65}, {0xD9, 69}, {0xC6, 82}, {0x152, 82},
    {0xAF, 64}, {0x131, 35}, {0xC5, 60}, {0xD8, 65}, {0xC3, 60}, {0xD1, 65}, {0xD5, 65},
    {0xC2, 60}, {0xCA, 53}, {0xCE, 35}, {0xD4, 65}, {0xDB, 69}, {0xA1, 33}, {0xBF, 58},
    {0xAB, 68}, {0xBB, 68}, {0x2018, 34}, {0x2019, 34}, {0x201C, 47}, {0x201D, 57},
    {0x201E, 59}, {0x2022, 76}, {0x2039, 43}, {0x203A, 43}, {0xA4, 92}, {0xA2, 62},
    {0xDE, 62}, {0xD0, 65}, {0x17F, 67}, {'\'', 60},
};
static_assert(sizeof(glyphlist) / sizeof(glyphlist[0]) == 107, "107 headline glyphs");

void buildglyphtables() {
  for (int f = 1; f <= 2; f++)
    for (auto& g : effglyphs[f]) g = EffGlyph();
  for (int i = 0; i < 107; i++) {
    const GlyphDef& d = glyphlist[i];
    if (d.code >= 1500) continue;  // typographic quotes and the bullet are never looked up
    effglyphs[1][d.code] = {i + 1, int(float(d.width)) - 2};
    effglyphs[2][d.code] = {i + 1, int(float(d.width) * 0.5f) - 2};
  }
}

const EffGlyph& glyphof(unsigned char c, int font) {
  static const EffGlyph none;
  return (font == 1 || font == 2) ? effglyphs[font][c] : none;
}

// Frames between the appearance of two letters: long words come in faster.
int letterstep(size_t n) {
  if (n >= 13) return 3;
  if (n >= 10) return 4;
  if (n >= 7) return 7;
  return 10;
}

void freeeffslots() {
  for (auto& s : effslots) s = EffSlot();
}

void drawletter(int j, const EffSlot& s, float scale, int time, int start, size_t n, float C,
                float glow, float red, float green, float blue) {
  int G = start + letterstep(n) * j;
  if (!(G < time)) return;
  bool quiet = popupid != POPUP_NONE || pausestate == 1;
  if (!quiet && rnd(1, time < G + 50 ? 60 : 400) == 1)
    addglowworm(s.x + float(rnd(-20, 20)), s.y + float(rnd(-40, 40)), 300, s.font == 1 ? 2 : 1);
  float a = float(time - G);
  float grow = std::fmin(1.f, 0.1f * a);
  float swing = (1 - std::fmin(1.f, 0.01f * a)) * 0.2f;
  float alpha = C * grow;
  plat_setalpha(alpha);
  plat_setscale(scale * grow + cosdeg(float(framecount) * 12 + float(j) * 24) * swing,
                scale * grow + sindeg(float(j) * 24 + float(framecount) * 12) * swing);
  const Image& img = efftextimage[s.font];
  plat_drawimage(img, s.x, s.y, s.cell - 1);
  float shade = float(fade) * dimfactor;
  plat_setcolor(int(red * shade), int(green * shade), int(blue * shade));
  plat_drawimage(img, s.x, s.y, s.cell - 1);
  if (glow > 0.01f) {
    plat_setblend(BLEND_ADD);
    plat_setalpha(glow * alpha);
    plat_drawimage(img, s.x, s.y, s.cell - 1);
  }
  plat_setblend(BLEND_ALPHA);
}

}  // namespace

void loadbitmapfonts() {
  freeeffslots();
  bignumbers = loadanimimg("data\\/texts/bignumbers.png", 25, 40, 12);
  buildglyphtables();
  efftextimage[1] = loadanimimg("data\\texts/efftext3.png", 92, 166, 120);
  if (efftextimage[1]) plat_sethandle(efftextimage[1], 30, 80);
  efftextimage[2] = loadanimimg("data\\texts/efftext2.png", 46, 83, 120);
  if (efftextimage[2]) plat_sethandle(efftextimage[2], 15, 40);
}

int efftextwidth(const std::string& text, int font) {
  int w = 0;
  for (unsigned char c : text) w += glyphof(c, font).advance;
  return w;
}

void drawefftext(int font, const std::string& text, float x, float y, int align, float scale,
                 int time, int start, int end, float glow, float red, float green, float blue) {
  if (!(start < time && time < end)) return;
  float alpha0 = plat_getalpha();
  int u = efftextwidth(text, font);
  int w = int(scale * float(u));
  float x0 = scale * 30 + x - (font == 2 ? 20 : 0);
  float C = time > end - 20 ? float(end - time) * 0.05f : alpha0;
  // Layout: one slot per character, glyph or not.
  int D = 0;
  int next = 1;
  for (unsigned char c : text) {
    while (next <= 199 && effslots[next].code != -1) next++;
    if (next > 199) break;
    EffSlot& s = effslots[next];
    const EffGlyph& g = glyphof(c, font);
    s.code = c;
    s.font = font;
    s.cell = g.cell;
    s.x = x0 + float(D);
    if (align == 2) s.x -= float(w);
    if (align == 3) s.x -= float(w / 2);
    s.y = y - scale * 40 - 4;
    D = int(scale * float(g.advance) + float(D));
  }
  if (font >= 1 && font <= 2 && efftextimage[font]) {
    for (int j = 1; j <= 200; j++) {
      const EffSlot& s = effslots[j];
      if (s.code == -1 || s.cell < 1 || s.cell > 119) continue;
      if (!(s.x > -100 && s.x < float(screenwidth + 100))) continue;
      drawletter(j, s, scale, time, start, text.size(), C, glow, red, green, blue);
    }
  }
  freeeffslots();
  plat_setalpha(alpha0);
  plat_setscale(1, 1);
  int grey = int(float(fade) * dimfactor);
  plat_setcolor(grey, grey, grey);
}
