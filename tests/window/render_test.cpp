// The renderer's CPU side, without a window: where the virtual area lies in a resized
// window, how the pointer maps back to the game's window pixels, how pictures are cut into
// texture blocks, and how quads fall into batches.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/batch.h"
#include "platform/platform.h"

namespace {

TEST(Letterbox, KeepsTheAspectRatioWithBarsAndFillsNearFits) {
  struct Case {
    int ow, oh, vw, vh;
    LetterBox want;
  } cases[] = {
      {1200, 674, 1920, 1080, {0, 0, 1200, 674}},     // the default window: filled, no hairline
      {1366, 768, 1920, 1080, {0, 0, 1366, 768}},     // full-screen mode 2
      {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
      {1600, 600, 1920, 1080, {266, 0, 1067, 600}},   // wide: bars left and right
      {1200, 1000, 1920, 1080, {0, 162, 1200, 675}},  // tall: bars above and below
      {2400, 1348, 1920, 1080, {0, 0, 2400, 1348}},   // HiDPI drawable of the default window
      {1024, 768, 1440, 1080, {0, 0, 1024, 768}},     // mode 5, 4:3
      {1920, 1080, 1440, 1080, {240, 0, 1440, 1080}}, // a 4:3 area on a 16:9 desktop
  };
  for (const Case& c : cases) {
    LetterBox lb = letterbox(c.ow, c.oh, c.vw, c.vh);
    SCOPED_TRACE(testing::Message() << c.ow << "x" << c.oh << " showing " << c.vw << "x" << c.vh);
    EXPECT_EQ(lb.x, c.want.x);
    EXPECT_EQ(lb.y, c.want.y);
    EXPECT_EQ(lb.w, c.want.w);
    EXPECT_EQ(lb.h, c.want.h);
  }
}

TEST(Letterbox, DegenerateSizesDoNotDivideByZero) {
  LetterBox lb = letterbox(0, 0, 1920, 1080);
  EXPECT_EQ(lb.w, 0);
  lb = letterbox(800, 600, 0, 0);
  EXPECT_EQ(lb.w, 800);
  EXPECT_EQ(lb.h, 600);
}

TEST(PointerMapping, ResizedWindowMapsBackToTheNominalWindow) {
  // The game opened 1200 x 674 for a 1920 x 1080 area; the user resized the window.
  struct Case {
    int ww, wh;
    float px, py;
    int nx, ny;
  } cases[] = {
      {1200, 674, 0, 0, 0, 0},          // unchanged window: one to one
      {1200, 674, 600, 337, 600, 337},
      {1200, 674, 1199, 673, 1199, 673},
      {2400, 1348, 1200, 674, 600, 337},  // doubled: halves
      {1600, 600, 800, 300, 601, 337},    // wide window, centre stays centre
      {1600, 600, 266, 0, 0, 0},          // the area's top-left corner
      {1600, 600, 100, 300, 0, 337},      // in the left bar: held at the edge
      {1600, 600, 1590, 599, 1199, 673},  // in the right bar
      {1200, 1000, 600, 162, 600, 0},     // tall window: top edge of the area
  };
  for (const Case& c : cases) {
    int nx, ny;
    pointer_tonominal(c.ww, c.wh, 1920, 1080, 1200, 674, c.px, c.py, nx, ny);
    SCOPED_TRACE(testing::Message() << c.ww << "x" << c.wh << " at " << c.px << "," << c.py);
    EXPECT_EQ(nx, c.nx);
    EXPECT_EQ(ny, c.ny);
  }
}

TEST(PointerMapping, WarpTargetMapsBackToTheSamePixel) {
  const int sizes[][2] = {{1200, 674}, {2400, 1348}, {1600, 600}, {1200, 1000}, {3000, 1700}};
  for (auto& s : sizes)
    for (int nx = 0; nx < 1200; nx += 37)
      for (int ny = 0; ny < 674; ny += 41) {
        int px, py, bx, by;
        pointer_fromnominal(s[0], s[1], 1920, 1080, 1200, 674, nx, ny, px, py);
        pointer_tonominal(s[0], s[1], 1920, 1080, 1200, 674, float(px), float(py), bx, by);
        // A window smaller than the nominal one cannot hit every pixel; one off is fine there.
        int tol = (s[0] < 1200 || s[1] < 674) ? 1 : 0;
        ASSERT_NEAR(bx, nx, tol) << s[0] << "x" << s[1];
        ASSERT_NEAR(by, ny, tol) << s[0] << "x" << s[1];
      }
}

PlatImage picture(int w, int h, int cellw = 0, int cellh = 0) {
  PlatImage img;
  img.width = w, img.height = h;
  img.cellw = cellw ? cellw : w;
  img.cellh = cellh ? cellh : h;
  img.cols = w / img.cellw;
  img.cells = img.cols * (h / img.cellh);
  img.rgba.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x ^ y), p[3] = 255;
    }
  return img;
}

