// The effect kinds: how long each lives, what it draws, and what the special ones do.
#include "effectfixture.h"

using Kinds = Effects;

// Spawned with vx 1 at 500,500, each kind must free its slot after exactly the listed number of
// frames. framesuntilfree counts the frames run until the type becomes 0.
TEST_F(Kinds, EachKindLivesItsFrames) {
  struct {
    int type;
    int frames;
  } cases[] = {{205, 25},   {305, 25},   {578, 50},   {839, 51},   {10003, 10}, {10577, 64},
               {40101, 32}, {40200, 36}, {40305, 32}, {41000, 5},  {11091, 70}, {11093, 70},
               {11101, 70}, {12000, 55}, {42405, 110}};
  for (auto& c : cases) {
    cleareffects();
    int s = spawneffect(500, 500, c.type, 1, 0);
    EXPECT_EQ(framesuntilfree(s), c.frames) << c.type;
  }
}

TEST_F(Kinds, RandomAgingKindsEndWithinTheirRange) {
  // Kinds that age by a step with a 3-in-10 double step end between L / (2k) and L / k frames.
  struct {
    int type;
    int least, most;
  } cases[] = {{51, 50, 100}, {105, 25, 50}, {155, 50, 100}, {1003, 50, 100}, {15000, 25, 50},
               {11080, 50, 100}};
  for (auto& c : cases) {
    cleareffects();
    int s = spawneffect(500, 200, c.type, 0, -20);  // thrown up high so it does not fall out
    // The most is 1000 frames by default, well above any upper bound in the table.
    int n = framesuntilfree(s);
    EXPECT_GE(n, c.least) << c.type;
    EXPECT_LE(n, c.most) << c.type;
  }
}

TEST_F(Kinds, BombExplosionShowsEveryCellOnce) {
  // An 8 × 8 strip gives 64 distinct cells, so the frames can be matched one to one with the cells
  // drawn.
  bombexplosionimage = teststrip("bomb.png", 8, 8);
  ASSERT_EQ(plat_imagecells(bombexplosionimage), 64);
  int s = spawneffect(400, 300, 10577, 0, 0);
  std::vector<int> cells;
  // 70 frames is above the 64-frame lifetime, so an extra or repeated cell would show up in the
  // list.
  for (int f = 0; f < 70 && effect_type[s]; f++)
    for (auto& d : frame()) {
      cells.push_back(d.cell);
      // From a spawn at 400,300, every cell is drawn at 330,325 at twice the size.
      EXPECT_FLOAT_EQ(d.x, 330);
      EXPECT_FLOAT_EQ(d.y, 325);
      EXPECT_FLOAT_EQ(d.sx, 2);
    }
  std::vector<int> all(64);
  for (int i = 0; i < 64; i++) all[i] = i;
  EXPECT_EQ(cells, all);
  EXPECT_EQ(effect_type[s], 0);
}

// The last digit of the type picks the tint. Colours 3 and 7 draw black in this table. The
// caller's 200,200,200 must be restored afterwards.
TEST_F(Kinds, HitFlashTintsByColourAndRestoresIt) {
  struct {
    int c;
    int r, g, b;
  } cases[] = {{1, 200, 0, 0}, {2, 0, 200, 0}, {4, 200, 160, 0}, {5, 0, 160, 200},
               {9, 200, 0, 200}, {3, 0, 0, 0}, {7, 0, 0, 0}};
  for (auto& c : cases) {
    cleareffects();
    plat_setcolor(200, 200, 200);
    spawneffect(500, 500, 40100 + c.c, 0, 0);
    auto draws = frame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(uses(draws[0], "effects/pofhit.png"));
    EXPECT_EQ(draws[0].r, c.r) << c.c;
    EXPECT_EQ(draws[0].g, c.g) << c.c;
    EXPECT_EQ(draws[0].b, c.b) << c.c;
    int r, g, b;
    plat_getcolor(r, g, b);
    // 600 is 200 + 200 + 200, the colour set before the spawn.
    EXPECT_EQ(r + g + b, 600) << "the caller's colour comes back";
  }
}

