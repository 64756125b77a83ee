// Group spawners, rising sparks, glow worms and the popup smoke.
#include "effectfixture.h"

using Spawners = Effects;

static int sparks() {
  int n = 0;
  // A slot counts as live when its colour is non-zero.
  for (int i = 1; i <= SPARK_SLOTS; i++) n += spark_colour[i] != 0;
  return n;
}

TEST_F(Spawners, EachSpawnerMakesItsGroup) {
  // between makes a predicate for the closed range lo to hi, used to count each group's types.
  auto between = [](int lo, int hi) { return [=](int t) { return t >= lo && t <= hi; }; };
  struct Case {
    const char* name;
    std::function<void()> spawn;
    std::vector<std::pair<std::function<bool(int)>, int>> groups;
  } cases[] = {
      {"dust", [] { spawndust(500, 500, 3); }, {{between(843, 843), 5}, {between(103, 103), 20}}},
      {"cardburst", [] { spawncardburst(500, 500); },
       {{between(41010, 41013), 4}, {between(578, 578), 1}}},
      {"starburst", [] { spawnstarburst(500, 500); },
       {{between(993, 993), 25}, {between(578, 578), 1}}},
      {"splash", [] { spawnsplash(500, 500); }, {{between(108, 108), 20}, {between(839, 839), 5}}},
      {"feathers", [] { spawnfeathers(500, 500); }, {{between(11090, 11090), 5}}},
      {"leaves", [] { spawnleaves(500, 500); }, {{between(11092, 11092), 5}}},
      {"chainparts", [] { spawnchainparts(500, 500); },
       {{between(11097, 11097), 3}, {between(11096, 11096), 2}, {between(11095, 11095), 1}}},
      {"chainparts2", [] { spawnchainparts2(500, 500); },
       {{between(11100, 11100), 1}, {between(11098, 11098), 3}, {between(11099, 11099), 2}}},
      {"hitburst", [] { spawnhitburst(500, 500, 2); },
       {{between(102, 102), 10}, {between(40102, 40102), 1}, {between(42000, 42199), 1}}},
  };
  for (auto& c : cases) {
    cleareffects();
    c.spawn();
    int total = 0;
    for (auto& g : c.groups) {
      EXPECT_EQ(count(g.first), g.second) << c.name;
      total += g.second;
    }
    // Sparkle rings come from coin sprays and their number depends on the piece values, so they
    // are left out of the total.
    int coinsparkles = count([](int t) { return t == 157; });
    EXPECT_EQ(liveeffects() - coinsparkles, total) << c.name;
  }
}

TEST_F(Spawners, HitBurstShowsItsCoinsAndShedsParticlesOnSlowMachines) {
  coinsperhit = 20;
  spawnhitburst(500, 500, 1);
  EXPECT_EQ(levelcoins, 0) << "the hit was paid when the item was sent";
  // coinsperhit 20 shows one coin piece of value 20, type 42020. levelcoins stays 0 because the
  // spawner books nothing.
  EXPECT_EQ(count([](int t) { return t == 42020; }), 1);
  EXPECT_EQ(sparks(), 5 + 18);
  cleareffects();
  fps = 12;
  spawnhitburst(500, 500, 1);
  // At 12 fps the burst spawns 6 particles of type 101, a reduced set on a slow machine.
  EXPECT_EQ(count([](int t) { return t == 101; }), 6);
}

TEST_F(Spawners, FullSparkPoolTakesNoMore) {
  // Asking for 120 sparks fills all 100 slots. The later request adds none and leaves slot 100
  // untouched.
  spawnsparks(100, 900, 120, 4);
  EXPECT_EQ(sparks(), 100);
  float y = spark_y[100];
  spawnsparks(300, 300, 5, 6);
  EXPECT_EQ(sparks(), 100);
  EXPECT_EQ(spark_y[100], y);
  clearsparks();
  EXPECT_EQ(sparks(), 0);
}

