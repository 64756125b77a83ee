// The effect pool: spawning, the full pool, the frame loop's state and the slow-frame kill.
#include "effectfixture.h"

using Pool = Effects;

TEST_F(Pool, FullPoolReusesTheLastSlot) {
  int last = 0;
  // 1100 spawns into 1000 slots. Once the pool is full, each further spawn overwrites slot 1000,
  // so slot 999 keeps x 999 and slot 1000 ends with x 1100.
  for (int i = 1; i <= 1100; i++) last = spawneffect(float(i), 10, 200 + i % 5, 0, 0);
  EXPECT_EQ(liveeffects(), 1000);
  EXPECT_EQ(last, 1000);
  EXPECT_FLOAT_EQ(effect_x[1000], 1100) << "the last spawn sits in slot 1000";
  EXPECT_FLOAT_EQ(effect_x[999], 999);
  // A freed slot is taken again before the last one.
  effect_type[17] = 0;
  // With slot 17 freed, a search for a free slot finds it before falling back to slot 1000.
  EXPECT_EQ(spawneffect(0, 0, 51, 0, 0), 17);
  cleareffects();
  EXPECT_EQ(liveeffects(), 0);
}

TEST_F(Pool, SpawnSetsTheFields) {
  // Stale values left in slot 1 must be reset by spawning there.
  effect_orderslot[1] = 5;
  effect_age[1] = 77;
  int s = spawneffect(10, 20, 105, 1.5f, -2);
  ASSERT_EQ(s, 1);
  EXPECT_EQ(effect_type[s], 105);
  EXPECT_EQ(effect_age[s], 0);
  EXPECT_EQ(effect_orderslot[s], 0);
  EXPECT_FLOAT_EQ(effect_vx[s], 1.5f);
  // Angle and spin are random, so 200 spawns check their ranges of 1 to 360 and 1 to 20.
  for (int i = 0; i < 200; i++) {
    int t = spawneffect(0, 0, 51, 0, 0);
    EXPECT_TRUE(effect_angle[t] >= 1 && effect_angle[t] <= 360);
    EXPECT_TRUE(effect_spin[t] >= 1 && effect_spin[t] <= 20);
  }
}

TEST_F(Pool, FrameLeavesTheStateItPromises) {
  // The frame must leave alpha at boardalpha (0.5), not at the 0.8 set before it, with scale 1,
  // alpha blending and no rotation.
  boardalpha = 0.5f;
  plat_setalpha(0.8f);
  for (int t : {51, 105, 205, 578, 839, 1003, 10577, 11080, 11091, 40101, 40301, 41000, 42010,
                12000, 15000})
    spawneffect(500, 500, t, 1, 1);
  frame();
  float sx, sy;
  plat_getscale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
  EXPECT_FLOAT_EQ(plat_getalpha(), 0.5f);
  EXPECT_EQ(plat_getblend(), BLEND_ALPHA);
  EXPECT_EQ(plat_getrotation(), 0);
  // boardalpha is global and not reset by the fixture.
  boardalpha = 1;
}

TEST_F(Pool, SlowFramesShedParticles) {
  struct {
    int type;
    bool shed;
  } cases[] = {{51, true},     {105, true},    {155, true},    {205, true},   {305, true},
               {845, true},    {993, true},    {1005, true},   {11080, true}, {839, true},
               {11090, true},  {11092, true},  {11095, true},  {41010, true}, {10577, false},
               {40101, false}, {42005, false}, {578, false},   {11091, false}, {10001, false}};
  // At 9 fps the listed kinds are freed on their first frame. At 10 fps nothing is freed, so the
  // cut-off is below 10.
  for (int f : {9, 10}) {
    fps = f;
    for (auto& c : cases) {
      cleareffects();
      int s = spawneffect(500, 500, c.type, 0, 0);
      frame();
      EXPECT_EQ(effect_type[s] == 0, c.shed && f < 10) << c.type << " at fps " << f;
    }
  }
}

TEST_F(Pool, UnknownTypeFreesItsSlot) {
  // An unknown type such as 777 is freed on its first frame instead of lingering.
  int s = spawneffect(1, 1, 777, 0, 0);
  frame();
  EXPECT_EQ(effect_type[s], 0);
}

TEST_F(Pool, ColourAboveNineUsesPictureOne) {
  struct {
    int type;
    const char* picture;
  } cases[] = {{112, "effects/glb1.png"},  {103, "effects/glb3.png"},
               {159, "effects/glb9.png"},  {160, "effects/glb1.png"},
               {249, "effects/glo1.png"},  {207, "effects/glo7.png"},
               {399, "effects/glo1.png"},  {1012, "effects/dirt1.png"},
               {1004, "effects/dirt4.png"}};
  // The cases fit colour = type mod 50, with a colour above 9 drawing picture 1. For example, 112
  // gives 12 and so glb1, 159 gives 9 and so glb9, and 399 gives 49 and so glo1.
  for (auto& c : cases) {
    cleareffects();
    spawneffect(500, 500, c.type, 0, 0);
    auto draws = frame();
    ASSERT_EQ(draws.size(), 1u) << c.type;
    EXPECT_TRUE(uses(draws[0], c.picture)) << c.type << " drew " << draws[0].image;
  }
}

TEST_F(Pool, MissingPicturesDrawNothing) {
  Image keep = glbimage[3];
  // With the picture emptied, the effect draws nothing but keeps its slot and type. The picture is
  // restored at the end.
  glbimage[3] = Image();
  int s = spawneffect(500, 500, 103, 0, 0);
  EXPECT_TRUE(frame().empty());
  EXPECT_EQ(effect_type[s], 103) << "the effect runs on without its picture";
  glbimage[3] = keep;
}
