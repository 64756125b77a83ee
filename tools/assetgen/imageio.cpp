/*
 * Turns cairo ARGB32 surfaces into picture files and reads them back. toRgba undoes cairo's
 * premultiplied alpha. findOpaqueRects and cellBoundsText scan that RGBA per cell and produce text
 * that encodePng stores in private chunks, and encodeJpegNoBlack stores in a comment. encodeIco
 * wraps encodePng's output, and readPicture decodes all three formats. The encoders call toRgba
 * themselves, so callers only pass the surface and the text. writeFile puts the bytes on disk
 * through a temporary file.
 */
#include "imageio.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <stdexcept>

// Cairo keeps each pixel as one native 32-bit word with premultiplied colour; each channel is
// divided by alpha with rounding. Example: red 64 at alpha 128 gives (64*255+64)/128 = 128.
std::vector<unsigned char> toRgba(cairo_surface_t *s) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char *d = cairo_image_surface_get_data(s);
  std::vector<unsigned char> out((size_t)w * h * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are stride bytes apart, which may be more than w*4.
    const uint32_t *row = (const uint32_t *)(d + (size_t)y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      unsigned a = p >> 24;
      unsigned char *o = &out[((size_t)y * w + x) * 4];
      // A fully transparent pixel has no colour to recover, and the zero also avoids dividing by
      // zero.
      if (a == 0) { o[0] = o[1] = o[2] = o[3] = 0; continue; }
      for (int c = 0; c < 3; ++c) {
        // Shifts 16, 8 and 0 take red, green and blue in that order.
        unsigned v = (p >> (16 - 8 * c)) & 255;
        // The clamp covers a premultiplied channel larger than its alpha.
        o[c] = (unsigned char)std::min(255u, (v * 255 + a / 2) / a);
      }
      o[3] = (unsigned char)a;
    }
  }
  return out;
}

// The largest rectangle of set cells in a grid (row by row, w x h), by the histogram of set
// cells above each column and a stack per row; area 0 when none.
static OpaqueRect largestRect(const std::vector<unsigned char> &set, int w, int h) {
  OpaqueRect best{0, 0, 0, 0};
  long bestArea = 0;
  // The extra column w stays at height 0, so the last step of each row pops every bar still on the
  // stack.
  std::vector<int> height(w + 1, 0), stack;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) height[x] = set[(size_t)y * w + x] ? height[x] + 1 : 0;
    height[w] = 0;
    stack.clear();
    for (int x = 0; x <= w; ++x) {
      // The stack holds columns of rising height. A popped bar spans from just after the new stack
      // top to x-1. Example: heights 2,3,1 at x=2 pop 3 (left 1, area 3), then 2 (left 0, area 4).
      while (!stack.empty() && height[stack.back()] >= height[x]) {
        int hgt = height[stack.back()];
        stack.pop_back();
        int left = stack.empty() ? 0 : stack.back() + 1;
        long area = (long)hgt * (x - left);
        // Only a strictly larger area replaces the best, so the first rectangle found wins ties.
        if (area > bestArea) bestArea = area, best = {left, y - hgt + 1, x, y + 1};
      }
      stack.push_back(x);
    }
  }
  return best;
}

std::vector<OpaqueRect> findOpaqueRects(const std::vector<unsigned char> &rgba, int w, int h, int cw,
                                        int ch, int count) {
  std::vector<OpaqueRect> out;
  // A non-positive cell size yields no rectangles.
  if (cw <= 0 || ch <= 0) return out;
  const int cols = w / cw;
  // Smaller than this the game would not draw it apart anyway.
  const long minArea = 64 * 64;
  std::vector<unsigned char> set;
  for (int c = 0; c < count; ++c) {
    int ox = (c % cols) * cw, oy = (c / cols) * ch;
    // Cells are taken row by row, so the first cell whose row overruns the height ends the search.
    if (oy + ch > h) break;
    // Reuses the shared mask buffer, and only alpha 255 counts. The result is in cell coordinates,
    // offset by r's corner.
    auto opaqueIn = [&](OpaqueRect r) {  // the mask of opaque pixels within r (cell pixels)
      int rw = r.x1 - r.x0, rh = r.y1 - r.y0;
      set.assign((size_t)rw * rh, 0);
      for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x)
          set[(size_t)y * rw + x] = rgba[(((size_t)(oy + r.y0 + y)) * w + ox + r.x0 + x) * 4 + 3] == 255;
      OpaqueRect b = largestRect(set, rw, rh);
      return OpaqueRect{b.x0 + r.x0, b.y0 + r.y0, b.x1 + r.x0, b.y1 + r.y0};
    };
    auto area = [](OpaqueRect r) { return (long)(r.x1 - r.x0) * (r.y1 - r.y0); };
    OpaqueRect main = opaqueIn({0, 0, cw, ch});
    // A cell without a 64 x 64 opaque rectangle contributes nothing, not even strips.
    if (area(main) < minArea) continue;
    out.push_back({main.x0 + ox, main.y0 + oy, main.x1 + ox, main.y1 + oy});
    // The strips above and below the main rectangle, then left and right of it.
    const OpaqueRect strips[] = {{0, 0, cw, main.y0}, {0, main.y1, cw, ch},
                                 {0, main.y0, main.x0, main.y1}, {main.x1, main.y0, cw, main.y1}};
    // Top and bottom strips span the full cell width, while the side strips cover only the main
    // rows, so no strip overlaps another or the main rectangle.
    for (const OpaqueRect &s : strips) {
      if (area(s) < minArea) continue;
      OpaqueRect r = opaqueIn(s);
      // Example: in a 256 x 256 cell with main {0,0,256,200}, the bottom strip {0,200,256,256} has
      // area 14336 and is searched.
      if (area(r) >= minArea) out.push_back({r.x0 + ox, r.y0 + oy, r.x1 + ox, r.y1 + oy});
    }
  }
  return out;
}

