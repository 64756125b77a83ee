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

// The pen stroke that strikes out a reached goal: one thin, slightly unsteady line of red ink,
// translucent and fading at both ends, so that the struck words stay easy to read.
static void lineout(cairo_t *cr, const Job &j) {
  double mid = j.h / 2.0;
  cairo_move_to(cr, 0, mid);
  for (int x = 2; x <= j.w; x += 2) cairo_line_to(cr, x, mid + 0.7 * std::sin(x / 23.0) - 0.4 * std::sin(x / 61.0));
  cairo_pattern_t *ink = cairo_pattern_create_linear(0, 0, j.w, 0);
  Rgb c = shade(pal::berry, 0.85);
  double edge = 14.0 / j.w;
  cairo_pattern_add_color_stop_rgba(ink, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(ink, edge, c.r, c.g, c.b, 0.6);
  cairo_pattern_add_color_stop_rgba(ink, 1 - edge, c.r, c.g, c.b, 0.6);
  cairo_pattern_add_color_stop_rgba(ink, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, ink);
  cairo_set_line_width(cr, 2.2); cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(ink);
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

// The two boxes at the bottom corners. The left one holds the player's three extra cards at
// x 111, 255 and 399 (cards 136 wide, their centres 45 below the box's top edge): a card-shaped
// well for each shows where bought cards go while it is empty. The right one holds the fan of
// wildcards in a slot.
static void socket(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 30, j.w - 8, j.h, 30);
  fillGradOutline(cr, 30, j.h, hex(0x8a5a34), hex(0x5a3a22), 4);
  plankTexture(cr, 4, 30, j.w - 8, j.h - 30, 12);
  if (j.stem != "socketleft") {
    rrect(cr, 20, 50, j.w - 40, 40, 14); fillOutline(cr, hex(0x2a1a10), 3);
    return;
  }
  for (double x : {111.0, 255.0, 399.0}) {
    rrect(cr, x - 64, 48, 128, j.h + 20, 12);
    cairo_pattern_t *p = vgrad(48, j.h, hex(0x24160c), hex(0x3a2616));
    cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
    rrect(cr, x - 58, 54, 116, j.h, 9);
    cairo_set_line_width(cr, 2); setc(cr, pal::amber, 0.35); cairo_stroke(cr);
    starPath(cr, x, 108, 16, 0.45, 5); setc(cr, pal::amber, 0.25); cairo_fill(cr);
  }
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

// The arrow strip carries a row of stickers towards its reward; the tiler is the ribbon under
// the last row. Both are drawn whole and cut into their four cells by the game.
static void arrowBand(cairo_t *cr, double w, double h, double x0) {
  cairo_move_to(cr, x0 + 4, 8); cairo_line_to(cr, w - 40, 8); cairo_line_to(cr, w - 4, h / 2);
  cairo_line_to(cr, w - 40, h - 8); cairo_line_to(cr, x0 + 4, h - 8); cairo_line_to(cr, x0 + 24, h / 2);
  cairo_close_path(cr);
  fillGradOutline(cr, 0, h, hex(0x9a6aff), hex(0x4a2a80), 3);
  cairo_move_to(cr, x0 + 14, 14); cairo_line_to(cr, w - 44, 14);
  cairo_set_line_width(cr, 2); setc(cr, {1, 1, 1}, 0.3); cairo_stroke(cr);
}

static void ribbon(cairo_t *cr, const Job &j) {
  double w = j.w, h = j.h;
  if (j.stem == "arrow") { arrowBand(cr, w, h, 0); return; }
  // a ribbon with notched ends, a stitched seam and small stars along it
  cairo_move_to(cr, 4, 6); cairo_line_to(cr, w - 4, 6); cairo_line_to(cr, w - 22, h / 2);
  cairo_line_to(cr, w - 4, h - 6); cairo_line_to(cr, 4, h - 6); cairo_line_to(cr, 22, h / 2);
  cairo_close_path(cr);
  fillGradOutline(cr, 6, h - 6, hex(0xf6b54a), hex(0xb85a1a), 3);
  double dash[2] = {7, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1.6);
  setc(cr, hex(0xfff0c8), 0.8);
  for (double y : {13.0, h - 13}) { cairo_move_to(cr, 34, y); cairo_line_to(cr, w - 34, y); }
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 9; ++i) {
    starPath(cr, 60 + (w - 120) * i / 8.0, h / 2, 8, 0.45, 5);
    fillOutline(cr, hex(0xfff0b0), 1.5, hex(0x7a3a10));
  }
}
REGISTER("ribbon", ribbon);

// The help's picture, drawn at the screen's centre: the game writes the title, the two texts
// and the example row of stickers with its reward button on it, so the picture only lays out
// an album page for them: the example row's arrow band under the stickers, a pointer from
// the second text to the reward, and a few stickers in the corners where no text goes.
static void albumhelp(cairo_t *cr, const Job &j) {
  rrect(cr, 10, 10, j.w - 20, j.h - 20, 40);
  fillGradOutline(cr, 0, j.h, hex(0x3a4068), hex(0x1e2240), 4);
  // the page behind the example row: stickers at x 230 + 160 i, y 510, the button at 1150
  rrect(cr, 120, 420, 1160, 180, 26);
  fillGradOutline(cr, 420, 600, hex(0x4a5282), hex(0x2e3460), 3);
  cairo_save(cr); cairo_translate(cr, 210, 483); arrowBand(cr, 820, 54, 0); cairo_restore(cr);
  for (int i = 0; i < 5; ++i) {
    circle(cr, 230 + 160 * i, 510, 60);
    setc(cr, pal::ink, 0.35); cairo_fill(cr);
  }
  // a chalk arrow from the second text up to the reward button
  cairo_move_to(cr, 820, 720);
  cairo_curve_to(cr, 960, 730, 1100, 690, 1140, 590);
  cairo_set_line_width(cr, 8); setc(cr, pal::ink, 0.8); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4.5); setc(cr, pal::amber); cairo_stroke(cr);
  cairo_move_to(cr, 1118, 604); cairo_line_to(cr, 1144, 568); cairo_line_to(cr, 1160, 612);
  cairo_close_path(cr);
  fillOutline(cr, pal::amber, 3);
  // corner stickers, tilted as if just pressed on
  const struct { double x, y, rot; int row, col; } corner[4] = {
      {115, 115, -0.25, 1, 2}, {1285, 120, 0.2, 3, 1}, {120, 880, 0.15, 2, 1}, {1280, 875, -0.2, 4, 5}};
  for (auto &c : corner) {
    Job s = j; s.w = s.h = 140; s.num2 = c.row; s.num = c.col;
    cairo_save(cr); cairo_translate(cr, c.x, c.y); cairo_rotate(cr, c.rot); cairo_scale(cr, 0.75, 0.75);
    cairo_translate(cr, -70, -70); sticker(cr, s); cairo_restore(cr);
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

// ---- text adventure episodes ----
// Each episode's picture shows its own characters as its story tells them, in a framed night
// scene of the journey's region: a sleeping zombie under Rusty's jacket, the polite skeleton
// gravedigger at his gate, the hooded ferryman in his leaky boat, the witch in her hut on frog
// legs, the talking parrot at the crossroads, the zombies' picnic, the wishing well in the
// ruins and Lucky Pete the card shark at the harbour gate.
namespace ep {
const double W = 1000, H = 400;
const Rgb kBark = hex(0x4a3424), kMoss = hex(0x3e5a2a);

// A night sky with stars and, when asked, the moon.
void nightSky(cairo_t *cr, Rgb top, Rgb bottom, uint32_t seed, double moonX) {
  cairo_pattern_t *p = vgrad(0, H, top, bottom); cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  Rng r(seed);
  for (int i = 0; i < 90; ++i) {
    double y = r.range(0, H * 0.6);
    circle(cr, r.range(0, W), y, r.range(0.6, 1.8)); setc(cr, {1, 1, 0.92}, r.range(0.2, 0.8) * (1 - y / (H * 0.6))); cairo_fill(cr);
  }
  if (moonX < 0) return;
  glow(cr, moonX, 70, 160, bottom, 0.6, hex(0xfff4d0));
  circle(cr, moonX, 70, 32); fillOutline(cr, hex(0xf4ecd0), 2.5);
  circle(cr, moonX + 9, 64, 6); circle(cr, moonX - 10, 80, 4); setc(cr, hex(0xd6ccae)); cairo_fill(cr);
}

// The ground: a gently rolling band from y down, its crest catching a little light.
void ground(cairo_t *cr, double y, double amp, Rgb c, uint32_t seed) {
  cairo_move_to(cr, 0, H);
  for (double x = 0; x <= W; x += 10) cairo_line_to(cr, x, y - amp * fbm(x * 0.006, 0.5, seed, 3));
  cairo_line_to(cr, W, H); cairo_close_path(cr);
  fillGradOutline(cr, y - amp, H, c, shade(c, 0.55), 3);
}

// A zombie's head, facing right, at (x, y) with radius r: open or sleeping eyes.
void zhead(cairo_t *cr, double x, double y, double r, Rgb skin, bool asleep = false) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, 1, 1.1); circle(cr, 0, 0, r); cairo_restore(cr);
  fillGradOutline(cr, y - r, y + r, shade(skin, 1.15), shade(skin, 0.8), 3);
  double e = r / 32;
  if (asleep) {
    for (double ex : {4.0, 22.0}) { cairo_move_to(cr, x + (ex - 7) * e, y - 10 * e); cairo_curve_to(cr, x + (ex - 3) * e, y - 5 * e, x + (ex + 3) * e, y - 5 * e, x + (ex + 7) * e, y - 10 * e); }
    cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
    circle(cr, x + 14 * e, y + 14 * e, 6 * e); fillOutline(cr, hex(0x5a2a2a), 2.5);  // a snoring mouth
  } else {
    circle(cr, x + 2 * e, y - 12 * e, 10 * e); fillOutline(cr, pal::bone, 2.5);
    circle(cr, x + 22 * e, y - 10 * e, 8 * e); fillOutline(cr, pal::bone, 2.5);
    circle(cr, x + 6 * e, y - 11 * e, 4 * e); circle(cr, x + 25 * e, y - 9 * e, 3.5 * e); setc(cr, pal::ink); cairo_fill(cr);
    cairo_move_to(cr, x, y + 12 * e); cairo_curve_to(cr, x + 8 * e, y + 18 * e, x + 18 * e, y + 18 * e, x + 26 * e, y + 10 * e);
    cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  }
  cairo_move_to(cr, x - 22 * e, y - 2 * e); cairo_line_to(cr, x - 12 * e, y + 10 * e);
  for (int i = 0; i < 3; ++i) { cairo_move_to(cr, x + (-22 + i * 4) * e, y + (6 - i * 4) * e); cairo_line_to(cr, x + (-16 + i * 4) * e, y + (8 - i * 4) * e); }
  cairo_set_line_width(cr, 1.8); setc(cr, shade(skin, 0.45)); cairo_stroke(cr);
}

// A limb as a thick outlined stroke along the current path.
void limb(cairo_t *cr, double w, Rgb c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, w + 6); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w); setc(cr, c); cairo_stroke(cr);
}

