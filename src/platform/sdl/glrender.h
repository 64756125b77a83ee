// The GL half of the sprite renderer: one shader, one streamed vertex buffer, a quad index
// buffer, and the textures of the pictures. Works on an OpenGL 3.3 core context and, as a
// fallback for old drivers, on OpenGL 2.1.
//
// Two fast paths, both of which leave the picture unchanged (--plain-draw turns them off):
//  - solid parts: the batcher draws the opaque rectangles of a picture without blending;
//  - the still prefix: when a frame begins with the same quads as the frame before (a screen
//    under a popup, a background with fixed panels), those quads are composed once into a
//    picture of the output's size, and later frames that begin with the same quads copy that
//    picture and draw only the rest. Any change among those quads (something under them
//    moves, a texture is freed, the output changes size) composes afresh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/batch.h"

// The textures of one picture, kept in PlatImage::gpu and shared by identical pictures.
struct GpuImage {
  uint64_t generation = 0;
  bool failed = false;  // the GPU refused a page: the picture is not drawn
  TexLayout layout;
  std::vector<uint32_t> textures;  // one per page
};

// Pixels filled by a frame, in multiples of the virtual area.
struct FrameFill {
  double opaque = 0, blended = 0;
  double copied = 0;  // of the opaque fill: the still picture copied whole
};

class GlRenderer {
 public:
  // Needs a current context. False (with the reason in `error`) when the functions or the
  // shader are missing. `fastpaths` as above.
  bool init(bool core, bool fastpaths, std::string& error);
  // Deletes what the context holds; pictures that outlive it make their textures afresh in
  // the next context.
  void shutdown();
  int maxtexture() const { return maxtex; }
  std::string describe() const;  // version and renderer, for the log and the benchmarks

  // The picture's textures, made on first need and shared with any identical picture (same
  // file contents and cell grid). Once they are made the picture's pixels are let go (the
  // mask for hit tests stays), unless the picture has no file to decode them from again.
  // nullptr when the picture cannot be drawn.
  const GpuImage* textures(PlatImage& img, int maxsize);
  // Deletes the textures of pictures freed since the last call; call when a frame starts
  // (a freed picture may still be in the kept frame until then).
  void releasefreed();

  // The whole output (dw x dh pixels) cleared black, then the batches drawn into the
  // letterbox `lb` (output pixels) that shows the virtual area vw x vh.
  void render(const SpriteBatcher& frame, int dw, int dh, const LetterBox& lb, int vw, int vh);
  // The output as RGBA rows from the top, alpha 255.
  void readpixels(int dw, int dh, std::vector<uint8_t>& rgba);
  std::string takeerror();  // the first GL error since the last call, "" when none
  FrameFill lastfill() const { return fill; }
  size_t lastcachedquads() const { return lastcached; }  // quads the still prefix spared

 private:
  // A texture of w x h premultiplied RGBA pixels, linear filtering. 0 when the GPU refused.
  uint32_t upload(const uint8_t* rgba, int w, int h);
  // A page of the picture's layout straight from its premultiplied pixels.
  uint32_t uploadpage(const PlatImage& img, const TexLayout& lay, int page);
  uint32_t link(bool solid, std::string& error);
  void bindattributes();
  void setupdraw(const SpriteBatcher& frame, const LetterBox& lb, int dh, int vw, int vh);
  // Draws quads [q0, q1) of the frame and adds their fill.
  void drawrange(const SpriteBatcher& frame, size_t q0, size_t q1, const LetterBox& lb, int dh,
                 int vw, int vh);
  bool makecache(int dw, int dh);
  void dropcache();

  bool core = false;
  bool fast = true;
  int maxtex = 2048;
  uint32_t programs[2] = {0, 0};  // blended (alpha, additive), solid
  int uvirtual[2] = {-1, -1};
  uint32_t vbo = 0, ibo = 0, vao = 0;
  size_t indexquads = 0;
  FrameFill fill;
  size_t lastcached = 0;

  // Identical pictures: content hash and cell grid to their textures.
  struct Key {
    uint64_t hash;
    int w, h, cellw, cellh, maxsize;
    bool operator==(const Key& o) const {
      return hash == o.hash && w == o.w && h == o.h && cellw == o.cellw && cellh == o.cellh &&
             maxsize == o.maxsize;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return size_t(k.hash ^ (uint64_t(k.w) << 40) ^ (uint64_t(k.h) << 24) ^
                    (uint64_t(k.cellw) << 12) ^ uint64_t(k.cellh) ^ uint64_t(k.maxsize) << 52);
    }
  };
  std::unordered_map<Key, std::weak_ptr<GpuImage>, KeyHash> shared;

  // A copy of a frame's quads, enough to tell whether another frame begins with them.
  struct FrameCopy {
    std::vector<BatchVertex> verts;
    std::vector<Batch> batches;
    size_t quads = 0;
    void take(const SpriteBatcher& f, size_t n);
    size_t commonprefix(const SpriteBatcher& f, size_t limit) const;
  };
  FrameCopy previous;  // the last frame rendered
  FrameCopy stillcopy;  // the quads composed into the cache picture
  bool stillvalid = false;
  int cachew = 0, cacheh = 0;
  LetterBox cachelb;
  int cachevw = 0, cachevh = 0;
  uint32_t cachefbo = 0, cachetex = 0;
  bool canfbo = false;
};
