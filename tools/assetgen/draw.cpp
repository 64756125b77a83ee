/*
 * Provides the cairo drawing helpers used to render game assets: colour arithmetic, a seeded
 * random generator, path builders for rounded rectangles, stars, card suits and cartoon shapes,
 * gradient fills with outlines, hash-based value noise that tints pixels in place, and
 * FreeType-backed text. Path builders only add geometry, and the caller then fills or strokes it,
 * often through fillOutline or fillGradOutline, which fill with preserve and then stroke the same
 * path. Randomness is deterministic, because Rng steps a counter and the noise hashes lattice
 * coordinates with a seed. setFontPath must run before the first text call on each thread, since
 * gameFont opens the face lazily.
 */
#include "draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

// Unpacks 0xRRGGBB into channels in 0..1; for example 0xf2a93b gives r = 242/255 ≈ 0.949.
Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// A factor of 1 or less darkens by scaling each channel; above 1 it blends toward white by f - 1,
// so 1.5 lands halfway to white and 2 is pure white.
Rgb shade(Rgb a, double f) {
  if (f <= 1) return {a.r * f, a.g * f, a.b * f};
  return mix(a, {1, 1, 1}, f - 1);
}

namespace pal {
const Rgb night = hex(0x1b1f3b), teal = hex(0x1f4e4a), moss = hex(0x6a9a3a), bone = hex(0xefe6cf),
          amber = hex(0xf2a93b), berry = hex(0xc0392b), slate = hex(0x2d3142), ink = hex(0x14111c),
          gold = hex(0xf7c948), white = {1, 1, 1}, wood = hex(0x8a5a34), bluegrey = hex(0x6c7a99);
}
const double kOutline = 3.0;

