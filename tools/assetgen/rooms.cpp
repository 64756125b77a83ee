// The two adventure rooms' objects, painted as hidden-object props: shaded, rim-lit, outlined in
// ink and lightly textured. Room 1 is the helicopter wreck in the jungle, room 2 the cable car
// station. Room 1's background is painted here (wreckbg); room 2's comes from backgrounds.cpp. The
// story's helicopter and ship are painted the same way and also appear in the story panoramas.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "draw.h"
#include "icons.h"

// Fill the current path as a painted prop: light at the upper left falling to shade at the lower
// right, a soft inner shadow and a rim of light along the edges, then the ink outline.
static void propFill(cairo_t *cr, Rgb c, double lw = 3) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_path_t *path = cairo_copy_path(cr);
  cairo_pattern_t *p = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.4, y1);
  Rgb l = shade(c, 1.3), d = shade(c, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  double e = std::max(2.0, std::min(8.0, std::min(x1 - x0, y1 - y0) * 0.08));
  cairo_save(cr);
  cairo_clip(cr);
  cairo_save(cr); cairo_translate(cr, -e * 0.6, -e * 0.6); cairo_append_path(cr, path);
  cairo_set_line_width(cr, e * 1.6); setc(cr, shade(c, 0.35), 0.4); cairo_stroke(cr); cairo_restore(cr);
  cairo_save(cr); cairo_translate(cr, e * 0.5, e * 0.5); cairo_append_path(cr, path);
  cairo_set_line_width(cr, e * 0.8); setc(cr, shade(c, 1.7), 0.35); cairo_stroke(cr); cairo_restore(cr);
  cairo_restore(cr);
  cairo_new_path(cr); cairo_append_path(cr, path);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, lw); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_path_destroy(path);
}

static void rivet(cairo_t *cr, double x, double y, double r = 3) {
  circle(cr, x, y, r); setc(cr, pal::ink, 0.8); cairo_fill(cr);
  circle(cr, x - r * 0.3, y - r * 0.3, r * 0.5); setc(cr, {1, 1, 1}, 0.55); cairo_fill(cr);
}

// Wood grain: thin dark wavy lines along a plank.
static void grain(cairo_t *cr, double x, double y, double w, double h, Rng &r) {
  cairo_save(cr); cairo_rectangle(cr, x, y, w, h); cairo_clip(cr);
  for (int i = 0; i < std::max(2, (int)(h / 7)); ++i) {
    double gy = y + r.range(0.15, 0.85) * h, ph = r.range(0, 6);
    cairo_move_to(cr, x, gy);
    for (double gx = x; gx <= x + w; gx += 6) cairo_line_to(cr, gx, gy + 1.5 * std::sin(gx * 0.05 + ph));
    cairo_set_line_width(cr, 1.2); setc(cr, hex(0x3a2210), r.range(0.2, 0.45)); cairo_stroke(cr);
  }
  if (w > 60 && r.uni() < 0.6) {  // a knot
    double kx = x + r.range(0.2, 0.8) * w, ky = y + h / 2;
    cairo_save(cr); cairo_translate(cr, kx, ky); cairo_scale(cr, 1.8, 1); circle(cr, 0, 0, h * 0.14); cairo_restore(cr);
    cairo_set_line_width(cr, 1.5); setc(cr, hex(0x3a2210), 0.5); cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A row of planks filling the box, each shaded and grained, nailed at both ends.
static void planks(cairo_t *cr, double x, double y, double w, double h, int n, Rgb c, Rng &r) {
  double ph = h / n;
  for (int i = 0; i < n; ++i) {
    Rgb pc = shade(c, r.range(0.88, 1.1));
    rrect(cr, x, y + i * ph, w, ph, 3); propFill(cr, pc, 2.5);
    grain(cr, x + 4, y + i * ph + 2, w - 8, ph - 4, r);
    rivet(cr, x + 9, y + i * ph + ph / 2, 2.2); rivet(cr, x + w - 9, y + i * ph + ph / 2, 2.2);
  }
}

static void metalBand(cairo_t *cr, double x, double y, double w, double h) {
  rrect(cr, x, y, w, h, 2); propFill(cr, hex(0x6b7280), 2.5);
  for (double yy = y + 8; yy < y + h - 4; yy += 22) rivet(cr, x + w / 2, yy, 2.4);
}

static void finish(cairo_t *cr, uint32_t seed, double amount = 0.08) {
  textureNoise(cairo_get_target(cr), amount, 12, seed);
}

// ---- room 1: the wreck ----

// A life ring stencil and the crate of life jackets: the big box, closed or with its lid up.
static void bigbox(cairo_t *cr, const Job &j) {
  bool open = j.stem.find("open") != std::string::npos;
  Rng r("bigbox");
  double x = 12, y = 58, w = j.w - 24, h = j.h - 66;
  softShadow(cr, j.w / 2.0, j.h - 8, w / 2 + 10, 10, 0.5);
  if (open) {  // the lid tipped back, its inside dark, then the jackets piled high
    cairo_move_to(cr, x + 10, y + 4); cairo_line_to(cr, x + 30, 6); cairo_line_to(cr, x + w - 30, 6); cairo_line_to(cr, x + w - 10, y + 4);
    cairo_close_path(cr); propFill(cr, hex(0x5a3a22), 3);
    for (int i = 0; i < 4; ++i) { cairo_move_to(cr, x + 30 + i * (w - 60) / 3.0, 10); cairo_line_to(cr, x + 14 + i * (w - 28) / 3.0, y); }
    cairo_set_line_width(cr, 1.5); setc(cr, pal::ink, 0.4); cairo_stroke(cr);
    rrect(cr, x + 4, y - 6, w - 8, 22, 4); setc(cr, hex(0x1a100a)); cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {  // orange life jackets with white straps bulging over the rim
      double jx = x + 20 + i * (w - 60) / 5.0, jy = y - 14 + (i % 2) * 6;
      rrect(cr, jx, jy, 66, 34, 14); propFill(cr, hex(0xf07a2a), 2.5);
      cairo_move_to(cr, jx + 33, jy + 2); cairo_line_to(cr, jx + 33, jy + 32);
      cairo_set_line_width(cr, 3); setc(cr, pal::ink, 0.6); cairo_stroke(cr);
      cairo_rectangle(cr, jx + 6, jy + 20, 54, 5); setc(cr, hex(0xf4f0e0)); cairo_fill(cr);
    }
  }
  planks(cr, x, y, w, h, 3, hex(0xa8743e), r);
  metalBand(cr, x - 2, y, 26, h); metalBand(cr, x + w - 24, y, 26, h);
  // a stencilled life ring on the front
  double cx = x + w / 2, cy = y + h / 2;
  cairo_set_line_width(cr, 14);
  for (int q = 0; q < 4; ++q) {
    cairo_arc(cr, cx, cy, 30, q * M_PI / 2, (q + 1) * M_PI / 2);
    setc(cr, q % 2 ? hex(0xf4f0e0) : hex(0xd84a2a), 0.75); cairo_stroke(cr);
  }
  if (!open) {
    rrect(cr, x - 6, y - 40, w + 12, 44, 6); propFill(cr, hex(0xb8804a), 3.5);
    grain(cr, x, y - 36, w, 36, r);
    rrect(cr, cx - 16, y - 14, 32, 30, 4); propFill(cr, pal::gold, 2.5);
    circle(cr, cx, y + 2, 4); setc(cr, pal::ink); cairo_fill(cr);
  }
  rrect(cr, x + 40, y + h - 30, 8, 8, 2);  // rope handle on the side
  cairo_move_to(cr, x + 2, y + 30); cairo_curve_to(cr, x - 10, y + 40, x - 10, y + 70, x + 2, y + 80);
  cairo_set_line_width(cr, 5); setc(cr, hex(0xd8c08a)); cairo_stroke(cr);
  finish(cr, 11);
}
REGISTER("bigbox", bigbox);

// The emergency kit's little strongbox: banded, padlocked, with a ring for the rope.
static void littlebox(cairo_t *cr, const Job &j) {
  bool open = j.stem.find("open") != std::string::npos;
  Rng r("littlebox");
  double ox = open ? 3 : 0, oy = open ? 34 : 0;  // the open box stands 3 left and 34 higher
  double x = ox + 8, y = oy + 46, w = 134, h = 76;
  if (open) {
    cairo_move_to(cr, x + 6, y + 4); cairo_line_to(cr, x + 16, 6); cairo_line_to(cr, x + w - 16, 6); cairo_line_to(cr, x + w - 6, y + 4);
    cairo_close_path(cr); propFill(cr, hex(0x5a3a22), 3);
    rrect(cr, x + 4, y - 6, w - 8, 16, 3); setc(cr, hex(0x1a100a)); cairo_fill(cr);
    // what the kit holds: a bandage roll, a red-cross pouch and a deck of cards
    circle(cr, x + 34, y - 6, 16); propFill(cr, hex(0xf4f0e0), 2.5);
    circle(cr, x + 34, y - 6, 5); setc(cr, pal::ink, 0.4); cairo_fill(cr);
    rrect(cr, x + 56, y - 22, 40, 30, 5); propFill(cr, hex(0xf4f0e0), 2.5);
    cairo_rectangle(cr, x + 72, y - 18, 8, 22); cairo_rectangle(cr, x + 65, y - 11, 22, 8); setc(cr, hex(0xd83a2a)); cairo_fill(cr);
    cairo_save(cr); cairo_translate(cr, x + 112, y - 10); cairo_rotate(cr, 0.3);
    rrect(cr, -12, -16, 24, 32, 3); propFill(cr, pal::bone, 2);
    suitPath(cr, 2, 0, 0, 14); setc(cr, pal::ink); cairo_fill(cr);
    cairo_restore(cr);
  } else {
    circle(cr, x + w / 2, 12, 7); cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2); setc(cr, hex(0xa0a8b4)); cairo_stroke(cr);
    cairo_move_to(cr, x - 4, y + 6); cairo_curve_to(cr, x, y - 30, x + w, y - 30, x + w + 4, y + 6); cairo_close_path(cr);
    propFill(cr, hex(0xb8804a), 3);
    grain(cr, x + 10, y - 20, w - 20, 22, r);
    metalBand(cr, x + 14, y - 18, 14, 24); metalBand(cr, x + w - 28, y - 18, 14, 24);
  }
  planks(cr, x, y + 4, w, h - 4, 2, hex(0xa0683a), r);
  metalBand(cr, x + 14, y + 4, 14, h - 4); metalBand(cr, x + w - 28, y + 4, 14, h - 4);
  // the padlock (open and hanging aside once unlocked)
  double px = x + w / 2, py = y + 22;
  cairo_save(cr); cairo_translate(cr, px, py); if (open) cairo_rotate(cr, 0.5);
  cairo_arc(cr, 0, -2, 10, M_PI, 0);
  cairo_set_line_width(cr, 7); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5); setc(cr, hex(0xb0b8c4)); cairo_stroke(cr);
  rrect(cr, -15, -2, 30, 26, 5); propFill(cr, pal::gold, 2.5);
  circle(cr, 0, 8, 3.5); setc(cr, pal::ink); cairo_fill(cr);
  cairo_rectangle(cr, -1.5, 9, 3, 8); cairo_fill(cr);
  cairo_restore(cr);
  finish(cr, 12);
}
REGISTER("littlebox", littlebox);

static void groundshadow(cairo_t *cr, const Job &j) {
  softShadow(cr, j.w / 2.0, j.h / 2.0, j.w / 2.0, j.h / 2.0, 0.55);
}
REGISTER("groundshadow", groundshadow);

