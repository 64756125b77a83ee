// Bitmap fonts and lettering drawn from the game's font: the headline fonts, the big digits,
// coin values, signs, and the game logo (whole and as the building-up strip).
#include <cmath>
#include <cstring>

#include "draw.h"

// The headline glyph list: code point and width in pixels of the big font, in cell order.
struct Glyph { unsigned code; int width; };
static const Glyph kGlyphs[] = {
    {'A', 58}, {'B', 65}, {'C', 56}, {'D', 65}, {'E', 56}, {'F', 56}, {'G', 61}, {'H', 62}, {'I', 35},
    {'J', 39}, {'K', 62}, {'L', 52}, {'M', 82}, {'N', 65}, {'O', 65}, {'P', 61}, {'Q', 72}, {'R', 65},
    {'S', 54}, {'T', 63}, {'U', 69}, {'V', 69}, {'W', 86}, {'X', 77}, {'Y', 72}, {'Z', 56}, {0xC4, 58},
    {0xD6, 65}, {0xDC, 69}, {'0', 65}, {'1', 41}, {'2', 62}, {'3', 62}, {'4', 62}, {'5', 62}, {'6', 62},
    {'7', 62}, {'8', 62}, {'9', 62}, {0xDF, 65}, {'!', 35}, {'%', 90}, {'&', 70}, {'/', 55}, {'(', 45},
    {')', 45}, {'=', 87}, {'?', 57}, {',', 32}, {'.', 32}, {'-', 47}, {'+', 88}, {':', 32}, {'*', 55},
    {' ', 55}, {0xAA, 55}, {0xBA, 55}, {0xB4, 60}, {0xC1, 60}, {0xC9, 53}, {0xCD, 35}, {0xD3, 65},
    {0xDA, 69}, {0xDD, 72}, {0x160, 54}, {0xC7, 56}, {0xA8, 64}, {0xCB, 53}, {0xCF, 35}, {0x178, 72},
    {0xC0, 60}, {0xC8, 53}, {0xCC, 35}, {0xD2, 65}, {0xD9, 69}, {0xC6, 82}, {0x152, 82}, {0xAF, 64},
    {0x131, 35}, {0xC5, 60}, {0xD8, 65}, {0xC3, 60}, {0xD1, 65}, {0xD5, 65}, {0xC2, 60}, {0xCA, 53},
    {0xCE, 35}, {0xD4, 65}, {0xDB, 69}, {0xA1, 33}, {0xBF, 58}, {0xAB, 68}, {0xBB, 68}, {0x2018, 34},
    {0x2019, 34}, {0x201C, 47}, {0x201D, 57}, {0x201E, 59}, {0x2022, 76}, {0x2039, 43}, {0x203A, 43},
    {0xA4, 92}, {0xA2, 62}, {0xDE, 62}, {0xD0, 65}, {0x17F, 67}, {'\'', 60}};

static std::string utf8(unsigned c) {
  std::string s;
  if (c < 0x80) s += (char)c;
  else if (c < 0x800) { s += (char)(0xC0 | (c >> 6)); s += (char)(0x80 | (c & 63)); }
  else { s += (char)(0xE0 | (c >> 12)); s += (char)(0x80 | ((c >> 6) & 63)); s += (char)(0x80 | (c & 63)); }
  return s;
}

// Each glyph is fitted into [0, width) of its cell, baseline below the handle row, white
// with a dark outline and a soft shade so that the game's tints read well.
static void efftext(cairo_t *cr, const Job &j) {
  double k = j.cw / 92.0;  // 1 for the big font, 0.5 for the small one
  int n = sizeof kGlyphs / sizeof kGlyphs[0];
  forCells(cr, j, [&](int i, double) {
    if (i >= n) return;
    const Glyph &g = kGlyphs[i];
    if (g.code == ' ') return;
    double width = g.width * k, size = 112 * k, lw = 5 * k;
    std::string s = utf8(g.code);
    cairo_new_path(cr);
    textPath(cr, s, size, 0, 0, 0);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    if (x2 <= x1) return;
    // scale down only when the ink (plus outline) is wider than the listed width
    double inkw = x2 - x1 + 2 * lw + 2 * k;
    double sx = std::min(1.0, width / inkw);
    double baseline = 80 * k + 38 * k;  // handle row + half the cap height
    cairo_save(cr);
    cairo_translate(cr, (width - (x2 - x1) * sx) / 2 - x1 * sx, baseline);
    cairo_scale(cr, sx, 1);
    // drop shade
    cairo_save(cr); cairo_translate(cr, 2 * k, 4 * k);
    textPath(cr, s, size, 0, 0, 0);
    cairo_set_line_width(cr, lw * 2); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setc(cr, {0, 0, 0}, 0.45); cairo_stroke_preserve(cr); cairo_fill(cr);
    cairo_restore(cr);
    textPath(cr, s, size, 0, 0, 0);
    cairo_set_line_width(cr, lw * 2); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_pattern_t *p = vgrad(-80 * k, 0, {1, 1, 1}, hex(0xd8d8e0));
    cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
    cairo_restore(cr);
  });
}
REGISTER("efftext", efftext);

static void bignumbers(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int i, double) {
    if (i > 9) return;
    std::string s(1, (char)('0' + i));
    cairo_save(cr);
    cairo_translate(cr, j.cw / 2.0, 33);
    cairo_scale(cr, 0.72, 1);  // each digit's ink stays within 16 px
    outlinedText(cr, s, 36, 0, 0, 1, {1, 1, 1}, 2.2);
    cairo_restore(cr);
  });
}
REGISTER("bignumbers", bignumbers);

