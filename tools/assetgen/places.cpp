// The map's pieces, the shop's furniture, stickers, the text adventure and the story's props.
// The two rooms' objects live in rooms.cpp.
#include <cmath>

#include "draw.h"
#include "icons.h"

// ---- map ----
static void mapshadow(cairo_t *cr, const Job &j) {
  // dark vignette gathered towards the handle corner
  double hx = j.stem == "shadow1" ? 0 : j.stem == "shadow2" ? j.w / 2.0 : j.w;
  double hy = j.stem == "shadow1" ? j.h : 0;
  cairo_save(cr); cairo_translate(cr, hx, hy); cairo_scale(cr, j.w / (double)j.h * (j.stem == "shadow2" ? 0.5 : 1), 1);
  glow(cr, 0, 0, j.h, {0, 0, 0}, 0.75, {0, 0, 0});
  cairo_restore(cr);
}
REGISTER("mapshadow", mapshadow);

// A boot print, toes towards +x: a broad sole and a heel, dark like wet earth, with a thin
// pale rim so that it reads on the light dirt path, the dark planks and the grass alike. The
// limping set drags its right foot: that print is a short, narrow scuff.
static void footstep(cairo_t *cr, const Job &j) {
  bool limp = j.stem.back() == 'b';
  bool left = j.num == 1;
  cairo_save(cr); cairo_translate(cr, j.w / 2.0, j.h / 2.0 + (left ? -1 : 1));
  if (limp && !left) cairo_scale(cr, 1.05, 0.62);
  auto print = [&] {  // heel at the back, a narrow waist, the broad ball and a round toe
    cairo_move_to(cr, -10.5, 0);
    cairo_curve_to(cr, -10.5, -2.8, -8, -3.6, -6, -3.4);
    cairo_curve_to(cr, -4, -3.2, -2.5, -2.4, 0, -3.2);
    cairo_curve_to(cr, 3, -4.6, 7, -4.8, 9.5, -3);
    cairo_curve_to(cr, 11.5, -1.4, 11.5, 1.4, 9.5, 3);
    cairo_curve_to(cr, 7, 4.8, 3, 4.6, 0, 3.4);
    cairo_curve_to(cr, -2.5, 2.6, -4, 3.4, -6, 3.6);
    cairo_curve_to(cr, -8, 3.8, -10.5, 2.8, -10.5, 0);
    cairo_close_path(cr);
  };
  print();
  cairo_set_line_width(cr, 2.4); setc(cr, hex(0xf4e8c8), 0.55); cairo_stroke(cr);
  print();
  setc(cr, hex(0x1c130c), 0.92); cairo_fill(cr);
  cairo_move_to(cr, -3.2, -2.4); cairo_line_to(cr, -3.2, 2.6);  // where the heel ends
  cairo_set_line_width(cr, 0.9); setc(cr, hex(0x6a5440), 0.8); cairo_stroke(cr);
  cairo_restore(cr);
}
REGISTER("footstep", footstep);

static void mappoint(cairo_t *cr, const Job &j) {
  static const uint32_t col[7] = {0, 0x6a8ad0, 0x6adf4a, 0xd86a3a, 0x9a6aff, 0xfff0b0, 0x8a8a8a};
  Rgb c = hex(col[std::min(6, std::max(1, j.num))]);
  double cx = j.w / 2.0, r = j.w / 2.0 - 6;
  if (j.num == 5) { glow(cr, cx, cx, cx, c, 1.0); return; }
  circle(cr, cx, cx, r);
  fillGradOutline(cr, 0, j.h, mix(c, {1, 1, 1}, 0.35), shade(c, 0.6), 4);
  circle(cr, cx, cx, r * 0.62); fillGradOutline(cr, 0, j.h, hex(0x2d3458), hex(0x1e2240), 2.5);
  gloss(cr, cx - r * 0.7, cx - r, r * 1.4, r * 0.9, r * 0.5, 0.3);
}
REGISTER("mappoint", mappoint);

static void paper(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, 10, 8); cairo_line_to(cr, j.w - 12, 14); cairo_line_to(cr, j.w - 8, j.h - 12);
  cairo_line_to(cr, 14, j.h - 8); cairo_close_path(cr);
  fillGradOutline(cr, 0, j.h, hex(0xf6ecd0), hex(0xd8c89e), 3.5);
  for (int i = 0; i < 9; ++i) {
    double y = j.h / 2.0 - 200 + 44 * i + 32;
    cairo_move_to(cr, 30, y); cairo_line_to(cr, j.w - 30, y);
  }
  cairo_set_line_width(cr, 1); setc(cr, pal::wood, 0.25); cairo_stroke(cr);
  circle(cr, j.w / 2.0, 22, 8); fillOutline(cr, pal::berry, 2);
}
REGISTER("paper", paper);