// A long crooked branch with bark, knots and a twig with two leaves.
static void stick(cairo_t *cr, const Job &j) {
  auto spine = [&]() {
    cairo_move_to(cr, 112, 14);
    cairo_curve_to(cr, 80, 140, 100, 260, 66, 330); cairo_curve_to(cr, 52, 370, 48, 400, 40, 430);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  spine(); cairo_set_line_width(cr, 24); setc(cr, pal::ink); cairo_stroke(cr);
  spine(); cairo_set_line_width(cr, 18); setc(cr, hex(0x7a5230)); cairo_stroke(cr);
  cairo_save(cr); cairo_translate(cr, -3, -1); spine(); cairo_restore(cr);
  cairo_set_line_width(cr, 6); setc(cr, hex(0xb08050), 0.8); cairo_stroke(cr);
  cairo_save(cr); cairo_translate(cr, 5, 1); spine(); cairo_restore(cr);
  cairo_set_line_width(cr, 5); setc(cr, hex(0x3a2414), 0.6); cairo_stroke(cr);
  Rng r(j.path);
  for (int i = 0; i < 26; ++i) {  // bark cracks along the length
    double t = r.range(0.05, 0.95), y = 14 + t * 416;
    double x = t < 0.75 ? 112 - t * 60 : 66 - (t - 0.75) * 100;
    cairo_move_to(cr, x - 4, y); cairo_line_to(cr, x + r.range(-2, 2), y + r.range(8, 16));
    cairo_set_line_width(cr, 1.4); setc(cr, hex(0x2a180c), 0.6); cairo_stroke(cr);
  }
  // the twig and its leaves
  cairo_move_to(cr, 90, 200); cairo_curve_to(cr, 110, 190, 126, 170, 136, 150);
  cairo_set_line_width(cr, 9); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5); setc(cr, hex(0x7a5230)); cairo_stroke(cr);
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr); cairo_translate(cr, 130 - k * 18, 156 + k * 14); cairo_rotate(cr, -0.6 + k * 1.4);
    cairo_move_to(cr, 0, 0); cairo_curve_to(cr, 6, -10, 18, -10, 24, 0); cairo_curve_to(cr, 18, 8, 6, 8, 0, 0);
    propFill(cr, hex(0x5a9a3a), 2); cairo_restore(cr);
  }
  for (auto [kx, ky] : {std::pair<double, double>{98, 120}, {78, 290}, {52, 390}}) {
    cairo_save(cr); cairo_translate(cr, kx, ky); cairo_scale(cr, 0.7, 1); circle(cr, 0, 0, 5); cairo_restore(cr);
    setc(cr, hex(0x2a180c), 0.8); cairo_fill(cr);
  }
  finish(cr, 13, 0.06);
}
REGISTER("stick", stick);

// A torn panel of the helicopter's olive hull: rivets, a stripe, a cracked porthole.
static void helipart(cairo_t *cr, const Job &j) {
  (void)j;
  softShadow(cr, 110, 140, 90, 14, 0.35);
  cairo_move_to(cr, 14, 40); cairo_line_to(cr, 70, 14); cairo_line_to(cr, 200, 22); cairo_line_to(cr, 208, 80);
  const double torn[][2] = {{196, 96}, {204, 112}, {180, 118}, {170, 138}, {150, 126}, {128, 146}, {110, 130},
                            {86, 150}, {70, 128}, {46, 140}, {34, 118}, {12, 122}, {20, 96}};
  for (auto &p : torn) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  cairo_path_t *hull = cairo_copy_path(cr);
  propFill(cr, hex(0x6e7e4e), 3.5);
  cairo_save(cr); cairo_append_path(cr, hull); cairo_clip(cr);
  cairo_move_to(cr, 0, 92); cairo_line_to(cr, 220, 84); cairo_line_to(cr, 220, 100); cairo_line_to(cr, 0, 108); cairo_close_path(cr);
  setc(cr, hex(0xe8c04a), 0.85); cairo_fill(cr);  // the yellow band of the sightseeing company
  for (int i = 0; i < 10; ++i) { rivet(cr, 30 + i * 18, 32 + i * 0.8, 2.2); rivet(cr, 26 + i * 18, 118, 2.2); }
  for (int i = 0; i < 5; ++i) {  // scratches
    cairo_move_to(cr, 40 + i * 30, 50 + (i % 3) * 10); cairo_line_to(cr, 70 + i * 30, 44 + (i % 2) * 14);
    cairo_set_line_width(cr, 1.5); setc(cr, {1, 1, 1}, 0.25); cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_path_destroy(hull);
  // the porthole with cracked glass
  circle(cr, 140, 60, 28); propFill(cr, hex(0x8a94a0), 3);
  circle(cr, 140, 60, 19);
  cairo_pattern_t *g = cairo_pattern_create_radial(132, 52, 2, 140, 60, 20);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.9, 1); cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.32, 0.45);
  cairo_set_source(cr, g); cairo_fill_preserve(cr); cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 2.5); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, 130, 46); cairo_line_to(cr, 142, 60); cairo_line_to(cr, 138, 76); cairo_move_to(cr, 142, 60); cairo_line_to(cr, 156, 56);
  cairo_set_line_width(cr, 1.5); setc(cr, {1, 1, 1}, 0.8); cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) rivet(cr, 140 + 24 * std::cos(i * M_PI / 4), 60 + 24 * std::sin(i * M_PI / 4), 1.8);
  finish(cr, 14);
}
REGISTER("helipart", helipart);

// The crow, facing left, its claws round the key (drawn under it at x 17..87, y 79..119).
static void crow(cairo_t *cr, const Job &j) {
  (void)j;
  Rgb body = hex(0x2c2e48);
  // tail
  cairo_move_to(cr, 118, 78); cairo_line_to(cr, 158, 112); cairo_line_to(cr, 150, 120); cairo_line_to(cr, 140, 116);
  cairo_line_to(cr, 132, 124); cairo_line_to(cr, 106, 96); cairo_close_path(cr); propFill(cr, shade(body, 0.8), 3);
  // legs and claws gripping the key's bow
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double lx : {58.0, 78.0}) {
    cairo_move_to(cr, lx + 6, 86); cairo_line_to(cr, lx, 104);
    cairo_move_to(cr, lx, 104); cairo_line_to(cr, lx - 8, 110); cairo_move_to(cr, lx, 104); cairo_line_to(cr, lx + 2, 112);
    cairo_move_to(cr, lx, 104); cairo_line_to(cr, lx + 8, 108);
  }
  cairo_set_line_width(cr, 6); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3); setc(cr, hex(0xe0a040)); cairo_stroke(cr);
  // body
  cairo_save(cr); cairo_translate(cr, 88, 70); cairo_rotate(cr, 0.35); cairo_scale(cr, 1.45, 1); circle(cr, 0, 0, 28); cairo_restore(cr);
  propFill(cr, body, 3.5);
  // folded wing with feather tips
  cairo_move_to(cr, 72, 60); cairo_curve_to(cr, 100, 50, 126, 66, 134, 92);
  cairo_line_to(cr, 122, 88); cairo_line_to(cr, 124, 98); cairo_line_to(cr, 110, 92); cairo_line_to(cr, 108, 100);
  cairo_curve_to(cr, 90, 92, 74, 80, 72, 60); cairo_close_path(cr);
  propFill(cr, hex(0x3a3e62), 2.5);
  for (int i = 0; i < 3; ++i) { cairo_move_to(cr, 84 + i * 12, 64 + i * 4); cairo_curve_to(cr, 96 + i * 10, 72, 104 + i * 8, 82, 110 + i * 6, 92); }
  cairo_set_line_width(cr, 1.5); setc(cr, hex(0x7a82b8), 0.6); cairo_stroke(cr);
  // head, beak, eye
  circle(cr, 50, 46, 22); propFill(cr, body, 3.5);
  cairo_move_to(cr, 32, 40); cairo_line_to(cr, 4, 50); cairo_line_to(cr, 32, 56); cairo_close_path(cr);
  propFill(cr, hex(0xe8a43a), 2.5);
  cairo_move_to(cr, 8, 50); cairo_line_to(cr, 32, 49); cairo_set_line_width(cr, 1.5); setc(cr, pal::ink); cairo_stroke(cr);
  circle(cr, 46, 40, 7); fillOutline(cr, hex(0xf4f0e0), 2);
  circle(cr, 44, 40, 3.5); setc(cr, pal::ink); cairo_fill(cr);
  circle(cr, 43, 38.5, 1.3); setc(cr, {1, 1, 1}); cairo_fill(cr);
  cairo_move_to(cr, 36, 30); cairo_line_to(cr, 54, 33); cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);  // a cheeky brow
  // a sheen of moonlight on the back
  cairo_move_to(cr, 60, 32); cairo_curve_to(cr, 70, 30, 84, 40, 92, 48);
  cairo_set_line_width(cr, 3); setc(cr, hex(0x9aa4e0), 0.5); cairo_stroke(cr);
  finish(cr, 15, 0.06);
}
REGISTER("crow", crow);

// A small brass key with a ring bow, a hollow barrel and two teeth.
static void key(cairo_t *cr, const Job &j) {
  (void)j;
  Rgb brass = hex(0xe0b048);
  cairo_move_to(cr, 26, 16); cairo_line_to(cr, 64, 16); cairo_line_to(cr, 64, 32); cairo_line_to(cr, 58, 32);
  cairo_line_to(cr, 58, 25); cairo_line_to(cr, 52, 25); cairo_line_to(cr, 52, 30); cairo_line_to(cr, 46, 30);
  cairo_line_to(cr, 46, 24); cairo_line_to(cr, 26, 24); cairo_close_path(cr);
  propFill(cr, brass, 2);
  circle(cr, 17, 20, 13); circle(cr, 17, 20, 5.5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD); propFill(cr, brass, 2); cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_move_to(cr, 30, 18.5); cairo_line_to(cr, 60, 18.5); cairo_set_line_width(cr, 1.5); setc(cr, {1, 1, 0.85}, 0.8); cairo_stroke(cr);
  cairo_arc(cr, 17, 20, 9.5, M_PI * 1.05, M_PI * 1.6); cairo_set_line_width(cr, 2); cairo_stroke(cr);
}
REGISTER("key", key);

// The open drawer: its inside seen from above with the very old sandwich, the front pulled out.
static void drawer(cairo_t *cr, const Job &j) {
  double w = j.w;
  cairo_move_to(cr, 14, 6); cairo_line_to(cr, w - 14, 6); cairo_line_to(cr, w - 4, 58); cairo_line_to(cr, 4, 58); cairo_close_path(cr);
  propFill(cr, hex(0x6a4426), 3);
  cairo_move_to(cr, 28, 16); cairo_line_to(cr, w - 28, 16); cairo_line_to(cr, w - 20, 56); cairo_line_to(cr, 20, 56); cairo_close_path(cr);
  cairo_pattern_t *p = vgrad(16, 56, hex(0x1a100a), hex(0x3a2616));
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  // the sandwich, gone green at the edges
  cairo_save(cr); cairo_translate(cr, w * 0.42, 40); cairo_rotate(cr, -0.12);
  rrect(cr, -40, -6, 80, 16, 6); propFill(cr, hex(0xd8b070), 2);
  cairo_move_to(cr, -42, -6); for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -42 + i * 10.5, -9 + (i % 2) * 5);
  cairo_set_line_width(cr, 4); setc(cr, hex(0x7ab040)); cairo_stroke(cr);
  rrect(cr, -40, -18, 80, 14, 6); propFill(cr, hex(0xe0bc80), 2);
  for (auto [mx, my] : {std::pair<double, double>{-26, -12}, {10, -10}, {28, 4}}) { circle(cr, mx, my, 4); setc(cr, hex(0x6a8a4a), 0.8); cairo_fill(cr); }
  cairo_restore(cr);
  // the front with its brass pull
  rrect(cr, 4, 56, w - 8, 60, 5); propFill(cr, hex(0x9a6a40), 3);
  Rng r("drawer"); grain(cr, 10, 60, w - 20, 52, r);
  rrect(cr, 14, 64, w - 28, 44, 4); cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.35); cairo_stroke(cr);
  rrect(cr, w / 2 - 24, 80, 48, 14, 7); propFill(cr, pal::gold, 2.5);
  finish(cr, 16);
}
REGISTER("drawer", drawer);

// ---- room 1's night: the jungle and the wreck painted into the background ----

// Light falling on what is already painted: a warm or cool pool added in screen mode, so dark
// things stay dark and lit things glow.
static void lightPool(cairo_t *cr, double x, double y, double r, Rgb c, double a) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  glow(cr, x, y, r, c, a, shade(c, 1.4));
  cairo_restore(cr);
}

