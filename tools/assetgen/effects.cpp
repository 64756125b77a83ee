// Effect pictures and strips: glows, rings, stars, confetti, feathers, dirt, smoke, blasts,
// explosions, puffs and the tool animations. Glows fall off smoothly to nothing.
#include <cmath>

#include "draw.h"
#include "icons.h"

// Colour n of the effect tints: 1 red, 2 green, 3 violet, 4 yellow, 5 light blue, 6 orange,
// 7 gold-white, 8 brown-grey, 9 magenta.
static Rgb effectColour(int n) {
  static const uint32_t c[10] = {0xffffff, 0xff4a3a, 0x6adf4a, 0x9a6aff, 0xffe04a, 0x6ad0ff,
                                 0xff9a2a, 0xfff0b0, 0x9a8a7a, 0xff4ad8};
  return hex(c[(n >= 1 && n <= 9) ? n : 0]);
}

static void glowdot(cairo_t *cr, const Job &j) {
  Rgb c = j.stem.rfind("glb", 0) == 0 ? effectColour(j.num)
        : j.stem == "glowworm" ? hex(0xc8ff6a) : j.stem == "lampon" ? pal::amber
        : j.stem == "pofbubbleglow" ? hex(0xff6a4a) : hex(0xfff0c0);
  glow(cr, j.w / 2.0, j.h / 2.0, j.w / 2.0, c, 1.0);
}
REGISTER("glowdot", glowdot);

static void ring(cairo_t *cr, const Job &j) {
  Rgb c = effectColour(j.num);
  double cx = j.w / 2.0, r = j.w * 0.36;
  cairo_pattern_t *p = cairo_pattern_create_radial(cx, cx, r - 22, cx, cx, r + 22);
  for (int i = 0; i <= 12; ++i) {
    double t = i / 12.0, d = (t - 0.5) * 2, a = std::exp(-d * d * 4) * (1 - d * d);
    Rgb col = mix({1, 1, 1}, c, std::fabs(d) * 1.5 > 1 ? 1 : std::fabs(d) * 1.5);
    cairo_pattern_add_color_stop_rgba(p, t, col.r, col.g, col.b, a);
  }
  cairo_set_source(cr, p);
  circle(cr, cx, cx, r + 22);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
REGISTER("ring", ring);

static void fxstar(cairo_t *cr, const Job &j) {
  Rgb c = j.stem == "star" ? effectColour(7) : effectColour(j.num);
  glow(cr, j.w / 2.0, j.h / 2.0, j.w / 2.0, c, 0.6);
  starPath(cr, j.w / 2.0, j.h / 2.0, j.w * 0.36, 0.45, 5);
  fillGradOutline(cr, 0, j.h, mix(c, {1, 1, 1}, 0.6), c, 1.5, shade(c, 0.4));
}
REGISTER("fxstar", fxstar);

static void twinkle(cairo_t *cr, const Job &j) {
  double c = j.w / 2.0;
  glow(cr, c, c, c, hex(0xfff0b0), 0.8);
  starPath(cr, c, c, c * 0.9, 0.12, 4);
  setc(cr, {1, 1, 1}); cairo_fill(cr);
}
REGISTER("twinkle", twinkle);

static void konfetti(cairo_t *cr, const Job &j) {
  Rgb c = effectColour(j.num == 3 ? 5 : j.num == 2 ? 4 : j.num);
  rrect(cr, 2, 2, j.w - 4, j.h - 4, 3);
  fillGradOutline(cr, 0, j.h, mix(c, {1, 1, 1}, 0.3), c, 1, shade(c, 0.5));
}
REGISTER("konfetti", konfetti);

static void feather(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_scale(cr, j.w / 104.0, j.h / 40.0);
  iconFeather(cr);
}
REGISTER("feather", feather);

static void dirt(cairo_t *cr, const Job &j) {
  Rgb c = j.num == 1 ? hex(0xff6a1f) : j.num == 2 ? pal::moss : j.num == 4 ? hex(0xd8b06a)
        : j.num == 8 ? hex(0x2a2630) : j.num == 9 ? hex(0x9aa0ae) : hex(0x8a8078);
  Rng r(j.path);
  cairo_move_to(cr, j.w / 2.0 + 9, j.h / 2.0);
  for (int i = 1; i < 7; ++i) {
    double a = i * M_PI / 3.5, rr = r.range(6, 10);
    cairo_line_to(cr, j.w / 2.0 + rr * cos(a), j.h / 2.0 + rr * sin(a));
  }
  cairo_close_path(cr);
  fillOutline(cr, c, 1.5);
}
REGISTER("dirt", dirt);

static void leaf(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_scale(cr, j.w / 56.0, j.h / 36.0);
  iconLeaf(cr, (j.num % 3) / 2.0);
}
REGISTER("leaf", leaf);

static void chainpart(cairo_t *cr, const Job &j) {
  // one or two links, small enough to stay inside the canvas at any of the six tilts
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_rotate(cr, (j.num - 3) * 0.15);
  cairo_scale(cr, 0.6, 0.6);
  iconChain(cr, 0, 26.0 * (j.num % 2));
}
REGISTER("chainpart", chainpart);

static void cardpart(cairo_t *cr, const Job &j) {
  Rng r(j.path);
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, j.w - 6 - r.range(0, 20), 4 + r.range(0, 14));
  cairo_line_to(cr, j.w - 4, j.h * 0.6);
  cairo_line_to(cr, j.w * 0.4, j.h - 6);
  cairo_line_to(cr, 4, j.h - 20);
  cairo_close_path(cr);
  fillOutline(cr, pal::bone, 3);
  cairo_move_to(cr, 14, 14); cairo_line_to(cr, j.w - 24, 16);
  cairo_set_line_width(cr, 2); setc(cr, pal::berry, 0.5); cairo_stroke(cr);
}
REGISTER("cardpart", cardpart);

