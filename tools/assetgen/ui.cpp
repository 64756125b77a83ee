// Interface pictures: popup frames, buttons, sliders, check boxes, panels, bars, badges, the
// pointer and its probes, the in-game panels and the loading screen parts.
#include <algorithm>
#include <cmath>
#include <utility>

#include "draw.h"
#include "icons.h"

static const Rgb kFrameTop = hex(0x3a4068), kFrameBottom = hex(0x1e2240);

// A soft rectangular drop shadow: stacked rounded rectangles of falling alpha.
static void boxShadow(cairo_t *cr, double x, double y, double w, double h, double r, double spread, double a) {
  for (int i = 0; i < 10; ++i) {
    double g = spread * (1 - i / 10.0);
    rrect(cr, x - g * 0.6, y - g * 0.3 + spread * 0.35, w + g * 1.2, h + g * 1.2, r + g);
    setc(cr, {0, 0, 0}, a / 10);
    cairo_fill(cr);
  }
}

// One rail of a mitred picture frame: a rounded wood profile across the rail and grain along it.
// The context is rotated so the rail always runs along x from (0, 0) with thickness b.
static void frameRail(cairo_t *cr, double len, double b, uint32_t seed) {
  cairo_move_to(cr, 0, 0); cairo_line_to(cr, len, 0); cairo_line_to(cr, len - b, b); cairo_line_to(cr, b, b);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, 0, b);
  const double st[5] = {0, 0.22, 0.5, 0.8, 1};
  const Rgb col[5] = {hex(0x6a4224), hex(0xc08a4e), hex(0x9a6636), hex(0x6e4325), hex(0x3e2412)};
  for (int i = 0; i < 5; ++i) cairo_pattern_add_color_stop_rgb(p, st[i], col[i].r, col[i].g, col[i].b);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  Rng r(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < (int)(b * 0.9); ++i) {  // grain streaks with the odd knot-like wobble
    double yy = r.uni() * b, x0 = r.range(-40, len), l = r.range(60, 260), wob = r.range(-2.5, 2.5);
    cairo_move_to(cr, x0, yy);
    cairo_curve_to(cr, x0 + l * 0.3, yy + wob, x0 + l * 0.7, yy - wob, x0 + l, yy + wob * 0.5);
    cairo_set_line_width(cr, r.range(0.8, 2.2));
    bool light = r.uni() < 0.3;
    setc(cr, light ? Rgb{1, 0.9, 0.7} : Rgb{0.15, 0.07, 0.02}, light ? 0.10 : r.range(0.12, 0.28));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // the mitre joints
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0); cairo_line_to(cr, b, b); cairo_move_to(cr, len, 0); cairo_line_to(cr, len - b, b);
  cairo_set_line_width(cr, 1.5); setc(cr, pal::ink, 0.55); cairo_stroke(cr);
}

// An L-shaped brass corner bracket with two rivets; (x, y) is the frame's corner, (sx, sy) the
// direction into the frame.
static void cornerBracket(cairo_t *cr, double x, double y, double sx, double sy, double s) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, sx, sy);
  cairo_move_to(cr, 0, 0); cairo_line_to(cr, s * 1.9, 0);
  cairo_curve_to(cr, s * 1.75, s * 0.2, s * 1.75, s * 0.45, s * 1.9, s * 0.62);
  cairo_line_to(cr, s * 0.62, s * 0.62); cairo_line_to(cr, s * 0.62, s * 1.9);
  cairo_curve_to(cr, s * 0.45, s * 1.75, s * 0.2, s * 1.75, 0, s * 1.9);
  cairo_close_path(cr);
  cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, s * 1.4, s * 1.4);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.9, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.85, 0.62, 0.22);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.48, 0.3, 0.08);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2.5 / std::fabs(sx)); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setc(cr, pal::ink); cairo_stroke(cr);
  for (auto [rx, ry] : {std::pair<double, double>{s * 1.3, s * 0.31}, {s * 0.31, s * 1.3}, {s * 0.31, s * 0.31}}) {
    circle(cr, rx, ry, s * 0.13);
    setc(cr, hex(0x5a3a10)); cairo_fill(cr);
    circle(cr, rx - s * 0.03, ry - s * 0.03, s * 0.06);
    setc(cr, {1, 0.96, 0.8}, 0.8); cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A bevelled edge: light on the top, dark on the bottom (or the other way round when sunk).
static void bevelStroke(cairo_t *cr, double y0, double y1, double lw, bool sunk, double a) {
  cairo_pattern_t *p = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgb hi = {1, 0.93, 0.78}, lo = {0, 0, 0};
  if (sunk) std::swap(hi, lo);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, hi.r, hi.g, hi.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, a);
  cairo_set_source(cr, p); cairo_set_line_width(cr, lw); cairo_stroke(cr); cairo_pattern_destroy(p);
}