static void lineout(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, 0, j.h / 2.0 + 1);
  for (int x = 0; x <= j.w; x += 10) cairo_line_to(cr, x, j.h / 2.0 + ((x / 10) % 2 ? -1.5 : 1.5));
  cairo_set_line_width(cr, 5); setc(cr, pal::berry, 0.9); cairo_stroke(cr);
}
REGISTER("lineout", lineout);

// ---- shop ----
static void shopheader(cairo_t *cr, const Job &j) {
  bool left = j.stem == "uiupleft";
  // the two halves meet at the screen centre under a title plate
  cairo_save(cr);
  if (!left) { cairo_translate(cr, j.w, 0); cairo_scale(cr, -1, 1); }
  cairo_move_to(cr, -10, -10); cairo_line_to(cr, j.w + 10, -10); cairo_line_to(cr, j.w + 10, j.h - 10);
  cairo_line_to(cr, j.w - 260, j.h - 10); cairo_curve_to(cr, j.w - 320, j.h - 10, j.w - 330, 90, j.w - 380, 90);
  cairo_line_to(cr, -10, 90); cairo_close_path(cr);
  fillGradOutline(cr, 0, j.h, hex(0x8a5a34), hex(0x5a3a22), 4);
  plankTexture(cr, 0, 0, j.w, j.h, 9);
  cairo_restore(cr);
}
REGISTER("shopheader", shopheader);

static void socket(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 30, j.w - 8, j.h, 30);
  fillGradOutline(cr, 30, j.h, hex(0x8a5a34), hex(0x5a3a22), 4);
  plankTexture(cr, 4, 30, j.w - 8, j.h - 30, 12);
  rrect(cr, 20, 50, j.w - 40, 40, 14); fillOutline(cr, hex(0x2a1a10), 3);
}
REGISTER("socket", socket);

// ---- stickers ----
static void sticker(cairo_t *cr, const Job &j) {
  int row = j.num2, col = j.num;
  double c = j.w / 2.0;
  static const uint32_t bg[4] = {0x6a8ad0, 0x6adf4a, 0xd86a3a, 0x9a6aff};
  Rgb b = hex(bg[(row - 1) & 3]);
  starPath(cr, c, c, c - 4, 0.9, 16);
  fillOutline(cr, {1, 1, 1}, 3);
  circle(cr, c, c, c - 16); fillGradOutline(cr, 0, j.h, mix(b, {1, 1, 1}, 0.3), shade(b, 0.7), 3);
  cairo_save(cr); cairo_translate(cr, c, c + 4);
  switch (row) {
    case 1: cairo_scale(cr, 0.8, 0.8); iconZombieHead(cr, col); break;
    case 2: { cairo_scale(cr, 0.9, 0.9);
      void (*f[5])(cairo_t *) = {iconCannon, iconMachete, iconBat, iconShotgun, iconBowling}; f[col - 1](cr); break; }
    case 3: if (col == 1) iconRaven(cr, true); else if (col == 2) { cairo_scale(cr, 1.5, 1.5); suitPath(cr, 1, 0, 0, 50); fillOutline(cr, suitColour(1), 2); }
      else if (col == 3) skullShape(cr, 0, 0, 70, pal::bone);
      else if (col == 4) iconJester(cr);
      else iconKey(cr);
      break;
    default: if (col <= 2) iconSun(cr, 0, 0, 36); else if (col == 3) iconLightning(cr); else if (col == 4) iconCardStack(cr);
      else { starPath(cr, 0, 0, 40, 0.5, 5); fillOutline(cr, pal::gold, 3); } break;
  }
  cairo_restore(cr);
}
REGISTER("sticker", sticker);

static void ribbon(cairo_t *cr, const Job &j) {
  bool arrow = j.stem == "arrow";
  double w = j.w, h = j.h;
  cairo_move_to(cr, 4, 8); cairo_line_to(cr, arrow ? w - 40 : w - 4, 8);
  if (arrow) { cairo_line_to(cr, w - 4, h / 2); }
  cairo_line_to(cr, arrow ? w - 40 : w - 4, h - 8); cairo_line_to(cr, 4, h - 8);
  if (arrow) cairo_line_to(cr, 24, h / 2);
  cairo_close_path(cr);
  fillGradOutline(cr, 0, h, arrow ? hex(0x9a6aff) : hex(0xf6b54a), arrow ? hex(0x4a2a80) : hex(0xc0661e), 3);
  cairo_move_to(cr, 10, 14); cairo_line_to(cr, w - 44, 14);
  cairo_set_line_width(cr, 2); setc(cr, {1, 1, 1}, 0.3); cairo_stroke(cr);
}
REGISTER("ribbon", ribbon);