// A torso from the shoulders at y down to y + h, w wide at the shoulders.
void torso(cairo_t *cr, double x, double y, double w, double h, Rgb c) {
  cairo_move_to(cr, x - w / 2, y + 12); cairo_curve_to(cr, x - w / 2, y, x + w / 2, y, x + w / 2, y + 12);
  cairo_line_to(cr, x + w * 0.44, y + h); cairo_line_to(cr, x - w * 0.44, y + h); cairo_close_path(cr);
  fillGradOutline(cr, y, y + h, shade(c, 1.15), shade(c, 0.75), 3);
}

void lanternAt(cairo_t *cr, double x, double y, double s) {
  glow(cr, x, y, 120 * s, pal::amber, 0.7, hex(0xfff0c0));
  rrect(cr, x - 11 * s, y - 15 * s, 22 * s, 30 * s, 5 * s); fillOutline(cr, hex(0xffd67a), 2.5);
  cairo_move_to(cr, x - 14 * s, y - 14 * s); cairo_line_to(cr, x, y - 24 * s); cairo_line_to(cr, x + 14 * s, y - 14 * s); cairo_close_path(cr);
  fillOutline(cr, hex(0x3a3d4a), 2.5);
}

void zzz(cairo_t *cr, double x, double y) {
  for (int i = 0; i < 3; ++i) outlinedText(cr, "Z", 20 + i * 8, x + i * 24, y - i * 24, 1, pal::bone, 4);
}

// A gnarled tree trunk with one long branch to the right at height by.
void bigTree(cairo_t *cr, double x, double base, double by) {
  cairo_move_to(cr, x - 50, base); cairo_curve_to(cr, x - 20, base - 80, x - 30, by + 40, x - 22, 10);
  cairo_line_to(cr, x + 30, 10); cairo_curve_to(cr, x + 28, by + 30, x + 30, base - 90, x + 60, base);
  cairo_close_path(cr); fillGradOutline(cr, 0, base, shade(kBark, 1.2), shade(kBark, 0.7), 3.5);
  cairo_move_to(cr, x + 20, by + 16); cairo_curve_to(cr, x + 120, by - 10, x + 200, by + 6, x + 300, by - 24);
  limb(cr, 16, kBark);
  cairo_move_to(cr, x + 150, by); cairo_curve_to(cr, x + 170, by - 40, x + 200, by - 60, x + 230, by - 70);
  limb(cr, 8, kBark);
}