static void oildrop(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, 4, j.h / 2.0);
  cairo_curve_to(cr, 20, 6, j.w - 6, 2, j.w - 4, j.h / 2.0);
  cairo_curve_to(cr, j.w - 6, j.h - 2, 20, j.h - 6, 4, j.h / 2.0);
  fillGradOutline(cr, 0, j.h, hex(0x4a4258), hex(0x141018), 2);
  circle(cr, j.w - 18, j.h / 2.0 - 6, 4); setc(cr, {1, 1, 1}, 0.6); cairo_fill(cr);
}
REGISTER("oildrop", oildrop);

// The trail behind a rising spark: the game draws it at 50 times its width in height, so the
// glow is squashed to a flat ellipse here; stretched, it becomes a short soft mote around the
// spark instead of a long hard line.
static void sparktrail(cairo_t *cr, const Job &j) {
  Rgb c = effectColour(j.num);
  cairo_save(cr);
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_scale(cr, 1, 0.14);
  glow(cr, 0, 0, j.w / 2.0, c, 1.0, mix(c, {1, 1, 1}, 0.3));
  cairo_restore(cr);
}
REGISTER("sparktrail", sparktrail);

// A soft cloud made of overlapping puffs; used for smoke and story smoke.
static void cloud(cairo_t *cr, double cx, double cy, double r, Rgb c, double a, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    double ang = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.5);
    glow(cr, cx + d * cos(ang), cy + d * sin(ang) * 0.7, r * rng.range(0.4, 0.6), c, a * 0.5, mix(c, {1, 1, 1}, 0.3));
  }
}

// The popups' drifting smoke: the game lays four of these, twice enlarged, along the bottom
// edge behind every popup, so a cloud must stay darker and fainter than the popup itself. Many
// faint dusky puffs with no white core, kept clear of the picture's edge (no straight cut
// shows when the cloud turns), add up to a soft haze of at most about 40 % cover.
static void smokecloud(cairo_t *cr, const Job &j) {
  Rng rng((uint32_t)hashStr(j.path));
  double c = j.w / 2.0, r = j.w / 2.0;
  Rgb dusk = hex(0x363c54), core = hex(0x464c68);
  for (int i = 0; i < 28; ++i) {
    double ang = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.38);
    glow(cr, c + d * cos(ang), c + d * sin(ang) * 0.6, r * rng.range(0.35, 0.58), dusk, 0.11, core);
  }
}
REGISTER("smokecloud", smokecloud);

