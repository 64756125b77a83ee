/*
 * Draws the game's frames with OpenGL: GL entry points are looked up through SDL, one shader
 * source is built into two programs (blended and solid), pictures are uploaded as texture pages
 * shared by content hash, and each frame arrives as a SpriteBatcher of batched quads. render is
 * the per-frame entry. It compares the frame with the one before, may compose a run of unchanging
 * leading quads (the still prefix) into an offscreen framebuffer and copy it to the screen, then
 * draws the remaining quads through setupdraw and drawrange. Texture names of freed pictures wait
 * in doomed until releasefreed deletes them, and glgeneration keeps textures of a dead context
 * from being deleted in a new one. init must succeed before any other call, and shutdown starts a
 * new generation.
 */
#include "platform/sdl/glrender.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Everything past OpenGL 1.1 is looked up through SDL at run time, so the program links
// against any libGL and starts on any driver that has what it needs.
#define MD_GL_FUNCS(X)                                        \
  X(PFNGLCREATESHADERPROC, CreateShader)                      \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                      \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                    \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                        \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)              \
  X(PFNGLDELETESHADERPROC, DeleteShader)                      \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                    \
  X(PFNGLATTACHSHADERPROC, AttachShader)                      \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)          \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                        \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                      \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)            \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                    \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                          \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)          \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                            \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                            \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                          \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                          \
  X(PFNGLBUFFERDATAPROC, BufferData)                          \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                    \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)        \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)

// Framebuffer objects, for the still prefix: optional (without them every frame is drawn whole).
#define MD_GL_FBO_FUNCS(X)                                         \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                    \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)              \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                    \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)          \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)      \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

// Vertex array objects exist only in the core profile, so these are loaded only when init asks for
// core.
#define MD_GL3_FUNCS(X)                          \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)   \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)   \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)

namespace {
// One pointer per looked-up function, null until loaded; gl is the only instance and every call
// below goes through it.
struct GlFuncs {
#define MD_DECLARE(type, name) type name = nullptr;
  MD_GL_FUNCS(MD_DECLARE)
  MD_GL3_FUNCS(MD_DECLARE)
  MD_GL_FBO_FUNCS(MD_DECLARE)
#undef MD_DECLARE
} gl;

// True only when all six framebuffer functions were found; init stores the result in canfbo, so a
// driver without them still renders but never uses the still prefix.
bool loadfbofuncs() {
  bool all = true;
#define MD_LOAD(type, name)                                              \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!gl.name) all = false;
  MD_GL_FBO_FUNCS(MD_LOAD)
#undef MD_LOAD
  return all;
}

// Bumped whenever a GL context goes away: textures of an older generation are not ours to
// delete any more.
uint64_t glgeneration = 1;

// Texture names whose pictures were freed. A freed picture may still be in the frame being
// built or in the kept frame, so the names are deleted when the next frame starts. Never
// destroyed, as pictures may die during the program's exit.
std::vector<uint32_t>& doomed() {
  static auto* v = new std::vector<uint32_t>;
  return *v;
}

// Deleter of every shared GpuImage. Names of the current generation are queued for releasefreed
// (zero names, from failed uploads, are skipped); names from an older context are dropped, since
// that context and its textures are gone.
void freegpuimage(GpuImage* g) {
  if (g->generation == glgeneration)
    for (uint32_t t : g->textures)
      if (t) doomed().push_back(t);
  delete g;
}

// A still prefix is composed only when it fills more than the copy of the composed picture
// (one screen) and holds more than a picture or two: a lone background is as cheap to draw
// as to copy.
const double kMinStillFill = 1.03;
// With these, a frame is composed only from at least 4 leading quads that together cover at least
// 1.03 screens: a single full-screen background (1.0) plus a small sprite does not qualify.
const size_t kMinStillQuads = 4;
// A valid still prefix is composed again, longer, when that spares this much more.
const double kMinStillGrowth = 0.3;

// Appends the name of every missing function to `missing`, so the error lists all of them at once;
// true only when nothing is missing.
bool loadfuncs(bool core, std::string& missing) {
#define MD_LOAD(type, name)                                              \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!gl.name) missing += " gl" #name;
  MD_GL_FUNCS(MD_LOAD)
  if (core) {
    MD_GL3_FUNCS(MD_LOAD)
  }
#undef MD_LOAD
  return missing.empty();
}

// Attribute slots, bound before linking.
enum { ATTR_POS = 0, ATTR_UV = 1, ATTR_COLOR = 2 };

// One source for both dialects; the prelude maps the keywords.
const char* kPreludeCore =
    "#version 330 core\n#define ATTR in\n#define VARY_OUT out\n#define VARY_IN in\n"
    "#define TEX texture\nout vec4 fragcolor;\n";
// The vertex prelude defines neither TEX nor an output colour, since the vertex shader uses
// neither.
const char* kPreludeCoreVert =
    "#version 330 core\n#define ATTR in\n#define VARY_OUT out\n#define VARY_IN in\n";
// GLSL 1.20 has no `in`/`out` or user output; fragcolor becomes gl_FragColor.
const char* kPreludeLegacy =
    "#version 120\n#define ATTR attribute\n#define VARY_OUT varying\n#define VARY_IN varying\n"
    "#define TEX texture2D\n#define fragcolor gl_FragColor\n";

// Maps virtual pixels to clip space, with y flipped so that 0 is the top. With uvirtual 640 x 480,
// apos (320, 0) becomes (0, 1): the middle of the top edge.
const char* kVertex = R"(
uniform vec2 uvirtual;
ATTR vec2 apos;
ATTR vec2 auv;
ATTR vec4 acolor;
VARY_OUT vec2 vuv;
VARY_OUT vec4 vcolor;
void main() {
  gl_Position = vec4(apos.x * 2.0 / uvirtual.x - 1.0, 1.0 - apos.y * 2.0 / uvirtual.y, 0.0, 1.0);
  vuv = auv;
  vcolor = acolor;
}
)";