void scene1(cairo_t *cr) {  // Rusty's jacket in the tree, a zombie snoring under it
  nightSky(cr, hex(0x141833), hex(0x3a466e), 11, 860);
  ground(cr, 330, 30, hex(0x2a3a2c), 3);
  bigTree(cr, 380, 350, 120);
  // the jacket on the branch: a hanger, two sleeves, a bulging pocket that glints
  double jx = 590, jy = 130;
  cairo_move_to(cr, jx, jy - 18); cairo_line_to(cr, jx, jy - 4); cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, jx - 60, jy + 8); cairo_curve_to(cr, jx - 30, jy - 6, jx + 30, jy - 6, jx + 60, jy + 8);
  cairo_line_to(cr, jx + 84, jy + 110); cairo_line_to(cr, jx + 60, jy + 114); cairo_line_to(cr, jx + 48, jy + 50);
  cairo_line_to(cr, jx + 46, jy + 140); cairo_line_to(cr, jx - 46, jy + 140); cairo_line_to(cr, jx - 48, jy + 50);
  cairo_line_to(cr, jx - 60, jy + 114); cairo_line_to(cr, jx - 84, jy + 110); cairo_close_path(cr);
  fillGradOutline(cr, jy, jy + 140, hex(0x9a5a30), hex(0x5a3018), 3);
  cairo_move_to(cr, jx, jy + 4); cairo_line_to(cr, jx, jy + 140); cairo_set_line_width(cr, 2.5); setc(cr, pal::ink); cairo_stroke(cr);
  rrect(cr, jx + 10, jy + 80, 28, 30, 4); fillOutline(cr, hex(0x7a4424), 2.5);
  for (int i = 0; i < 3; ++i) coinShape(cr, jx + 18 + i * 6, jy + 78 - i * 3, 7);
  glow(cr, jx + 24, jy + 78, 40, pal::gold, 0.6);
  // the sleeper against the trunk: legs stretched out, arms folded, head dropped
  Rgb skin = hex(0x9cc47a), shirt = hex(0x7b4b2a);
  cairo_move_to(cr, 440, 330); cairo_line_to(cr, 560, 340); limb(cr, 26, hex(0x3b4a6a));
  cairo_move_to(cr, 440, 318); cairo_line_to(cr, 566, 318); limb(cr, 26, hex(0x3b4a6a));
  for (double y : {330.0, 312.0}) { rrect(cr, 560, y - 16, 30, 26, 10); fillOutline(cr, hex(0x3a2a20), 3); }
  torso(cr, 420, 240, 84, 96, shirt);
  zhead(cr, 430, 214, 34, skin, true);
  cairo_move_to(cr, 396, 280); cairo_line_to(cr, 446, 292); limb(cr, 18, skin);
  zzz(cr, 478, 206);
  lanternAt(cr, 150, 300, 1.0);
}

// An iron cemetery gate between stone pillars.
void gate(cairo_t *cr, double x0, double x1, double top, double base) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (double x = x0 + 14; x < x1 - 6; x += 22) {
    cairo_move_to(cr, x, base); cairo_line_to(cr, x, top + 20);
    cairo_set_line_width(cr, 7); setc(cr, pal::ink); cairo_stroke(cr);
    cairo_move_to(cr, x - 8, top + 22); cairo_line_to(cr, x, top + 4); cairo_line_to(cr, x + 8, top + 22); cairo_close_path(cr);
    fillOutline(cr, hex(0x3a3d4a), 2);
  }
  for (double y : {top + 40, base - 30}) { cairo_rectangle(cr, x0, y, x1 - x0, 8); fillOutline(cr, hex(0x3a3d4a), 2.5); }
  for (double x : {x0 - 40, x1}) {
    cairo_rectangle(cr, x, top - 30, 40, base - top + 30); fillGradOutline(cr, top - 30, base, hex(0x7a7a8a), hex(0x44465a), 3);
    cairo_rectangle(cr, x - 6, top - 42, 52, 14); fillOutline(cr, hex(0x8a8a9a), 3);
    circle(cr, x + 20, top - 54, 12); fillOutline(cr, hex(0x8a8a9a), 3);
  }
}

void scene2(cairo_t *cr) {  // the polite dead gravedigger at the locked cemetery gate
  nightSky(cr, hex(0x141833), hex(0x35406a), 22, 140);
  Rng r("ep2");
  for (int i = 0; i < 6; ++i) {  // graves beyond the gate
    double x = 80 + i * 150 + r.range(-20, 20);
    rrect(cr, x - 16, 248, 32, 50, 14); fillOutline(cr, hex(0x4a4e62), 2.5);
  }
  ground(cr, 300, 16, hex(0x2a3330), 7);
  gate(cr, 120, 480, 150, 330);
  // a heap of dug earth
  cairo_move_to(cr, 760, 340); cairo_curve_to(cr, 790, 290, 880, 290, 930, 340); cairo_close_path(cr);
  fillGradOutline(cr, 290, 340, hex(0x5a4030), hex(0x3a281c), 3);
  // the gravedigger: a long coat, a skull under a bowler hat raised politely
  double gx = 640;
  cairo_move_to(cr, gx - 14, 370); cairo_line_to(cr, gx - 16, 320); cairo_move_to(cr, gx + 16, 370); cairo_line_to(cr, gx + 14, 320);
  limb(cr, 10, pal::bone);
  cairo_move_to(cr, gx - 44, 150); cairo_curve_to(cr, gx - 60, 250, gx - 58, 310, gx - 50, 330); cairo_line_to(cr, gx + 50, 330);
  cairo_curve_to(cr, gx + 56, 300, gx + 56, 240, gx + 44, 150); cairo_close_path(cr);
  fillGradOutline(cr, 150, 330, hex(0x4a4a62), hex(0x262638), 3.5);
  cairo_move_to(cr, gx, 152); cairo_line_to(cr, gx, 326); cairo_set_line_width(cr, 2); setc(cr, pal::ink); cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) { circle(cr, gx + 10, 190 + i * 36, 4); fillOutline(cr, pal::gold, 1.5); }
  skullShape(cr, gx, 118, 78, pal::bone);
  // the shovel he leans on, his right hand on its handle
  cairo_move_to(cr, gx + 96, 120); cairo_line_to(cr, gx + 80, 330); limb(cr, 8, hex(0x8a6040));
  cairo_move_to(cr, gx + 66, 320); cairo_line_to(cr, gx + 94, 322); cairo_line_to(cr, gx + 98, 372); cairo_curve_to(cr, gx + 86, 392, gx + 72, 392, gx + 62, 370);
  cairo_close_path(cr); fillGradOutline(cr, 320, 392, hex(0xb0b4c0), hex(0x6a6e7a), 3);
  cairo_move_to(cr, gx + 36, 180); cairo_line_to(cr, gx + 70, 206); cairo_line_to(cr, gx + 90, 186); limb(cr, 14, hex(0x3a3a52));
  circle(cr, gx + 92, 182, 8); fillOutline(cr, pal::bone, 2.5);
  // the other hand lifts the hat
  cairo_move_to(cr, gx - 38, 176); cairo_line_to(cr, gx - 70, 130); cairo_line_to(cr, gx - 52, 84); limb(cr, 14, hex(0x3a3a52));
  cairo_save(cr); cairo_translate(cr, gx - 40, 66); cairo_rotate(cr, -0.35);
  cairo_save(cr); cairo_scale(cr, 1, 0.3); circle(cr, 0, 0, 46); cairo_restore(cr); fillOutline(cr, hex(0x22232e), 3);
  cairo_move_to(cr, -30, 0); cairo_curve_to(cr, -32, -50, 32, -50, 30, 0); cairo_close_path(cr); fillOutline(cr, hex(0x22232e), 3);
  cairo_rectangle(cr, -30, -10, 60, 8); setc(cr, pal::berry); cairo_fill(cr);
  cairo_restore(cr);
  circle(cr, gx - 52, 84, 8); fillOutline(cr, pal::bone, 2.5);
  lanternAt(cr, 520, 134, 0.9);
}

