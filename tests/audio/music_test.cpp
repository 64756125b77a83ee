// Music: the cued start, the volume ramp and floor, the menu and map sharing their piece,
// suspension, a piece played once, and a missing piece.
#include "audiotest.h"
#include "harness/screens.h"
#include "solitaire/solitaire.h"

static float musicvol() { return audio_channelstate(musicchannel).volume; }

TEST(Music, CuedPieceStartsOnTheNextUpdate) {
  audioboot();
  playmusic("menu.ogg", 1);
  ASSERT_EQ(recordsof(AE_CUE).size(), 1u);
  EXPECT_EQ(recordsof(AE_CUE)[0].path, "data\\music\\menu.ogg");
  EXPECT_NEAR(recordsof(AE_CUE)[0].volume, 0.8f, 1e-5);
  EXPECT_FALSE(plat_channelplaying(musicchannel));
  updateaudio();
  EXPECT_TRUE(plat_channelplaying(musicchannel));
  EXPECT_TRUE(audio_channelstate(musicchannel).looping);
  int first = musicchannel;
  playmusic("shop.ogg", 1);  // the next piece replaces it
  EXPECT_FALSE(audio_channelstate(first).active);
  EXPECT_EQ(musicname, "shop.ogg");
}

TEST(Music, SettingToZeroSilencesAtOnceAndBackRampsOverSixtyFrames) {
  audioboot();
  playmusic("ingame1.ogg", 1);
  updateaudio();
  musicvolume = 0;
  updateaudio();
  EXPECT_EQ(musiclevel, 0);
  EXPECT_EQ(musicvol(), 0.0f);
  musicvolume = 300;
  for (int f = 1; f <= 60; f++) {
    updateaudio();
    ASSERT_EQ(musiclevel, 5 * f);
  }
  EXPECT_NEAR(musicvol(), 1.0f, 1e-5);
  musicvolume = 9;  // below 10 the floor holds it at 0
  updateaudio();
  EXPECT_EQ(musiclevel, 0);
}

TEST(Music, FollowsTheFadeExceptBetweenMenuAndMap) {
  audioboot();
  musiclevel = 150;
  musicvolume = 150;
  screenstate = 12;
  updateaudio();  // settle the screen history on the level screen
  playmusic("ingame2.ogg", 1);
  fade = 128;
  updateaudio();
  EXPECT_NEAR(musicvol(), 0.25f, 1e-5);

  // menu -> map: the running piece keeps its level through the whole transition
  screenstate = 0;
  fade = 256;
  playmusic("menu.ogg", 1);
  updateaudio();
  int menuchannel = musicchannel;
  fadetarget = 13;
  fadestate = 2;
  for (fade = 256; fade >= -32; fade -= 32) {
    updateaudio();
    ASSERT_NEAR(musicvol(), 0.5f, 1e-5) << "fade " << fade;
  }
  screenstate = 13;  // the map does not restart the piece when coming from the menu
  fadestate = 1;
  for (fade = 0; fade <= 256; fade += 32) {
    updateaudio();
    ASSERT_NEAR(musicvol(), 0.5f, 1e-5) << "fade " << fade;
  }
  EXPECT_EQ(musicchannel, menuchannel);
  EXPECT_TRUE(plat_channelplaying(menuchannel));
  EXPECT_EQ(recordsof(AE_CUE).size(), 2u);

  // map -> menu: unfaded while leaving (the menu's entry restarts the piece: MenuPiece...)
  fadetarget = 0;
  fadestate = 2;
  fade = 64;
  updateaudio();
  EXPECT_NEAR(musicvol(), 0.5f, 1e-5);
}

// The menu's piece, entered for real from the loading screen and again from the map, is cued
// silent and rises by 5 a frame to the setting (200 in a new user folder).
static size_t cuesbefore = 0;
static bool newcue() { return recordsof(AE_CUE).size() > cuesbefore; }
static bool onmap() { return harness_settledon(SCREEN_MAP); }

static void expectmenuramp(const char* way) {
  ASSERT_TRUE(newcue()) << way;
  EXPECT_EQ(recordsof(AE_CUE).back().path, "data\\music\\menu.ogg") << way;
  // The frame of the entry has run its audio update after the entry: 0 became 5.
  for (int f = 1; f <= 45; f++) {
    ASSERT_EQ(musiclevel, std::min(5 * f, 200)) << way << ", frame " << f;
    harness_frames(1);
  }
}

