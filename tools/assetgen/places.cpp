// The map's pieces, the shop's furniture, stickers, the text adventure, the two rooms and the
// story's props.
#include <cmath>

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

static void footstep(cairo_t *cr, const Job &j) {
  bool limp = j.stem.back() == 'b';
  bool left = j.num == 1;
  cairo_save(cr); cairo_translate(cr, j.w / 2.0, j.h / 2.0 + (left ? -1 : 1));
  cairo_scale(cr, 1, limp && !left ? 0.6 : 1);
  cairo_save(cr); cairo_scale(cr, 1, 0.55); circle(cr, -2, 0, 8); cairo_restore(cr);
  setc(cr, hex(0x2a1e16), 0.8); cairo_fill(cr);
  for (int t = 0; t < 3; ++t) { circle(cr, 8, -3 + t * 3, 1.8); cairo_fill(cr); }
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

static void callout(cairo_t *cr, const Job &j) {
  rrect(cr, 6, 6, j.w - 12, j.h - 12, 24);
  fillGradOutline(cr, 0, j.h, hex(0xfbf6e8), hex(0xe0d4b6), 3.5);
  Job a = j; a.w = 120; a.h = 60;
  cairo_save(cr); cairo_translate(cr, j.w - 150, j.h / 2.0 - 30);
  // a small pointing arrow inside the call-out
  cairo_move_to(cr, 4, 18); cairo_line_to(cr, 70, 18); cairo_line_to(cr, 70, 4); cairo_line_to(cr, 116, 30);
  cairo_line_to(cr, 70, 56); cairo_line_to(cr, 70, 42); cairo_line_to(cr, 4, 42); cairo_close_path(cr);
  fillGradOutline(cr, 0, 60, hex(0xf6b54a), hex(0xc0661e), 3);
  cairo_restore(cr);
  (void)a;
}
REGISTER("callout", callout);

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

// ---- rooms ----
static void woodBox(cairo_t *cr, double x, double y, double w, double h, bool open) {
  rrect(cr, x, y + (open ? 30 : 20), w, h - (open ? 30 : 20), 8);
  fillGradOutline(cr, y, y + h, hex(0xb07a48), hex(0x6a4422), 3.5);
  plankTexture(cr, x, y + 20, w, h - 20, 5);
  if (open) {
    cairo_move_to(cr, x + 6, y + 30); cairo_line_to(cr, x + 30, y); cairo_line_to(cr, x + w - 30, y); cairo_line_to(cr, x + w - 6, y + 30);
    cairo_close_path(cr); fillOutline(cr, hex(0x2a1a10), 3);
  } else {
    rrect(cr, x - 4, y, w + 8, 30, 6); fillGradOutline(cr, y, y + 30, hex(0xc08a50), hex(0x8a5a34), 3.5);
    rrect(cr, x + w / 2 - 12, y + 20, 24, 26, 4); fillOutline(cr, pal::gold, 2.5);
  }
}

static void bigbox(cairo_t *cr, const Job &j) { woodBox(cr, 8, 8, j.w - 16, j.h - 16, j.stem.find("open") != std::string::npos); }
REGISTER("bigbox", bigbox);
static void littlebox(cairo_t *cr, const Job &j) { woodBox(cr, 8, 8, j.w - 16, j.h - 16, j.stem.find("open") != std::string::npos); }
REGISTER("littlebox", littlebox);
static void toolbox(cairo_t *cr, const Job &j) {
  woodBox(cr, 8, 40, j.w - 16, j.h - 48, true);
  cairo_move_to(cr, 30, 40); cairo_curve_to(cr, 30, 10, j.w - 30, 10, j.w - 30, 40);
  cairo_set_line_width(cr, 6); setc(cr, pal::ink); cairo_stroke(cr);
}
REGISTER("toolbox", toolbox);

static void groundshadow(cairo_t *cr, const Job &j) {
  softShadow(cr, j.w / 2.0, j.h / 2.0, j.w / 2.0, j.h / 2.0, 0.55);
}
REGISTER("groundshadow", groundshadow);

static void stick(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, j.w * 0.7, 10); cairo_curve_to(cr, j.w * 0.4, j.h * 0.3, j.w * 0.6, j.h * 0.7, j.w * 0.3, j.h - 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 20); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 13); setc(cr, pal::wood); cairo_stroke(cr);
  cairo_move_to(cr, j.w * 0.52, j.h * 0.4); cairo_line_to(cr, j.w * 0.85, j.h * 0.32);
  cairo_set_line_width(cr, 10); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5); setc(cr, pal::wood); cairo_stroke(cr);
}
REGISTER("stick", stick);

