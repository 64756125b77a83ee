// Pictures of the match-three help's later pages: lava creeping over the board, oil seeping
// down a column, an armoured zombie fed only by a match of four, and an impatient zombie
// stomping off over cells that turn to moss. Same frame and tiles as the earlier help
// pictures: a small board excerpt on a dark panel.
#include <cmath>

#include "draw.h"
#include "icons.h"

namespace {

const double PITCH = 64, ORIGIN = 76;  // a 3 x 3 excerpt of 64-pixel tiles, centred

void panel(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 4, j.w - 8, j.h - 8, 16);
  fillGradOutline(cr, 0, j.h, hex(0x2d3458), hex(0x1e2240), 3);
}

void tile(cairo_t *cr, int col, int row, Rgb top, Rgb bottom, double a = 1) {
  double x = ORIGIN + col * PITCH, y = ORIGIN + row * PITCH;
  rrect(cr, x - 28, y - 28, 56, 56, 8);
  cairo_pattern_t *p = vgrad(y - 28, y + 28, top, bottom, a, a);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2); setc(cr, pal::ink, 0.5); cairo_stroke(cr);
}

void plain(cairo_t *cr, int col, int row) { tile(cr, col, row, hex(0x3a4270), hex(0x262c52)); }
void lava(cairo_t *cr, int col, int row, double a) {
  tile(cr, col, row, hex(0xff8a2a), hex(0xb02a10), a);
  glow(cr, ORIGIN + col * PITCH - 8, ORIGIN + row * PITCH + 6, 12, hex(0xffe08a), 0.7 * a);
}
void oil(cairo_t *cr, int col, int row, double a) {
  tile(cr, col, row, hex(0x3a3046), hex(0x15111c), a);
  circle(cr, ORIGIN + col * PITCH - 10, ORIGIN + row * PITCH - 10, 6); setc(cr, {1, 1, 1}, 0.3 * a);
  cairo_fill(cr);
}
// A small round gem of colour n (1..5) on a tile, the colours of the board's items.
void gem(cairo_t *cr, double x, double y, int n, double r = 17) {
  static const uint32_t col[6] = {0, 0x6adf4a, 0xffd84a, 0xff4a3a, 0xe04ad8, 0x6ad0ff};
  circle(cr, x, y, r);
  fillGradOutline(cr, y - r, y + r, mix(hex(col[n]), {1, 1, 1}, 0.5), shade(hex(col[n]), 0.6), 3);
  circle(cr, x - r * 0.35, y - r * 0.4, r * 0.2); setc(cr, {1, 1, 1}, 0.7); cairo_fill(cr);
}
void gemat(cairo_t *cr, int col, int row, int n) { gem(cr, ORIGIN + col * PITCH, ORIGIN + row * PITCH, n); }

void arrow(cairo_t *cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, 9); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_move_to(cr, x0, y0); cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, 5); setc(cr, pal::gold); cairo_stroke(cr);
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_move_to(cr, x1 + 12 * std::cos(a), y1 + 12 * std::sin(a));
  cairo_line_to(cr, x1 + 12 * std::cos(a + 2.3), y1 + 12 * std::sin(a + 2.3));
  cairo_line_to(cr, x1 + 12 * std::cos(a - 2.3), y1 + 12 * std::sin(a - 2.3));
  cairo_close_path(cr);
  fillOutline(cr, pal::gold, 2);
}

void zombie(cairo_t *cr, double x, double y, double s, int look) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, s, s);
  iconZombieHead(cr, look);
  cairo_restore(cr);
}

// Lava in the middle and creeping to its neighbours; a match on it cools it.
void lavapage(cairo_t *cr) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) plain(cr, c, r);
  lava(cr, 1, 1, 1);
  lava(cr, 1, 0, 0.55);
  lava(cr, 2, 1, 0.35);
  for (int r = 0; r < 3; ++r) gemat(cr, 0, r, 3);  // a line of three beside it
  arrow(cr, ORIGIN + 24, ORIGIN + PITCH + 34, ORIGIN + PITCH - 24, ORIGIN + PITCH + 34);
}

// Oil on the top cell seeping down its column.
void oilpage(cairo_t *cr) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) plain(cr, c, r);
  oil(cr, 1, 0, 1);
  oil(cr, 1, 1, 0.6);
  for (int i = 0; i < 3; ++i) {
    double y = ORIGIN + PITCH + 34 + i * 12;
    circle(cr, ORIGIN + PITCH, y, 5 - i); setc(cr, hex(0x15111c), 0.9); cairo_fill(cr);
  }
  gemat(cr, 0, 2, 5); gemat(cr, 1, 2, 5); gemat(cr, 2, 2, 5);
}

// An armoured zombie with a glowing bubble; four in a row feed it.
void armourpage(cairo_t *cr, const Job &j) {
  for (int c = 0; c < 4; ++c) {
    double x = 38 + c * 68, y = j.h - 46.0;
    rrect(cr, x - 30, y - 30, 60, 60, 8);
    fillGradOutline(cr, y - 30, y + 30, hex(0x3a4270), hex(0x262c52), 2);
    gem(cr, x, y, 2);
  }
  zombie(cr, j.w / 2.0 - 20, 100, 1.2, 2);
  double bx = j.w / 2.0 + 70, by = 70;
  glow(cr, bx, by, 34, pal::amber, 0.9);
  circle(cr, bx, by, 24); fillOutline(cr, hex(0xf4efe2), 3);
  gem(cr, bx, by, 2, 13);
  arrow(cr, j.w / 2.0 + 40, j.h - 86.0, bx - 6, by + 34);
}

// An impatient zombie with its flare, stomping off and leaving moss behind.
void impatientpage(cairo_t *cr, const Job &j) {
  for (int c = 0; c < 4; ++c) {
    double x = 38 + c * 68, y = j.h - 46.0;
    rrect(cr, x - 30, y - 30, 60, 60, 8);
    bool mossed = c < 2;
    Rgb top = mossed ? mix(pal::moss, {1, 1, 1}, 0.15) : hex(0x3a4270);
    Rgb bottom = mossed ? shade(pal::moss, 0.75) : hex(0x262c52);
    fillGradOutline(cr, y - 30, y + 30, top, bottom, 2);
  }
  double zx = j.w / 2.0 + 30, zy = 110;
  glow(cr, zx, zy, 90, hex(0xff4a3a), 0.55, hex(0xffb08a));
  zombie(cr, zx, zy, 1.2, 3);
  for (int i = 0; i < 3; ++i) {  // angry puffs
    circle(cr, zx + 52 + i * 10, zy - 50 - i * 14, 7 + i * 2);
    setc(cr, {1, 1, 1}, 0.5); cairo_fill(cr);
  }
  arrow(cr, zx - 60, zy + 70, 40, zy + 70);
}

void m3helppage(cairo_t *cr, const Job &j) {
  panel(cr, j);
  if (j.stem == "helplavaexpl") lavapage(cr);
  else if (j.stem == "helpoilexpl") oilpage(cr);
  else if (j.stem == "helparmourexpl") armourpage(cr, j);
  else impatientpage(cr, j);
}

}  // namespace

REGISTER("m3helppage", m3helppage);