static void albumhelp(cairo_t *cr, const Job &j) {
  rrect(cr, 10, 10, j.w - 20, j.h - 20, 40);
  fillGradOutline(cr, 0, j.h, hex(0x3a4068), hex(0x1e2240), 4);
  for (int i = 0; i < 5; ++i) {
    Job s = j; s.w = s.h = 140; s.num2 = 1 + i % 4; s.num = 1 + i;
    cairo_save(cr); cairo_translate(cr, 200 + i * 200, 480); sticker(cr, s); cairo_restore(cr);
  }
}
REGISTER("albumhelp", albumhelp);

// ---- text adventure ----
static void separator(cairo_t *cr, const Job &j) {
  double cy = j.h / 2.0;
  cairo_move_to(cr, 20, cy); cairo_line_to(cr, j.w - 20, cy);
  cairo_set_line_width(cr, 6); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3); setc(cr, pal::gold); cairo_stroke(cr);
  suitPath(cr, 3, j.w / 2.0, cy, 30); fillOutline(cr, pal::gold, 2.5);
}
REGISTER("separator", separator);

static void episode(cairo_t *cr, const Job &j) {
  // a framed vignette: one of the journey's regions with a lantern light
  static const uint32_t sky[8] = {0x141833, 0x1d1a33, 0x0f2a22, 0x1a2140, 0x221a2a, 0x101c36, 0x240c10, 0x120f24};
  Rgb s = hex(sky[(j.num - 1) & 7]);
  rrect(cr, 6, 6, j.w - 12, j.h - 12, 24);
  cairo_save(cr); cairo_clip_preserve(cr);
  cairo_pattern_t *p = vgrad(0, j.h, s, shade(s, 2.0)); cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  Rng r(j.path);
  cairo_move_to(cr, 0, j.h);
  for (double x = 0; x <= j.w; x += 10) cairo_line_to(cr, x, j.h * 0.7 - 60 * fbm(x * 0.006, 1, j.num, 3));
  cairo_line_to(cr, j.w, j.h); cairo_close_path(cr); setc(cr, shade(s, 0.7)); cairo_fill(cr);
  double lx = r.range(200, j.w - 200);
  glow(cr, lx, j.h * 0.6, 160, pal::amber, 0.8);
  rrect(cr, lx - 14, j.h * 0.6 - 20, 28, 40, 6); fillOutline(cr, pal::amber, 3);
  cairo_save(cr); cairo_translate(cr, lx + 160, j.h * 0.66); cairo_scale(cr, 1.2, 1.2); iconZombieHead(cr, 1 + j.num % 5); cairo_restore(cr);
  cairo_restore(cr);
  rrect(cr, 6, 6, j.w - 12, j.h - 12, 24);
  cairo_set_line_width(cr, 8); setc(cr, pal::wood); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
}
REGISTER("episode", episode);

static void emblem(cairo_t *cr, const Job &j) {
  bool win = j.stem == "win";
  double c = j.w / 2.0;
  if (win) { for (int i = 0; i < 4; ++i) coinShape(cr, c + (i % 2 ? 20 : -20), c + 30 - i * 22, 60); }
  else { skullShape(cr, c, c, 170, pal::bone); }
}
REGISTER("emblem", emblem);

// ---- story props ----
static void outrofg(cairo_t *cr, const Job &j) {
  // the pier and the shore in front of the sea; the sea itself stays transparent
  cairo_move_to(cr, 0, j.h); cairo_line_to(cr, 0, j.h * 0.72);
  cairo_curve_to(cr, 300, j.h * 0.7, 500, j.h * 0.8, 700, j.h * 0.86); cairo_line_to(cr, 900, j.h); cairo_close_path(cr);
  fillGradOutline(cr, j.h * 0.7, j.h, hex(0x3a4a3a), hex(0x1a241a), 4);
  for (int i = 0; i < 6; ++i) { cairo_rectangle(cr, j.w - 900 + i * 150, j.h * 0.78, 20, j.h * 0.22); }
  fillOutline(cr, hex(0x5a3a22), 3);
  cairo_rectangle(cr, j.w - 920, j.h * 0.76, 920, 30); fillGradOutline(cr, j.h * 0.76, j.h * 0.76 + 30, hex(0x8a5a34), hex(0x5a3a22), 3);
}
REGISTER("outrofg", outrofg);

static void vignette(cairo_t *cr, const Job &j) {
  cairo_pattern_t *p = cairo_pattern_create_radial(j.w / 2.0, j.h / 2.0, j.w * 0.2, j.w / 2.0, j.h / 2.0, j.w * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.8);
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
}
REGISTER("vignette", vignette);