// Textures hold premultiplied alpha. Blended quads take the texel times their vertex colour
// (already premultiplied, alpha 0 for additive quads); solid quads write the straight
// colour, opaque.
// Two programs from this source, so that no fragment pays for a branch.
const char* kFragment = R"(
uniform sampler2D utex;
VARY_IN vec2 vuv;
VARY_IN vec4 vcolor;
void main() {
  vec4 t = TEX(utex, vuv);
#if SOLID
  fragcolor = vec4(t.rgb / max(t.a, 1.0 / 255.0) * vcolor.rgb, 1.0);
#else
  fragcolor = t * vcolor;
#endif
}
)";

// Returns the shader name, or 0 with the first 1023 characters of the compile log in `error`; a
// failed shader is deleted here.
uint32_t compile(GLenum kind, const std::string& src, std::string& error) {
  GLuint s = gl.CreateShader(kind);
  const char* text = src.c_str();
  gl.ShaderSource(s, 1, &text, nullptr);
  gl.CompileShader(s);
  GLint ok = 0;
  gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    gl.DeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Builds one program; `solid` selects the fragment variant that divides by the texel alpha
// (floored at 1/255, so a fully transparent texel gives black, not a division by zero). Attribute
// locations are bound before linking so that they match the ATTR_ slots bindattributes uses. The
// program is left in use, with utex on texture unit 0, the unit setupdraw activates.
uint32_t GlRenderer::link(bool solid, std::string& error) {
  std::string vs = std::string(core ? kPreludeCoreVert : kPreludeLegacy) + kVertex;
  std::string fs = std::string(core ? kPreludeCore : kPreludeLegacy) +
                   (solid ? "#define SOLID 1\n" : "#define SOLID 0\n") + kFragment;
  GLuint v = compile(GL_VERTEX_SHADER, vs, error);
  if (!v) return 0;
  GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
  if (!f) {
    gl.DeleteShader(v);
    return 0;
  }
  GLuint p = gl.CreateProgram();
  gl.AttachShader(p, v);
  gl.AttachShader(p, f);
  gl.BindAttribLocation(p, ATTR_POS, "apos");
  gl.BindAttribLocation(p, ATTR_UV, "auv");
  gl.BindAttribLocation(p, ATTR_COLOR, "acolor");
  gl.LinkProgram(p);
  gl.DeleteShader(v);
  gl.DeleteShader(f);
  GLint ok = 0;
  gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    gl.DeleteProgram(p);
    return 0;
  }
  gl.UseProgram(p);
  gl.Uniform1i(gl.GetUniformLocation(p, "utex"), 0);
  return p;
}

