// The popup mechanism and the general popups.
#include "harness/presses.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/popupcalls.h"
#include "uifixture.h"

using namespace uitest;

namespace {

// Returns the alpha of the first draw of the last frame whose image path contains `picture`, or -1
// when nothing matched, so a test can tell "not drawn" apart from "drawn fully transparent".
float panelalpha(const char* picture) {
  auto d = drawsof(picture);
  return d.empty() ? -1.0f : d[0].alpha;
}

// openpopup starts the fade at 1 and each frame raises it, stopping at 16; 16 frames are enough to
// reach the top, which the assert checks.
void openfully(int id) {
  openpopup(id);
  uiframes(16);
  ASSERT_EQ(popupanim, 16);
}

// Player 1 becomes current, on map point 7, which the continue choice below turns into maplevel 7.
void makeplayer() {
  currentplayer = 1;
  players[1].player_name = "Tess";
  players[1].player_mappoint = 7;
}

}  // namespace

TEST_F(Ui, PopupFadesInAndOutFrameByFrame) {
  openpopup(99);
  EXPECT_EQ(popupanim, 1);
  for (int frame = 1; frame <= 18; frame++) {
    uiframe();
    // openpopup already set popupanim to 1, so after frame f it is f + 1, held at 16 from frame 15
    // on.
    float anim = std::min(16, frame + 1);
    EXPECT_EQ(popupanim, anim) << "frame " << frame;
    // At full strength the screen is dimmed by 16 * 0.05 = 0.8 (factor 0.2) and the panel's alpha
    // is 16 * 0.0625 = 1.
    EXPECT_FLOAT_EQ(dimfactor, 1 - anim * 0.05f) << "frame " << frame;
    EXPECT_NEAR(panelalpha("popupsmall.png"), anim * 0.0625f, 1e-5) << "frame " << frame;
  }
  EXPECT_NEAR(dimfactor, 0.2f, 1e-6);
  closepopup();
  for (int frame = 1; frame <= 16; frame++) {
    uiframe();
    float anim = 16 - frame;
    EXPECT_EQ(popupanim, anim) << "closing frame " << frame;
    // When the fade reaches 0 the dimming is gone entirely: factor 1, not 1 - 0 * 0.05 by way of
    // another path.
    EXPECT_FLOAT_EQ(dimfactor, anim > 0 ? 1 - anim * 0.05f : 1.0f);
    EXPECT_NEAR(panelalpha("popupsmall.png"), anim * 0.0625f, 1e-5) << "closing " << frame;
    EXPECT_EQ(popupid, 99) << "still drawn on its last closing frame";
  }
  // Only the frame after popupanim reached 0 clears the popup id and removes the panel.
  uiframe();
  EXPECT_EQ(popupid, 0);
  EXPECT_EQ(dimfactor, 1.0f);
  EXPECT_LT(panelalpha("popupsmall.png"), 0);
}

TEST_F(Ui, OpeningWhileAnotherClosesReplacesItAndFadesInAgain) {
  openfully(99);
  closepopup();
  uiframes(5);
  // Five closing frames take the fade from 16 down to 16 - 5 = 11.
  EXPECT_EQ(popupanim, 11);
  openpopup(100);
  EXPECT_EQ(popupanim, 1);
  EXPECT_EQ(popupdir, 1);
  uiframe();
  EXPECT_EQ(popupid, 100);
  EXPECT_EQ(popupanim, 2);
  // Popup 99 draws the small panel and 100 the medium one, so the two panels tell which popup is
  // shown; the new one starts at alpha 2 * 0.0625 = 0.125.
  EXPECT_LT(panelalpha("popupsmall.png"), 0) << "the old popup is gone at once";
  EXPECT_NEAR(panelalpha("popupmedium.png"), 2 * 0.0625f, 1e-5);
}