// The night sky: deep indigo above, violet at the treeline, stars, and the moon low behind
// the crow's branch so that the bird and its key stand out against it.
static void nightSky(cairo_t *cr, double w, double h, Rng &r) {
  cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, 0, h * 0.62);
  Rgb top = hex(0x090b22), mid = pal::night, low = hex(0x3e3266);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, 0, w, h); cairo_fill(cr); cairo_pattern_destroy(p);
  for (int i = 0; i < 240; ++i) {
    double x = r.range(0, w), y = r.range(0, h * 0.5);
    circle(cr, x, y, r.range(0.6, 1.8)); setc(cr, hex(0xe8e4ff), r.range(0.2, 0.8) * (1 - y / (h * 0.55))); cairo_fill(cr);
  }
  double mx = 830, my = 110;
  glow(cr, mx, my, 520, hex(0x6a64b0), 0.45, hex(0xb8b4e8));
  circle(cr, mx, my, 58);
  cairo_pattern_t *m = cairo_pattern_create_radial(mx - 18, my - 18, 6, mx, my, 60);
  cairo_pattern_add_color_stop_rgb(m, 0, 1, 0.98, 0.9); cairo_pattern_add_color_stop_rgb(m, 1, 0.86, 0.84, 0.74);
  cairo_set_source(cr, m); cairo_fill(cr); cairo_pattern_destroy(m);
  for (auto [dx, dy, rr] : {std::tuple<double, double, double>{-14, 12, 11}, {18, -10, 8}, {10, 24, 6}}) {
    circle(cr, mx + dx, my + dy, rr); setc(cr, hex(0xb8b29a), 0.45); cairo_fill(cr);  // craters
  }
  // long thin clouds across the moonlit part of the sky
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr); cairo_translate(cr, r.range(0, w), r.range(60, h * 0.4)); cairo_scale(cr, 1, 0.12);
    glow(cr, 0, 0, r.range(200, 420), hex(0x5a5898), 0.35, hex(0x7a78b8)); cairo_restore(cr);
  }
}

// A band of jungle seen against the sky: a canopy of round crowns with palms rising out of it,
// filled down to the bottom, with a thin rim where the moon catches its upper edge.
static void jungleBand(cairo_t *cr, double w, double h, double top, double crown, int palms, Rgb c, Rgb rim, Rng &r) {
  auto path = [&](Rng rr) {
    for (double x = -60; x < w + 60; x += crown * rr.range(0.7, 1.1)) {
      double rad = crown * rr.range(0.6, 1.1);
      cairo_new_sub_path(cr); circle(cr, x, top + rr.range(-0.4, 0.5) * crown + rad, rad);
    }
    cairo_rectangle(cr, -10, top + crown, w + 20, h - top);
    for (int i = 0; i < palms; ++i) {  // a palm: a leaning trunk and a crown of fronds
      double px = rr.range(0, w), ph = crown * rr.range(2.2, 3.4), lean = rr.range(-0.25, 0.25) * ph;
      double tx = px + lean, ty = top + crown - ph;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, px - 7, top + crown + 10); cairo_curve_to(cr, px - 5, ty + ph * 0.5, tx - 4, ty + 20, tx - 3, ty);
      cairo_line_to(cr, tx + 3, ty); cairo_curve_to(cr, tx + 4, ty + 20, px + 5, ty + ph * 0.5, px + 7, top + crown + 10); cairo_close_path(cr);
      for (int k = 0; k < 7; ++k) {
        double a = -M_PI / 2 + (k - 3) * 0.5 + rr.range(-0.12, 0.12), l = crown * rr.range(1.0, 1.5);
        double ex = tx + std::cos(a) * l, ey = ty + std::sin(a) * l * 0.6 + l * 0.35 * std::abs(std::cos(a));
        cairo_new_sub_path(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + std::cos(a - 0.3) * l * 0.5, ty + std::sin(a - 0.3) * l * 0.5 - 6, ex, ey - 8, ex, ey);
        cairo_curve_to(cr, ex - 4, ey + 2, tx + std::cos(a + 0.3) * l * 0.5, ty + std::sin(a + 0.3) * l * 0.5 + 4, tx, ty + 3);
        cairo_close_path(cr);
      }
    }
  };
  Rng copy = r;
  cairo_save(cr); cairo_translate(cr, -2, -3); path(copy); setc(cr, rim, 0.9); cairo_fill(cr); cairo_restore(cr);
  path(r); setc(cr, c); cairo_fill(cr);
  r.next();
}

// Mist lying in front of a band, thinning upwards.
static void mistBand(cairo_t *cr, double w, double y, double depth, Rgb c, double a) {
  cairo_pattern_t *p = vgrad(y - depth, y + depth * 0.4, c, c, 0, a);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, y - depth, w, depth * 1.4); cairo_fill(cr); cairo_pattern_destroy(p);
}

// Big dark fronds in the foreground, growing from (x, y) into the picture.
static void fronds(cairo_t *cr, double x, double y, double size, double dir, Rgb c, Rng &r) {
  for (int k = 0; k < 6; ++k) {
    double a = -M_PI / 2 + dir * (0.2 + k * 0.24) + r.range(-0.08, 0.08), l = size * r.range(0.7, 1.0);
    double ex = x + std::cos(a) * l, ey = y + std::sin(a) * l * 0.8 + l * 0.3;
    double nx = -std::sin(a), ny = std::cos(a);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(a) * l * 0.4 + nx * 26, y + std::sin(a) * l * 0.4 + ny * 26, ex + nx * 14, ey + ny * 14, ex, ey);
    cairo_curve_to(cr, ex - nx * 10, ey - ny * 10, x + std::cos(a) * l * 0.4 - nx * 10, y + std::sin(a) * l * 0.4 - ny * 10, x, y);
    cairo_close_path(cr);
    setc(cr, c); cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5); setc(cr, pal::ink, 0.9); cairo_stroke(cr);
    cairo_move_to(cr, x, y); cairo_line_to(cr, ex, ey);  // the midrib
    cairo_set_line_width(cr, 1.5); setc(cr, shade(c, 1.6), 0.5); cairo_stroke(cr);
  }
}

// Flames licking up from (x, y), about h tall: the same layered tongues as the room-2 fire.
static void flames(cairo_t *cr, double x, double y, double w, double h) {
  const uint32_t cols[4] = {0xd8381a, 0xff7a1f, 0xffb83a, 0xfff0a0};
  for (int k = 0; k < 4; ++k) {
    double s = 1 - k * 0.22, top = y - h * (1 - k * 0.16);
    for (int t = -1; t <= 1; ++t) {  // three tongues, the middle one tallest
      double tx = x + t * w * 0.3 * s, tt = top + std::abs(t) * h * 0.28;
      cairo_move_to(cr, tx, tt);
      cairo_curve_to(cr, tx + w * 0.22 * s, tt + (y - tt) * 0.4, tx + w * 0.3 * s, y - 10, tx + w * 0.12 * s, y);
      cairo_line_to(cr, tx - w * 0.12 * s, y);
      cairo_curve_to(cr, tx - w * 0.3 * s, y - 10, tx - w * 0.18 * s, tt + (y - tt) * 0.5, tx, tt);
      cairo_close_path(cr);
    }
    setc(cr, hex(cols[k]), 0.95);
    if (k == 0) { cairo_fill_preserve(cr); cairo_set_line_width(cr, 3); setc(cr, hex(0x6a1408), 0.8); cairo_stroke(cr); }
    else cairo_fill(cr);
  }
}

