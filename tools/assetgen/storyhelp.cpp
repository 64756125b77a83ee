// The shop help's call-outs and the sea of the outro (the intro's zombie is in rooms.cpp).
//
// The shop help (popup 112) has no frame: its texts lie straight on the dimmed shop, and its
// four pictures point at what the texts speak of. Each picture is mostly transparent: a dark
// plate where a text falls on it, bright arrows and rings aimed at the part of the shop they
// explain (offers top centre, wildcard fan bottom right, slots bottom left, play button).
#include <cmath>

#include "draw.h"
#include "icons.h"

namespace {

// A thick hand-drawn arrow along a cubic curve, with its head turned along the curve's end.
void curvedArrow(cairo_t *cr, double x0, double y0, double c1x, double c1y, double c2x,
                 double c2y, double x1, double y1, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x1, y1);
    cairo_set_line_width(cr, pass == 0 ? width + 7 : width);
    setc(cr, pass == 0 ? pal::ink : pal::amber);
    cairo_stroke(cr);
  }
  double a = std::atan2(y1 - c2y, x1 - c2x), h = width * 2.6;
  cairo_move_to(cr, x1 + std::cos(a) * h * 0.6, y1 + std::sin(a) * h * 0.6);
  cairo_line_to(cr, x1 + std::cos(a + 2.4) * h, y1 + std::sin(a + 2.4) * h);
  cairo_line_to(cr, x1 + std::cos(a - 2.4) * h, y1 + std::sin(a - 2.4) * h);
  cairo_close_path(cr);
  fillOutline(cr, pal::amber, 3.5);
}

// A dark plate that keeps a text readable over the shop, with a thin amber edge.
void plate(cairo_t *cr, double x, double y, double w, double h) {
  rrect(cr, x, y, w, h, 22);
  setc(cr, pal::night, 0.82);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  setc(cr, pal::amber, 0.8);
  cairo_stroke(cr);
}

// A dashed glowing ring around a part of the shop.
void ring(cairo_t *cr, double x, double y, double w, double h) {
  double dash[2] = {22, 12};
  for (int pass = 0; pass < 2; ++pass) {
    rrect(cr, x, y, w, h, 26);
    cairo_set_line_width(cr, pass == 0 ? 14 : 6);
    setc(cr, pass == 0 ? pal::amber : hex(0xffe3a0), pass == 0 ? 0.25 : 1);
    cairo_set_dash(cr, pass == 0 ? nullptr : dash, pass == 0 ? 0 : 2, 0);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A small extra card as the shop shows it, centred on (x, y), 0.5 the size of the real one.
void minicard(cairo_t *cr, double x, double y, void (*icon)(cairo_t *)) {
  rrect(cr, x - 34, y - 50, 68, 100, 8);
  fillGradOutline(cr, y - 50, y + 50, hex(0xe0665a), hex(0x962a20), 3);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.42, 0.42);
  icon(cr);
  cairo_restore(cr);
}

// The pointer's arrow with its tip at (x, y).
void pointer(cairo_t *cr, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 46);
  cairo_line_to(cr, x + 12, y + 35);
  cairo_line_to(cr, x + 22, y + 54);
  cairo_line_to(cr, x + 30, y + 50);
  cairo_line_to(cr, x + 20, y + 31);
  cairo_line_to(cr, x + 35, y + 31);
  cairo_close_path(cr);
  fillOutline(cr, hex(0xf4e2b0), 3);
}

// tut3, beside the offers: the three slots a player carries, and a click on one of them.
void helpslots(cairo_t *cr, const Job &j) {
  plate(cr, 20, 40, j.w - 40, j.h - 80);
  void (*icons[3])(cairo_t *) = {iconBat, iconShotgun, iconBowling};
  for (int i = 0; i < 3; ++i) {
    double x = 150 + i * 150;
    rrect(cr, x - 46, 88, 92, 124, 12);
    setc(cr, hex(0x2a1a10), 0.9);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    setc(cr, hex(0x8a5a34));
    cairo_stroke(cr);
    minicard(cr, x, 150, icons[i]);
  }
  glow(cr, 300, 150, 80, pal::amber, 0.5);
  pointer(cr, 312, 160);
  // "up here": an arrow from the plate towards the offers above it
  curvedArrow(cr, 40, 120, 0, 70, 10, 30, 40, 8, 12);
}

