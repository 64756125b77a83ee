// Full-screen scenes: menu, thunder light, the ten level regions, branding, the map journey,
// the shop, the rooms' outside views and the story panoramas. One landscape painter with a
// table of regions; the middle of level scenes is kept calm and dark for the cards.
#include <cmath>

#include "draw.h"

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

// A silhouette ridge from x0 to x1 along the bottom.
static void ridge(cairo_t *cr, double x0, double x1, double base, double amp, double freq, uint32_t seed,
                  Rgb c, double h) {
  cairo_move_to(cr, x0, h);
  for (double x = x0; x <= x1 + 8; x += 8) cairo_line_to(cr, x, base - amp * fbm(x * freq, 0.5, seed, 4));
  cairo_line_to(cr, x1, h);
  cairo_close_path(cr);
  setc(cr, c);
  cairo_fill(cr);
}

static void tree(cairo_t *cr, double x, double y, double s, Rgb c) {
  cairo_move_to(cr, x - 4 * s, y); cairo_line_to(cr, x - 2 * s, y - 60 * s); cairo_line_to(cr, x + 2 * s, y - 60 * s);
  cairo_line_to(cr, x + 4 * s, y); cairo_close_path(cr);
  cairo_move_to(cr, x, y - 40 * s); cairo_line_to(cr, x - 26 * s, y - 70 * s);
  cairo_move_to(cr, x, y - 50 * s); cairo_line_to(cr, x + 24 * s, y - 84 * s);
  cairo_move_to(cr, x - 14 * s, y - 56 * s); cairo_line_to(cr, x - 20 * s, y - 86 * s);
  setc(cr, c);
  cairo_set_line_width(cr, 4 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

static void props(cairo_t *cr, const Region &r, double x0, double x1, double y, uint32_t seed, double scale) {
  Rng rng(seed);
  Rgb c = shade(hex(r.mid), 0.7);
  for (double x = x0 + rng.range(20, 80); x < x1; x += rng.range(90, 220) * scale) {
    double s = rng.range(0.8, 1.4) * scale;
    switch (r.props) {
      case 0: {  // gravestones and crosses
        rrect(cr, x - 14 * s, y - 40 * s, 28 * s, 44 * s, 12 * s); setc(cr, c); cairo_fill(cr);
        if (rng.uni() < 0.4) tree(cr, x + 60 * s, y, 1.6 * s, c);
        break;
      }
      case 1: for (int k = 0; k < 5; ++k) { cairo_move_to(cr, x + k * 6 * s, y); cairo_line_to(cr, x + k * 6 * s + 4 * s, y - rng.range(30, 60) * s); }
        cairo_set_line_width(cr, 3 * s); setc(cr, c); cairo_stroke(cr);
        if (rng.uni() < 0.3) tree(cr, x + 40 * s, y, 2 * s, c);
        break;
      case 2: if (rng.uni() < 0.25) { cairo_move_to(cr, x - 50 * s, y); cairo_line_to(cr, x - 50 * s, y - 60 * s); cairo_line_to(cr, x, y - 100 * s);
          cairo_line_to(cr, x + 50 * s, y - 60 * s); cairo_line_to(cr, x + 50 * s, y); cairo_close_path(cr); setc(cr, c); cairo_fill(cr); }
        else { cairo_rectangle(cr, x, y - 30 * s, 4 * s, 30 * s); cairo_rectangle(cr, x - 30 * s, y - 24 * s, 64 * s, 4 * s); setc(cr, c); cairo_fill(cr); }
        break;
      case 3: cairo_rectangle(cr, x, y - 70 * s, 18 * s, 70 * s); cairo_rectangle(cr, x - 10 * s, y - 78 * s, 38 * s, 10 * s); setc(cr, c); cairo_fill(cr);
        tree(cr, x + 50 * s, y, 1.8 * s, c); break;
      case 4: cairo_move_to(cr, x - 20 * s, y); cairo_line_to(cr, x, y - 70 * s); cairo_line_to(cr, x + 20 * s, y); cairo_close_path(cr); setc(cr, c); cairo_fill(cr); break;
      case 5: cairo_move_to(cr, x - 30 * s, y); cairo_line_to(cr, x - 30 * s, y - 50 * s); cairo_line_to(cr, x, y - 76 * s);
        cairo_line_to(cr, x + 30 * s, y - 50 * s); cairo_line_to(cr, x + 30 * s, y); cairo_close_path(cr); setc(cr, c); cairo_fill(cr);
        rrect(cr, x - 8 * s, y - 40 * s, 16 * s, 14 * s, 2); setc(cr, pal::amber, 0.5); cairo_fill(cr); break;
      case 6: cairo_rectangle(cr, x, y - 110 * s, 4 * s, 110 * s); cairo_rectangle(cr, x - 24 * s, y - 90 * s, 52 * s, 3 * s); setc(cr, c); cairo_fill(cr); break;
      case 7: cairo_move_to(cr, x - 6 * s, y); cairo_line_to(cr, x, y - 30 * s); cairo_line_to(cr, x + 6 * s, y); setc(cr, c); cairo_fill(cr); break;
      case 8: cairo_rectangle(cr, x - 14 * s, y - 90 * s, 28 * s, 90 * s); cairo_move_to(cr, x - 20 * s, y - 90 * s); cairo_line_to(cr, x, y - 130 * s);
        cairo_line_to(cr, x + 20 * s, y - 90 * s); setc(cr, c); cairo_fill(cr); break;
      case 9: cairo_move_to(cr, x - 30 * s, y - 4); cairo_curve_to(cr, x - 10 * s, y - 10 * s, x + 10 * s, y - 10 * s, x + 30 * s, y - 4);
        cairo_set_line_width(cr, 2); setc(cr, {1, 1, 1}, 0.15); cairo_stroke(cr); break;
    }
  }
}

// Paint region r over [x0, x1) of a scene h tall.
static void paintRegion(cairo_t *cr, const Region &r, double x0, double x1, double h, uint32_t seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x0, 0, x1 - x0, h);
  cairo_clip(cr);
  cairo_pattern_t *p = vgrad(0, h * 0.7, hex(r.skyTop), hex(r.skyBottom));
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  Rng rng(seed);
  for (int i = 0; i < (int)((x1 - x0) * h / 7000); ++i) {
    double x = rng.range(x0, x1), y = rng.uni() * h * 0.45;
    setc(cr, {1, 1, 0.92}, rng.range(0.2, 0.8) * (1 - y / (h * 0.5)));
    circle(cr, x, y, rng.range(0.6, 1.8)); cairo_fill(cr);
  }
  double mx = x0 + (x1 - x0) * (0.2 + 0.6 * rng.uni()), my = h * 0.16;
  if (r.moon) {
    glow(cr, mx, my, 260, hex(r.skyBottom), 0.6, hex(0xfff4d0));
    circle(cr, mx, my, 56); setc(cr, hex(0xf4ecd2)); cairo_fill(cr);
    circle(cr, mx + 14, my - 10, 10); circle(cr, mx - 18, my + 14, 7); setc(cr, hex(0xdcd2b4)); cairo_fill(cr);
  } else if (r.props == 7) {
    glow(cr, (x0 + x1) / 2, h * 0.45, 700, hex(0xff5a1f), 0.6, hex(0xffc060));
  } else if (r.props == 9) {
    glow(cr, (x0 + x1) / 2, h * 0.55, 600, pal::amber, 0.8, hex(0xfff0c0));
  }
  ridge(cr, x0, x1, h * 0.55, h * 0.22, 0.002, seed + 1, hex(r.far), h);
  if (r.props == 7) {  // the volcano cone and its lava glow
    double vx = (x0 + x1) / 2;
    cairo_move_to(cr, vx - 500, h * 0.6); cairo_line_to(cr, vx - 90, h * 0.28); cairo_line_to(cr, vx + 90, h * 0.28);
    cairo_line_to(cr, vx + 500, h * 0.6); cairo_close_path(cr); setc(cr, hex(0x3a1512)); cairo_fill(cr);
    glow(cr, vx, h * 0.28, 160, hex(0xff6a1f), 0.9, hex(0xffe08a));
  }
  ridge(cr, x0, x1, h * 0.68, h * 0.12, 0.004, seed + 2, hex(r.mid), h);
  props(cr, r, x0, x1, h * 0.70, seed + 3, 1.6);
  // ground with soft mist
  p = vgrad(h * 0.7, h, hex(r.ground), shade(hex(r.ground), 0.6));
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x0, h * 0.72, x1 - x0, h * 0.28);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  ridge(cr, x0, x1, h * 0.74, h * 0.03, 0.01, seed + 4, hex(r.ground), h * 0.8);
  for (int i = 0; i < 6; ++i)
    glow(cr, rng.range(x0, x1), h * rng.range(0.62, 0.78), rng.range(200, 380), hex(r.skyBottom), 0.18,
         hex(r.skyBottom));
  // foreground framing on both sides
  props(cr, r, x0, x0 + 240, h, seed + 5, 3.0);
  props(cr, r, x1 - 260, x1, h, seed + 6, 3.0);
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
  paintRegion(cr, kRegions[0], 0, j.w, j.h, 77);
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

// The adventure map: one continuous journey through the ten regions, with a winding path.
static void map(cairo_t *cr, const Job &j) {
  double seg = j.w / 10.0;
  for (int k = 0; k < 10; ++k) {
    // regions overlap a little and are blended by a soft mask at their left edge
    cairo_push_group(cr);
    paintRegion(cr, kRegions[k], k * seg - 120, (k + 1) * seg + 120, j.h, 500 + k * 31);
    cairo_pattern_t *g = cairo_pop_group(cr);
    cairo_pattern_t *m = cairo_pattern_create_linear(k * seg - 120, 0, k * seg + 120, 0);
    cairo_pattern_add_color_stop_rgba(m, 0, 0, 0, 0, k == 0 ? 1 : 0);
    cairo_pattern_add_color_stop_rgba(m, 1, 0, 0, 0, 1);
    cairo_set_source(cr, g);
    cairo_mask(cr, m);
    cairo_pattern_destroy(m);
    cairo_pattern_destroy(g);
  }
  // the trail
  cairo_move_to(cr, 0, j.h * 0.8);
  for (double x = 0; x <= j.w; x += 40) cairo_line_to(cr, x, j.h * (0.62 + 0.2 * sin(x * 0.0021) * cos(x * 0.0007)));
  cairo_set_line_width(cr, 46); setc(cr, hex(0x3a3024), 0.55); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 30); setc(cr, hex(0x8a7452), 0.35); cairo_stroke(cr);
  textureNoise(cairo_get_target(cr), 0.05, 120, 11);
}
REGISTER("map", map);