static void smokepuff(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int, double t) {
    double r = j.cw * (0.15 + 0.3 * t);
    cloud(cr, j.cw / 2.0, j.ch / 2.0 - 60 * t, r, hex(0xb0b4c4), 1 - t * 0.9, 99);
  });
}
REGISTER("smokepuff", smokepuff);

// Grey-white hit flash: a burst ring that expands and fades (tinted by the game).
static void pofhit(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int, double t) {
    double c = j.cw / 2.0;
    glow(cr, c, c, c * (0.3 + 0.7 * t), {0.9, 0.9, 0.9}, 1 - t);
    for (int k = 0; k < 8; ++k) {
      double a = k * M_PI / 4, r0 = c * (0.2 + 0.6 * t), r1 = r0 + c * 0.25 * (1 - t);
      cairo_move_to(cr, c + r0 * cos(a), c + r0 * sin(a)); cairo_line_to(cr, c + r1 * cos(a), c + r1 * sin(a));
    }
    cairo_set_line_width(cr, 4); cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setc(cr, {1, 1, 1}, 1 - t); cairo_stroke(cr);
  });
}
REGISTER("pofhit", pofhit);

static void poftrace(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int, double t) {
    double c = j.cw / 2.0;
    glow(cr, c, c, c * (0.5 + 0.5 * t), {1, 1, 1}, 1 - t * 0.95);
  });
}
REGISTER("poftrace", poftrace);

// The satisfied zombie vanishes in a puff of green smoke with little stars.
static void bosskill(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int i, double t) {
    double c = j.cw / 2.0;
    cloud(cr, c, c, c * (0.3 + 0.6 * t), mix(pal::moss, hex(0xd8e0c8), t), 1 - t, 7 + i % 3);
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * M_PI / 5 + t * 2, r = c * 0.8 * t;
      starPath(cr, c + r * cos(a), c + r * sin(a), 10 * (1 - t) + 2, 0.45, 5);
      setc(cr, pal::gold, 1 - t); cairo_fill(cr);
    }
  });
}
REGISTER("bosskill", bosskill);

static void blast(cairo_t *cr, const Job &j) {
  bool cannon = j.stem == "cannonfire";
  forCells(cr, j, [&](int i, double t) {
    double c = j.cw / 2.0;
    glow(cr, c, c, c * (0.5 + 0.5 * t), cannon ? hex(0xff8a2a) : hex(0xffd04a), 1 - 0.7 * t);
    Rng r(i + 3);
    for (int k = 0; k < 14; ++k) {
      double a = r.range(0, 2 * M_PI), len = c * r.range(0.4, 0.9) * (0.6 + 0.4 * t);
      cairo_move_to(cr, c, c); cairo_line_to(cr, c + len * cos(a), c + len * sin(a));
    }
    cairo_set_line_width(cr, 5); cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setc(cr, hex(0xfff0b0), 1 - t); cairo_stroke(cr);
  });
}
REGISTER("blast", blast);

// Unlock burst and sticker sparkle: a glowing ring that implodes, then sparkles.
static void implosion(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int, double t) {
    double c = j.cw / 2.0, r = c * (0.9 - 0.6 * t);
    cairo_set_line_width(cr, 8 * (1 - t) + 1);
    circle(cr, c, c, r); setc(cr, hex(0xfff0b0), 1 - t); cairo_stroke(cr);
    glow(cr, c, c, c * (0.3 + 0.5 * std::sin(t * M_PI)), hex(0xffd04a), std::sin(t * M_PI));
    for (int k = 0; k < 6; ++k) {
      double a = k * M_PI / 3 + t * 3;
      starPath(cr, c + r * cos(a), c + r * sin(a), 8 * (1 - t) + 1, 0.4, 4);
      setc(cr, {1, 1, 1}, 1 - t); cairo_fill(cr);
    }
  });
}
REGISTER("implosion", implosion);

