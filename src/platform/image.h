// What an image is inside the platform layer: decoded pixels kept on the CPU (sizes and
// masks drive hit tests on every backend), the cell grid of an animation strip, the handle,
// and whatever the drawing backend attaches (textures).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PlatImage {
  std::string path;
  int width = 0, height = 0;      // the whole picture
  int cellw = 0, cellh = 0;       // one cell (the whole picture for a single image)
  int cells = 1, cols = 1;        // cells in the strip, cells per row of the stored grid
  int firstcell = 0;
  float hx = 0, hy = 0;           // handle, in pixels of one cell
  std::vector<uint8_t> rgba;      // width * height * 4, straight alpha
  bool hasalpha = false;
  uint64_t serial = 0;            // unique per loaded image; backends key caches on it
  std::shared_ptr<void> gpu;      // backend data (textures, tiles)

  // Top-left pixel of a cell in the stored picture.
  void cellorigin(int cell, int& x, int& y) const {
    int c = cell + firstcell;
    x = (c % cols) * cellw;
    y = (c / cols) * cellh;
  }
  bool opaque(int px, int py) const {  // px, py in the whole picture
    return rgba[(size_t(py) * width + px) * 4 + 3] >= 128;
  }
};

// Decodes a PNG or JPG file (by its content) into RGBA. False when missing or damaged.
bool image_decode(const std::string& file, int& w, int& h, std::vector<uint8_t>& rgba,
                  bool& hasalpha);
// Decodes the first picture of an ICO file (PNG inside ICO, as our tools write it).
bool image_decodeico(const std::string& file, int& w, int& h, std::vector<uint8_t>& rgba);
bool image_writepng(const std::string& file, int w, int h, const uint8_t* rgba);
