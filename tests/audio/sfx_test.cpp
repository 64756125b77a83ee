// Sound effects: the table, the once-per-frame rule, volume, pan and the pause panel.
#include "audiotest.h"

TEST(Sfx, TableLoadsEveryNamedFileAndLeavesTheGapsEmpty) {
  audioboot();
  EXPECT_EQ(soundavailable, 1);
  for (int i = 1; i <= 150; i++) {
    bool named = *soundfilename(i) != 0;
    EXPECT_EQ(bool(soundtable[i]), named) << "entry " << i;
  }
  EXPECT_STREQ(soundfilename(40), "solitaire/BFGSlap.ogg");  // found although stored lower case
  EXPECT_TRUE(soundtable[40]);
  EXPECT_FALSE(harness_logcontains("not found"));
}

TEST(Sfx, OnceAFrame) {
  audioboot();
  playsfx(29, 100);
  playsfx(29, 500);
  EXPECT_EQ(recordsof(AE_PLAY).size(), 1u);
  playsfx(28, 100);  // another entry is not held back
  EXPECT_EQ(recordsof(AE_PLAY).size(), 2u);
  updateaudio();
  playsfx(29, 100);
  ASSERT_EQ(recordsof(AE_PLAY).size(), 3u);
  EXPECT_EQ(recordsof(AE_PLAY)[2].path, "data\\sound\\solitaire/card-column.ogg");
}

TEST(Sfx, BrandingIntroKeepsTheMarks) {
  audioboot();
  screenstate = -2;
  playsfx(41, 960);
  updateaudio();
  playsfx(41, 960);
  EXPECT_EQ(recordsof(AE_PLAY).size(), 1u);
}

TEST(Sfx, VolumeFollowsTheSetting) {
  struct Case {
    int setting;
    float factor;
    bool plays;
    float volume;
  } cases[] = {{10, 1, false, 0},           {11, 1, true, 11 / 280.0f},
               {280, 1, true, 1},           {300, 1, true, 300 / 280.0f},
               {280, 0.7f, true, 0.7f},     {280, 1.5f, true, 1},
               {280, -1, true, 0},          {0, 1, false, 0}};
  audioboot();
  for (const Case& c : cases) {
    audio_clearrecords();
    updateaudio();
    soundvolume = c.setting;
    playsfxvol(13, 960, c.factor);
    auto plays = recordsof(AE_PLAY);
    ASSERT_EQ(plays.size(), c.plays ? 1u : 0u) << "setting " << c.setting;
    if (c.plays) {
      EXPECT_NEAR(plays[0].volume, c.volume, 1e-5) << "setting " << c.setting;
    }
  }
}

TEST(Sfx, PanByScreenX) {
  struct Case {
    float x;
    int index;
    float pan;
  } cases[] = {{960, 13, 0}, {0, 14, -0.0017f * 0.5f * 960}, {1920, 15, 0.0017f * 0.5f * 960}};
  audioboot();
  for (const Case& c : cases) playsfx(c.index, c.x);
  auto plays = recordsof(AE_PLAY);
  ASSERT_EQ(plays.size(), 3u);
  for (int i = 0; i < 3; i++) EXPECT_NEAR(plays[i].pan, cases[i].pan, 1e-5);
}

TEST(Sfx, SilentWhileThePausePanelShows) {
  audioboot();
  pausestate = 1;
  screenstate = 12;
  playsfx(13, 960);
  EXPECT_TRUE(recordsof(AE_PLAY).empty());
  screenstate = -1;  // the loading screen shows no panel
  playsfx(13, 960);
  EXPECT_EQ(recordsof(AE_PLAY).size(), 1u);
}

TEST(Sfx, MissingFileIsLoggedAndPlaysNothing) {
  audioboot();
  EXPECT_FALSE(loadsfx("nothere/gone.ogg", 0));
  EXPECT_TRUE(harness_logcontains("data\\sound\\nothere/gone.ogg not found"));
  soundtable[13] = Sound();
  playsfx(13, 960);
  playsfx(0, 960);
  playsfx(151, 960);
  EXPECT_TRUE(recordsof(AE_PLAY).empty());
}

// The mixer itself: balance and volume reach the output samples, and a sound ends.
TEST(Sfx, MixerAppliesPanAndVolumeAndEndsTheSound) {
  audioboot();
  int ch = plat_playsound(soundtable[13]);
  plat_channelpan(ch, -1);
  plat_channelvolume(ch, 0.5f);
  std::vector<float> out = audio_advance(50);
  float left = 0, right = 0;
  for (size_t i = 0; i < out.size(); i += 2) {
    left = std::max(left, std::fabs(out[i]));
    right = std::max(right, std::fabs(out[i + 1]));
  }
  EXPECT_GT(left, 0.05f);
  EXPECT_LT(left, 0.5f * 0.71f);  // half of a peak below -3 dBFS
  EXPECT_EQ(right, 0.0f);
  audio_advance(3000);
  EXPECT_FALSE(plat_channelplaying(ch));
  EXPECT_FALSE(audio_channelstate(ch).active);
  plat_channelvolume(ch, 1);  // a stale channel is ignored
  plat_stopchannel(ch);
}
