// The image helpers, the backgrounds and the menu thunder.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/images.h"
#include "harness/harness.h"
#include "platform/image.h"

// A picture of w x h written to a temporary folder; returns its path.
static std::string testpicture(int w, int h) {
  std::vector<uint8_t> rgba(size_t(w) * h * 4, 200);
  std::string path = harness_tempdir() + "/pic.png";
  EXPECT_TRUE(image_writepng(path, w, h, rgba.data()));
  return path;
}

TEST(Images, CulledDrawUsesHalfTheScaledSize) {
  harness_boot(HarnessOptions{"", true, {}, false});
  plat_automidhandle(true);
  Image img = loadimg(testpicture(200, 100));
  ASSERT_TRUE(img);
  struct {
    float x, y;
    bool drawn;
  } cases[] = {{-99, 540, true}, {-100, 540, false}, {2019, 540, true}, {2020, 540, false},
               {960, -49, true}, {960, -50, false}, {960, 1129, true}, {960, 1130, false}};
  for (auto& c : cases) {
    drawcount = skipcount = 0;
    drawimgculled(img, c.x, c.y);
    EXPECT_EQ(drawcount, c.drawn ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(skipcount, c.drawn ? 0 : 1) << c.x << "," << c.y;
  }
  plat_setscale(2, 2);  // twice the size reaches twice as far
  drawcount = 0;
  drawimgculled(img, -199, 540);
  EXPECT_EQ(drawcount, 1);
  plat_setscale(1, 1);
}

TEST(Images, FrameDrawCountsEvenOutsideTheStrip) {
  harness_boot(HarnessOptions{"", true, {}, false});
  Image strip = loadanimimg(testpicture(40, 10), 10, 10, 4);
  ASSERT_TRUE(strip);
  EXPECT_EQ(plat_imagecells(strip), 4);
  EXPECT_EQ(plat_imagewidth(strip), 10);
  plat_cls();
  drawcount = 0;
  for (int cell : {0, 3, 4, -1}) drawimgframe(strip, 100, 100, cell, 4);
  EXPECT_EQ(drawcount, 4);
  EXPECT_EQ(headless_drawcalls(), 2) << "only cells 0 and 3 reach the screen";
}

TEST(Images, MissingImageIsLoggedAndDrawsNothing) {
  harness_boot(HarnessOptions{"", true, {}, false});
  Image none = loadimg("data\\nothing\\here.png");
  EXPECT_FALSE(none);
  EXPECT_TRUE(harness_logcontains("data\\nothing\\here.png"));
  plat_cls();
  drawcount = 0;
  drawimg(none, 1, 1);
  drawimgframe(none, 1, 1, 0, 1);
  drawimgculled(none, 1, 1);
  drawimgrotscaled(none, 1, 1, 45, 2, 2, 0);
  EXPECT_EQ(drawcount, 0);
  EXPECT_EQ(headless_drawcalls(), 0);
  EXPECT_TRUE(harness_logcontains("[drawimage] error"));
}

TEST(Images, RotScaledDrawRestoresTheState) {
  harness_boot(HarnessOptions{"", true, {}, false});
  Image img = loadimg(testpicture(20, 20));
  plat_cls();
  drawimgrotscaled(img, 50, 60, 30, 2, 3, 0);
  ASSERT_EQ(headless_draws().size(), 1u);
  EXPECT_FLOAT_EQ(headless_draws()[0].rot, 30);
  EXPECT_FLOAT_EQ(headless_draws()[0].sy, 3);
  float sx, sy;
  plat_getscale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(plat_getrotation(), 0);
}

TEST(Images, AlphaAndColourAreClamped) {
  harness_boot(HarnessOptions{"", true, {}, false});
  setalphaclamped(1.7f);
  EXPECT_EQ(plat_getalpha(), 1);
  setalphaclamped(-0.2f);
  EXPECT_EQ(plat_getalpha(), 0);
  plat_setcolor(-32, 300, 128);
  int r, g, b;
  plat_getcolor(r, g, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 128);
  EXPECT_EQ(clampmax1(0.5f), 0.5f);
  EXPECT_EQ(clampmin0(-3), 0);
}

TEST(Images, BackgroundNumberFollowsTheMapPoint) {
  const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {9, 1}, {10, 2}, {19, 2},
                                       {20, 3}, {89, 9}, {90, 10}, {95, 10}, {100, 10}};
  for (auto& c : cases) EXPECT_EQ(backgroundnumber(c.first), c.second) << c.first;
  harness_boot(HarnessOptions{"", true, {}, false});
  loadgamebg_dynamic(95);
  EXPECT_EQ(bgnumber, 10);
  EXPECT_FALSE(thunderimage);
  loadgamebg_dynamic(9);
  EXPECT_EQ(bgnumber, 1);
  loadgamebg_dynamic(0);
  EXPECT_EQ(bgnumber, 0);
}

TEST(Images, ThunderFlashesOnlyOnTheMenuBackground) {
  harness_boot(HarnessOptions{"", true, {}, false});
  loadgamebg_dynamic(5);
  for (int i = 0; i < 3000; i++) drawbackground(0);
  EXPECT_EQ(thunderstep, 0);
  loadgamebg_dynamic(0);
  int flashes = 0, longest = 0, run = 0;
  for (int i = 0; i < 6000; i++) {
    int before = thunderstep;
    drawbackground(0);
    if (before == 0 && thunderstep == 2) flashes++;
    if (thunderstep > 0) longest = std::max(longest, ++run);
    else run = 0;
    ASSERT_LE(thunderstep, 61) << "one flash of at most 60 frames at a time";
  }
  EXPECT_GT(flashes, 3);
  EXPECT_LE(longest, 60);
}