std::string cellBoundsText(const std::vector<unsigned char> &rgba, int w, int h, int cw, int ch,
                           int count) {
  if (cw <= 0 || ch <= 0) return "";
  const int cols = w / cw;
  std::string t = std::to_string(cw) + ' ' + std::to_string(ch);
  long margin = 0;  // transparent pixels left out, over all cells
  for (int c = 0; c < count; ++c) {
    int ox = (c % cols) * cw, oy = (c / cols) * ch;
    // The bounds start inverted, so the first pixel with alpha above 0 sets both ends.
    int x0 = cw, y0 = ch, x1 = 0, y1 = 0;
    for (int y = 0; y < ch && oy + y < h; ++y)
      for (int x = 0; x < cw; ++x)
        if (rgba[(((size_t)(oy + y)) * w + ox + x) * 4 + 3] > 0)
          x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
    // An empty cell keeps inverted bounds. Zeroing them gives area 0, so its whole cell counts as
    // margin.
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
    margin += (long)cw * ch - (long)(x1 - x0) * (y1 - y0);
    t += ';' + std::to_string(x0) + ' ' + std::to_string(y0) + ' ' + std::to_string(x1) + ' ' +
         std::to_string(y1);
  }
  // Example: four 100 x 100 cells hold 40000 pixels. A margin of 3999 gives 39990 < 40000, so the
  // result is empty; a margin of 4000 returns the text.
  return margin * 10 >= (long)cw * ch * count ? t : "";  // at least a tenth to gain
}

// No separator is added before the first rectangle or after the last. An empty vector gives an
// empty string, and the encoders then write no chunk or comment.
std::string opaqueText(const std::vector<OpaqueRect> &rects) {
  std::string t;
  for (const OpaqueRect &r : rects) {
    if (!t.empty()) t += ';';
    t += std::to_string(r.x0) + ' ' + std::to_string(r.y0) + ' ' + std::to_string(r.x1) + ' ' +
         std::to_string(r.y1);
  }
  return t;
}

// Appends to the vector registered as the io pointer by png_set_write_fn.
static void pngWrite(png_structp p, png_bytep data, png_size_t n) {
  auto *v = (std::vector<unsigned char> *)png_get_io_ptr(p);
  v->insert(v->end(), data, data + n);
}
// Output goes straight into memory, so there is nothing to flush.
static void pngFlush(png_structp) {}

std::vector<unsigned char> encodePng(cairo_surface_t *s, const std::string &opaque,
                                     const std::string &bounds) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  std::vector<unsigned char> rgba = toRgba(s), out;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(p);
  // libpng jumps back here on any error; the structs are freed and the failure becomes an
  // exception.
  if (setjmp(png_jmpbuf(p))) {
    png_destroy_write_struct(&p, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(p, &out, pngWrite, pngFlush);
  png_set_compression_level(p, 6);
  png_set_IHDR(p, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(p, info);
  // The chunks go after the header and before the image data. Lowercase first and second letters
  // mark them ancillary and private under the PNG rules, so other readers can skip them.
  if (!opaque.empty())
    png_write_chunk(p, (png_const_bytep) "opAq", (png_const_bytep)opaque.data(), opaque.size());
  if (!bounds.empty())
    png_write_chunk(p, (png_const_bytep) "cbOx", (png_const_bytep)bounds.data(), bounds.size());
  // The RGBA buffer has no row padding, so each row starts w*4 bytes after the previous one.
  for (int y = 0; y < h; ++y) png_write_row(p, &rgba[(size_t)y * w * 4]);
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &info);
  return out;
}

static std::vector<unsigned char> jpegEncode(const std::vector<unsigned char> &rgb, int w, int h,
                                             const std::string &opaque) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char *mem = nullptr;
  unsigned long size = 0;
  // libjpeg allocates mem; it is copied into out and freed afterwards.
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // Defaults are chosen from in_color_space, so that value must be set first.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  jpeg_start_compress(&c, TRUE);
  // Markers have to be written after start_compress and before any scanline.
  if (!opaque.empty()) {
    std::string com = "opAq" + opaque;
    jpeg_write_marker(&c, JPEG_COM, (const JOCTET *)com.data(), (unsigned)com.size());
  }
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = (JSAMPROW)&rgb[(size_t)c.next_scanline * w * 3];
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<unsigned char> out(mem, mem + size);
  free(mem);
  jpeg_destroy_compress(&c);
  return out;
}

