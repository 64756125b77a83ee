// The fast paths' CPU side, without a window: what the batcher makes of a picture's solid
// rectangles and cell bounds, how much of the screen a quad fills, and how the rectangles are
// read from the picture files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/batch.h"
#include "platform/image.h"
#include "platform/platform.h"

namespace {

// A picture of w x h (cells of cw x ch) with no pixels: the batcher reads only its layout.
TexLayout layout(int w, int h, std::vector<PixRect> opaque = {}, int cw = 0, int ch = 0,
                 std::vector<PixRect> bounds = {}) {
  PlatImage img;
  img.width = w, img.height = h;
  img.cellw = cw ? cw : w, img.cellh = ch ? ch : h;
  img.opaquerects = std::move(opaque);
  img.boundscw = cw, img.boundsch = ch;
  img.cellbounds = std::move(bounds);
  return texlayout_make(img, 4096);
}

double filled(const SpriteBatcher& b, int blend) {
  double sum = 0;
  for (const Batch& x : b.batches())
    if (x.blend == blend)
      for (uint32_t q = x.first; q < x.first + x.count; q++) sum += b.areas()[q];
  return sum;
}

const BatchClip kScreen{0, 0, 1920, 1080};
const uint32_t kTex[1] = {7};

TEST(FastDraw, SolidRectangleDrawsOnlyWhatIsOpaqueWithoutBlendingAndCoversTheSpriteOnce) {
  // 300 x 300 with an opaque 200 x 200 middle: drawn solid one pixel inside it.
  TexLayout lay = layout(300, 300, {{50, 50, 250, 250}});
  struct Case {
    const char* what;
    int blend;
    float alpha, rot;
    bool split;  // solid parts expected
  } cases[] = {
      {"alpha blended, full alpha", BLEND_ALPHA, 1, 0, true},
      {"rotated", BLEND_ALPHA, 1, 30, true},
      {"half transparent", BLEND_ALPHA, 0.5f, 0, false},
      {"additive", BLEND_ADD, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawState st;
    st.blend = c.blend, st.alpha = c.alpha, st.rot = c.rot;
    SpriteBatcher b;
    b.sprite(lay, kTex, st, 0, 0, 300, 300, 960, 540, 150, 150);
    double solid = filled(b, BLEND_SOLID), blended = filled(b, BLEND_ALPHA);
    EXPECT_NEAR(solid + blended, 300.0 * 300, 1.0) << "the sprite is covered exactly once";
    EXPECT_NEAR(solid, c.split ? 198.0 * 198 : 0, 1.0);
    // Solid quads come first, in one batch, and carry an opaque colour.
    if (c.split) {
      ASSERT_GE(b.batches().size(), 2u);
      EXPECT_EQ(b.batches()[0].blend, BLEND_SOLID);
      EXPECT_EQ(b.vertices()[0].rgba >> 24, 255u);
    }
  }
  // Without the fast paths, one blended quad.
  SpriteBatcher plain;
  plain.splitsolid = false;
  plain.sprite(lay, kTex, DrawState(), 0, 0, 300, 300, 960, 540, 150, 150);
  EXPECT_EQ(plain.quads(), 1u);
  EXPECT_EQ(filled(plain, BLEND_SOLID), 0);
}

TEST(FastDraw, SmallOpaquePartsStayInTheBlendedQuad) {
  TexLayout lay = layout(100, 100, {{10, 10, 90, 90}});  // less than 96 x 96 inside
  SpriteBatcher b;
  b.sprite(lay, kTex, DrawState(), 0, 0, 100, 100, 500, 500, 50, 50);
  EXPECT_EQ(b.quads(), 1u);
  EXPECT_EQ(b.batches()[0].blend, BLEND_ALPHA);
}

TEST(FastDraw, WholeCellsLeaveOutTheirTransparentMargins) {
  // Two 100 x 100 cells side by side: the first shows only (20, 30)-(60, 70), the second
  // nothing at all.
  TexLayout lay = layout(200, 100, {}, 100, 100, {{20, 30, 60, 70}, {0, 0, 0, 0}});
  DrawState st;
  SpriteBatcher b;
  b.sprite(lay, kTex, st, 0, 0, 100, 100, 500, 500, 50, 50);
  ASSERT_EQ(b.quads(), 1u);
  EXPECT_NEAR(b.areas()[0], 42.0 * 42, 0.5) << "the bounds and one pixel all round";
  const BatchVertex& v = b.vertices()[0];
  EXPECT_FLOAT_EQ(v.x, 500 - 50 + 19);  // the handle stays where it was
  EXPECT_FLOAT_EQ(v.y, 500 - 50 + 29);
  b.sprite(lay, kTex, st, 100, 0, 100, 100, 800, 500, 50, 50);
  EXPECT_EQ(b.quads(), 1u) << "an empty cell draws nothing";
  b.sprite(lay, kTex, st, 0, 0, 50, 100, 800, 500, 25, 50);
  EXPECT_NEAR(b.areas().back(), 50.0 * 100, 0.5) << "part of a cell is drawn as asked";
  SpriteBatcher plain;
  plain.splitsolid = false;
  plain.sprite(lay, kTex, st, 0, 0, 100, 100, 500, 500, 50, 50);
  EXPECT_NEAR(plain.areas()[0], 100.0 * 100, 0.5);
}

TEST(FastDraw, ASpriteOfNoColourIsLeftOut) {
  TexLayout lay = layout(64, 64);
  DrawState st;
  st.blend = BLEND_ADD, st.r = st.g = st.b = 0;
  SpriteBatcher b;
  b.sprite(lay, kTex, st, 0, 0, 64, 64, 100, 100, 32, 32);
  st.blend = BLEND_ALPHA, st.r = 255, st.alpha = 0;
  b.sprite(lay, kTex, st, 0, 0, 64, 64, 100, 100, 32, 32);
  EXPECT_EQ(b.quads(), 0u);
  st.blend = BLEND_SOLID;  // solid black still covers what is beneath
  b.sprite(lay, kTex, st, 0, 0, 64, 64, 100, 100, 32, 32);
  EXPECT_EQ(b.quads(), 1u);
}

TEST(FastDraw, ClipAreaOfUprightAndRotatedQuads) {
  auto square = [](float cx, float cy, float half, float deg, float* x, float* y) {
    float r = deg * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    const float lx[4] = {-half, half, half, -half}, ly[4] = {-half, -half, half, half};
    for (int k = 0; k < 4; k++) x[k] = cx + c * lx[k] - s * ly[k], y[k] = cy + s * lx[k] + c * ly[k];
  };
  struct Case {
    float cx, cy, half, deg;
    double area;
  } cases[] = {
      {500, 500, 50, 0, 10000},         // inside
      {0, 500, 50, 0, 5000},            // half beyond the left edge
      {-100, 500, 50, 0, 0},            // wholly outside
      {500, 500, 50, 45, 10000},        // rotated, inside
      {1920, 1080, 50, 45, 2500},       // rotated, a quarter inside the corner
      {960, 540, 2000, 10, 1920.0 * 1080},  // larger than the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy << " " << c.deg << " degrees");
    float x[4], y[4];
    square(c.cx, c.cy, c.half, c.deg, x, y);
    EXPECT_NEAR(batch_cliparea(x, y, kScreen), c.area, c.area * 1e-4 + 0.5);
  }
}

// A PNG that holds only its signature and the given chunks (the reader looks no further).
std::string png(const std::vector<std::pair<std::string, std::string>>& chunks) {
  std::string b = "\x89PNG\r\n\x1a\n";
  for (const auto& c : chunks) {
    uint32_t n = uint32_t(c.second.size());
    b += char(n >> 24), b += char(n >> 16), b += char(n >> 8), b += char(n);
    b += c.first + c.second + "CRC!";
  }
  return b;
}

std::vector<PixRect> opaque(const std::string& bytes) {
  return image_readopaque(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(FastDraw, OpaqueRectanglesAndCellBoundsAreReadFromTheFile) {
  std::string ok = png({{"IHDR", std::string(13, '\0')},
                        {"opAq", "0 0 10 20;5 5 8 9"},
                        {"cbOx", "10 20;1 2 9 18;0 0 0 0"},
                        {"IDAT", "x"}});
  std::vector<PixRect> r = opaque(ok);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].x0, 5);
  EXPECT_EQ(r[1].y1, 9);
  EXPECT_EQ(image_opaquetext(r), "0 0 10 20;5 5 8 9");
  int cw = 0, ch = 0;
  std::vector<PixRect> bounds;
  const auto* p = reinterpret_cast<const uint8_t*>(ok.data());
  ASSERT_TRUE(image_readbounds(p, ok.size(), cw, ch, bounds));
  EXPECT_EQ(cw, 10);
  EXPECT_EQ(ch, 20);
  ASSERT_EQ(bounds.size(), 2u);
  EXPECT_TRUE(bounds[1].empty());

  // What does not parse, or lies after the pixels, is not there.
  const std::string bad[] = {
      png({{"opAq", "0 0 10"}}),
      png({{"opAq", "0 0 10 20 7"}}),
      png({{"opAq", "5 5 2 2"}}),
      png({{"opAq", "-1 0 10 20"}}),
      png({{"IDAT", "x"}, {"opAq", "0 0 10 20"}}),
      std::string("\x89PNG\r\n\x1a\n\0\0\0\x40opAq0 0", 18),  // cut short
  };
  for (const std::string& b : bad) EXPECT_TRUE(opaque(b).empty());
  std::string outside = png({{"cbOx", "10 20;0 0 11 20"}});
  EXPECT_FALSE(image_readbounds(reinterpret_cast<const uint8_t*>(outside.data()), outside.size(),
                                cw, ch, bounds));

  // A JPEG carries them in a comment.
  std::string com = "opAq0 0 64 32";
  std::string jpg = "\xff\xd8\xff\xfe";
  jpg += char((com.size() + 2) >> 8), jpg += char(com.size() + 2);
  jpg += com + "\xff\xda";
  r = opaque(jpg);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].x1, 64);
}

TEST(FastDraw, LettingGoOfThePixelsKeepsTheHitTestMask) {
  PlatImage img;
  img.width = img.cellw = 3, img.height = img.cellh = 2;
  img.rgba = {0, 0, 0, 0,   9, 9, 9, 127,   9, 9, 9, 128,
              9, 9, 9, 255, 0, 0, 0, 0,     200, 100, 50, 200};
  const bool want[2][3] = {{false, false, true}, {true, false, true}};
  img.releasepixels(true);  // premultiplied in place, the mask made
  EXPECT_EQ(img.rgba[20], (200 * 200 + 127) / 255);
  img.releasepixels();
  EXPECT_TRUE(img.rgba.empty());
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 3; x++) EXPECT_EQ(img.opaque(x, y), want[y][x]) << x << "," << y;
}

}  // namespace