TEST(TexLayout, SmallPictureIsOnePageWithABorder) {
  PlatImage img = picture(100, 50);
  TexLayout lay = texlayout_make(img, 4096);
  ASSERT_EQ(lay.pages.size(), 1u);
  EXPECT_EQ(lay.pages[0].w, 102);
  EXPECT_EQ(lay.pages[0].h, 52);
  ASSERT_EQ(lay.blocks.size(), 1u);
  EXPECT_EQ(lay.blocks[0].px, 1);
  EXPECT_EQ(lay.blocks[0].py, 1);
}

// Every page pixel of every block, border included, is the picture pixel it stands for:
// the true neighbour inside a cell, the repeated edge pixel at a cell's edge.
void expectpagesmatch(const PlatImage& img, const TexLayout& lay, int maxsize) {
  std::vector<uint8_t> px;
  for (size_t p = 0; p < lay.pages.size(); p++) {
    EXPECT_LE(lay.pages[p].w, maxsize);
    EXPECT_LE(lay.pages[p].h, maxsize);
    texlayout_pagepixels(img, lay, int(p), px);
    for (int j = 0; j < lay.ny(); j++)
      for (int i = 0; i < lay.nx(); i++) {
        const auto& b = lay.blocks[size_t(j) * lay.nx() + i];
        if (b.page != int(p)) continue;
        for (int y = lay.ycut[j] - 1; y <= lay.ycut[j + 1]; y++)
          for (int x = lay.xcut[i] - 1; x <= lay.xcut[i + 1]; x++) {
            int sx = std::clamp(x, lay.xlo[i], lay.xhi[i] - 1);
            int sy = std::clamp(y, lay.ylo[j], lay.yhi[j] - 1);
            const uint8_t* want = &img.rgba[(size_t(sy) * img.width + sx) * 4];
            int gx = b.px + x - lay.xcut[i], gy = b.py + y - lay.ycut[j];
            const uint8_t* got = &px[(size_t(gy) * lay.pages[p].w + gx) * 4];
            ASSERT_EQ(got[0], want[0]) << "block " << i << "," << j << " pixel " << x << "," << y;
            ASSERT_EQ(got[2], want[2]) << "block " << i << "," << j << " pixel " << x << "," << y;
          }
      }
  }
}

TEST(TexLayout, LargePictureIsTiledWithTrueNeighboursInTheBorders) {
  PlatImage img = picture(300, 130);
  TexLayout lay = texlayout_make(img, 64);
  EXPECT_EQ(lay.nx(), 5);  // tiles of 62 pixels
  EXPECT_EQ(lay.ny(), 3);
  EXPECT_EQ(lay.xcut.back(), 300);
  expectpagesmatch(img, lay, 64);
}

TEST(TexLayout, StripCellsAreCutApartAndPacked) {
  PlatImage img = picture(160, 80, 40, 40);  // 4 x 2 cells
  TexLayout lay = texlayout_make(img, 100);
  EXPECT_EQ(lay.nx(), 4);
  EXPECT_EQ(lay.ny(), 2);
  // 42-pixel blocks, two to a shelf and two shelves to a 100-pixel page: two pages.
  EXPECT_EQ(lay.pages.size(), 2u);
  expectpagesmatch(img, lay, 100);
}