// The house frame: a mitred, bevelled wooden picture frame with brass corners around a sunken
// pane of dark night glass, lit a little in the middle so white and orange text reads on it.
static void frame(cairo_t *cr, double x, double y, double w, double h, double r) {
  double b = std::min(34.0, std::max(16.0, std::min(w, h) * 0.06));  // rail thickness
  r = std::min(r, b * 0.9);
  boxShadow(cr, x, y, w, h, r, 14, 0.55);
  // the rails, clipped to the frame's rounded outline
  cairo_save(cr);
  rrect(cr, x, y, w, h, r); cairo_clip(cr);
  uint32_t seed = (uint32_t)(w * 7 + h);
  const double len[4] = {w, h, w, h};
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    if (i == 0) cairo_translate(cr, x, y);
    if (i == 1) { cairo_translate(cr, x + w, y); cairo_rotate(cr, M_PI / 2); }
    if (i == 2) { cairo_translate(cr, x + w, y + h); cairo_rotate(cr, M_PI); }
    if (i == 3) { cairo_translate(cr, x, y + h); cairo_rotate(cr, -M_PI / 2); }
    frameRail(cr, len[i], b, seed + i * 31);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  rrect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
  bevelStroke(cr, y, y + h, 3, false, 0.45);
  rrect(cr, x, y, w, h, r);
  cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke(cr);
  // a thin gilded lip between wood and glass
  double ix = x + b, iy = y + b, iw = w - 2 * b, ih = h - 2 * b, ir = std::max(6.0, r * 0.5);
  rrect(cr, ix - 4, iy - 4, iw + 8, ih + 8, ir + 4);
  fillGradOutline(cr, iy - 4, iy + ih + 4, hex(0xf7d488), hex(0x8a5a18), 2);
  // the glass pane: lighter in the middle, deep at the rim
  rrect(cr, ix, iy, iw, ih, ir);
  cairo_pattern_t *p = cairo_pattern_create_radial(ix + iw / 2, iy + ih * 0.42, 0, ix + iw / 2, iy + ih * 0.42,
                                                   std::max(iw, ih) * 0.75);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.23, 0.40);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.14, 0.16, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.07, 0.15);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2.5); setc(cr, pal::ink); cairo_stroke(cr);
  // inner shadow under the top rail, so the pane sits below the wood
  cairo_save(cr);
  rrect(cr, ix, iy, iw, ih, ir); cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    rrect(cr, ix - 2 + i * 0.5, iy - 6 + i * 2.2, iw + 4 - i, ih + 4, ir + 6);
    cairo_set_line_width(cr, 6); setc(cr, {0, 0, 0}, 0.07); cairo_stroke(cr);
  }
  // a faint sheen across the glass
  cairo_move_to(cr, ix, iy); cairo_line_to(cr, ix + iw * 0.42, iy); cairo_line_to(cr, ix + iw * 0.18, iy + ih);
  cairo_line_to(cr, ix, iy + ih); cairo_close_path(cr);
  p = cairo_pattern_create_linear(ix, iy, ix + iw * 0.4, iy + ih * 0.3);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  cairo_restore(cr);
  // a little painted mottling over wood and glass alike
  textureNoise(targetSurface(cr), 0.12, 70, seed);
  // a fine bone inlay line with little diamonds at its corners
  double m = std::min(18.0, std::min(iw, ih) * 0.08);
  rrect(cr, ix + m, iy + m, iw - 2 * m, ih - 2 * m, ir * 0.6);
  cairo_set_line_width(cr, 1.5); setc(cr, pal::gold, 0.28); cairo_stroke(cr);
  if (iw > 200 && ih > 200)
    for (double cx2 : {ix + m, ix + iw - m})
      for (double cy2 : {iy + m, iy + ih - m}) {
        cairo_move_to(cr, cx2, cy2 - 7); cairo_line_to(cr, cx2 + 7, cy2); cairo_line_to(cr, cx2, cy2 + 7);
        cairo_line_to(cr, cx2 - 7, cy2); cairo_close_path(cr);
        setc(cr, pal::gold, 0.55); cairo_fill(cr);
      }
  if (w > 260 && h > 160) {
    double s = b * 1.05;
    cornerBracket(cr, x + 1, y + 1, 1, 1, s); cornerBracket(cr, x + w - 1, y + 1, -1, 1, s);
    cornerBracket(cr, x + 1, y + h - 1, 1, -1, s); cornerBracket(cr, x + w - 1, y + h - 1, -1, -1, s);
  }
}

// The title plaque: a dark lacquered board in a gilded rim with scroll ends, so the white
// title reads on it, hung over the frame's top rail.
static void titlePlate(cairo_t *cr, double cx, double y, double w, double h) {
  double x = cx - w / 2;
  boxShadow(cr, x, y, w, h, h / 2, 8, 0.5);
  for (int side : {-1, 1}) {  // the scroll ends behind the plaque
    double ex = cx + side * (w / 2 - 6);
    cairo_move_to(cr, ex, y + h * 0.22);
    cairo_line_to(cr, ex + side * 46, y + h * 0.3);
    cairo_line_to(cr, ex + side * 30, y + h * 0.62);
    cairo_line_to(cr, ex + side * 50, y + h * 0.92);
    cairo_line_to(cr, ex, y + h * 0.86);
    cairo_close_path(cr);
    fillGradOutline(cr, y, y + h, hex(0xb0452f), hex(0x6a1d14), 3);
  }
  rrect(cr, x, y, w, h, h * 0.32);
  fillGradOutline(cr, y, y + h, hex(0xfbe08c), hex(0x9a6216), 3.5);
  rrect(cr, x + 7, y + 7, w - 14, h - 14, h * 0.25);
  fillGradOutline(cr, y + 7, y + h - 7, hex(0x4a2a40), hex(0x241428), 2.5);
  rrect(cr, x + 7, y + 7, w - 14, h - 14, h * 0.25);
  bevelStroke(cr, y + 7, y + h - 7, 3, true, 0.5);
  gloss(cr, x + 10, y + 8, w - 20, h - 16, h * 0.2, 0.16);
  for (int side : {-1, 1}) {  // gilt studs at either end
    double sx = cx + side * (w / 2 - 20);
    circle(cr, sx, y + h / 2, 6); fillGradOutline(cr, y + h / 2 - 6, y + h / 2 + 6, hex(0xfff0b0), hex(0xa06a18), 2);
  }
}