static std::vector<unsigned char> jpegDecode(const std::vector<unsigned char> &bytes, int *w, int *h) {
  jpeg_decompress_struct d;
  jpeg_error_mgr err;
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, bytes.data(), bytes.size());
  jpeg_read_header(&d, TRUE);
  // Forcing RGB output matches the buffer's 3 bytes per pixel whatever the file's own colour
  // space.
  d.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d);
  *w = d.output_width;
  *h = d.output_height;
  std::vector<unsigned char> out((size_t)*w * *h * 3);
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = &out[(size_t)d.output_scanline * *w * 3];
    jpeg_read_scanlines(&d, &row, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return out;
}

std::vector<unsigned char> encodeJpegNoBlack(cairo_surface_t *s, const std::string &opaque) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  std::vector<unsigned char> rgba = toRgba(s);
  // Raise the darkest pixels a little, encode, and check the decoded result; raise further if
  // compression still produced an exact black somewhere.
  for (int floor = 4; floor <= 64; floor *= 2) {
    std::vector<unsigned char> rgb((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
      for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = std::max<int>(floor, rgba[i * 4 + c]);
    std::vector<unsigned char> out = jpegEncode(rgb, w, h, opaque);
    int dw, dh;
    std::vector<unsigned char> back = jpegDecode(out, &dw, &dh);
    bool black = false;
    // Stops at the first decoded pixel that is exact black.
    for (size_t i = 0; i < back.size() && !black; i += 3)
      black = back[i] == 0 && back[i + 1] == 0 && back[i + 2] == 0;
    if (!black) return out;
  }
  throw std::runtime_error("JPEG keeps exact black pixels");
}

std::vector<unsigned char> encodeIco(cairo_surface_t *s) {
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  std::vector<unsigned char> png = encodePng(s), out;
  auto u16 = [&](unsigned v) { out.push_back(v & 255); out.push_back(v >> 8); };
  auto u32 = [&](unsigned v) { u16(v & 0xffff); u16(v >> 16); };
  // The header is 6 bytes: reserved 0, type 1 (icon), and one entry.
  u16(0); u16(1); u16(1);  // reserved, type icon, one image
  // A width or height of 256 or more is written as 0, which ICO reads as 256.
  out.push_back(w >= 256 ? 0 : w);
  out.push_back(h >= 256 ? 0 : h);
  out.push_back(0); out.push_back(0);  // no palette, reserved
  u16(1); u16(32);                      // planes, bits per pixel
  // The image is placed at offset 22, after the 6-byte header and the 16-byte entry; readPicture
  // skips the same 22 bytes.
  u32(png.size()); u32(6 + 16);
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

// The bytes go to path plus ".tmp" and are then renamed over path, so a failed write leaves any
// existing file at path alone.
void writeFile(const std::string &path, const std::vector<unsigned char> &bytes) {
  std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + tmp);
    f.write((const char *)bytes.data(), bytes.size());
    if (!f) throw std::runtime_error("cannot write " + tmp);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename to " + path);
}

// An unreadable file gives an empty vector, which readPicture rejects by size.
static std::vector<unsigned char> readAll(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Read cursor over an in-memory PNG, starting after any ICO header.
struct PngReader { const std::vector<unsigned char> *v; size_t pos; };
static cairo_status_t pngRead(void *closure, unsigned char *data, unsigned int n) {
  auto *r = (PngReader *)closure;
  // A read past the end fails as a whole rather than returning partial data.
  if (r->pos + n > r->v->size()) return CAIRO_STATUS_READ_ERROR;
  memcpy(data, r->v->data() + r->pos, n);
  r->pos += n;
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t *readPicture(const std::string &path) {
  std::vector<unsigned char> bytes = readAll(path);
  if (bytes.size() < 8) return nullptr;
  size_t start = 0;
  // Only the first three header bytes are checked; the embedded PNG is expected at offset 22, as
  // encodeIco writes it.
  if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes.size() > 22) start = 22;  // ICO
  // A PNG signature begins 0x89 'P'.
  if (bytes[start] == 0x89 && bytes[start + 1] == 'P') {
    PngReader r{&bytes, start};
    cairo_surface_t *s = cairo_image_surface_create_from_png_stream(pngRead, &r);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) { cairo_surface_destroy(s); return nullptr; }
    return s;
  }
  // The JPEG start-of-image marker is checked only at offset 0.
  if (bytes[0] == 0xff && bytes[1] == 0xd8) {
    int w, h;
    std::vector<unsigned char> rgb = jpegDecode(bytes, &w, &h);
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char *d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned char *p = &rgb[((size_t)y * w + x) * 3];
        ((uint32_t *)(d + (size_t)y * stride))[x] = 0xff000000u | (p[0] << 16) | (p[1] << 8) | p[2];
      }
    // Cairo must be told about pixels written directly into its data.
    cairo_surface_mark_dirty(s);
    return s;
  }
  return nullptr;
}
