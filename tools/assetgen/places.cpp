// The map's pieces, the shop's furniture, stickers, the text adventure and the story's props.
// The two rooms' objects live in rooms.cpp.
#include <cmath>
#include <functional>
#include <vector>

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
// The outro's shore, lit from behind by the dawn over the sea (the sun rises right of the
// middle): dunes with grass, rocks, a sandy path down to a jetty that runs out towards the
// ship, and a fisherman's hut whose chimney the first smoke puff rises behind.
namespace outro {
const double kHorizon = 500;
const Rgb kSun = hex(0xffc88a);

// A dune from x0 to x1 whose crest is y(x), filled down to the bottom, its crest rim-lit.
void dune(cairo_t *cr, double x0, double x1, double h, const std::function<double(double)> &y, Rgb top, Rgb bottom,
          double rimA) {
  cairo_move_to(cr, x0, h + 10);
  for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, y(x));
  cairo_line_to(cr, x1, h + 10); cairo_close_path(cr);
  fillGradOutline(cr, y(x0) - 40, h, top, bottom, 4);
  cairo_save(cr);  // the side turned away from the sun lies in shade
  cairo_move_to(cr, x0, h + 10);
  for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, y(x) + 2);
  cairo_line_to(cr, x1, h + 10); cairo_close_path(cr); cairo_clip(cr);
  cairo_pattern_t *p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.03, 0.08, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.03, 0.08, 0);
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  cairo_restore(cr);
  cairo_move_to(cr, x0, y(x0) + 3);
  for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, y(x) + 3);
  cairo_set_line_width(cr, 4); setc(cr, kSun, rimA); cairo_stroke(cr);
}

// Dune grass: a tuft of curved blades leaning away from the sea wind.
void tuft(cairo_t *cr, double x, double y, double s, Rng &r) {
  int n = 5 + (int)(r.uni() * 4);
  for (int k = 0; k < n; ++k) {
    double bx = x + r.range(-10, 10) * s, l = r.range(28, 62) * s, lean = r.range(-26, 8) * s;
    cairo_move_to(cr, bx - 2 * s, y + 2);
    cairo_curve_to(cr, bx, y - l * 0.5, bx + lean * 0.5, y - l * 0.85, bx + lean, y - l);
    cairo_curve_to(cr, bx + lean * 0.4 + 2 * s, y - l * 0.8, bx + 3 * s, y - l * 0.45, bx + 3 * s, y + 2);
    cairo_close_path(cr);
    setc(cr, mix(hex(0x2e4622), hex(0x5e7e34), r.uni())); cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5); setc(cr, pal::ink, 0.8); cairo_stroke(cr);
  }
}