// The order matters: functions first, then the texture limit, both programs, the VAO (in core it
// must be bound before attributes are described), the buffers and the attributes. A program that
// fails calls shutdown, which frees whatever was made. Missing framebuffer functions are not an
// error.
bool GlRenderer::init(bool wantcore, bool fastpaths, std::string& error) {
  core = wantcore;
  fast = fastpaths;
  std::string missing;
  if (!loadfuncs(core, missing)) {
    error = "OpenGL functions missing:" + missing;
    return false;
  }
  GLint mt = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &mt);
  // Never below 64, even when the driver reports 0.
  maxtex = std::max(64, int(mt));
  for (int solid = 0; solid < 2; solid++) {
    programs[solid] = link(solid == 1, error);
    if (!programs[solid]) {
      shutdown();
      return false;
    }
    // Indexed like programs: 0 blended, 1 solid.
    uvirtual[solid] = gl.GetUniformLocation(programs[solid], "uvirtual");
  }

  if (core) {
    gl.GenVertexArrays(1, &vao);
    gl.BindVertexArray(vao);
  }
  gl.GenBuffers(1, &vbo);
  gl.GenBuffers(1, &ibo);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  // In core the attribute layout is stored in the VAO; the legacy path describes it again every
  // frame in setupdraw.
  bindattributes();
  // Zero makes the first setupdraw build the index buffer.
  indexquads = 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  canfbo = loadfbofuncs();
  stillvalid = false;
  previous = FrameCopy();
  // Discards any error raised while probing, so that later checks see only their own.
  takeerror();
  return true;
}

// BatchVertex is interleaved: position as two floats, texture coordinates as two floats, colour as
// four bytes normalised to 0..1. The pointers refer to the buffer bound to GL_ARRAY_BUFFER at the
// time of the call, so vbo must be bound first.
void GlRenderer::bindattributes() {
  const GLsizei stride = sizeof(BatchVertex);
  gl.EnableVertexAttribArray(ATTR_POS);
  gl.EnableVertexAttribArray(ATTR_UV);
  gl.EnableVertexAttribArray(ATTR_COLOR);
  gl.VertexAttribPointer(ATTR_POS, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<void*>(offsetof(BatchVertex, x)));
  gl.VertexAttribPointer(ATTR_UV, 2, GL_FLOAT, GL_FALSE, stride,
                         reinterpret_cast<void*>(offsetof(BatchVertex, u)));
  gl.VertexAttribPointer(ATTR_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                         reinterpret_cast<void*>(offsetof(BatchVertex, rgba)));
}

// Each name is checked against 0, so it can run after an init that stopped halfway. Queued
// textures are deleted first, while the context that owns them is still current.
void GlRenderer::shutdown() {
  releasefreed();
  dropcache();
  if (vbo) gl.DeleteBuffers(1, &vbo);
  if (ibo) gl.DeleteBuffers(1, &ibo);
  if (vao) gl.DeleteVertexArrays(1, &vao);
  for (uint32_t& p : programs) {
    if (p) gl.DeleteProgram(p);
    p = 0;
  }
  vbo = ibo = vao = 0;
  indexquads = 0;
  shared.clear();
  glgeneration++;  // pictures that outlive the context keep their names to themselves
}