// The crashed helicopter in the story helicopter's own coordinates (facing right, about 860
// long): the same olive hull and yellow band, but the cabin dented, the windscreen smashed,
// the tail boom kinked, the rotor blades bent and snapped and the skids buckled. The torn hole
// at the back of the cabin is where the panel stuck on the stick came from.
static void wreckHelicopter(cairo_t *cr, Rgb hull) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // the far skid and struts, half hidden behind the cabin
  cairo_move_to(cr, -170, 150); cairo_line_to(cr, 230, 132); cairo_curve_to(cr, 260, 130, 272, 118, 276, 104);
  cairo_set_line_width(cr, 16); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9); setc(cr, hex(0x2e3240)); cairo_stroke(cr);
  // the tail boom, kinked downwards where it broke, and its fin with the tail rotor
  cairo_move_to(cr, -200, -64); cairo_line_to(cr, -470, -44); cairo_line_to(cr, -478, 2); cairo_line_to(cr, -200, 36); cairo_close_path(cr);
  propFill(cr, shade(hull, 0.85), 4);
  cairo_move_to(cr, -472, -40);  // the kink: a jagged tear all round
  for (int i = 0; i <= 6; ++i) cairo_line_to(cr, -470 - (i % 2) * 10, -40 + i * 7);
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_save(cr); cairo_translate(cr, -474, -20); cairo_rotate(cr, 0.42);
  cairo_move_to(cr, -4, -22); cairo_line_to(cr, -220, -14); cairo_line_to(cr, -222, 4); cairo_line_to(cr, -4, 22); cairo_close_path(cr);
  propFill(cr, shade(hull, 0.8), 4);
  cairo_move_to(cr, -200, -12); cairo_line_to(cr, -236, -112); cairo_line_to(cr, -196, -112); cairo_line_to(cr, -168, -14); cairo_close_path(cr);
  propFill(cr, shade(hull, 0.8), 4);  // the fin
  cairo_rectangle(cr, -214, -96, 40, 12); setc(cr, hex(0xe8c04a), 0.7); cairo_fill(cr);
  for (int k = 0; k < 2; ++k) {  // the tail rotor, one blade bent
    cairo_move_to(cr, -206, -62); cairo_line_to(cr, -206 + (k ? 34 : -26), -62 + (k ? 30 : -40));
  }
  cairo_set_line_width(cr, 11); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6); setc(cr, hex(0x6a7285)); cairo_stroke(cr);
  circle(cr, -206, -62, 9); propFill(cr, hex(0x5a6275), 2.5);
  cairo_restore(cr);
  // the cabin: engine cowling, a rounded nose under the windscreen and a flat belly
  auto cabin = [&]() {
    cairo_move_to(cr, -236, -64);
    cairo_curve_to(cr, -200, -92, -160, -100, -120, -104);
    cairo_line_to(cr, 96, -110);
    cairo_curve_to(cr, 190, -112, 262, -70, 296, -6);
    cairo_curve_to(cr, 316, 34, 300, 78, 250, 96);
    cairo_curve_to(cr, 160, 116, -80, 118, -170, 100);
    cairo_curve_to(cr, -226, 88, -250, 60, -252, 20);
    cairo_curve_to(cr, -252, -10, -250, -44, -236, -64);
    cairo_close_path(cr);
  };
  cabin(); propFill(cr, hull, 5);
  cabin(); cairo_save(cr); cairo_clip(cr);
  cairo_move_to(cr, -260, 34); cairo_line_to(cr, 330, 26); cairo_line_to(cr, 330, 52); cairo_line_to(cr, -260, 60); cairo_close_path(cr);
  setc(cr, hex(0xe8c04a), 0.85); cairo_fill(cr);  // the sightseeing company's yellow band
  for (int i = 0; i < 14; ++i) rivet(cr, -210 + i * 34, 74 - i * 0.2, 2.4);
  for (double sx : {-150.0, 0.0, 150.0}) {  // panel seams
    cairo_move_to(cr, sx, -104); cairo_curve_to(cr, sx + 6, -30, sx - 4, 40, sx + 2, 116);
    cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.45); cairo_stroke(cr);
  }
  for (auto [dx, dy, rr] : {std::tuple<double, double, double>{60, 70, 40}, {-90, -40, 30}, {180, 60, 26}}) {  // dents
    cairo_arc(cr, dx, dy, rr, M_PI * 0.15, M_PI * 0.85); cairo_set_line_width(cr, 3); setc(cr, pal::ink, 0.4); cairo_stroke(cr);
    cairo_arc(cr, dx, dy - 4, rr, M_PI * 0.2, M_PI * 0.8); cairo_set_line_width(cr, 2); setc(cr, {1, 1, 1}, 0.18); cairo_stroke(cr);
  }
  // the torn hole at the back of the cabin, dark inside, with wires hanging out
  cairo_move_to(cr, -210, -10);
  const double tear[][2] = {{-190, -30}, {-160, -18}, {-140, -34}, {-112, -20}, {-104, 6}, {-118, 30}, {-100, 62},
                            {-130, 78}, {-156, 64}, {-180, 84}, {-204, 60}, {-222, 40}};
  for (auto &t : tear) cairo_line_to(cr, t[0], t[1]);
  cairo_close_path(cr);
  setc(cr, hex(0x0a0a12)); cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3.5); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_save(cr); cairo_translate(cr, 2, 2); cairo_set_line_width(cr, 2); setc(cr, hex(0xa8b0a0), 0.5); cairo_stroke(cr); cairo_restore(cr);
  cairo_new_path(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, -180 + k * 22, -10); cairo_curve_to(cr, -176 + k * 22, 20, -190 + k * 26, 40, -172 + k * 20, 70 + k * 6);
    cairo_set_line_width(cr, 3); setc(cr, hex(k == 1 ? 0xc03a2a : k ? 0x3a6ab0 : 0xe8c04a), 0.85); cairo_stroke(cr);
  }
  cairo_restore(cr);
  // two cabin windows, one cracked, and the sliding door ajar
  for (int k = 0; k < 2; ++k) {
    double wx = -70 + k * 86;
    rrect(cr, wx, -82, 66, 54, 14); propFill(cr, hex(0x1c2a40), 3.5);
    cairo_move_to(cr, wx + 10, -74); cairo_line_to(cr, wx + 36, -44);
    cairo_set_line_width(cr, 3); setc(cr, hex(0x9ab8e8), 0.45); cairo_stroke(cr);
  }
  cairo_move_to(cr, 30, -62); cairo_line_to(cr, 44, -52); cairo_line_to(cr, 40, -40); cairo_move_to(cr, 44, -52); cairo_line_to(cr, 60, -56);
  cairo_set_line_width(cr, 1.5); setc(cr, {1, 1, 1}, 0.7); cairo_stroke(cr);
  rrect(cr, -86, -92, 8, 194, 3); setc(cr, pal::ink, 0.6); cairo_fill(cr);  // the door's slide gap
  // the windscreen: smashed in, the glass starred round the impact and one pane gone
  auto glass = [&]() {
    cairo_move_to(cr, 112, -106);
    cairo_curve_to(cr, 200, -106, 272, -64, 298, 4);
    cairo_line_to(cr, 206, 10);
    cairo_curve_to(cr, 196, -40, 160, -80, 112, -106);
    cairo_close_path(cr);
  };
  glass();
  cairo_pattern_t *g = cairo_pattern_create_linear(120, -100, 260, 10);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.52, 0.62, 0.86); cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.16, 0.3);
  cairo_set_source(cr, g); cairo_fill(cr); cairo_pattern_destroy(g);
  glass(); cairo_save(cr); cairo_clip(cr);
  cairo_move_to(cr, 214, -60); cairo_line_to(cr, 250, -40); cairo_line_to(cr, 236, -14); cairo_line_to(cr, 270, 2);
  cairo_line_to(cr, 300, 10); cairo_line_to(cr, 300, -30); cairo_line_to(cr, 262, -50); cairo_close_path(cr);
  setc(cr, hex(0x080a14)); cairo_fill(cr);  // the broken-out pane
  for (int k = 0; k < 7; ++k) {
    double a = k * 0.9 + 0.3;
    cairo_move_to(cr, 200, -60); cairo_line_to(cr, 200 + std::cos(a) * 90, -60 + std::sin(a) * 70);
  }
  cairo_set_line_width(cr, 1.6); setc(cr, {1, 1, 1}, 0.7); cairo_stroke(cr);
  cairo_arc(cr, 200, -60, 22, 0, 2 * M_PI); cairo_set_line_width(cr, 1.2); setc(cr, {1, 1, 1}, 0.5); cairo_stroke(cr);
  cairo_move_to(cr, 130, -96); cairo_curve_to(cr, 170, -96, 210, -80, 236, -60);
  cairo_set_line_width(cr, 6); setc(cr, {1, 1, 1}, 0.3); cairo_stroke(cr);  // the moon's sheen
  cairo_restore(cr);
  glass(); cairo_set_line_width(cr, 5); setc(cr, pal::ink); cairo_stroke(cr);
  // the engine cowling and the rotor mast, leaning
  rrect(cr, -130, -132, 220, 34, 12); propFill(cr, shade(hull, 0.8), 4);
  for (int k = 0; k < 4; ++k) { rrect(cr, -100 + k * 30, -124, 18, 16, 4); setc(cr, pal::ink, 0.6); cairo_fill(cr); }  // vents
  rrect(cr, -160, -124, 36, 20, 6); propFill(cr, hex(0x3a3e48), 3);  // the exhaust, where it burns
  cairo_save(cr); cairo_translate(cr, 30, -132); cairo_rotate(cr, -0.18);
  rrect(cr, -16, -44, 32, 48, 6); propFill(cr, hex(0x5a6275), 3);
  rrect(cr, -30, -58, 60, 22, 8); propFill(cr, hex(0x4a5060), 3);  // the hub
  // three blades: one bent down in a long droop over the nose, one bent up and back, one snapped
  cairo_move_to(cr, 20, -48); cairo_curve_to(cr, 200, -60, 340, -10, 420, 140);
  cairo_move_to(cr, -20, -50); cairo_curve_to(cr, -160, -70, -280, -130, -360, -230);
  cairo_move_to(cr, 0, -56); cairo_line_to(cr, 40, -130);
  cairo_set_line_width(cr, 24); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 16); setc(cr, hex(0x4a5060)); cairo_stroke_preserve(cr);
  cairo_save(cr); cairo_translate(cr, -2, -3); cairo_set_line_width(cr, 4); setc(cr, hex(0x9aa4c0), 0.55); cairo_stroke(cr); cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, -140); cairo_line_to(cr, 46, -126); cairo_line_to(cr, 34, -122); cairo_line_to(cr, 50, -112);  // the snapped end
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_restore(cr);
  // the near skid: struts and a tube bent where the helicopter hit the ground
  for (auto [x0, x1] : {std::pair<double, double>{-110, -130}, {130, 150}}) {
    cairo_move_to(cr, x0, 108); cairo_line_to(cr, x1, 160);
  }
  cairo_set_line_width(cr, 14); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 8); setc(cr, hex(0x4a5060)); cairo_stroke(cr);
  cairo_move_to(cr, -220, 150); cairo_line_to(cr, 40, 168); cairo_line_to(cr, 150, 152); cairo_line_to(cr, 250, 170);
  cairo_curve_to(cr, 290, 172, 306, 160, 310, 140);
  cairo_set_line_width(cr, 20); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 12); setc(cr, hex(0x5a6275)); cairo_stroke(cr);
  cairo_move_to(cr, -216, 146); cairo_line_to(cr, 40, 164); cairo_line_to(cr, 150, 148); cairo_line_to(cr, 248, 166);
  cairo_set_line_width(cr, 3); setc(cr, hex(0xb0b8cc), 0.5); cairo_stroke(cr);
}

// Smoke rising from (x, y), drifting left, fading as it climbs.
static void smoke(cairo_t *cr, double x, double y, Rng &r) {
  for (int i = 0; i < 9; ++i) {
    double t = i / 8.0, px = x - t * 220 + r.range(-20, 20), py = y - t * 420, rad = 40 + t * 90;
    glow(cr, px, py, rad, hex(0x5a5878), 0.5 * (1 - t) + 0.1, hex(0x6a6888));
  }
}

// The wreck site painted into room 1's background, in front of the night jungle: the crashed
// helicopter burning on the right, the supply cabinet with a storm lantern on it, the crow's
// branch against the moon and the rope the little box hangs from.
void wreckScene(cairo_t *cr, double w, double h) {
  double cx = w / 2, cy = h / 2;
  Rng r("wreck");
  nightSky(cr, w, h, r);
  // three bands of jungle, hazier and bluer the farther they are
  jungleBand(cr, w, h, cy - 170, 70, 5, hex(0x34336a), hex(0x5c5a98), r);
  mistBand(cr, w, cy + 10, 140, hex(0x5a5490), 0.5);
  jungleBand(cr, w, h, cy - 40, 90, 4, hex(0x222447), hex(0x3e4478), r);
  mistBand(cr, w, cy + 150, 120, hex(0x3e3a6a), 0.45);
  jungleBand(cr, w, h, cy + 110, 60, 0, hex(0x161a30), hex(0x2c3458), r);
  // the clearing's floor: trampled earth and grass, darkest at the bottom
  cairo_pattern_t *p = vgrad(cy + 220, h, hex(0x1e2234), hex(0x0e1018));
  cairo_set_source(cr, p);
  cairo_move_to(cr, 0, cy + 240); cairo_curve_to(cr, w * 0.3, cy + 200, w * 0.7, cy + 230, w, cy + 210);
  cairo_line_to(cr, w, h); cairo_line_to(cr, 0, h); cairo_close_path(cr); cairo_fill(cr); cairo_pattern_destroy(p);
  for (int i = 0; i < 260; ++i) {  // grass blades
    double gx = r.range(0, w), gy = r.range(cy + 230, h), l = r.range(8, 22) * (0.6 + (gy - cy) / h);
    cairo_move_to(cr, gx, gy); cairo_curve_to(cr, gx + 2, gy - l * 0.5, gx + r.range(-6, 6), gy - l, gx + r.range(-8, 8), gy - l);
    cairo_set_line_width(cr, 2); setc(cr, hex(r.uni() < 0.5 ? 0x2a3e4a : 0x243a3a), 0.8); cairo_stroke(cr);
  }
  // the helicopter, nose down on the right, its tail up towards the corner
  Rgb hull = hex(0x5e6c46);
  softShadow(cr, cx + 430, cy + 330, 500, 48, 0.8);
  cairo_save(cr); cairo_translate(cr, cx + 450, cy + 160); cairo_scale(cr, -0.95, 0.95); cairo_rotate(cr, 0.15);
  wreckHelicopter(cr, hull);
  double fx = -142, fy = -126;  // the exhaust, in screen coordinates
  cairo_user_to_device(cr, &fx, &fy);
  cairo_restore(cr);
  smoke(cr, fx + 10, fy - 100, r);
  lightPool(cr, fx, fy + 40, 520, hex(0xd86a24), 0.55);
  cairo_save(cr); cairo_translate(cr, fx - 60, cy + 330); cairo_scale(cr, 1, 0.3);
  lightPool(cr, 0, 0, 560, hex(0xb85a20), 0.45); cairo_restore(cr);  // firelight on the ground
  flames(cr, fx, fy + 6, 70, 110);
  fronds(cr, cx + 110, cy + 330, 170, 1, hex(0x1a2a2e), r);  // the undergrowth the nose ploughed into
  fronds(cr, cx + 200, cy + 340, 140, -1, hex(0x1e3034), r);
  // the crow's branch against the moon
  Rgb bark = hex(0x2e2430);
  cairo_move_to(cr, cx - 500, -20); cairo_curve_to(cr, cx - 430, cy - 200, cx - 440, cy, cx - 420, cy + 300);
  cairo_line_to(cr, cx - 360, cy + 300); cairo_curve_to(cr, cx - 390, cy, cx - 380, cy - 240, cx - 440, -20); cairo_close_path(cr);
  propFill(cr, bark, 4);
  cairo_move_to(cr, cx - 420, cy - 316); cairo_curve_to(cr, cx - 330, cy - 356, cx - 200, cy - 336, cx - 80, cy - 366);
  cairo_line_to(cr, cx - 80, cy - 354); cairo_curve_to(cr, cx - 200, cy - 322, cx - 330, cy - 336, cx - 410, cy - 292); cairo_close_path(cr);
  propFill(cr, bark, 3.5);
  for (int i = 0; i < 5; ++i) {  // hanging vines
    double vx = cx - 360 + i * 60;
    cairo_move_to(cr, vx, cy - 336); cairo_curve_to(cr, vx + 10, cy - 276, vx - 10, cy - 236, vx + 4, cy - 186 + (i % 2) * 40);
    cairo_set_line_width(cr, 3); setc(cr, hex(0x2a4a4a)); cairo_stroke(cr);
  }
  // the rope over a high bough on the right, where the little box hangs
  cairo_move_to(cr, cx + 200, -10); cairo_curve_to(cr, cx + 400, 30, cx + 600, 10, w + 10, 40);
  cairo_set_line_width(cr, 30); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 22); setc(cr, bark); cairo_stroke(cr);
  cairo_move_to(cr, cx + 200, -16); cairo_curve_to(cr, cx + 400, 24, cx + 600, 4, w + 10, 34);
  cairo_set_line_width(cr, 3); setc(cr, hex(0x8a84c0), 0.45); cairo_stroke(cr);  // moonlit top
  cairo_move_to(cr, cx + 413, 28); cairo_line_to(cr, cx + 413, cy - 460);
  cairo_set_line_width(cr, 6); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3); setc(cr, hex(0xd8c08a)); cairo_stroke(cr);
  // the supply cabinet thrown from the hull; its drawer front at (cx - 310, cy + 70) is 260 x 120
  softShadow(cr, cx - 180, cy + 300, 220, 26, 0.7);
  rrect(cr, cx - 345, cy + 20, 330, 280, 10); propFill(cr, hex(0x6a4a30), 4);
  rrect(cr, cx - 330, cy + 34, 300, 26, 4); setc(cr, hex(0x2a1a10), 0.6); cairo_fill(cr);
  rrect(cr, cx - 310, cy + 70, 260, 120, 5); propFill(cr, hex(0x9a6a40), 3);
  grain(cr, cx - 304, cy + 76, 248, 108, r);
  rrect(cr, cx - 300, cy + 80, 240, 100, 4); cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.35); cairo_stroke(cr);
  rrect(cr, cx - 204, cy + 124, 48, 14, 7); propFill(cr, pal::gold, 2.5);
  rrect(cr, cx - 310, cy + 200, 260, 86, 5); propFill(cr, hex(0x8a5e38), 3);
  // the storm lantern on the cabinet, its light on the cabinet, the stick and the big box
  double lx = cx - 70, ly = cy + 20;
  lightPool(cr, lx, ly - 30, 560, hex(0xc8782a), 0.5);
  cairo_save(cr); cairo_translate(cr, lx - 200, cy + 330); cairo_scale(cr, 1, 0.3);
  lightPool(cr, 0, 0, 520, hex(0xa8682a), 0.4); cairo_restore(cr);  // and on the ground
  rrect(cr, lx - 22, ly - 12, 44, 12, 3); propFill(cr, hex(0x4a5060), 2.5);
  rrect(cr, lx - 18, ly - 62, 36, 50, 10);
  cairo_pattern_t *lg = cairo_pattern_create_radial(lx, ly - 36, 2, lx, ly - 36, 26);
  cairo_pattern_add_color_stop_rgb(lg, 0, 1, 0.97, 0.8); cairo_pattern_add_color_stop_rgb(lg, 1, 0.95, 0.62, 0.2);
  cairo_set_source(cr, lg); cairo_fill_preserve(cr); cairo_pattern_destroy(lg);
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  for (int k = -1; k <= 1; ++k) { cairo_move_to(cr, lx + k * 14, ly - 62); cairo_line_to(cr, lx + k * 14, ly - 12); }
  cairo_set_line_width(cr, 2.5); setc(cr, pal::ink, 0.8); cairo_stroke(cr);
  rrect(cr, lx - 22, ly - 72, 44, 12, 4); propFill(cr, hex(0x4a5060), 2.5);
  cairo_arc(cr, lx, ly - 74, 14, M_PI, 0); cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  glow(cr, lx, ly - 36, 70, pal::amber, 0.8, hex(0xfff4c8));
  // scattered debris on the ground, lit by the fire near the wreck
  for (int i = 0; i < 7; ++i) {
    double dx = r.range(80, w - 80), dy = r.range(cy + 330, h - 30);
    if (dx > cx - 600 && dx < cx - 100) continue;  // keep the big box's spot clear
    cairo_save(cr); cairo_translate(cr, dx, dy); cairo_rotate(cr, r.range(-0.8, 0.8));
    cairo_move_to(cr, -20, -6); cairo_line_to(cr, 18, -10); cairo_line_to(cr, 24, 6); cairo_line_to(cr, -14, 10); cairo_close_path(cr);
    propFill(cr, shade(hull, 0.6), 2.5); cairo_restore(cr);
  }
  // dark fronds in the corners frame the clearing
  fronds(cr, -20, h + 20, 380, 1, hex(0x141c2a), r);
  fronds(cr, w + 20, h + 20, 420, -1, hex(0x141c2a), r);
  // a cool moonlight wash from the upper left keeps the far side from going flat
  lightPool(cr, cx - 140, -80, 900, hex(0x3a3a78), 0.35);
}