static void popup(cairo_t *cr, const Job &j) {
  double w = j.w, h = j.h;
  if (j.stem == "popupsmall") {  // body from about y-110, title plate above it (title top y-183)
    frame(cr, 10, 230, w - 20, h - 240, 36);
    titlePlate(cr, w / 2 - 5, 140, 560, 80);
  } else if (j.stem == "popupsmall2") {
    frame(cr, 10, 90, w - 20, h - 100, 36);
    titlePlate(cr, w / 2, 50, 520, 80);
  } else if (j.stem == "popupmedium") {
    frame(cr, 10, 110, w - 20, h - 120, 36);
    titlePlate(cr, w / 2, 30, 560, 80);
    // The lamp hangs short from the top rail, so that it ends above the music slider (its
    // track's top at y - 185 and the knob's at y - 200); the game's flickering glow at
    // (x + 25, y - 185) is the light the shade casts down onto the track.
    double lx = w / 2 + 25, ly = h / 2 - 218;  // the shade's rim
    for (double cy2 = 146; cy2 < ly - 38; cy2 += 11) {  // three links of chain down to the ring
      cairo_save(cr); cairo_translate(cr, lx, cy2); cairo_scale(cr, 0.55, 1);
      circle(cr, 0, 0, 6); cairo_restore(cr);
      cairo_set_line_width(cr, 2.5); setc(cr, hex(0x8a6a2a)); cairo_stroke(cr);
    }
    glow(cr, lx, ly + 4, 26, pal::amber, 0.45, hex(0xfff0c0));
    cairo_move_to(cr, lx - 36, ly); cairo_curve_to(cr, lx - 32, ly - 42, lx + 32, ly - 42, lx + 36, ly);
    cairo_close_path(cr);
    fillGradOutline(cr, ly - 38, ly, hex(0xe8c070), hex(0x7a4a14), 3);
    cairo_move_to(cr, lx - 30, ly - 8); cairo_line_to(cr, lx + 30, ly - 8);  // a brass band
    cairo_set_line_width(cr, 2); setc(cr, hex(0x5a3a10), 0.6); cairo_stroke(cr);
    circle(cr, lx, ly - 36, 6); fillOutline(cr, hex(0xc09040), 2);
    // the bulb peeps out under the rim: half a disc
    cairo_arc(cr, lx, ly, 10, 0, M_PI); cairo_close_path(cr);
    fillGradOutline(cr, ly, ly + 10, hex(0xfffbe8), hex(0xffd070), 2);
  } else {  // popupbig and the text-adventure frame
    frame(cr, 10, 60, w - 20, h - 70, 40);
    titlePlate(cr, w / 2, 14, 600, 86);
  }
}
REGISTER("popup", popup);

static void panel(cairo_t *cr, const Job &j) { frame(cr, 6, 6, j.w - 12, j.h - 12, std::min(36.0, j.h / 4.0)); }
REGISTER("panel", panel);

// Buttons: a rounded amber plank (play buttons green), no text.
static void button(cairo_t *cr, const Job &j) {
  Rgb top = hex(0xf6b54a), bottom = hex(0xc0661e);
  if (j.stem == "button4" || j.stem == "button-play" || j.stem == "shopbutton" || j.stem == "shopbuttonwide") top = hex(0x9ccf54), bottom = hex(0x4f8a2a);
  if (j.stem == "button-exit" || j.stem == "button21") top = hex(0xe0665a), bottom = hex(0x962a20);
  if (j.stem == "button-settings" || j.stem == "button-menu" || j.stem == "button20") top = hex(0x7b86c2), bottom = hex(0x3c4580);
  double m = 5, r = (j.h - 2 * m) / 2.4;
  rrect(cr, m, m + 4, j.w - 2 * m, j.h - 2 * m - 4, r);
  setc(cr, pal::ink, 0.5); cairo_fill(cr);
  rrect(cr, m, m, j.w - 2 * m, j.h - 2 * m - 4, r);
  fillGradOutline(cr, m, j.h - m, top, bottom, 3.5);
  gloss(cr, m + 4, m + 2, j.w - 2 * m - 8, j.h - 2 * m - 8, r, 0.4);
}
REGISTER("button", button);
REGISTER("shopbutton", button);

static void roundbutton(cairo_t *cr, const Job &j) {
  double r = std::min(j.w, j.h) / 2 - 6;
  circle(cr, j.w / 2, j.h / 2 + 3, r); setc(cr, pal::ink, 0.5); cairo_fill(cr);
  circle(cr, j.w / 2, j.h / 2, r);
  fillGradOutline(cr, 0, j.h, hex(0x7b86c2), hex(0x3c4580), 3.5);
  cairo_save(cr); cairo_translate(cr, j.w / 2, j.h / 2); double s = r / 70; cairo_scale(cr, s, s);
  if (j.stem == "button-trophy") { starPath(cr, 0, 0, 40, 0.5, 5); fillOutline(cr, pal::gold, 3); }
  else if (j.stem == "button-player") { circle(cr, 0, -14, 18); fillOutline(cr, pal::bone, 3); rrect(cr, -28, 8, 56, 30, 14); fillOutline(cr, pal::bone, 3); }
  else if (j.stem == "button-tutorial") iconQuestion(cr);
  else if (j.stem == "pageron") { cairo_move_to(cr, -16, -30); cairo_line_to(cr, 24, 0); cairo_line_to(cr, -16, 30); cairo_close_path(cr); fillOutline(cr, pal::bone, 3); }
  else if (j.stem == "level") { circle(cr, 0, 0, 30); fillOutline(cr, pal::bone, 3); }
  else { starPath(cr, 0, 0, 36, 0.5, 5); fillOutline(cr, pal::amber, 3); }
  cairo_restore(cr);
  gloss(cr, j.w / 2 - r * 0.7, j.h / 2 - r, r * 1.4, r, r * 0.6, 0.3);
}
REGISTER("roundbutton", roundbutton);

