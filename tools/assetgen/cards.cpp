// The card set: faces, backs, wildcards, obstacles, tools, gold, extra cards, masks, glows.
// Everything is drawn in small-card units (136 x 200) and scaled for the big set.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw.h"
#include "icons.h"

static const double CW = 136, CH = 200, CR = 12;

static void cardUnits(cairo_t *cr, const Job &j) {
  cairo_scale(cr, j.w / CW, j.h / CH);
}
static void cardOutlinePath(cairo_t *cr) { rrect(cr, 2, 2, CW - 4, CH - 4, CR); }

// The card body with a gradient and an inner border; the path is left clipped to the card.
static void cardBody(cairo_t *cr, Rgb top, Rgb bottom, Rgb border) {
  cardOutlinePath(cr);
  fillGradOutline(cr, 0, CH, top, bottom, 3);
  rrect(cr, 8, 8, CW - 16, CH - 16, 8);
  cairo_set_line_width(cr, 2);
  setc(cr, border, 0.9);
  cairo_stroke(cr);
}

static std::string rankText(int rank) {
  static const char *r[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return r[rank];
}

static void pip(cairo_t *cr, int suit, double x, double y, double size, bool flip) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (flip) cairo_rotate(cr, M_PI);
  suitPath(cr, suit, 0, 0, size);
  Rgb c = suitColour(suit);
  cairo_pattern_t *p = vgrad(-size / 2, size / 2, shade(c, 1.25), c);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 1.5);
  setc(cr, pal::ink, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The corner index is what a player reads in a fanned or overlapped pile, also at the
// window's 62 % scale. A card lying under the next one keeps only a strip about 44 units
// tall along its top edge (less at the right in a turned fan), so rank and suit sit side by
// side in that strip, the suit close beside the rank; the rank is thickened by a stroke in
// its own colour. The turned copy in the bottom-right corner serves piles that overlap upwards.
static const double kIndexBase = 41;                   // baseline of the rank
static const double kIndexSize = 44;                   // font size of the rank
static const double kIndexRankX = 28, kIndexRankW = 38;  // centre and widest ink of the rank
static const double kIndexPipX = 62, kIndexPipY = 26, kIndexPip = 27;
static const double kIndexBottom = 45;                 // lowest ink of the index, for the pips below

static void cornerIndex(cairo_t *cr, int suit, int rank) {
  Rgb c = suitColour(suit);
  std::string t = rankText(rank);
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr);
    if (k == 1) { cairo_translate(cr, CW, CH); cairo_rotate(cr, M_PI); }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kIndexRankX, 0);
    double w = textWidth(cr, t, kIndexSize);
    if (w > kIndexRankW) cairo_scale(cr, kIndexRankW / w, 1);  // "10": two digits in one index
    textPath(cr, t, kIndexSize, 0, kIndexBase, 1);
    cairo_restore(cr);
    // the suit in line for every rank, moved right only where a wide "10" needs the room
    double pipX = std::max(kIndexPipX, kIndexRankX + std::min(w, kIndexRankW) / 2 + 5 + kIndexPip / 2);
    setc(cr, c);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    pip(cr, suit, pipX, kIndexPipY, kIndexPip, false);
    cairo_restore(cr);
  }
}

