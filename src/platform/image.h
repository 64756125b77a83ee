// What an image is inside the platform layer: its size, the cell grid of an animation strip,
// the handle, the decoded pixels on the CPU while something reads them (the backend's upload,
// the masks of hit tests), and whatever the drawing backend attaches (textures).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A rectangle of a picture, in picture pixels, [x0, x1) x [y0, y1).
struct PixRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

struct PlatImage {
  std::string path;
  int width = 0, height = 0;      // the whole picture
  int cellw = 0, cellh = 0;       // one cell (the whole picture for a single image)
  int cells = 1, cols = 1;        // cells in the strip, cells per row of the stored grid
  int firstcell = 0;
  float hx = 0, hy = 0;           // handle, in pixels of one cell
  // width * height * 4, straight alpha. Decoded when first needed (ensurepixels): the
  // headless backend reads only the picture's size at load, and the window backend lets go
  // of the pixels once they are on the GPU, keeping only the mask.
  mutable std::vector<uint8_t> rgba;
  mutable bool hasalpha = false;
  // One bit a pixel, set where alpha >= 128 (what hit tests read), row by row; made when the
  // pixels are let go.
  mutable std::vector<uint8_t> mask;
  // The rectangles where the picture is fully opaque, as the asset tools recorded them in
  // the file (none when the file does not say).
  mutable std::vector<PixRect> opaquerects;
  // Where each cell of boundscw x boundsch (the cells as the asset tools cut the file) has
  // anything to show, in cell pixels: beyond it the cell is fully transparent. None when the
  // file does not say.
  mutable std::vector<PixRect> cellbounds;
  mutable int boundscw = 0, boundsch = 0;
  mutable uint64_t contenthash = 0;  // of the file's bytes: identical pictures share textures
  std::string file;               // the resolved file the pixels come from
  uint64_t serial = 0;            // unique per loaded image; backends key caches on it
  std::shared_ptr<void> gpu;      // backend data (textures, tiles)

  // Top-left pixel of a cell in the stored picture.
  void cellorigin(int cell, int& x, int& y) const {
    int c = cell + firstcell;
    x = (c % cols) * cellw;
    y = (c / cols) * cellh;
  }
  bool opaque(int px, int py) const {  // px, py in the whole picture
    size_t i = size_t(py) * width + px;
    if (!mask.empty()) return mask[i >> 3] >> (i & 7) & 1;
    if (!ensurepixels()) return false;
    return rgba[i * 4 + 3] >= 128;
  }
  // The pixels, decoded from the file if they are not held; false when they cannot be.
  bool ensurepixels() const;
  // Lets go of the pixels, keeping the mask for hit tests. With `premultiply` the pixels are
  // kept for now but premultiplied in place (for the GPU, once the mask is made); the next
  // call lets go of them.
  void releasepixels(bool premultiply = false) const;
};

// Decodes a PNG or JPG file (by its content) into RGBA. False when missing or damaged.
bool image_decode(const std::string& file, int& w, int& h, std::vector<uint8_t>& rgba,
                  bool& hasalpha);
// The same into a picture: its size, pixels, opaque rectangles and content hash.
bool image_decodeinto(const std::string& file, PlatImage& img);
// The opaque rectangles the asset tools write into a picture file: in a PNG a private chunk
// "opAq", in a JPG a comment starting "opAq", holding the text "x0 y0 x1 y1" for each
// rectangle, separated by ";". Empty when there is none or it does not parse.
std::vector<PixRect> image_readopaque(const uint8_t* bytes, size_t size);
// The cell bounds the asset tools write into a PNG (chunk "cbOx": "cw ch" then "x0 y0 x1 y1"
// for each cell, separated by ";"); false when there are none or they do not parse.
bool image_readbounds(const uint8_t* bytes, size_t size, int& cw, int& ch,
                      std::vector<PixRect>& bounds);
std::string image_opaquetext(const std::vector<PixRect>& rects);
// Reads only the size of a PNG or JPG file. False when missing or not a picture.
bool image_size(const std::string& file, int& w, int& h);
// Decodes the first picture of an ICO file (PNG inside ICO, as our tools write it).
bool image_decodeico(const std::string& file, int& w, int& h, std::vector<uint8_t>& rgba);
bool image_writepng(const std::string& file, int w, int h, const uint8_t* rgba);
