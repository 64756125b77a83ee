// Drawing text with the font slots, wrapped, typed and scaled text, and floating texts.
#include <gtest/gtest.h>

#include "core/core.h"
#include "textfixture.h"
#include "text/text.h"

namespace {

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    bootdata(true);
    loadfonts();
    if (!fontslots[1]) GTEST_SKIP() << "no font file to test with";
    plat_cls();
    plat_setcolor(255, 255, 255);
    plat_setalpha(1);
  }
  // The text records of the frame being built.
  std::vector<DrawRecord> texts() {
    std::vector<DrawRecord> out;
    for (auto& r : headless_draws())
      if (r.text) out.push_back(r);
    return out;
  }
};

// A text of exactly `target` pixels in `slot`: the widths of single letters add up, so a
// change-making search over the printable ASCII letters finds one when it exists.
std::string textofwidth(int target, int slot) {
  std::vector<std::string> best(size_t(target) + 1);
  std::vector<bool> reach(size_t(target) + 1, false);
  reach[0] = true;
  for (int w = 1; w <= target; w++)
    for (char c = 33; c < 127 && !reach[size_t(w)]; c++) {
      int cw = textwidthfont(std::string(1, c), slot);
      if (cw > 0 && cw <= w && reach[size_t(w - cw)]) {
        reach[size_t(w)] = true;
        best[size_t(w)] = best[size_t(w - cw)] + c;
      }
    }
  return reach[size_t(target)] ? best[size_t(target)] : std::string();
}

TEST_F(Drawing, AlignmentPlacesTheLeftEdge) {
  std::string t = textofwidth(101, 2);
  ASSERT_FALSE(t.empty()) << "no text of 101 pixels";
  drawtext(t, 500, 40, 3, 5);  // slot 5 has no shadow: one record
  drawtext(t, 500, 40, 2, 5);
  drawtext(t, 500, 40, 1, 5);
  auto r = texts();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].x, 450) << "centred: half of 101 in whole pixels";
  EXPECT_EQ(r[1].x, 399);
  EXPECT_EQ(r[2].x, 500);
  EXPECT_EQ(r[0].y, 40);
}

TEST_F(Drawing, SlotColoursAndShadows) {
  struct Case {
    int slot;
    bool shadow;
    int r, g, b;
  } cases[] = {
      {1, true, 200, 100, 50},  {2, true, 200, 100, 50}, {3, false, 200, 100, 50},
      {4, false, 113, 100, 50}, {5, false, 40, 10, 0},   {6, false, 200, 100, 50},
      {7, true, 200, 87, 24},   {8, true, 200, 80, 25},  {9, true, 200, 100, 50},
      {10, false, 200, 87, 24},
  };
  for (auto& c : cases) {
    plat_cls();
    plat_setcolor(200, 100, 50);
    plat_setalpha(0.5f);
    drawtext("\xc4rger \xfc" "ber \xdf \xe9t\xe9", 300, 100, 1, c.slot);
    auto r = texts();
    ASSERT_EQ(r.size(), c.shadow ? 2u : 1u) << "slot " << c.slot;
    if (c.shadow) {
      EXPECT_EQ(r[0].r + r[0].g + r[0].b, 0) << "slot " << c.slot;
      EXPECT_EQ(r[0].y, 101);
      EXPECT_FLOAT_EQ(r[0].alpha, 0.5f);
    }
    const DrawRecord& m = r.back();
    EXPECT_EQ(m.r, c.r) << "slot " << c.slot;
    EXPECT_EQ(m.g, c.g) << "slot " << c.slot;
    EXPECT_EQ(m.b, c.b) << "slot " << c.slot;
    EXPECT_EQ(m.y, 100);
    EXPECT_FLOAT_EQ(m.alpha, 0.5f);
    int rr, gg, bb;
    plat_getcolor(rr, gg, bb);
    EXPECT_EQ(rr * 10000 + gg * 100 + bb, 200 * 10000 + 100 * 100 + 50) << "colour restored";
    EXPECT_FLOAT_EQ(plat_getalpha(), 0.5f);
  }
  // Slots without a font draw with the default font, which has letters of its own.
  EXPECT_GT(textwidthfont("\xe0\xe7\xe8", 3), 0);
  EXPECT_GT(textwidthfont("abc", 1), textwidthfont("abc", 2)) << "30 pixels above 24";
}