static void linkbadge(cairo_t *cr, const Job &j) {
  double cx = j.w / 2, cy = j.h / 2, r = std::min(j.w, j.h) / 2 - 8;
  starPath(cr, cx, cy, r, 0.82, 14);
  fillGradOutline(cr, cy - r, cy + r, hex(0xf6b54a), hex(0xc0661e), 3.5);
  circle(cr, cx, cy, r * 0.66); fillGradOutline(cr, cy - r, cy + r, pal::night, pal::slate, 3);
  skullShape(cr, cx, cy, r * 0.8, pal::bone);
}
REGISTER("linkbadge", linkbadge);

static void knob(cairo_t *cr, const Job &j) {
  rrect(cr, 5, 4, j.w - 10, j.h - 8, 10);
  fillGradOutline(cr, 0, j.h, hex(0xfbe6b6), hex(0xc0661e), 3);
  for (int i = -1; i <= 1; ++i) { cairo_move_to(cr, 13, j.h / 2 + i * 7); cairo_line_to(cr, j.w - 13, j.h / 2 + i * 7); }
  cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.6); cairo_stroke(cr);
}
REGISTER("knob", knob);

static void closecross(cairo_t *cr, const Job &j) {
  circle(cr, j.w / 2, j.h / 2, j.w / 2 - 4);
  fillGradOutline(cr, 0, j.h, hex(0xe0665a), hex(0x962a20), 3);
  double d = j.w * 0.18;
  cairo_move_to(cr, j.w / 2 - d, j.h / 2 - d); cairo_line_to(cr, j.w / 2 + d, j.h / 2 + d);
  cairo_move_to(cr, j.w / 2 + d, j.h / 2 - d); cairo_line_to(cr, j.w / 2 - d, j.h / 2 + d);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 10); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6); setc(cr, pal::bone); cairo_stroke(cr);
}
REGISTER("closecross", closecross);

static void coinbutton(cairo_t *cr, const Job &j) {
  button(cr, j);
  coinShape(cr, j.h * 0.55, j.h / 2 - 2, j.h * 0.3);
}
REGISTER("coinbutton", coinbutton);

static void buybutton(cairo_t *cr, const Job &j) {
  Job k = j; k.stem = "button4";
  button(cr, k);
  coinShape(cr, j.w * 0.75, j.h / 2 - 2, j.h * 0.28);
}
REGISTER("buybutton", buybutton);

static void optionssymbol(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2, j.h / 2);
  cairo_scale(cr, j.w / 110.0, j.h / 110.0);
  if (j.num == 2) iconNote(cr); else iconSpeaker(cr);
}
REGISTER("optionssymbol", optionssymbol);

static void trough(cairo_t *cr, const Job &j) {
  rrect(cr, 2, 2, j.w - 4, j.h - 4, (j.h - 4) / 2);
  fillGradOutline(cr, 0, j.h, hex(0x0f1124), hex(0x2d3142), 3);
}
REGISTER("track", trough);
REGISTER("trough", trough);

// A cream field with an inlaid wood line 8 pixels inside its edge (check box, name field).
static void creamfield(cairo_t *cr, const Job &j, double inset, double r, double rinner,
                       Rgb bottom, double linealpha) {
  rrect(cr, inset, inset, j.w - 2 * inset, j.h - 2 * inset, r);
  fillGradOutline(cr, 0, j.h, hex(0xfbf6e8), bottom, 3.5);
  rrect(cr, inset + 8, inset + 8, j.w - 2 * inset - 16, j.h - 2 * inset - 16, rinner);
  cairo_set_line_width(cr, 2); setc(cr, pal::wood, linealpha); cairo_stroke(cr);
}

static void checkbox(cairo_t *cr, const Job &j) {
  creamfield(cr, j, 8, 12, 8, hex(0xd8ccae), 0.5);
}
REGISTER("checkbox", checkbox);

static void checkmark(cairo_t *cr, const Job &j) {
  double s = j.w / 80.0;
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 16, 42); cairo_line_to(cr, 34, 60); cairo_line_to(cr, 68, 16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 16); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 10); setc(cr, pal::moss); cairo_stroke(cr);
}
REGISTER("checkmark", checkmark);

// The focus of the keyboard and the gamepad: one corner of the ring, a warm gold bracket with
// the ink outline of the buttons; the game turns it to each corner of what holds the focus.
// The corner's point is the picture's top left.
static void focuscorner(cairo_t *cr, const Job &j) {
  double s = j.w / 40.0, t = 4;  // t: the bracket's half thickness
  cairo_scale(cr, s, s);
  cairo_move_to(cr, t + 2, 36); cairo_line_to(cr, t + 2, t + 2); cairo_line_to(cr, 36, t + 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2 * t + 4); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2 * t); setc(cr, pal::gold); cairo_stroke(cr);
}
REGISTER("focuscorner", focuscorner);

static void bubble(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 4, j.w - 8, j.h - 16, 16);
  fillOutline(cr, pal::bone, 3);
  cairo_move_to(cr, j.w / 2 - 10, j.h - 13); cairo_line_to(cr, j.w / 2, j.h - 3); cairo_line_to(cr, j.w / 2 + 10, j.h - 13);
  fillOutline(cr, pal::bone, 3);
  cairo_rectangle(cr, j.w / 2 - 9, j.h - 17, 18, 5); setc(cr, pal::bone); cairo_fill(cr);
}
REGISTER("bubble", bubble);

// Pointer collision probes: small fully opaque squares.
static void probe(cairo_t *cr, const Job &) { setc(cr, {1, 1, 1}); cairo_paint(cr); }
REGISTER("probe", probe);