TEST(Music, MenuPieceRisesFromSilenceOnEveryEntry) {
  harness_boot();
  cuesbefore = 0;
  ASSERT_EQ(musicvolume, 200);
  harness_until(newcue, 3000);
  ASSERT_EQ(screenstate, SCREEN_MENU);
  expectmenuramp("from the loading screen");

  starttransition(SCREEN_MAP);
  harness_until(onmap, 100);
  ASSERT_TRUE(onmap());
  ASSERT_EQ(musiclevel, 200);  // still at the setting when leaving the map
  cuesbefore = recordsof(AE_CUE).size();
  starttransition(SCREEN_MENU);
  harness_until(newcue, 100);
  ASSERT_EQ(screenstate, SCREEN_MENU);
  expectmenuramp("from the map");
}

TEST(Music, PausedOnSuspensionAndResumedAfterThePanel) {
  audioboot();
  playmusic("menu.ogg", 1);
  updateaudio();
  // suspended: the input poll pauses the music and raises the pause state
  appsuspended = 2;
  pausestate = 1;
  pausemusicchannels();
  updateaudio();
  EXPECT_FALSE(plat_channelplaying(musicchannel));
  appsuspended = 0;  // back, the panel shows until a click
  updateaudio();
  EXPECT_FALSE(plat_channelplaying(musicchannel));
  pausestate = -1;
  updateaudio();
  EXPECT_TRUE(plat_channelplaying(musicchannel));
  EXPECT_EQ(recordsof(AE_PAUSE).size(), 1u);
}

TEST(Music, WinJinglePlaysOnce) {
  audioboot();
  playmusic("win.wav", 0);
  updateaudio();
  ASSERT_TRUE(plat_channelplaying(musicchannel));
  EXPECT_FALSE(audio_channelstate(musicchannel).looping);
  audio_advance(10000);
  for (int f = 0; f < 10; f++) updateaudio();
  EXPECT_FALSE(plat_channelplaying(musicchannel));
  EXPECT_EQ(recordsof(AE_RESUME).size(), 1u);
}

TEST(Music, MissingPieceIsLoggedAndSilent) {
  audioboot();
  playmusic("menu.ogg", 1);
  updateaudio();
  int old = musicchannel;
  playmusic("nothere.ogg", 1);
  EXPECT_TRUE(harness_logcontains("Musikfehler: nothere.ogg"));
  EXPECT_FALSE(audio_channelstate(old).active);  // the old piece stopped all the same
  updateaudio();
  EXPECT_FALSE(plat_channelplaying(musicchannel));
  stopmusic();
}

// Card and match-three levels start their piece silent and raise it; the adventure and story
// pieces take over the level of the music before them.
TEST(Music, LevelScreenPiecesFollowTheMapPoint) {
  audioboot();
  musicvolume = 200;
  struct {
    int level, type;
    const char* piece;
    bool fromsilence;
  } cases[] = {{7, 1, "ingame3.ogg", true},    {10, 2, "ingame1.ogg", true},
               {14, 1, "ingame5.ogg", true},   {20, 3, "adventure.ogg", false},
               {33, 4, "story.ogg", false}};
  for (auto& c : cases) {
    for (int f = 0; f < 60; f++) updateaudio();  // the music before has reached the setting
    ASSERT_EQ(musiclevel, 200);
    curlevel = c.level;
    leveltype[c.level] = c.type;
    choosemusic();
    EXPECT_EQ(musicname, c.piece) << "level " << c.level;
    ASSERT_FALSE(recordsof(AE_CUE).empty());
    EXPECT_EQ(recordsof(AE_CUE).back().path, std::string("data\\music\\") + c.piece);
    EXPECT_NEAR(recordsof(AE_CUE).back().volume, c.fromsilence ? 0 : 200 / 300.0f * 0.8f, 1e-5)
        << "level " << c.level;
    for (int f = 1; f <= 3; f++) {
      updateaudio();
      EXPECT_EQ(musiclevel, c.fromsilence ? 5 * f : 200) << "level " << c.level;
    }
  }
}
