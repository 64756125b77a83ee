// The CPU half of the sprite renderer, with no GL in it so that it can be measured and tested
// without a window:
//  - letterbox and pointer maths: where the virtual area lies in a window of any size;
//  - texture layout: how a picture is cut into blocks (cells of an animation strip, tiles of
//    a picture larger than the GPU allows) and packed into texture pages with a one-pixel
//    border around every block, so that filtering never bleeds between cells and tiles
//    join without seams;
//  - the batcher: textured quads (position, uv, colour) collected for a whole frame, split
//    into batches wherever the texture, the blend mode or the clip rectangle changes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"

// ---- letterbox and pointer ----------------------------------------------------------------

// Where a virtual area of vw x vh lies in an output of outw x outh pixels: as large as fits
// with its aspect ratio kept, centred, black bars around. An output whose shape is within
// half a percent of the area's is filled exactly (a 1200 x 674 window shows 1920 x 1080
// without a one-pixel bar).
struct LetterBox {
  int x = 0, y = 0, w = 0, h = 0;
};
LetterBox letterbox(int outw, int outh, int vw, int vh);

// A pointer at (px, py) in window points (the window is winw x winh points) to the game's
// nominal window pixels (nomw x nomh: the size the game opened), through the letterbox of
// the virtual area vw x vh. Clamped to the nominal window, as a pointer never leaves it.
void pointer_tonominal(int winw, int winh, int vw, int vh, int nomw, int nomh, float px,
                       float py, int& nx, int& ny);
// The reverse: nominal window pixels to window points (for warping the pointer).
void pointer_fromnominal(int winw, int winh, int vw, int vh, int nomw, int nomh, int nx,
                         int ny, int& px, int& py);

// ---- texture layout -----------------------------------------------------------------------

struct TexPage {
  int w = 0, h = 0;
};

// A picture cut into a grid of blocks. Along each axis the cuts are at cell boundaries (for
// an animation strip) and, within a cell, every `maxsize - 2` pixels. Each block sits in a
// page with a one-pixel border: beyond a cell's edge the border repeats the edge pixel (the
// cell behaves as a texture of its own), inside a cell it holds the true neighbour pixel.
struct TexLayout {
  // Where the picture is fully opaque, drawn without blending; already kept one pixel inside
  // the opaque pixels, so that filtering at the rectangle's edge reads only opaque texels.
  std::vector<PixRect> solid;
  // Where each cell (bw x bh, as the file was cut) has anything to show, one pixel wider all
  // round and kept inside the cell, in cell pixels: a sprite of a whole cell draws only this.
  std::vector<PixRect> bounds;
  int bw = 0, bh = 0, bcols = 1;
  std::vector<int> xcut, ycut;      // block boundaries, picture pixels; nx + 1 and ny + 1
  std::vector<int> xlo, xhi;        // per block column: the cell's extent [lo, hi)
  std::vector<int> ylo, yhi;        // per block row
  struct Block {
    int page = 0;
    int px = 0, py = 0;  // where the block's first pixel lies in the page
  };
  std::vector<Block> blocks;  // row-major, ny rows of nx
  std::vector<TexPage> pages;
  int nx() const { return int(xcut.size()) - 1; }
  int ny() const { return int(ycut.size()) - 1; }
};

// maxsize: the largest texture side the GPU takes (GL_MAX_TEXTURE_SIZE), at least 16. The
// picture's opaque rectangles (img.opaquerects) become the layout's solid rectangles.
TexLayout texlayout_make(const PlatImage& img, int maxsize);
// The pixels of one page: RGBA with premultiplied alpha (clean filtering at transparent
// edges), borders filled, w * h * 4 bytes.
void texlayout_pagepixels(const PlatImage& img, const TexLayout& lay, int page,
                          std::vector<uint8_t>& out);

// ---- batcher ------------------------------------------------------------------------------

struct BatchVertex {
  float x, y;    // virtual pixels
  float u, v;    // page texture coordinates, 0..1
  uint32_t rgba;  // bytes R, G, B, A in memory, see batch_packcolor
};

struct BatchClip {
  int x = 0, y = 0, w = 0, h = 0;  // virtual pixels
  bool operator==(const BatchClip& o) const {
    return x == o.x && y == o.y && w == o.w && h == o.h;
  }
  bool operator!=(const BatchClip& o) const { return !(*this == o); }
};

// Alpha and additive quads share batches: both blend as premultiplied colour over the
// screen (one, one minus source alpha), and an additive quad simply carries alpha 0 in its
// vertex colour, so that the screen behind it is kept whole. Only solid quads, which blend
// nothing, need batches of their own.
struct Batch {
  uint32_t tex = 0;   // the backend's texture name
  int blend = 3;      // BLEND_SOLID, or BLEND_ALPHA for alpha and additive quads
  BatchClip clip;
  uint32_t first = 0, count = 0;  // quads
};

class SpriteBatcher {
 public:
  // With `splitsolid` (the default), the part of a sprite that covers a solid rectangle of
  // its picture is drawn as solid quads (no blending; a tiled rasteriser can then drop what
  // lies beneath) when the sprite is alpha blended at full alpha, and only the rest blends.
  // The picture looks the same either way; off, every sprite is drawn as one blended quad.
  bool splitsolid = true;
  void clear();
  // One sprite with the drawing state `st`: the source rectangle (sx, sy, sw, sh) of the
  // picture whose blocks are `lay` (page textures `pagetex`), its point (hx, hy) placed at
  // (x, y), scaled, rotated clockwise around that point, tinted, clipped to st's viewport.
  // Blocks wholly outside the viewport are dropped.
  void sprite(const TexLayout& lay, const uint32_t* pagetex, const DrawState& st, float sx,
              float sy, float sw, float sh, float x, float y, float hx, float hy);
  const std::vector<BatchVertex>& vertices() const { return verts; }
  const std::vector<Batch>& batches() const { return list; }
  size_t quads() const { return verts.size() / 4; }
  // The area each quad covers inside its clip rectangle, in virtual pixels: what it fills.
  const std::vector<float>& areas() const { return area; }

 private:
  void quad(uint32_t tex, int blend, const BatchClip& clip, const float* m, float lx0,
            float ly0, float lx1, float ly1, float u0, float v0, float u1, float v1,
            uint32_t rgba);
  // One piece of a picture's block: solid and blended parts as the solid rectangles say.
  void piece(uint32_t tex, int group, const BatchClip& clip, const float* m, const TexLayout& lay,
             float ax, float ay, float bx, float by, float ox, float oy, float u0, float v0,
             float ku, float kv, uint32_t rgba, uint32_t solidrgba);
  std::vector<BatchVertex> verts;
  std::vector<Batch> list;
  std::vector<float> area;
};

// The area of the quad with corners (px[k], py[k]) (a parallelogram, in order) inside the
// clip rectangle.
float batch_cliparea(const float* px, const float* py, const BatchClip& clip);

// The vertex colour of a quad: for alpha blending the tint premultiplied by the alpha, and
// the alpha; for additive blending the same with alpha 0; for solid the tint, opaque.
uint32_t batch_packcolor(int r, int g, int b, float alpha, int blend);
// The batch a blend mode draws in: BLEND_SOLID or BLEND_ALPHA (unknown modes blend alpha).
int batch_blendgroup(int blend);