// Bomb explosion: the centre sits 35 px right of and 12 px above the cell centre (it is
// drawn at scale 2 at the bomb's position moved by (-70, +25)).
static void explosion(cairo_t *cr, const Job &j) {
  forCells(cr, j, [&](int i, double t) {
    double cx = j.cw / 2.0 + 35, cy = j.ch / 2.0 - 12;
    double grow = std::min(1.0, t * 3);
    glow(cr, cx, cy, 110 * grow + 10, hex(0xff6a1f), std::max(0.0, 1 - t * 1.2), hex(0xfff0b0));
    cloud(cr, cx, cy - 30 * t, 60 + 50 * t, mix(hex(0x5a4a48), hex(0x2a2630), t), std::max(0.0, (t - 0.2) * 1.5) * (1 - t) * 2, 17 + i % 4);
    Rng r(i / 4 + 1);
    for (int k = 0; k < 10; ++k) {
      double a = r.range(0, 2 * M_PI), d = 20 + 100 * t;
      circle(cr, cx + d * cos(a), cy + d * sin(a), 4 * (1 - t) + 0.5);
      setc(cr, hex(0xffd04a), 1 - t); cairo_fill(cr);
    }
  });
}
REGISTER("explosion", explosion);

// Undo wash: a soft noise tile that joins itself when mirrored (symmetric in x and y).
static void undowash(cairo_t *cr, const Job &j) {
  cairo_surface_t *s = cairo_get_target(cr);
  cairo_surface_flush(s);
  unsigned char *d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < j.h; ++y)
    for (int x = 0; x < j.w; ++x) {
      double u = std::min(x, j.w - 1 - x), v = std::min(y, j.h - 1 - y);
      double n = fbm(u / 40.0, v / 40.0, 5, 3);
      unsigned a = (unsigned)(255 * std::max(0.0, n - 0.3) * 0.9);
      unsigned r = a * 150 / 255, g = a * 190 / 255, b = a;
      ((uint32_t *)(d + y * stride))[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  cairo_surface_mark_dirty(s);
}
REGISTER("undowash", undowash);

static void undostreaks(cairo_t *cr, const Job &j) {
  Rng r(j.path);
  for (int i = 0; i < 7; ++i) {
    double x = r.range(10, j.w - 10), y = r.range(0, j.h), len = r.range(40, 120);
    cairo_pattern_t *p = vgrad(y, y + len, {0.7, 0.8, 1}, {0.7, 0.8, 1}, 0.7, 0);
    cairo_set_source(cr, p);
    rrect(cr, x - 2, y, 4, len, 2); cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}
REGISTER("undostreaks", undostreaks);

// Ball 1 sits cold in the barrel, ball 2 glows with a spitting fuse, ball 3 flies left
// trailing fire and smoke.
static void cannonball(cairo_t *cr, const Job &j) {
  double c = j.w / 2.0, r = c * (j.num == 3 ? 0.42 : 0.5), bx = j.num == 3 ? c * 0.8 : c;
  if (j.num == 3) {
    for (int i = 0; i < 3; ++i) {  // motion streaks to the right
      double y = c + (i - 1) * r * 0.6;
      cairo_pattern_t *p = cairo_pattern_create_linear(bx, 0, j.w, 0);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.75, 0.3, 0.85);
      cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.45, 0.1, 0);
      cairo_set_source(cr, p); cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, bx, y); cairo_line_to(cr, j.w - 1 - std::abs(i - 1) * 6, y);
      cairo_set_line_width(cr, i == 1 ? r * 0.9 : r * 0.4); cairo_stroke(cr); cairo_pattern_destroy(p);
    }
  }
  if (j.num == 2) glow(cr, c, c, c, hex(0xff6a1f), 0.7, hex(0xffd070));
  circle(cr, bx, c, r);
  cairo_pattern_t *p = cairo_pattern_create_radial(bx - r * 0.35, c - r * 0.35, 1, bx, c, r);
  if (j.num == 1) {
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.57, 0.66);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.1, 0.14);
  } else {  // heated: a red-hot rim
    cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.35, 0.16, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.2, 0.05);
  }
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2); setc(cr, pal::ink); cairo_stroke(cr);
  if (j.num == 2) {  // the fuse and its spark
    cairo_move_to(cr, c + r * 0.5, c - r * 0.75); cairo_curve_to(cr, c + r * 0.8, c - r * 1.2, c + r * 1.1, c - r * 1.1, c + r * 1.2, c - r * 1.4);
    cairo_set_line_width(cr, 2.5); setc(cr, hex(0x5a3a20)); cairo_stroke(cr);
    glow(cr, c + r * 1.2, c - r * 1.4, 8, pal::gold, 1.0);
    starPath(cr, c + r * 1.2, c - r * 1.4, 4.5, 0.4, 6); setc(cr, {1, 1, 0.85}); cairo_fill(cr);
  }
}
REGISTER("cannonball", cannonball);

