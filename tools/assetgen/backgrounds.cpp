// Full-screen scenes: menu, thunder light, the ten level regions, branding, the map journey,
// the shop, the rooms' outside views and the story panoramas. One landscape painter with a
// table of regions; the middle of level scenes is kept calm and dark for the cards.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "draw.h"
#include "mappoints.h"

struct Region {
  uint32_t skyTop, skyBottom, far, mid, ground;
  int props;  // 0 graves, 1 reeds, 2 barn, 3 ruins, 4 peaks, 5 houses, 6 masts, 7 volcano, 8 castle, 9 sea
  bool moon;
};
static const Region kRegions[10] = {
    {0x141833, 0x35406a, 0x252b4d, 0x1a1f38, 0x202a2c, 0, true},   // moonlit graveyard
    {0x10262a, 0x3a6a5e, 0x1f4e4a, 0x163a36, 0x1b2e22, 1, true},   // misty swamp
    {0x1d1a33, 0x6a4a5a, 0x3a2f45, 0x2a2233, 0x2e2a1c, 2, true},   // abandoned farm
    {0x0f2a22, 0x3d7a4a, 0x245a3a, 0x173f2a, 0x1c2e16, 3, false},  // jungle ruins
    {0x1a2140, 0x8090b8, 0x46507a, 0x2d3458, 0x3a3f52, 4, true},   // mountain pass
    {0x221a2a, 0x7a5a4a, 0x3f3036, 0x2a2028, 0x33281f, 5, true},   // ghost town
    {0x101c36, 0x3a5a8a, 0x22365a, 0x182640, 0x1a2230, 6, true},   // harbour
    {0x240c10, 0xb0442a, 0x4a1a18, 0x2e1010, 0x2a1410, 7, false},  // volcano
    {0x120f24, 0x4a3a6a, 0x2a2244, 0x1c1630, 0x1f1a26, 8, true},   // haunted castle
    {0x2a2a5a, 0xf2a96a, 0x5a5a8a, 0x2f3d6a, 0x1f3a5a, 9, false},  // dawn at sea
};

// The air of the journey panoramas (the map, the story's flights): the far hills of every
// region fade into it, and the sky meets it at the horizon.
static const Rgb kJourneyHaze = {0.36, 0.39, 0.55};

// A silhouette ridge from x0 to x1 along the bottom, its crest touched by the moonlight.
static void ridge(cairo_t *cr, double x0, double x1, double base, double amp, double freq, uint32_t seed,
                  Rgb c, double h, Rgb rim = {1, 1, 1}, double rimA = 0) {
  auto crest = [&](double x) {  // fbm clusters round 0.5: stretch it so hills rise and fall
    double f = 0.5 + 2.2 * (fbm(x * freq, 0.5, seed, 5) - 0.5);
    return base - amp * std::max(0.0, std::min(1.1, f));
  };
  cairo_move_to(cr, x0, h);
  for (double x = x0; x <= x1 + 8; x += 6) cairo_line_to(cr, x, crest(x));
  cairo_line_to(cr, x1 + 8, h);
  cairo_close_path(cr);
  cairo_pattern_t *p = vgrad(base - amp, h, shade(c, 1.08), shade(c, 0.75));
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  if (rimA <= 0) return;
  cairo_move_to(cr, x0, crest(x0));
  for (double x = x0; x <= x1 + 8; x += 6) cairo_line_to(cr, x, crest(x) + 1.5);
  cairo_set_line_width(cr, 3); setc(cr, rim, rimA); cairo_stroke(cr);
}

// A gnarled leafless tree: recursive forking branches that thin towards the tips.
static void branch(cairo_t *cr, double x, double y, double len, double ang, double lw, int depth, Rng &r) {
  double x2 = x + len * std::cos(ang), y2 = y + len * std::sin(ang);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + (x2 - x) * 0.4 + r.range(-0.1, 0.1) * len, y + (y2 - y) * 0.4,
                 x + (x2 - x) * 0.7, y + (y2 - y) * 0.7 + r.range(-0.1, 0.1) * len, x2, y2);
  cairo_set_line_width(cr, lw); cairo_stroke(cr);
  if (depth == 0) return;
  int n = r.uni() < 0.3 ? 3 : 2;
  for (int i = 0; i < n; ++i)
    branch(cr, x2, y2, len * r.range(0.62, 0.8), ang + r.range(-0.7, 0.7) + (i - (n - 1) / 2.0) * 0.5,
           lw * 0.66, depth - 1, r);
}
static void tree(cairo_t *cr, double x, double y, double s, Rgb c, uint32_t seed = 7) {
  Rng r(seed + (uint32_t)(x * 13));
  setc(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x - 7 * s, y); cairo_curve_to(cr, x - 3 * s, y - 20 * s, x - 3 * s, y - 30 * s, x - 1.5 * s, y - 40 * s);
  cairo_line_to(cr, x + 1.5 * s, y - 40 * s); cairo_curve_to(cr, x + 3 * s, y - 30 * s, x + 3 * s, y - 20 * s, x + 7 * s, y);
  cairo_close_path(cr); cairo_fill(cr);
  branch(cr, x, y - 38 * s, 26 * s, -M_PI / 2 + r.range(-0.2, 0.2), 4 * s, 4, r);
}

// A leafy jungle tree: a bent trunk and a crown of drooping fronds.
static void palm(cairo_t *cr, double x, double y, double s, Rgb c, Rng &r) {
  double lean = r.range(-20, 20) * s, tx = x + lean, ty = y - 90 * s;
  setc(cr, c);
  cairo_move_to(cr, x, y); cairo_curve_to(cr, x, y - 40 * s, tx, ty + 30 * s, tx, ty);
  cairo_set_line_width(cr, 6 * s); cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    double a = -M_PI + i * M_PI / 6 + r.range(-0.15, 0.15), l = r.range(40, 60) * s;
    double ex = tx + l * std::cos(a), ey = ty + l * std::sin(a) * 0.5 + 22 * s;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + l * 0.5 * std::cos(a), ty - 18 * s, ex, ey - 20 * s, ex, ey);
    cairo_curve_to(cr, ex - 4 * s, ey - 14 * s, tx + l * 0.4 * std::cos(a), ty - 6 * s, tx, ty + 4 * s);
    cairo_fill(cr);
  }
}