// FNV-1a over the bytes of the key, using the standard 64-bit offset basis and prime.
uint64_t hashStr(const std::string &s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) { h ^= c; h *= 1099511628211ull; }
  return h;
}
Rng::Rng(const std::string &key) : s(hashStr(key) | 1) {}
// SplitMix64 step: advance the state by the golden-ratio increment, then scramble that counter
// with two xor-shift-multiply rounds and a final xor-shift.
uint64_t Rng::next() {
  uint64_t z = (s += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
// Keeps the top 53 bits and scales them by 2^-53, giving a double in [0, 1) where every value is
// exactly representable.
double Rng::uni() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double a, double b) { return a + (b - a) * uni(); }

void setc(cairo_t *cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void rrect(cairo_t *cr, double x, double y, double w, double h, double r) {
  // Clamping to half the shorter side stops the corner arcs overlapping; with w=40, h=20 and r=15,
  // r becomes 10 and the short ends turn into semicircles.
  r = std::min(r, std::min(w, h) / 2);
  // Starting a new sub-path avoids a connecting line from any current point, so several rectangles
  // can share one path.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void circle(cairo_t *cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

static void strokeLine(cairo_t *cr, double lw, Rgb line) {
  // A zero or negative width discards the path instead of stroking, so the next shape does not
  // inherit stale geometry.
  if (lw <= 0) { cairo_new_path(cr); return; }
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setc(cr, line);
  cairo_stroke(cr);
}

void fillOutline(cairo_t *cr, Rgb fill, double lw, Rgb line) {
  setc(cr, fill);
  // Preserving the path lets the same outline be stroked; the stroke is centred on the edge, so
  // half its width covers the fill.
  cairo_fill_preserve(cr);
  strokeLine(cr, lw, line);
}

cairo_pattern_t *vgrad(double y0, double y1, Rgb top, Rgb bottom, double a0, double a1) {
  // The gradient runs vertically from y0 to y1, and the caller owns the returned pattern and must
  // destroy it.
  cairo_pattern_t *p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a0);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a1);
  return p;
}

void fillGradOutline(cairo_t *cr, double y0, double y1, Rgb top, Rgb bottom, double lw, Rgb line) {
  cairo_pattern_t *p = vgrad(y0, y1, top, bottom);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context keeps its own reference while the pattern is the source, so destroying it here is
  // fine.
  cairo_pattern_destroy(p);
  strokeLine(cr, lw, line);
}

void glow(cairo_t *cr, double x, double y, double r, Rgb c, double a, Rgb core) {
  // A Gaussian-like falloff in many stops, so that no ring or hard edge shows.
  cairo_pattern_t *p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  for (int i = 0; i <= 16; ++i) {
    double t = i / 16.0;
    double k = std::exp(-t * t * 4.5) * (1 - t * t);  // reaches exactly 0 at the rim
    Rgb col = mix(core, c, std::min(1.0, t * 3));
    cairo_pattern_add_color_stop_rgba(p, t, col.r, col.g, col.b, a * std::max(0.0, k));
  }
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void softShadow(cairo_t *cr, double x, double y, double rx, double ry, double a) {
  cairo_save(cr);
  // Scaling y by ry/rx squashes the circular glow of radius rx into an rx by ry ellipse, and
  // save/restore undoes the transform.
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, ry / rx);
  glow(cr, 0, 0, rx, {0, 0, 0}, a, {0, 0, 0});
  cairo_restore(cr);
}

void gloss(cairo_t *cr, double x, double y, double w, double h, double r, double a) {
  cairo_save(cr);
  // The highlight is inset 4 px at the sides and 3 px at the top and covers 45% of the height; the
  // gradient fades from a to 0 over the top half, so its lower edge is nearly transparent.
  rrect(cr, x + 4, y + 3, w - 8, h * 0.45, r * 0.8);
  cairo_pattern_t *p = vgrad(y, y + h * 0.5, {1, 1, 1}, {1, 1, 1}, a, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void starPath(cairo_t *cr, double x, double y, double r, double inner, int points, double rot) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Uses 2·points vertices alternating between r and r·inner, with the first pointing up when
    // rot is 0; five points give ten vertices 36° apart.
    double a = rot - M_PI / 2 + i * M_PI / points;
    double rr = (i % 2) ? r * inner : r;
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// Suits in a unit box centred on (x, y), height `size`.
void suitPath(cairo_t *cr, int suit, double x, double y, double s) {
  // Geometry is built in a 100-unit box spanning -50..50 and scaled by s/100; the path keeps
  // device coordinates, so restoring the matrix afterwards leaves the shape scaled. Any existing
  // path is discarded. Suit 1 is a heart, 2 a spade, 3 a diamond, and anything else a club.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 100.0, s / 100.0);
  cairo_new_path(cr);
  switch (suit) {
    case 1:  // heart
      cairo_move_to(cr, 0, 46);
      cairo_curve_to(cr, -30, 20, -50, 2, -50, -20);
      cairo_curve_to(cr, -50, -44, -20, -56, 0, -30);
      cairo_curve_to(cr, 20, -56, 50, -44, 50, -20);
      cairo_curve_to(cr, 50, 2, 30, 20, 0, 46);
      cairo_close_path(cr);
      break;
    case 2:  // spade
      cairo_move_to(cr, 0, -50);
      cairo_curve_to(cr, 25, -20, 50, -5, 48, 14);
      cairo_curve_to(cr, 46, 34, 20, 40, 4, 22);
      cairo_curve_to(cr, 6, 34, 12, 44, 20, 50);
      cairo_line_to(cr, -20, 50);
      cairo_curve_to(cr, -12, 44, -6, 34, -4, 22);
      cairo_curve_to(cr, -20, 40, -46, 34, -48, 14);
      cairo_curve_to(cr, -50, -5, -25, -20, 0, -50);
      cairo_close_path(cr);
      break;
    case 3:  // diamond
      cairo_move_to(cr, 0, -50);
      cairo_curve_to(cr, 14, -28, 26, -14, 38, 0);
      cairo_curve_to(cr, 26, 14, 14, 28, 0, 50);
      cairo_curve_to(cr, -14, 28, -26, 14, -38, 0);
      cairo_curve_to(cr, -26, -14, -14, -28, 0, -50);
      cairo_close_path(cr);
      break;
    default:  // club
      cairo_new_sub_path(cr); cairo_arc(cr, 0, -24, 22, 0, 2 * M_PI);
      cairo_new_sub_path(cr); cairo_arc(cr, -25, 12, 22, 0, 2 * M_PI);
      cairo_new_sub_path(cr); cairo_arc(cr, 25, 12, 22, 0, 2 * M_PI);
      cairo_move_to(cr, -5, 0);
      cairo_curve_to(cr, -5, 30, -10, 42, -20, 50);
      cairo_line_to(cr, 20, 50);
      cairo_curve_to(cr, 10, 42, 5, 30, 5, 0);
      cairo_close_path(cr);
      break;
  }
  cairo_restore(cr);
}

// Suits 1 and 3 (heart and diamond) are red, and all others are dark.
Rgb suitColour(int suit) { return (suit == 1 || suit == 3) ? hex(0xc8322a) : hex(0x232741); }

// ---- noise ----
static double lattice(int x, int y, uint32_t seed) {
  // Integer hash of the cell and seed, reduced to 24 bits and normalised to [0, 1].
  uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / double(0xffffff);
}
double noise2(double x, double y, uint32_t seed, int period) {
  int xi = (int)std::floor(x), yi = (int)std::floor(y);
  double fx = x - xi, fy = y - yi;
  // The double modulo keeps negative cells in range (v = -1 with period 8 gives 7), so with a
  // positive period the noise tiles seamlessly.
  auto wrap = [&](int v) { return period > 0 ? ((v % period) + period) % period : v; };
  double a = lattice(wrap(xi), wrap(yi), seed), b = lattice(wrap(xi + 1), wrap(yi), seed);
  double c = lattice(wrap(xi), wrap(yi + 1), seed), d = lattice(wrap(xi + 1), wrap(yi + 1), seed);
  // Smoothstep weights give a continuous slope across cell borders before the four corner values
  // are blended bilinearly.
  double u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}
double fbm(double x, double y, uint32_t seed, int octaves, int period) {
  // Each octave halves the amplitude, doubles the frequency and period (so tiling survives) and
  // offsets the seed by 101; dividing by the summed amplitudes (0.875 for three octaves) keeps the
  // result in [0, 1].
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * noise2(x, y, seed + o * 101, period);
    norm += amp;
    amp *= 0.5; x *= 2; y *= 2;
    if (period > 0) period *= 2;
  }
  return sum / norm;
}

void textureNoise(cairo_surface_t *s, double amount, double scale, uint32_t seed) {
  // Pixels are read as premultiplied ARGB32 words. Flushing before direct access and marking dirty
  // afterwards keep cairo's cached state consistent.
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char *d = cairo_image_surface_get_data(s);
  for (int y = 0; y < h; ++y) {
    uint32_t *row = (uint32_t *)(d + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      unsigned a = p >> 24;
      if (!a) continue;
      // f ranges over [1 - amount, 1 + amount]; fully transparent pixels are skipped.
      double f = 1 + amount * (fbm(x / scale, y / scale, seed, 3) - 0.5) * 2;
      auto ch = [&](int sh) {
        double v = ((p >> sh) & 255) * f;
        // Clamping each channel to alpha keeps the premultiplied pixel valid.
        return (uint32_t)std::max(0.0, std::min((double)a, v));
      };
      row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(s);
}

// ---- text ----
static std::string gFontPath;
void setFontPath(const std::string &p) { gFontPath = p; }
const std::string &fontPath() { return gFontPath; }

cairo_font_face_t *gameFont() {
  // FreeType faces are not shared between threads: each drawing thread opens its own.
  thread_local FT_Library lib = nullptr;
  thread_local FT_Face face = nullptr;
  thread_local cairo_font_face_t *cface = nullptr;
  if (!cface) {
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType init failed");
    if (FT_New_Face(lib, gFontPath.c_str(), 0, &face))
      throw std::runtime_error("cannot open font " + gFontPath);
    cface = cairo_ft_font_face_create_for_ft_face(face, 0);
  }
  return cface;
}

static void setupFont(cairo_t *cr, double size) {
  cairo_set_font_face(cr, gameFont());
  cairo_set_font_size(cr, size);
}

double textWidth(cairo_t *cr, const std::string &s, double size) {
  setupFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Returns the advance, including trailing spacing, rather than the ink width.
  return e.x_advance;
}

void textPath(cairo_t *cr, const std::string &s, double size, double x, double y, int align) {
  setupFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  double x0 = x;
  // Align 0 puts the origin at x, 1 centres the ink and 2 right-aligns it; y is the baseline. For
  // example, width 40, bearing 2, x = 100 and align 1 give x0 = 78.
  if (align == 1) x0 = x - (e.x_bearing + e.width / 2);
  if (align == 2) x0 = x - (e.x_bearing + e.width);
  cairo_move_to(cr, x0, y);
  cairo_text_path(cr, s.c_str());
}

void outlinedText(cairo_t *cr, const std::string &s, double size, double x, double y, int align,
                  Rgb fill, double lw, Rgb line) {
  cairo_new_path(cr);
  textPath(cr, s, size, x, y, align);
  if (lw > 0) {
    // Stroking at double width and then filling over it leaves only the outer half visible, so the
    // outline shows lw wide outside the glyphs.
    cairo_set_line_width(cr, lw * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setc(cr, line);
    cairo_stroke_preserve(cr);
  }
  setc(cr, fill);
  cairo_fill(cr);
}

void forCells(cairo_t *cr, const Job &j, const std::function<void(int, double)> &fn) {
  // Cells run row-major, with the column count from integer division; fn gets the index and t
  // spread over 0..1 (count 5 gives 0, 0.25, …, 1, and count 1 gives 0).
  int cols = j.w / j.cw;
  for (int i = 0; i < j.count; ++i) {
    cairo_save(cr);
    cairo_translate(cr, (i % cols) * j.cw, (i / cols) * j.ch);
    cairo_rectangle(cr, 0, 0, j.cw, j.ch);
    // The clip confines each cell's drawing, and the restore undoes both it and the translation.
    cairo_clip(cr);
    cairo_new_path(cr);
    fn(i, j.count > 1 ? i / double(j.count - 1) : 0.0);
    cairo_restore(cr);
  }
}

// ---- house shapes ----
void panelShape(cairo_t *cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom,
                double lw) {
  softShadow(cr, x + w / 2, y + h / 2 + 8, w / 2 + 10, h / 2 + 10, 0.0);
  // After the gradient body, a translucent white line inset by lw + 3 forms the bevel; its radius
  // never drops below 2.
  rrect(cr, x, y, w, h, r);
  fillGradOutline(cr, y, y + h, top, bottom, lw);
  // inner bevel line
  rrect(cr, x + lw + 3, y + lw + 3, w - 2 * lw - 6, h - 2 * lw - 6, std::max(2.0, r - lw - 3));
  cairo_set_line_width(cr, 2);
  setc(cr, {1, 1, 1}, 0.18);
  cairo_stroke(cr);
}

void plankTexture(cairo_t *cr, double x, double y, double w, double h, uint32_t seed) {
  // wood grain: thin dark streaks along x
  Rng r(seed);
  cairo_save(cr);
  cairo_set_line_width(cr, 1.2);
  // Draws one streak per 5 px of height at a random y, each with opacity 0.08 to 0.16 and control
  // points jittered by ±3 px.
  for (int i = 0; i < (int)(h / 5); ++i) {
    double yy = y + r.uni() * h;
    setc(cr, {0, 0, 0}, 0.08 + 0.08 * r.uni());
    cairo_move_to(cr, x, yy);
    cairo_curve_to(cr, x + w * 0.3, yy + r.range(-3, 3), x + w * 0.7, yy + r.range(-3, 3), x + w, yy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void coinShape(cairo_t *cr, double x, double y, double r) {
  circle(cr, x, y, r);
  // Offsetting the inner circle up and left puts the highlight off-centre; the rim width scales
  // with r but stays at least 1.5, and an inner ring sits at 72% of the radius.
  cairo_pattern_t *p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.97, 0.75, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.48, 0.1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, std::max(1.5, r * 0.09));
  setc(cr, hex(0x5a3510));
  cairo_stroke(cr);
  circle(cr, x, y, r * 0.72);
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  setc(cr, hex(0xb07818), 0.9);
  cairo_stroke(cr);
}

void skullShape(cairo_t *cr, double x, double y, double s, Rgb c) {
  // a friendly cartoon skull, height about s
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.42, y);
  cairo_curve_to(cr, x - s * 0.5, y - s * 0.6, x + s * 0.5, y - s * 0.6, x + s * 0.42, y);
  cairo_curve_to(cr, x + s * 0.4, y + s * 0.18, x + s * 0.26, y + s * 0.2, x + s * 0.24, y + s * 0.36);
  cairo_line_to(cr, x - s * 0.24, y + s * 0.36);
  cairo_curve_to(cr, x - s * 0.26, y + s * 0.2, x - s * 0.4, y + s * 0.18, x - s * 0.42, y);
  cairo_close_path(cr);
  // The outline width scales with s but is at least 1.5, and the line colour comes from the
  // declaration's default.
  fillOutline(cr, c, std::max(1.5, s * 0.05));
  setc(cr, pal::ink);
  // Clears the path so the eyes start fresh, and both eyes fill in one pass.
  cairo_new_path(cr);
  circle(cr, x - s * 0.17, y - s * 0.05, s * 0.12);
  circle(cr, x + s * 0.17, y - s * 0.05, s * 0.12);
  cairo_fill(cr);
  cairo_move_to(cr, x, y + s * 0.08);
  cairo_line_to(cr, x - s * 0.05, y + s * 0.17);
  cairo_line_to(cr, x + s * 0.05, y + s * 0.17);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void moonSky(cairo_t *cr, double w, double h, Rgb top, Rgb bottom, uint32_t seed, bool stars) {
  cairo_pattern_t *p = vgrad(0, h, top, bottom);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  if (stars) {
    Rng r(seed);
    // One star per 9000 px², so 1024x768 gives 87; stars sit in the top 55%, and their alpha fades
    // toward zero at 60% of the height.
    for (int i = 0; i < (int)(w * h / 9000); ++i) {
      double x = r.uni() * w, y = r.uni() * h * 0.55;
      double rad = r.range(0.6, 1.8);
      setc(cr, {1, 1, 0.92}, r.range(0.3, 0.9) * (1 - y / (h * 0.6)));
      circle(cr, x, y, rad);
      cairo_fill(cr);
    }
  }
}

cairo_surface_t *targetSurface(cairo_t *cr) { return cairo_get_target(cr); }
