/*
 * Draws the game's icons in the house style, each centred on the origin of the current user space,
 * so callers translate, rotate and scale the context first, as effects.cpp does. Most shapes are
 * built as a path and handed to fillOutline or fillGradOutline, which fill it and stroke it with
 * the ink outline. Outlined lines with nothing to fill use two strokes on one preserved path: a
 * wide ink stroke, then a narrower coloured one on top. Any rotation or scaling done inside a
 * function sits between cairo_save and cairo_restore, so the caller's transform is unchanged on
 * return, though the source and line width are not.
 */
#include "icons.h"

#include <cmath>

#include "draw.h"

// Parts are painted back to front (tail, body, wing, head, beak, eye, feet), so each later part
// covers the outlines beneath it. wingsUp picks a wing raised above the back instead of one folded
// across the body. Ink spans roughly x -50..56 and y -52..38.
void iconRaven(cairo_t *cr, bool wingsUp) {
  Rgb body = hex(0x23212e), hi = hex(0x4a4862);
  // tail
  cairo_move_to(cr, -20, 10); cairo_line_to(cr, -48, 30); cairo_line_to(cr, -44, 14); cairo_line_to(cr, -50, 6);
  cairo_line_to(cr, -22, -2); cairo_close_path(cr);
  fillOutline(cr, body, 3);
  // body
  cairo_save(cr); cairo_translate(cr, -2, 6); cairo_scale(cr, 1, 0.72); circle(cr, 0, 0, 30); cairo_restore(cr);
  // The body circle was built under a y-scale of 0.72. Cairo keeps paths in device space, so after
  // the restore it stays an ellipse, but it is stroked under the unscaled transform, which keeps
  // the outline an even width all round.
  fillOutline(cr, body, 3);
  // wing
  if (wingsUp) {
    cairo_move_to(cr, -10, -4); cairo_curve_to(cr, -30, -40, -10, -52, 10, -48);
    cairo_curve_to(cr, 4, -30, 10, -16, 10, -2); cairo_close_path(cr);
  } else {
    cairo_move_to(cr, -18, -2); cairo_curve_to(cr, 0, -10, 16, 0, 14, 16);
    cairo_curve_to(cr, 0, 22, -16, 20, -30, 20); cairo_close_path(cr);
  }
  // The lighter hi colour sets the wing apart from the body drawn just before it.
  fillOutline(cr, hi, 3);
  // head
  circle(cr, 26, -16, 16); fillOutline(cr, body, 3);
  // beak
  cairo_move_to(cr, 38, -22); cairo_line_to(cr, 56, -14); cairo_line_to(cr, 38, -8); cairo_close_path(cr);
  fillOutline(cr, pal::amber, 2.5);
  // eye
  circle(cr, 30, -20, 5); setc(cr, pal::bone); cairo_fill(cr);
  // The pupil sits 1.5 to the right of the eye's centre, towards the beak, so the raven looks
  // forward.
  circle(cr, 31.5, -20, 2.4); setc(cr, pal::ink); cairo_fill(cr);
  // feet
  cairo_set_line_width(cr, 3); setc(cr, pal::amber);
  // The two legs are separate subpaths, started by move_to, so the single stroke below draws them
  // without a joining line.
  cairo_move_to(cr, -4, 26); cairo_line_to(cr, -6, 38); cairo_move_to(cr, 8, 26); cairo_line_to(cr, 8, 38);
  cairo_stroke(cr);
}

// hue blends from the dark green to the light green. The effects leaf passes (num % 3) / 2, giving
// 0, 0.5 or 1. The midrib is stroked after the fill at shade 0.6 so it shows on top.
void iconLeaf(cairo_t *cr, double hue) {
  Rgb c = mix(hex(0x3f7a2a), hex(0x8dbb3f), hue);
  cairo_move_to(cr, -24, 0);
  cairo_curve_to(cr, -10, -16, 14, -16, 26, 0);
  cairo_curve_to(cr, 14, 16, -10, 16, -24, 0);
  cairo_close_path(cr);
  fillOutline(cr, c, 2.5);
  cairo_move_to(cr, -22, 0); cairo_line_to(cr, 22, 0);
  cairo_set_line_width(cr, 1.6); setc(cr, shade(c, 0.6)); cairo_stroke(cr);
}