// One prop of a region at (x, y) with size s, built as a path and filled with c. `detail` adds
// the lit windows and lanterns (skipped in the rim-light pass).
static void prop(cairo_t *cr, int kind, double x, double y, double s, Rng &r, Rgb c, bool detail) {
  auto lit = [&](double wx, double wy, double ww, double wh) {
    if (!detail) return;
    rrect(cr, wx, wy, ww, wh, 2 * s); setc(cr, hex(0xffc45a), 0.9); cairo_fill(cr);
    glow(cr, wx + ww / 2, wy + wh / 2, 26 * s, pal::amber, 0.35);
    setc(cr, c);
  };
  setc(cr, c);
  switch (kind) {
    case 0: {  // gravestones: rounded slabs, crosses and the odd obelisk
      double t = r.uni(), tilt = r.range(-0.12, 0.12);
      cairo_save(cr); cairo_translate(cr, x, y); cairo_rotate(cr, tilt);
      if (t < 0.5) { rrect(cr, -14 * s, -42 * s, 28 * s, 46 * s, 13 * s); cairo_fill(cr); }
      else if (t < 0.8) { cairo_rectangle(cr, -4 * s, -52 * s, 8 * s, 56 * s); cairo_rectangle(cr, -16 * s, -40 * s, 32 * s, 8 * s); cairo_fill(cr); }
      else { cairo_move_to(cr, -10 * s, 4 * s); cairo_line_to(cr, -7 * s, -50 * s); cairo_line_to(cr, 0, -60 * s);
        cairo_line_to(cr, 7 * s, -50 * s); cairo_line_to(cr, 10 * s, 4 * s); cairo_fill(cr); }
      cairo_restore(cr);
      if (r.uni() < 0.35) tree(cr, x + 60 * s, y + 2, 1.5 * s, c, r.next());
      break;
    }
    case 1: {  // reeds with bulrush heads and a willow now and then
      for (int k = 0; k < 6; ++k) {
        double bx = x + k * 5 * s, top = y - r.range(30, 64) * s, bend = r.range(-8, 8) * s;
        cairo_move_to(cr, bx, y); cairo_curve_to(cr, bx, y - 20 * s, bx + bend, top + 10 * s, bx + bend, top);
        cairo_set_line_width(cr, 2.2 * s); cairo_stroke(cr);
        if (r.uni() < 0.5) { rrect(cr, bx + bend - 2.5 * s, top - 4 * s, 5 * s, 14 * s, 2.5 * s); cairo_fill(cr); }
      }
      if (r.uni() < 0.3) tree(cr, x + 40 * s, y, 2 * s, c, r.next());
      break;
    }
    case 2: {  // barns, haystacks and fences
      double t = r.uni();
      if (t < 0.25) {
        cairo_move_to(cr, x - 50 * s, y); cairo_line_to(cr, x - 50 * s, y - 60 * s); cairo_line_to(cr, x - 30 * s, y - 90 * s);
        cairo_line_to(cr, x + 30 * s, y - 90 * s); cairo_line_to(cr, x + 50 * s, y - 60 * s); cairo_line_to(cr, x + 50 * s, y);
        cairo_close_path(cr); cairo_fill(cr);
        lit(x - 8 * s, y - 72 * s, 16 * s, 14 * s);
      } else if (t < 0.5) {
        cairo_move_to(cr, x - 26 * s, y); cairo_curve_to(cr, x - 26 * s, y - 40 * s, x + 26 * s, y - 40 * s, x + 26 * s, y);
        cairo_fill(cr);
      } else {
        for (int k = 0; k < 4; ++k) cairo_rectangle(cr, x + k * 22 * s, y - 30 * s + r.range(-3, 3) * s, 4 * s, 32 * s);
        cairo_rectangle(cr, x - 4 * s, y - 24 * s, 72 * s, 4 * s); cairo_rectangle(cr, x - 4 * s, y - 12 * s, 72 * s, 4 * s);
        cairo_fill(cr);
      }
      break;
    }
    case 3: {  // broken columns and jungle trees
      double ch = r.range(40, 80) * s;
      cairo_rectangle(cr, x, y - ch, 18 * s, ch); cairo_fill(cr);
      cairo_move_to(cr, x - 8 * s, y - ch); cairo_line_to(cr, x + 26 * s, y - ch); cairo_line_to(cr, x + 22 * s, y - ch - 8 * s);
      cairo_line_to(cr, x + 8 * s, y - ch - 4 * s); cairo_line_to(cr, x - 4 * s, y - ch - 9 * s); cairo_close_path(cr); cairo_fill(cr);
      palm(cr, x + 50 * s, y, 1.1 * s, c, r);
      break;
    }
    case 4: {  // pines, stacked tiers
      double hh = r.range(60, 90) * s;
      cairo_rectangle(cr, x - 2.5 * s, y - 10 * s, 5 * s, 12 * s);
      for (int k = 0; k < 4; ++k) {
        double ty = y - 8 * s - k * hh * 0.22, wd = (22 - k * 4.5) * s;
        cairo_move_to(cr, x - wd, ty); cairo_line_to(cr, x, ty - hh * 0.4); cairo_line_to(cr, x + wd, ty); cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
    }
    case 5: {  // crooked houses with chimneys and lit windows
      double hw = r.range(24, 36) * s, wh = r.range(40, 60) * s, lean = r.range(-6, 6) * s;
      cairo_move_to(cr, x - hw, y); cairo_line_to(cr, x - hw + lean, y - wh); cairo_line_to(cr, x + lean * 2, y - wh - hw * 0.9);
      cairo_line_to(cr, x + hw + lean, y - wh); cairo_line_to(cr, x + hw, y); cairo_close_path(cr);
      cairo_rectangle(cr, x + hw * 0.45 + lean, y - wh - hw * 0.8, 8 * s, hw * 0.6);
      cairo_fill(cr);
      if (r.uni() < 0.7) lit(x - hw * 0.55 + lean, y - wh * 0.7, 12 * s, 14 * s);
      if (r.uni() < 0.5) lit(x + hw * 0.15 + lean, y - wh * 0.7, 12 * s, 14 * s);
      break;
    }
    case 6: {  // moored ships: hull, masts, furled sails, a lantern
      double hl = r.range(50, 80) * s;
      cairo_move_to(cr, x - hl, y - 26 * s); cairo_line_to(cr, x + hl, y - 30 * s); cairo_line_to(cr, x + hl * 0.8, y - 6 * s);
      cairo_line_to(cr, x - hl * 0.8, y - 4 * s); cairo_close_path(cr); cairo_fill(cr);
      for (double mx : {x - hl * 0.35, x + hl * 0.3}) {
        cairo_rectangle(cr, mx - 2 * s, y - 130 * s, 4 * s, 104 * s);
        for (double yy : {y - 110 * s, y - 76 * s}) rrect(cr, mx - 26 * s, yy, 52 * s, 6 * s, 3 * s);
      }
      cairo_fill(cr);
      cairo_move_to(cr, x - hl, y - 26 * s); cairo_line_to(cr, x - hl * 0.35, y - 130 * s); cairo_line_to(cr, x + hl * 0.3, y - 130 * s);
      cairo_line_to(cr, x + hl, y - 30 * s); cairo_set_line_width(cr, 1.2 * s); cairo_stroke(cr);
      if (detail) { glow(cr, x + hl * 0.8, y - 40 * s, 30 * s, pal::amber, 0.6, hex(0xfff0c0)); setc(cr, c); }
      break;
    }
    case 7: {  // jagged lava rocks with glowing cracks
      double hh = r.range(20, 50) * s;
      cairo_move_to(cr, x - 20 * s, y); cairo_line_to(cr, x - 12 * s, y - hh * 0.7); cairo_line_to(cr, x - 2 * s, y - hh);
      cairo_line_to(cr, x + 8 * s, y - hh * 0.6); cairo_line_to(cr, x + 22 * s, y); cairo_close_path(cr); cairo_fill(cr);
      if (detail) {
        cairo_move_to(cr, x - 2 * s, y - hh * 0.8); cairo_line_to(cr, x + 2 * s, y - hh * 0.45); cairo_line_to(cr, x - 4 * s, y);
        cairo_set_line_width(cr, 2 * s); setc(cr, hex(0xff7a2a), 0.8); cairo_stroke(cr); setc(cr, c);
      }
      break;
    }
    case 8: {  // spiky towers with battlements and a lit slit
      double th = r.range(70, 110) * s;
      cairo_rectangle(cr, x - 14 * s, y - th, 28 * s, th);
      for (int k = 0; k < 3; ++k) cairo_rectangle(cr, x - 16 * s + k * 12 * s, y - th - 8 * s, 8 * s, 10 * s);
      cairo_fill(cr);
      if (r.uni() < 0.5) {
        cairo_move_to(cr, x - 18 * s, y - th); cairo_line_to(cr, x, y - th - 44 * s); cairo_line_to(cr, x + 18 * s, y - th); cairo_fill(cr);
      }
      lit(x - 3 * s, y - th * 0.6, 6 * s, 14 * s);
      break;
    }
    case 9: {  // rocks in the surf with a line of foam
      double rw = r.range(20, 46) * s;
      cairo_move_to(cr, x - rw, y); cairo_curve_to(cr, x - rw * 0.8, y - rw * 0.7, x + rw * 0.5, y - rw * 0.9, x + rw, y);
      cairo_fill(cr);
      if (detail) {
        cairo_move_to(cr, x - rw * 1.3, y - 2); cairo_curve_to(cr, x - rw * 0.4, y - 8 * s, x + rw * 0.4, y - 8 * s, x + rw * 1.3, y - 2);
        cairo_set_line_width(cr, 2 * s); setc(cr, {1, 1, 1}, 0.25); cairo_stroke(cr); setc(cr, c);
      }
      break;
    }
  }
}

// A row of props between x0 and x1 standing on y; each is first drawn offset towards the moon
// in the rim colour, then over it in the body colour, so its top-left edge catches the light.
static void props(cairo_t *cr, const Region &r, double x0, double x1, double y, uint32_t seed, double scale,
                  Rgb c, Rgb rim, double rimA) {
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x = x0 + rng.range(20, 80); x < x1; x += rng.range(90, 220) * scale) {
    double s = rng.range(0.8, 1.4) * scale, yy = y + rng.range(-6, 14) * scale;
    Rng a = rng;
    cairo_save(cr); cairo_translate(cr, -1.6 * scale, -1.6 * scale);
    prop(cr, r.props, x, yy, s, a, mix(c, rim, rimA), false);
    cairo_restore(cr);
    prop(cr, r.props, x, yy, s, rng, c, true);
  }
}