TEST_F(Kinds, FlyingItemArrivesAfterFiftyFramesWhereverTheBubbleIs) {
  orderbubblex[3][2] = 1500;
  orderbubbley[3][2] = 200;
  players[1].m3.player_orderitem[3][2] = 4;
  int s = spawneffect(300, 800, 10404, 0, 0);
  effect_orderslot[s] = 3;
  effect_orderplace[s] = 2;
  // The loop covers frames 1 to 49. The item must still be flying on each, and arrives on frame
  // 50.
  for (int f = 1; f < 50; f++) {
    frame();
    ASSERT_EQ(effect_type[s], 10404) << "still flying at frame " << f;
    // Moving the bubble mid-flight checks that the landing point is read on arrival, not at spawn.
    orderbubblex[3][2] += 3;  // the zombie's bubble sways meanwhile
  }
  EXPECT_GE(count([](int t) { return t == 40304; }), 30) << "a trail of 32 frames follows it";
  frame();
  EXPECT_EQ(effect_type[s], 0);
  // The hit was booked when the board sent the item: the arrival only shows its coins.
  EXPECT_EQ(players[1].m3.player_orderitem[3][2], 4) << "the board's orders are the board's";
  EXPECT_EQ(levelcoins, 0);
  EXPECT_GT(count([](int t) { return t >= 42000 && t <= 42199; }), 0) << "its coins fly";
  // The hit flash lands on the bubble where it is now.
  bool flash = false;
  for (int i = 1; i <= EFFECT_SLOTS; i++)
    if (effect_type[i] == 40104) {
      flash = true;
      // By frame 50 the bubble has moved 49 × 3 pixels, so the flash sits at 1647, not 1500.
      EXPECT_FLOAT_EQ(effect_x[i], orderbubblex[3][2]);
      EXPECT_FLOAT_EQ(effect_y[i], 200);
    }
  EXPECT_TRUE(flash);
}

TEST_F(Kinds, StickerAwardShowsTheStickerFoundAndLeavesTheRecordAlone) {
  // Which sticker was found, and that it is the player's, was booked when it was found.
  spawnstickeraward(500, 500, 13);
  int s = 0;
  // The award's effect type is 42300 plus the sticker number, so sticker 13 is 42313.
  for (int i = 1; i <= EFFECT_SLOTS; i++)
    if (effect_type[i] == 42313) s = i;
  ASSERT_GT(s, 0);
  frame();
  EXPECT_EQ(stickerflying, 1);
  for (int f = 2; f <= 100; f++) frame();
  EXPECT_EQ(effect_type[s], 42313);
  EXPECT_EQ(players[1].player_sticker[13], 0);
  EXPECT_GT(count([](int t) { return t == 51; }), 0) << "it burst into sparks at frame 51";
  int n = framesuntilfree(s);
  // The award lives 151 frames in all: 100 already run plus n more.
  EXPECT_EQ(100 + n, 151);
  EXPECT_EQ(stickerflying, 0);
  cleareffects();
  spawnstickeraward(500, 500, 0);  // none found: nothing shows
  // Sticker 0 spawns no effect at all.
  EXPECT_EQ(liveeffects(), 0);
}

TEST_F(Kinds, ExtraCardGlowLiesOnTheExtraCardRow) {
  extrabary = 1000;
  spawneffect(123, 456, 578, 0, 0);
  auto draws = frame();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_FLOAT_EQ(draws[0].x, 123);
  // With extrabary at 1000 the glow is drawn at 875 whatever y it was spawned at, added rather
  // than alpha blended.
  EXPECT_FLOAT_EQ(draws[0].y, 875);
  EXPECT_EQ(draws[0].blend, BLEND_ADD);
  // The fixture does not reset extrabary, so it is put back for later tests.
  extrabary = 1080;
}

TEST_F(Kinds, MapAnimationScrollsWithTheMap) {
  mapimplosionimage = teststrip("implosion.png", 8, 7);
  mapscroll = -400;
  spawneffect(0, 300, 12000, 900, 0);
  frame();
  mapscroll = -450;
  // The draw follows the map scroll at draw time: after the scroll changes to −450, x is 450.
  auto draws = frame();
  mapscroll = 0;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_FLOAT_EQ(draws[0].x, 450);
}

TEST_F(Kinds, HiddenDebrisShowsAfterFortyFrames) {
  struct {
    int type;
    const char* picture;
  } cases[] = {{11090, "effects/feather"}, {11092, "effects/j"}, {11095, "effects/chainpart1"},
               {11100, "effects/chainpart6"}};
  for (auto& c : cases) {
    cleareffects();
    spawneffect(500, 300, c.type, 0, 0);
    // For 40 frames nothing is drawn. On the 41st, exactly one draw of the kind's picture is made.
    for (int f = 1; f <= 40; f++) EXPECT_TRUE(frame().empty()) << c.type << " frame " << f;
    auto draws = frame();
    ASSERT_EQ(draws.size(), 1u) << c.type;
    std::string path = draws[0].image;
    std::replace(path.begin(), path.end(), '\\', '/');
    EXPECT_NE(path.find(c.picture), std::string::npos) << path;
  }
}

TEST_F(Kinds, FallingKindsLeaveThroughTheBottom) {
  for (int t : {845, 993, 11010 + 31, 41012}) {
    cleareffects();
    int s = spawneffect(500, 1000, t, 0, 0);
    // The limit of 500 frames separates leaving through the bottom from never leaving.
    int n = framesuntilfree(s, 500);
    EXPECT_LT(n, 500) << t;
  }
}
