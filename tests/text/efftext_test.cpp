// The animated headline fonts: glyph tables, widths and the timing of the letters.
#include <gtest/gtest.h>

#include "core/core.h"
#include "platform/image.h"
#include "textfixture.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// SetUp writes blank white sheets of 12 × 10 = 120 cells (92×166 for efftext3, 46×83 for efftext2)
// as 4-byte RGBA, so loadbitmapfonts finds both images. Font 1 then draws from efftext3 and font 2
// from efftext2.
class Headlines : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string data = bootdata(false);
    // A blank strip of 120 cells of each font, 12 cells a row.
    for (auto [file, w, h] : {std::make_tuple("efftext3.png", 92, 166),
                              std::make_tuple("efftext2.png", 46, 83)}) {
      std::vector<uint8_t> rgba(size_t(w) * 12 * h * 10 * 4, 255);
      ASSERT_TRUE(image_writepng(data + "/texts/" + file, w * 12, h * 10, rgba.data()));
    }
    // These globals are set so every test draws with the same screen width, full fade and no
    // dimming.
    screenwidth = 1920;
    fade = 255;
    dimfactor = 1;
    popupid = 0;
    loadbitmapfonts();
    ASSERT_TRUE(efftextimage[1]);
    ASSERT_TRUE(efftextimage[2]);
  }
  // The cells of font image `file` drawn since the last clear.
  std::vector<int> cells(const std::string& file) {
    std::vector<int> out;
    for (auto& r : headless_draws())
      if (r.image.find(file) != std::string::npos) out.push_back(r.cell);
    return out;
  }
  // Reports whether a cell of that image was drawn since the last plat_cls.
  bool drawn(const std::string& file, int cell) {
    for (int c : cells(file))
      if (c == cell) return true;
    return false;
  }
};

TEST_F(Headlines, WidthsFromTheGlyphTable) {
  EXPECT_EQ(efftextwidth("AB", 1), 56 + 63);
  // Font 2 is expected to be narrower: 'A' gives int(29) - 2 = 27 and 'B' gives int(32.5) - 2 =
  // 30, as the comment shows.
  EXPECT_EQ(efftextwidth("AB", 2), 27 + 30);  // int(29) - 2, int(32.5) - 2
  EXPECT_EQ(efftextwidth("\xc4\xd6\xdc\xdf", 1), 56 + 63 + 67 + 63);
  EXPECT_EQ(efftextwidth("abc", 1), 0) << "lower case takes no room";
  EXPECT_EQ(effglyphs[1][int('\'')].cell, 107);
  EXPECT_EQ(effglyphs[1][0x152].cell, 77) << "OE ligature, entered although Latin-1 lacks it";
  EXPECT_EQ(effglyphs[1][0xB4].cell, 58);
}

// Both cases fit letter i (counting from 0) first showing one frame after start + (i+1)·gap: 6·10
// = 60 and 13·3 = 39.
TEST_F(Headlines, LettersAppearOneAfterAnother) {
  struct Case {
    std::string text;
    int lastcell;  // the cell of the last letter in the strip (cell number - 1)
    int shownafter;
  } cases[] = {
      {"ABCDEF", 5, 60},           // 6 letters: 10 frames apart
      {"ABCDEFGHIJKLM", 12, 39},   // 13 letters: 3 frames apart
  };
  for (auto& c : cases) {
    const int start = 100, end = 400;
    plat_cls();
    drawefftext(1, c.text, 960, 300, 3, 1, start + c.shownafter, start, end, 0, 1, 1, 1);
    EXPECT_FALSE(drawn("efftext3", c.lastcell)) << c.text;
    EXPECT_TRUE(drawn("efftext3", c.lastcell - 1)) << c.text;
    plat_cls();
    drawefftext(1, c.text, 960, 300, 3, 1, start + c.shownafter + 1, start, end, 0, 1, 1, 1);
    EXPECT_TRUE(drawn("efftext3", c.lastcell)) << c.text;
  }
}

// Nothing is drawn on the start frame or the end frame. At frame 199, four letters give 12
// records, three draws for each letter.
TEST_F(Headlines, NothingAtTheStartAndEndFrames) {
  for (int t : {100, 200}) {
    plat_cls();
    drawefftext(2, "SIEG", 500, 300, 1, 1, t, 100, 200, 0.5f, 1, 1, 1);
    EXPECT_TRUE(cells("efftext2").empty()) << t;
  }
  plat_cls();
  drawefftext(2, "SIEG", 500, 300, 1, 1, 199, 100, 200, 0.5f, 1, 1, 1);
  EXPECT_EQ(cells("efftext2").size(), 12u) << "each letter twice and once more as glow";
}

// The expected 100/50/0 matches fade 200 × dim 0.5 = 100, scaled by the tint arguments 1, 0.5 and
// 0.
TEST_F(Headlines, LettersTakeTheirColourAndTheStateIsRestored) {
  plat_setcolor(10, 20, 30);
  plat_setalpha(0.75f);
  fade = 200;
  dimfactor = 0.5f;
  drawefftext(1, "GO", 960, 300, 3, 2, 300, 0, 1000, 0, 1, 0.5f, 0);
  auto& d = headless_draws();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].r, 10) << "the first letter first shows in the caller's colour";
  EXPECT_EQ(d[1].r, 100);
  EXPECT_EQ(d[1].g, 50);
  EXPECT_EQ(d[1].b, 0);
  EXPECT_EQ(d[2].r, 100) << "the next letter starts in the tint of the one before";
  EXPECT_FLOAT_EQ(d[1].sx, 2) << "fully grown and calm long after it appeared";
  // Red and green are expected to end at 100 rather than the caller's 10 and 20, while alpha
  // (0.75) and scale (1) return to what they were before.
  int r, g, b;
  plat_getcolor(r, g, b);
  EXPECT_EQ(r, 100);
  EXPECT_EQ(g, 100);
  EXPECT_FLOAT_EQ(plat_getalpha(), 0.75f);
  float sx, sy;
  plat_getscale(sx, sy);
  EXPECT_EQ(sx, 1);
}

}  // namespace