static void helipart(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, 10, j.h - 20); cairo_line_to(cr, 40, 20); cairo_line_to(cr, j.w - 30, 30);
  cairo_line_to(cr, j.w - 10, j.h - 40); cairo_close_path(cr);
  fillGradOutline(cr, 0, j.h, hex(0x6a7a5a), hex(0x3a4a2a), 4);
  circle(cr, j.w / 2.0, j.h / 2.0, 26); fillOutline(cr, hex(0x9ad8ff), 3);
}
REGISTER("helipart", helipart);

static void crow(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0 - 6, j.h / 2.0 + 6);
  cairo_scale(cr, 1.3, 1.3);
  iconRaven(cr);
}
REGISTER("crow", crow);

static void key(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0 + 2, j.h / 2.0);
  cairo_scale(cr, j.w / 100.0, j.h / 40.0);
  iconKey(cr);
}
REGISTER("key", key);

static void drawer(cairo_t *cr, const Job &j) {
  rrect(cr, 4, 4, j.w - 8, j.h - 8, 6); fillGradOutline(cr, 0, j.h, hex(0x9a6a40), hex(0x6a4422), 3);
  rrect(cr, 16, 14, j.w - 32, j.h * 0.45, 4); setc(cr, hex(0x2a1a10)); cairo_fill(cr);
  coinShape(cr, j.w * 0.35, j.h * 0.35, 10);
  rrect(cr, j.w / 2.0 - 20, j.h * 0.7, 40, 14, 6); fillOutline(cr, pal::gold, 2);
}
REGISTER("drawer", drawer);

// Room 2: the station room with a transparent window (the car and the sky show through).
static void room2(cairo_t *cr, const Job &j) {
  cairo_pattern_t *p = vgrad(0, j.h, hex(0x3a3046), hex(0x1c1624));
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
  plankTexture(cr, 0, 0, j.w, j.h, 77);
  // window: cut out
  double cx = j.w / 2.0;
  rrect(cr, cx - 560, 30, 1040, 600, 30);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); cairo_fill(cr); cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  rrect(cr, cx - 560, 30, 1040, 600, 30);
  cairo_set_line_width(cr, 18); setc(cr, pal::wood); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4); setc(cr, pal::ink); cairo_stroke(cr);
  // floor
  p = vgrad(j.h * 0.78, j.h, hex(0x4a3428), hex(0x241810));
  cairo_set_source(cr, p); cairo_rectangle(cr, 0, j.h * 0.78, j.w, j.h * 0.22); cairo_fill(cr); cairo_pattern_destroy(p);
  // the closed toolbox at (cx - 325 .. -250, cy + 58 .. 188)
  double cy = j.h / 2.0;
  woodBox(cr, cx - 330, cy + 60, 150, 128, false);
  // fireplace spot at (cx + 432, cy - 140), unlit
  rrect(cr, cx + 420, cy - 150, 220, 260, 20); fillOutline(cr, hex(0x4a4048), 4);
  rrect(cr, cx + 460, cy - 100, 140, 200, 40); setc(cr, hex(0x140a08)); cairo_fill(cr);
  // control panel around the cable and the button spot
  rrect(cr, cx - 360, cy - 140, 140, 180, 10); fillOutline(cr, hex(0x5a6275), 3);
  glow(cr, cx, cy * 0.9, 900, {0, 0, 0}, 0.0);
}
REGISTER("room2", room2);

static void cablecar(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, j.w / 2.0, 0); cairo_line_to(cr, j.w / 2.0, 120);
  cairo_set_line_width(cr, 10); setc(cr, pal::ink); cairo_stroke(cr);
  rrect(cr, j.w / 2.0 - 60, 100, 120, 40, 10); fillOutline(cr, hex(0x5a6275), 3);
  rrect(cr, 40, 140, j.w - 80, j.h - 160, 40);
  fillGradOutline(cr, 140, j.h, hex(0xd86a3a), hex(0x8a2a18), 5);
  rrect(cr, 80, 180, j.w - 160, 180, 20); fillOutline(cr, hex(0x9ad8ff), 4);
  // door opening 246 .. 594 from y 388
  rrect(cr, 246, 388, 348, j.h - 388 - 30, 8); setc(cr, hex(0x1a1018)); cairo_fill(cr);
}
REGISTER("cablecar", cablecar);

