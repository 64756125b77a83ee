// Writing and reading the picture files: PNG (libpng), JPEG (libjpeg), ICO (a PNG inside).
#pragma once
#include <cairo.h>
#include <string>
#include <vector>

// Straight-alpha RGBA bytes of a cairo ARGB32 surface.
std::vector<unsigned char> toRgba(cairo_surface_t *s);
// PNG bytes, deterministic (no time or text chunks, fixed compression).
std::vector<unsigned char> encodePng(cairo_surface_t *s);
// JPEG bytes with no pixel that decodes to exact (0, 0, 0): the game treats that as a hole.
std::vector<unsigned char> encodeJpegNoBlack(cairo_surface_t *s);
// ICO file holding one PNG image.
std::vector<unsigned char> encodeIco(cairo_surface_t *s);
void writeFile(const std::string &path, const std::vector<unsigned char> &bytes);
// Reads a PNG, JPEG or ICO into an ARGB32 surface (for the contact sheets); nullptr on failure.
cairo_surface_t *readPicture(const std::string &path);
