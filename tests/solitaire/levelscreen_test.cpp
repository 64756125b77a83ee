// Entering the level screen: the level file it needs, --level with and without a profile,
// the tutorial popup of the first levels, the music by the kind of map point, and the board
// kept in the player's tables while the level runs.
#include <filesystem>

#include "audio/audio.h"
#include "levelplayer.h"

using namespace leveltest;

namespace {

TEST(LevelFile, MissingOrShortFileEndsTheGameWithAMessage) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* message;
  } cases[] = {
      {"missing", {{"levels/", ""}}, "levels\\.lvl is missing"},
      {"short", {{"levels/levels.lvl", fixturelevelfile().substr(0, 5000)}},
       "levels\\.lvl is too short: it holds 5000 bytes where all 100 levels take 568016"},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case& c : cases) {
    HarnessOptions o;
    o.startloop = false;
    o.args = {"--data", harness_overlaydata(c.files)};
    harness_boot(o);
    EXPECT_EXIT(loadlevels(), testing::ExitedWithCode(1), c.message) << c.what;
  }
}

TEST(LevelFile, WholeFileFillsTheTable) {
  HarnessOptions o;
  o.startloop = false;
  std::string bytes = fixturelevelfile([] {
    ravenlevel(8);
    leveltype[20] = LEVEL_MATCH3;
  });
  o.args = {"--data", fixturedata(bytes)};
  harness_boot(o);
  clearlevels();
  loadlevels();
  EXPECT_EQ(leveltype[20], LEVEL_MATCH3);
  EXPECT_EQ(level_cardkind[8][13], KIND_RAVEN);
  EXPECT_EQ(level_star1cards[9], 12);
}

TEST(LaunchLevel, WithoutAProfileMakesOne) {
  Boot boot;
  boot.level = 7;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  ASSERT_EQ(currentplayer, 1);
  EXPECT_EQ(players[1].player_name, trimname(menutext(5, 5)));
  EXPECT_EQ(curlevel, 7);
  EXPECT_EQ(players[1].player_mappoint, 7);
  readsaved(1);
  EXPECT_EQ(players[16].player_name, players[1].player_name) << "the new profile is saved";
  std::string settings = harness_readfile(harness_userdir() + "/settings.txt"), line;
  for (int n = 0, at = 0; n < 5; n++, at = int(settings.find('\n', at)) + 1)
    line = settings.substr(at, settings.find('\r', at) - at);
  EXPECT_EQ(line, "1") << "the new profile is the active one in the settings";
  EXPECT_TRUE(harness_logcontains("instgame step 5"));
}

TEST(LaunchLevel, UsesTheActiveProfileAndDropsAnotherLevelLeftUnfinished) {
  Boot boot;
  boot.level = 7;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  players[1].player_name = "Ann";
  players[1].player_coins = 321;
  harness_key("escape");
  harness_frames(20);
  ASSERT_TRUE(clickbutton(menutext(13, 3)));  // to the map: the level is kept
  harness_until([] { return screenstate == SCREEN_MAP; }, 200);
  readsaved(1);
  ASSERT_EQ(players[16].adload, 1);

  boot.userdir = harness_userdir();
  boot.level = 10;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(players[1].player_name, "Ann");
  EXPECT_EQ(players[1].player_coins, 321);
  EXPECT_TRUE(players[2].player_name.empty()) << "no second profile";
  EXPECT_EQ(curlevel, 10);
  EXPECT_EQ(levelcoins, 0) << "the coins of the level left on 7 are not carried to 10";
  EXPECT_GT(solitaireboard.boarddealt, 0);
}

TEST(LevelHelp, OpensTheTutorialOfTheLevelsThatHaveOne) {
  struct Case {
    int level, popup, page;
  } cases[] = {{3, POPUP_SOLITAIREHELP, 6}, {7, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    HarnessOptions o;
    o.args = {"--data", fixturedata(fixturelevelfile()), "--level", std::to_string(c.level)};
    harness_boot(o);
    harness_until([] { return inlevel() && levelframes >= 35; }, 3000);
    ASSERT_EQ(levelframes, 35);
    EXPECT_EQ(popupid, 0);
    harness_frames(1);  // the frame that starts at 35
    EXPECT_EQ(popupid, c.popup);
    if (c.popup) {
      EXPECT_EQ(helppage, c.page);
      EXPECT_EQ(helpmanual, 0);
      EXPECT_EQ(levelframes, 36) << "the help opens once";
    }
    EXPECT_EQ(harness_logcontains("levelhelps"), true);
  }
}

TEST(LevelMusic, FollowsTheKindOfMapPoint) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  struct Case {
    int level, type;
    const char* music;
  } cases[] = {{7, LEVEL_SOLITAIRE, "ingame3.ogg"}, {10, LEVEL_MATCH3, "ingame1.ogg"},
               {14, LEVEL_SOLITAIRE, "ingame5.ogg"}, {30, LEVEL_EPISODE, "story.ogg"},
               {41, LEVEL_ROOM, "adventure.ogg"}};
  for (const Case& c : cases) {
    musicname.clear();
    curlevel = c.level;
    leveltype[c.level] = c.type;
    choosemusic();
    EXPECT_EQ(musicname, c.music) << c.level;
  }
}

TEST(LevelScreen, KeepsTheRunningBoardInThePlayersTablesForEverySave) {
  Boot boot;
  boot.level = 7;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer;
  playmove();
  harness_until(ready, 200);
  playmove();
  harness_until(ready, 200);
  harness_frames(1);
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    EXPECT_EQ(players[p].board.card_value[s], solitaireboard.card[s].value) << s;
    EXPECT_EQ(players[p].board.card_suit[s], solitaireboard.card[s].suit) << s;
  }
  EXPECT_EQ(players[p].board.talon_count, solitaireboard.taloncount);
  EXPECT_EQ(players[p].board.stable_card, solitaireboard.stablecard);
  // The window closed: the exit confirmation saves, and the level is kept to be resumed.
  harness_script("close");
  harness_frames(2);
  ASSERT_EQ(popupid, POPUP_EXIT);
  readsaved(p);
  EXPECT_EQ(players[16].adload, 1);
  EXPECT_EQ(players[16].board.talon_count, solitaireboard.taloncount);
}

}  // namespace