std::string GlRenderer::describe() const {
  auto str = [](GLenum e) {
    const GLubyte* s = glGetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return "OpenGL " + str(GL_VERSION) + ", " + str(GL_RENDERER) +
         (core ? ", core profile" : ", legacy profile") +
         ", max texture " + std::to_string(maxtex);
}

// Returns 0 for an empty size, a size above maxtex or a GL error. Pending errors are drained
// first, so that an older error is not blamed on this upload. With null `rgba` the texture is
// allocated but left unfilled (uploadpage fills it).
uint32_t GlRenderer::upload(const uint8_t* rgba, int w, int h) {
  if (w <= 0 || h <= 0 || w > maxtex || h > maxtex) return 0;
  takeerror();
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &t);
    return 0;
  }
  return t;
}

// Fills one page straight from img.rgba: UNPACK_ROW_LENGTH and SKIP_PIXELS/ROWS select a rectangle
// of the whole picture, so no page-sized buffer is needed. Each block of the layout on this page
// is copied with a one-pixel border, so that linear filtering at its edge samples sensible texels.
// Example: columns x0 10 to x1 20 in a cell spanning 0..32 take their left border from column 9
// and their right from column 20; with x0 0, bl is max(-1, 0) = 0 and the edge column repeats.
uint32_t GlRenderer::uploadpage(const PlatImage& img, const TexLayout& lay, int page) {
  const TexPage& pg = lay.pages[size_t(page)];
  uint32_t t = upload(nullptr, pg.w, pg.h);
  if (!t) return 0;
  glPixelStorei(GL_UNPACK_ROW_LENGTH, img.width);
  // One rectangle of the picture (premultiplied) to (dx, dy) of the page.
  auto put = [&](int sx, int sy, int w, int h, int dx, int dy) {
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, sx);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, sy);
    glTexSubImage2D(GL_TEXTURE_2D, 0, dx, dy, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  };
  int nx = lay.nx(), ny = lay.ny();
  for (int j = 0; j < ny; j++)
    for (int i = 0; i < nx; i++) {
      const TexLayout::Block& b = lay.blocks[size_t(j) * nx + i];
      if (b.page != page) continue;
      int x0 = lay.xcut[i], x1 = lay.xcut[i + 1], y0 = lay.ycut[j], y1 = lay.ycut[j + 1];
      int w = x1 - x0, h = y1 - y0;
      // The border: beyond the cell's edge its edge pixel again, inside it the true neighbour.
      int bl = std::max(x0 - 1, lay.xlo[i]), br = std::min(x1, lay.xhi[i] - 1);
      int bt = std::max(y0 - 1, lay.ylo[j]), bb = std::min(y1, lay.yhi[j] - 1);
      put(x0, y0, w, h, b.px, b.py);
      put(bl, y0, 1, h, b.px - 1, b.py);
      put(br, y0, 1, h, b.px + w, b.py);
      put(x0, bt, w, 1, b.px, b.py - 1);
      put(x0, bb, w, 1, b.px, b.py + h);
      put(bl, bt, 1, 1, b.px - 1, b.py - 1);
      put(br, bt, 1, 1, b.px + w, b.py - 1);
      put(bl, bb, 1, 1, b.px - 1, b.py + h);
      put(br, bb, 1, 1, b.px + w, b.py + h);
    }
  // The unpack state is reset, or every later upload of a whole buffer would be read with this
  // stride and offset.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &t);
    return 0;
  }
  return t;
}

// Deletes all queued names in one call. The previous frame and the still prefix are then
// forgotten: batches compare texture names, and a name reused by a new picture would otherwise
// match the old one. Weak entries of shared whose pictures are gone are pruned here too.
void GlRenderer::releasefreed() {
  std::vector<uint32_t>& d = doomed();
  if (d.empty()) return;
  glDeleteTextures(GLsizei(d.size()), d.data());
  d.clear();
  // A freed name may come back for another picture: no earlier frame can be trusted.
  stillvalid = false;
  previous = FrameCopy();
  for (auto it = shared.begin(); it != shared.end();)
    it = it->second.expired() ? shared.erase(it) : std::next(it);
}

