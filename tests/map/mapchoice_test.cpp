// Choosing a point on the map and the play button: which screen comes next, which points can
// be chosen, and what happens to a level left unfinished.
#include <algorithm>

#include "mapfixture.h"
#include "textadventure/textadventure.h"

using namespace maptest;

namespace {

struct RouteCase {
  const char* what;
  int point;
  int type;  // the point's level type
  Progress progress;
  int target;  // the screen the transition heads for; -100: none starts
};

const RouteCase routecases[] = {
    {"point 1 replays the story intro", 1, LEVEL_SOLITAIRE, {1, 1, 0}, SCREEN_STORY},
    {"point 1 replays it from further on too", 1, LEVEL_SOLITAIRE, {30, 12, 0}, SCREEN_STORY},
    {"after the intro only point 1 is open", 2, LEVEL_SOLITAIRE, {1, 1, 0}, -100},
    {"a point beyond the newest stays shut", 9, LEVEL_SOLITAIRE, {8, 8, 0}, -100},
    {"point 2 never passes the shop", 2, LEVEL_SOLITAIRE, {2, 2, 0}, SCREEN_LEVEL},
    {"point 3 goes through the shop", 3, LEVEL_SOLITAIRE, {3, 3, 0}, SCREEN_SHOP},
    {"a later solitaire level goes through the shop", 8, LEVEL_SOLITAIRE, {20, 1, 0}, SCREEN_SHOP},
    {"an unfinished level resumes without the shop", 5, LEVEL_SOLITAIRE, {8, 5, 1}, SCREEN_LEVEL},
    {"a match-three level starts at once", 6, LEVEL_MATCH3, {8, 1, 0}, SCREEN_LEVEL},
    {"a room starts at once", 12, LEVEL_ROOM, {20, 1, 0}, SCREEN_LEVEL},
};

}  // namespace

// Each case rebuilds its profile and sets the point's level type, so the route depends only on the
// case. A shut point leaves the fade idle (state 1) and keeps the marker where the profile put it.
// An open one starts a fade (state 2) towards the case's target and moves the marker to the point.
TEST_F(Map, AChosenPointLeadsToItsScreen) {
  bootmenu();
  for (const RouteCase& c : routecases) {
    SCOPED_TRACE(c.what);
    makeprofile(c.progress);
    leveltype[c.point] = c.type;
    entermap();
    // Both are set to values a click must change, so the checks tell an ignored click from a taken
    // one: a shut point leaves maplevel at 77 and an open one replaces it with the point.
    maplevel = 77;
    quickrestart = 1;
    clickpoint(c.point);
    // -100 is the routecases sign for "no screen"; such a case checks only that nothing moved.
    if (c.target == -100) {
      EXPECT_EQ(fadestate, 1);
      EXPECT_EQ(maplevel, 77);
      EXPECT_EQ(players[1].player_mappoint, c.progress.mappoint);
      continue;
    }
    EXPECT_EQ(fadestate, 2);
    EXPECT_EQ(fadetarget, c.target);
    EXPECT_EQ(maplevel, c.point);
    EXPECT_EQ(players[1].player_mappoint, c.point);
    EXPECT_EQ(quickrestart, 0) << "the level screen loads its images afresh";
  }
}

// Every case starts from the same unfinished level on point 5, with score 120, 35 coins, a taken
// card and an order of size 4. Only choosing point 5 again keeps them; any other point clears
// them, yet the order's timer keeps its 17 in all three cases.
TEST_F(Map, ChoosingAnotherPointGivesUpTheUnfinishedLevel) {
  struct Case {
    const char* what;
    int point;
    bool kept;
    int target;
  } cases[] = {
      {"the same point resumes it", 5, true, SCREEN_LEVEL},
      {"a later point gives it up", 7, false, SCREEN_SHOP},
      {"an earlier point gives it up", 2, false, SCREEN_LEVEL},
  };
  bootmenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The profile is made afresh each case, so a level given up in one case cannot leak into the
    // next.
    makeprofile({8, 5, 1});
    players[1].player_levelscore = 120;
    players[1].player_levelcoins = 35;
    players[1].board.card_taken[4] = 1;
    players[1].m3.player_ordertimer[3] = 17;
    players[1].m3.player_ordersize[3] = 4;
    entermap();
    clickpoint(c.point);
    EXPECT_EQ(fadetarget, c.target);
    // adload reads 1 only when the unfinished level is resumed.
    EXPECT_EQ(players[1].adload, c.kept ? 1 : 0);
    EXPECT_EQ(players[1].player_levelscore, c.kept ? 120 : 0);
    EXPECT_EQ(players[1].player_levelcoins, c.kept ? 35 : 0);
    EXPECT_EQ(players[1].board.card_taken[4], c.kept ? 1 : 0);
    EXPECT_EQ(players[1].m3.player_ordersize[3], c.kept ? 4 : 0);
    EXPECT_EQ(players[1].m3.player_ordertimer[3], 17) << "the orders' timers stay";
  }
}