// Story panoramas and the outro sea: wide region paintings.
static void story(cairo_t *cr, const Job &j) {
  const std::string &p = j.path;
  if (p.rfind("outro/", 0) == 0) {
    paintRegion(cr, kRegions[9], 0, j.w, j.h, 901);
    return;
  }
  int k = p.find("stbg1") != std::string::npos ? 0 : p.find("stbg2") != std::string::npos ? 4 : 7;
  int n = std::max(1, j.w / 1920);
  double seg = j.w / double(n);
  for (int i = 0; i < n; ++i) paintRegion(cr, kRegions[(k + i) % 10], i * seg, (i + 1) * seg + 1, j.h, 300 + i * 7 + k);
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

// Room 1: the wreck site at night (with the closed drawer of a broken desk).
static void room1bg(cairo_t *cr, const Job &j) {
  paintRegion(cr, kRegions[3], 0, j.w, j.h, 611);
  double cx = j.w / 2, cy = j.h / 2;
  // the closed drawer of a crashed desk at (cx - 310, cy + 70)
  rrect(cr, cx - 340, cy + 40, 320, 220, 8); fillOutline(cr, hex(0x5a3a24), 4);
  rrect(cr, cx - 310, cy + 70, 260, 120, 6); fillOutline(cr, hex(0x7a5030), 3);
  rrect(cr, cx - 200, cy + 120, 40, 14, 6); fillOutline(cr, pal::gold, 2);
  // a dead tree where the crow sits
  tree(cr, cx - 200, cy - 250, 4.0, hex(0x1a1410));
  textureNoise(cairo_get_target(cr), 0.05, 90, 41);
}
REGISTER("room1bg", room1bg);

// Room 2: the outside view behind the station window: sky, peaks and the cable.
static void room2bg(cairo_t *cr, const Job &j) {
  paintRegion(cr, kRegions[4], 0, j.w, j.h, 622);
  cairo_move_to(cr, 0, j.h * 0.55); cairo_line_to(cr, j.w, j.h * 0.1);
  cairo_set_line_width(cr, 6); setc(cr, pal::ink); cairo_stroke(cr);
}
REGISTER("room2bg", room2bg);
