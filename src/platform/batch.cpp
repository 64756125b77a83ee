#include "platform/batch.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

// ---- letterbox and pointer ----------------------------------------------------------------

LetterBox letterbox(int outw, int outh, int vw, int vh) {
  LetterBox lb;
  lb.w = std::max(outw, 0);
  lb.h = std::max(outh, 0);
  if (outw <= 0 || outh <= 0 || vw <= 0 || vh <= 0) return lb;
  double ratio = double(outw) * vh / (double(outh) * vw);
  if (std::fabs(ratio - 1.0) < 0.005) return lb;  // near enough: fill, no hairline bars
  if (ratio > 1) {  // output wider than the area: bars left and right
    lb.w = std::max(1, int(std::lround(double(outh) * vw / vh)));
    lb.x = (outw - lb.w) / 2;
  } else {  // taller: bars above and below
    lb.h = std::max(1, int(std::lround(double(outw) * vh / vw)));
    lb.y = (outh - lb.h) / 2;
  }
  return lb;
}

void pointer_tonominal(int winw, int winh, int vw, int vh, int nomw, int nomh, float px,
                       float py, int& nx, int& ny) {
  LetterBox lb = letterbox(winw, winh, vw, vh);
  if (lb.w <= 0 || lb.h <= 0 || nomw <= 0 || nomh <= 0) {
    nx = int(px), ny = int(py);
    return;
  }
  // Through the centre of the pointer's pixel, so that a window of the nominal size maps
  // one to one and a warp (below) lands back on the pixel it aimed at.
  nx = int(std::floor((double(px) + 0.5 - lb.x) * nomw / lb.w));
  ny = int(std::floor((double(py) + 0.5 - lb.y) * nomh / lb.h));
  nx = std::clamp(nx, 0, nomw - 1);
  ny = std::clamp(ny, 0, nomh - 1);
}

void pointer_fromnominal(int winw, int winh, int vw, int vh, int nomw, int nomh, int nx,
                         int ny, int& px, int& py) {
  LetterBox lb = letterbox(winw, winh, vw, vh);
  if (nomw <= 0 || nomh <= 0) {
    px = nx, py = ny;
    return;
  }
  // The centre of the nominal pixel, so that mapping back lands on the same pixel.
  px = lb.x + int(std::floor((nx + 0.5) * lb.w / nomw));
  py = lb.y + int(std::floor((ny + 0.5) * lb.h / nomh));
}

// ---- texture layout -----------------------------------------------------------------------

// Cuts along one axis: at every cell boundary, and every `step` pixels within a cell.
static void axiscuts(int total, int cell, int step, std::vector<int>& cut, std::vector<int>& lo,
                     std::vector<int>& hi) {
  cut.clear(), lo.clear(), hi.clear();
  if (cell <= 0 || cell > total) cell = total;
  for (int c0 = 0; c0 < total; c0 += cell) {
    int c1 = std::min(c0 + cell, total);
    for (int b = c0; b < c1; b += step) {
      cut.push_back(b);
      lo.push_back(c0);
      hi.push_back(c1);
    }
  }
  cut.push_back(total);
}