// The pointer: a bony finger arrow with its tip at the top-left pixel.
static void cursor(cairo_t *cr, const Job &j) {
  double s = j.w / 48.0;
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 1.5, 1.5); cairo_line_to(cr, 1.5, 38); cairo_line_to(cr, 11, 29); cairo_line_to(cr, 18, 44);
  cairo_line_to(cr, 25, 41); cairo_line_to(cr, 18, 27); cairo_line_to(cr, 31, 27); cairo_close_path(cr);
  fillGradOutline(cr, 0, 44, hex(0xfff6dc), hex(0xe0c88a), 2.5);
}
REGISTER("cursor", cursor);

static void arrowright(cairo_t *cr, const Job &j) {
  double h = j.h, w = j.w;
  cairo_move_to(cr, 4, h * 0.32); cairo_line_to(cr, w * 0.6, h * 0.32); cairo_line_to(cr, w * 0.6, 4);
  cairo_line_to(cr, w - 4, h / 2); cairo_line_to(cr, w * 0.6, h - 4); cairo_line_to(cr, w * 0.6, h * 0.68);
  cairo_line_to(cr, 4, h * 0.68); cairo_close_path(cr);
  fillGradOutline(cr, 0, h, hex(0xf6b54a), hex(0xc0661e), 3);
}
REGISTER("arrowright", arrowright);

static void rowtile(cairo_t *cr, const Job &j) {
  bool light = j.stem.find("light") != std::string::npos;
  // left half of a row: rounded on the left, open on the right edge so the mirror joins it
  double r = j.h / 2 - 4;
  cairo_move_to(cr, j.w + 2, 4); cairo_line_to(cr, 4 + r, 4);
  cairo_arc_negative(cr, 4 + r, j.h / 2, r, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, j.w + 2, j.h - 4);
  Rgb top = light ? hex(0x8a6a3a) : hex(0x3a4068), bottom = light ? hex(0x5a3a1a) : hex(0x23274a);
  fillGradOutline(cr, 0, j.h, top, bottom, 3);
}
REGISTER("rowtile", rowtile);

static void inputfield(cairo_t *cr, const Job &j) {
  creamfield(cr, j, 4, 16, 10, hex(0xe0d4b6), 0.4);
}
REGISTER("inputfield", inputfield);

static void black(cairo_t *cr, const Job &j) {
  double a = j.num == 0 ? 0.25 : j.num == 2 ? 0.5 : j.num == 3 ? 0.75 : 1.0;
  cairo_set_source_rgba(cr, 0, 0, 0, a); cairo_paint(cr);
}
REGISTER("black", black);

static void niner(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 4, j.w - 8, j.h - 8, 18);
  cairo_rectangle(cr, 12, 12, j.w - 24, j.h - 24);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillGradOutline(cr, 0, j.h, hex(0x8a5a34), hex(0x5a3a22), 3);
}
REGISTER("niner", niner);

static void sign(cairo_t *cr, const Job &j) {
  double post = j.h * 0.3;
  cairo_rectangle(cr, j.w / 2 - 8, j.h - post - 10, 16, post + 6);
  fillOutline(cr, pal::wood, 3);
  rrect(cr, 8, 8, j.w - 16, j.h - post - 14, 14);
  fillGradOutline(cr, 0, j.h - post, hex(0xb07a48), hex(0x7a4e2a), 3.5);
  plankTexture(cr, 8, 8, j.w - 16, j.h - post - 14, 3);
}
REGISTER("sign", sign);

static void softglow(cairo_t *cr, const Job &j) {
  cairo_save(cr); cairo_translate(cr, j.w / 2, j.h / 2); cairo_scale(cr, 1, (double)j.h / j.w);
  glow(cr, 0, 0, j.w / 2, pal::amber, 0.9, hex(0xfff0c0)); cairo_restore(cr);
}
REGISTER("softglow", softglow);

// ---- in-game panels ----
// The solitaire panels are centred on a screen corner: only one quarter shows.
static void hudleftsol(cairo_t *cr, const Job &j) {
  double ox = j.stem == "help-uileft" ? 0 : j.w / 2, oy = j.stem == "help-uileft" ? 0 : j.h / 2;
  cairo_translate(cr, ox, oy);
  cairo_move_to(cr, -20, -20); cairo_line_to(cr, 636, -20); cairo_line_to(cr, 636, 70);
  cairo_curve_to(cr, 636, 100, 620, 112, 590, 112); cairo_line_to(cr, 60, 112);
  cairo_curve_to(cr, 20, 112, -20, 100, -20, 80); cairo_close_path(cr);
  fillGradOutline(cr, 0, 112, kFrameTop, kFrameBottom, 3.5);
  // the coin plate, and under it the plate of the cards left (so that count never runs into
  // the card bar), both centred on x 150
  rrect(cr, 100, 10, 100, 40, 16); fillOutline(cr, hex(0x12142a), 2.5);
  coinShape(cr, 100, 30, 17);
  rrect(cr, 70, 57, 160, 40, 16); fillOutline(cr, hex(0x12142a), 2.5);
  // card bar trough x 261..609, y 16..64
  rrect(cr, 256, 13, 358, 54, 14); fillGradOutline(cr, 13, 67, hex(0x0c0e1c), hex(0x22263e), 3);
}
REGISTER("hudleftsol", hudleftsol);