TEST_F(Spawners, SparksRiseInStreaksAndBurnOut) {
  // Each spark draws two images, a trail and then the glow, and the checks below cover both.
  addspark(500, 900, 60, 12);  // colour above 9: glow 1
  ASSERT_EQ(sparks(), 1);
  EXPECT_GE(spark_speed[1], 12);
  EXPECT_LE(spark_speed[1], 60);
  plat_cls();
  drawsparks(1);
  auto& draws = headless_draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_TRUE(uses(draws[0], "effects/sparktrail1.png")) << "the trail has its own flat glow";
  EXPECT_TRUE(uses(draws[1], "effects/glb1.png"));
  EXPECT_EQ(draws[0].blend, BLEND_ADD);
  // The trail is stretched 50 times vertically, with a tenth of the glow's alpha, and drawn with
  // additive blending.
  EXPECT_FLOAT_EQ(draws[0].sy, 50 * draws[0].sx) << "a thin streak first";
  EXPECT_FLOAT_EQ(draws[1].sy, draws[1].sx);
  EXPECT_NEAR(draws[0].alpha, draws[1].alpha * 0.1f, 1e-4);
  EXPECT_LT(spark_y[1], 900);
  // The speed drops every call, so 60 more calls are enough for the spark to burn out. The blend
  // mode is left at alpha blending.
  for (int i = 0; i < 60; i++) drawsparks(1);
  EXPECT_EQ(sparks(), 0) << "the speed ran out";
  EXPECT_EQ(plat_getblend(), BLEND_ALPHA);
}

TEST_F(Spawners, GlowWormsFillUpAndEndWithTheirTimer) {
  int last = 0;
  // The first 100 worms take slots 1 to 100. A further one still gets a slot above 100, so the
  // pool holds more than 100.
  for (int i = 0; i < 100; i++) last = addglowworm(100, 500, 40, 1);
  EXPECT_EQ(last, 100);
  EXPECT_GT(addglowworm(100, 500, 40, 1), 100);
  // Each worm's timer is 40, so 41 draws end every one of them.
  for (int i = 0; i < 41; i++) drawglowworms(1, 0);
  int live = 0;
  for (int i = 1; i <= GLOWWORM_SLOTS; i++) live += glowworm_kind[i] != 0;
  EXPECT_EQ(live, 0);
}

TEST_F(Spawners, BiggerGlowWormsMoveMoreWithTheMap) {
  int s = addglowworm(100, 500, 1000, 2);
  glowworm_life[s] = 30;
  plat_cls();
  drawglowworms(1, -300);
  ASSERT_EQ(headless_draws().size(), 1u);
  // The shift is scroll × life × 0.033: −300 × 30 × 0.033 = −297 pixels from the worm's x. The new
  // worm is drawn at alpha 0.
  EXPECT_NEAR(headless_draws()[0].x, glowworm_x[s] - 300 * 30 * 0.033f, 1e-3);
  EXPECT_FLOAT_EQ(headless_draws()[0].alpha, 0) << "a new worm fades in";
}

TEST_F(Spawners, SmokeDriftsAlongTheBottom) {
  // framecount 0 fixes the drift, giving the four puffs at 200, 1720, 839 and 1079 on the bottom
  // edge.
  framecount = 0;
  plat_setalpha(0.5f);
  plat_cls();
  drawsmoke();
  auto& d = headless_draws();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_FLOAT_EQ(d[0].x, 200);
  EXPECT_FLOAT_EQ(d[1].x, 1720);
  EXPECT_FLOAT_EQ(d[2].x, 639 + 200);
  EXPECT_FLOAT_EQ(d[3].x, 1279 - 200);
  EXPECT_FLOAT_EQ(d[0].y, 1080);
  // Smoke draws at alpha 0.35 and scale 2.1, then puts back the caller's alpha and zero rotation.
  EXPECT_FLOAT_EQ(d[0].alpha, 0.35f);
  EXPECT_FLOAT_EQ(d[0].sx, 2.1f);
  EXPECT_FLOAT_EQ(plat_getalpha(), 0.5f);
  EXPECT_EQ(plat_getrotation(), 0);
}