TexLayout texlayout_make(const PlatImage& img, int maxsize) {
  TexLayout lay;
  if (img.width <= 0 || img.height <= 0) return lay;
  maxsize = std::max(maxsize, 16);
  for (const PixRect& r : img.opaquerects) {
    // One pixel in from the opaque edge: a filtered sample there reads opaque texels only.
    PixRect in{std::max(r.x0, 0) + 1, std::max(r.y0, 0) + 1, std::min(r.x1, img.width) - 1,
               std::min(r.y1, img.height) - 1};
    if (!in.empty()) lay.solid.push_back(in);
  }
  if (img.boundscw > 0 && img.boundsch > 0) {
    lay.bw = img.boundscw, lay.bh = img.boundsch;
    lay.bcols = std::max(1, img.width / img.boundscw);
    for (const PixRect& r : img.cellbounds)
      lay.bounds.push_back(r.empty() ? r
                                     : PixRect{std::max(r.x0 - 1, 0), std::max(r.y0 - 1, 0),
                                               std::min(r.x1 + 1, lay.bw),
                                               std::min(r.y1 + 1, lay.bh)});
  }
  int step = maxsize - 2;  // a block and its border fit one texture
  axiscuts(img.width, img.cellw, step, lay.xcut, lay.xlo, lay.xhi);
  axiscuts(img.height, img.cellh, step, lay.ycut, lay.ylo, lay.yhi);

  // Shelf packing, row by row, into pages no wider than `shelf` unless a block needs more.
  const int shelf = std::min(maxsize, 4096);
  int nx = lay.nx(), ny = lay.ny();
  lay.blocks.resize(size_t(nx) * ny);
  lay.pages.emplace_back();
  int x = 0, y = 0, rowh = 0;
  for (int j = 0; j < ny; j++) {
    for (int i = 0; i < nx; i++) {
      int pw = lay.xcut[i + 1] - lay.xcut[i] + 2, ph = lay.ycut[j + 1] - lay.ycut[j] + 2;
      if (x > 0 && x + pw > std::max(shelf, pw)) {  // next shelf
        y += rowh;
        x = 0, rowh = 0;
      }
      if (y > 0 && y + ph > maxsize) {  // next page
        lay.pages.emplace_back();
        x = 0, y = 0, rowh = 0;
      }
      TexLayout::Block& b = lay.blocks[size_t(j) * nx + i];
      b.page = int(lay.pages.size()) - 1;
      b.px = x + 1;
      b.py = y + 1;
      TexPage& p = lay.pages.back();
      p.w = std::max(p.w, x + pw);
      p.h = std::max(p.h, y + ph);
      x += pw;
      rowh = std::max(rowh, ph);
    }
  }
  return lay;
}

void texlayout_pagepixels(const PlatImage& img, const TexLayout& lay, int page,
                          std::vector<uint8_t>& out) {
  const TexPage& p = lay.pages[size_t(page)];
  out.assign(size_t(p.w) * p.h * 4, 0);
  if (img.rgba.size() < size_t(img.width) * img.height * 4) return;
  int nx = lay.nx(), ny = lay.ny();
  for (int j = 0; j < ny; j++)
    for (int i = 0; i < nx; i++) {
      const TexLayout::Block& b = lay.blocks[size_t(j) * nx + i];
      if (b.page != page) continue;
      int x0 = lay.xcut[i], x1 = lay.xcut[i + 1], y0 = lay.ycut[j], y1 = lay.ycut[j + 1];
      for (int yy = y0 - 1; yy <= y1; yy++) {
        int sy = std::clamp(yy, lay.ylo[j], lay.yhi[j] - 1);
        const uint8_t* src = &img.rgba[size_t(sy) * img.width * 4];
        uint8_t* dst = &out[(size_t(b.py + yy - y0) * p.w + (b.px - 1)) * 4];
        for (int xx = x0 - 1; xx <= x1; xx++, dst += 4) {
          const uint8_t* s = src + size_t(std::clamp(xx, lay.xlo[i], lay.xhi[i] - 1)) * 4;
          unsigned a = s[3];
          dst[0] = uint8_t((s[0] * a + 127) / 255);
          dst[1] = uint8_t((s[1] * a + 127) / 255);
          dst[2] = uint8_t((s[2] * a + 127) / 255);
          dst[3] = uint8_t(a);
        }
      }
    }
}

// ---- batcher ------------------------------------------------------------------------------

int batch_blendgroup(int blend) { return blend == 2 ? 2 : 3; }

uint32_t batch_packcolor(int r, int g, int b, float alpha, int blend) {
  r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
  if (blend == 2) return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | 255u << 24;
  float a = std::clamp(alpha, 0.0f, 1.0f);
  uint32_t pr = uint32_t(std::lround(r * a)), pg = uint32_t(std::lround(g * a));
  uint32_t pb = uint32_t(std::lround(b * a));
  uint32_t pa = blend == 4 ? 0u : uint32_t(std::lround(a * 255.0f));
  return pr | pg << 8 | pb << 16 | pa << 24;
}

void SpriteBatcher::clear() {
  verts.clear();
  list.clear();
  area.clear();
}