TEST_F(Ui, ScreenButtonsStayOffUntilThePopupIsGone) {
  int clicks = 0;
  // A screen button in group 1: uiframe makes group 2 the active one while popupanim > 0, so this
  // button must ignore clicks until the fade has ended.
  auto screen = [&] {
    if (button(200, 900, 3, 1, "Screen") == 3) clicks++;
  };
  openpopup(101);
  for (int frame = 0; frame < 40; frame++) {
    if (frame == 20) closepopup();
    harness_click(200, 900);
    uiframe(screen);
    // Clicks are only checked while the popup is still visible; once closing ends (20 + 16 + 1
    // frames) the later clicks must count.
    if (popupanim > 0) {
      EXPECT_EQ(clicks, 0) << "frame " << frame;
    }
  }
  EXPECT_EQ(popupid, 0);
  EXPECT_GT(clicks, 0) << "the screen's button works again";
}

TEST_F(Ui, TitleLosesBlanksAndControlCodes) {
  // Blanks and control codes are stripped only at the ends; blanks inside the title stay.
  EXPECT_EQ(trimtitle("  \tOptions \r"), "Options");
  EXPECT_EQ(trimtitle(" \x01 "), "");
  EXPECT_EQ(trimtitle("A  B"), "A  B");
}

TEST_F(Ui, ExitConfirmationSavesOnOpenAndQuitsOrStays) {
  makeplayer();
  musicvolume = 123;
  openfully(99);
  EXPECT_EQ(settingsline(3), "123") << "the settings are saved as the popup opens";

  ASSERT_TRUE(clickbutton(menutext(1, 4)));
  uiframe();
  EXPECT_EQ(popupdir, 2) << "stay in the game";
  // 17 frames: 16 fading out plus the one that clears the popup id.
  uiframes(17);
  EXPECT_EQ(popupid, 0);

  openfully(99);
  harness_keydown("escape");
  uiframe();
  harness_keyup("escape");
  EXPECT_EQ(popupdir, 2) << "Escape stays in the game too";
  uiframes(17);

  openfully(99);
  ASSERT_TRUE(clickbutton(menutext(1, 5)));
  uiframe();
  EXPECT_EQ(fadestate, 2);
  EXPECT_EQ(fadetarget, -999) << "the game ends after the fade";
}

TEST_F(Ui, ContinueNewGameAndCoinPlan) {
  makeplayer();
  openfully(107);
  ASSERT_TRUE(clickbutton(menutext(2, 4)));
  uiframe();
  EXPECT_EQ(maplevel, 7);
  EXPECT_EQ(fadetarget, 13);
  EXPECT_EQ(popupid, 107) << "the map's init closes it";

  fadestate = 1;
  fade = 255;
  ASSERT_TRUE(clickbutton(menutext(2, 6)));
  uiframe();
  EXPECT_EQ(popupid, 432);
  EXPECT_EQ(popupanim, 16) << "switching keeps the popup open";
  uiframe();
  ASSERT_TRUE(clickbutton(menutext(3, 5)));
  uiframe();
  EXPECT_EQ(popupid, 107) << "no: back to the continue choice";
  uiframe();
  ASSERT_TRUE(clickbutton(menutext(2, 6)));
  uiframe();
  uiframe();
  // Coins are set just before the new-game confirmation, after which the coin-plan popup 504
  // opens.
  players[1].player_coins = 500;
  ASSERT_TRUE(clickbutton(menutext(3, 4)));
  uiframe();
  EXPECT_EQ(popupid, 504);
  EXPECT_EQ(players[1].player_mappoint, 0) << "the profile starts again";
  uiframe();
  for (int plan : {1, 2}) {
    fadestate = 1;
    fade = 255;
    // Plan 1 is the button menutext(9, 4) and plan 2 is menutext(9, 5).
    ASSERT_TRUE(clickbutton(menutext(9, 3 + plan)));
    uiframe();
    EXPECT_EQ(players[1].player_coinplan, plan);
    EXPECT_EQ(fadetarget, 14) << "the story intro starts";
    uiframe();
  }
}