static void cardoor(cairo_t *cr, const Job &j) {
  rrect(cr, 3, 3, j.w - 6, j.h - 6, 8);
  fillGradOutline(cr, 0, j.h, hex(0xe07a4a), hex(0xa03a20), 3);
  rrect(cr, 20, 24, j.w - 40, 100, 8); fillOutline(cr, hex(0x9ad8ff), 3);
}
REGISTER("cardoor", cardoor);

static void roundknob(cairo_t *cr, const Job &j) {
  bool green = j.stem == "greenbutton";
  circle(cr, j.w / 2.0, j.h / 2.0, j.w / 2.0 - 3);
  fillGradOutline(cr, 0, j.h, green ? hex(0x9ce05a) : hex(0xff6a4a), green ? hex(0x3f8a22) : hex(0x9a2a18), 2.5);
  circle(cr, j.w * 0.38, j.h * 0.35, j.w * 0.12); setc(cr, {1, 1, 1}, 0.6); cairo_fill(cr);
}
REGISTER("roundknob", roundknob);

static void fire(cairo_t *cr, const Job &j) {
  glow(cr, j.w / 2.0, j.h * 0.6, j.w / 2.0, hex(0xff6a1f), 0.9, hex(0xffe08a));
  for (int k = 0; k < 3; ++k) {
    double s = 1 - k * 0.3;
    cairo_move_to(cr, j.w / 2.0, j.h * (0.15 + k * 0.15));
    cairo_curve_to(cr, j.w * (0.5 + 0.35 * s), j.h * 0.5, j.w * (0.5 + 0.3 * s), j.h * 0.9, j.w / 2.0, j.h * 0.92);
    cairo_curve_to(cr, j.w * (0.5 - 0.3 * s), j.h * 0.9, j.w * (0.5 - 0.35 * s), j.h * 0.5, j.w / 2.0, j.h * (0.15 + k * 0.15));
    Rgb c = k == 0 ? hex(0xff5a1f) : k == 1 ? pal::amber : hex(0xfff0a0);
    setc(cr, c, 0.95); cairo_fill(cr);
  }
}
REGISTER("fire", fire);

static void flyer(cairo_t *cr, const Job &j) {
  bool big = j.w > 200;
  cairo_save(cr); cairo_translate(cr, j.w / 2.0, j.h / 2.0); if (!big) cairo_rotate(cr, 0.2);
  double w = j.w * 0.8, h = j.h * 0.85;
  rrect(cr, -w / 2, -h / 2, w, h, 6);
  fillGradOutline(cr, -h / 2, h / 2, hex(0xf6ecd0), hex(0xd8c89e), big ? 5 : 2.5);
  if (big) {
    outlinedText(cr, "CABLE CAR", 90, 0, -h / 2 + 130, 1, pal::berry, 4);
    outlinedText(cr, "1 - 2 - 3", 70, 0, 40, 1, pal::night, 3);
    cairo_save(cr); cairo_translate(cr, 0, 220); cairo_scale(cr, 2, 2); iconCannon(cr); cairo_restore(cr);
  } else {
    for (int i = 0; i < 5; ++i) { cairo_rectangle(cr, -w / 2 + 10, -h / 2 + 14 + i * 14, w - 20 - (i % 2) * 20, 5); }
    setc(cr, pal::night, 0.5); cairo_fill(cr);
  }
  cairo_restore(cr);
}
REGISTER("flyer", flyer);

static void wrench(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0); cairo_rotate(cr, -0.3);
  rrect(cr, -30, -6, 60, 12, 6); fillGradOutline(cr, -6, 6, hex(0xd9dde6), hex(0x6b7280), 2.5);
  circle(cr, 32, 0, 14); fillGradOutline(cr, -14, 14, hex(0xd9dde6), hex(0x6b7280), 2.5);
  rrect(cr, 34, -5, 14, 10, 2); cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); cairo_fill(cr); cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}
REGISTER("wrench", wrench);

static void cable(cairo_t *cr, const Job &j) {
  cairo_move_to(cr, 10, 10); cairo_curve_to(cr, 40, 40, 20, 60, 50, 70);
  cairo_move_to(cr, j.w - 10, j.h - 10); cairo_curve_to(cr, j.w - 40, j.h - 30, j.w - 30, 60, 70, 60);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 12); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 7); setc(cr, pal::berry); cairo_stroke(cr);
  glow(cr, 58, 66, 22, hex(0x9ad8ff), 0.9);
}
REGISTER("cable", cable);