// A weathered rock: a lumpy outline, slate with the dawn on its right shoulder.
void rock(cairo_t *cr, double x, double y, double rx, double ry, Rng &r) {
  const int n = 9;
  double pts[n][2];
  for (int i = 0; i < n; ++i) {
    double a = M_PI + i * M_PI / (n - 1), k = r.range(0.8, 1.08);
    pts[i][0] = x + std::cos(a) * rx * k; pts[i][1] = y + std::sin(a) * ry * k;
  }
  cairo_move_to(cr, pts[0][0], y);
  for (int i = 0; i < n; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_line_to(cr, pts[n - 1][0], y); cairo_close_path(cr);
  fillGradOutline(cr, y - ry, y, hex(0x4a4e62), hex(0x23252f), 3.5);
  cairo_move_to(cr, pts[4][0], pts[4][1] + 4);
  for (int i = 5; i < n - 1; ++i) cairo_line_to(cr, pts[i][0] - 3, pts[i][1] + 4);
  cairo_set_line_width(cr, 4); setc(cr, kSun, 0.45); cairo_stroke(cr);
}

// The jetty: a deck of planks running away from the viewer towards the horizon, on posts in
// the water, a rope rail on its left, a lantern, crates, a barrel and a coil of rope.
struct Jetty {
  double nearY = 1080, farY = 660, nearX = 880, farX = 1090, nearW = 470;
  double cx(double y) const { return nearX + (nearY - y) / (nearY - farY) * (farX - nearX); }
  double scale(double y) const { return (y - kHorizon) / (nearY - kHorizon); }
  double left(double y) const { return cx(y) - nearW / 2 * scale(y); }
  double right(double y) const { return cx(y) + nearW / 2 * scale(y); }
  // y of the deck at depth z (1 at the near edge of the picture, larger further away)
  double at(double z) const { return kHorizon + (nearY - kHorizon) / z; }
};

void post(cairo_t *cr, double x, double top, double bottom, double w, double waterY) {
  if (waterY > 0) {  // a ripple and the post's reflection in the water
    cairo_save(cr); cairo_translate(cr, x, waterY); cairo_scale(cr, 1, 0.3); circle(cr, 0, 0, w * 1.6); cairo_restore(cr);
    cairo_set_line_width(cr, 2); setc(cr, hex(0xffe0b0), 0.35); cairo_stroke(cr);
    cairo_pattern_t *p = vgrad(waterY, waterY + (bottom - top) * 0.6, hex(0x1a1410), hex(0x1a1410), 0.45, 0);
    cairo_set_source(cr, p); cairo_rectangle(cr, x - w / 2, waterY, w, (bottom - top) * 0.6); cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  rrect(cr, x - w / 2, top, w, bottom - top, std::min(4.0, w / 3));
  fillGradOutline(cr, top, bottom, hex(0x6a4a30), hex(0x3a281a), std::max(1.5, w / 7));
  cairo_move_to(cr, x + w * 0.22, top + 3); cairo_line_to(cr, x + w * 0.22, bottom - 3);
  cairo_set_line_width(cr, std::max(1.0, w / 8)); setc(cr, kSun, 0.4); cairo_stroke(cr);
}

void crate(cairo_t *cr, double x, double y, double s) {
  double w = 110 * s, hgt = 92 * s, d = 26 * s;
  cairo_move_to(cr, x, y - hgt); cairo_line_to(cr, x + d, y - hgt - d * 0.7); cairo_line_to(cr, x + w + d, y - hgt - d * 0.7);
  cairo_line_to(cr, x + w, y - hgt); cairo_close_path(cr); fillOutline(cr, hex(0xb08450), 3);
  cairo_move_to(cr, x + w, y); cairo_line_to(cr, x + w, y - hgt); cairo_line_to(cr, x + w + d, y - hgt - d * 0.7);
  cairo_line_to(cr, x + w + d, y - d * 0.7); cairo_close_path(cr); fillOutline(cr, hex(0x6a4a2c), 3);
  cairo_rectangle(cr, x, y - hgt, w, hgt); fillGradOutline(cr, y - hgt, y, hex(0x9a7044), hex(0x6a4a2c), 3);
  for (double f : {0.12, 0.88}) { cairo_move_to(cr, x + w * f, y - hgt + 4); cairo_line_to(cr, x + w * f, y - 4); }
  cairo_move_to(cr, x + 8 * s, y - 8 * s); cairo_line_to(cr, x + w - 8 * s, y - hgt + 8 * s);
  cairo_set_line_width(cr, 6 * s); setc(cr, hex(0x4a321e)); cairo_stroke(cr);
}

void barrel(cairo_t *cr, double x, double y, double s) {
  double w = 74 * s, hgt = 100 * s;
  cairo_move_to(cr, x - w / 2, y - hgt); cairo_curve_to(cr, x - w * 0.62, y - hgt * 0.6, x - w * 0.62, y - hgt * 0.4, x - w / 2, y);
  cairo_line_to(cr, x + w / 2, y); cairo_curve_to(cr, x + w * 0.62, y - hgt * 0.4, x + w * 0.62, y - hgt * 0.6, x + w / 2, y - hgt);
  cairo_close_path(cr); fillGradOutline(cr, y - hgt, y, hex(0x8a5a34), hex(0x4a2e1a), 3);
  for (double f : {0.2, 0.8}) {
    cairo_move_to(cr, x - w * 0.58, y - hgt * f); cairo_line_to(cr, x + w * 0.58, y - hgt * f);
    cairo_set_line_width(cr, 6 * s); setc(cr, hex(0x3a3d4a)); cairo_stroke(cr);
  }
  cairo_save(cr); cairo_translate(cr, x, y - hgt); cairo_scale(cr, 1, 0.3); circle(cr, 0, 0, w / 2); cairo_restore(cr);
  fillOutline(cr, hex(0x9a6a40), 3);
}

void ropeCoil(cairo_t *cr, double x, double y, double s) {
  for (int i = 3; i >= 0; --i) {
    cairo_save(cr); cairo_translate(cr, x, y - i * 5 * s); cairo_scale(cr, 1, 0.42); circle(cr, 0, 0, (34 - i * 3) * s); cairo_restore(cr);
    cairo_set_line_width(cr, 9 * s); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6 * s); setc(cr, hex(0xc8a878)); cairo_stroke(cr);
  }
}

void lantern(cairo_t *cr, double x, double y) {
  glow(cr, x, y + 30, 230, pal::amber, 0.55, hex(0xfff0c0));
  cairo_move_to(cr, x, y - 14); cairo_line_to(cr, x, y + 4);
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  rrect(cr, x - 17, y + 6, 34, 44, 6); fillOutline(cr, hex(0xffd67a), 3.5);
  for (double f : {-7.0, 7.0}) { cairo_move_to(cr, x + f, y + 8); cairo_line_to(cr, x + f, y + 48); }
  cairo_set_line_width(cr, 2.5); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, x - 22, y + 8); cairo_line_to(cr, x, y - 4); cairo_line_to(cr, x + 22, y + 8); cairo_close_path(cr);
  fillOutline(cr, hex(0x3a3d4a), 3);
  rrect(cr, x - 20, y + 48, 40, 8, 3); fillOutline(cr, hex(0x3a3d4a), 3);
}