// Random numbers drawn in a fixed order, x, y, angle, scale and then hue for each of the 26
// leaves, make one seed always give the same pile. Reordering the calls changes every leaf. Rng
// turns seed 0 into 1, so seeds 0 and 1 give the same pile.
void iconLeaves(cairo_t *cr, unsigned seed) {
  Rng r(seed);
  for (int i = 0; i < 26; ++i) {
    cairo_save(cr);
    cairo_translate(cr, r.range(-50, 50), r.range(-80, 80));
    cairo_rotate(cr, r.range(0, 2 * M_PI));
    double s = r.range(0.9, 1.5);
    cairo_scale(cr, s, s);
    iconLeaf(cr, r.uni());
    cairo_restore(cr);
  }
}

// Draws n + 1 links, n = floor(length / 26), 26 apart from x = -length / 2. For length 26 that is
// an oval at -13 and a bar at 13, and length 0 gives one oval at 0. A length that is not a
// multiple of 26 leaves the chain off-centre: 40 gives links at -20 and 6. angleDeg is in degrees.
void iconChain(cairo_t *cr, double angleDeg, double length) {
  cairo_save(cr);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  int n = (int)(length / 26);
  for (int i = 0; i <= n; ++i) {
    double x = -length / 2 + i * 26;
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    // Even links are open ovals, made of two strokes with no fill, so the middle stays clear. Odd
    // links are a straight bar, the link seen side-on.
    if (i % 2 == 0) {
      rrect(cr, -17, -10, 34, 20, 10);
      cairo_set_line_width(cr, 9); setc(cr, pal::ink); cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 5);
      // The gradient spans the oval's own top and bottom, -10..10, so every link gets the same
      // shading whatever its x.
      cairo_pattern_t *p = vgrad(-10, 10, hex(0xd9dde6), hex(0x6b7280));
      cairo_set_source(cr, p); cairo_stroke(cr); cairo_pattern_destroy(p);
    } else {
      cairo_move_to(cr, -16, 0); cairo_line_to(cr, 16, 0);
      cairo_set_line_width(cr, 10); setc(cr, pal::ink); cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 5); setc(cr, hex(0xb8bec9)); cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void iconPadlock(cairo_t *cr) {
  // In cairo's y-down space, π to 2π is the upper half circle. The lock body drawn next starts at
  // y -8 and covers the shackle's open ends.
  cairo_arc(cr, 0, -8, 14, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 10); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5); setc(cr, hex(0xaab1bd)); cairo_stroke(cr);
  rrect(cr, -20, -8, 40, 32, 6);
  fillGradOutline(cr, -8, 24, pal::gold, hex(0xb07818), 3);
  circle(cr, 0, 4, 4); setc(cr, pal::ink); cairo_fill(cr);
  // The source is still the ink set on the line above, so the keyhole slot matches the round hole.
  cairo_rectangle(cr, -1.5, 4, 3, 10); cairo_fill(cr);
}

void iconCannon(cairo_t *cr) {
  // barrel pointing up-left
  cairo_save(cr);
  cairo_translate(cr, 6, 4);
  // -2.5 rad turns the barrel's +x length towards the upper left. The muzzle rim at x 48..58 turns
  // with it.
  cairo_rotate(cr, -2.5);
  rrect(cr, -8, -16, 62, 32, 10);
  fillGradOutline(cr, -16, 16, hex(0x5b6275), hex(0x262a36), 3.5);
  rrect(cr, 48, -19, 10, 38, 4); fillOutline(cr, hex(0x3a3f4f), 3);
  cairo_restore(cr);
  // wheel
  circle(cr, 10, 22, 20); fillOutline(cr, pal::wood, 3.5);
  // Six spokes, 60° apart and 17 long inside the 20-radius wheel, are stroked together. The hub
  // drawn afterwards hides the point where they meet.
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    cairo_move_to(cr, 10, 22); cairo_line_to(cr, 10 + 17 * cos(a), 22 + 17 * sin(a));
  }
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  circle(cr, 10, 22, 5); fillOutline(cr, pal::amber, 2);
}