// A soft cloud: a cluster of flattened glows, lighter on top.
static void cloud(cairo_t *cr, double x, double y, double w, Rgb c, double a, Rng &r) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, 1, 0.38);
  for (int i = 0; i < 7; ++i)
    glow(cr, r.range(-w / 2, w / 2), r.range(-w * 0.12, w * 0.12), r.range(w * 0.25, w * 0.45), c, a, mix(c, {1, 1, 1}, 0.25));
  cairo_restore(cr);
}

// The landmark of a region on its far hills at x: what the player remembers of the place.
static void landmark(cairo_t *cr, const Region &r, double x, double y, Rgb c, Rng &rng) {
  auto win = [&](double wx, double wy, double ww, double wh) {
    rrect(cr, wx, wy, ww, wh, 2); setc(cr, hex(0xffc45a), 0.85); cairo_fill(cr);
    glow(cr, wx + ww / 2, wy + wh / 2, 24, pal::amber, 0.3); setc(cr, c);
  };
  setc(cr, c);
  switch (r.props) {
    case 0:  // a chapel with a steeple
      cairo_rectangle(cr, x - 60, y - 70, 120, 70); cairo_move_to(cr, x - 70, y - 70); cairo_line_to(cr, x, y - 120);
      cairo_line_to(cr, x + 70, y - 70); cairo_rectangle(cr, x + 30, y - 150, 30, 90); cairo_move_to(cr, x + 24, y - 150);
      cairo_line_to(cr, x + 45, y - 210); cairo_line_to(cr, x + 66, y - 150); cairo_fill(cr);
      win(x - 12, y - 56, 20, 30); break;
    case 1:  // a huge willow
      tree(cr, x, y + 10, 3.2, c, rng.next()); break;
    case 2:  // a windmill
      cairo_move_to(cr, x - 36, y); cairo_line_to(cr, x - 22, y - 130); cairo_line_to(cr, x + 22, y - 130); cairo_line_to(cr, x + 36, y);
      cairo_fill(cr);
      cairo_save(cr); cairo_translate(cr, x, y - 130); cairo_rotate(cr, 0.4);
      for (int i = 0; i < 4; ++i) { cairo_rotate(cr, M_PI / 2); cairo_rectangle(cr, -3, 0, 6, 110); cairo_rectangle(cr, 3, 24, 20, 84); }
      cairo_fill(cr); cairo_restore(cr);
      win(x - 7, y - 80, 14, 18); break;
    case 3:  // a stepped temple
      for (int i = 0; i < 5; ++i) cairo_rectangle(cr, x - 150 + i * 26, y - 34 * (i + 1), 300 - i * 52, 36);
      cairo_fill(cr); win(x - 14, y - 190, 28, 26); break;
    case 4:  // snowy peaks
      for (int i = -1; i <= 1; ++i) {
        double px = x + i * 230, ph = 320 - std::abs(i) * 90;
        cairo_move_to(cr, px - 260, y); cairo_line_to(cr, px, y - ph); cairo_line_to(cr, px + 260, y); cairo_close_path(cr);
        setc(cr, c); cairo_fill(cr);
        cairo_move_to(cr, px - 70, y - ph + 86); cairo_line_to(cr, px, y - ph); cairo_line_to(cr, px + 70, y - ph + 86);
        cairo_line_to(cr, px + 30, y - ph + 70); cairo_line_to(cr, px, y - ph + 92); cairo_line_to(cr, px - 30, y - ph + 66);
        cairo_close_path(cr); setc(cr, hex(0xc8d4ee), 0.75); cairo_fill(cr);
      }
      break;
    case 5:  // a water tower
      cairo_rectangle(cr, x - 40, y - 170, 80, 60); cairo_move_to(cr, x - 48, y - 170); cairo_line_to(cr, x, y - 200);
      cairo_line_to(cr, x + 48, y - 170); cairo_fill(cr);
      cairo_move_to(cr, x - 34, y - 110); cairo_line_to(cr, x - 44, y); cairo_move_to(cr, x + 34, y - 110); cairo_line_to(cr, x + 44, y);
      cairo_move_to(cr, x - 38, y - 60); cairo_line_to(cr, x + 38, y - 10); cairo_move_to(cr, x + 38, y - 60); cairo_line_to(cr, x - 38, y - 10);
      cairo_set_line_width(cr, 6); cairo_stroke(cr); break;
    case 6:  // a lighthouse and its beam
      glow(cr, x, y - 200, 120, hex(0xfff0c0), 0.5);
      cairo_move_to(cr, x, y - 200); cairo_line_to(cr, x - 700, y - 260); cairo_line_to(cr, x - 700, y - 150); cairo_close_path(cr);
      { cairo_pattern_t *p = cairo_pattern_create_linear(x, 0, x - 700, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.22); cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.75, 0);
        cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p); }
      setc(cr, c);
      cairo_move_to(cr, x - 30, y); cairo_line_to(cr, x - 18, y - 180); cairo_line_to(cr, x + 18, y - 180); cairo_line_to(cr, x + 30, y);
      cairo_fill(cr);
      cairo_move_to(cr, x - 24, y - 180); cairo_line_to(cr, x, y - 230); cairo_line_to(cr, x + 24, y - 180); cairo_fill(cr);
      win(x - 12, y - 210, 24, 24); break;
    case 8:  // the haunted castle on its crag
      for (int i = -2; i <= 2; ++i) {
        double tx = x + i * 70, th = 200 + (2 - std::abs(i)) * 70;
        cairo_rectangle(cr, tx - 26, y - th, 52, th);
        cairo_move_to(cr, tx - 34, y - th); cairo_line_to(cr, tx, y - th - 70); cairo_line_to(cr, tx + 34, y - th);
      }
      cairo_rectangle(cr, x - 170, y - 150, 340, 150); cairo_fill(cr);
      for (int i = -2; i <= 2; ++i) if ((i + 5) % 2) win(x + i * 70 - 6, y - 180 - (2 - std::abs(i)) * 40, 12, 22);
      win(x - 40, y - 100, 14, 24); break;
    default: break;  // the volcano and the sea carry their own features
  }
}