static void iconAt(cairo_t *cr, const Job &j, void (*fn)(cairo_t *), double s, double rot = 0) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_rotate(cr, rot);
  cairo_scale(cr, s, s);
  fn(cr);
}

static void cannonfx(cairo_t *cr, const Job &j) { iconAt(cr, j, iconCannon, 1.25); }
REGISTER("cannonfx", cannonfx);

// Four swing frames from raised to struck through: the blade fills the frame and leaves a
// widening swoosh behind it.
static void machetefx(cairo_t *cr, const Job &j) {
  double blade = -0.95 + (j.num - 1) * 0.5, cx = j.w / 2.0, cy = j.h / 2.0 + 2;
  if (j.num >= 2) {
    double span = 0.35 * (j.num - 1);
    for (int i = 0; i < 6; ++i) {  // the swoosh: nested arcs fading away from the blade
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 70 - i * 5, blade - span, blade - 0.05);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 7 - i); setc(cr, {1, 1, 1}, 0.10 + 0.05 * (6 - i));
      cairo_stroke(cr);
    }
  }
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, blade + 0.7);  // the icon itself is drawn turned by -0.7
  cairo_scale(cr, 1.3, 1.3);
  iconMachete(cr);
}
REGISTER("machetefx", machetefx);

static void cutterfx(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_scale(cr, 1.4, 1.4);
  iconCutter(cr, j.num == 2);
}
REGISTER("cutterfx", cutterfx);

static void batpointer(cairo_t *cr, const Job &j) { iconAt(cr, j, iconBat, 1.0); }
REGISTER("batpointer", batpointer);
static void gunpointer(cairo_t *cr, const Job &j) { iconAt(cr, j, iconShotgun, 1.3); }
REGISTER("gunpointer", gunpointer);
static void bowlingball(cairo_t *cr, const Job &j) { iconAt(cr, j, iconBowling, 1.05); }
REGISTER("bowlingball", bowlingball);

static void shell(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 4, j.w - 8, j.h * 0.65, 6); fillGradOutline(cr, 0, j.h, hex(0xe0665a), hex(0x962a20), 2);
  rrect(cr, 3, j.h * 0.62, j.w - 6, j.h * 0.34, 3); fillGradOutline(cr, 0, j.h, pal::gold, hex(0xb07818), 2);
}
REGISTER("shell", shell);

// Light rays behind a result, on transparent.
static void shine(cairo_t *cr, const Job &j) {
  bool win = j.stem.find("win") != std::string::npos;
  Rgb c = win ? hex(0xffe08a) : hex(0x9a6aff);
  double cx = j.w / 2.0;
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, cx, cx);
    cairo_arc(cr, cx, cx, cx, a, a + 0.22);
    cairo_close_path(cr);
  }
  cairo_pattern_t *p = cairo_pattern_create_radial(cx, cx, 0, cx, cx, cx);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
}
REGISTER("shine", shine);

static void flare(cairo_t *cr, const Job &j) {
  bool win = j.stem.find("win") != std::string::npos;
  Rgb c = win ? hex(0xffd04a) : hex(0x9a6aff);
  forCells(cr, j, [&](int, double t) {
    double cx = j.cw / 2.0;
    glow(cr, cx, cx, cx * (0.4 + 0.6 * t), c, 1 - t * 0.8);
    starPath(cr, cx, cx, cx * 0.9 * (0.3 + 0.7 * t), 0.08, 4, t * 1.5);
    setc(cr, {1, 1, 1}, 0.8 * (1 - t)); cairo_fill(cr);
  });
}
REGISTER("flare", flare);

static void zombieflare(cairo_t *cr, const Job &j) {
  double cx = j.w / 2.0;
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    cairo_move_to(cr, cx, cx); cairo_arc(cr, cx, cx, cx, a, a + 0.12); cairo_close_path(cr);
  }
  cairo_pattern_t *p = cairo_pattern_create_radial(cx, cx, 0, cx, cx, cx);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.4, 0.2, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.2, 0.1, 0);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
}
REGISTER("zombieflare", zombieflare);