void SpriteBatcher::sprite(const TexLayout& lay, const uint32_t* pagetex, const DrawState& st,
                           float sx, float sy, float sw, float sh, float x, float y, float hx,
                           float hy) {
  if (sw <= 0 || sh <= 0 || lay.blocks.empty() || st.vw <= 0 || st.vh <= 0) return;
  float s = 0, c = 1;
  if (st.rot != 0) {
    float rad = st.rot * 3.14159265358979f / 180.0f;
    s = std::sin(rad), c = std::cos(rad);
  }
  // Local (picture pixel minus the handle point) to virtual pixels: scale, then rotate
  // clockwise on a y-down screen, then move to (x, y).
  const float m[6] = {c * st.sx, -s * st.sy, s * st.sx, c * st.sy, x, y};
  const BatchClip clip{st.vx, st.vy, st.vw, st.vh};
  const uint32_t rgba = batch_packcolor(st.r, st.g, st.b, st.alpha, st.blend);
  const int group = batch_blendgroup(st.blend);
  // Blended with a colour of nothing (premultiplied: no light added, nothing covered), a
  // sprite leaves the screen as it is.
  if (splitsolid && group != BLEND_SOLID && rgba == 0) return;
  // Solid parts only where blending the opaque texels would change nothing: alpha blending
  // at full alpha (an additive or translucent sprite always lets the screen through).
  const bool cansplit = splitsolid && !lay.solid.empty() && group == BLEND_ALPHA &&
                        st.blend == BLEND_ALPHA && st.alpha >= 1.0f;
  const uint32_t solidrgba = batch_packcolor(st.r, st.g, st.b, 1, BLEND_SOLID);
  const float ox = sx + hx, oy = sy + hy;
  float ex = sx + sw, ey = sy + sh;
  if (splitsolid && !lay.bounds.empty() && sw == lay.bw && sh == lay.bh) {
    // A whole cell: only where it shows anything (beyond, every filtered texel is clear).
    int cx = int(sx) / lay.bw, cy = int(sy) / lay.bh;
    size_t cell = size_t(cy) * lay.bcols + cx;
    if (float(cx * lay.bw) == sx && float(cy * lay.bh) == sy && cell < lay.bounds.size()) {
      const PixRect& r = lay.bounds[cell];
      if (r.empty()) return;
      ex = sx + r.x1, ey = sy + r.y1;
      sx += r.x0, sy += r.y0;
    }
  }

  int nx = lay.nx(), ny = lay.ny();
  int i0 = 0, i1 = nx, j0 = 0, j1 = ny;
  if (nx > 1) {  // the block columns the rectangle touches
    i0 = int(std::upper_bound(lay.xcut.begin(), lay.xcut.end(), int(std::floor(sx))) -
             lay.xcut.begin()) - 1;
    i1 = int(std::lower_bound(lay.xcut.begin(), lay.xcut.end(), int(std::ceil(ex))) -
             lay.xcut.begin());
  }
  if (ny > 1) {
    j0 = int(std::upper_bound(lay.ycut.begin(), lay.ycut.end(), int(std::floor(sy))) -
             lay.ycut.begin()) - 1;
    j1 = int(std::lower_bound(lay.ycut.begin(), lay.ycut.end(), int(std::ceil(ey))) -
             lay.ycut.begin());
  }
  i0 = std::max(i0, 0), j0 = std::max(j0, 0);
  i1 = std::min(i1, nx), j1 = std::min(j1, ny);
  for (int j = j0; j < j1; j++) {
    float ay = std::max(sy, float(lay.ycut[j])), by = std::min(ey, float(lay.ycut[j + 1]));
    if (by <= ay) continue;
    for (int i = i0; i < i1; i++) {
      float ax = std::max(sx, float(lay.xcut[i])), bx = std::min(ex, float(lay.xcut[i + 1]));
      if (bx <= ax) continue;
      const TexLayout::Block& b = lay.blocks[size_t(j) * nx + i];
      const TexPage& p = lay.pages[size_t(b.page)];
      float iw = 1.0f / p.w, ih = 1.0f / p.h;
      float u0 = (b.px + ax - lay.xcut[i]) * iw, u1 = (b.px + bx - lay.xcut[i]) * iw;
      float v0 = (b.py + ay - lay.ycut[j]) * ih, v1 = (b.py + by - lay.ycut[j]) * ih;
      if (cansplit)
        piece(pagetex[b.page], group, clip, m, lay, ax, ay, bx, by, ox, oy, u0, v0,
              (u1 - u0) / (bx - ax), (v1 - v0) / (by - ay), rgba, solidrgba);
      else
        quad(pagetex[b.page], group, clip, m, ax - ox, ay - oy, bx - ox, by - oy, u0, v0, u1,
             v1, rgba);
    }
  }
}