// Paint region r over [x0, x1) of a scene h tall: sky, clouds, three hill layers fading into
// the haze, a landmark, props with moonlit rims, mist, ground and framing foreground props.
// `journey` paints one stretch of a long panorama: one moon every few regions and no big
// foreground props, which would stand in the trail. A journey leaves the sky to its caller, which
// paints one continuous sky behind all stretches. `moonX` places the moon (negative: anywhere).
static void paintRegion(cairo_t *cr, const Region &r, double x0, double x1, double h, uint32_t seed,
                        bool journey = false, double moonX = -1, Rgb journeyHaze = kJourneyHaze) {
  cairo_save(cr);
  cairo_rectangle(cr, x0, 0, x1 - x0, h);
  cairo_clip(cr);
  Rgb skyB = hex(r.skyBottom), rim = mix(hex(r.skyBottom), hex(0xfff4d0), 0.5);
  // Aerial perspective: on a journey every region's distance fades into the same air, so the
  // stretches read as one landscape receding; a single scene keeps its own sky colour there.
  Rgb haze = journey ? journeyHaze : skyB;
  cairo_pattern_t *p = nullptr;
  if (!journey) {
    p = vgrad(0, h * 0.7, hex(r.skyTop), skyB);
    cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  }
  Rng rng(seed);
  for (int i = 0; i < (int)((x1 - x0) * h / 5000); ++i) {
    double x = rng.range(x0, x1), y = rng.uni() * h * 0.45, rad = rng.range(0.6, 2.0);
    setc(cr, {1, 1, 0.92}, rng.range(0.2, 0.8) * (1 - y / (h * 0.5)));
    circle(cr, x, y, rad); cairo_fill(cr);
    if (rad > 1.8) glow(cr, x, y, 9, {1, 1, 0.9}, 0.35);
  }
  double mx = x0 + (x1 - x0) * (0.2 + 0.6 * rng.uni()), my = h * 0.16;
  if (moonX >= 0) mx = moonX;
  if (r.moon && (!journey || r.props == 0 || r.props == 4 || r.props == 8)) {
    glow(cr, mx, my, 320, skyB, 0.6, hex(0xfff4d0));
    circle(cr, mx, my, 56);
    p = cairo_pattern_create_radial(mx - 18, my - 18, 8, mx, my, 58);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.98, 0.9); cairo_pattern_add_color_stop_rgb(p, 1, 0.88, 0.83, 0.7);
    cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
    for (auto [cx, cy, cr2] : {std::tuple<double, double, double>{14, -10, 10}, {-18, 14, 7}, {20, 22, 5}, {-8, -24, 4}}) {
      circle(cr, mx + cx, my + cy, cr2); setc(cr, hex(0xd6ccae), 0.8); cairo_fill(cr);
    }
  } else if (r.props == 7) {
    glow(cr, (x0 + x1) / 2, h * 0.45, 700, hex(0xff5a1f), 0.6, hex(0xffc060));
  } else if (r.props == 9) {
    glow(cr, (x0 + x1) / 2, h * 0.55, 640, pal::amber, 0.8, hex(0xfff0c0));
    circle(cr, (x0 + x1) / 2, h * 0.55, 70); setc(cr, hex(0xfff0c0), 0.9); cairo_fill(cr);
  }
  for (int i = 0; i < (int)((x1 - x0) / 500) + 2; ++i)
    cloud(cr, rng.range(x0, x1), h * rng.range(0.12, 0.38), rng.range(260, 520), mix(skyB, hex(r.skyTop), 0.3), 0.35, rng);
  Rgb far = mix(hex(r.far), haze, journey ? 0.5 : 0.25), mid = journey ? mix(hex(r.mid), haze, 0.12) : hex(r.mid);
  ridge(cr, x0, x1, h * 0.53, h * 0.2, 0.0018, seed + 1, mix(far, haze, journey ? 0.55 : 0.3), h, rim, 0.18);
  double lx = x0 + (x1 - x0) * (rng.uni() < 0.5 ? rng.range(0.12, 0.3) : rng.range(0.7, 0.88));
  // on a journey the castle stands as far off as the other regions' landmarks, not over them
  double ls = journey && r.props == 8 ? 0.72 : 1.0;
  cairo_save(cr); cairo_translate(cr, lx, h * 0.56); cairo_scale(cr, ls, ls); cairo_translate(cr, -lx, -h * 0.56);
  landmark(cr, r, lx, h * 0.56, mix(far, mid, journey ? 0.6 : 0.45), rng);
  cairo_restore(cr);
  ridge(cr, x0, x1, h * 0.58, h * 0.14, 0.003, seed + 7, far, h, rim, 0.22);
  if (r.props == 7) {  // the volcano cone, its lava runs and the glow of the crater
    double vx = (x0 + x1) / 2;
    cairo_move_to(cr, vx - 520, h * 0.62); cairo_curve_to(cr, vx - 300, h * 0.5, vx - 140, h * 0.34, vx - 90, h * 0.28);
    cairo_line_to(cr, vx + 90, h * 0.28); cairo_curve_to(cr, vx + 140, h * 0.34, vx + 300, h * 0.5, vx + 520, h * 0.62);
    cairo_close_path(cr);
    cairo_pattern_t *vp = vgrad(h * 0.28, h * 0.62, hex(0x4a1c16), hex(0x2a0e0c));
    cairo_set_source(cr, vp); cairo_fill(cr); cairo_pattern_destroy(vp);
    for (int i = 0; i < 3; ++i) {
      double sx = vx + rng.range(-60, 60), ex = sx + rng.range(-200, 200);
      cairo_move_to(cr, sx, h * 0.29); cairo_curve_to(cr, sx + (ex - sx) * 0.3, h * 0.4, ex, h * 0.5, ex, h * 0.6);
      cairo_set_line_width(cr, 10); setc(cr, hex(0xff5a1f), 0.35); cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 3); setc(cr, hex(0xffc060), 0.8); cairo_stroke(cr);
    }
    glow(cr, vx, h * 0.28, 180, hex(0xff6a1f), 0.9, hex(0xffe08a));
    for (int i = 0; i < 4; ++i) cloud(cr, vx + rng.range(-80, 80), h * (0.2 - i * 0.05), 220 + i * 60, hex(0x3a2020), 0.5, rng);
  }
  // a haze band between the far and the middle hills
  p = vgrad(h * 0.5, h * 0.68, haze, haze, 0, journey ? 0.45 : 0.35);
  cairo_set_source(cr, p); cairo_rectangle(cr, x0, h * 0.5, x1 - x0, h * 0.18); cairo_fill(cr); cairo_pattern_destroy(p);
  ridge(cr, x0, x1, h * 0.68, h * 0.1, 0.004, seed + 2, mid, h, rim, 0.25);
  props(cr, r, x0, x1, h * 0.69, seed + 3, 1.5, shade(mid, 0.75), rim, 0.35);
  // ground with soft mist; the sea lies flat and shimmers instead
  Rgb g = hex(r.ground);
  if (r.props == 9 || r.props == 6) {
    p = vgrad(h * 0.7, h, g, shade(g, 0.55));
    cairo_set_source(cr, p); cairo_rectangle(cr, x0, h * 0.72, x1 - x0, h * 0.28); cairo_fill(cr); cairo_pattern_destroy(p);
  } else {
    ridge(cr, x0, x1, h * 0.76, h * 0.06, 0.0025, seed + 4, g, h, rim, 0.14);
  }
  if (r.props == 9 || r.props == 6) {
    for (int i = 0; i < (int)((x1 - x0) / 14); ++i) {
      double y = h * rng.range(0.73, 0.98), x = rng.range(x0, x1), l = rng.range(20, 90) * (y / h);
      double glint = r.props == 9 ? std::max(0.0, 1 - std::abs(x - (x0 + x1) / 2) / 500) : 0.3;
      cairo_move_to(cr, x - l / 2, y); cairo_line_to(cr, x + l / 2, y);
      cairo_set_line_width(cr, 2); setc(cr, mix(skyB, hex(0xfff0c0), glint), 0.12 + 0.3 * glint); cairo_stroke(cr);
    }
  } else {
    for (int i = 0; i < (int)((x1 - x0) / 9); ++i) {  // grass tufts along the bottom
      double x = rng.range(x0, x1), y = h * rng.range(0.76, 1.0), l = rng.range(6, 16) * (0.5 + y / h);
      cairo_move_to(cr, x, y); cairo_line_to(cr, x + rng.range(-4, 4), y - l);
      cairo_set_line_width(cr, 1.6); setc(cr, shade(g, rng.range(0.6, 1.5)), 0.6); cairo_stroke(cr);
    }
  }
  for (int i = 0; i < 6; ++i) {  // mist pools
    cairo_save(cr); cairo_translate(cr, rng.range(x0, x1), h * rng.range(0.64, 0.8)); cairo_scale(cr, 1, 0.3);
    glow(cr, 0, 0, rng.range(300, 520), haze, 0.22, haze); cairo_restore(cr);
  }
  for (int i = 0; i < (int)((x1 - x0) / 120); ++i)  // fireflies and will-o'-the-wisps
    glow(cr, rng.range(x0, x1), h * rng.range(0.6, 0.95), rng.range(6, 12), r.props == 9 ? hex(0xfff0c0) : hex(0xd8f070), 0.7);
  // foreground framing on both sides, dark and outlined in ink
  Rgb fg = shade(hex(r.ground), 0.45);
  if (!journey) {
    props(cr, r, x0, x0 + 240, h, seed + 5, 3.0, fg, rim, 0.25);
    props(cr, r, x1 - 260, x1, h, seed + 6, 3.0, fg, rim, 0.25);
  }
  cairo_restore(cr);
}