// Classic pip layouts on a 3-column grid, between the two index strips with a clear margin to
// both; the columns spread wide, since no index runs down the card's side.
static void pips(cairo_t *cr, int suit, int rank) {
  bool dense = rank >= 9;
  const double size = dense ? 21 : 24;
  const double L = 40, M = 68, R = 96;
  const double T = kIndexBottom + 8 + size / 2, B = CH - T;
  auto Y = [&](double f) { return T + (B - T) * f; };
  struct P { double x, y; };
  auto place = [&](std::initializer_list<P> ps) {
    for (auto &p : ps) pip(cr, suit, p.x, p.y, size, p.y > 100);
  };
  switch (rank) {
    case 2: place({{M, Y(0)}, {M, Y(1)}}); break;
    case 3: place({{M, Y(0)}, {M, Y(.5)}, {M, Y(1)}}); break;
    case 4: place({{L, Y(0)}, {R, Y(0)}, {L, Y(1)}, {R, Y(1)}}); break;
    case 5: place({{L, Y(0)}, {R, Y(0)}, {M, Y(.5)}, {L, Y(1)}, {R, Y(1)}}); break;
    case 6: place({{L, Y(0)}, {R, Y(0)}, {L, Y(.5)}, {R, Y(.5)}, {L, Y(1)}, {R, Y(1)}}); break;
    case 7: place({{L, Y(0)}, {R, Y(0)}, {M, Y(.25)}, {L, Y(.5)}, {R, Y(.5)}, {L, Y(1)}, {R, Y(1)}}); break;
    case 8: place({{L, Y(0)}, {R, Y(0)}, {M, Y(.25)}, {L, Y(.5)}, {R, Y(.5)}, {M, Y(.75)}, {L, Y(1)}, {R, Y(1)}}); break;
    case 9: place({{L, Y(0)}, {R, Y(0)}, {L, Y(1 / 3.)}, {R, Y(1 / 3.)}, {M, Y(.5)}, {L, Y(2 / 3.)}, {R, Y(2 / 3.)}, {L, Y(1)}, {R, Y(1)}}); break;
    case 10: place({{L, Y(0)}, {R, Y(0)}, {M, Y(1 / 6.)}, {L, Y(1 / 3.)}, {R, Y(1 / 3.)}, {L, Y(2 / 3.)}, {R, Y(2 / 3.)}, {M, Y(5 / 6.)}, {L, Y(1)}, {R, Y(1)}}); break;
  }
}

// Jack, queen and king: a framed cartoon portrait in the suit's colour, centred between the
// two index strips.
static void portrait(cairo_t *cr, int suit, int rank) {
  Rgb c = suitColour(suit);
  const double y = kIndexBottom + 5, h = CH - 2 * y, w = 88, x = (CW - w) / 2;
  rrect(cr, x, y, w, h, 8);
  fillGradOutline(cr, y, y + h, mix(pal::bone, c, 0.12), mix(pal::bone, c, 0.3), 2.5);
  cairo_save(cr);
  rrect(cr, x, y, w, h, 8);
  cairo_clip(cr);
  double cx = x + w / 2, cy = y + 50;
  // robe
  cairo_move_to(cr, cx - 36, y + h); cairo_curve_to(cr, cx - 34, cy + 30, cx - 20, cy + 20, cx, cy + 20);
  cairo_curve_to(cr, cx + 20, cy + 20, cx + 34, cy + 30, cx + 36, y + h); cairo_close_path(cr);
  fillOutline(cr, c, 2.5);
  cairo_move_to(cr, cx, cy + 20); cairo_line_to(cr, cx, y + h);
  cairo_set_line_width(cr, 4); setc(cr, pal::gold); cairo_stroke(cr);
  // head: jack a ghoul lad, queen a vampire lady, king a skeleton king
  Rgb skin = rank == 11 ? hex(0xa8cf8a) : rank == 12 ? hex(0xe8dcef) : pal::bone;
  if (rank == 12) {  // long hair behind
    cairo_move_to(cr, cx - 22, cy - 6); cairo_curve_to(cr, cx - 30, cy + 20, cx - 24, cy + 30, cx - 16, cy + 26);
    cairo_line_to(cr, cx + 16, cy + 26); cairo_curve_to(cr, cx + 24, cy + 30, cx + 30, cy + 20, cx + 22, cy - 6);
    cairo_close_path(cr); fillOutline(cr, hex(0x2b1d3a), 2);
  }
  if (rank == 13) {
    skullShape(cr, cx, cy, 46, skin);
  } else {
    cairo_save(cr); cairo_translate(cr, cx, cy); cairo_scale(cr, 1, 1.12); circle(cr, 0, 0, 18); cairo_restore(cr);
    fillOutline(cr, skin, 2.5);
    circle(cr, cx - 7, cy - 3, 3); circle(cr, cx + 7, cy - 3, 3); setc(cr, pal::ink); cairo_fill(cr);
    cairo_move_to(cr, cx - 7, cy + 9); cairo_curve_to(cr, cx - 2, cy + 13, cx + 2, cy + 13, cx + 7, cy + 9);
    cairo_set_line_width(cr, 2); cairo_stroke(cr);
    if (rank == 12) {  // fangs
      cairo_move_to(cr, cx - 4, cy + 10); cairo_line_to(cr, cx - 2.5, cy + 15); cairo_line_to(cr, cx - 1, cy + 10.5);
      cairo_move_to(cr, cx + 1, cy + 10.5); cairo_line_to(cr, cx + 2.5, cy + 15); cairo_line_to(cr, cx + 4, cy + 10);
      setc(cr, {1, 1, 1}); cairo_fill(cr);
    }
  }
  // headwear
  if (rank == 11) {  // a page's floppy beret with a band and a feather
    cairo_move_to(cr, cx - 4, cy - 24);  // the feather, behind the beret
    cairo_curve_to(cr, cx - 14, cy - 40, cx - 26, cy - 44, cx - 32, cy - 50);
    cairo_curve_to(cr, cx - 22, cy - 36, cx - 14, cy - 28, cx - 2, cy - 20);
    cairo_close_path(cr); fillOutline(cr, pal::gold, 1.5);
    cairo_save(cr); cairo_translate(cr, cx + 5, cy - 22); cairo_rotate(cr, 0.18); cairo_scale(cr, 1, 0.5);
    circle(cr, 0, 0, 25); cairo_restore(cr);
    fillGradOutline(cr, cy - 36, cy - 10, shade(c, 1.25), shade(c, 0.7), 2.5);
    rrect(cr, cx - 19, cy - 20, 38, 8, 4); fillOutline(cr, shade(c, 0.5), 2);
    circle(cr, cx + 13, cy - 16, 3); fillOutline(cr, pal::gold, 1.2);
  } else {
    double top = cy - (rank == 13 ? 26 : 20);
    int n = rank == 13 ? 5 : 3;
    double cwid = rank == 13 ? 40 : 30;
    cairo_move_to(cr, cx - cwid / 2, top);
    for (int i = 0; i <= n * 2; ++i) {
      double px = cx - cwid / 2 + cwid * i / (n * 2.0);
      cairo_line_to(cr, px, (i % 2) ? top - 6 : top - 16);
    }
    cairo_line_to(cr, cx + cwid / 2, top);
    cairo_close_path(cr);
    fillOutline(cr, pal::gold, 2);
    circle(cr, cx, top - 5, 2.5); setc(cr, pal::berry); cairo_fill(cr);
  }
  cairo_restore(cr);
}

