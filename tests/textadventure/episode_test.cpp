// Episodes on the real game: chosen on the map, played with clicks, their rewards on the
// player record, the reward display, and the level that follows.
#include "harness/presses.h"
#include "harness/screens.h"
#include "platform/audio_record.h"
#include "textadventure/episodefixture.h"

using namespace episodetest;

namespace {
int soundsplayed(const std::string& file) {
  int count = 0;
  for (const AudioRecord& r : audio_records())
    if (r.event == AE_PLAY && r.path.find(file) != std::string::npos) count++;
  return count;
}
}  // namespace

class Episode : public ::testing::Test {};

TEST_F(Episode, IsShownOnceThenThePointGoesStraightToItsLevel) {
  bootmap({12, 12, 0});
  players[1].player_coins = 40;
  chooseepisode(1);
  EXPECT_EQ(fadestate, 1) << "the level waits for the episode";
  // While it waits for the music, then fades in, the checklist paper is away.
  harness_frames(30);
  EXPECT_EQ(papertargety, -400);
  pressbutton(0);  // climb up
  pressbutton(1);  // leave the purse: no reward on this way
  pressbutton(0);  // move on: the episode closes
  harness_until(transitionstarted, 100);
  EXPECT_EQ(fadetarget, SCREEN_SHOP) << "point 10's solitaire level, through the shop";
  EXPECT_EQ(players[1].player_episodedone[1], 1);
  EXPECT_EQ(players[1].player_coins, 40);
  EXPECT_FALSE(harness_logcontains("rewardtype"));

  entermap();
  clickpoint(10);
  EXPECT_EQ(popupid, 0);
  EXPECT_EQ(fadestate, 2);
  EXPECT_EQ(fadetarget, SCREEN_SHOP);
  // Point 20 has no episode; point 30's is still to come, also through the play button.
  entermap();
  clickpoint(20);
  EXPECT_EQ(popupid, 0);
  entermap();
  players[1].player_maxlevel = 30;
  harness_frames(1);
  ASSERT_TRUE(clickbutton(menutext(14, 6)));
  EXPECT_EQ(popupid, POPUP_EPISODE);
  EXPECT_EQ(episode, 2);
}

TEST_F(Episode, MusicFadesThenTheEpisodesOwnPlays) {
  bootmap({12, 12, 0});
  harness_frames(80);  // the menu music at its level
  int before = musiclevel;
  ASSERT_GT(before, 100);
  chooseepisode(1);
  harness_until([] { return episodeframes >= EPISODE_MUSICFRAME - 1; }, 100);
  EXPECT_LT(musiclevel, before - 150);
  EXPECT_EQ(musicname, "menu.ogg");
  // Nothing of the episode is drawn before its music starts; then it fades in.
  EXPECT_FALSE(episodeframedrawn());
  harness_frames(2);
  EXPECT_EQ(musicname, "textadventure.ogg");
  harness_frames(30);
  EXPECT_TRUE(episodeframedrawn());
  EXPECT_TRUE(drawnnear("popup.png", float(halfwidth), float(halfheight)));
  EXPECT_TRUE(drawnnear("popup-textadventure1.png", float(halfwidth), float(halfheight - 220)));
}

// Each episode played along every one of its ways, from the map point to the level: the
// reward or penalty of a rewarding way (and the display that shows it), nothing otherwise.
class EpisodeWays : public ::testing::TestWithParam<int> {};