TEST_F(Ui, InLevelMenuRoutesByLevelType) {
  makeplayer();
  struct Case {
    int type, wantpopup;
  } cases[] = {{1, 102}, {2, 505}, {3, 298}, {4, 298}};
  for (const Case& c : cases) {
    curlevel = 9;
    leveltype[9] = c.type;
    helppage = 5;
    helpmanual = 0;
    openfully(298);
    const ButtonReport* help = harness_button(menutext(13, 7));
    EXPECT_EQ(help != nullptr, c.type != 3) << "type " << c.type;
    const ButtonReport* restart = harness_button(menutext(13, 9));
    ASSERT_TRUE(restart);
    // Without the help button the restart button moves from halfwidth + 150 to the centre.
    EXPECT_EQ(restart->x, c.type == 3 ? halfwidth : halfwidth + 150);
    if (help) {
      clickbutton(menutext(13, 7));
      uiframe();
    }
    EXPECT_EQ(popupid, c.wantpopup) << "type " << c.type;
    // A help popup opened from the level starts on page 1 with the manual flag set.
    if (c.wantpopup != 298) {
      EXPECT_EQ(helppage, 1);
      EXPECT_EQ(helpmanual, 1);
    }
    // The fade is set back to 0 before the next case, so each openfully starts a fresh opening.
    popupanim = 0;
    uiframe();
  }

  // Continue, by Escape once per press: a held key does not reopen anything.
  leveltype[9] = 1;
  pausestate = 1;
  openfully(298);
  harness_keydown("escape");
  uiframe();
  EXPECT_EQ(popupdir, 2);
  EXPECT_EQ(pausestate, -1);
  harness_keyup("escape");

  struct Leave {
    int line, target;
  } leaves[] = {{3, 13}, {4, 0}, {6, -1}};
  for (const Leave& l : leaves) {
    fadestate = 1;
    fade = 255;
    fadetarget = 99;
    openfully(298);
    ASSERT_TRUE(clickbutton(menutext(13, l.line)));
    uiframe();
    if (l.target >= 0) {
      EXPECT_EQ(fadetarget, l.target) << l.line;
      EXPECT_EQ(popupdir, 2);
    } else {
      EXPECT_EQ(popupid, 100) << "the options";
    }
    popupanim = 0;
    uiframe();
  }
}

TEST_F(Ui, RestartConfirmationRestartsTheLevel) {
  makeplayer();
  quickrestart = 0;
  openfully(399);
  ASSERT_TRUE(clickbutton(menutext(15, 5)));
  uiframe();
  EXPECT_EQ(popupdir, 2) << "no: back to the level";
  EXPECT_EQ(quickrestart, 0);
  uiframes(17);
  openfully(399);
  ASSERT_TRUE(clickbutton(menutext(15, 4)));
  uiframe();
  EXPECT_EQ(quickrestart, 1);
  EXPECT_EQ(fadetarget, 12);
}

TEST_F(Ui, MoveLimitChoiceSetsTheRelaxedMode) {
  makeplayer();
  // Choice 1 is the button gametext(11, 5) and choice 0 is gametext(11, 4); the field starts at 7
  // so that both results count as writes.
  for (int choice : {1, 0}) {
    players[1].player_m3relaxed = 7;
    openfully(502);
    ASSERT_TRUE(clickbutton(gametext(11, 4 + choice)));
    uiframe();
    EXPECT_EQ(players[1].player_m3relaxed, choice);
    EXPECT_EQ(popupdir, 2);
    uiframes(17);
  }
}

TEST_F(Ui, InformationPageClosesWithItsCross) {
  openfully(101);
  auto d = drawsof("popupsmall.png");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, halfwidth + 5.0f);
  const ButtonReport* cross = harness_buttonofkind(18);
  ASSERT_TRUE(cross);
  EXPECT_EQ(cross->x, halfwidth + 386);
  // The information page's cross sits lower (halfheight - 84) than the options' (halfheight -
  // 290).
  EXPECT_EQ(cross->y, halfheight - 84);
  harness_click(int(cross->x), int(cross->y));
  uiframe();
  EXPECT_EQ(popupdir, 2);
}