static void cardface(cairo_t *cr, const Job &j) {
  cardUnits(cr, j);
  int suit = j.stem[0] - 'a' + 1, rank = j.num;
  cardBody(cr, hex(0xfbf6e8), hex(0xeadfc4), mix(suitColour(suit), pal::bone, 0.55));
  cornerIndex(cr, suit, rank);
  if (rank == 1) {
    circle(cr, 68, 100, 37);
    setc(cr, mix(suitColour(suit), pal::bone, 0.85)); cairo_fill(cr);
    starPath(cr, 68, 100, 41, 0.86, 16);
    cairo_set_line_width(cr, 1.5); setc(cr, mix(suitColour(suit), pal::bone, 0.5)); cairo_stroke(cr);
    pip(cr, suit, 68, 100, 56, false);
  } else if (rank <= 10) {
    pips(cr, suit, rank);
  } else {
    portrait(cr, suit, rank);
  }
}
REGISTER("cardface", cardface);

// The back: a bone rim round a patterned field, so that the edges of a stacked talon show as
// light lines between the cards even at the window's size, and a bright lattice that keeps the
// field from reading as one dark block.
static void cardback(cairo_t *cr, const Job &j) {
  cardUnits(cr, j);
  Rgb tints[4] = {hex(0x3a4a8c), hex(0x2f7a6e), hex(0x7a3564), hex(0x4c5470)};
  Rgb base = tints[(j.num - 1) & 3];
  Rgb light = mix(base, pal::bone, 0.45);
  // The talon lays its backs 2 pixels apart and only that strip of each shows: a thin outline
  // right at the edge leaves cream in it, so the pile reads as stacked cards.
  rrect(cr, 0.6, 0.6, CW - 1.2, CH - 1.2, CR + 1.4);
  fillGradOutline(cr, 0, CH, hex(0xfbf4e0), hex(0xe2d4b0), 1.2);
  // the field
  rrect(cr, 10, 10, CW - 20, CH - 20, 7);
  fillGradOutline(cr, 10, CH - 10, shade(base, 1.25), shade(base, 0.85), 2);
  cairo_save(cr);
  rrect(cr, 11, 11, CW - 22, CH - 22, 6);
  cairo_clip(cr);
  // diamonds in two tones, a dot where the lines cross
  const double step = 17;
  for (int row = -1; row < 14; ++row)
    for (int col = -1; col < 10; ++col) {
      double x = 68 + (col - 4) * step + ((row & 1) ? step / 2 : 0), y = 100 + (row - 6) * step;
      if (((row + col) & 1) != 0) continue;
      cairo_move_to(cr, x, y - step * 0.42); cairo_line_to(cr, x + step * 0.42, y);
      cairo_line_to(cr, x, y + step * 0.42); cairo_line_to(cr, x - step * 0.42, y);
      cairo_close_path(cr);
    }
  setc(cr, light, 0.35); cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  setc(cr, light, 0.7);
  for (int i = -20; i < 30; ++i) {
    cairo_move_to(cr, i * step, 0); cairo_line_to(cr, i * step + 200, 200);
    cairo_move_to(cr, i * step, 0); cairo_line_to(cr, i * step - 200, 200);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // an amber line just inside the rim
  rrect(cr, 15, 15, CW - 30, CH - 30, 5);
  cairo_set_line_width(cr, 2); setc(cr, pal::amber, 0.9); cairo_stroke(cr);
  // emblem: a moon with a little star on a dark medallion ringed in bone
  circle(cr, 68, 100, 36); fillOutline(cr, shade(base, 0.55), 2.5);
  circle(cr, 68, 100, 31); cairo_set_line_width(cr, 3); setc(cr, pal::bone); cairo_stroke(cr);
  circle(cr, 68, 100, 24); fillOutline(cr, pal::bone, 2);
  circle(cr, 78, 93, 19); setc(cr, shade(base, 0.55)); cairo_fill(cr);
  starPath(cr, 60, 106, 7, 0.45, 5); fillOutline(cr, pal::amber, 1.5);
}
REGISTER("cardback", cardback);

static void wildcard(cairo_t *cr, const Job &j) {
  cardUnits(cr, j);
  Rgb v = hex(0x6a2f9a);
  cardBody(cr, hex(0x9b5fd0), hex(0x4a1f75), pal::gold);
  cairo_save(cr);
  cardOutlinePath(cr); cairo_clip(cr);
  // rays
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    cairo_move_to(cr, 68, 100);
    cairo_line_to(cr, 68 + 200 * cos(a), 100 + 200 * sin(a));
    cairo_line_to(cr, 68 + 200 * cos(a + 0.15), 100 + 200 * sin(a + 0.15));
    cairo_close_path(cr);
  }
  setc(cr, {1, 1, 1}, 0.08); cairo_fill(cr);
  glow(cr, 68, 100, 70, v, 0.7, hex(0xf3d4ff));
  cairo_restore(cr);
  // a big star badge with the rank it stands for
  starPath(cr, 68, 100, 52, 0.55, 5);
  fillGradOutline(cr, 48, 152, hex(0xfff1a8), pal::amber, 3);
  std::string r = rankText(j.num - 1);
  outlinedText(cr, r, r.size() > 1 ? 30 : 38, 68, 115, 1, hex(0x4a1f75), 0);
  // small up / down arrows: it accepts one above and one below
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 68, k ? 170 : 30);
    if (k) cairo_rotate(cr, M_PI);
    cairo_move_to(cr, 0, -12); cairo_line_to(cr, 12, 6); cairo_line_to(cr, -12, 6); cairo_close_path(cr);
    fillOutline(cr, pal::bone, 2);
    cairo_restore(cr);
  }
  outlinedText(cr, r, 22, 20, 34, 1, pal::bone, 2);
}
REGISTER("wildcard", wildcard);