// The whole machete is turned by -0.7, and machetefx adds 0.7 to cancel it. The guard is drawn
// last so it covers the joint between the blade and the handle.
void iconMachete(cairo_t *cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.7);
  cairo_move_to(cr, -20, -8);
  cairo_line_to(cr, 40, -12);
  cairo_curve_to(cr, 54, -12, 58, 0, 50, 8);
  cairo_line_to(cr, -20, 8);
  cairo_close_path(cr);
  fillGradOutline(cr, -12, 8, hex(0xf1f3f7), hex(0x8d95a5), 3);
  cairo_move_to(cr, -16, -3); cairo_line_to(cr, 42, -6);
  cairo_set_line_width(cr, 1.5); setc(cr, {1, 1, 1}, 0.8); cairo_stroke(cr);
  rrect(cr, -50, -7, 32, 14, 5); fillOutline(cr, pal::wood, 3);
  rrect(cr, -22, -12, 6, 24, 2); fillOutline(cr, hex(0x4a4f5d), 2.5);
  cairo_restore(cr);
}

void iconCutter(cairo_t *cr, bool open) {
  // open spreads each arm by 0.35 rad instead of 0.08.
  double a = open ? 0.35 : 0.08;
  // s = -1 and s = +1 give mirrored arms. Each handle leans towards s and its jaw curves towards
  // -s, so the two arms cross at the pivot drawn last.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_rotate(cr, s * a);
    // handle
    cairo_move_to(cr, 0, 0); cairo_line_to(cr, s * 10, 48);
    cairo_set_line_width(cr, 14); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9); setc(cr, pal::berry); cairo_stroke(cr);
    // jaw
    cairo_move_to(cr, 0, 0); cairo_curve_to(cr, -s * 4, -20, -s * 12, -30, -s * 4, -46);
    cairo_set_line_width(cr, 12); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7); setc(cr, hex(0xc9ced8)); cairo_stroke(cr);
    cairo_restore(cr);
  }
  circle(cr, 0, 0, 6); fillOutline(cr, hex(0x8d95a5), 2.5);
}

void iconBat(cairo_t *cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.8);
  cairo_move_to(cr, -50, -3);
  cairo_line_to(cr, -10, -6);
  cairo_curve_to(cr, 20, -14, 50, -14, 56, 0);
  cairo_curve_to(cr, 50, 14, 20, 14, -10, 6);
  cairo_line_to(cr, -50, 3);
  cairo_close_path(cr);
  fillGradOutline(cr, -14, 14, hex(0xe0b07a), hex(0x9c6636), 3);
  rrect(cr, -56, -6, 8, 12, 3); fillOutline(cr, hex(0x6b3f1d), 2.5);
  // tape
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, -44 + i * 7, -4, 4, 8);
  }
  setc(cr, pal::berry); cairo_fill(cr);
  cairo_restore(cr);
}

void iconShotgun(cairo_t *cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.25);
  // stock
  cairo_move_to(cr, -56, 4); cairo_line_to(cr, -24, -4); cairo_line_to(cr, -18, 8); cairo_line_to(cr, -52, 20);
  cairo_close_path(cr);
  fillOutline(cr, pal::wood, 3);
  // barrels
  rrect(cr, -24, -10, 82, 8, 3); fillGradOutline(cr, -10, -2, hex(0x8f97a8), hex(0x3b4050), 2.5);
  rrect(cr, -24, -3, 82, 8, 3); fillGradOutline(cr, -3, 5, hex(0x8f97a8), hex(0x3b4050), 2.5);
  // fore-end
  rrect(cr, 0, 4, 30, 9, 4); fillOutline(cr, hex(0x6b3f1d), 2.5);
  cairo_restore(cr);
}

