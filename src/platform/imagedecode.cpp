// PNG (libpng) and JPG (libjpeg) decoding into straight-alpha RGBA, PNG writing for
// screenshots, and the PNG-inside-ICO window icon.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>

#include <jpeglib.h>
#include <png.h>

#include "platform/image.h"

static bool readwhole(const std::string& file, std::vector<uint8_t>& bytes) {
  FILE* f = fopen(file.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  fclose(f);
  return true;
}

static bool decodepng(const uint8_t* data, size_t size, int& w, int& h,
                      std::vector<uint8_t>& rgba, bool& hasalpha) {
  png_image img;
  memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data, size)) return false;
  hasalpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  img.format = PNG_FORMAT_RGBA;
  rgba.assign(size_t(PNG_IMAGE_SIZE(img)), 0);
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  w = int(img.width);
  h = int(img.height);
  return true;
}

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

static void jpegfail(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

static bool decodejpg(const uint8_t* data, size_t size, int& w, int& h,
                      std::vector<uint8_t>& rgba) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegfail;
  err.mgr.output_message = [](j_common_ptr) {};
  std::vector<uint8_t> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, const_cast<uint8_t*>(data), (unsigned long)size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  w = int(cinfo.output_width);
  h = int(cinfo.output_height);
  rgba.assign(size_t(w) * h * 4, 255);
  row.resize(size_t(w) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    uint8_t* rp = row.data();
    int y = int(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, &rp, 1);
    uint8_t* out = &rgba[size_t(y) * w * 4];
    for (int x = 0; x < w; x++) {
      out[x * 4] = row[x * 3];
      out[x * 4 + 1] = row[x * 3 + 1];
      out[x * 4 + 2] = row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

static bool decodebytes(const std::vector<uint8_t>& bytes, int& w, int& h,
                        std::vector<uint8_t>& rgba, bool& hasalpha) {
  bool ok = false;
  hasalpha = false;
  if (png_sig_cmp(bytes.data(), 0, 8) == 0) {
    ok = decodepng(bytes.data(), bytes.size(), w, h, rgba, hasalpha);
  } else if (bytes[0] == 0xFF && bytes[1] == 0xD8) {
    ok = decodejpg(bytes.data(), bytes.size(), w, h, rgba);
  }
  if (!ok || w <= 0 || h <= 0) return false;
  // The masked default: in a picture without alpha, pure black is transparent.
  if (!hasalpha) {
    for (size_t i = 0; i < rgba.size(); i += 4)
      if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
  }
  return true;
}

bool image_decode(const std::string& file, int& w, int& h, std::vector<uint8_t>& rgba,
                  bool& hasalpha) {
  std::vector<uint8_t> bytes;
  return readwhole(file, bytes) && bytes.size() >= 8 && decodebytes(bytes, w, h, rgba, hasalpha);
}

// ---- opaque rectangles -----------------------------------------------------------------

static const char kOpaqueTag[] = "opAq";

std::string image_opaquetext(const std::vector<PixRect>& rects) {
  std::string out;
  for (const PixRect& r : rects) {
    if (!out.empty()) out += ';';
    out += std::to_string(r.x0) + ' ' + std::to_string(r.y0) + ' ' + std::to_string(r.x1) + ' ' +
           std::to_string(r.y1);
  }
  return out;
}

static std::vector<PixRect> parseopaque(const char* p, const char* end) {
  std::vector<PixRect> rects;
  std::string text(p, end);
  size_t at = 0;
  while (at < text.size()) {
    size_t semi = text.find(';', at);
    if (semi == std::string::npos) semi = text.size();
    PixRect r;
    char tail = 0;
    if (sscanf(text.substr(at, semi - at).c_str(), "%d %d %d %d %c", &r.x0, &r.y0, &r.x1, &r.y1,
               &tail) != 4 ||
        r.empty() || r.x0 < 0 || r.y0 < 0)
      return {};
    rects.push_back(r);
    at = semi + 1;
  }
  return rects;
}

static uint32_t be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The data of a PNG's chunk `tag` written before the pixels; false when there is none.
static bool pngchunk(const uint8_t* b, size_t size, const char* tag, const char*& from,
                     const char*& to) {
  if (size < 8 || png_sig_cmp(b, 0, 8) != 0) return false;
  for (size_t i = 8; i + 12 <= size;) {  // chunks: length, type, data, CRC
    uint32_t len = be32(b + i);
    if (len > size - i - 12) break;
    const uint8_t* type = b + i + 4;
    if (memcmp(type, tag, 4) == 0) {
      from = reinterpret_cast<const char*>(b + i + 8);
      to = from + len;
      return true;
    }
    if (memcmp(type, "IDAT", 4) == 0) break;
    i += 12 + size_t(len);
  }
  return false;
}

bool image_readbounds(const uint8_t* b, size_t size, int& cw, int& ch,
                      std::vector<PixRect>& bounds) {
  const char *from, *to;
  bounds.clear();
  if (!pngchunk(b, size, "cbOx", from, to)) return false;
  std::string text(from, to);
  size_t semi = text.find(';');
  if (semi == std::string::npos || sscanf(text.c_str(), "%d %d", &cw, &ch) != 2 || cw <= 0 ||
      ch <= 0)
    return false;
  // Cells may be empty ("0 0 0 0"), which parseopaque refuses: read them one by one.
  for (size_t at = semi + 1; at <= text.size();) {
    size_t next = text.find(';', at);
    if (next == std::string::npos) next = text.size();
    PixRect r;
    if (sscanf(text.substr(at, next - at).c_str(), "%d %d %d %d", &r.x0, &r.y0, &r.x1, &r.y1) != 4 ||
        r.x0 < 0 || r.y0 < 0 || r.x1 > cw || r.y1 > ch) {
      bounds.clear();
      return false;
    }
    bounds.push_back(r);
    at = next + 1;
  }
  return !bounds.empty();
}

std::vector<PixRect> image_readopaque(const uint8_t* b, size_t size) {
  const char *from, *to;
  if (size >= 8 && png_sig_cmp(b, 0, 8) == 0) {
    if (pngchunk(b, size, kOpaqueTag, from, to)) return parseopaque(from, to);
  } else if (size >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    for (size_t i = 2; i + 4 <= size;) {  // segments up to the first frame header
      if (b[i] != 0xFF) break;
      uint8_t m = b[i + 1];
      if (m == 0xFF) {
        i++;
        continue;
      }
      size_t len = size_t(b[i + 2]) << 8 | b[i + 3];
      if (len < 2 || i + 2 + len > size || m == 0xDA) break;
      const char* data = reinterpret_cast<const char*>(b + i + 4);
      if (m == 0xFE && len >= 6 && memcmp(data, kOpaqueTag, 4) == 0)
        return parseopaque(data + 4, data + len - 2);
      i += 2 + len;
    }
  }
  return {};
}

bool image_decodeinto(const std::string& file, PlatImage& img) {
  std::vector<uint8_t> bytes;
  if (!readwhole(file, bytes) || bytes.size() < 8) return false;
  int w = 0, h = 0;
  bool alpha = false;
  std::vector<uint8_t> rgba;
  if (!decodebytes(bytes, w, h, rgba, alpha)) return false;
  img.width = w, img.height = h;
  img.rgba.swap(rgba);
  img.hasalpha = alpha;
  img.contenthash = std::hash<std::string_view>()(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  img.opaquerects.clear();
  for (PixRect r : image_readopaque(bytes.data(), bytes.size()))
    if (r.x1 <= w && r.y1 <= h) img.opaquerects.push_back(r);
  if (!image_readbounds(bytes.data(), bytes.size(), img.boundscw, img.boundsch, img.cellbounds) ||
      img.boundscw > w || img.boundsch > h)
    img.cellbounds.clear(), img.boundscw = img.boundsch = 0;
  return true;
}

void PlatImage::releasepixels(bool premultiply) const {
  size_t n = size_t(width) * height;
  if (mask.empty() && rgba.size() >= n * 4) {
    mask.assign((n + 7) / 8, 0);
    for (size_t i = 0; i < n; i++)
      if (rgba[i * 4 + 3] >= 128) mask[i >> 3] |= uint8_t(1u << (i & 7));
  }
  if (!premultiply) {
    std::vector<uint8_t>().swap(rgba);
    return;
  }
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {  // as texlayout_pagepixels rounds
    unsigned a = rgba[i + 3];
    rgba[i] = uint8_t((rgba[i] * a + 127) / 255);
    rgba[i + 1] = uint8_t((rgba[i + 1] * a + 127) / 255);
    rgba[i + 2] = uint8_t((rgba[i + 2] * a + 127) / 255);
  }
}

bool image_size(const std::string& file, int& w, int& h) {
  std::vector<uint8_t> b;
  if (!readwhole(file, b) || b.size() < 24) return false;
  if (png_sig_cmp(b.data(), 0, 8) == 0) {  // the IHDR chunk comes first
    if (memcmp(&b[12], "IHDR", 4) != 0) return false;
    w = int(uint32_t(b[16]) << 24 | b[17] << 16 | b[18] << 8 | b[19]);
    h = int(uint32_t(b[20]) << 24 | b[21] << 16 | b[22] << 8 | b[23]);
    return w > 0 && h > 0;
  }
  if (b[0] != 0xFF || b[1] != 0xD8) return false;
  // Walk the JPEG segments to the frame header (any SOF marker).
  for (size_t i = 2; i + 9 < b.size();) {
    if (b[i] != 0xFF) return false;
    uint8_t m = b[i + 1];
    if (m == 0xFF) {
      i++;
      continue;
    }
    size_t len = size_t(b[i + 2]) << 8 | b[i + 3];
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
      h = b[i + 5] << 8 | b[i + 6];
      w = b[i + 7] << 8 | b[i + 8];
      return w > 0 && h > 0;
    }
    i += 2 + len;
  }
  return false;
}

bool PlatImage::ensurepixels() const {
  if (rgba.size() >= size_t(width) * height * 4 && width > 0) return true;
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  bool alpha = false;
  if (file.empty() || !image_decode(file, w, h, pixels, alpha) || w != width || h != height)
    return false;
  rgba.swap(pixels);
  hasalpha = alpha;
  return true;
}

static uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

bool image_decodeico(const std::string& file, int& w, int& h, std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> bytes;
  if (!readwhole(file, bytes) || bytes.size() < 22) return false;
  if (bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0) return false;
  uint32_t size = le32(&bytes[6 + 8]), offset = le32(&bytes[6 + 12]);
  if (offset > bytes.size() || size > bytes.size() - offset || size < 8) return false;
  bool alpha;
  return png_sig_cmp(&bytes[offset], 0, 8) == 0 &&
         decodepng(&bytes[offset], size, w, h, rgba, alpha);
}

bool image_writepng(const std::string& file, int w, int h, const uint8_t* rgba) {
  png_image img;
  memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = uint32_t(w);
  img.height = uint32_t(h);
  img.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&img, file.c_str(), 0, rgba, 0, nullptr) != 0;
}
