// Coin reward sprays: splitting, the sparkle rings and the coins' flight; a spray only shows.
#include "effectfixture.h"

using CoinSpray = Effects;

static std::vector<int> coinvalues() {
  std::vector<int> v;
  for (int s = 1; s <= EFFECT_SLOTS; s++)
    if (effect_type[s] >= 42000 && effect_type[s] <= 42199) v.push_back(effect_type[s] - 42000);
  return v;
}

TEST_F(CoinSpray, SplitsIntoPiecesWithSparkleRings) {
  struct {
    int amount;
    std::vector<int> pieces;
    int sparkles;
  } cases[] = {
      {137, {50, 50, 25, 10, 2}, 25 + 25 + 25 + 10},
      {3, {3}, 0},
      {4, {3, 1}, 0},
      {20, {20}, 20},
      {0, {0}, 0},    // no value fits: one piece of 0
      {-5, {0}, 0},
  };
  for (auto& c : cases) {
    cleareffects();
    coinspray(c.amount, 500, 500);
    EXPECT_EQ(coinvalues(), c.pieces) << c.amount;
    EXPECT_EQ(count([](int t) { return t == 157; }), c.sparkles) << c.amount;
  }
}

TEST_F(CoinSpray, ASprayOnlyShowsWhereverItStarts) {
  // The rule that paid the coins booked them; the spray books nothing, on the screen or off
  // it (a zombie at the edge of a narrow screen pays as much as one in the middle).
  players[1].player_coins = 7;
  levelcoins = 11;
  for (float x : {500.0f, 0.0f, -40.0f, 1920.0f, 2500.0f}) {
    cleareffects();
    coinspray(137, x, 500);
    EXPECT_EQ(coinvalues().size(), 5u) << x;
  }
  EXPECT_EQ(players[1].player_coins, 7);
  EXPECT_EQ(levelcoins, 11);
}

TEST_F(CoinSpray, VeryLargeSprayShowsAHundredPieces) {
  struct {
    int amount;
    int pieces, rest;
  } cases[] = {{5000, 100, 0},      {4999, 100, 24},     {4951, 100, 0},
               {5001, 100, 1},      {6137, 100, 1137},   {1000000, 100, 995000}};
  for (auto& c : cases) {
    int pieces[COINSPRAY_MAXPIECES], rest;
    EXPECT_EQ(coinsplit(c.amount, pieces, rest), c.pieces) << c.amount;
    EXPECT_EQ(rest, c.rest) << c.amount;
  }
  cleareffects();
  coinspray(5000, 500, 500);
  // A hundred pieces of 50 with their sparkle rings overflow the pool; the last one spawned,
  // the last sparkle of the hundredth piece, holds slot 1000.
  EXPECT_EQ(effect_type[1000], 157);
}

TEST_F(CoinSpray, PiecesFlyUpwardsAndSparklesSpreadOutwards) {
  coinspray(10, 500, 500);
  for (int s = 1; s <= EFFECT_SLOTS; s++) {
    if (effect_type[s] == 42010) {
      EXPECT_LE(effect_vy[s], -2.5f);
      EXPECT_GE(effect_vy[s], -5.0f);
      EXPECT_LE(std::abs(effect_vx[s]), 7.5f);
    } else if (effect_type[s] == 157) {
      // On the circle of radius 50, moving away from its centre.
      float dx = effect_x[s] - 500, dy = effect_y[s] - 500;
      EXPECT_NEAR(std::hypot(dx, dy), 50, 0.01);
      EXPECT_NEAR(effect_vx[s], 0.1f * dx, 1e-3);
      EXPECT_NEAR(effect_vy[s], 0.1f * dy, 1e-3);
    }
  }
}

TEST_F(CoinSpray, WithoutBouncingCoinsFallOffTheBottom) {
  coinbounce = 0;
  int s = spawneffect(1800, 1000, 42005, 30, -2);  // fast sideways: it would hit the wall
  float lasty = 0, lastx = 0;
  int frames = 0;
  while (effect_type[s] && frames < 300) {
    lasty = effect_y[s];
    lastx = effect_x[s];
    frame();
    frames++;
  }
  EXPECT_EQ(effect_type[s], 0);
  EXPECT_LT(frames, 100);
  EXPECT_GT(lastx, 1920) << "no wall without bouncing";
  EXPECT_LE(lasty, 1080 + 30) << "it was drawn until it passed 30 pixels below the screen";
  EXPECT_GT(lasty + effect_vy[s], 1080 + 30);
}

TEST_F(CoinSpray, BouncingCoinsStayOnTheScreenAndSettle) {
  int s = spawneffect(300, 900, 42050, 25, -3);
  float minx = 1e9f, maxx = -1e9f, maxy = -1e9f;
  int frames = 0;
  while (effect_type[s] && frames < 400) {
    frame();
    minx = std::min(minx, effect_x[s]);
    maxx = std::max(maxx, effect_x[s]);
    maxy = std::max(maxy, effect_y[s]);
    frames++;
  }
  EXPECT_EQ(effect_type[s], 0);
  EXPECT_LE(frames, 200) << "a coin lives 200 frames at most";
  EXPECT_LE(maxx, 1920 - 30 + 25);
  EXPECT_LE(maxy, 1080 - 23 + 25);
}

TEST_F(CoinSpray, CoinAtTheEdgeLeavesItInsteadOfRattling) {
  // A coin spawned inside the left bounce line heads out of it and stays out.
  int s = spawneffect(5, 500, 42001, -1, -3);
  for (int i = 0; i < 40; i++) frame();
  EXPECT_GT(effect_vx[s], 0);
  EXPECT_GT(effect_x[s], 30 * 0.75f);
}

TEST_F(CoinSpray, CoinDrawsItsValuePicture) {
  struct {
    int value;
    const char* picture;  // empty: the coin alone
    float scale;
  } cases[] = {{1, "texts/n1.png", 0.75f},   {5, "texts/n5.png", 0.75f},
               {10, "texts/n10.png", 0.85f}, {25, "texts/n25.png", 1},
               {50, "texts/n50.png", 1},     {0, "", 0.75f}};
  for (auto& c : cases) {
    cleareffects();
    spawneffect(500, 500, 42000 + c.value, 0, 0);
    auto draws = frame();
    ASSERT_EQ(draws.size(), c.picture[0] ? 2u : 1u) << c.value;
    EXPECT_TRUE(uses(draws[0], "effects/coin.png"));
    EXPECT_FLOAT_EQ(draws[0].sx, c.scale);
    if (c.picture[0]) {
      EXPECT_TRUE(uses(draws[1], c.picture)) << draws[1].image;
      EXPECT_FLOAT_EQ(draws[1].x, draws[0].x + 1);
      EXPECT_FLOAT_EQ(draws[1].y, draws[0].y - 1);
    }
  }
}