// Obstacle covers, tools, gold and extra cards. Families differ in colour and in the shape of
// their badge: obstacles fill the whole card (cold colours), tools sit in a round amber badge,
// gold cards shine, extra cards carry a shield on berry red.
enum Family { Obstacle, Tool, Gold, Extra };
struct Special { const char *name; Family fam; };

static void badgeCircle(cairo_t *cr, Rgb fill) {
  circle(cr, 68, 92, 50);
  fillGradOutline(cr, 42, 142, shade(fill, 1.3), fill, 3);
}
static void badgeShield(cairo_t *cr, Rgb fill) {
  cairo_move_to(cr, 68, 36);
  cairo_curve_to(cr, 90, 46, 110, 44, 118, 40);
  cairo_curve_to(cr, 120, 100, 100, 132, 68, 154);
  cairo_curve_to(cr, 36, 132, 16, 100, 18, 40);
  cairo_curve_to(cr, 26, 44, 46, 46, 68, 36);
  cairo_close_path(cr);
  fillGradOutline(cr, 36, 154, shade(fill, 1.25), fill, 3);
}
static void labelBand(cairo_t *cr, Rgb band) {
  rrect(cr, 14, 160, 108, 24, 8);
  fillOutline(cr, band, 2.5);
}

static void icon(cairo_t *cr, void (*fn)(cairo_t *), double x, double y, double s) {
  cairo_save(cr); cairo_translate(cr, x, y); cairo_scale(cr, s, s); fn(cr); cairo_restore(cr);
}