// Below this many picture pixels a solid part is not worth the extra batches it makes.
static const float kMinSolidArea = 96.0f * 96.0f;

void SpriteBatcher::piece(uint32_t tex, int group, const BatchClip& clip, const float* m,
                          const TexLayout& lay, float ax, float ay, float bx, float by, float ox,
                          float oy, float u0, float v0, float ku, float kv, uint32_t rgba,
                          uint32_t solidrgba) {
  // The grid the solid rectangles cut the piece into; each cell is solid when a rectangle
  // holds it. Solid and blended cells never overlap, so all solid cells go first (one solid
  // batch), then the blended ones.
  float xs[16], ys[16];
  int nxs = 0, nys = 0;
  xs[nxs++] = ax, ys[nys++] = ay;
  float solidarea = 0;
  for (const PixRect& r : lay.solid) {
    float x0 = std::max(ax, float(r.x0)), x1 = std::min(bx, float(r.x1));
    float y0 = std::max(ay, float(r.y0)), y1 = std::min(by, float(r.y1));
    if (x1 <= x0 || y1 <= y0 || nxs > 13 || nys > 13) continue;
    solidarea += (x1 - x0) * (y1 - y0);
    xs[nxs++] = x0, xs[nxs++] = x1;
    ys[nys++] = y0, ys[nys++] = y1;
  }
  if (solidarea < kMinSolidArea) {
    quad(tex, group, clip, m, ax - ox, ay - oy, bx - ox, by - oy, u0, v0, u0 + (bx - ax) * ku,
         v0 + (by - ay) * kv, rgba);
    return;
  }
  xs[nxs++] = bx, ys[nys++] = by;
  std::sort(xs, xs + nxs);
  std::sort(ys, ys + nys);
  nxs = int(std::unique(xs, xs + nxs) - xs);
  nys = int(std::unique(ys, ys + nys) - ys);
  auto issolid = [&](float x0, float y0, float x1, float y1) {
    for (const PixRect& r : lay.solid)
      if (x0 >= r.x0 && x1 <= r.x1 && y0 >= r.y0 && y1 <= r.y1) return true;
    return false;
  };
  for (int pass = 0; pass < 2; pass++) {
    bool wantsolid = pass == 0;
    for (int j = 0; j + 1 < nys; j++) {
      for (int i = 0; i + 1 < nxs;) {  // runs of cells of one kind along the row
        if (issolid(xs[i], ys[j], xs[i + 1], ys[j + 1]) != wantsolid) {
          i++;
          continue;
        }
        int k = i + 1;
        while (k + 1 < nxs && issolid(xs[k], ys[j], xs[k + 1], ys[j + 1]) == wantsolid) k++;
        float x0 = xs[i], x1 = xs[k], y0 = ys[j], y1 = ys[j + 1];
        quad(tex, wantsolid ? BLEND_SOLID : group, clip, m, x0 - ox, y0 - oy, x1 - ox, y1 - oy,
             u0 + (x0 - ax) * ku, v0 + (y0 - ay) * kv, u0 + (x1 - ax) * ku,
             v0 + (y1 - ay) * kv, wantsolid ? solidrgba : rgba);
        i = k;
      }
    }
  }
}