TEST(TexLayout, MapSizedPictureFitsACommonLimit) {
  PlatImage img;
  img.width = 7680, img.height = 1080, img.cellw = 7680, img.cellh = 1080;
  TexLayout lay = texlayout_make(img, 4096);
  EXPECT_EQ(lay.nx(), 2);
  EXPECT_EQ(lay.ny(), 1);
  for (const TexPage& p : lay.pages) EXPECT_LE(p.w, 4096);
}

TEST(TexLayout, PagesArePremultiplied) {
  PlatImage img = picture(2, 1);
  img.rgba = {200, 100, 50, 128, 255, 255, 255, 0};
  TexLayout lay = texlayout_make(img, 64);
  std::vector<uint8_t> px;
  texlayout_pagepixels(img, lay, 0, px);
  const uint8_t* a = &px[(1 * 4 + 1) * 4];  // page is 4 x 3; the picture starts at (1, 1)
  EXPECT_EQ(a[0], 100);
  EXPECT_EQ(a[1], 50);
  EXPECT_EQ(a[2], 25);
  EXPECT_EQ(a[3], 128);
  const uint8_t* b = a + 4;
  EXPECT_EQ(b[0] + b[1] + b[2] + b[3], 0);  // transparent white leaves no fringe
}

DrawState state(int blend = 3) {
  DrawState st;
  st.blend = blend;
  return st;
}

TEST(Batcher, QuadPlacesTheHandleAndRotatesClockwise) {
  PlatImage img = picture(100, 50);
  TexLayout lay = texlayout_make(img, 4096);
  uint32_t tex = 7;
  SpriteBatcher b;
  DrawState st = state();
  st.rot = 90;
  st.sx = 2;
  b.sprite(lay, &tex, st, 0, 0, 100, 50, 500, 300, 50, 25);
  ASSERT_EQ(b.quads(), 1u);
  const auto& v = b.vertices();
  // Top-left corner (-50, -25) from the handle, scaled to (-100, -25), turned a quarter
  // clockwise on a y-down screen: (25, -100).
  EXPECT_NEAR(v[0].x, 525, 1e-3);
  EXPECT_NEAR(v[0].y, 200, 1e-3);
  // Top-right (50, -25) -> (100, -25) -> (25, 100).
  EXPECT_NEAR(v[1].x, 525, 1e-3);
  EXPECT_NEAR(v[1].y, 400, 1e-3);
  EXPECT_NEAR(v[0].u, 1.0f / 102, 1e-6);
  EXPECT_NEAR(v[1].u, 101.0f / 102, 1e-6);
}

TEST(Batcher, TintAndAlphaArePackedIntoTheVerticesByBlendMode) {
  PlatImage img = picture(8, 8);
  TexLayout lay = texlayout_make(img, 64);
  uint32_t tex = 1;
  struct Case {
    int blend;
    uint8_t want[4];
  } cases[] = {
      {BLEND_ALPHA, {128, 64, 0, 128}},  // premultiplied by the alpha
      {BLEND_ADD, {128, 64, 0, 0}},      // and alpha 0: the screen behind stays whole
      {BLEND_SOLID, {255, 128, 0, 255}},  // straight and opaque
  };
  for (const Case& c : cases) {
    SpriteBatcher b;
    DrawState st = state(c.blend);
    st.r = 300, st.g = 128, st.b = -4, st.alpha = 0.5f;  // out of range is clamped
    b.sprite(lay, &tex, st, 0, 0, 8, 8, 10, 10, 0, 0);
    ASSERT_EQ(b.quads(), 1u);
    const uint8_t* got = reinterpret_cast<const uint8_t*>(&b.vertices()[0].rgba);
    for (int k = 0; k < 4; k++) EXPECT_EQ(got[k], c.want[k]) << "blend " << c.blend << " byte " << k;
  }
}