// Room 1's background: the night jungle and the wreck, all painted here, so that a change to
// the scene redraws the picture.
static void wreckbg(cairo_t *cr, const Job &j) {
  wreckScene(cr, j.w, j.h);
  textureNoise(cairo_get_target(cr), 0.05, 90, 41);  // as on the other backgrounds
}
REGISTER("wreckbg", wreckbg);

// ---- room 2: the cable car station ----

// A pool of light (screen mode) squashed to `flat` of its height, as it falls on a floor.
static void glowPool(cairo_t *cr, double x, double y, double r, double flat, Rgb c, double a) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, 1, flat);
  lightPool(cr, 0, 0, r, c, a);
  cairo_restore(cr);
}

// The station room around a transparent window: plank walls, a stone fireplace, the control
// panel the cable hangs from, the closed toolbox, the floor boards and a hanging lamp.
static void room2(cairo_t *cr, const Job &j) {
  double w = j.w, h = j.h, cx = w / 2, cy = h / 2, fy = cy + 170;
  Rng r("room2");
  for (int i = 0; i < 24; ++i) {  // wall planks
    cairo_rectangle(cr, i * 80, 0, 80, fy);
    setc(cr, shade(hex(0x4a3442), r.range(0.85, 1.1))); cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3); setc(cr, hex(0x1a1018), 0.8); cairo_stroke(cr);
    grain(cr, i * 80 + 4, 0, 72, fy, r);
  }
  // the lower wall: darker wainscot boards under a rail, where the panel and the toolbox stand
  double ry = fy - 160;
  cairo_rectangle(cr, 0, ry, w, fy - ry); setc(cr, hex(0x2e2030), 0.75); cairo_fill(cr);
  for (double x = 40; x < w; x += 80) {
    cairo_move_to(cr, x, ry + 14); cairo_line_to(cr, x, fy); cairo_set_line_width(cr, 2.5); setc(cr, hex(0x140c12), 0.7); cairo_stroke(cr);
  }
  cairo_rectangle(cr, -4, ry - 8, w + 8, 20); propFill(cr, hex(0x6a4428), 3);  // the rail
  cairo_pattern_t *p = vgrad(0, fy, {0, 0, 0}, {0, 0, 0}, 0.45, 0.0);
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, 0, w, fy); cairo_fill(cr); cairo_pattern_destroy(p);
  // floor boards in perspective towards the wall, each its own tone, with staggered ends
  p = vgrad(fy, h, hex(0x6a4a30), hex(0x2e1e12));
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, fy, w, h - fy); cairo_fill(cr); cairo_pattern_destroy(p);
  for (int i = -12; i < 12; ++i) {
    double a0 = cx + i * 90, a1 = cx + (i + 1) * 90, b0 = cx + i * 220, b1 = cx + (i + 1) * 220;
    cairo_move_to(cr, a0, fy); cairo_line_to(cr, a1, fy); cairo_line_to(cr, b1, h); cairo_line_to(cr, b0, h); cairo_close_path(cr);
    double f = r.range(0.0, 1.0);
    setc(cr, f < 0.5 ? hex(0x000000) : hex(0xf0c890), f < 0.5 ? 0.18 * (0.5 - f) * 2 : 0.1 * (f - 0.5) * 2); cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {  // where one board ends and the next begins
      double t = r.range(0.1, 0.95), y = fy + (h - fy) * t * t;
      double xa = a0 + (b0 - a0) * (y - fy) / (h - fy), xb = a1 + (b1 - a1) * (y - fy) / (h - fy);
      cairo_move_to(cr, xa, y); cairo_line_to(cr, xb, y);
      cairo_set_line_width(cr, 1.5 + 2 * t); setc(cr, hex(0x1a1008), 0.55); cairo_stroke(cr);
    }
  }
  for (int i = -12; i <= 12; ++i) {
    cairo_move_to(cr, cx + i * 90, fy); cairo_line_to(cr, cx + i * 220, h);
    cairo_set_line_width(cr, 3); setc(cr, hex(0x1a1008), 0.7); cairo_stroke(cr);
  }
  // the corners of the room fall into shadow, so the lit middle and the objects stand out
  cairo_pattern_t *v = cairo_pattern_create_radial(cx, cy + 60, h * 0.45, cx, cy + 60, w * 0.72);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0); cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, v); cairo_paint(cr); cairo_pattern_destroy(v);
  // the hanging lamp's light: a cone down over the control panel, the toolbox and the flyer on
  // the floor, and the fire's warmth on the boards in front of the hearth
  double lx = cx - 340, ly = 210;
  cairo_save(cr); cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  cairo_move_to(cr, lx - 40, ly); cairo_line_to(cr, lx + 40, ly); cairo_line_to(cr, lx + 420, h); cairo_line_to(cr, lx - 520, h); cairo_close_path(cr);
  p = vgrad(ly, h, hex(0xf2a93b), hex(0xf2a93b), 0.16, 0.04);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  cairo_restore(cr);
  glowPool(cr, lx, ly + 60, 340, 1.0, hex(0xd8903a), 0.5);
  glowPool(cr, lx - 50, cy + 440, 420, 0.3, hex(0xd8903a), 0.55);
  glowPool(cr, cx + 530, cy + 250, 420, 0.3, hex(0xe0702a), 0.35);
  cairo_rectangle(cr, 0, fy - 14, w, 18); propFill(cr, hex(0x3a2418), 3);  // skirting board
  // the window: cut out, then a heavy wooden frame with a sill
  double wx = cx - 150, wy = 30, ww = 520, wh = 600;  // right of the control panel
  rrect(cr, wx, wy, ww, wh, 30);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); cairo_fill(cr); cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  rrect(cr, wx - 22, wy - 22, ww + 44, wh + 44, 44); rrect(cr, wx, wy, ww, wh, 30);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD); propFill(cr, hex(0x7a5030), 4); cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  rrect(cr, wx - 40, wy + wh + 10, ww + 80, 30, 6); propFill(cr, hex(0x8a5a34), 3.5);
  // a station sign above the fireplace and a timetable board
  rrect(cr, cx + 600, 120, 300, 150, 10); propFill(cr, hex(0x2a3a2a), 4);
  for (int i = 0; i < 4; ++i) { cairo_rectangle(cr, cx + 625, 150 + i * 26, 130 + (i % 2) * 90, 8); setc(cr, pal::bone, 0.7); cairo_fill(cr); }
  // the stone fireplace; the fire picture lands in its hearth at (cx + 432, cy - 140)
  rrect(cr, cx + 380, cy - 200, 300, 400, 18); propFill(cr, hex(0x6a6270), 4);
  for (int row = 0; row < 8; ++row)
    for (int k = 0; k < 5; ++k) {
      double sx = cx + 388 + k * 58 + (row % 2) * 29, sy = cy - 192 + row * 49;
      if (sx + 50 > cx + 680) continue;
      rrect(cr, sx, sy, 52, 44, 10); propFill(cr, shade(hex(0x7a7280), r.range(0.85, 1.15)), 2);
    }
  cairo_move_to(cr, cx + 450, cy - 200); cairo_curve_to(cr, cx + 470, cy - 150, cx + 590, cy - 150, cx + 610, cy - 200);
  cairo_close_path(cr); setc(cr, hex(0x1a1214), 0.45); cairo_fill(cr);  // soot above the opening
  rrect(cr, cx + 430, cy - 130, 200, 290, 60);
  p = vgrad(cy - 130, cy + 160, hex(0x0c0606), hex(0x3a1a10));
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke(cr);
  for (int row = 0; row < 4; ++row) {  // the firebricks at the back, barely lit
    double by = cy + 20 + row * 34;
    cairo_move_to(cr, cx + 446, by); cairo_line_to(cr, cx + 614, by);
    for (double bx = cx + 460 + (row % 2) * 24; bx < cx + 610; bx += 48) { cairo_move_to(cr, bx, by); cairo_line_to(cr, bx, by + 34); }
  }
  cairo_set_line_width(cr, 2); setc(cr, hex(0x5a2a18), 0.45); cairo_stroke(cr);
  cairo_move_to(cr, cx + 450, cy + 150); cairo_curve_to(cr, cx + 480, cy + 110, cx + 580, cy + 110, cx + 610, cy + 150);
  cairo_close_path(cr); setc(cr, hex(0x6a6470)); cairo_fill(cr);  // a heap of grey ash
  for (int k = 0; k < 3; ++k) {  // logs in the hearth
    cairo_save(cr); cairo_translate(cr, cx + 530, cy + 60 - k * 10); cairo_rotate(cr, (k - 1) * 0.25);
    rrect(cr, -70, -10, 140, 20, 10); propFill(cr, hex(0x5a3a22), 2.5);
    circle(cr, 70, 0, 8); fillOutline(cr, hex(0xb08050), 2);  // the sawn ends
    cairo_restore(cr);
  }
  for (int k = 0; k < 5; ++k) glow(cr, cx + 476 + k * 26 + r.range(-8, 8), cy + 108 + r.range(0, 12), r.range(9, 16), hex(0xff6a1f), 0.7, hex(0xffc060));  // embers
  rrect(cr, cx + 360, cy - 222, 340, 32, 6); propFill(cr, hex(0x8a5a34), 3.5);  // mantel
  // the control panel on the wall; the cable hangs from its foot at (cx - 321, cy - 27)
  rrect(cr, cx - 380, cy - 220, 200, 200, 12); propFill(cr, hex(0x5a6275), 4);
  for (auto [gx, gy] : {std::pair<double, double>{cx - 330, cy - 170}, {cx - 260, cy - 170}}) {
    circle(cr, gx, gy, 24); propFill(cr, pal::bone, 3);
    cairo_move_to(cr, gx, gy); cairo_line_to(cr, gx - 12, gy - 14); cairo_set_line_width(cr, 3); setc(cr, hex(0xc03a2a)); cairo_stroke(cr);
  }
  rrect(cr, cx - 306, cy - 93, 44, 44, 8); propFill(cr, hex(0x3a4050), 3);  // the socket of the green button
  rrect(cr, cx - 235, cy - 120, 30, 90, 6); propFill(cr, hex(0x3a4050), 3);
  rrect(cr, cx - 230, cy - 110, 20, 26, 4); propFill(cr, hex(0xc03a2a), 2);  // the power lever, down
  for (int i = 0; i < 4; ++i) rivet(cr, cx - 370 + (i % 2) * 180, cy - 210 + (i / 2) * 180, 3);
  // the closed toolbox on the floor (cx - 325 .. -250 is its handle side)
  softShadow(cr, cx - 250, cy + 188, 90, 14, 0.6);
  rrect(cr, cx - 325, cy + 86, 150, 100, 8); propFill(cr, hex(0xc03a2a), 3.5);
  rrect(cr, cx - 330, cy + 70, 160, 30, 6); propFill(cr, hex(0xd84a32), 3.5);
  cairo_move_to(cr, cx - 290, cy + 70); cairo_curve_to(cr, cx - 290, cy + 48, cx - 210, cy + 48, cx - 210, cy + 70);
  cairo_set_line_width(cr, 8); setc(cr, pal::ink); cairo_stroke_preserve(cr); cairo_set_line_width(cr, 4); setc(cr, hex(0xa0a8b4)); cairo_stroke(cr);
  rrect(cr, cx - 262, cy + 92, 24, 16, 3); propFill(cr, hex(0xa0a8b4), 2);
  // the hanging lamp over the control panel: chain, enamel shade and the bright bulb
  cairo_move_to(cr, lx, 0); cairo_line_to(cr, lx, ly - 50);
  cairo_set_line_width(cr, 7); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3); setc(cr, hex(0x8a92a4)); cairo_stroke(cr);
  glow(cr, lx, ly + 6, 90, pal::amber, 0.8, hex(0xfff4d0));
  cairo_move_to(cr, lx - 70, ly); cairo_curve_to(cr, lx - 60, ly - 40, lx - 30, ly - 56, lx, ly - 56);
  cairo_curve_to(cr, lx + 30, ly - 56, lx + 60, ly - 40, lx + 70, ly); cairo_close_path(cr);
  propFill(cr, hex(0x2f6a5a), 4);
  cairo_save(cr); cairo_translate(cr, lx, ly); cairo_scale(cr, 1, 0.35); circle(cr, 0, 0, 28); cairo_restore(cr);
  setc(cr, hex(0xfff4d0)); cairo_fill(cr);
  glow(cr, cx + 530, cy + 40, 420, pal::amber, 0.12);
  finish(cr, 17, 0.06);
}
REGISTER("room2", room2);