// Clips the polygon (x, y; n corners) to x >= lo (sign 1) or x <= hi (sign -1) along one axis.
static int clipaxis(const float* x, const float* y, int n, float edge, float sign, bool onx,
                    float* ox, float* oy) {
  int m = 0;
  for (int k = 0; k < n; k++) {
    int l = (k + 1) % n;
    float ck = (onx ? x[k] : y[k]) - edge, cl = (onx ? x[l] : y[l]) - edge;
    bool ink = ck * sign >= 0, inl = cl * sign >= 0;
    if (ink) ox[m] = x[k], oy[m] = y[k], m++;
    if (ink != inl) {
      float t = ck / (ck - cl);
      ox[m] = x[k] + (x[l] - x[k]) * t, oy[m] = y[k] + (y[l] - y[k]) * t, m++;
    }
  }
  return m;
}

float batch_cliparea(const float* px, const float* py, const BatchClip& clip) {
  float minx = std::min(std::min(px[0], px[1]), std::min(px[2], px[3]));
  float maxx = std::max(std::max(px[0], px[1]), std::max(px[2], px[3]));
  float miny = std::min(std::min(py[0], py[1]), std::min(py[2], py[3]));
  float maxy = std::max(std::max(py[0], py[1]), std::max(py[2], py[3]));
  const float cx0 = float(clip.x), cy0 = float(clip.y);
  const float cx1 = float(clip.x + clip.w), cy1 = float(clip.y + clip.h);
  if ((px[0] == px[3] && py[0] == py[1]) || (py[0] == py[3] && px[0] == px[1])) {  // upright
    float w = std::min(maxx, cx1) - std::max(minx, cx0);
    float h = std::min(maxy, cy1) - std::max(miny, cy0);
    return w > 0 && h > 0 ? w * h : 0;
  }
  float ax[12], ay[12], bx[12], by[12];
  int n = 4;
  for (int k = 0; k < 4; k++) ax[k] = px[k], ay[k] = py[k];
  n = clipaxis(ax, ay, n, cx0, 1, true, bx, by);
  n = clipaxis(bx, by, n, cx1, -1, true, ax, ay);
  n = clipaxis(ax, ay, n, cy0, 1, false, bx, by);
  n = clipaxis(bx, by, n, cy1, -1, false, ax, ay);
  float twice = 0;  // the shoelace formula
  for (int k = 0; k < n; k++) {
    int l = (k + 1) % n;
    twice += ax[k] * ay[l] - ax[l] * ay[k];
  }
  return std::fabs(twice) / 2;
}

void SpriteBatcher::quad(uint32_t tex, int blend, const BatchClip& clip, const float* m,
                         float lx0, float ly0, float lx1, float ly1, float u0, float v0,
                         float u1, float v1, uint32_t rgba) {
  const float lx[4] = {lx0, lx1, lx1, lx0}, ly[4] = {ly0, ly0, ly1, ly1};
  const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
  float px[4], py[4];
  for (int k = 0; k < 4; k++) {
    px[k] = m[0] * lx[k] + m[1] * ly[k] + m[4];
    py[k] = m[2] * lx[k] + m[3] * ly[k] + m[5];
  }
  float minx = std::min(std::min(px[0], px[1]), std::min(px[2], px[3]));
  float maxx = std::max(std::max(px[0], px[1]), std::max(px[2], px[3]));
  float miny = std::min(std::min(py[0], py[1]), std::min(py[2], py[3]));
  float maxy = std::max(std::max(py[0], py[1]), std::max(py[2], py[3]));
  if (maxx <= clip.x || minx >= clip.x + clip.w || maxy <= clip.y || miny >= clip.y + clip.h)
    return;  // nothing of it inside the viewport
  if (list.empty() || list.back().tex != tex || list.back().blend != blend ||
      list.back().clip != clip) {
    Batch b;
    b.tex = tex, b.blend = blend, b.clip = clip;
    b.first = uint32_t(verts.size() / 4);
    list.push_back(b);
  }
  list.back().count++;
  area.push_back(batch_cliparea(px, py, clip));
  size_t at = verts.size();
  verts.resize(at + 4);
  BatchVertex* out = &verts[at];
  for (int k = 0; k < 4; k++) out[k] = BatchVertex{px[k], py[k], u[k], v[k], rgba};
}