TEST_P(EpisodeWays, EveryWayEndsInTheLevelWithItsEffect) {
  int e = GetParam();
  bootmap({100, 100, 0});
  for (const Walk& w : allwalks(e)) {
    SCOPED_TRACE(describe(w));
    makeprofile({100, POINTS[e], 0});
    players[1].player_maxlevel = 100;
    players[1].player_coins = 180;
    for (int k = 1; k <= 10; k++) players[1].player_powerup[k] = k % 2;
    entermap();
    audio_clearrecords();
    chooseepisode(e);
    for (int b : w.buttons) pressbutton(b);
    if (w.rewards) {
      harness_until(rewardtextshown, 200);
      ASSERT_TRUE(rewardtextshown()) << "no reward display";
      RewardLook look = episoderewardlook(e);
      EXPECT_FALSE(drawsof(look.good ? "win.png" : "lose.png").empty());
      EXPECT_TRUE(drawsof(look.good ? "lose.png" : "win.png").empty());
      EXPECT_EQ(soundsplayed(look.good ? "textadventure/cash" : "textadventure/failure"), 1);
      EXPECT_EQ(fadestate, 1) << "the display holds the level back";
      ASSERT_TRUE(clickbutton(adventuretext(0, 2)));  // skip to its fade-out
      EXPECT_GE(rewardframes, REWARD_SKIPTO);
    }
    harness_until(transitionstarted, 100);
    ASSERT_EQ(fadestate, 2);
    EXPECT_EQ(fadetarget, SCREEN_SHOP);
    EXPECT_EQ(players[1].player_episodedone[e], 1);
    if (!w.rewards) {
      EXPECT_EQ(soundsplayed("textadventure/"), 0);
    }
    int coins = 180, powerup[11];
    for (int k = 0; k <= 10; k++) powerup[k] = k % 2;
    if (w.rewards) applyepisodeeffect(e, coins, powerup);
    EXPECT_EQ(players[1].player_coins, coins);
    for (int k = 1; k <= 10; k++) EXPECT_EQ(players[1].player_powerup[k], powerup[k]) << "wildcard " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeWays, ::testing::Range(1, EPISODES + 1));

// A rewarding button clicked twice, the second time while its page fades out (its buttons
// are still there for 20 frames): the choice and its penalty count once, whatever the gap,
// also when the first click's penalty has just been taken.
TEST_F(Episode, ARewardingChoiceCountsOnceHoweverFastItIsClickedAgain) {
  bootmap({100, 100, 0});
  for (int gap : {1, 2, 10, REWARD_DELAY - 2, REWARD_DELAY - 1}) {
    SCOPED_TRACE("second click " + std::to_string(gap) + " frames later");
    players[1].player_coins = 500;
    players[1].player_episodedone[3] = 0;
    entermap();
    chooseepisode(3);
    harness_until(pageready, 400);
    EpisodeChoice c[2];
    ASSERT_EQ(episodechoices(3, 1, c), 2);
    ASSERT_TRUE(c[1].reward);
    std::string label = adventuretext(3, c[1].line);
    const ButtonReport* b = harness_button(label);
    ASSERT_NE(b, nullptr);
    harness_move(int(b->x), int(b->y));
    harness_frames(1);
    harness_script("down 1");
    harness_frames(1);
    harness_script("up 1");
    harness_frames(gap - 1);
    ASSERT_NE(harness_button(label), nullptr) << "the button has gone already";
    harness_script("down 1");
    harness_frames(1);
    harness_script("up 1");
    harness_frames(1);
    pressbutton(0);  // the closing button of page 3
    harness_until(transitionstarted, 800);
    EXPECT_EQ(players[1].player_coins, 400);
  }
}

// A penalty takes the coins there are and no more.
TEST_F(Episode, APenaltyStopsAtZeroCoins) {
  bootmap({100, 100, 0});
  players[1].player_coins = 120;
  for (int k = 1; k <= 10; k++) players[1].player_powerup[k] = 1;
  chooseepisode(8);
  pressbutton(0);
  harness_until([] { return rewardtimer == 0 && episodepage == 2; }, 100);
  EXPECT_EQ(players[1].player_coins, 0);
  for (int k = 1; k <= 10; k++) EXPECT_EQ(players[1].player_powerup[k], 0);
}

// The reward display: the emblem grows into place, the texts and the button come, and
// without a click it fades and closes the episode after 600 frames.
TEST_F(Episode, TheRewardDisplayRunsItsCourse) {
  bootmap({100, 100, 0});
  players[1].player_coins = 10;
  chooseepisode(7);
  pressbutton(0);  // fish it out: +1 coin
  pressbutton(0);  // yay
  harness_until([] { return rewardframes >= 2; }, 100);
  EXPECT_EQ(soundsplayed("textadventure/cash"), 1);
  harness_until(rewardtextshown, 200);
  float cx = float(halfwidth), cy = float(halfheight);
  EXPECT_TRUE(drawnnear("win.png", cx, cy));
  bool label = false, value = false;
  for (const DrawRecord& d : harness_draws()) {
    if (!d.text) continue;
    label = label || d.str == adventuretext(7, 9) + ":";
    value = value || d.str == adventuretext(7, 10);
  }
  EXPECT_TRUE(label);
  EXPECT_TRUE(value);
  EXPECT_NE(harness_button(adventuretext(0, 2)), nullptr);
  EXPECT_FALSE(episodeframedrawn()) << "the page has faded out";
  harness_until([] { return rewardshow == 0; }, 600);
  EXPECT_EQ(rewardframes, REWARD_FRAMES + 1);
  EXPECT_EQ(fadestate, 1);
  harness_until(transitionstarted, 30);
  EXPECT_EQ(fadestate, 2);
  EXPECT_EQ(players[1].player_coins, 11);
  EXPECT_TRUE(harness_logcontains("rewardtype 1"));
}

// The window's close button while an episode's reward has been given: the exit question
// replaces the episode. Answered No, the map is whole again (its checklist, its music) and
// the point goes straight to its level; answered Yes, the game ends and starts again on the
// same folder with the episode played. Either way the reward was paid once.
TEST_F(Episode, ARewardIsPaidOnceWhenTheExitQuestionInterruptsTheEpisode) {
  struct Case {
    int e;
    bool quit;
  } cases[] = {{1, false}, {1, true}, {4, false}, {4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.e) + (c.quit ? " yes" : " no"));
    bootmap({100, POINTS[c.e], 0});
    players[1].player_coins = 60;
    for (int k = 1; k <= 10; k++) players[1].player_powerup[k] = 0;
    int coins = 60, powerup[11] = {};
    applyepisodeeffect(c.e, coins, powerup);
    chooseepisode(c.e);
    pressbutton(0);
    pressbutton(0);  // the rewarding choice
    harness_until([] { return rewardapplied == 1; }, 100);
    ASSERT_EQ(players[1].player_coins, coins);
    ASSERT_EQ(players[1].player_episodedone[c.e], 1) << "played in the step that rewards it";
    harness_script("close");
    harness_until([] { return popupid == POPUP_EXIT && popupanim == 16; }, 40);
    ASSERT_EQ(popupid, POPUP_EXIT);
    std::string folder = harness_userdir();
    if (c.quit) {
      ASSERT_TRUE(clickbutton(menutext(1, 5)));
      harness_frames(20);
      EXPECT_EQ(quitgame, 1);
      HarnessOptions again;
      again.userdir = folder;
      again.firstrun = false;
      again.args = {"--data", mapdata(pointsfile())};
      harness_boot(again);
      harness_until(harness_atmenu, 3000);
      ASSERT_EQ(currentplayer, 1);
      entermap();
    } else {
      ASSERT_TRUE(clickbutton(menutext(1, 4)));
      harness_until([] { return popupanim == 0; }, 40);
      harness_frames(30);
      EXPECT_EQ(episodeframes, 0);
      EXPECT_EQ(musicname, "menu.ogg") << "the map's own music again";
      EXPECT_EQ(papertargety, 218) << "the checklist is back";
    }
    EXPECT_EQ(players[1].player_coins, coins);
    for (int k = 2; k <= 9; k++) EXPECT_EQ(players[1].player_powerup[k], powerup[k]) << k;
    clickpoint(POINTS[c.e]);
    EXPECT_NE(popupid, POPUP_EPISODE) << "played: the point goes straight to its level";
    EXPECT_EQ(fadestate, 2);
    EXPECT_EQ(players[1].player_coins, coins) << "and pays nothing again";
    ASSERT_EQ(readplayerbytes(16, harness_readfile(playerfilename(1))), 0);
    EXPECT_EQ(players[16].player_coins, coins) << "on disk";
    EXPECT_EQ(players[16].player_episodedone[c.e], 1);
  }
}