// ---- story props ----
static void copter(cairo_t *cr, const Job &j) {
  double cx = j.w / 2.0, cy = j.h / 2.0 + 40;
  rrect(cr, cx - 380, cy - 20, 300, 40, 20); fillOutline(cr, hex(0x4a5a3a), 4);  // tail
  cairo_save(cr); cairo_translate(cr, cx + 60, cy); cairo_scale(cr, 1.0, 0.62); circle(cr, 0, 0, 200); cairo_restore(cr);
  fillGradOutline(cr, cy - 130, cy + 130, hex(0x7a8a5a), hex(0x3a4a2a), 5);
  cairo_save(cr); cairo_translate(cr, cx + 140, cy - 20); cairo_scale(cr, 1.0, 0.7); circle(cr, 0, 0, 90); cairo_restore(cr);
  fillOutline(cr, hex(0x9ad8ff), 4);
  rrect(cr, cx - 380, cy - 210, 860, 14, 7); fillOutline(cr, pal::slate, 3);
  rrect(cr, cx + 50, cy - 200, 20, 80, 6); fillOutline(cr, pal::slate, 3);
  cairo_move_to(cr, cx - 80, cy + 150); cairo_line_to(cr, cx + 240, cy + 150);
  cairo_set_line_width(cr, 12); setc(cr, pal::ink); cairo_stroke(cr);
}
REGISTER("copter", copter);

static void ship(cairo_t *cr, const Job &j) {
  double cx = j.w / 2.0, by = j.h * 0.75;
  cairo_move_to(cr, cx - 220, by - 60); cairo_line_to(cr, cx + 230, by - 60); cairo_line_to(cr, cx + 170, by + 20);
  cairo_line_to(cr, cx - 180, by + 20); cairo_close_path(cr);
  fillGradOutline(cr, by - 60, by + 20, hex(0x8a5a34), hex(0x4a2a14), 4);
  cairo_rectangle(cr, cx - 6, 40, 12, by - 100); fillOutline(cr, pal::wood, 3);
  cairo_move_to(cr, cx + 10, 60); cairo_curve_to(cr, cx + 180, 120, cx + 170, 220, cx + 10, by - 80); cairo_close_path(cr);
  fillGradOutline(cr, 60, by, pal::bone, hex(0xd8c89e), 3.5);
  cairo_move_to(cr, cx - 10, 80); cairo_curve_to(cr, cx - 150, 140, cx - 140, 220, cx - 10, by - 90); cairo_close_path(cr);
  fillGradOutline(cr, 60, by, pal::bone, hex(0xd8c89e), 3.5);
  skullShape(cr, cx + 90, 170, 50, pal::ink);
}
REGISTER("ship", ship);

static void outrofg(cairo_t *cr, const Job &j) {
  // the pier and the shore in front of the sea; the sea itself stays transparent
  cairo_move_to(cr, 0, j.h); cairo_line_to(cr, 0, j.h * 0.72);
  cairo_curve_to(cr, 300, j.h * 0.7, 500, j.h * 0.8, 700, j.h * 0.86); cairo_line_to(cr, 900, j.h); cairo_close_path(cr);
  fillGradOutline(cr, j.h * 0.7, j.h, hex(0x3a4a3a), hex(0x1a241a), 4);
  for (int i = 0; i < 6; ++i) { cairo_rectangle(cr, j.w - 900 + i * 150, j.h * 0.78, 20, j.h * 0.22); }
  fillOutline(cr, hex(0x5a3a22), 3);
  cairo_rectangle(cr, j.w - 920, j.h * 0.76, 920, 30); fillGradOutline(cr, j.h * 0.76, j.h * 0.76 + 30, hex(0x8a5a34), hex(0x5a3a22), 3);
}
REGISTER("outrofg", outrofg);

static void vignette(cairo_t *cr, const Job &j) {
  cairo_pattern_t *p = cairo_pattern_create_radial(j.w / 2.0, j.h / 2.0, j.w * 0.2, j.w / 2.0, j.h / 2.0, j.w * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.8);
  cairo_set_source(cr, p); cairo_paint(cr); cairo_pattern_destroy(p);
}
REGISTER("vignette", vignette);