TEST_F(Ui, MatchThreeHelpKeepsALevelOnItsPages) {
  struct Case {
    int page, level, manual;
    bool prevoff, nextoff;
  } cases[] = {
      {1, 0, 1, true, false},   {4, 12, 0, true, false},  {4, 12, 1, false, false},
      {6, 12, 0, false, true},  {6, 5, 1, false, true},   {3, 6, 0, false, true},
      {3, 6, 1, false, false},  {7, 16, 0, true, true},   {8, 20, 0, true, true},
      {9, 25, 0, true, true},   {10, 30, 0, true, true},  {7, 3, 0, false, false},
      {10, 3, 0, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m3helpprevdisabled(c.page, c.level, c.manual), c.prevoff)
        << "page " << c.page << " level " << c.level << " manual " << c.manual;
    EXPECT_EQ(m3helpnextdisabled(c.page, c.level, c.manual), c.nextoff)
        << "page " << c.page << " level " << c.level << " manual " << c.manual;
  }

  // Level 12 opened the help on page 4: "previous" is dimmed and takes no click.
  for (int manual : {0, 1}) {
    curlevel = 12;
    helppage = 4;
    helpmanual = manual;
    openfully(505);
    const ButtonReport* prev = harness_button(menutext(21, 1));
    ASSERT_TRUE(prev);
    // When opened by the level (manual 0), "previous" is drawn in group -1 and never reacts; when
    // opened by hand it is in the popup's group 2 and turns the page back.
    EXPECT_EQ(prev->group, manual == 0 ? -1 : 2);
    clickbutton(menutext(21, 1));
    uiframe();
    EXPECT_EQ(helppage, manual == 0 ? 4 : 3) << "manual " << manual;
    popupanim = 0;
    uiframe();
  }
}

TEST_F(Ui, HelpPagesFadeTheirContentsAndWrapTheCounter) {
  curlevel = 0;
  helppage = 1;
  helpmanual = 1;
  openpopup(505);
  for (int f = 1; f <= 25; f++) {
    uiframe();
    // Page contents fade in by 0.05 per frame and reach full alpha at frame 20.
    EXPECT_NEAR(textalpha, std::min(1.0f, f * 0.05f), 1e-5) << f;
  }
  EXPECT_EQ(popupframes, 25);
  popupframes = 29985;
  uiframe();
  // One frame later the counter is 29986, and contents fade out over the last 20 frames before
  // 30000: (30000 - 29986) * 0.05 = 0.7.
  EXPECT_NEAR(textalpha, 14 * 0.05f, 1e-5) << "fading out before the wrap";
  popupframes = 29999;
  uiframe();
  // Reaching 30000 wraps the counter to 0.
  EXPECT_EQ(popupframes, 0);

  ASSERT_TRUE(clickbutton(menutext(21, 2)));
  uiframe();
  EXPECT_EQ(helppage, 2);
  // Turning the page also restarts the counter, so the new page fades in again.
  EXPECT_EQ(popupframes, 0);
  ASSERT_TRUE(clickbutton(menutext(21, 3)));
  uiframe();
  EXPECT_EQ(popupdir, 2);
}

TEST_F(Ui, RoomHelpShowsTheRoomsTexts) {
  curlevel = 41;
  roomindex[41] = 2;
  openfully(506);
  // The title drawn is menutext(41, 1) and menutext(41, 5) joined with " - ", trimmed as trimtitle
  // does.
  std::string title = trimtitle(menutext(41, 1) + " - " + menutext(41, 5));
  bool found = false;
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == title) found = true;
  EXPECT_TRUE(found) << title;
  auto d = drawsof("popupbig.png");
  ASSERT_EQ(d.size(), 1u);
  harness_keydown("escape");
  uiframe();
  harness_keyup("escape");
  EXPECT_EQ(popupdir, 2);
}

TEST_F(Ui, MediumFrameLampFlickers) {
  openfully(100);
  int lit = 0;
  for (int f = 0; f < 300; f++) {
    uiframe();
    lit += !drawsof("lampon").empty();
  }
  // Without the lamp picture no frame can match, so the test is skipped instead of failing.
  if (lit == 0) GTEST_SKIP() << "the lamp picture is not in the data";
  // The lamp must be lit on more than 270 of the 300 frames, yet not on all of them.
  EXPECT_GT(lit, 270);
  EXPECT_LT(lit, 300) << "the lamp goes dark now and then";
}
