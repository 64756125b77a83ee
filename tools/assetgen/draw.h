// Shared drawing helpers: palette, outlined shapes, gradients, glows, noise, text, cells.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <string>
#include "recipes.h"

struct Rgb { double r, g, b; };
Rgb hex(uint32_t v);
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb a, double f);  // f < 1 darker, > 1 lighter (towards white)

// The palette of the game.
namespace pal {
extern const Rgb night, teal, moss, bone, amber, berry, slate, ink, gold, white, wood, bluegrey;
}
extern const double kOutline;  // the outline width at 1920 x 1080

// Deterministic random numbers, seeded from a picture's path.
struct Rng {
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed ? seed : 1) {}
  explicit Rng(const std::string &key);
  uint64_t next();
  double uni();                      // 0 .. 1
  double range(double a, double b);  // a .. b
};
uint64_t hashStr(const std::string &s);

void setc(cairo_t *cr, Rgb c, double a = 1.0);
void rrect(cairo_t *cr, double x, double y, double w, double h, double r);
// Fill the current path with `fill` then stroke it with the dark outline; keeps nothing.
void fillOutline(cairo_t *cr, Rgb fill, double lw = kOutline, Rgb line = pal::ink);
// Fill the current path with a vertical gradient top->bottom, then outline.
void fillGradOutline(cairo_t *cr, double y0, double y1, Rgb top, Rgb bottom, double lw = kOutline,
                     Rgb line = pal::ink);
cairo_pattern_t *vgrad(double y0, double y1, Rgb top, Rgb bottom, double a0 = 1, double a1 = 1);
// A soft radial glow: colour at the centre falling smoothly to nothing at radius r.
void glow(cairo_t *cr, double x, double y, double r, Rgb c, double a = 1.0, Rgb core = {1, 1, 1});
// An elliptical soft shadow.
void softShadow(cairo_t *cr, double x, double y, double rx, double ry, double a);
// A soft gloss highlight over the top part of a rectangle.
void gloss(cairo_t *cr, double x, double y, double w, double h, double r, double a = 0.35);

// Paths (the current path is replaced).
void starPath(cairo_t *cr, double x, double y, double r, double inner, int points, double rot = 0);
void suitPath(cairo_t *cr, int suit, double x, double y, double size);  // 1 heart,2 spade,3 diamond,4 club
Rgb suitColour(int suit);
void circle(cairo_t *cr, double x, double y, double r);

// Value noise in 0..1, smooth, tileable when period > 0.
double noise2(double x, double y, uint32_t seed, int period = 0);
double fbm(double x, double y, uint32_t seed, int octaves, int period = 0);
// Multiply the surface's colour by 1 +- amount * (fbm - 0.5): a little painted texture.
void textureNoise(cairo_surface_t *s, double amount, double scale, uint32_t seed);

// Text in the game's font. align: 0 left, 1 centre, 2 right; y is the baseline.
void setFontPath(const std::string &path);
const std::string &fontPath();
cairo_font_face_t *gameFont();  // one face per thread
void textPath(cairo_t *cr, const std::string &utf8, double size, double x, double y, int align);
void outlinedText(cairo_t *cr, const std::string &utf8, double size, double x, double y, int align,
                  Rgb fill, double lw, Rgb line = pal::ink);
double textWidth(cairo_t *cr, const std::string &utf8, double size);

// Run fn for every cell of a strip: the context is translated to the cell's top-left corner
// and clipped to it; t runs from 0 (first cell) to 1 (last cell).
void forCells(cairo_t *cr, const Job &j, const std::function<void(int i, double t)> &fn);

// Common shapes in the house style.
void panelShape(cairo_t *cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom,
                double lw = kOutline);
void plankTexture(cairo_t *cr, double x, double y, double w, double h, uint32_t seed);
void coinShape(cairo_t *cr, double x, double y, double r);
void skullShape(cairo_t *cr, double x, double y, double s, Rgb c);
void moonSky(cairo_t *cr, double w, double h, Rgb top, Rgb bottom, uint32_t seed, bool stars);

cairo_surface_t *targetSurface(cairo_t *cr);