TEST(Batcher, NewBatchOnTextureSolidBlendOrViewportChangeOnly) {
  PlatImage img = picture(8, 8);
  TexLayout lay = texlayout_make(img, 64);
  uint32_t t1 = 1, t2 = 2;
  SpriteBatcher b;
  DrawState st = state();
  auto draw = [&](uint32_t* t) { b.sprite(lay, t, st, 0, 0, 8, 8, 100, 100, 4, 4); };
  draw(&t1);
  st.r = 10, st.rot = 33, st.sx = 3, st.alpha = 0.2f;  // none of these breaks a batch
  draw(&t1);
  st.blend = BLEND_ADD;  // nor does additive after alpha
  draw(&t1);
  draw(&t2);  // texture
  st.blend = BLEND_SOLID;
  draw(&t2);  // solid
  st.vx = 50, st.vw = 500;
  draw(&t2);  // viewport
  draw(&t2);
  ASSERT_EQ(b.batches().size(), 4u);
  EXPECT_EQ(b.batches()[0].count, 3u);
  EXPECT_EQ(b.batches()[1].count, 1u);
  EXPECT_EQ(b.batches()[2].count, 1u);
  EXPECT_EQ(b.batches()[2].blend, BLEND_SOLID);
  EXPECT_EQ(b.batches()[3].count, 2u);
  EXPECT_EQ(b.batches()[3].first, 5u);
  EXPECT_EQ(b.batches()[3].clip.x, 50);
  b.clear();
  EXPECT_EQ(b.quads(), 0u);
  EXPECT_TRUE(b.batches().empty());
}

TEST(Batcher, TiledPictureSplitsIntoSeamlessQuads) {
  PlatImage img = picture(300, 130);
  TexLayout lay = texlayout_make(img, 64);
  std::vector<uint32_t> tex(lay.pages.size());
  for (size_t i = 0; i < tex.size(); i++) tex[i] = uint32_t(i + 1);
  SpriteBatcher b;
  DrawState st = state();
  st.rot = 17, st.sx = 1.5f, st.sy = 0.75f;
  b.sprite(lay, tex.data(), st, 0, 0, 300, 130, 900, 500, 150, 65);
  EXPECT_EQ(b.quads(), size_t(lay.nx() * lay.ny()));
  // Neighbouring quads share their edge exactly, so no pixel falls between them.
  const auto& v = b.vertices();
  EXPECT_EQ(v[1].x, v[4 + 0].x);
  EXPECT_EQ(v[1].y, v[4 + 0].y);
  EXPECT_EQ(v[2].x, v[4 + 3].x);
  EXPECT_EQ(v[2].y, v[4 + 3].y);
  // A sub-rectangle inside one tile makes one quad only.
  b.clear();
  b.sprite(lay, tex.data(), st, 70, 70, 20, 20, 900, 500, 10, 10);
  EXPECT_EQ(b.quads(), 1u);
}

TEST(Batcher, StripCellTakesOnlyItsOwnBlock) {
  PlatImage img = picture(160, 80, 40, 40);
  TexLayout lay = texlayout_make(img, 128);
  std::vector<uint32_t> tex(lay.pages.size(), 5);
  SpriteBatcher b;
  DrawState st = state();
  b.sprite(lay, tex.data(), st, 80, 40, 40, 40, 200, 200, 20, 20);  // cell 6
  ASSERT_EQ(b.quads(), 1u);
  const auto& blk = lay.blocks[size_t(1) * lay.nx() + 2];
  const TexPage& p = lay.pages[size_t(blk.page)];
  EXPECT_NEAR(b.vertices()[0].u, float(blk.px) / p.w, 1e-6);
  EXPECT_NEAR(b.vertices()[2].v, float(blk.py + 40) / p.h, 1e-6);
}

TEST(Batcher, QuadsOutsideTheViewportAreDropped) {
  PlatImage img = picture(8, 8);
  TexLayout lay = texlayout_make(img, 64);
  uint32_t tex = 1;
  SpriteBatcher b;
  DrawState st = state();
  st.vx = 100, st.vy = 100, st.vw = 200, st.vh = 200;
  b.sprite(lay, &tex, st, 0, 0, 8, 8, 50, 150, 4, 4);   // left of it
  b.sprite(lay, &tex, st, 0, 0, 8, 8, 150, 350, 4, 4);  // below it
  EXPECT_EQ(b.quads(), 0u);
  b.sprite(lay, &tex, st, 0, 0, 8, 8, 98, 150, 4, 4);  // partly inside
  EXPECT_EQ(b.quads(), 1u);
  st.vw = 0;
  b.sprite(lay, &tex, st, 0, 0, 8, 8, 150, 150, 4, 4);  // an empty viewport shows nothing
  EXPECT_EQ(b.quads(), 1u);
}

}  // namespace