// Darken the middle of a level scene so that cards stand out, and the edges a little.
static void calmMiddle(cairo_t *cr, double w, double h, double a) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.55);
  cairo_scale(cr, 1.0, 0.62);
  glow(cr, 0, 0, w * 0.5, hex(0x0a0c18), a, hex(0x0a0c18));
  cairo_restore(cr);
  cairo_pattern_t *p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.4, w / 2, h / 2, w * 0.65);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
}

static void levelbg(cairo_t *cr, const Job &j) {
  int k = std::max(1, std::min(10, j.num)) - 1;
  paintRegion(cr, kRegions[k], 0, j.w, j.h, 1000 + k * 17);
  calmMiddle(cr, j.w, j.h, 0.55);
  textureNoise(cairo_get_target(cr), 0.06, 90, k + 3);
}
REGISTER("levelbg", levelbg);

static void graveyardHill(cairo_t *cr, double w, double h) {
  // the crooked house on the hill behind the menu buttons
  double x = w * 0.72, y = h * 0.62;
  cairo_move_to(cr, x - 90, y); cairo_line_to(cr, x - 90, y - 120); cairo_line_to(cr, x - 10, y - 200);
  cairo_line_to(cr, x + 80, y - 130); cairo_line_to(cr, x + 80, y); cairo_close_path(cr);
  setc(cr, hex(0x12142a)); cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    rrect(cr, x - 60 + i * 45, y - 100, 22, 30, 3); setc(cr, pal::amber, 0.85); cairo_fill(cr);
    glow(cr, x - 49 + i * 45, y - 85, 50, pal::amber, 0.35);
  }
}

static void menubg(cairo_t *cr, const Job &j) {
  // The logo that hangs at the top centre brings its own big moon, so the sky here has none:
  // only the moon's light, a soft glow behind the logo, over the stars and the clouds.
  Region sky = kRegions[0];
  sky.moon = false;
  paintRegion(cr, sky, 0, j.w, j.h, 77, false, j.w * 0.17);
  cairo_save(cr);
  cairo_translate(cr, j.w / 2, j.h * 0.1);
  cairo_scale(cr, 1.5, 1.0);
  glow(cr, 0, 0, j.h * 0.34, hex(kRegions[0].skyBottom), 0.3, hex(0xfff4d0));
  cairo_restore(cr);
  graveyardHill(cr, j.w, j.h);
  // a calm column for the logo and the buttons
  cairo_save(cr);
  cairo_translate(cr, j.w / 2, j.h * 0.6);
  cairo_scale(cr, 0.6, 1.0);
  glow(cr, 0, 0, j.h * 0.6, hex(0x0a0c18), 0.5, hex(0x0a0c18));
  cairo_restore(cr);
  textureNoise(cairo_get_target(cr), 0.05, 90, 5);
}
REGISTER("menubg", menubg);

// Additive layer: the lightning bolt, the lit sky and rim light; black elsewhere.
static void thunder(cairo_t *cr, const Job &j) {
  setc(cr, {0, 0, 0}); cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, j.w * 0.28, 0);
  cairo_scale(cr, 1, 0.5);
  glow(cr, 0, 0, 900, hex(0x3a4a8a), 0.8, hex(0x9ab0ff));
  cairo_restore(cr);
  Rng r(j.path);
  double x = j.w * 0.28, y = 0;
  cairo_move_to(cr, x, y);
  while (y < j.h * 0.55) {
    x += r.range(-50, 50); y += r.range(30, 70);
    cairo_line_to(cr, x, y);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 3; ++pass) {
    double lw[3] = {28, 10, 3};
    double al[3] = {0.15, 0.45, 1.0};
    cairo_set_line_width(cr, lw[pass]);
    setc(cr, pass == 2 ? Rgb{1, 1, 1} : hex(0x9ab8ff), al[pass]);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
  cairo_pattern_t *p = vgrad(j.h * 0.5, j.h, hex(0x202840), {0, 0, 0}, 0.6, 1.0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, j.h * 0.5, j.w, j.h * 0.5);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
REGISTER("thunder", thunder);

static void splash(cairo_t *cr, const Job &j) {
  moonSky(cr, j.w, j.h, pal::night, hex(0x0e1022), 9, true);
  glow(cr, j.w / 2, j.h / 2, 600, pal::teal, 0.6, hex(0x3a8a80));
  skullShape(cr, j.w / 2, j.h / 2 - 120, 180, pal::bone);
  outlinedText(cr, "MARROWDECK STUDIO", 64, j.w / 2, j.h / 2 + 120, 1, pal::bone, 4);
  outlinedText(cr, "cards, bones and a little courage", 34, j.w / 2, j.h / 2 + 180, 1, pal::amber, 3);
}
REGISTER("splash", splash);

// The game's title card: a fan of five cards under the name, lit by a lantern glow.
static void titlecard(cairo_t *cr, const Job &j) {
  moonSky(cr, j.w, j.h, pal::night, hex(0x0e1022), 21, true);
  glow(cr, j.w / 2, j.h * 0.62, 520, pal::amber, 0.35, hex(0xf6c46a));
  const int suits[5] = {2, 1, 4, 3, 1};
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, j.w / 2, j.h * 0.86);
    cairo_rotate(cr, (i - 2) * 0.22);
    cairo_translate(cr, 0, -330);
    softShadow(cr, 6, 14, 120, 170, 0.45);
    rrect(cr, -110, -160, 220, 320, 22);
    fillOutline(cr, pal::bone);
    suitPath(cr, suits[i], 0, 0, 120);
    setc(cr, suitColour(suits[i]));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  outlinedText(cr, "MARROWDECK", 150, j.w / 2, j.h * 0.22, 1, pal::bone, 8);
  outlinedText(cr, "a solitaire journey through the land of the restless", 36, j.w / 2,
               j.h * 0.22 + 80, 1, pal::amber, 3);
}
REGISTER("titlecard", titlecard);

// One continuous sky behind a journey of n stretches of width w / n: each stretch's sky colours
// sit at its centre and flow smoothly into the next, so no seam shows between regions.
static void journeySky(cairo_t *cr, double w, double h, const int *regions, int n, Rgb haze = kJourneyHaze) {
  auto across = [&](bool bottom) {
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, w, 0);
    for (int i = 0; i < n; ++i) {
      const Region &r = kRegions[regions[i]];
      Rgb c = bottom ? mix(hex(r.skyBottom), haze, 0.4) : hex(r.skyTop);
      cairo_pattern_add_color_stop_rgb(p, (i + 0.5) / n, c.r, c.g, c.b);
    }
    return p;
  };
  cairo_pattern_t *top = across(false), *bottom = across(true);
  cairo_set_source(cr, top); cairo_paint(cr);
  cairo_pattern_t *m = cairo_pattern_create_linear(0, 0, 0, h * 0.7);
  cairo_pattern_add_color_stop_rgba(m, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(m, 1, 0, 0, 0, 1);
  cairo_set_source(cr, bottom); cairo_mask(cr, m);
  cairo_pattern_destroy(m); cairo_pattern_destroy(top); cairo_pattern_destroy(bottom);
}