static void specialcard(cairo_t *cr, const Job &j) {
  cardUnits(cr, j);
  const std::string &n = j.stem;
  if (n == "raven" || n == "jungle" || n == "chain1" || n == "chain2") {
    // a closed card (the back) under the obstacle
    Job back = j; back.num = 1;
    cairo_save(cr); cairo_scale(cr, CW / j.w, CH / j.h); cardback(cr, back); cairo_restore(cr);
    cairo_save(cr); cardOutlinePath(cr); cairo_clip(cr);
    setc(cr, pal::ink, 0.35); cairo_paint(cr);
    if (n == "raven") {
      glow(cr, 68, 90, 70, pal::teal, 0.8, hex(0x8fc9c0));
      icon(cr, [](cairo_t *c) { iconRaven(c); }, 66, 100, 1.15);
    } else if (n == "jungle") {
      cairo_save(cr); cairo_translate(cr, 68, 100); iconLeaves(cr, 7); cairo_restore(cr);
    } else {
      cairo_save(cr); cairo_translate(cr, 68, 100);
      iconChain(cr, 56, 240);
      if (n == "chain2") { iconChain(cr, -56, 240); cairo_scale(cr, 1.2, 1.2); iconPadlock(cr); }
      cairo_restore(cr);
    }
    cairo_restore(cr);
    cardOutlinePath(cr); cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
    return;
  }
  if (n == "cannon" || n == "machete" || n == "chainbreaker") {
    cardBody(cr, hex(0xf6d28a), hex(0xd98f2c), hex(0x7a4a12));
    badgeCircle(cr, hex(0xfbe6b6));
    if (n == "cannon") icon(cr, iconCannon, 66, 94, 0.85);
    if (n == "machete") icon(cr, iconMachete, 68, 92, 0.85);
    if (n == "chainbreaker") icon(cr, [](cairo_t *c) { iconCutter(c, true); }, 68, 94, 0.85);
    labelBand(cr, hex(0x7a4a12));
    for (int i = 0; i < 3; ++i) { circle(cr, 50 + i * 18, 172, 4); setc(cr, pal::amber); cairo_fill(cr); }
    return;
  }
  if (n == "cash" || n == "cash2") {
    cardBody(cr, hex(0xfff0a0), hex(0xd9a520), hex(0x8a5a10));
    cairo_save(cr); cardOutlinePath(cr); cairo_clip(cr);
    glow(cr, 68, 84, 80, pal::gold, 0.9);
    cairo_restore(cr);
    int coins = n == "cash" ? 3 : 5;
    for (int i = 0; i < coins; ++i) coinShape(cr, 68 + (i % 2 ? 10 : -10) * (i > 0), 112 - i * 12, 30);
    outlinedText(cr, n == "cash" ? "50" : "100", 40, 68, 62, 1, pal::bone, 3, hex(0x5a3510));
    labelBand(cr, hex(0x8a5a10));
    starPath(cr, 68, 172, 9, 0.45, 5); fillOutline(cr, pal::gold, 1.5);
    return;
  }
  // extra cards
  cardBody(cr, hex(0xe0584a), hex(0x8e2219), pal::bone);
  badgeShield(cr, hex(0xf3e9d2));
  if (n == "zombieslap") icon(cr, iconBat, 68, 92, 0.85);
  else if (n == "shotgun") icon(cr, iconShotgun, 68, 92, 0.85);
  else if (n == "zombieblaster") icon(cr, iconBowling, 68, 92, 0.85);
  else if (n == "joker") icon(cr, iconJester, 68, 96, 0.85);
  else if (n == "turnallup") icon(cr, iconArrowsUp, 68, 92, 0.8);
  else if (n == "maxbonus") { starPath(cr, 68, 92, 40, 0.5, 5); fillOutline(cr, pal::gold, 3); }
  else if (n == "suddenstrike") icon(cr, iconLightning, 68, 92, 0.85);
  else if (n == "randomextra") icon(cr, iconQuestion, 68, 92, 0.85);
  else if (n == "doublesuns") { iconSun(cr, 54, 80, 20); iconSun(cr, 82, 104, 20); }
  else icon(cr, iconCardStack, 68, 92, 0.9);
  // Low on the card: in the shop the price button covers the card from y 170 down, and only
  // the band's clean top edge should show above it.
  rrect(cr, 14, 168, 108, 20, 8);
  fillOutline(cr, hex(0x5e1510), 2.5);
  skullShape(cr, 68, 178, 14, pal::bone);
}
REGISTER("specialcard", specialcard);