// The cable car: grip and hanger, a rounded red cabin with a window band, the door opening at
// x 246 .. 594 from y 388 with the cabin's inside and its start button pillar behind it.
static void cablecar(cairo_t *cr, const Job &j) {
  double w = j.w, h = j.h, cx = w / 2;
  // the grip rolling on the cable and the hanger arm
  rrect(cr, cx - 90, 4, 180, 50, 20); propFill(cr, hex(0x5a6275), 3.5);
  for (int k = -1; k <= 1; k += 2) { circle(cr, cx + k * 50, 24, 18); propFill(cr, hex(0x8a92a4), 3); rivet(cr, cx + k * 50, 24, 4); }
  cairo_move_to(cr, cx - 14, 50); cairo_line_to(cr, cx + 14, 50); cairo_line_to(cr, cx + 20, 130); cairo_line_to(cr, cx - 20, 130); cairo_close_path(cr);
  propFill(cr, hex(0x6a7285), 3);
  rrect(cr, cx - 140, 118, 280, 34, 10); propFill(cr, hex(0x5a6275), 3);
  // the cabin
  rrect(cr, 36, 140, w - 72, h - 150, 50); propFill(cr, hex(0xd8603a), 5);
  cairo_rectangle(cr, 40, 370, w - 80, 14); setc(cr, hex(0xf4e0b0), 0.85); cairo_fill(cr);
  cairo_rectangle(cr, 40, h - 70, w - 80, 16); setc(cr, hex(0xf4e0b0), 0.85); cairo_fill(cr);
  // window band with four panes
  for (int k = 0; k < 4; ++k) {
    double px = 80 + k * (w - 160) / 4.0;
    rrect(cr, px + 6, 180, (w - 160) / 4.0 - 12, 170, 18); propFill(cr, hex(0x6ab0d8), 4);
    cairo_move_to(cr, px + 26, 200); cairo_line_to(cr, px + 70, 250);
    cairo_set_line_width(cr, 6); setc(cr, {1, 1, 1}, 0.4); cairo_stroke(cr);
  }
  // the door opening: the lit inside, a seat bench and the start button's pillar at x 290
  rrect(cr, 246, 388, 348, h - 388 - 30, 8);
  cairo_pattern_t *p = vgrad(388, h, hex(0x4a3a30), hex(0x1a1210));
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke(cr);
  rrect(cr, 380, 560, 200, 40, 8); propFill(cr, hex(0x8a4a2a), 3);
  rrect(cr, 282, 580, 56, 100, 6); propFill(cr, hex(0x5a6275), 3);
  glow(cr, 420, 420, 160, pal::amber, 0.25);
  for (int i = 0; i < 14; ++i) { rivet(cr, 70 + i * 54, 160, 3); rivet(cr, 70 + i * 54, h - 30, 3); }
  finish(cr, 18, 0.05);
}
REGISTER("cablecar", cablecar);

static void cardoor(cairo_t *cr, const Job &j) {
  bool left = j.stem == "door2";
  rrect(cr, 3, 3, j.w - 6, j.h - 6, 8); propFill(cr, hex(0xe07a4a), 3.5);
  rrect(cr, 22, 24, j.w - 44, 110, 10); propFill(cr, hex(0x6ab0d8), 3);
  cairo_move_to(cr, 36, 40); cairo_line_to(cr, 70, 80); cairo_set_line_width(cr, 5); setc(cr, {1, 1, 1}, 0.4); cairo_stroke(cr);
  cairo_rectangle(cr, 6, 170, j.w - 12, 12); setc(cr, hex(0xf4e0b0), 0.85); cairo_fill(cr);
  double ex = left ? j.w - 12 : 4;  // the rubber edge where the doors meet
  cairo_rectangle(cr, ex, 6, 8, j.h - 12); setc(cr, pal::ink, 0.85); cairo_fill(cr);
  rrect(cr, left ? j.w - 40 : 22, 200, 18, 50, 6); propFill(cr, hex(0xa0a8b4), 2);
  for (int i = 0; i < 5; ++i) rivet(cr, 14 + i * (j.w - 28) / 4.0, j.h - 16, 2.5);
  finish(cr, 19, 0.05);
}
REGISTER("cardoor", cardoor);

static void roundknob(cairo_t *cr, const Job &j) {
  bool green = j.stem == "greenbutton";
  double c = j.w / 2.0;
  circle(cr, c, c, c - 1.5); propFill(cr, hex(0x8a92a4), 1.5);  // the metal bezel
  circle(cr, c, c, c * 0.72);
  fillGradOutline(cr, 0, j.h, green ? hex(0x9ce05a) : hex(0xff6a4a), green ? hex(0x3f8a22) : hex(0x9a2a18), 1.5);
  circle(cr, c * 0.8, c * 0.72, c * 0.22); setc(cr, {1, 1, 1}, 0.65); cairo_fill(cr);
}
REGISTER("roundknob", roundknob);

// A cosy fire on two crossed logs: layered flames and a few embers.
static void fire(cairo_t *cr, const Job &j) {
  double w = j.w, h = j.h, cx = w / 2;
  glow(cr, cx, h * 0.62, w * 0.55, hex(0xff6a1f), 0.8, hex(0xffe08a));
  for (int k = -1; k <= 1; k += 2) {
    cairo_save(cr); cairo_translate(cr, cx, h - 26); cairo_rotate(cr, k * 0.22);
    rrect(cr, -80, -12, 160, 24, 12); propFill(cr, hex(0x6a4426), 2.5);
    circle(cr, k * 78, 0, 10); fillOutline(cr, hex(0xc09060), 2);
    cairo_restore(cr);
  }
  Rng r(j.path);
  const uint32_t cols[4] = {0xe8421a, 0xff7a1f, 0xffb83a, 0xfff0a0};
  for (int k = 0; k < 4; ++k) {
    double s = 1 - k * 0.22, top = h * (0.08 + k * 0.14), base = h - 30;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + 30 * s, top + 40, cx + 80 * s, base - 90, cx + 70 * s, base - 30);
    cairo_curve_to(cr, cx + 60 * s, base, cx - 60 * s, base, cx - 70 * s, base - 30);
    cairo_curve_to(cr, cx - 84 * s, base - 80, cx - 40 * s, top + 70, cx - 16 * s, top + 50);
    cairo_curve_to(cr, cx - 20 * s, top + 20, cx - 6 * s, top + 10, cx, top);
    setc(cr, hex(cols[k]), 0.95);
    if (k == 0) { cairo_fill_preserve(cr); cairo_set_line_width(cr, 3); setc(cr, hex(0x8a1a0a), 0.8); cairo_stroke(cr); }
    else cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) glow(cr, cx + r.range(-70, 70), r.range(10, h * 0.5), r.range(3, 6), hex(0xffc060), 0.9);
}
REGISTER("fire", fire);

// The ticket flyer: a cable car over a gorge, the rules as signs (no zombies, no pets), an
// empty red band for the name and a ticket stub.
static void noSign(cairo_t *cr, double x, double y, double r) {
  circle(cr, x, y, r); cairo_set_line_width(cr, r * 0.2); setc(cr, hex(0xd83a2a)); cairo_stroke(cr);
  cairo_move_to(cr, x - r * 0.7, y - r * 0.7); cairo_line_to(cr, x + r * 0.7, y + r * 0.7); cairo_stroke(cr);
}