// A journey of n stretches under one sky: each stretch overlaps its neighbour by 240 px and
// fades in over it, so the hills and the ground blend from region to region. Every stretch is
// painted on its own copy of the shared sky, so that it is opaque where it cross-fades: the
// half-transparent haze and mist of two neighbours never add up into a light band at the seam.
static void journey(cairo_t *cr, double w, double h, const int *regions, int n, uint32_t seed, uint32_t step,
                    Rgb haze = kJourneyHaze) {
  journeySky(cr, w, h, regions, n, haze);
  double seg = w / n;
  for (int k = 0; k < n; ++k) {
    double x0 = k * seg - 120, x1 = (k + 1) * seg + 120, span = x1 - x0;
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, span, h); cairo_clip(cr);
    journeySky(cr, w, h, regions, n, haze);
    cairo_restore(cr);
    paintRegion(cr, kRegions[regions[k]], x0, x1, h, seed + k * step, true, -1, haze);
    cairo_pattern_t *g = cairo_pop_group(cr);
    cairo_pattern_t *m = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(m, 0, 0, 0, 0, k == 0 ? 1 : 0);
    cairo_pattern_add_color_stop_rgba(m, 240 / span, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(m, 1, 0, 0, 0, 1);
    cairo_save(cr);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x0, 0, span, h);
    cairo_clip(cr);
    cairo_mask(cr, m);
    cairo_restore(cr);
    cairo_pattern_destroy(m);
    cairo_pattern_destroy(g);
  }
}

// ---- the adventure map ----
// One continuous journey through the ten regions. The painted trail is a smooth curve through
// the level points of the map points file (the manifest's input for the map), so that the
// footsteps the game draws straight from point to point stay on it. The stretch from point 40
// to point 50, walked with the second set of footsteps, crosses a mountain bog on a boardwalk
// with a rope bridge in its middle; where the trail runs over the sea it is a pier, and it ends
// at the ship home beside the last point.

// The map points file read as the game reads it: 300 lines, x, y and kind of points 1 … 100;
// each line gives its leading integer (0 when it has none), missing lines give 0.
std::vector<MapPoint> readMapPoints(const std::string &file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + file);
  std::vector<long> v;
  std::string line;
  while (v.size() < 300 && std::getline(f, line)) v.push_back(std::strtol(line.c_str(), nullptr, 10));
  v.resize(300, 0);
  std::vector<MapPoint> p(100);
  for (int n = 0; n < 100; ++n) p[n] = {(double)v[3 * n], (double)v[3 * n + 1], (int)v[3 * n + 2]};
  return p;
}

namespace {
const int kBogFirst = 41, kBogLast = 50;        // levels whose footsteps cross the bog
const int kBridgeFirst = 45, kBridgeLast = 46;  // the rope bridge over its open water
const double kWaterline = 0.72;                 // where the sea starts in harbour and coast regions

// A sample of the painted trail: position, unit direction and the level whose footsteps lead
// along it (point seg - 1 to point seg; 1 before the first point, 101 beyond the last).
struct TrailSample { double x, y, dx, dy; int seg; };
}  // namespace

// The trail through the present points in level order, sampled every few pixels, with a lead-in
// from the left edge and a short tail beyond the last point (the end of the pier).
static std::vector<TrailSample> trailCurve(const std::vector<MapPoint> &all) {
  std::vector<MapPoint> p;
  std::vector<int> level;
  for (int n = 0; n < (int)all.size(); ++n)
    if (all[n].kind > 0) { p.push_back(all[n]); level.push_back(n + 1); }
  if (p.size() < 2) return {};
  size_t m = p.size();
  p.insert(p.begin(), MapPoint{-60, p[0].y + 30, 1});
  level.insert(level.begin(), level[0]);
  p.push_back({p[m].x + 0.6 * (p[m].x - p[m - 1].x), p[m].y + 0.6 * (p[m].y - p[m - 1].y), 1});
  level.push_back(101);
  // Catmull-Rom tangents, held short on tight bends so the curve never strays far from the
  // straight line between two points, where the footsteps are
  auto tangent = [&](size_t i, double chord) {
    const MapPoint &a = p[i == 0 ? 0 : i - 1], &b = p[std::min(i + 1, p.size() - 1)];
    double tx = (b.x - a.x) / 6, ty = (b.y - a.y) / 6, l = std::hypot(tx, ty), lim = 0.3 * chord;
    if (l > lim) { tx *= lim / l; ty *= lim / l; }
    return std::pair<double, double>(tx, ty);
  };
  std::vector<TrailSample> out;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const MapPoint &a = p[i], &b = p[i + 1];
    double chord = std::hypot(b.x - a.x, b.y - a.y);
    auto [t1x, t1y] = tangent(i, chord);
    auto [t2x, t2y] = tangent(i + 1, chord);
    double c1x = a.x + t1x, c1y = a.y + t1y, c2x = b.x - t2x, c2y = b.y - t2y;
    int steps = std::max(6, (int)(chord / 4));
    for (int k = (i == 0 ? 0 : 1); k <= steps; ++k) {
      double t = (double)k / steps, u = 1 - t;
      double x = u * u * u * a.x + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * b.x;
      double y = u * u * u * a.y + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * b.y;
      out.push_back({x, y, 1, 0, level[i + 1]});
    }
  }
  for (size_t i = 0; i < out.size(); ++i) {
    const TrailSample &a = out[i == 0 ? 0 : i - 1], &b = out[std::min(i + 1, out.size() - 1)];
    double l = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
    out[i].dx = (b.x - a.x) / l; out[i].dy = (b.y - a.y) / l;
  }
  return out;
}

static bool onBog(const TrailSample &s) { return s.seg >= kBogFirst && s.seg <= kBogLast; }
static bool onBridge(const TrailSample &s) { return s.seg >= kBridgeFirst && s.seg <= kBridgeLast; }
// Over the open sea of the harbour and coast regions (they paint water below the waterline).
static bool overSea(double x, double y, double w, double h) {
  int k = std::max(0, std::min(9, (int)(x / (w / 10))));
  return (kRegions[k].props == 6 || kRegions[k].props == 9) && y > h * kWaterline - 12;
}

// The trail's samples where `on` holds, as runs of lines, shifted by `off` to the trail's left
// and by (sx, sy).
static void runsPath(cairo_t *cr, const std::vector<TrailSample> &t, const std::function<bool(size_t)> &on,
                     double off = 0, double sx = 0, double sy = 0) {
  bool in = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!on(i)) { in = false; continue; }
    double x = t[i].x + t[i].dy * off + sx, y = t[i].y - t[i].dx * off + sy;
    if (in) cairo_line_to(cr, x, y); else cairo_move_to(cr, x, y);
    in = true;
  }
}

// Calls fn at every `every` pixels along the samples where `on` holds.
static void alongTrail(const std::vector<TrailSample> &t, double every, const std::function<bool(size_t)> &on,
                       const std::function<void(const TrailSample &)> &fn) {
  double acc = every;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!on(i)) { acc = every; continue; }
    if (i > 0) acc += std::hypot(t[i].x - t[i - 1].x, t[i].y - t[i - 1].y);
    if (acc >= every) { fn(t[i]); acc = 0; }
  }
}

static double distanceToTrail(const std::vector<TrailSample> &t, double x, double y) {
  double best = 1e9;
  for (const TrailSample &s : t) best = std::min(best, std::hypot(s.x - x, s.y - y));
  return best;
}

// The worn dirt path, soft enough that the point icons stay the brightest things on the way and
// light enough that the dark footsteps drawn over it show, with pebbles and tufts along its edges.
static void dirtPath(cairo_t *cr, const std::vector<TrailSample> &t, const std::function<bool(size_t)> &on, Rng &r) {
  struct Layer { double dy, lw; uint32_t c; double a; } layers[] = {
      {6, 70, 0x000000, 0.25}, {0, 62, 0x2a2218, 0.6}, {0, 50, 0x8a7250, 0.55}, {-4, 26, 0xb89a6a, 0.22}};
  for (const Layer &l : layers) {
    runsPath(cr, t, on, 0, 0, l.dy);
    cairo_set_line_width(cr, l.lw); setc(cr, hex(l.c), l.a); cairo_stroke(cr);
  }
  alongTrail(t, 7, on, [&](const TrailSample &s) {
    double side = r.uni() < 0.5 ? -1 : 1, off = side * r.range(20, 36);
    double x = s.x + s.dy * off + r.range(-4, 4), y = s.y - s.dx * off;
    if (r.uni() < 0.5) {
      cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, 1, 0.6);
      circle(cr, 0, 0, r.range(2, 5)); cairo_restore(cr);
      setc(cr, hex(0x9a8a70), r.range(0.3, 0.6)); cairo_fill(cr);
    } else {
      for (int k = -1; k <= 1; ++k) { cairo_move_to(cr, x + k * 3, y); cairo_line_to(cr, x + k * 5, y - r.range(6, 12)); }
      cairo_set_line_width(cr, 1.5); setc(cr, hex(0x3a4a2a), 0.6); cairo_stroke(cr);
    }
  });
}