void jetty(cairo_t *cr) {
  Jetty J;
  Rng r("outro/jetty");
  std::vector<double> ys;
  for (double z = 1.0; J.at(z) > J.farY - 1; z += 0.075) ys.push_back(J.at(z));
  // The eye is above the deck, a little left of its far end: only the right side beam shows,
  // with the piles under it standing in the water, far to near.
  double th = 26;
  for (size_t k = ys.size() - 1 - (ys.size() - 1) % 3;; k -= 3) {
    double y = ys[k], s = J.scale(y);
    post(cr, J.right(y) - 6 * s, y, y + 130 * s, 22 * s, y + 104 * s);
    if (k < 3) break;
  }
  cairo_move_to(cr, J.right(J.nearY), J.nearY); cairo_line_to(cr, J.right(J.farY), J.farY);
  cairo_line_to(cr, J.right(J.farY), J.farY + th * J.scale(J.farY)); cairo_line_to(cr, J.right(J.nearY), J.nearY + th);
  cairo_close_path(cr); fillOutline(cr, hex(0x3a281a), 3);
  for (size_t k = ys.size() - 1; k > 0; --k) {
    double y0 = ys[k], y1 = ys[k - 1] - 1.5 * J.scale(ys[k - 1]), j = r.range(-2, 2) * J.scale(y0);
    cairo_move_to(cr, J.left(y0), y0 + j); cairo_line_to(cr, J.right(y0), y0 - j);
    cairo_line_to(cr, J.right(y1), y1); cairo_line_to(cr, J.left(y1), y1); cairo_close_path(cr);
    Rgb c = shade(hex(0x9a7450), r.range(0.72, 1.06));
    fillGradOutline(cr, y0, y1, mix(c, kSun, 0.18), c, std::max(1.2, 3 * J.scale(y0)));
  }
  // mooring posts at the far end, and the rope rail along the left edge
  for (double x : {J.left(J.farY), J.right(J.farY)}) post(cr, x, J.farY - 34, J.farY + 6, 12, 0);
  std::vector<std::pair<double, double>> tops;
  for (size_t k = ys.size() - 1 - (ys.size() - 1) % 4;; k -= 4) {  // the rail posts, far to near
    double y = ys[k], s = J.scale(y), x = J.left(y) + 8 * s;
    post(cr, x, y - 120 * s, y + 6 * s, 20 * s, 0);
    tops.insert(tops.begin(), {x, y - 112 * s});
    if (k < 4) break;
  }
  for (size_t i = tops.size() - 1; i > 0; --i) {
    auto [x0, y0] = tops[i];
    auto [x1, y1] = tops[i - 1];
    double sag = 22 * J.scale(y1);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x1 - (x1 - x0) / 3, y1 + sag, x1, y1);
    cairo_set_line_width(cr, 3 + 5 * J.scale(y1)); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.5 + 3 * J.scale(y1)); setc(cr, hex(0xc8a878)); cairo_stroke(cr);
  }
  // a tall lantern post by the second rail post, its lantern hanging from an arm
  double ly = ys[std::min<size_t>(4, ys.size() - 1)], lx = J.left(ly) - 4;
  post(cr, lx, ly - 330 * J.scale(ly), ly + 8, 24 * J.scale(ly), 0);
  double armY = ly - 320 * J.scale(ly);
  cairo_move_to(cr, lx - 8, armY); cairo_line_to(cr, lx + 70, armY);
  cairo_set_line_width(cr, 9); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5); setc(cr, hex(0x5a3e28)); cairo_stroke(cr);
  lantern(cr, lx + 62, armY + 14);
  // the cargo left on the boards near the shore
  double cy = 1020;
  softShadow(cr, J.right(cy) - 120, cy + 4, 140, 16, 0.5);
  crate(cr, J.right(cy) - 230, cy, 1.0);
  crate(cr, J.right(cy) - 205, cy - 92, 0.8);
  barrel(cr, J.right(cy) - 40, cy + 14, 1.0);
  ropeCoil(cr, J.left(1050) + 150, 1056, 1.2);
}