TEST_F(Map, ThePlayButtonStartsTheNewestPoint) {
  struct Case {
    const char* what;
    Progress progress;
    int label;  // menu text 14/label
    int target;
    bool kept;
  } cases[] = {
      {"a level left on an older point is given up", {8, 3, 1}, 6, SCREEN_SHOP, false},
      {"a level left on the newest point resumes", {8, 8, 1}, 6, SCREEN_LEVEL, true},
      {"point 2 never passes the shop", {2, 1, 0}, 6, SCREEN_LEVEL, false},
      {"once level 100 is won it plays the outro again", {101, 100, 0}, 10, SCREEN_OUTRO, false},
  };
  bootmenu();
  // The two labels must differ, or the outro case would click the same button as the others and
  // prove nothing.
  ASSERT_NE(menutext(14, 6), menutext(14, 10));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeprofile(c.progress);
    entermap();
    harness_frames(1);
    ASSERT_TRUE(clickbutton(menutext(14, c.label)));
    EXPECT_EQ(fadestate, 2);
    EXPECT_EQ(fadetarget, c.target);
    // The marker stays on the map's last point when the button goes on to the outro.
    EXPECT_EQ(players[1].player_mappoint, std::min(c.progress.maxlevel, 100));
    EXPECT_EQ(maplevel, c.progress.maxlevel);
    EXPECT_EQ(players[1].adload, c.kept ? 1 : 0);
  }
}

// The album button opens its popup without starting a fade; the menu button starts a fade to the
// menu.
TEST_F(Map, TheMenuAndStickerButtons) {
  bootmap({5, 5, 0});
  ASSERT_TRUE(clickbutton(menutext(14, 11)));
  EXPECT_EQ(popupid, POPUP_ALBUM);
  EXPECT_EQ(fadestate, 1);
  // The popup is shut by hand so the next click reaches the map's buttons and not the album.
  popupanim = popupid = 0;
  harness_frames(1);
  ASSERT_TRUE(clickbutton(menutext(14, 4)));
  EXPECT_EQ(fadestate, 2);
  EXPECT_EQ(fadetarget, SCREEN_MENU);
}

// Episodes sit at 10 and every tenth point from 30 to 90, so 20, 100 and 101 give 0.
TEST_F(Map, EpisodesBelongToPoints10And30To90) {
  for (int n = 0; n <= 101; n++) {
    bool episode = n == 10 || (n >= 30 && n <= 90 && n % 10 == 0);
    EXPECT_EQ(episodeat(n), episode ? 1 : 0) << "point " << n;
  }
  // An episode point wears the episode icon whatever its level; point 20 does not.
  bootmap({40, 40, 0});
  for (int n : {10, 20, 30}) {
    centreon(n);
    harness_frames(1);
    // The marker's x is taken on screen after centring, so the icon search looks where the point
    // is drawn.
    float x = float(pointscreenx(n)), y = float(mappoint_y[n]);
    // An episode point must show m4.png and not m1.png; a plain point shows the reverse.
    EXPECT_EQ(drawnnear("m4.png", x, y), episodeat(n) == 1) << "point " << n;
    EXPECT_EQ(drawnnear("m1.png", x, y), episodeat(n) == 0) << "point " << n;
  }
}

TEST_F(Map, AnEpisodePointWithoutAnEpisodeToShowStartsItsLevel) {
  // Point 10's episode has been played: the point goes on to its level.
  bootmap({12, 12, 0});
  // With episode 1 marked done, neither a popup nor the text adventure opens, and the fade heads
  // for the shop.
  players[1].player_episodedone[1] = 1;
  clickpoint(10);
  EXPECT_EQ(popupid, 0);
  EXPECT_EQ(textadventurepoint, 0);
  EXPECT_EQ(fadetarget, SCREEN_SHOP);
}

TEST_F(Map, PointsCannotBeChosenWhileAPopupIsOpen) {
  bootmap({8, 8, 0});
  openpopup(POPUP_OPTIONS);
  // Twenty frames give the options popup time to open before the click, which must then leave the
  // fade idle and the marker on 8.
  harness_frames(20);
  clickpoint(4);
  EXPECT_EQ(fadestate, 1);
  EXPECT_EQ(players[1].player_mappoint, 8);
}