// Returns the picture's textures, or nullptr when its upload failed or it has no pixels. In order:
// a GpuImage already attached for this generation; a live shared entry with the same key (only for
// a nonzero content hash, with maxsize part of the key); else a fresh upload. A failed GpuImage is
// attached and cached like a good one, so the same picture is not uploaded again on every draw.
const GpuImage* GlRenderer::textures(PlatImage& img, int maxsize) {
  auto* g = static_cast<GpuImage*>(img.gpu.get());
  if (g && g->generation == glgeneration) return g->failed ? nullptr : g;
  Key key{img.contenthash, img.width, img.height, img.cellw, img.cellh, maxsize};
  if (img.contenthash != 0) {
    auto it = shared.find(key);
    if (it != shared.end())
      if (std::shared_ptr<GpuImage> same = it->second.lock()) {
        img.gpu = same;
        // A picture loaded from a file drops its pixels once a texture holds them.
        if (!img.file.empty()) img.releasepixels();
        return same->failed ? nullptr : same.get();
      }
  }
  // Returns before anything is attached or cached, so a later call tries again.
  if (img.width <= 0 || img.height <= 0 || !img.ensurepixels()) return nullptr;
  std::shared_ptr<GpuImage> fresh(new GpuImage, freegpuimage);
  fresh->generation = glgeneration;
  fresh->layout = texlayout_make(img, maxsize);
  if (!img.file.empty()) {
    // The pixels go straight from the picture into the pages, premultiplied where they lie:
    // no page-sized copy on the way (a 5600 x 3200 strip would need 70 MB more at its peak).
    img.releasepixels(true);
    for (size_t p = 0; p < fresh->layout.pages.size(); p++) {
      uint32_t t = uploadpage(img, fresh->layout, int(p));
      fresh->textures.push_back(t);
      if (!t) fresh->failed = true;
    }
  } else {  // pictures made in memory keep their pixels as they are
    std::vector<uint8_t> pixels;
    for (size_t p = 0; p < fresh->layout.pages.size(); p++) {
      texlayout_pagepixels(img, fresh->layout, int(p), pixels);
      const TexPage& pg = fresh->layout.pages[p];
      uint32_t t = upload(pixels.data(), pg.w, pg.h);
      fresh->textures.push_back(t);
      if (!t) fresh->failed = true;
    }
  }
  if (fresh->failed)
    fprintf(stderr, "Marrowdeck: no texture memory for %s (%dx%d)\n", img.path.c_str(),
            img.width, img.height);
  img.gpu = fresh;
  // shared holds weak references: the entry lives only as long as some picture holds the GpuImage.
  if (img.contenthash != 0) shared[key] = fresh;
  // The GPU holds the picture now; a hit test reads the mask, and a picture drawn again in a
  // new context decodes its file once more.
  if (!img.file.empty()) img.releasepixels();
  return fresh->failed ? nullptr : fresh.get();
}

// ---- frames ---------------------------------------------------------------------------

void GlRenderer::FrameCopy::take(const SpriteBatcher& f, size_t n) {
  // Keeps the vertices of the first n quads (four each) and the batches cut at n. Example: batches
  // starting at 0 and 5, five quads each, with n 7: the second keeps count 2, and any later batch
  // is dropped.
  n = std::min(n, f.quads());
  quads = n;
  verts.assign(f.vertices().begin(), f.vertices().begin() + ptrdiff_t(n * 4));
  batches.clear();
  for (const Batch& b : f.batches()) {
    if (b.first >= n) break;
    batches.push_back(b);
    batches.back().count = std::min<uint32_t>(b.count, uint32_t(n - b.first));
  }
}