static void hudrightsol(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2, j.h / 2);  // the screen's top-right corner
  cairo_move_to(cr, 20, -20); cairo_line_to(cr, -736, -20); cairo_line_to(cr, -736, 70);
  cairo_curve_to(cr, -736, 96, -720, 106, -690, 106); cairo_line_to(cr, -40, 106);
  cairo_curve_to(cr, 0, 106, 20, 96, 20, 80); cairo_close_path(cr);
  fillGradOutline(cr, 0, 106, kFrameTop, kFrameBottom, 3.5);
  // combo groove x W-721..W-341, y 60..80
  rrect(cr, -726, 55, 390, 30, 12); fillGradOutline(cr, 55, 85, hex(0x0c0e1c), hex(0x22263e), 3);
  for (int i = 1; i < 19; ++i) { cairo_move_to(cr, -721 + i * 20, 58); cairo_line_to(cr, -721 + i * 20, 82); }
  cairo_set_line_width(cr, 1); setc(cr, pal::bone, 0.12); cairo_stroke(cr);
}
REGISTER("hudrightsol", hudrightsol);

static void hudleftm3(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, -10, -10); cairo_line_to(cr, j.w - 10, -10); cairo_line_to(cr, j.w - 10, j.h - 40);
  cairo_curve_to(cr, j.w - 10, j.h - 12, j.w - 30, j.h - 6, j.w - 60, j.h - 6); cairo_line_to(cr, -10, j.h - 6);
  cairo_close_path(cr);
  fillGradOutline(cr, 0, j.h, kFrameTop, kFrameBottom, 3.5);
  coinShape(cr, 60, 40, 22);
  // the plate of the moves used, under the coin count, clear of the move bar
  rrect(cr, 86, 52, 144, 38, 15); fillOutline(cr, hex(0x12142a), 2.5);
  rrect(cr, 252, 14, 360, 52, 14); fillGradOutline(cr, 14, 66, hex(0x0c0e1c), hex(0x22263e), 3);
}
REGISTER("hudleftm3", hudleftm3);

static void hudrightm3(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, j.w + 10, -10); cairo_line_to(cr, 10, -10); cairo_line_to(cr, 10, j.h - 40);
  cairo_curve_to(cr, 10, j.h - 12, 30, j.h - 6, 60, j.h - 6); cairo_line_to(cr, j.w + 10, j.h - 6);
  cairo_close_path(cr);
  fillGradOutline(cr, 0, j.h, kFrameTop, kFrameBottom, 3.5);
  // The counts are right-aligned at W-600 and W-350: each plate ends just right of its anchor
  // and is wide enough for "99 Bestellungen" / "99 commandes".
  for (double x : {j.w - 815.0, j.w - 565.0}) { rrect(cr, x, 10, 230, 44, 14); fillOutline(cr, hex(0x12142a), 2.5); }
}
REGISTER("hudrightm3", hudrightm3);

// Bar fills: one picture whose columns the game reveals cell by cell.
static void barfill(cairo_t *cr, const Job &j) {
  bool moves = j.stem == "movesbar";
  Rgb top = moves ? hex(0x8fd0ff) : hex(0x9ccf54), bottom = moves ? hex(0x2a6aa8) : hex(0x3f7a22);
  rrect(cr, 0, 3, j.w, j.h - 6, 8);
  cairo_pattern_t *p = vgrad(0, j.h, top, bottom);
  cairo_set_source(cr, p); cairo_fill(cr); cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 6, j.w, j.h * 0.3); setc(cr, {1, 1, 1}, 0.25); cairo_fill(cr);
  for (int x = 12; x < j.w; x += 24) { cairo_move_to(cr, x, 4); cairo_line_to(cr, x - 10, j.h - 4); }
  cairo_set_line_width(cr, 5); setc(cr, {1, 1, 1}, 0.08); cairo_stroke(cr);
}
REGISTER("barfill", barfill);

static void barmark(cairo_t *cr, const Job &j) {
  rrect(cr, 1.5, 1.5, j.w - 3, j.h - 3, 3); fillOutline(cr, pal::gold, 2);
}
REGISTER("barmark", barmark);

static void combofill(cairo_t *cr, const Job &j) {
  cairo_pattern_t *p = cairo_pattern_create_linear(0, 0, j.w, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.66, 0.23);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.25, 0.17);
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, 2, j.w, j.h - 4); cairo_fill(cr); cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 4, j.w, 5); setc(cr, {1, 1, 1}, 0.35); cairo_fill(cr);
}
REGISTER("combofill", combofill);

static void combohead(cairo_t *cr, const Job &j) {
  glow(cr, j.w / 2, j.h / 2, j.w / 2, pal::amber, 0.7);
  skullShape(cr, j.w / 2, j.h / 2, j.w * 0.55, pal::bone);
}
REGISTER("combohead", combohead);

static void staricon(cairo_t *cr, const Job &j) {
  bool empty = j.stem.find("empty") != std::string::npos;
  double r = std::min(j.w, j.h) / 2 - 3;
  starPath(cr, j.w / 2, j.h / 2 + r * 0.06, r, 0.5, 5);
  if (empty) fillOutline(cr, hex(0x3a3f5a), std::max(2.0, r * 0.1));
  else fillGradOutline(cr, 0, j.h, hex(0xfff1a8), pal::amber, std::max(2.0, r * 0.1));
  if (!empty) { starPath(cr, j.w / 2 - r * 0.15, j.h / 2 - r * 0.15, r * 0.35, 0.5, 5); setc(cr, {1, 1, 1}, 0.5); cairo_fill(cr); }
}
REGISTER("staricon", staricon);

static void coinicon(cairo_t *cr, const Job &j) { coinShape(cr, j.w / 2, j.h / 2, j.w / 2 - 3); }
REGISTER("coinicon", coinicon);

