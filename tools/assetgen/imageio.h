// Writing and reading the picture files: PNG (libpng), JPEG (libjpeg), ICO (a PNG inside).
#pragma once
#include <cairo.h>
#include <string>
#include <vector>

// Straight-alpha RGBA bytes of a cairo ARGB32 surface.
std::vector<unsigned char> toRgba(cairo_surface_t *s);

// A rectangle of pixels, [x0, x1) x [y0, y1).
struct OpaqueRect { int x0, y0, x1, y1; };
// Where the picture is fully opaque, so that the game can draw those parts without blending:
// in each cell of cw x ch (count cells, left to right, then top to bottom) the largest
// rectangle of opaque pixels, then the largest in each strip beside it, as long as they are
// worth it; in whole-picture coordinates.
std::vector<OpaqueRect> findOpaqueRects(const std::vector<unsigned char> &rgba, int w, int h, int cw,
                                        int ch, int count);
// The rectangles as the game reads them: "x0 y0 x1 y1" each, separated by ";".
std::string opaqueText(const std::vector<OpaqueRect> &rects);

// Where each cell of cw x ch has anything to show (alpha above 0), so that the game can leave
// out the fully transparent margins when it draws a cell: "cw ch" and then "x0 y0 x1 y1" for
// every cell in cell coordinates (all 0 for an empty cell), separated by ";". Empty when no
// cell has a margin worth leaving out.
std::string cellBoundsText(const std::vector<unsigned char> &rgba, int w, int h, int cw, int ch,
                           int count);

// PNG bytes, deterministic (no time or text chunks, fixed compression). The opaque rectangles
// and the cell bounds, when given, go into private chunks "opAq" and "cbOx" before the pixels.
std::vector<unsigned char> encodePng(cairo_surface_t *s, const std::string &opaque = "",
                                     const std::string &bounds = "");
// JPEG bytes with no pixel that decodes to exact (0, 0, 0): the game treats that as a hole.
// The opaque rectangles, when given, go into a comment starting "opAq".
std::vector<unsigned char> encodeJpegNoBlack(cairo_surface_t *s, const std::string &opaque = "");
// ICO file holding one PNG image.
std::vector<unsigned char> encodeIco(cairo_surface_t *s);
void writeFile(const std::string &path, const std::vector<unsigned char> &bytes);
// Reads a PNG, JPEG or ICO into an ARGB32 surface (for the contact sheets); nullptr on failure.
cairo_surface_t *readPicture(const std::string &path);