// How many quads, up to `limit`, the frame `f` begins with that are the same as this copy's:
// same texture, blend and clip, same corners, texture coordinates and colour.
size_t GlRenderer::FrameCopy::commonprefix(const SpriteBatcher& f, size_t limit) const {
  // Compares the batches pairwise and stops at the first pair whose texture, blend, clip or start
  // differs. Within a pair the quads are compared byte by byte, returning at the first quad that
  // differs. When the counts differ, the next batches start at different quads, so the walk ends
  // there.
  limit = std::min(limit, std::min(quads, f.quads()));
  const auto& fb = f.batches();
  const BatchVertex* a = verts.data();
  const BatchVertex* b = f.vertices().data();
  size_t same = 0;
  for (size_t i = 0; i < batches.size() && i < fb.size() && same < limit; i++) {
    const Batch& x = batches[i];
    const Batch& y = fb[i];
    if (x.tex != y.tex || x.blend != y.blend || x.clip != y.clip || x.first != y.first) break;
    size_t n = std::min<size_t>(std::min(x.count, y.count), limit - same);
    for (size_t q = 0; q < n; q++, same++)
      if (std::memcmp(a + same * 4, b + same * 4, 4 * sizeof(BatchVertex)) != 0) return same;
    if (x.count != y.count) break;
  }
  return same;
}

// Sums the per-quad areas of quads q0 up to q1, ignoring indices past the end of areas(); the
// callers divide by the virtual screen area.
static double rangefill(const SpriteBatcher& f, size_t q0, size_t q1) {
  double sum = 0;
  const auto& area = f.areas();
  for (size_t q = q0; q < q1 && q < area.size(); q++) sum += area[q];
  return sum;
}

// Points the GL viewport at the letterbox (GL counts y from the bottom, hence dh - lb.y - lb.h),
// gives both programs the virtual size and streams the whole vertex array. The index buffer only
// grows. Example: 5000 quads against 4096 prepared makes max(5000, 8192) = 8192 quads, 49152
// indices; the first call, from 0, prepares at least 4096.
void GlRenderer::setupdraw(const SpriteBatcher& frame, const LetterBox& lb, int dh, int vw,
                           int vh) {
  const auto& verts = frame.vertices();
  glViewport(lb.x, dh - lb.y - lb.h, lb.w, lb.h);
  for (int i = 0; i < 2; i++) {
    gl.UseProgram(programs[i]);
    gl.Uniform2f(uvirtual[i], float(vw), float(vh));
  }
  if (core) gl.BindVertexArray(vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
  gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(BatchVertex)), verts.data(),
                GL_STREAM_DRAW);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  size_t quads = frame.quads();
  if (quads > indexquads) {  // two triangles per quad, grown by doubling
    indexquads = std::max(quads, std::max<size_t>(indexquads * 2, 4096));
    std::vector<uint32_t> idx(indexquads * 6);
    for (size_t q = 0; q < indexquads; q++) {
      uint32_t b = uint32_t(q * 4);
      uint32_t* o = &idx[q * 6];
      // Two triangles per quad, corners 0-1-2 and 2-3-0.
      o[0] = b, o[1] = b + 1, o[2] = b + 2, o[3] = b + 2, o[4] = b + 3, o[5] = b;
    }
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(),
                  GL_STATIC_DRAW);
  }
  if (!core) bindattributes();
  gl.ActiveTexture(GL_TEXTURE0);
}