// tut2, under the hint line: a plate for its text and an arrow down to the wildcard fan.
void helpwildcards(cairo_t *cr, const Job &j) {
  plate(cr, 110, 105, 480, 110);
  curvedArrow(cr, 590, 165, 640, 165, 650, 215, j.w - 24, j.h - 44, 14);
  (void)j;
}

// tut4, around the three slots at the bottom left.
void helpsockets(cairo_t *cr, const Job &j) {
  ring(cr, 18, 14, j.w - 36, j.h - 22);
  curvedArrow(cr, 262, 2, 264, 10, 265, 18, 266, 36, 10);
}

// tut1, under the "play" text: an arrow to the play button at its right.
void helpplay(cairo_t *cr, const Job &j) {
  curvedArrow(cr, 300, 30, 360, 70, 440, 60, 480, 16, 12);
  (void)j;
}

void shophelp(cairo_t *cr, const Job &j) {
  switch (j.num) {
    case 1: helpplay(cr, j); break;
    case 2: helpwildcards(cr, j); break;
    case 3: helpslots(cr, j); break;
    default: helpsockets(cr, j); break;
  }
}
REGISTER("shophelp", shophelp);

// The outro's dawn at sea. The game sails the ship along y 434 with its keel near y 546, so
// the horizon lies at y 500: the island fades behind to the left, the sun rises ahead.
void outrosea(cairo_t *cr, const Job &j) {
  double w = j.w, h = j.h, horizon = 500, sunx = w * 0.72;
  cairo_pattern_t *sky = vgrad(0, horizon, hex(0x23265a), hex(0xf2a96a));
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.55, 0.36, 0.5);
  cairo_set_source(cr, sky);
  cairo_rectangle(cr, 0, 0, w, horizon + 2);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  Rng r(j.path);
  for (int i = 0; i < 260; ++i) {  // the last stars
    double x = r.range(0, w), y = r.range(0, horizon * 0.55), a = 0.7 * (1 - y / (horizon * 0.55));
    circle(cr, x, y, r.range(0.7, 1.9));
    setc(cr, {1, 1, 0.92}, a * r.range(0.3, 1));
    cairo_fill(cr);
  }
  glow(cr, sunx, horizon, 700, pal::amber, 0.55, hex(0xfff0c0));
  cairo_arc(cr, sunx, horizon, 80, M_PI, 2 * M_PI);
  setc(cr, hex(0xfff1c8), 0.95);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {  // long dawn clouds
    cairo_save(cr);
    cairo_translate(cr, r.range(0, w), r.range(90, horizon - 110));
    cairo_scale(cr, 1, 0.16);
    glow(cr, 0, 0, r.range(220, 460), hex(0xf6c9a0), r.range(0.25, 0.45), hex(0xf8d8b8));
    cairo_restore(cr);
  }
  // the island left behind, low on the horizon at the left
  cairo_move_to(cr, -10, horizon + 1);
  cairo_curve_to(cr, 80, horizon - 70, 220, horizon - 120, 330, horizon - 90);
  cairo_curve_to(cr, 420, horizon - 60, 470, horizon - 95, 560, horizon - 40);
  cairo_curve_to(cr, 640, horizon - 10, 720, horizon - 8, 800, horizon + 1);
  cairo_close_path(cr);
  setc(cr, hex(0x3a3560));
  cairo_fill(cr);
  // the sea, with the sun's glitter running down from the horizon
  cairo_pattern_t *sea = vgrad(horizon, h, hex(0x4a5a8a), hex(0x101a34));
  cairo_set_source(cr, sea);
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  for (int i = 0; i < 900; ++i) {
    double y = r.range(horizon + 4, h), depth = (y - horizon) / (h - horizon);
    double x = r.range(0, w), l = r.range(10, 70) * (0.4 + depth);
    double glint = std::max(0.0, 1 - std::abs(x - sunx) / (120 + 500 * depth));
    cairo_move_to(cr, x - l / 2, y);
    cairo_line_to(cr, x + l / 2, y);
    cairo_set_line_width(cr, 1.5 + depth * 2);
    setc(cr, mix(hex(0x8aa0d0), hex(0xfff0c0), glint), 0.12 + 0.55 * glint);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 0, horizon);
  cairo_line_to(cr, w, horizon);
  cairo_set_line_width(cr, 2);
  setc(cr, hex(0xffe0b0), 0.5);
  cairo_stroke(cr);
  textureNoise(cairo_get_target(cr), 0.04, 100, 31);
}
REGISTER("outrosea", outrosea);

}  // namespace