static void badge(cairo_t *cr, const Job &j) {
  circle(cr, j.w / 2, j.h / 2, j.w / 2 - 3);
  fillGradOutline(cr, 0, j.h, hex(0xe0665a), hex(0x962a20), 3);
  gloss(cr, j.w * 0.2, 4, j.w * 0.6, j.h * 0.5, j.h * 0.25, 0.3);
}
REGISTER("badge", badge);

static void undoArrow(cairo_t *cr, double cx, double cy, double s, Rgb c) {
  cairo_save(cr); cairo_translate(cr, cx, cy); cairo_scale(cr, s, s);
  cairo_arc_negative(cr, 0, 4, 18, 0.2, M_PI + 0.4);
  cairo_set_line_width(cr, 13); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 7); setc(cr, c); cairo_stroke(cr);
  cairo_move_to(cr, -30, -10); cairo_line_to(cr, -8, -8); cairo_line_to(cr, -24, 10); cairo_close_path(cr);
  fillOutline(cr, c, 2.5);
  cairo_restore(cr);
}

static void undobutton(cairo_t *cr, const Job &j) {
  Job k = j; k.stem = "button-settings";
  button(cr, k);
  undoArrow(cr, j.w / 2, j.h / 2, 1.2, pal::bone);
}
REGISTER("undobutton", undobutton);

static void undosymbol(cairo_t *cr, const Job &j) { undoArrow(cr, j.w / 2, j.h / 2, j.w / 70.0, pal::bone); }
REGISTER("undosymbol", undosymbol);

static void undoadd(cairo_t *cr, const Job &j) {
  circle(cr, j.w / 2, j.h / 2, j.w / 2 - 4);
  fillGradOutline(cr, 0, j.h, hex(0x7b86c2), hex(0x3c4580), 3.5);
  undoArrow(cr, j.w / 2 - 6, j.h / 2 + 4, 1.1, pal::bone);
  outlinedText(cr, "+1", 30, j.w / 2 + 22, j.h / 2 - 14, 1, pal::gold, 3);
}
REGISTER("undoadd", undoadd);

static void enddrive(cairo_t *cr, const Job &j) {
  // a ribbon across the card's top-right corner
  cairo_move_to(cr, j.w - 70, 2); cairo_line_to(cr, j.w - 40, 2); cairo_line_to(cr, j.w - 2, 40); cairo_line_to(cr, j.w - 2, 70);
  cairo_close_path(cr);
  fillOutline(cr, pal::amber, 2.5);
  starPath(cr, j.w - 30, 30, 10, 0.45, 5); fillOutline(cr, pal::gold, 1.5);
}
REGISTER("enddrive", enddrive);

// Extra bar (centred at the bottom-left corner) and wildcard bar (bottom-right corner). Both are
// mostly seen empty, so they are finished pieces of the table in their own right: the navy of
// the other in-game panels with a gilded lip, and sunken places shaped like the cards that will
// lie in them, quiet enough that the cards on the board stay the focus.

// Draws a picture made by `paint` as if cut into the surface: a dark cut with a faint light
// catch on its lower edge.
template <class F> static void engraved(cairo_t *cr, double a, F paint) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_save(cr);
    cairo_push_group(cr);
    if (pass == 0) cairo_translate(cr, 0, 2);
    paint(pass == 0 ? Rgb{1, 0.93, 0.78} : Rgb{0, 0, 0});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, pass == 0 ? a * 0.35 : a);
    cairo_restore(cr);
  }
}

// The navy panel with a gilded lip a little inside its outline; `path` traces the outline,
// grown by `g` pixels.
template <class F> static void trimmedPanel(cairo_t *cr, double y0, double y1, F path) {
  path(0.0); fillGradOutline(cr, y0, y1, kFrameTop, kFrameBottom, 3.5);
  path(-9.0); cairo_set_line_width(cr, 5); setc(cr, hex(0x5a3a10)); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5); setc(cr, hex(0xe0b060), 0.8); cairo_stroke(cr);
  path(-14.0); cairo_set_line_width(cr, 1.5); setc(cr, pal::gold, 0.18); cairo_stroke(cr);
}

// A card-shaped well centred on (x, y), turned by `rot` degrees: sunk below the panel, with a
// shadow under its upper rim and light catching its lower rim.
static void cardWell(cairo_t *cr, double x, double y, double rot, double w, double h, double fillA) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_rotate(cr, rot * M_PI / 180);
  rrect(cr, -w / 2, -h / 2, w, h, 13);
  cairo_pattern_t *p = vgrad(-h / 2, h / 2, hex(0x0a0c1a), hex(0x1e2340), fillA, fillA);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_save(cr); cairo_clip_preserve(cr);
  for (int i = 0; i < 6; ++i) {  // the upper rim's shadow
    rrect(cr, -w / 2 - 2, -h / 2 - 8 + i * 2.4, w + 4, h + 6, 16);
    cairo_set_line_width(cr, 6); setc(cr, {0, 0, 0}, 0.08 * fillA); cairo_stroke(cr);
  }
  cairo_restore(cr);
  rrect(cr, -w / 2, -h / 2, w, h, 13);
  cairo_set_line_width(cr, 2.5); setc(cr, pal::ink, fillA); cairo_stroke(cr);
  rrect(cr, -w / 2 + 1.5, -h / 2 + 1.5, w - 3, h - 3, 12);
  bevelStroke(cr, -h / 2, h / 2, 2, true, 0.35 * fillA);
  cairo_restore(cr);
}