void scene3(cairo_t *cr) {  // the ferryman's leaky boat on the black swamp, a warning sign
  nightSky(cr, hex(0x0f1a22), hex(0x2a4a52), 33, 780);
  Rng r("ep3");
  ground(cr, 250, 30, hex(0x1e3226), 9);
  cairo_rectangle(cr, 0, 260, W, H - 260);  // the black water
  cairo_pattern_t *p = vgrad(260, H, hex(0x1a2a30), hex(0x070c10)); cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  for (int i = 0; i < 40; ++i) {
    double x = r.range(0, W), y = r.range(270, H), l = r.range(20, 60);
    cairo_move_to(cr, x, y); cairo_line_to(cr, x + l, y); cairo_set_line_width(cr, 2); setc(cr, hex(0x8aa0b0), r.range(0.1, 0.3)); cairo_stroke(cr);
  }
  // the sign: a swimmer in the waves and a big exclamation mark
  cairo_move_to(cr, 150, 340); cairo_line_to(cr, 146, 200); limb(cr, 8, kBark);
  cairo_save(cr); cairo_translate(cr, 148, 170); cairo_rotate(cr, -0.06);
  rrect(cr, -70, -44, 140, 86, 8); fillGradOutline(cr, -44, 42, hex(0xb08a5a), hex(0x7a5a38), 3);
  for (int k = 0; k < 2; ++k) { cairo_move_to(cr, -54, 10 + k * 14); for (int i = 1; i <= 6; ++i) cairo_line_to(cr, -54 + i * 12, 10 + k * 14 + (i % 2 ? -5 : 5)); }
  cairo_set_line_width(cr, 3); setc(cr, hex(0x2a4a6a)); cairo_stroke(cr);
  circle(cr, -18, -4, 8); setc(cr, pal::ink); cairo_fill(cr);
  cairo_move_to(cr, -8, 2); cairo_line_to(cr, 10, -12); cairo_set_line_width(cr, 4); cairo_stroke(cr);
  rrect(cr, 38, -32, 12, 38, 4); setc(cr, pal::berry); cairo_fill(cr); circle(cr, 44, 20, 6); cairo_fill(cr);
  cairo_restore(cr);
  // the boat with a patched hull and water spurting out of a hole
  double bx = 600, by = 320;
  cairo_move_to(cr, bx - 220, by - 40); cairo_curve_to(cr, bx - 180, by + 30, bx + 160, by + 30, bx + 230, by - 50);
  cairo_line_to(cr, bx + 200, by - 40); cairo_line_to(cr, bx - 200, by - 32); cairo_close_path(cr);
  fillGradOutline(cr, by - 50, by + 30, hex(0x6a4a30), hex(0x3a2818), 3.5);
  plankTexture(cr, bx - 200, by - 36, 400, 50, 3);
  rrect(cr, bx - 60, by - 20, 40, 26, 3); fillOutline(cr, hex(0x8a6a48), 2.5);
  for (double dx : {-52.0, -28.0}) { cairo_move_to(cr, dx + bx, by - 18); cairo_line_to(cr, dx + bx, by + 4); }
  cairo_set_line_width(cr, 1.5); setc(cr, pal::ink); cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, bx + 90, by - 6); cairo_curve_to(cr, bx + 110 + i * 10, by - 30 - i * 6, bx + 130 + i * 14, by - 20, bx + 140 + i * 16, by + 10);
    cairo_set_line_width(cr, 3); setc(cr, hex(0x9ac0d8), 0.8); cairo_stroke(cr);
  }
  // the ferryman: a hooded robe, glowing eyes in the dark, a bony hand waving, a long pole
  double fx = bx - 40;
  cairo_move_to(cr, fx + 70, 60); cairo_line_to(cr, fx + 40, by + 60); limb(cr, 7, hex(0x7a5a38));
  cairo_move_to(cr, fx - 50, by - 34); cairo_curve_to(cr, fx - 54, 200, fx - 40, 130, fx, 110);
  cairo_curve_to(cr, fx + 40, 130, fx + 54, 200, fx + 50, by - 34); cairo_close_path(cr);
  fillGradOutline(cr, 110, by - 34, hex(0x3a3450), hex(0x1a1628), 3.5);
  cairo_move_to(cr, fx - 36, 150); cairo_curve_to(cr, fx - 40, 80, fx + 40, 80, fx + 36, 150); cairo_curve_to(cr, fx + 20, 140, fx - 20, 140, fx - 36, 150);
  fillOutline(cr, hex(0x2a2440), 3);
  cairo_save(cr); cairo_translate(cr, fx, 130); cairo_scale(cr, 1, 0.8); circle(cr, 0, 0, 24); cairo_restore(cr);
  setc(cr, hex(0x0a0812)); cairo_fill(cr);
  for (double ex : {-9.0, 9.0}) glow(cr, fx + ex, 128, 10, hex(0x9aff9a), 1.0, hex(0xeaffea));
  cairo_move_to(cr, fx - 30, 180); cairo_line_to(cr, fx - 70, 150); cairo_line_to(cr, fx - 80, 108); limb(cr, 12, hex(0x3a3450));
  for (int k = 0; k < 4; ++k) { cairo_move_to(cr, fx - 80, 108); cairo_line_to(cr, fx - 92 + k * 8, 88); }
  cairo_set_line_width(cr, 4); setc(cr, pal::bone); cairo_stroke(cr);
  cairo_move_to(cr, fx + 30, 190); cairo_line_to(cr, fx + 58, 170); limb(cr, 12, hex(0x3a3450));
  lanternAt(cr, bx + 190, by - 80, 0.8);
  cairo_move_to(cr, bx + 200, by - 50); cairo_line_to(cr, bx + 190, by - 100); cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke(cr);
}