static void losecard(cairo_t *cr, const Job &j) {
  cardUnits(cr, j);
  cardBody(cr, hex(0x5a5f73), hex(0x2d3142), pal::bluegrey);
  skullShape(cr, 68, 100, 70, pal::bone);
}
REGISTER("losecard", losecard);

// Collision mask: the card outline rotated clockwise by n degrees, opaque on transparent.
static void cardmask(cairo_t *cr, const Job &j) {
  cairo_translate(cr, j.w / 2.0, j.h / 2.0);
  cairo_rotate(cr, j.num * M_PI / 180);
  rrect(cr, -CW / 2, -CH / 2, CW, CH, CR);
  setc(cr, {0, 0, 0});
  cairo_fill(cr);
}
REGISTER("cardmask", cardmask);

// Card-shaped halo, bright on transparent with a soft edge.
static void cardglow(cairo_t *cr, const Job &j) {
  Rgb c = j.stem == "glow2" ? hex(0xfff3c0) : hex(0xffb347);
  double pad = 20;
  for (int i = 14; i >= 1; --i) {
    double g = pad * i / 14.0;
    rrect(cr, pad - g, pad - g, j.w - 2 * (pad - g), j.h - 2 * (pad - g), CR + g);
    rrect(cr, pad + 6, pad + 6, j.w - 2 * pad - 12, j.h - 2 * pad - 12, CR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setc(cr, c, 0.075 * (1 - (i - 1) / 14.0) + 0.01);
    cairo_fill(cr);
  }
  rrect(cr, pad, pad, j.w - 2 * pad, j.h - 2 * pad, CR);
  cairo_set_line_width(cr, 4); setc(cr, mix(c, {1, 1, 1}, 0.5), 0.9); cairo_stroke(cr);
}
REGISTER("cardglow", cardglow);

static void cardshadow(cairo_t *cr, const Job &j) {
  for (int i = 0; i < 12; ++i) {
    double g = i * 3.0;
    rrect(cr, 14 + g, 15 + g, j.w - 28 - 2 * g, j.h - 30 - 2 * g, 24);
    setc(cr, {0, 0, 0}, 0.05);
    cairo_fill(cr);
  }
}
REGISTER("cardshadow", cardshadow);