// The bog under the boardwalk: pools of peaty water with a muddy bank, glints of the sky, lily
// pads, reeds along the banks and low mist.
static void bog(cairo_t *cr, const std::vector<TrailSample> &t, double h) {
  Rng r("map/bog");
  struct Blob { double x, y, rx, ry; };
  std::vector<Blob> blobs;
  // the pools narrow towards both ends of the stretch, so that the dirt path leaves dry land at
  // the first point and reaches it again at the last
  double length = 0, at = 0;
  for (size_t i = 1; i < t.size(); ++i)
    if (onBog(t[i])) length += std::hypot(t[i].x - t[i - 1].x, t[i].y - t[i - 1].y);
  const double every = 34;
  alongTrail(t, every, [&](size_t i) { return onBog(t[i]); }, [&](const TrailSample &s) {
    double f = std::min(1.0, std::min(at, length - at) / 170);
    at += every;
    blobs.push_back({s.x + r.range(-24, 24) * f, s.y + r.range(0, 26) * f, r.range(90, 150) * (0.3 + 0.7 * f),
                     r.range(40, 64) * (0.4 + 0.6 * f)});
    if (r.uni() < 0.3 && f >= 1)  // a side pool now and then
      blobs.push_back({s.x + r.range(-80, 80), s.y + r.range(60, 110), r.range(60, 110), r.range(26, 40)});
  });
  if (blobs.empty()) return;
  auto pools = [&](double grow) {
    for (const Blob &b : blobs) {
      cairo_save(cr); cairo_translate(cr, b.x, b.y); cairo_scale(cr, 1, (b.ry + grow * 0.5) / (b.rx + grow));
      circle(cr, 0, 0, b.rx + grow); cairo_restore(cr);
    }
  };
  double top = h, bottom = 0;
  for (const Blob &b : blobs) { top = std::min(top, b.y - b.ry); bottom = std::max(bottom, b.y + b.ry); }
  pools(22); setc(cr, hex(0x2a2a1c), 0.55); cairo_fill(cr);  // the soft wet edge
  pools(12); setc(cr, hex(0x3a3322)); cairo_fill(cr);        // the muddy bank
  pools(0);
  cairo_pattern_t *p = vgrad(top, bottom, hex(0x2a4a52), hex(0x122428));
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < (int)blobs.size() * 6; ++i) {  // glints of the pale sky
    const Blob &b = blobs[r.next() % blobs.size()];
    double x = b.x + r.range(-b.rx, b.rx), y = b.y + r.range(-b.ry, b.ry), l = r.range(14, 46);
    cairo_move_to(cr, x - l / 2, y); cairo_line_to(cr, x + l / 2, y);
    cairo_set_line_width(cr, 2); setc(cr, hex(0xc8d4ee), r.range(0.12, 0.3)); cairo_stroke(cr);
  }
  for (int i = 0; i < (int)blobs.size() * 2; ++i) {  // lily pads, away from the boards
    const Blob &b = blobs[r.next() % blobs.size()];
    double x = b.x + r.range(-b.rx, b.rx) * 0.8, y = b.y + r.range(-b.ry, b.ry) * 0.8, pr = r.range(7, 13);
    if (distanceToTrail(t, x, y) < 40) continue;
    double a = r.range(0, 2 * M_PI);
    cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, 1, 0.5);
    cairo_move_to(cr, 0, 0); cairo_arc(cr, 0, 0, pr, a + 0.5, a + 2 * M_PI - 0.1); cairo_close_path(cr);
    cairo_restore(cr);
    fillOutline(cr, hex(0x4a7a3a), 1.2, hex(0x1a2a14));
    if (r.uni() < 0.15) { circle(cr, x + 2, y - 2, 3); setc(cr, hex(0xf0d8e8)); cairo_fill(cr); }
  }
  cairo_restore(cr);
  // reeds and bulrushes along the banks, never in the boardwalk's way
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < (int)blobs.size() * 5; ++i) {
    const Blob &b = blobs[r.next() % blobs.size()];
    double a = r.range(0, 2 * M_PI), x = b.x + (b.rx + 4) * std::cos(a), y = b.y + (b.ry + 2) * std::sin(a);
    if (distanceToTrail(t, x, y) < 44) continue;
    for (int k = 0; k < 4; ++k) {
      double bx = x + k * 4 - 6, tip = y - r.range(22, 46), bend = r.range(-7, 7);
      cairo_move_to(cr, bx, y); cairo_curve_to(cr, bx, y - 12, bx + bend, tip + 8, bx + bend, tip);
      cairo_set_line_width(cr, 2); setc(cr, hex(0x3e5a2c), 0.9); cairo_stroke(cr);
      if (r.uni() < 0.35) { rrect(cr, bx + bend - 2.5, tip - 2, 5, 12, 2.5); setc(cr, hex(0x4a3020)); cairo_fill(cr); }
    }
  }
  for (int i = 0; i < (int)blobs.size() / 2 + 1; ++i) {  // mist lying on the water
    const Blob &b = blobs[r.next() % blobs.size()];
    cairo_save(cr); cairo_translate(cr, b.x, b.y - 10); cairo_scale(cr, 1, 0.3);
    glow(cr, 0, 0, r.range(120, 200), hex(0xb8c8d8), 0.16, hex(0xd8e4ee)); cairo_restore(cr);
  }
}

// A deck of planks across the trail where `on` holds, on posts standing in the water; `ropes`
// adds the handrails of a rope bridge.
static void boardwalk(cairo_t *cr, const std::vector<TrailSample> &t, const std::function<bool(size_t)> &on,
                      const std::function<bool(size_t)> &ropes, uint32_t seed) {
  Rng r(seed);
  const double half = 25;
  runsPath(cr, t, on, 0, 0, 10);  // the deck's shadow on the water
  cairo_set_line_width(cr, 56); setc(cr, {0, 0, 0}, 0.3); cairo_stroke(cr);
  alongTrail(t, 46, on, [&](const TrailSample &s) {  // posts under the deck, with a ripple
    for (int side : {-1, 1}) {
      double x = s.x + s.dy * half * side * 0.8, y = s.y - s.dx * half * side * 0.8;
      cairo_save(cr); cairo_translate(cr, x, y + 20); cairo_scale(cr, 1, 0.35);
      circle(cr, 0, 0, 9); cairo_restore(cr);
      setc(cr, hex(0xc8d4ee), 0.25); cairo_set_line_width(cr, 1.5); cairo_stroke(cr);
      rrect(cr, x - 3.5, y - 2, 7, 22, 2); fillOutline(cr, hex(0x4a3422), 1.5);
    }
  });
  for (int side : {-1, 1}) {  // the beams under the planks
    runsPath(cr, t, on, side * (half - 4));
    cairo_set_line_width(cr, 7); setc(cr, hex(0x3a2818)); cairo_stroke(cr);
  }
  alongTrail(t, 11.5, on, [&](const TrailSample &s) {  // the planks
    double ax = s.dx * 4.8, ay = s.dy * 4.8, cx = -s.dy * (half + r.range(-3, 3)), cy = s.dx * (half + r.range(-3, 3));
    double jx = r.range(-1.5, 1.5), jy = r.range(-1.5, 1.5);
    cairo_move_to(cr, s.x - ax - cx + jx, s.y - ay - cy + jy); cairo_line_to(cr, s.x + ax - cx, s.y + ay - cy);
    cairo_line_to(cr, s.x + ax + cx, s.y + ay + cy); cairo_line_to(cr, s.x - ax + cx - jx, s.y - ay + cy - jy);
    cairo_close_path(cr);
    fillOutline(cr, shade(hex(0x8a6a48), r.range(0.7, 1.08)), 1.4);
  });
  // the rope bridge: posts at both edges with sagging ropes between their tops
  std::vector<std::pair<double, double>> tops[2];
  alongTrail(t, 58, ropes, [&](const TrailSample &s) {
    for (int side = 0; side < 2; ++side) {
      double sg = side ? 1 : -1, x = s.x + s.dy * half * sg, y = s.y - s.dx * half * sg;
      rrect(cr, x - 4, y - 34, 8, 38, 2); fillOutline(cr, hex(0x5a4028), 1.8);
      tops[side].push_back({x, y - 30});
    }
  });
  for (auto &line : tops)
    for (size_t i = 1; i < line.size(); ++i) {
      auto [x0, y0] = line[i - 1];
      auto [x1, y1] = line[i];
      cairo_move_to(cr, x0, y0); cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + 14, x1 - (x1 - x0) / 3, y1 + 14, x1, y1);
      cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 2); setc(cr, hex(0xc8a878)); cairo_stroke(cr);
    }
}