static void flyer(cairo_t *cr, const Job &j) {
  bool big = j.w > 200;
  double s = big ? 1.0 : 0.1;
  cairo_save(cr); cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  if (!big) { cairo_rotate(cr, 0.2); cairo_scale(cr, s, s); }
  double w = 680, h = 900;
  softShadow(cr, 14, 20, w / 2, h / 2, 0.35);
  rrect(cr, -w / 2, -h / 2, w, h, 14); propFill(cr, hex(0xf4ead0), big ? 5 : 24);
  rrect(cr, -w / 2 + 30, -h / 2 + 30, w - 60, 170, 12); propFill(cr, hex(0xc83a2a), big ? 4 : 16);
  // The big flyer's band and stub stay free of words: the game writes them there in the
  // player's language. The small one shows a pale bar for the name.
  if (!big) {
    cairo_rectangle(cr, -w / 2 + 80, -h / 2 + 80, w - 160, 70); setc(cr, pal::bone); cairo_fill(cr);
  }
  // the picture: a gorge, the cable and the car
  rrect(cr, -w / 2 + 40, -h / 2 + 230, w - 80, 330, 10);
  cairo_save(cr); cairo_clip_preserve(cr);
  cairo_pattern_t *p = vgrad(-h / 2 + 230, -h / 2 + 560, hex(0x6ab0d8), hex(0xd8ecf4));
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  cairo_move_to(cr, -w / 2, 200); cairo_line_to(cr, -w / 2, -60); cairo_line_to(cr, -140, 20); cairo_line_to(cr, -90, 200); cairo_close_path(cr);
  propFill(cr, hex(0x6a7a5a), 4);
  cairo_move_to(cr, w / 2, 200); cairo_line_to(cr, w / 2, -160); cairo_line_to(cr, 150, -40); cairo_line_to(cr, 100, 200); cairo_close_path(cr);
  propFill(cr, hex(0x6a7a5a), 4);
  cairo_move_to(cr, -w / 2, -110); cairo_line_to(cr, w / 2, -240); cairo_set_line_width(cr, 5); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, 0, -168); cairo_line_to(cr, 0, -130); cairo_set_line_width(cr, 6); cairo_stroke(cr);
  rrect(cr, -70, -134, 140, 110, 20); propFill(cr, hex(0xd8603a), 4);
  rrect(cr, -54, -118, 108, 40, 8); propFill(cr, hex(0x6ab0d8), 3);
  cairo_restore(cr);
  rrect(cr, -w / 2 + 40, -h / 2 + 230, w - 80, 330, 10); cairo_set_line_width(cr, 5); setc(cr, pal::ink); cairo_stroke(cr);
  // the rules: no zombies, no pets
  cairo_save(cr); cairo_translate(cr, -140, 210); cairo_scale(cr, 0.9, 0.9); iconZombieHead(cr, 1); cairo_restore(cr);
  noSign(cr, -140, 210, 70);
  cairo_save(cr); cairo_translate(cr, 140, 214); cairo_scale(cr, 0.8, 0.8); iconBat(cr); cairo_restore(cr);
  noSign(cr, 140, 210, 70);
  // the ticket stub along the bottom, perforated
  for (double x = -w / 2 + 30; x < w / 2 - 20; x += 24) { circle(cr, x, h / 2 - 150, 5); setc(cr, hex(0x9a8a6a)); cairo_fill(cr); }
  rrect(cr, -200, h / 2 - 120, 400, 80, 10); propFill(cr, hex(0xf6c46a), big ? 4 : 16);
  cairo_restore(cr);
}
REGISTER("flyer", flyer);

// The open red toolbox: lid flipped back, its dark inside ready for the pliers.
static void toolbox(cairo_t *cr, const Job &j) {
  double w = j.w;
  softShadow(cr, w / 2, j.h - 8, 70, 10, 0.5);
  cairo_move_to(cr, 14, 40); cairo_line_to(cr, 24, 6); cairo_line_to(cr, w - 24, 6); cairo_line_to(cr, w - 14, 40); cairo_close_path(cr);
  propFill(cr, hex(0xa82a1e), 3);
  rrect(cr, 10, 36, w - 20, 30, 4); setc(cr, hex(0x1a0c0a)); cairo_fill(cr);
  rrect(cr, 22, 44, 40, 14, 3); propFill(cr, hex(0xa0a8b4), 2);  // a screwdriver handle and a spanner left inside
  rrect(cr, 84, 40, 12, 24, 3); propFill(cr, hex(0xe8c04a), 2);
  rrect(cr, 8, 60, w - 16, j.h - 70, 8); propFill(cr, hex(0xd84a32), 3.5);
  cairo_rectangle(cr, 10, 82, w - 20, 6); setc(cr, shade(hex(0xd84a32), 0.6)); cairo_fill(cr);
  rrect(cr, w / 2 - 14, 66, 28, 16, 3); propFill(cr, hex(0xa0a8b4), 2);
  for (int i = 0; i < 4; ++i) rivet(cr, 18 + i * (w - 36) / 3.0, j.h - 20, 2.5);
  finish(cr, 20, 0.05);
}
REGISTER("toolbox", toolbox);

// A pair of pliers with red rubber grips.
static void wrench(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0); cairo_rotate(cr, -0.25);
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, 0, k * 2); cairo_curve_to(cr, -14, k * 10, -26, k * 14, -40, k * 13);
    cairo_line_to(cr, -40, k * 5); cairo_curve_to(cr, -26, k * 5, -14, k * 2, 0, -k * 3); cairo_close_path(cr);
    propFill(cr, hex(0xd83a2a), 2);
    cairo_move_to(cr, -4, -k * 2); cairo_line_to(cr, 36, k * 1 - 1); cairo_line_to(cr, 36, k * 6); cairo_line_to(cr, 4, k * 6);
    cairo_close_path(cr); propFill(cr, hex(0xb8c0cc), 2);
  }
  for (int i = 0; i < 4; ++i) { cairo_move_to(cr, 18 + i * 4, -3); cairo_line_to(cr, 18 + i * 4, 3); }
  cairo_set_line_width(cr, 1); setc(cr, pal::ink, 0.5); cairo_stroke(cr);
  circle(cr, 0, 0, 5); propFill(cr, hex(0x8a92a4), 2);
}
REGISTER("wrench", wrench);

// The broken cable: two thick insulated ends with frayed copper between them.
static void cable(cairo_t *cr, const Job &j) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto lead = [&](double x0, double y0, double c1x, double c1y, double c2x, double c2y, double x1, double y1) {
    cairo_move_to(cr, x0, y0); cairo_curve_to(cr, c1x, c1y, c2x, c2y, x1, y1);
    cairo_set_line_width(cr, 14); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9); setc(cr, hex(0x3a3e4a)); cairo_stroke_preserve(cr);
    cairo_save(cr); cairo_translate(cr, -1.5, -1.5); cairo_new_path(cr); cairo_move_to(cr, x0, y0); cairo_curve_to(cr, c1x, c1y, c2x, c2y, x1, y1); cairo_restore(cr);
    cairo_set_line_width(cr, 2.5); setc(cr, hex(0x9aa4c0), 0.6); cairo_stroke(cr);
    for (int k = -1; k <= 1; ++k) {  // copper strands sticking out
      cairo_move_to(cr, x1, y1); cairo_line_to(cr, x1 + (x1 - c2x) * 0.25 + k * 4, y1 + (y1 - c2y) * 0.25 - k * 3);
    }
    cairo_set_line_width(cr, 2); setc(cr, hex(0xe08a3a)); cairo_stroke(cr);
  };
  lead(6, 0, 10, 10, 30, 8, 32, 20);
  lead(j.w - 8, j.h - 6, j.w - 30, j.h - 10, 40, 70, 44, 32);
  glow(cr, 38, 26, 18, hex(0x9ad8ff), 0.9);
}
REGISTER("cable", cable);

// ---- story: the sightseeing helicopter, the ship home and the survivors ----

// A survivor as a simple cartoon figure, standing at (x, y) (the feet), waving or not.
static void survivor(cairo_t *cr, double x, double y, double s, Rgb shirt, bool wave) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, s, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -6, -30); cairo_line_to(cr, -8, 0); cairo_move_to(cr, 6, -30); cairo_line_to(cr, 8, 0);
  cairo_set_line_width(cr, 8); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, -14, -52); cairo_line_to(cr, -22, wave ? -34 : -30);
  cairo_move_to(cr, 14, -52); cairo_line_to(cr, wave ? 26 : 22, wave ? -84 : -30);
  cairo_set_line_width(cr, 7); cairo_stroke(cr);
  rrect(cr, -15, -62, 30, 36, 10); propFill(cr, shirt, 2.5);
  circle(cr, 0, -74, 13); propFill(cr, hex(0xf0c8a0), 2.5);
  cairo_restore(cr);
}