void iconBowling(cairo_t *cr) {
  circle(cr, 0, 0, 40);
  // The gradient starts at an off-centre highlight (-14, -16) and ends at the rim, which shades
  // the ball as a lit sphere. fill_preserve keeps the circle for the ink stroke.
  cairo_pattern_t *p = cairo_pattern_create_radial(-14, -16, 4, 0, 0, 40);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.5, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.12, 0.42);
  cairo_set_source(cr, p); cairo_fill_preserve(cr); cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 3.5); setc(cr, pal::ink); cairo_stroke(cr);
  circle(cr, 8, -14, 5); circle(cr, 20, -8, 5); circle(cr, 14, 4, 5.5);
  setc(cr, pal::ink); cairo_fill(cr);
  circle(cr, -16, -20, 7); setc(cr, {1, 1, 1}, 0.5); cairo_fill(cr);
}

void iconJester(cairo_t *cr) {
  Rgb cols[3] = {pal::berry, hex(0x7b3fa0), pal::moss};
  double tips[3][2] = {{-46, -6}, {0, -48}, {46, -6}};
  // Each lobe starts on the band line y 20 and runs to its tip in the tips table. The bells go on
  // after all three lobes so none is covered, and the band covers the lobes' bases.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -30 + i * 20, 20);
    cairo_curve_to(cr, -20 + i * 20, -10, tips[i][0] * 0.6, tips[i][1] * 0.8, tips[i][0], tips[i][1]);
    cairo_curve_to(cr, tips[i][0] * 0.4, tips[i][1] * 0.3, -6 + i * 12, 0, -10 + i * 20, 20);
    cairo_close_path(cr);
    fillOutline(cr, cols[i], 3);
  }
  for (int i = 0; i < 3; ++i) { circle(cr, tips[i][0], tips[i][1], 7); fillOutline(cr, pal::gold, 2.5); }
  rrect(cr, -36, 16, 72, 16, 6); fillOutline(cr, pal::gold, 3);
}

void iconLightning(cairo_t *cr) {
  cairo_move_to(cr, 8, -50); cairo_line_to(cr, -24, 6); cairo_line_to(cr, -2, 6); cairo_line_to(cr, -12, 50);
  cairo_line_to(cr, 26, -8); cairo_line_to(cr, 4, -8); cairo_line_to(cr, 20, -50); cairo_close_path(cr);
  fillOutline(cr, pal::gold, 3.5);
}

void iconArrowsUp(cairo_t *cr) {
  // i = -1 and i = 1 place the two arrows centred at x -20 and x 20.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, i * 20, -44); cairo_line_to(cr, i * 20 + 20, -16); cairo_line_to(cr, i * 20 + 8, -16);
    cairo_line_to(cr, i * 20 + 8, 40); cairo_line_to(cr, i * 20 - 8, 40); cairo_line_to(cr, i * 20 - 8, -16);
    cairo_line_to(cr, i * 20 - 20, -16); cairo_close_path(cr);
    fillOutline(cr, pal::bone, 3);
  }
}

void iconSun(cairo_t *cr, double x, double y, double r) {
  // Twelve points with an inner ratio of 0.72 give short rays. The disc at 0.6 r covers the inner
  // ends of the rays.
  starPath(cr, x, y, r, 0.72, 12);
  fillOutline(cr, pal::amber, 3);
  circle(cr, x, y, r * 0.6); fillOutline(cr, pal::gold, 2.5);
}

void iconQuestion(cairo_t *cr) {
  // The baseline is 34 below the origin so the large glyph rises over it.
  outlinedText(cr, "?", 96, 0, 34, 1, pal::gold, 4);
}