void storyShip(cairo_t *cr);

static void map(cairo_t *cr, const Job &j) {
  if (j.inputs.empty()) throw std::runtime_error("the map needs the map points file as its input");
  std::vector<TrailSample> t = trailCurve(readMapPoints(j.inputs.front()));
  if (t.empty()) throw std::runtime_error("the map points file holds fewer than two points");
  const int order[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  journey(cr, j.w, j.h, order, 10, 500, 31);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // the ship home, moored beyond the end of the pier
  const TrailSample &end = t.back();
  cairo_save(cr);
  cairo_translate(cr, std::min(end.x + 130, j.w - 130.0), end.y - 40);
  cairo_scale(cr, 0.5, 0.5);
  storyShip(cr);
  cairo_restore(cr);
  bog(cr, t, j.h);
  auto water = [&](size_t i) { return onBog(t[i]) || overSea(t[i].x, t[i].y, j.w, j.h); };
  // the boards start and end under the points, where the dirt path meets them
  auto dirt = [&](size_t i) {
    return !water(i) || (i > 0 && !water(i - 1)) || (i + 1 < t.size() && !water(i + 1));
  };
  Rng pr(j.path);
  dirtPath(cr, t, dirt, pr);
  boardwalk(cr, t, water, [&](size_t i) { return onBridge(t[i]); }, 77);
  textureNoise(cairo_get_target(cr), 0.05, 120, 11);
}
REGISTER("map", map);

// Story panoramas. stbg1 flies over the island with the helicopter in the
// sky, stbg2 is the view from above ending at the harbour with the ship home, stbg3 is the open
// sky the helicopter shakes in, high above the jungle.
void storyHelicopter(cairo_t *cr, bool rotorBlur);
void storyShip(cairo_t *cr);
static void story(cairo_t *cr, const Job &j) {
  const std::string &p = j.path;
  if (p.find("stbg3") != std::string::npos) {
    const int order[3] = {9, 3, 7};
    journeySky(cr, j.w, j.h, order, 3);
    Rng r(p);
    ridge(cr, 0, j.w, j.h * 0.9, j.h * 0.12, 0.002, 33, hex(0x245a3a), j.h, hex(0xf2a96a), 0.3);
    for (int i = 0; i < 14; ++i)  // clouds rushing past
      cloud(cr, r.range(-200, j.w), r.range(60, j.h * 0.8), r.range(300, 700), hex(0xf0d0c0), r.range(0.2, 0.5), r);
    for (int i = 0; i < 40; ++i) {
      double y = r.range(0, j.h), x = r.range(0, j.w), l = r.range(80, 300);
      cairo_move_to(cr, x, y); cairo_line_to(cr, x + l, y);
      cairo_set_line_width(cr, 2); setc(cr, {1, 1, 1}, r.range(0.08, 0.2)); cairo_stroke(cr);
    }
    textureNoise(cairo_get_target(cr), 0.05, 100, 23);
    return;
  }
  int k = p.find("stbg1") != std::string::npos ? 9 : 0;
  int n = std::max(1, j.w / 1000);
  int order[10];
  const int tour[5] = {0, 0, 1, 3, 6};  // stbg2: graveyards, swamps, jungle ruins, the harbour
  for (int i = 0; i < n && i < 10; ++i) order[i] = k == 9 ? (i < 2 ? 9 : 3) : tour[i % 5];
  // the flight over the bay happens at dawn: its air is warmed by the rising sun
  journey(cr, j.w, j.h, order, n, 300 + k, 7, k == 9 ? mix(kJourneyHaze, hex(0xf2a96a), 0.45) : kJourneyHaze);
  cairo_save(cr);
  if (k == 9) {  // the sightseeing flight over the bay
    cairo_translate(cr, 2700, 300); cairo_scale(cr, 0.4, 0.4); storyHelicopter(cr, true);
  } else {  // the last ship home, at anchor in the harbour
    cairo_translate(cr, j.w - 420, j.h * 0.8); cairo_scale(cr, 0.6, 0.6); storyShip(cr);
  }
  cairo_restore(cr);
  textureNoise(cairo_get_target(cr), 0.05, 100, 21);
}
REGISTER("story", story);

// The shop: a warm cellar with shelves; firebg is the same scene lit by the fireplace.
static void shopbg(cairo_t *cr, const Job &j) {
  bool fire = j.stem == "firebg";
  cairo_pattern_t *p = vgrad(0, j.h, hex(0x2a1e22), hex(0x120c10));
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  // planks
  for (int i = 0; i < 24; ++i) {
    cairo_rectangle(cr, i * 80, 0, 78, j.h * 0.72);
    setc(cr, shade(hex(0x4a3328), 0.8 + 0.1 * ((i * 7) % 3)));
    cairo_fill(cr);
  }
  plankTexture(cr, 0, 0, j.w, j.h * 0.72, 4);
  // shelves with jars
  Rng r(j.stem == "firebg" ? "shop" : "shop");
  for (int s = 0; s < 2; ++s) {
    double y = 260 + s * 200;
    for (int side = 0; side < 2; ++side) {
      double x0 = side ? j.w - 560 : 80;
      rrect(cr, x0, y, 480, 18, 4); fillOutline(cr, pal::wood, 3);
      for (int k = 0; k < 6; ++k) {
        double x = x0 + 30 + k * 75, hh = r.range(50, 90);
        rrect(cr, x, y - hh, 50, hh, 10);
        Rgb c = mix(pal::teal, pal::moss, r.uni());
        fillOutline(cr, c, 3);
        glow(cr, x + 25, y - hh / 2, 40, c, 0.5);
      }
    }
  }
  // floor
  p = vgrad(j.h * 0.72, j.h, hex(0x3a2a20), hex(0x1a120e));
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, j.h * 0.72, j.w, j.h * 0.28); cairo_fill(cr); cairo_pattern_destroy(p);
  // fireplace in the middle back
  rrect(cr, j.w / 2 - 220, j.h * 0.42, 440, 300, 20); fillOutline(cr, hex(0x5a4a48), 4);
  rrect(cr, j.w / 2 - 150, j.h * 0.5, 300, 220, 60); setc(cr, hex(0x140a08)); cairo_fill(cr);
  double fl = fire ? 1.0 : 0.55;
  glow(cr, j.w / 2, j.h * 0.68, 160, hex(0xff6a1f), fl, hex(0xffe08a));
  glow(cr, j.w / 2, j.h * 0.6, 900, pal::amber, fire ? 0.45 : 0.18);
  calmMiddle(cr, j.w, j.h, 0.25);
  textureNoise(cairo_get_target(cr), 0.05, 80, 31);
}
REGISTER("shopbg", shopbg);

// Room 2: the outside view behind the station window: sky, peaks and the cable.
static void room2bg(cairo_t *cr, const Job &j) {
  paintRegion(cr, kRegions[4], 0, j.w, j.h, 622);
  cairo_move_to(cr, 0, j.h * 0.55); cairo_line_to(cr, j.w, j.h * 0.1);
  cairo_set_line_width(cr, 6); setc(cr, pal::ink); cairo_stroke(cr);
}
REGISTER("room2bg", room2bg);