// The stowaway of the intro, hanging from the helicopter's skid, in the story's own style (the
// survivors' shaded shapes, larger): a lanky zombie in a torn plum shirt and ragged trousers,
// both hands round the skid at row `grip`, the head tipped back between the arms to grin up at
// the passengers, one shoe lost and the legs kicking. cx is the middle of the figure.
static void storyZombie(cairo_t *cr, double cx, double grip) {
  Rgb skin = hex(0x8fae7c), shirt = hex(0x6a3f6e), trousers = hex(0x3a4660);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // the legs first, one dangling straight, one kicked out; a shoe on one foot only
  auto leg = [&](double hx, double kx, double ky, double fx, double fy) {
    cairo_move_to(cr, hx, 548); cairo_curve_to(cr, hx, 566, kx, ky - 10, kx, ky); cairo_line_to(cr, fx, fy);
  };
  leg(cx - 20, cx - 34, 574, cx - 56, 588);
  leg(cx + 20, cx + 24, 572, cx + 22, 592);
  cairo_set_line_width(cr, 30); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 23); setc(cr, trousers); cairo_stroke(cr);
  for (int k = 0; k < 3; ++k) {  // ragged trouser ends
    cairo_move_to(cr, cx + 10 + k * 7, 582); cairo_line_to(cr, cx + 13 + k * 7, 590);
    cairo_move_to(cr, cx - 50 + k * 6, 574 + k * 3); cairo_line_to(cr, cx - 54 + k * 6, 582 + k * 3);
  }
  cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.7); cairo_stroke(cr);
  cairo_save(cr); cairo_translate(cr, cx - 62, 590); cairo_rotate(cr, 0.5);  // the bare foot
  cairo_save(cr); cairo_scale(cr, 1.4, 0.8); circle(cr, 0, 0, 8); cairo_restore(cr);
  propFill(cr, skin, 2.5); cairo_restore(cr);
  rrect(cr, cx + 10, 588, 32, 11, 5); propFill(cr, hex(0x4a2e1e), 2.5);  // the last shoe
  // the arms up to the skid: torn sleeves on the upper arm, bony forearms
  for (int side = -1; side <= 1; side += 2) {
    double sx = cx + side * 42, ex = cx + side * 70, ey = 418, hx = cx + side * 62;
    cairo_move_to(cr, sx, 476); cairo_curve_to(cr, sx + side * 18, 456, ex, 440, ex, ey);
    cairo_curve_to(cr, ex, 396, hx + side * 4, 374, hx, grip + 4);
    cairo_set_line_width(cr, 27); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 20); setc(cr, skin); cairo_stroke(cr);
    cairo_move_to(cr, ex - side * 4, 412); cairo_curve_to(cr, ex - side * 2, 400, hx + side * 2, 380, hx - side * 3, grip + 10);
    cairo_set_line_width(cr, 4); setc(cr, shade(skin, 1.5), 0.5); cairo_stroke(cr);
    // the sleeve, torn at the elbow
    cairo_move_to(cr, sx - side * 16, 482); cairo_curve_to(cr, sx + side * 6, 452, ex - side * 16, 444, ex - side * 14, 428);
    cairo_line_to(cr, ex - side * 4, 436); cairo_line_to(cr, ex + side * 2, 426); cairo_line_to(cr, ex + side * 14, 434);
    cairo_curve_to(cr, ex + side * 10, 456, sx + side * 22, 470, sx + side * 16, 490); cairo_close_path(cr);
    propFill(cr, shirt, 3.5);
    // the hand round the skid: knuckles below it, fingers curled over its top
    cairo_save(cr); cairo_translate(cr, hx, grip); cairo_scale(cr, 1.15, 1); circle(cr, 0, 0, 17); cairo_restore(cr);
    propFill(cr, skin, 3.5);
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, hx - 10 + f * 10, grip - 12); cairo_line_to(cr, hx - 10 + f * 10, grip - 2);
    }
    cairo_set_line_width(cr, 2.5); setc(cr, pal::ink, 0.8); cairo_stroke(cr);
  }
  // the torso in its torn shirt, with a rip showing a rib or two
  cairo_move_to(cr, cx - 48, 472);
  cairo_curve_to(cr, cx - 20, 462, cx + 20, 462, cx + 48, 472);
  cairo_line_to(cr, cx + 42, 552); cairo_line_to(cr, cx + 26, 540); cairo_line_to(cr, cx + 12, 558);
  cairo_line_to(cr, cx - 6, 542); cairo_line_to(cr, cx - 24, 558); cairo_line_to(cr, cx - 42, 544);
  cairo_close_path(cr);
  propFill(cr, shirt, 3.5);
  cairo_move_to(cr, cx + 6, 500); cairo_line_to(cr, cx + 26, 494); cairo_line_to(cr, cx + 30, 522); cairo_line_to(cr, cx + 10, 528);
  cairo_close_path(cr); propFill(cr, shade(skin, 0.8), 2.5);
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, cx + 12, 506 + k * 10); cairo_curve_to(cr, cx + 18, 503 + k * 10, cx + 22, 503 + k * 10, cx + 27, 505 + k * 10);
  }
  cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.7); cairo_stroke(cr);
  rrect(cr, cx - 14, 478, 8, 8, 2); setc(cr, pal::bone, 0.8); cairo_fill(cr);  // a lone button
  // the head, tipped back between the shoulders, grinning up at the cabin
  double hy = 428;
  cairo_save(cr); cairo_translate(cr, cx, hy); cairo_rotate(cr, -0.12);
  cairo_move_to(cr, -30, 8); cairo_curve_to(cr, -38, -30, -20, -50, 4, -50);  // the skull, a little lopsided
  cairo_curve_to(cr, 30, -50, 40, -24, 34, 4);
  cairo_curve_to(cr, 30, 34, 14, 46, -2, 46);
  cairo_curve_to(cr, -20, 46, -28, 30, -30, 8); cairo_close_path(cr);
  propFill(cr, skin, 3.5);
  circle(cr, -33, 2, 9); propFill(cr, shade(skin, 0.9), 3);  // a flappy ear
  // wild hair sticking up
  cairo_move_to(cr, -26, -36);
  const double tufts[][2] = {{-30, -60}, {-16, -46}, {-10, -70}, {0, -50}, {10, -72}, {14, -50}, {28, -62}, {24, -40}};
  for (auto &t : tufts) cairo_line_to(cr, t[0], t[1]);
  cairo_curve_to(cr, 10, -46, -10, -46, -26, -36); cairo_close_path(cr);
  propFill(cr, hex(0x3a2a2e), 3);
  // eyes: one wide and staring, one drooping in a dark socket
  circle(cr, -11, -14, 9); setc(cr, shade(skin, 0.6)); cairo_fill(cr);
  circle(cr, 14, -16, 12); propFill(cr, pal::bone, 3);
  circle(cr, 16, -20, 4.5); setc(cr, pal::ink); cairo_fill(cr);
  circle(cr, 17.5, -21.5, 1.5); setc(cr, {1, 1, 1}); cairo_fill(cr);
  cairo_arc(cr, -11, -12, 7, 0, M_PI); cairo_close_path(cr); propFill(cr, pal::bone, 2.5);
  circle(cr, -10, -9, 2.8); setc(cr, pal::ink); cairo_fill(cr);
  cairo_move_to(cr, -19, -15); cairo_line_to(cr, -3, -15); cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);  // the lid
  // the grin with two crooked teeth, and a stitched scar over the brow
  cairo_move_to(cr, -16, 14); cairo_curve_to(cr, -6, 30, 14, 30, 24, 10);
  cairo_curve_to(cr, 12, 18, -4, 18, -16, 14); cairo_close_path(cr);
  propFill(cr, hex(0x3a1420), 2.5);
  cairo_rectangle(cr, -6, 16, 6, 6); cairo_rectangle(cr, 8, 16, 6, 7); setc(cr, pal::bone); cairo_fill(cr);
  cairo_move_to(cr, -20, -34); cairo_line_to(cr, 4, -28);
  for (int i = 0; i < 4; ++i) { cairo_move_to(cr, -17 + i * 6, -36 + i * 1.5); cairo_line_to(cr, -15 + i * 6, -26 + i * 1.5); }
  cairo_set_line_width(cr, 1.8); setc(cr, shade(skin, 0.4)); cairo_stroke(cr);
  cairo_restore(cr);
}

// The stowaway's picture: the game draws it so that its row 345 meets the skid once it has
// climbed up, the helicopter in front of the rows above. Hands round the skid at the top, the
// body dangling below.
static void climbingzombie(cairo_t *cr, const Job &j) {
  storyZombie(cr, j.w / 2.0, 342);
  finish(cr, 23, 0.05);
}
REGISTER("climbingzombie", climbingzombie);

// The helicopter facing right, centred on (0, 0), about 860 x 440: olive hull with the yellow
// band (the panel found in the wreck matches it), a bubble cockpit with Rusty and the hero.
void storyHelicopter(cairo_t *cr, bool rotorBlur) {
  Rgb hull = hex(0x6e7e4e);
  cairo_move_to(cr, -40, -40); cairo_line_to(cr, -380, -30); cairo_line_to(cr, -400, -10); cairo_line_to(cr, -40, 30); cairo_close_path(cr);
  propFill(cr, shade(hull, 0.9), 4);  // tail boom
  cairo_move_to(cr, -390, -20); cairo_line_to(cr, -420, -110); cairo_line_to(cr, -380, -110); cairo_line_to(cr, -350, -24); cairo_close_path(cr);
  propFill(cr, shade(hull, 0.9), 4);  // fin
  circle(cr, -392, -60, 46); setc(cr, hex(0xc8d0dc), 0.3); cairo_fill(cr);
  circle(cr, -392, -60, 8); propFill(cr, hex(0x5a6275), 2.5);
  cairo_save(cr); cairo_translate(cr, 40, 10); cairo_scale(cr, 1.0, 0.6); circle(cr, 0, 0, 230); cairo_restore(cr);
  propFill(cr, hull, 5);
  cairo_save(cr); cairo_translate(cr, 40, 10); cairo_scale(cr, 1.0, 0.6); circle(cr, 0, 0, 230); cairo_restore(cr);
  cairo_save(cr); cairo_clip(cr);
  cairo_rectangle(cr, -200, 40, 500, 26); setc(cr, hex(0xe8c04a), 0.9); cairo_fill(cr);
  for (int i = 0; i < 12; ++i) rivet(cr, -150 + i * 34, 100, 2.5);
  cairo_restore(cr);
  // the cockpit bubble with the two in it
  cairo_save(cr); cairo_translate(cr, 150, -30); cairo_scale(cr, 1.0, 0.8); circle(cr, 0, 0, 110); cairo_restore(cr);
  cairo_path_t *glass = cairo_copy_path(cr);
  cairo_pattern_t *g = cairo_pattern_create_radial(180, -80, 10, 150, -30, 120);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.8, 0.93, 1); cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.42, 0.58);
  cairo_set_source(cr, g); cairo_fill(cr); cairo_pattern_destroy(g);
  cairo_save(cr); cairo_append_path(cr, glass); cairo_clip(cr);
  survivor(cr, 120, 60, 1.3, hex(0x3b6fa0), false);
  survivor(cr, 200, 60, 1.3, hex(0xc83a2a), false);
  cairo_save(cr); cairo_translate(cr, 200, -36); cairo_scale(cr, 1.3, 1.3);  // Rusty's pilot cap
  cairo_arc(cr, 0, -12, 14, M_PI, 0); cairo_close_path(cr); propFill(cr, hex(0x5a3a22), 2); cairo_restore(cr);
  cairo_restore(cr);
  cairo_append_path(cr, glass); cairo_set_line_width(cr, 5); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, 100, -100); cairo_curve_to(cr, 150, -120, 200, -110, 230, -80);
  cairo_set_line_width(cr, 6); setc(cr, {1, 1, 1}, 0.5); cairo_stroke(cr);
  cairo_path_destroy(glass);
  // the open luggage hatch the stowaway climbs out of
  rrect(cr, -120, 40, 90, 80, 8); setc(cr, hex(0x141810)); cairo_fill_preserve(cr); cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  // mast, rotor and skids
  rrect(cr, 20, -170, 40, 50, 8); propFill(cr, hex(0x5a6275), 3);
  if (rotorBlur) {
    cairo_save(cr); cairo_translate(cr, 40, -176); cairo_scale(cr, 1, 0.06); circle(cr, 0, 0, 440); cairo_restore(cr);
    setc(cr, hex(0xc8d0dc), 0.35); cairo_fill(cr);
  }
  rrect(cr, -380, -186, 840, 16, 8); propFill(cr, hex(0x4a5060), 3);
  rrect(cr, 16, -192, 48, 26, 8); propFill(cr, hex(0x5a6275), 3);
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, -60 + k * 180, 130); cairo_line_to(cr, -80 + k * 180, 180);
    cairo_set_line_width(cr, 10); setc(cr, pal::ink); cairo_stroke(cr);
  }
  rrect(cr, -180, 176, 400, 16, 8); propFill(cr, hex(0x4a5060), 3);
}

static void copter(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0 + 10, j.h / 2.0 + 20);
  cairo_scale(cr, 0.98, 0.98);
  storyHelicopter(cr, true);
  finish(cr, 21, 0.05);
}
REGISTER("copter", copter);

// The steamer home facing right, its keel at (0, 0), about 460 wide and 300 tall: hull with a
// white band and portholes, a cabin, a red funnel and two survivors waving from the deck.
void storyShip(cairo_t *cr) {
  cairo_move_to(cr, -230, -90); cairo_line_to(cr, 240, -90); cairo_line_to(cr, 200, 0); cairo_line_to(cr, -200, 0); cairo_close_path(cr);
  propFill(cr, hex(0x2a2e44), 4);
  cairo_rectangle(cr, -222, -84, 455, 14); setc(cr, hex(0xf4f0e0)); cairo_fill(cr);
  for (int i = 0; i < 7; ++i) { circle(cr, -150 + i * 50, -42, 8); propFill(cr, hex(0xf6c46a), 2); }
  rrect(cr, -140, -160, 220, 74, 8); propFill(cr, hex(0xf4f0e0), 3.5);
  for (int i = 0; i < 5; ++i) { rrect(cr, -126 + i * 42, -146, 28, 22, 4); propFill(cr, hex(0x6ab0d8), 2); }
  rrect(cr, 10, -260, 50, 104, 6); propFill(cr, hex(0xc83a2a), 3.5);
  cairo_rectangle(cr, 10, -250, 50, 14); setc(cr, pal::ink); cairo_fill(cr);
  survivor(cr, 130, -90, 0.7, hex(0x3b6fa0), true);
  survivor(cr, 170, -90, 0.7, hex(0xc83a2a), true);
  cairo_move_to(cr, -200, -90); cairo_line_to(cr, -200, -200); cairo_line_to(cr, -150, -180); cairo_line_to(cr, -200, -164);
  cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke(cr);
}

static void ship(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0 - 10, j.h * 0.78);
  storyShip(cr);
  cairo_move_to(cr, -240, 4); cairo_curve_to(cr, -100, 14, 100, -6, 250, 6);  // the bow wave
  cairo_set_line_width(cr, 6); setc(cr, {1, 1, 1}, 0.6); cairo_stroke(cr);
  finish(cr, 22, 0.05);
}
REGISTER("ship", ship);