static void extrabar(cairo_t *cr, const Job &j) {
  double ox = j.w / 2, oy = j.h / 2;  // the screen's bottom-left corner
  softShadow(cr, ox + 240, oy - 100, 300, 170, 0.35);
  trimmedPanel(cr, oy - 240, oy + 40, [&](double g) { rrect(cr, ox - 20 - g, oy - 240 - g, 520 + 2 * g, 280 + 2 * g, 30 + g); });
  // the three places of the extra cards (136 x 200), each with its own faint mark
  const double slotx[3] = {111, 255, 399};
  for (int s = 0; s < 3; ++s) {
    double x = ox + slotx[s], y = oy - 125;
    cardWell(cr, x, y, 0, 140, 204, 1);
    engraved(cr, 0.55, [&](Rgb c) {
      rrect(cr, x - 56, y - 88, 112, 176, 9);
      cairo_set_line_width(cr, 2); setc(cr, c); cairo_stroke(cr);
      if (s == 0) { starPath(cr, x, y + 2, 30, 0.45, 5); setc(cr, c); cairo_fill(cr); }
      if (s == 1) { cairo_push_group(cr); skullShape(cr, x, y + 6, 62, c); cairo_pop_group_to_source(cr); cairo_paint(cr); }
      if (s == 2) { suitPath(cr, 2, x, y, 56); setc(cr, c); cairo_fill(cr); }
    });
  }
}
REGISTER("extrabar", extrabar);

static void wildcardbar(cairo_t *cr, const Job &j) {
  double ox = j.w / 2, oy = j.h / 2;  // the screen's bottom-right corner
  double fx = ox - 250, fy = oy + 240;  // the centre of the wildcards' fan, radius 400
  trimmedPanel(cr, oy - 260, oy, [&](double g) {
    cairo_new_path(cr);
    cairo_move_to(cr, ox + 20 + g, oy - 260 - g); cairo_line_to(cr, ox - 420, oy - 260 - g);
    cairo_curve_to(cr, ox - 470 - g * 0.6, oy - 260 - g, ox - 490 - g, oy - 220 - g * 0.6, ox - 490 - g, oy - 180);
    cairo_line_to(cr, ox - 490 - g, oy + 20 + g); cairo_line_to(cr, ox + 20 + g, oy + 20 + g); cairo_close_path(cr);
  });
  // the felt tray the wildcards fan out on: a ring sector round the fan's centre
  const double a0 = -M_PI / 2 - 0.46, a1 = -M_PI / 2 + 0.46, rIn = 298, rOut = 478;
  auto tray = [&](double g) {
    cairo_new_path(cr);
    cairo_arc(cr, fx, fy, rOut + g, a0 - g / 400, a1 + g / 400);
    cairo_arc_negative(cr, fx, fy, rIn - g, a1 + g / 400, a0 - g / 400);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  tray(6); cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillGradOutline(cr, fy - rOut, fy - rIn, hex(0xe0b060), hex(0x8a5a18), 2.5);
  tray(0);
  cairo_pattern_t *p = cairo_pattern_create_radial(fx, fy, rIn, fx, fy, rOut);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.07, 0.16, 0.16);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.10, 0.24, 0.23);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.13, 0.14);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2); setc(cr, pal::ink); cairo_stroke(cr);
  // the ghost of a fanned hand: the eight places of the wildcards, each laid over the last
  tray(0); cairo_clip(cr);
  for (int k = 2; k <= 9; ++k) {
    double a = 6.0 * k - 33, r = a * M_PI / 180;
    double x = fx + 400 * std::sin(r), y = fy - 400 * std::cos(r);
    cardWell(cr, x, y, a, 136, 200, 0.45);
  }
  // a fine stitched seam inside the felt's rim
  double dash[2] = {7, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_arc(cr, fx, fy, rOut - 9, a0, a1);
  cairo_set_line_width(cr, 1.5); setc(cr, pal::gold, 0.22); cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  engraved(cr, 0.5, [&](Rgb c) { starPath(cr, fx, fy - rIn + 30, 17, 0.45, 5); setc(cr, c); cairo_fill(cr); });
}
REGISTER("wildcardbar", wildcardbar);

// ---- loading screen ----
static void loadbar(cairo_t *cr, const Job &j) {
  double cx = j.w / 2, cy = j.h / 2;
  rrect(cr, cx - 222, cy - 46, 444, 92, 30);
  fillGradOutline(cr, 0, j.h, hex(0x8a5a34), hex(0x5a3a22), 4);
  rrect(cr, cx - 210, cy - 40, 420, 80, 24);
  fillGradOutline(cr, 0, j.h, hex(0x0c0e1c), hex(0x22263e), 3);
}
REGISTER("loadbar", loadbar);

static void loadfill(cairo_t *cr, const Job &j) {
  cairo_pattern_t *p = vgrad(0, j.h, hex(0xfff0a0), hex(0xd9801e));
  cairo_set_source(cr, p);
  rrect(cr, 2, 4, j.w - 4, j.h - 8, 30);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 10, j.w, 14); setc(cr, {1, 1, 1}, 0.3); cairo_fill(cr);
}
REGISTER("loadfill", loadfill);

static void hand(cairo_t *cr, const Job &j) {
  // a skeleton hand pointing right along the bar
  double s = j.w / 96.0;
  cairo_scale(cr, s, s);
  rrect(cr, 14, 34, 44, 36, 14); fillOutline(cr, pal::bone, 3);
  rrect(cr, 46, 40, 44, 12, 6); fillOutline(cr, pal::bone, 3);
  for (int i = 0; i < 3; ++i) { rrect(cr, 42, 52 + i * 7, 18, 8, 4); fillOutline(cr, pal::bone, 2); }
  rrect(cr, 20, 22, 12, 20, 6); fillOutline(cr, pal::bone, 2.5);
  rrect(cr, 2, 42, 16, 22, 6); fillOutline(cr, hex(0x6a3f86), 2.5);
}
REGISTER("hand", hand);
