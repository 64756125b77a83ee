// The episode page's layout on the real frame, pictures, fonts and texts: the picture stays
// inside the frame's panel under the title plate, and in every language each page's text
// ends above its buttons, whose captions fit them.
#include <set>

#include "harness/presses.h"
#include "harness/screens.h"
#include "platform/image.h"
#include "text/text.h"
#include "textadventure/episodefixture.h"

using namespace episodetest;

namespace {
// The frame picture (textadventure/popup.png, 1200 x 940, drawn centred): its title plate
// and top rail take its first 100 rows, its side rails 50 columns each.
const float PLATEBOTTOM = 470 - 100;  // above the centre
const float PANELHALFWIDTH = 600 - 50;

void bootin(const std::string& language) {
  HarnessOptions o;
  o.args = {"--data", harness_overlaydata({{"branding/splashconfig.txt", "file none\n"},
                                           {"map/mappoints.txt", pointsfile()},
                                           {"texts/language.txt", "language:" + language + "\n"}})};
  harness_boot(o);
  harness_until(harness_atmenu, 3000);
  ASSERT_TRUE(harness_atmenu());
  makeprofile({40, 12, 0});  // points 10 and 30 open
  entermap();
}

// The pages a player can reach in episode e.
std::set<int> pagesof(int e) {
  std::set<int> seen;
  std::vector<int> todo = {1};
  while (!todo.empty()) {
    int p = todo.back();
    todo.pop_back();
    if (!seen.insert(p).second) continue;
    EpisodeChoice c[2];
    int count = episodechoices(e, p, c);
    for (int i = 0; i < count; i++)
      if (c[i].target != EPISODE_END) todo.push_back(c[i].target);
  }
  return seen;
}
}  // namespace

TEST(EpisodeLayout, PictureStaysUnderTheTitlePlateAndInsideTheFrame) {
  for (int e : {1, 2}) {
    SCOPED_TRACE(e);
    bootin("EN");
    chooseepisode(e);
    harness_until(pageready, 400);
    ASSERT_TRUE(pageready());
    std::string name = "popup-textadventure" + std::to_string(e) + ".png";
    std::vector<DrawRecord> d = drawsof(name);
    ASSERT_EQ(d.size(), 1u);
    int w = 0, h = 0;
    ASSERT_TRUE(image_size(harness_datadir() + "/textadventure/" + name, w, h));
    float cx = float(halfwidth), cy = float(halfheight);
    EXPECT_FLOAT_EQ(d[0].x, cx);
    EXPECT_FLOAT_EQ(d[0].y, cy - 220) << "the picture keeps its place";
    EXPECT_FLOAT_EQ(d[0].sx, d[0].sy) << "not distorted";
    float hw = w * d[0].sx / 2, hh = h * d[0].sy / 2;
    EXPECT_GE(d[0].y - hh, cy - PLATEBOTTOM) << "over the title plate";
    EXPECT_GE(d[0].x - hw, cx - PANELHALFWIDTH);
    EXPECT_LE(d[0].x + hw, cx + PANELHALFWIDTH);
    EXPECT_LT(d[0].y + hh, cy + 10) << "down to the title";
    EXPECT_GT(hh * 2, 250) << "still a picture worth the name";
  }
}

// Each language's longest pages and captions on the real font.
TEST(EpisodeLayout, EveryPageFitsAboveItsButtonsInEveryLanguage) {
  for (const char* language : {"EN", "DE", "FR"}) {
    SCOPED_TRACE(language);
    bootin(language);
    chooseepisode(1);
    harness_until(pageready, 400);
    EpisodeChoice first[2];
    ASSERT_GT(episodechoices(1, 1, first), 0);
    const ButtonReport* b = harness_button(adventuretext(1, first[0].line));
    ASSERT_NE(b, nullptr);
    float buttontop = b->y - float(b->hh), cy = float(halfheight);
    textwidthfont("", 9);  // selects the page font, whose line height is measured
    float textheight = float(plat_textheight());
    ASSERT_GT(textheight, 20);
    for (int e = 1; e <= EPISODES; e++) {
      EXPECT_LE(textwidthfont(adventuretext(e, 1), 9), 1000) << "title of " << e;
      for (int p : pagesof(e)) {
        SCOPED_TRACE("episode " + std::to_string(e) + " page " + std::to_string(p));
        std::string text = adventuretext(e, 1 + p);
        std::string lines[12];
        int n = wraptextlines(text, 1000, 9, lines, 12);
        ASSERT_GT(n, 0);
        EXPECT_LE(cy + 120 + 50 * (n - 1) + textheight, buttontop) << text;
        EpisodeChoice c[2];
        int count = episodechoices(e, p, c);
        for (int i = 0; i < count; i++) {
          std::string caption = adventuretext(e, c[i].line);
          EXPECT_LE(textwidthfont(caption, buttonslot[b->kind]), 2 * b->hw - 30) << caption;
        }
        // Two buttons stand 300 apart: they must not touch.
        if (count == 2) {
          EXPECT_LT(2 * b->hw, 300);
        }
      }
    }
  }
}