void hut(cairo_t *cr, double x, double y) {
  cairo_rectangle(cr, x + 70, y - 150, 26, 60); fillOutline(cr, hex(0x4a4e62), 3.5);  // the chimney
  cairo_move_to(cr, x - 10, y - 80); cairo_line_to(cr, x + 65, y - 140); cairo_line_to(cr, x + 140, y - 80); cairo_close_path(cr);
  fillGradOutline(cr, y - 140, y - 80, hex(0x6a3a2a), hex(0x3a2018), 4);
  cairo_rectangle(cr, x, y - 82, 130, 84); fillGradOutline(cr, y - 82, y, hex(0x6a5040), hex(0x3a2a20), 4);
  plankTexture(cr, x + 2, y - 80, 126, 80, 5);
  rrect(cr, x + 20, y - 62, 26, 24, 3); fillOutline(cr, hex(0xffc45a), 3);
  glow(cr, x + 33, y - 50, 60, pal::amber, 0.4);
}
}  // namespace outro

static void outrofg(cairo_t *cr, const Job &j) {
  using namespace outro;
  double h = j.h;
  Rng r(j.path);
  // the back dune with the hut, then the near dune that runs down into the sea
  auto back = [](double x) { return 575 + 40 * std::sin(x * 0.009 + 0.6) + 330 * std::pow(std::max(0.0, (x - 330) / 400), 2); };
  auto front = [](double x) { return 640 + 26 * std::sin(x * 0.012) + 420 * std::pow(std::max(0.0, (x - 360) / 420), 2); };
  hut(cr, 95, back(160) + 12);
  dune(cr, -10, 760, h, back, hex(0x74645a), hex(0x3a3030), 0.5);
  for (double x = 10; x < 560; x += r.range(40, 90)) tuft(cr, x, back(x) + 6, 0.8, r);
  dune(cr, -10, 860, h, front, hex(0x8a7256), hex(0x241c18), 0.7);
  for (int i = 0; i < 16; ++i) {  // ripples the wind combed into the sand
    double x = r.range(0, 620), y = r.range(front(x) + 40, h - 20), l = r.range(50, 120);
    cairo_move_to(cr, x - l / 2, y); cairo_curve_to(cr, x - l / 6, y - 6, x + l / 6, y + 6, x + l / 2, y);
    cairo_set_line_width(cr, 2); setc(cr, hex(0x1a1410), 0.25); cairo_stroke(cr);
  }
  // the sandy path from the hut down to the jetty, widening towards the viewer
  auto edge = [&](double t, double side) {
    double x = 190 + 520 * t + 90 * std::sin(t * 3.0), y = front(190) + 8 + (h - front(190) - 8) * t * t * 0.98 + 30 * t;
    return std::pair<double, double>(x + side * (16 + 110 * t * t), std::min(y, h + 8));
  };
  for (int side : {-1, 1})
    for (int i = 0; i <= 40; ++i) {
      auto [x, y] = edge(side < 0 ? i / 40.0 : 1 - i / 40.0, side);
      if (i == 0 && side < 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
  cairo_close_path(cr);
  fillGradOutline(cr, front(190), h, hex(0xcab48a), hex(0x8a7458), 3);
  for (int i = 0; i < 14; ++i) {  // pebbles on the path
    double t = r.range(0.1, 0.95);
    auto [x, y] = edge(t, r.range(-0.8, 0.8));
    cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, 1, 0.6); circle(cr, 0, 0, r.range(3, 7) * (0.5 + t)); cairo_restore(cr);
    setc(cr, hex(0x6a6050), 0.7); cairo_fill(cr);
  }
  auto offPath = [&](double x, double y) {  // clear of the path by a margin
    for (int i = 0; i <= 40; ++i) {
      auto [px, py] = edge(i / 40.0, 0);
      if (std::hypot(px - x, py - y) < 50 + 130 * (i / 40.0) * (i / 40.0)) return false;
    }
    return true;
  };
  for (double x = 20; x < 700; x += r.range(50, 110))  // grass on the near dune's crest
    if (offPath(x, front(x))) tuft(cr, x, front(x) + 8, 1.1, r);
  for (int i = 0; i < 30; ++i) {  // and lower down on its face, bigger towards the viewer
    double x = r.range(10, 560), y = r.range(front(x) + 60, h - 10);
    if (offPath(x, y)) tuft(cr, x, y, 0.8 + 0.9 * (y - 640) / 440, r);
  }
  rock(cr, 600, 1000, 80, 50, r);  // rocks where the dune meets the sea, under the jetty's end
  rock(cr, 540, 1060, 60, 36, r);
  jetty(cr);
  // a group of rocks framing the bottom right corner
  rock(cr, 1840, 1090, 190, 120, r);
  rock(cr, 1680, 1092, 100, 64, r);
  rock(cr, 1920, 1000, 80, 90, r);
  for (double x : {1620.0, 1730.0, 1880.0}) tuft(cr, x, 1000 + (x > 1800 ? -20 : 40), 1.2, r);
}
REGISTER("outrofg", outrofg);

static void vignette(cairo_t *cr, const Job &j) {
  cairo_pattern_t *p = cairo_pattern_create_radial(j.w / 2.0, j.h / 2.0, j.w * 0.2, j.w / 2.0, j.h / 2.0, j.w * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.8);
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
}
REGISTER("vignette", vignette);
