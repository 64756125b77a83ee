// A sticker's life and the album's rows on the rules alone.
#include <gtest/gtest.h>

#include "stickers/stickerrules.h"

namespace {
// Rows 1..4 are read from paid[row] and stickers from sticker[1..20]; index 0 of both arrays stays
// unused.
struct Album {
  int sticker[21] = {};
  int paid[5] = {};
  // Fills every column of row k through stickerat, so a test can put a whole row into one state
  // with a single call.
  void row(int k, int state) {
    for (int c = 1; c <= STICKER_COLUMNS; c++) sticker[stickerat(k, c)] = state;
  }
};
}  // namespace

// The cases expect row-major numbering in rows of five: sticker 13 gives (13-1)/5 = 2, so row 3,
// and (13-1)%5 = 2, so column 3.
TEST(StickerRules, StickersFillFourRowsOfFive) {
  struct Case {
    int n, row, column;
  } cases[] = {{1, 1, 1}, {5, 1, 5}, {6, 2, 1}, {13, 3, 3}, {16, 4, 1}, {20, 4, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(stickerrow(c.n), c.row) << c.n;
    EXPECT_EQ(stickercolumn(c.n), c.column) << c.n;
  }
  // The round trip over all stickers checks that stickerat undoes stickerrow and stickercolumn for
  // every number.
  for (int n = 1; n <= STICKERS; n++) EXPECT_EQ(stickerat(stickerrow(n), stickercolumn(n)), n);
}

// Stickers 3, 4 and 20 count as new. Sticker 5 (flying), 6 (150, still in flight) and 7 (placed)
// do not, so 3 is expected.
TEST(StickerRules, OnlyFoundStickersNotYetSentCountAsNew) {
  Album a;
  EXPECT_EQ(countnew(a.sticker), 0);
  a.sticker[3] = STICKER_NEW;
  a.sticker[4] = 1;  // any found state below the flight counts
  a.sticker[5] = STICKER_FLYING;
  a.sticker[6] = 150;
  a.sticker[7] = STICKER_PLACED;
  a.sticker[20] = STICKER_NEW;
  EXPECT_EQ(countnew(a.sticker), 3);
}

// Only a NEW sticker with start true sets off. Once it is flying, each call moves it on by one
// whether or not start is set. NONE and PLACED never change.
TEST(StickerRules, AStickerSetsOffOnlyWhenDrawnAndThenFliesStepByStep) {
  struct Case {
    int before;
    bool start;
    int after;
    bool setoff;
  } cases[] = {
      {STICKER_NONE, true, STICKER_NONE, false},     {STICKER_NEW, false, STICKER_NEW, false},
      {STICKER_NEW, true, STICKER_FLYING, true},     {STICKER_FLYING, false, 101, false},
      {150, true, 151, false},                       {209, false, STICKER_PLACED, false},
      {STICKER_PLACED, true, STICKER_PLACED, false},
  };
  for (const Case& c : cases) {
    int s = c.before;
    EXPECT_EQ(albumstep(s, c.start), c.setoff) << c.before;
    EXPECT_EQ(s, c.after) << c.before;
  }
  // The first call turns NEW into FLYING. The loop then counts the calls to PLACED; the cases give
  // FLYING + 1 = 101 and 209 + 1 = PLACED, so that is 210 - 100 = 110 steps. The 1000 cap ends the
  // loop if PLACED is never reached.
  int s = STICKER_NEW;
  albumstep(s, true);
  int frames = 0;
  while (s != STICKER_PLACED && frames < 1000) {
    albumstep(s, true);
    frames++;
  }
  EXPECT_EQ(frames, STICKER_PLACED - STICKER_FLYING) << "110 frames in flight";
}

// payrow adds the reward and sets paid[row] only while the row is payable: 40 + 500 = 540. A
// second call on the same row returns false.
TEST(StickerRules, ARowPaysOnceAndOnlyWhenAllFiveArePlaced) {
  Album a;
  int coins = 40;
  a.row(2, STICKER_PLACED);
  a.sticker[stickerat(2, 4)] = 209;  // the last one still on its way
  EXPECT_EQ(rowstate(a.sticker, a.paid, 2), ROW_INCOMPLETE);
  EXPECT_FALSE(payrow(coins, a.paid, a.sticker, 2, 500));
  EXPECT_EQ(coins, 40);
  EXPECT_EQ(a.paid[2], 0);

  a.sticker[stickerat(2, 4)] = STICKER_PLACED;
  EXPECT_EQ(rowstate(a.sticker, a.paid, 2), ROW_PAYABLE);
  EXPECT_EQ(rowstate(a.sticker, a.paid, 1), ROW_INCOMPLETE);
  EXPECT_TRUE(payrow(coins, a.paid, a.sticker, 2, 500));
  EXPECT_FALSE(payrow(coins, a.paid, a.sticker, 2, 500));
  EXPECT_EQ(coins, 540);
  EXPECT_EQ(a.paid[2], 1);
  EXPECT_EQ(rowstate(a.sticker, a.paid, 2), ROW_PAID);
  // Rows 0 and 5 lie outside 1..4 and are expected to read as incomplete and not pay.
  EXPECT_EQ(rowstate(a.sticker, a.paid, 0), ROW_INCOMPLETE);
  EXPECT_EQ(rowstate(a.sticker, a.paid, 5), ROW_INCOMPLETE);
  EXPECT_FALSE(payrow(coins, a.paid, a.sticker, 5, 500));
}