TEST_F(Drawing, WrappedLinesKeepTheirBreakSpace) {
  const std::string text = "alpha beta gamma";
  int w = textwidthfont("alpha beta", 2);
  drawtextwrapped(text, 800, 10, w, 20, 2, 2);
  std::vector<DrawRecord> lines;
  for (auto& r : texts())
    if (r.r != 0 || r.g != 0 || r.b != 0) lines.push_back(r);  // skip the shadows
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].str, "alpha beta ") << "the space that broke the line ends it";
  EXPECT_EQ(lines[1].str, "gamma") << "the next line starts after the space";
  EXPECT_EQ(lines[0].x, 800 - textwidthfont("alpha beta ", 2));
  EXPECT_EQ(lines[1].y, 30);
}

TEST_F(Drawing, WrappingLongWordsAndManyLines) {
  std::string lines[200];
  // A word wider than the width is broken inside the word; every piece fits.
  std::string word(60, 'W');
  int n = wraptextlines(word, 100, 2, lines, 200);
  ASSERT_GT(n, 1);
  std::string joined;
  for (int i = 0; i < n; i++) {
    EXPECT_LE(textwidthfont(lines[i], 2), 100) << i;
    joined += lines[i];
  }
  EXPECT_EQ(joined, word);
  // More than ten lines are all drawn.
  std::string many;
  for (int i = 0; i < 30; i++) many += "word" + std::to_string(i) + " ";
  plat_cls();
  drawtextwrapped(many, 100, 100, textwidthfont("word10 ", 5), 20, 1, 5);
  auto r = texts();
  EXPECT_EQ(r.size(), 30u);
  EXPECT_EQ(r.back().y, 100 + 29 * 20);
  // Nothing to draw for an empty text, and no endless loop for a tiny width.
  EXPECT_EQ(wraptextlines("", 100, 2, lines, 200), 0);
  EXPECT_EQ(wraptextlines("abc", 0, 2, lines, 200), 3);
}

TEST_F(Drawing, TypedTextShowsOneMoreLetterEveryThreeFrames) {
  drawtexttyped("Typewriter", 400, 10, 3, 1, 10);  // 10 / 3 = 3 letters
  auto r = texts();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].str, "Typewriter") << "the shadow shows the whole text";
  EXPECT_EQ(r[1].str, "Typ");
  EXPECT_EQ(r[1].x, r[0].x) << "placed by the width of the whole text";
  EXPECT_EQ(r[1].x, 400 - textwidthfont("Typewriter", 1) / 2);
}

TEST_F(Drawing, ScaledTextCentresOnTheScaledWidth) {
  int w = textwidthfont("Outro", 6);
  drawtextscaled("Outro", 700, 50, 3, 6, 1.5f);
  auto r = texts();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_FLOAT_EQ(r[0].x, 700 - w * 1.5f / 2);
  EXPECT_FLOAT_EQ(r[0].sx, 1.5f);
  float sx, sy;
  plat_getscale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
}

TEST_F(Drawing, FloatingTexts) {
  clearfloatingtexts();
  for (int i = 1; i <= 21; i++) floatingtext(100 + i, 500, "+" + std::to_string(i));
  EXPECT_EQ(floatingtexts[19].text, "+19");
  EXPECT_EQ(floatingtexts[20].text, "+21") << "the 21st text takes over slot 20";
  EXPECT_EQ(floatingtexts[20].x, 121);
  clearfloatingtexts();
  floatingtext(640, 300, "+5");
  plat_setalpha(0.8f);
  drawfloatingtexts();
  auto r = texts();
  ASSERT_EQ(r.size(), 2u);  // slot 7 draws a shadow
  EXPECT_FLOAT_EQ(floatingtexts[1].y, 300 - 0.7f);
  EXPECT_NEAR(r[1].alpha, sindeg(3) * 0.8f, 1e-5);
  EXPECT_FLOAT_EQ(plat_getalpha(), 0.8f);
  for (int i = 0; i < 117; i++) drawfloatingtexts();
  EXPECT_EQ(floatingtexts[1].counter, 119);
  drawfloatingtexts();
  EXPECT_EQ(floatingtexts[1].counter, 0) << "freed when the counter reaches 120";
}

}  // namespace