void scene4(cairo_t *cr) {  // the swamp witch waving from her hut on frog legs
  nightSky(cr, hex(0x10262a), hex(0x3a6a5e), 44, 140);
  ground(cr, 320, 20, hex(0x1f3a2a), 13);
  Rng r("ep4");
  for (int i = 0; i < 3; ++i) {  // pools
    cairo_save(cr); cairo_translate(cr, 150 + i * 340, 360 + (i % 2) * 14); cairo_scale(cr, 1, 0.22); circle(cr, 0, 0, 110); cairo_restore(cr);
    fillOutline(cr, hex(0x2a4a52), 2.5);
  }
  double hx = 520, hy = 220;
  // the frog legs: thighs bent, webbed feet in the mud
  for (int side : {-1, 1}) {
    double lx = hx + side * 60;
    cairo_move_to(cr, lx, hy + 40); cairo_curve_to(cr, lx + side * 70, hy + 50, lx + side * 70, hy + 90, lx + side * 20, hy + 120);
    limb(cr, 22, hex(0x6aa04a));
    cairo_move_to(cr, lx + side * 20, hy + 120); cairo_line_to(cr, lx + side * 20 - 28, hy + 140); cairo_line_to(cr, lx + side * 20 - 8, hy + 134);
    cairo_line_to(cr, lx + side * 20, hy + 146); cairo_line_to(cr, lx + side * 20 + 8, hy + 134); cairo_line_to(cr, lx + side * 20 + 28, hy + 140);
    cairo_close_path(cr); fillOutline(cr, hex(0x7ab05a), 2.5);
  }
  // the hut: crooked planks, a pointed thatched roof, a chimney with smoke
  cairo_move_to(cr, hx - 110, hy + 50); cairo_line_to(cr, hx - 100, hy - 60); cairo_line_to(cr, hx + 104, hy - 66); cairo_line_to(cr, hx + 110, hy + 50);
  cairo_close_path(cr); fillGradOutline(cr, hy - 66, hy + 50, hex(0x6a5040), hex(0x3a2a20), 3.5);
  plankTexture(cr, hx - 100, hy - 60, 204, 106, 4);
  cairo_move_to(cr, hx - 140, hy - 50); cairo_line_to(cr, hx + 10, hy - 170); cairo_line_to(cr, hx + 140, hy - 58); cairo_close_path(cr);
  fillGradOutline(cr, hy - 170, hy - 50, hex(0x8a7a4a), hex(0x5a4a2a), 3.5);
  cairo_rectangle(cr, hx + 60, hy - 150, 24, 60); fillOutline(cr, hex(0x5a5a6a), 3);
  for (int i = 0; i < 3; ++i) glow(cr, hx + 76 + i * 22, hy - 170 - i * 30, 24 + i * 8, hex(0xb8c8c8), 0.5, hex(0xd8e4e4));
  // the window and the witch leaning out: pointed hat, long nose, a hand waving
  rrect(cr, hx - 70, hy - 40, 110, 74, 8); fillOutline(cr, hex(0xffc45a), 3);
  glow(cr, hx - 15, hy, 120, pal::amber, 0.45);
  double wx = hx - 16, wy = hy + 4;
  torso(cr, wx, wy + 8, 60, 28, hex(0x5a2a6e));
  cairo_save(cr); cairo_translate(cr, wx, wy - 10); cairo_scale(cr, 0.95, 1.05); circle(cr, 0, 0, 24); cairo_restore(cr);
  fillGradOutline(cr, wy - 34, wy + 14, hex(0xa8d88a), hex(0x6a9a5a), 3);
  cairo_move_to(cr, wx + 14, wy - 14); cairo_curve_to(cr, wx + 36, wy - 10, wx + 44, wy, wx + 40, wy + 4); cairo_curve_to(cr, wx + 30, wy - 2, wx + 20, wy - 2, wx + 12, wy - 4);
  fillOutline(cr, hex(0x9ac87a), 2.5);
  circle(cr, wx + 6, wy - 16, 5); fillOutline(cr, pal::bone, 2); circle(cr, wx + 8, wy - 16, 2.2); setc(cr, pal::ink); cairo_fill(cr);
  cairo_move_to(cr, wx - 2, wy + 4); cairo_curve_to(cr, wx + 6, wy + 10, wx + 14, wy + 8, wx + 18, wy + 4); cairo_set_line_width(cr, 2.5); cairo_stroke(cr);
  cairo_move_to(cr, wx - 30, wy - 22); cairo_line_to(cr, wx + 34, wy - 28); cairo_line_to(cr, wx + 2, wy - 28); cairo_close_path(cr);
  cairo_move_to(cr, wx - 44, wy - 24); cairo_curve_to(cr, wx - 20, wy - 34, wx + 30, wy - 40, wx + 48, wy - 30); cairo_line_to(cr, wx + 44, wy - 24); cairo_close_path(cr);
  fillOutline(cr, hex(0x2a1a3a), 3);
  cairo_move_to(cr, wx - 20, wy - 30); cairo_line_to(cr, wx - 4, wy - 96); cairo_line_to(cr, wx + 26, wy - 80); cairo_line_to(cr, wx + 12, wy - 76); cairo_line_to(cr, wx + 26, wy - 34); cairo_close_path(cr);
  fillOutline(cr, hex(0x2a1a3a), 3);
  cairo_move_to(cr, wx - 40, wy + 20); cairo_line_to(cr, wx - 82, wy - 6); cairo_line_to(cr, wx - 96, wy - 40); limb(cr, 10, hex(0x5a2a6e));
  circle(cr, wx - 96, wy - 42, 8); fillOutline(cr, hex(0xa8d88a), 2.5);
  // reeds at the edges
  for (double x : {40.0, 80.0, 900.0, 950.0}) {
    for (int k = 0; k < 4; ++k) { cairo_move_to(cr, x + k * 6, H); cairo_curve_to(cr, x + k * 6, 320, x + k * 8 + r.range(-6, 6), 300, x + k * 8, 260 + r.range(0, 40)); }
    cairo_set_line_width(cr, 3); setc(cr, kMoss); cairo_stroke(cr);
  }
}