void iconCardStack(cairo_t *cr) {
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // The cards are turned by -0.25, 0 and 0.25. The last one drawn, i == 2, is full bone and the
    // two under it are darkened to 0.85, so the top card reads as the front one.
    cairo_rotate(cr, (i - 1) * 0.25);
    rrect(cr, -20, -30, 40, 60, 6);
    fillOutline(cr, i == 2 ? pal::bone : shade(pal::bone, 0.85), 3);
    cairo_restore(cr);
  }
  suitPath(cr, 1, 8, 2, 22); fillOutline(cr, suitColour(1), 1.5);
}

void iconFeather(cairo_t *cr) {
  cairo_move_to(cr, -46, 0);
  cairo_curve_to(cr, -20, -18, 20, -16, 46, -2);
  cairo_curve_to(cr, 20, 14, -20, 16, -46, 0);
  cairo_close_path(cr);
  fillOutline(cr, hex(0x2b2a3a), 2.5);
  // The quill starts at x -50, past the vane's left tip at -46, so it sticks out as a stub.
  cairo_move_to(cr, -50, 1); cairo_line_to(cr, 44, -2);
  cairo_set_line_width(cr, 2); setc(cr, hex(0x6c6a86)); cairo_stroke(cr);
}

void iconNote(cairo_t *cr) {
  cairo_move_to(cr, -10, 26); cairo_line_to(cr, -10, -34); cairo_line_to(cr, 28, -44); cairo_line_to(cr, 28, 16);
  cairo_set_line_width(cr, 8); setc(cr, pal::ink); cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4); setc(cr, pal::bone); cairo_stroke(cr);
  for (double x : {-22.0, 16.0}) {
    // Scaling by 1.3 in x inside save/restore turns each note head into an ellipse. The heads are
    // filled after the stem so they cover its lower ends.
    cairo_save(cr); cairo_translate(cr, x, x < 0 ? 28 : 18); cairo_scale(cr, 1.3, 1); circle(cr, 0, 0, 11); cairo_restore(cr);
    fillOutline(cr, pal::amber, 3);
  }
}

void iconSpeaker(cairo_t *cr) {
  cairo_move_to(cr, -40, -14); cairo_line_to(cr, -20, -14); cairo_line_to(cr, 4, -36); cairo_line_to(cr, 4, 36);
  cairo_line_to(cr, -20, 14); cairo_line_to(cr, -40, 14); cairo_close_path(cr);
  fillOutline(cr, pal::amber, 3);
  for (int i = 1; i <= 3; ++i) {
    // fillOutline and every cairo_stroke clear the path, so each arc of radius 20, 30 or 40 begins
    // with no current point and no line joins it to what came before.
    cairo_arc(cr, 6, 0, 10 + i * 10, -0.8, 0.8);
    cairo_set_line_width(cr, 7); setc(cr, pal::ink); cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.5); setc(cr, pal::bone); cairo_stroke(cr);
  }
}

void iconKey(cairo_t *cr) {
  circle(cr, -28, 0, 16); fillOutline(cr, pal::gold, 3);
  circle(cr, -28, 0, 6); setc(cr, pal::ink); cairo_fill(cr);
  cairo_move_to(cr, -12, -5); cairo_line_to(cr, 40, -5); cairo_line_to(cr, 40, 14); cairo_line_to(cr, 32, 14);
  cairo_line_to(cr, 32, 5); cairo_line_to(cr, 24, 5); cairo_line_to(cr, 24, 12); cairo_line_to(cr, 16, 12);
  cairo_line_to(cr, 16, 5); cairo_line_to(cr, -12, 5); cairo_close_path(cr);
  fillOutline(cr, pal::gold, 3);
}

