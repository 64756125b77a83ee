// Pictures of the match-three help's later pages: the board after a match on lava and on oil
// (drawn as the game draws its board excerpts), an armoured zombie fed only by a match of
// four, and an impatient zombie stomping off over cells that turn to moss (a small board
// excerpt on a dark panel).
#include <cmath>
#include <string>

#include "draw.h"
#include "icons.h"

namespace {

void panel(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 4, j.w - 8, j.h - 8, 16);
  fillGradOutline(cr, 0, j.h, hex(0x2d3458), hex(0x1e2240), 3);
}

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

// The "after" half of the lava and oil pages: the excerpt the page shows before (items
// star, heart, triangle / skull, skull, star / triangle, star, skull, with lava or oil under
// the two skulls, and the skull at the bottom right moved up into the line), once the line of
// three skulls is made. It is drawn as the game draws an excerpt: the board's own frame, item
// and highlight pictures at their real sizes, 72 pixels apart.
const double EX = 72, MID = 140;  // excerpt pitch and centre on the 280-pixel canvas

void real(cairo_t *cr, const char *recipe, const std::string &stem, int num, double size,
          double x, double y) {
  std::string file;
  RecipeFn fn = findRecipe(recipe, &file);
  if (!fn) return;
  Job k;
  k.recipe = recipe, k.stem = stem, k.num = num;
  k.w = k.h = k.cw = k.ch = int(size);
  cairo_save(cr);
  cairo_translate(cr, x - size / 2, y - size / 2);
  fn(cr, k);
  cairo_restore(cr);
}

double cellx(int i) { return MID + (i % 3 - 1) * EX; }
double celly(int i) { return MID + (i / 3 - 1) * EX; }

// The match made: the middle row empty and marked, the star that made room one row down.
void afterline(cairo_t *cr) {
  real(cr, "niner", "niner", 0, 240, MID, MID);
  static const int items[9] = {2, 3, 4, 0, 0, 0, 4, 2, 2};
  for (int i = 3; i < 6; ++i) real(cr, "m3cellglow", "cellmark", 0, 72, cellx(i), celly(i));
  for (int i = 0; i < 9; ++i)
    if (items[i]) real(cr, "m3item", "item1-" + std::to_string(items[i]), items[i], 64, cellx(i), celly(i));
}

// A small four-pointed glint.
void glint(cairo_t *cr, double x, double y, double r) {
  starPath(cr, x, y, r, 0.3, 4);
  fillOutline(cr, hex(0xfff6d0), 1.5);
}

// Matched on lava: the lava has cooled away and steam rises from the two cells.
void lavapage(cairo_t *cr) {
  afterline(cr);
  for (int i : {3, 4}) {
    double x = cellx(i), y = celly(i);
    for (int k = 0; k < 3; ++k) {
      circle(cr, x - 10 + k * 10, y + 8 - k * 14, 9 + k * 3);
      setc(cr, {1, 1, 1}, 0.42 - k * 0.1); cairo_fill(cr);
    }
  }
}

// Matched on oil: the oil is soaked up, its last drops glinting as they go.
void oilpage(cairo_t *cr) {
  afterline(cr);
  for (int i : {3, 4}) {
    double x = cellx(i), y = celly(i);
    for (int k = 0; k < 3; ++k) {
      double dx = x - 14 + k * 14, dy = y + 10 - (k % 2) * 16;
      cairo_move_to(cr, dx, dy - 8);
      cairo_curve_to(cr, dx + 6, dy, dx + 5, dy + 6, dx, dy + 6);
      cairo_curve_to(cr, dx - 5, dy + 6, dx - 6, dy, dx, dy - 8);
      fillOutline(cr, hex(0x2a2233), 1.5);
    }
    glint(cr, x + 16, y - 16, 9);
  }
}

// An armoured zombie with a glowing bubble; four in a row feed it.
void armourpage(cairo_t *cr, const Job &j) {
  for (int c = 0; c < 4; ++c) {
    double x = 38 + c * 68, y = j.h - 46.0;
    rrect(cr, x - 30, y - 30, 60, 60, 8);
    fillGradOutline(cr, y - 30, y + 30, hex(0x3a4270), hex(0x262c52), 2);
    real(cr, "m3item", "item1-2", 2, 56, x, y);  // four stars: the board's own item
  }
  zombie(cr, j.w / 2.0 - 20, 100, 1.2, 2);
  double bx = j.w / 2.0 + 70, by = 70;
  glow(cr, bx, by, 34, pal::amber, 0.9);
  circle(cr, bx, by, 24); fillOutline(cr, hex(0xf4efe2), 3);
  real(cr, "m3item", "item1-2", 2, 34, bx, by);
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
  if (j.stem == "helplavaexpl") return lavapage(cr);
  if (j.stem == "helpoilexpl") return oilpage(cr);
  panel(cr, j);
  if (j.stem == "helparmourexpl") armourpage(cr, j);
  else impatientpage(cr, j);
}

}  // namespace

REGISTER("m3helppage", m3helppage);