// A parrot perched at (x, y) with its beak open, facing left.
void parrot(cairo_t *cr, double x, double y, double s) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, s, s);
  cairo_move_to(cr, 10, 40); cairo_line_to(cr, 30, 150); cairo_line_to(cr, 52, 146); cairo_line_to(cr, 34, 40); cairo_close_path(cr);  // tail
  fillOutline(cr, hex(0x2a6ad0), 3);
  cairo_move_to(cr, 22, 60); cairo_line_to(cr, 36, 140); cairo_set_line_width(cr, 5); setc(cr, hex(0xf2c23a)); cairo_stroke(cr);
  cairo_move_to(cr, -30, -40); cairo_curve_to(cr, -50, 10, -30, 70, 10, 80); cairo_curve_to(cr, 40, 70, 44, 20, 26, -20);
  cairo_curve_to(cr, 20, -60, -20, -70, -30, -40); cairo_close_path(cr);
  fillGradOutline(cr, -70, 80, hex(0xe84a3a), hex(0xa02a20), 3.5);
  // the folded wing: yellow coverts, green and blue flight feathers down to the tail
  cairo_move_to(cr, 0, -16); cairo_curve_to(cr, 34, -24, 50, 10, 40, 60); cairo_curve_to(cr, 30, 80, 20, 90, 14, 96);
  cairo_curve_to(cr, 4, 70, -6, 30, 0, -16); cairo_close_path(cr);
  fillOutline(cr, hex(0x2a6ad0), 3);
  cairo_move_to(cr, 0, -16); cairo_curve_to(cr, 32, -22, 46, 8, 38, 44); cairo_curve_to(cr, 26, 50, 10, 40, 2, 20); cairo_close_path(cr);
  fillOutline(cr, hex(0x3aa04a), 2.5);
  cairo_move_to(cr, 0, -16); cairo_curve_to(cr, 28, -20, 40, 0, 34, 18); cairo_curve_to(cr, 22, 22, 8, 12, 2, 0); cairo_close_path(cr);
  fillOutline(cr, hex(0xf2c23a), 2.5);
  // the face: a white cheek patch, an eye, a hooked beak open
  cairo_save(cr); cairo_translate(cr, -28, -34); cairo_scale(cr, 1, 0.8); circle(cr, 0, 0, 16); cairo_restore(cr); fillOutline(cr, hex(0xf4ece0), 2);
  circle(cr, -26, -36, 6); fillOutline(cr, hex(0xfff0a0), 2); circle(cr, -27, -36, 3); setc(cr, pal::ink); cairo_fill(cr);
  cairo_move_to(cr, -40, -40); cairo_curve_to(cr, -66, -44, -76, -24, -66, -10); cairo_curve_to(cr, -62, -22, -54, -28, -42, -26); cairo_close_path(cr);
  fillOutline(cr, hex(0x3a3a3a), 2.5);
  cairo_move_to(cr, -42, -22); cairo_curve_to(cr, -56, -16, -60, -8, -56, -2); cairo_curve_to(cr, -50, -8, -44, -12, -38, -14); cairo_close_path(cr);
  fillOutline(cr, hex(0x5a5a5a), 2.5);
  for (int side : {-1, 1}) { cairo_move_to(cr, side * 8 - 4, 76); cairo_line_to(cr, side * 8 - 4, 92); }
  cairo_set_line_width(cr, 5); setc(cr, hex(0x8a8a8a)); cairo_stroke(cr);
  cairo_restore(cr);
}

void signpost(cairo_t *cr, double x, double base) {
  cairo_move_to(cr, x, base); cairo_line_to(cr, x, base - 190); limb(cr, 10, kBark);
  for (int side : {-1, 1}) {
    double y = base - 170 + (side > 0 ? 44 : 0);
    cairo_move_to(cr, x, y); cairo_line_to(cr, x + side * 90, y); cairo_line_to(cr, x + side * 112, y + 16); cairo_line_to(cr, x + side * 90, y + 32);
    cairo_line_to(cr, x, y + 32); cairo_close_path(cr); fillGradOutline(cr, y, y + 32, hex(0xb08a5a), hex(0x7a5a38), 3);
  }
  // what waits each way: a crocodile's eyes to the left, a leech to the right
  for (double ex : {-66.0, -46.0}) { circle(cr, x + ex, base - 154, 7); fillOutline(cr, hex(0x6a9a3a), 2); circle(cr, x + ex + 1, base - 154, 2.5); setc(cr, pal::ink); cairo_fill(cr); }
  cairo_move_to(cr, x + 40, base - 106); cairo_curve_to(cr, x + 50, base - 120, x + 66, base - 92, x + 78, base - 108);
  cairo_set_line_width(cr, 7); setc(cr, hex(0x4a2a2a)); cairo_stroke(cr);
}

void frond(cairo_t *cr, double x, double y, double len, double ang, Rgb c) {
  double ex = x + len * std::cos(ang), ey = y + len * std::sin(ang);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + len * 0.5 * std::cos(ang - 0.3), y + len * 0.5 * std::sin(ang - 0.3), ex, ey - 10, ex, ey);
  cairo_curve_to(cr, ex - 6, ey + 6, x + len * 0.4 * std::cos(ang + 0.3), y + len * 0.4 * std::sin(ang + 0.3), x, y + 6);
  fillOutline(cr, c, 2.5);
}

void scene5(cairo_t *cr) {  // the talking parrot at the jungle's edge, the signpost beside it
  nightSky(cr, hex(0x0f2a22), hex(0x3d7a4a), 55, -1);
  ground(cr, 320, 24, hex(0x1c3a1c), 17);
  Rng r("ep5");
  for (int i = 0; i < 9; ++i) frond(cr, r.range(-20, 180), r.range(-10, 160), r.range(120, 220), r.range(-0.3, 0.9), shade(kMoss, r.range(0.7, 1.2)));
  for (int i = 0; i < 9; ++i) frond(cr, r.range(820, 1020), r.range(-10, 160), r.range(120, 220), M_PI + r.range(-0.9, 0.3), shade(kMoss, r.range(0.7, 1.2)));
  // the branch it sits on
  cairo_move_to(cr, 200, 250); cairo_curve_to(cr, 320, 236, 420, 260, 540, 240); limb(cr, 14, kBark);
  parrot(cr, 430, 150, 1.0);
  signpost(cr, 700, 370);
  lanternAt(cr, 150, 330, 0.8);
}

// A zombie sitting at the picnic: a torso, arms, and one of the five faces of the game's zombies.
void picnicker(cairo_t *cr, double x, double y, int look, double s, bool flip) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, flip ? -s : s, s);
  Rgb shirts[4] = {hex(0x7b4b2a), pal::berry, hex(0x3b6fa0), hex(0x6a3f86)};
  torso(cr, 0, 0, 80, 70, shirts[look % 4]);
  cairo_translate(cr, 0, -30);
  iconZombieHead(cr, look);
  cairo_restore(cr);
}