// Five cartoon zombies, friendly rather than gory, facing right.
void iconZombieHead(cairo_t *cr, int look) {
  // k maps any look onto the five colour sets: look 0 gives 4 and look 7 gives 1. The shape
  // branches below test look itself, so look 0 gets the fifth colours but shoulders and no hair.
  Rgb skins[5] = {hex(0x9cc47a), hex(0x86b3a8), hex(0xb9c27a), hex(0xa39cc9), hex(0xcfd6e0)};
  Rgb shirts[5] = {hex(0x7b4b2a), pal::berry, hex(0x3b6fa0), hex(0x6a3f86), hex(0xe9f0ff)};
  int k = ((look - 1) % 5 + 5) % 5;  // look 0 wraps to the fifth zombie
  Rgb skin = skins[k], shirt = shirts[k];
  // shoulders
  if (look == 5) {  // a floating ghostly one: a sheet tail instead of shoulders
    // The sheet's wavy bottom edge hangs below the head where the other zombies have shoulders.
    cairo_move_to(cr, -34, 10); cairo_curve_to(cr, -40, 40, -30, 50, -20, 44); cairo_curve_to(cr, -10, 54, 0, 40, 10, 50);
    cairo_curve_to(cr, 22, 54, 30, 40, 34, 10); cairo_close_path(cr);
    fillOutline(cr, shirt, 3);
  } else {
    rrect(cr, -36, 22, 72, 40, 16);
    fillOutline(cr, shirt, 3);
  }
  // head
  cairo_save(cr); cairo_translate(cr, 0, -6); cairo_scale(cr, 1, 1.1); circle(cr, 0, 0, 32); cairo_restore(cr);
  // The gradient from shade 1.15 to shade 0.8 spans y -40..30, which lightens the crown and
  // darkens the chin.
  fillGradOutline(cr, -40, 30, shade(skin, 1.15), shade(skin, 0.8), 3);
  // hair / hat
  if (look == 1) { cairo_move_to(cr, -26, -28); cairo_curve_to(cr, -10, -52, 20, -48, 28, -26); cairo_curve_to(cr, 10, -34, -6, -30, -26, -28); fillOutline(cr, hex(0x4a3320), 2.5); }
  if (look == 2) { rrect(cr, -30, -46, 60, 12, 4); fillOutline(cr, hex(0x2b2f45), 2.5); rrect(cr, -20, -66, 40, 24, 4); fillOutline(cr, hex(0x2b2f45), 2.5); }
  if (look == 3) { cairo_move_to(cr, -32, -20); cairo_curve_to(cr, -30, -56, 30, -56, 32, -20); cairo_close_path(cr); fillOutline(cr, hex(0xd8a43a), 2.5); }
  // The five spikes are open subpaths. Filling closes each one, and the outline stroke then runs
  // round them.
  if (look == 4) { for (int i = -2; i <= 2; ++i) { cairo_move_to(cr, i * 10 - 5, -34); cairo_line_to(cr, i * 10, -52); cairo_line_to(cr, i * 10 + 5, -34); } fillOutline(cr, hex(0x5b2a6e), 2); }
  // eyes, looking right
  circle(cr, 2, -12, 10); fillOutline(cr, pal::bone, 2.5);
  circle(cr, 22, -10, 8); fillOutline(cr, pal::bone, 2.5);
  // Both pupils sit to the right of their eye's centre, which makes the zombie look right.
  circle(cr, 6, -11, 4); circle(cr, 25, -9, 3.5); setc(cr, pal::ink); cairo_fill(cr);
  // mouth
  cairo_move_to(cr, 0, 12); cairo_curve_to(cr, 8, 18, 18, 18, 26, 10);
  cairo_set_line_width(cr, 3); setc(cr, pal::ink); cairo_stroke(cr);
  cairo_rectangle(cr, 8, 13, 5, 5); setc(cr, pal::bone); cairo_fill(cr);
  // stitches
  cairo_move_to(cr, -22, -2); cairo_line_to(cr, -12, 10);
  // The three ticks and the scar line are stroked together in one pass at shade 0.45 of the skin.
  for (int i = 0; i < 3; ++i) { cairo_move_to(cr, -22 + i * 4, 6 - i * 4); cairo_line_to(cr, -16 + i * 4, 2 - i * 4 + 6); }
  cairo_set_line_width(cr, 1.8); setc(cr, shade(skin, 0.45)); cairo_stroke(cr);
}
