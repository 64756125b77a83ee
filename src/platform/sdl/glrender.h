// The GL half of the sprite renderer: one shader, one streamed vertex buffer, a quad index
// buffer, and the textures of the pictures. Works on an OpenGL 3.3 core context and, as a
// fallback for old drivers, on OpenGL 2.1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/batch.h"

class GlRenderer {
 public:
  // Needs a current context. False (with the reason in `error`) when the functions or the
  // shader are missing.
  bool init(bool core, std::string& error);
  void shutdown();
  int maxtexture() const { return maxtex; }
  std::string describe() const;  // version and renderer, for the log and the benchmarks

  // A texture of w x h premultiplied RGBA pixels, linear filtering. 0 when the GPU refused.
  uint32_t upload(const uint8_t* rgba, int w, int h);
  void release(const std::vector<uint32_t>& textures);

  // The whole output (dw x dh pixels) cleared black, then the batches drawn into the
  // letterbox `lb` (output pixels) that shows the virtual area vw x vh.
  void render(const SpriteBatcher& frame, int dw, int dh, const LetterBox& lb, int vw, int vh);
  // The output as RGBA rows from the top, alpha 255.
  void readpixels(int dw, int dh, std::vector<uint8_t>& rgba);
  std::string takeerror();  // the first GL error since the last call, "" when none

 private:
  bool core = false;
  int maxtex = 2048;
  uint32_t programs[2] = {0, 0};  // blended (alpha, additive), solid
  int uvirtual[2] = {-1, -1};
  uint32_t vbo = 0, ibo = 0, vao = 0;
  size_t indexquads = 0;
  uint32_t link(bool solid, std::string& error);
  void bindattributes();
};