void scene6(cairo_t *cr) {  // the zombie picnic in a jungle clearing: cards, a cake, music
  nightSky(cr, hex(0x0f2a22), hex(0x4a6a3a), 66, 560);
  ground(cr, 270, 16, hex(0x2a4a22), 19);
  Rng r("ep6");
  for (int i = 0; i < 7; ++i) frond(cr, r.range(-20, 120), r.range(100, 220), r.range(100, 180), r.range(-0.6, 0.2), shade(kMoss, r.range(0.6, 1.0)));
  // the chequered blanket in perspective
  double bl = 240, br = 760, bt = 290, bb = 390;
  for (int i = 0; i < 8; ++i)
    for (int k = 0; k < 3; ++k) {
      auto X = [&](double u, double v) { return bl + (br - bl) * u + (v - 0.5) * 80 * (u - 0.5); };
      double u0 = i / 8.0, u1 = (i + 1) / 8.0, v0 = k / 3.0, v1 = (k + 1) / 3.0;
      cairo_move_to(cr, X(u0, v0), bt + (bb - bt) * v0); cairo_line_to(cr, X(u1, v0), bt + (bb - bt) * v0);
      cairo_line_to(cr, X(u1, v1), bt + (bb - bt) * v1); cairo_line_to(cr, X(u0, v1), bt + (bb - bt) * v1); cairo_close_path(cr);
      setc(cr, (i + k) % 2 ? hex(0xc0392b) : hex(0xefe6cf)); cairo_fill(cr);
    }
  // four zombies behind it, two of them turned to each other
  picnicker(cr, 300, 250, 1, 0.9, false);
  picnicker(cr, 470, 226, 3, 0.8, false);
  picnicker(cr, 600, 230, 2, 0.85, true);
  picnicker(cr, 730, 256, 4, 0.95, true);
  // the cards between them, a wobbly grey sandwich and the cake
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr); cairo_translate(cr, 420 + i * 30, 330); cairo_rotate(cr, -0.3 + i * 0.2);
    rrect(cr, -14, -20, 28, 40, 4); fillOutline(cr, pal::bone, 2); suitPath(cr, 1 + i, 0, 0, 14); setc(cr, suitColour(1 + i)); cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_save(cr); cairo_translate(cr, 600, 350); cairo_scale(cr, 1, 0.4); circle(cr, 0, 0, 50); cairo_restore(cr); fillOutline(cr, pal::bone, 2.5);
  rrect(cr, 570, 322, 60, 24, 10); fillOutline(cr, hex(0x9a9aa0), 2.5);
  cairo_move_to(cr, 320, 360); cairo_line_to(cr, 320, 330); cairo_curve_to(cr, 320, 316, 380, 316, 380, 330); cairo_line_to(cr, 380, 360); cairo_close_path(cr);
  fillGradOutline(cr, 316, 360, hex(0xf0b0c8), hex(0xb06a8a), 2.5);
  for (int i = 0; i < 3; ++i) { cairo_rectangle(cr, 332 + i * 16, 302, 4, 14); fillOutline(cr, pal::bone, 1.5); glow(cr, 334 + i * 16, 298, 10, pal::amber, 0.9); }
  for (int i = 0; i < 3; ++i) {  // music drifting from the picnic
    cairo_save(cr); cairo_translate(cr, 820 + i * 50, 120 - i * 30); cairo_scale(cr, 0.5, 0.5); cairo_rotate(cr, 0.2 * i); iconNote(cr); cairo_restore(cr);
  }
  lanternAt(cr, 880, 280, 0.8);
}

// A broken column of the ruins standing at x, h tall.
void column(cairo_t *cr, double x, double base, double h, double w) {
  cairo_rectangle(cr, x - w / 2, base - h, w, h); fillGradOutline(cr, base - h, base, hex(0x7a7a6a), hex(0x44463a), 3);
  for (double f : {-0.25, 0.0, 0.25}) { cairo_move_to(cr, x + f * w, base - h + 6); cairo_line_to(cr, x + f * w, base - 6); }
  cairo_set_line_width(cr, 2); setc(cr, hex(0x33352a)); cairo_stroke(cr);
  cairo_move_to(cr, x - w / 2 - 6, base - h); cairo_line_to(cr, x + w / 2 + 6, base - h); cairo_line_to(cr, x + w / 2, base - h - 12);
  cairo_line_to(cr, x + 2, base - h - 4); cairo_line_to(cr, x - w / 2 + 4, base - h - 14); cairo_close_path(cr);
  fillOutline(cr, hex(0x8a8a7a), 3);
}

void scene7(cairo_t *cr) {  // the wishing well among the ruins, something glittering far below
  nightSky(cr, hex(0x1a2140), hex(0x4a5a7a), 77, 160);
  ground(cr, 310, 20, hex(0x2e3a2a), 23);
  column(cr, 120, 330, 190, 46);
  column(cr, 880, 330, 130, 46);
  column(cr, 790, 330, 60, 46);
  double wx = 500, wy = 320;
  // the well: a round wall of stones, two posts, a little roof, the bucket on its rope
  cairo_move_to(cr, wx - 100, wy - 200); cairo_line_to(cr, wx - 100, wy - 60); cairo_move_to(cr, wx + 100, wy - 200); cairo_line_to(cr, wx + 100, wy - 60);
  limb(cr, 14, kBark);
  cairo_move_to(cr, wx - 140, wy - 190); cairo_line_to(cr, wx, wy - 270); cairo_line_to(cr, wx + 140, wy - 190); cairo_close_path(cr);
  fillGradOutline(cr, wy - 270, wy - 190, hex(0x8a4a34), hex(0x5a2a20), 3.5);
  cairo_move_to(cr, wx - 100, wy - 176); cairo_line_to(cr, wx + 100, wy - 176); limb(cr, 10, hex(0x6a4a30));
  cairo_move_to(cr, wx + 20, wy - 176); cairo_line_to(cr, wx + 20, wy - 120); cairo_set_line_width(cr, 3); setc(cr, hex(0xc8a878)); cairo_stroke(cr);
  cairo_move_to(cr, wx + 4, wy - 120); cairo_line_to(cr, wx + 36, wy - 120); cairo_line_to(cr, wx + 32, wy - 92); cairo_line_to(cr, wx + 8, wy - 92); cairo_close_path(cr);
  fillOutline(cr, hex(0x7a5a38), 2.5);
  cairo_save(cr); cairo_translate(cr, wx, wy - 70); cairo_scale(cr, 1, 0.3); circle(cr, 0, 0, 120); cairo_restore(cr);
  fillOutline(cr, hex(0x0a0a12), 3);
  glow(cr, wx, wy - 70, 70, pal::gold, 0.8, hex(0xfff0a0));
  cairo_move_to(cr, wx - 120, wy - 70); cairo_line_to(cr, wx - 112, wy + 10); cairo_curve_to(cr, wx - 60, wy + 30, wx + 60, wy + 30, wx + 112, wy + 10);
  cairo_line_to(cr, wx + 120, wy - 70); cairo_curve_to(cr, wx + 60, wy - 52, wx - 60, wy - 52, wx - 120, wy - 70); cairo_close_path(cr);
  fillGradOutline(cr, wy - 70, wy + 30, hex(0x8a8a7a), hex(0x4a4a3e), 3.5);
  Rng r("ep7");
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 7; ++i) {
      double x = wx - 104 + i * 32 + (row % 2) * 16, y = wy - 44 + row * 24 + std::abs(i - 3) * 2;
      rrect(cr, x - 13, y - 9, 26, 18, 5); setc(cr, shade(hex(0x9a9a8a), r.range(0.7, 1.05))); cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5); setc(cr, pal::ink, 0.6); cairo_stroke(cr);
    }
  for (int i = 0; i < 12; ++i) {  // the glitter rising out of it
    double x = wx + r.range(-70, 70), y = wy - 80 - r.range(0, 120), s = r.range(4, 10);
    starPath(cr, x, y, s, 0.35, 4); setc(cr, hex(0xfff0a0), 0.9); cairo_fill(cr);
  }
  // the sign: a coin and a wish, with a line through a hand taking money back
  cairo_move_to(cr, 700, 330); cairo_line_to(cr, 700, 220); limb(cr, 8, kBark);
  rrect(cr, 640, 180, 120, 60, 6); fillGradOutline(cr, 180, 240, hex(0xb08a5a), hex(0x7a5a38), 3);
  coinShape(cr, 674, 210, 14);
  starPath(cr, 722, 210, 16, 0.45, 5); fillOutline(cr, pal::gold, 2);
}

