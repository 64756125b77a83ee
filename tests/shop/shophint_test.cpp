// The shop's hint in the real game: in every language, the dark plate behind its two lines is
// wider than the longer line, so no hint runs out over the room's light wood and stone.
#include "shopfixture.h"

using namespace shoptest;

namespace {

bool endswith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The widest plate drawn this frame (the soft rim is the wider of the two), in pixels.
float platewidth() {
  float widest = 0;
  for (const DrawRecord& d : harness_draws())
    if (endswith(d.image, "black4.png")) widest = std::max(widest, 64 * d.sx);
  return widest;
}

TEST(ShopHint, ThePlateHoldsTheLongerLineInEveryLanguage) {
  for (const char* lang : {"EN", "DE", "FR"}) {
    SCOPED_TRACE(lang);
    bootmenu({{"texts/language.txt", std::string("language:") + lang + "\r\n"}});
    ASSERT_EQ(language, lang);
    makeprofile({5, 0});
    entershop();
    // Each offer's hint, then the wildcard set's.
    std::vector<std::pair<int, int>> spots;
    for (int k = 1; k <= 4; k++) spots.push_back({offerx(k), offery});
    spots.push_back({screenwidth - 100, screenheight - 60});
    for (const auto& spot : spots) {
      harness_move(spot.first, spot.second);
      harness_frames(30);  // the hint fades in and stays while the pointer rests
      ASSERT_GT(shophinttimer, 0) << "at " << spot.first;
      int longest = 0, lines = 0;
      for (const DrawRecord& d : harness_draws()) {
        if (!d.text || d.y < halfheight + 40 || d.y > halfheight + 120) continue;
        longest = std::max(longest, textwidthfont(d.str, 9));
        lines++;
      }
      EXPECT_GE(lines, 2) << "at " << spot.first;
      EXPECT_GT(platewidth(), longest + 40) << "at " << spot.first;
      EXPECT_LT(platewidth(), screenwidth) << "at " << spot.first;
    }
  }
}

}  // namespace