// Draws the quads q0 up to q1, each batch cut to that range. Texture, program/blend and scissor
// change only when a batch differs from the one before; the starting values ~0u, -1 and
// {-1,-1,-1,-1} force all three to be set for the first batch. The fill of every drawn range is
// added to fill.opaque or fill.blended.
void GlRenderer::drawrange(const SpriteBatcher& frame, size_t q0, size_t q1,
                           const LetterBox& lb, int dh, int vw, int vh) {
  glEnable(GL_SCISSOR_TEST);
  uint32_t tex = ~0u;
  int blend = -1;
  BatchClip clip{-1, -1, -1, -1};
  const double screen = double(vw) * vh;
  for (const Batch& b : frame.batches()) {
    size_t first = std::max<size_t>(b.first, q0), last = std::min<size_t>(b.first + b.count, q1);
    if (first >= last) continue;
    if (b.tex != tex) {
      tex = b.tex;
      glBindTexture(GL_TEXTURE_2D, tex);
    }
    int mode = batch_blendgroup(b.blend);
    if (mode != blend) {
      blend = mode;
      // Blend group 2 uses the solid program with blending off; every other group uses the blended
      // program.
      gl.UseProgram(programs[mode == 2]);
      if (mode == 2) {
        glDisable(GL_BLEND);
      } else {
        glEnable(GL_BLEND);
        // Textures and vertex colours are premultiplied; a vertex alpha of 0 turns this into a
        // pure add.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // alpha, and additive with alpha 0
      }
    }
    if (b.clip != clip) {  // the viewport, in output pixels, never outside the letterbox
      clip = b.clip;
      // Clip rectangles are in virtual pixels. Example: vw 640 and lb.w 1280 give kx 2, so clip.x
      // 100 becomes lb.x + 200. glScissor counts y from the bottom, hence dh - y1.
      double kx = double(lb.w) / vw, ky = double(lb.h) / vh;
      int x0 = std::max(lb.x, lb.x + int(std::lround(clip.x * kx)));
      int y0 = std::max(lb.y, lb.y + int(std::lround(clip.y * ky)));
      int x1 = std::min(lb.x + lb.w, lb.x + int(std::lround((clip.x + clip.w) * kx)));
      int y1 = std::min(lb.y + lb.h, lb.y + int(std::lround((clip.y + clip.h) * ky)));
      glScissor(x0, dh - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    glDrawElements(GL_TRIANGLES, GLsizei((last - first) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(uint32_t)));
    double f = rangefill(frame, first, last) / screen;
    (mode == 2 ? fill.opaque : fill.blended) += f;
  }
  glDisable(GL_SCISSOR_TEST);
}

// Keeps the existing target when the drawable size is unchanged; otherwise it makes a texture and
// framebuffer of the whole drawable, with nearest filtering since the blit copies pixel for pixel.
// On failure canfbo stays false until the next init.
bool GlRenderer::makecache(int dw, int dh) {
  if (cachefbo && cachew == dw && cacheh == dh) return true;
  dropcache();
  glGenTextures(1, &cachetex);
  glBindTexture(GL_TEXTURE_2D, cachetex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, dw, dh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl.GenFramebuffers(1, &cachefbo);
  gl.BindFramebuffer(GL_FRAMEBUFFER, cachefbo);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cachetex, 0);
  bool ok = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok || glGetError() != GL_NO_ERROR) {
    dropcache();
    canfbo = false;  // this driver cannot: draw every frame whole from now on
    return false;
  }
  cachew = dw, cacheh = dh;
  return true;
}

// Forgetting the composed picture also invalidates the still prefix built in it.
void GlRenderer::dropcache() {
  if (cachefbo) gl.DeleteFramebuffers(1, &cachefbo);
  if (cachetex) glDeleteTextures(1, &cachetex);
  cachefbo = cachetex = 0;
  cachew = cacheh = 0;
  stillvalid = false;
}

void GlRenderer::render(const SpriteBatcher& frame, int dw, int dh, const LetterBox& lb, int vw,
                        int vh) {
  // Fill and lastcached describe only this frame.
  fill = FrameFill();
  lastcached = 0;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, dw, dh);
  glClearColor(0, 0, 0, 1);
  const auto& batches = frame.batches();
  // Nothing to draw, or a size of zero: the screen goes black and the next frame compares with
  // nothing.
  if (batches.empty() || vw <= 0 || vh <= 0 || lb.w <= 0 || lb.h <= 0) {
    glClear(GL_COLOR_BUFFER_BIT);
    previous = FrameCopy();
    return;
  }
  const size_t quads = frame.quads();
  const double screen = double(vw) * vh;

  // Which leading quads need not be drawn again.
  size_t still = 0;
  if (fast && canfbo) {
    bool sameoutput = cachew == dw && cacheh == dh && cachelb.x == lb.x && cachelb.y == lb.y &&
                      cachelb.w == lb.w && cachelb.h == lb.h && cachevw == vw && cachevh == vh;
    // A still prefix is kept only while the output geometry is unchanged and the frame still
    // begins with all of its quads.
    if (stillvalid && (!sameoutput || stillcopy.quads == 0 ||
                       stillcopy.commonprefix(frame, stillcopy.quads) < stillcopy.quads))
      stillvalid = false;
    // stable: how many leading quads equal those of the frame before.
    size_t stable = previous.commonprefix(frame, quads);
    size_t have = stillvalid ? stillcopy.quads : 0;
    double gain = rangefill(frame, have, stable) / screen;
    // The gain counts only quads beyond the existing prefix. Example: with no prefix, 10 stable
    // quads covering 1.5 screens qualify (10 >= 4, 1.5 >= 1.03). With a 10-quad prefix, 14 stable
    // quads whose four extra cover 0.2 screen do not (0.2 < 0.3), and the old prefix stays.
    bool worth = stillvalid ? gain >= kMinStillGrowth
                            : stable >= kMinStillQuads &&
                                  rangefill(frame, 0, stable) / screen >= kMinStillFill;
    // A failed makecache ends in dropcache, which clears stillvalid, so this frame is drawn whole.
    if (stable > have && worth && makecache(dw, dh)) {  // compose the still quads
      setupdraw(frame, lb, dh, vw, vh);
      gl.BindFramebuffer(GL_FRAMEBUFFER, cachefbo);
      glViewport(0, 0, dw, dh);
      glClear(GL_COLOR_BUFFER_BIT);
      // The whole target is cleared black, then the letterbox viewport places the composed quads
      // where they stand on screen; the blit later copies the whole drawable, bars included.
      glViewport(lb.x, dh - lb.y - lb.h, lb.w, lb.h);
      drawrange(frame, 0, stable, lb, dh, vw, vh);
      gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
      stillcopy.take(frame, stable);
      stillvalid = true;
      cachelb = lb, cachevw = vw, cachevh = vh;
    }
    if (stillvalid) still = stillcopy.quads;
  }
  // Recorded on every frame with the fast path, so that the next frame compares with this one.
  if (fast && canfbo) previous.take(frame, quads);

  if (still > 0) {  // the composed picture, copied whole, then the rest
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, cachefbo);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl.BlitFramebuffer(0, 0, dw, dh, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // The copy covers the whole drawable, counted in letterbox areas: 1920 x 1080 with a letterbox
    // of 1440 x 1080 gives 1.333, added to the opaque fill.
    fill.copied = double(dw) * dh / (double(lb.w) * lb.h);
    fill.opaque += fill.copied;
    lastcached = still;
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (still < quads) {
    // Set up again even after composing: the composing branch does not run on every frame.
    setupdraw(frame, lb, dh, vw, vh);
    drawrange(frame, still, quads, lb, dh, vw, vh);
  }
}

// Reads the drawable into `rgba` top row first and sets every alpha to 255. With four bytes a
// pixel and a pack alignment of 4, the rows carry no padding.
void GlRenderer::readpixels(int dw, int dh, std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> raw(size_t(dw) * dh * 4);
  glReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  size_t row = size_t(dw) * 4;
  for (int y = 0; y < dh; y++) {  // GL's rows start at the bottom
    uint8_t* dst = &rgba[size_t(y) * row];
    std::memcpy(dst, &raw[size_t(dh - 1 - y) * row], row);
    for (int x = 0; x < dw; x++) dst[x * 4 + 3] = 255;
  }
}

// Returns the first pending error as text and drains up to 16 more, so that the next check starts
// clean; empty when none was pending.
std::string GlRenderer::takeerror() {
  GLenum first = glGetError(), e = first;
  for (int n = 0; e != GL_NO_ERROR && n < 16; n++) e = glGetError();  // drain the queue
  if (first == GL_NO_ERROR) return std::string();
  char buf[64];
  snprintf(buf, sizeof buf, "OpenGL error 0x%04x", unsigned(first));
  return buf;
}