void scene8(cairo_t *cr) {  // Lucky Pete, the card shark in a fancy hat, at the harbour gate
  nightSky(cr, hex(0x101c36), hex(0x3a5a8a), 88, 860);
  // masts of the ships beyond the gate
  for (double x : {640.0, 760.0, 900.0}) {
    cairo_rectangle(cr, x - 3, 40, 6, 240); setc(cr, hex(0x1a2440)); cairo_fill(cr);
    rrect(cr, x - 40, 80, 80, 6, 3); rrect(cr, x - 34, 140, 68, 6, 3); cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 280, W, 40); setc(cr, hex(0x1a2a4a)); cairo_fill(cr);
  // the gate: a stone arch on the quay
  cairo_move_to(cr, 560, 330); cairo_line_to(cr, 560, 120); cairo_curve_to(cr, 560, 20, 980, 20, 980, 120); cairo_line_to(cr, 980, 330);
  cairo_line_to(cr, 920, 330); cairo_line_to(cr, 920, 130); cairo_curve_to(cr, 920, 70, 620, 70, 620, 130); cairo_line_to(cr, 620, 330); cairo_close_path(cr);
  fillGradOutline(cr, 20, 330, hex(0x6a6a7a), hex(0x3a3a4a), 3.5);
  ground(cr, 320, 8, hex(0x3a3a44), 29);
  // Pete at his barrel, a fan of cards in hand and more up his sleeve
  double px = 330, py = 220;
  Rgb skin = hex(0xa39cc9), coat = hex(0x2a5a4a);
  torso(cr, px, py + 30, 110, 100, coat);
  cairo_move_to(cr, px - 14, py + 34); cairo_line_to(cr, px, py + 80); cairo_line_to(cr, px + 14, py + 34); cairo_close_path(cr); fillOutline(cr, hex(0xefe6cf), 2);
  cairo_move_to(cr, px - 10, py + 40); cairo_line_to(cr, px + 10, py + 48); cairo_line_to(cr, px + 10, py + 36); cairo_line_to(cr, px - 10, py + 48); cairo_close_path(cr);
  fillOutline(cr, pal::berry, 2);
  zhead(cr, px, py - 10, 40, skin);
  // the top hat with a band and a feather
  cairo_save(cr); cairo_translate(cr, px, py - 48); cairo_rotate(cr, -0.12);
  cairo_save(cr); cairo_scale(cr, 1, 0.25); circle(cr, 0, 0, 56); cairo_restore(cr); fillOutline(cr, hex(0x1e1e2a), 3);
  cairo_rectangle(cr, -32, -74, 64, 74); fillGradOutline(cr, -74, 0, hex(0x3a3a4e), hex(0x1e1e2a), 3);
  cairo_rectangle(cr, -32, -20, 64, 12); fillOutline(cr, hex(0x8a2a6a), 2);
  cairo_move_to(cr, 24, -14); cairo_curve_to(cr, 50, -40, 62, -80, 48, -110); cairo_curve_to(cr, 40, -80, 30, -50, 18, -16); cairo_close_path(cr);
  fillOutline(cr, hex(0xd86aa0), 2);
  cairo_restore(cr);
  // the barrel, the fan of cards and the ones in the sleeve
  cairo_move_to(cr, px + 40, 300); cairo_curve_to(cr, px + 30, 340, px + 30, 370, px + 40, 400); cairo_line_to(cr, px + 200, 400);
  cairo_curve_to(cr, px + 210, 370, px + 210, 340, px + 200, 300); cairo_close_path(cr);
  fillGradOutline(cr, 300, 400, hex(0x8a5a34), hex(0x4a2e1a), 3);
  cairo_save(cr); cairo_translate(cr, px + 120, 300); cairo_scale(cr, 1, 0.22); circle(cr, 0, 0, 82); cairo_restore(cr); fillOutline(cr, hex(0x9a6a40), 3);
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr); cairo_translate(cr, px + 100, 250); cairo_rotate(cr, -0.6 + i * 0.3); cairo_translate(cr, 0, -30);
    rrect(cr, -16, -24, 32, 46, 4); fillOutline(cr, pal::bone, 2); suitPath(cr, 1 + i % 4, 0, -2, 16); setc(cr, suitColour(1 + i % 4)); cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_move_to(cr, px + 44, py + 60); cairo_line_to(cr, px + 90, 262); limb(cr, 22, coat);
  circle(cr, px + 94, 262, 12); fillOutline(cr, skin, 2.5);
  cairo_move_to(cr, px - 44, py + 60); cairo_line_to(cr, px - 70, py + 130); cairo_line_to(cr, px - 20, py + 150); limb(cr, 22, coat);
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr); cairo_translate(cr, px - 64 + i * 6, py + 120); cairo_rotate(cr, -0.8 + i * 0.2);
    rrect(cr, -8, -26, 16, 24, 3); fillOutline(cr, pal::bone, 1.5); cairo_restore(cr);
  }
  // coins stacked on the barrel: what is at stake
  for (int i = 0; i < 4; ++i) coinShape(cr, px + 170, 300 - i * 7, 14);
  lanternAt(cr, 590, 150, 0.9);
}
}  // namespace ep

static void episode(cairo_t *cr, const Job &j) {
  static void (*const scenes[8])(cairo_t *) = {ep::scene1, ep::scene2, ep::scene3, ep::scene4,
                                               ep::scene5, ep::scene6, ep::scene7, ep::scene8};
  rrect(cr, 6, 6, j.w - 12, j.h - 12, 24);
  cairo_save(cr); cairo_clip(cr);
  cairo_scale(cr, j.w / ep::W, j.h / ep::H);
  scenes[std::max(0, std::min(7, j.num - 1))](cr);
  cairo_restore(cr);
  cairo_save(cr);  // a soft vignette inside the frame
  rrect(cr, 6, 6, j.w - 12, j.h - 12, 24); cairo_clip(cr);
  cairo_pattern_t *p = cairo_pattern_create_radial(j.w / 2.0, j.h / 2.0, j.h * 0.4, j.w / 2.0, j.h / 2.0, j.w * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.5);
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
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
    setc(cr, mix(hex(0x4a5a2a), hex(0x8a8a48), r.uni())); cairo_fill_preserve(cr);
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
  for (int i = 0; i < 20; ++i) {  // and lower down on its face, bigger towards the viewer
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