static void coinvalue(cairo_t *cr, const Job &j) {
  std::string s = std::to_string(j.num);
  double size = s.size() > 1 ? 28 : 32;
  outlinedText(cr, s, size, j.w / 2.0, j.h / 2.0 + size * 0.36, 1, hex(0x5a3510), 2, hex(0xfff0a0));
}
REGISTER("coinvalue", coinvalue);

static void wordsign(cairo_t *cr, const Job &j) {
  bool invalid = j.stem.find("invalid") != std::string::npos;
  Rgb c = invalid ? pal::berry : pal::moss;
  rrect(cr, 6, 10, j.w - 12, j.h - 20, (j.h - 20) / 2);
  fillGradOutline(cr, 0, j.h, shade(c, 1.3), shade(c, 0.8), 3.5);
  if (invalid) {
    double cx = j.w / 2, cy = j.h / 2, d = 18;
    cairo_move_to(cr, cx - d, cy - d); cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d); cairo_line_to(cr, cx - d, cy + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 14); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8); setc(cr, pal::bone); cairo_stroke(cr);
  } else {
    for (int i = 0; i < 3; ++i) { starPath(cr, j.w / 2 + (i - 1) * 50, j.h / 2, 18, 0.45, 5); fillOutline(cr, pal::gold, 2.5); }
  }
}
REGISTER("wordsign", wordsign);

// The logo: the name on a bone banner over a moon, in a 700 x 400 box.
static void drawLogo(cairo_t *cr, double w, double h) {
  double s = std::min(w / 700, h / 400);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, s, s);
  glow(cr, 0, -20, 200, pal::teal, 0.7, hex(0x9ad8cf));
  circle(cr, 0, -40, 120); fillOutline(cr, hex(0xf4ecd2), 5);
  circle(cr, 40, -70, 20); circle(cr, -50, -10, 14); setc(cr, hex(0xdcd2b4)); cairo_fill(cr);
  // banner
  cairo_move_to(cr, -330, 10); cairo_curve_to(cr, -120, -20, 120, -20, 330, 10);
  cairo_line_to(cr, 330, 110); cairo_curve_to(cr, 120, 80, -120, 80, -330, 110); cairo_close_path(cr);
  fillGradOutline(cr, -10, 110, hex(0x7b3fa0), hex(0x3c1a5a), 5);
  outlinedText(cr, "MARROWDECK", 92, 0, 90, 1, pal::amber, 6);
  cairo_new_path(cr);
  textPath(cr, "MARROWDECK", 92, 0, 90, 1);
  cairo_pattern_t *p = vgrad(20, 90, hex(0xfff1a8), pal::amber);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  // two little cards tucked behind the moon
  for (int k = -1; k <= 1; k += 2) {
    cairo_save(cr); cairo_translate(cr, k * 150, -90); cairo_rotate(cr, k * 0.3);
    rrect(cr, -34, -50, 68, 100, 8); fillOutline(cr, pal::bone, 4);
    suitPath(cr, k < 0 ? 1 : 2, 0, 0, 40); fillOutline(cr, suitColour(k < 0 ? 1 : 2), 2);
    cairo_restore(cr);
  }
  skullShape(cr, 0, 150, 70, pal::bone);
  cairo_restore(cr);
}

static void logo(cairo_t *cr, const Job &j) { drawLogo(cr, j.w, j.h); }
REGISTER("logo", logo);

// The building-up strip: the logo grows in with a glow and settles; cell 63 is the final logo.
static void logostrip(cairo_t *cr, const Job &j) {
  cairo_surface_t *full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, j.cw, j.ch);
  cairo_t *c2 = cairo_create(full);
  drawLogo(c2, j.cw, j.ch);
  cairo_destroy(c2);
  forCells(cr, j, [&](int i, double) {
    double t = std::min(1.0, i / 48.0);
    double e = 1 - std::pow(1 - t, 3);
    double sc = 0.3 + 0.7 * e + 0.08 * std::sin(t * M_PI) * (1 - t);
    cairo_save(cr);
    cairo_translate(cr, j.cw / 2.0, j.ch / 2.0);
    cairo_scale(cr, sc, sc);
    cairo_translate(cr, -j.cw / 2.0, -j.ch / 2.0);
    cairo_set_source_surface(cr, full, 0, 0);
    cairo_paint_with_alpha(cr, std::min(1.0, i / 24.0));
    cairo_restore(cr);
    if (i < 63) glow(cr, j.cw / 2.0, j.ch / 2.0 - 20, 250, pal::amber, 0.5 * std::sin(std::min(1.0, i / 56.0) * M_PI), hex(0xfff0c0));
  });
  cairo_surface_destroy(full);
}
REGISTER("logostrip", logostrip);

// The window icon: the moon-and-card emblem.
static void icon(cairo_t *cr, const Job &j) {
  double s = j.w / 32.0;
  cairo_scale(cr, s, s);
  circle(cr, 16, 16, 15); fillGradOutline(cr, 0, 32, hex(0x3a4068), pal::night, 1.5);
  cairo_save(cr); cairo_translate(cr, 16, 17); cairo_rotate(cr, -0.2);
  rrect(cr, -7, -10, 14, 20, 3); fillOutline(cr, pal::bone, 1.2);
  suitPath(cr, 2, 0, 0, 10); setc(cr, suitColour(2)); cairo_fill(cr);
  cairo_restore(cr);
}
REGISTER("icon", icon);
