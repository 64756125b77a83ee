// The screen table: every screen can be entered, and on every one of them the window's close
// button brings up the exit confirmation, which answers and ends the game. The same --seed
// deals the same whatever the effects drew before.
#include <gtest/gtest.h>

#include <vector>

#include "core/core.h"
#include "core/screens.h"
#include "effects/effects.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "harness/screens.h"
#include "menu/menu.h"
#include "rng.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

bool steadymenu() { return screenstate == SCREEN_MENU && fade >= 255 && menuframes > 20; }
int wanted = 0;
bool steadyonwanted() { return harness_settledon(wanted); }

// Brings the game to screen `state` the way it gets there in play: the branding pages and
// the loading screen come by themselves, the others through the transition from the menu.
void enter(int state) {
  harness_boot();
  wanted = state;
  if (state != SCREEN_BRANDING && state != SCREEN_LOADING) {
    harness_until(steadymenu, 3000);
    ASSERT_TRUE(steadymenu());
    if (state != SCREEN_MENU) starttransition(state);
  }
  harness_until(steadyonwanted, 3000);
  ASSERT_EQ(screenstate, state);
}

}  // namespace

TEST(Screens, CloseButtonAsksBeforeQuittingOnEveryScreen) {
  for (int i = 0; i < screentablesize; i++) {
    const ScreenEntry& s = screentable[i];
    SCOPED_TRACE(s.name);
    enter(s.state);
    harness_script("close");
    harness_frames(20);
    ASSERT_EQ(popupid, POPUP_EXIT);
    EXPECT_EQ(screenstate, s.state) << "the question holds the screen";
    const ButtonReport* yes = harness_button(menutext(1, 5));
    ASSERT_NE(yes, nullptr) << "the exit confirmation is drawn";
    ASSERT_NE(harness_button(menutext(1, 4)), nullptr);
    harness_click(int(yes->x), int(yes->y));
    harness_frames(12);
    EXPECT_EQ(quitgame, 1);
  }
}

TEST(Screens, CloseThenNoGoesBackToTheScreen) {
  enter(SCREEN_MAP);
  harness_script("close");
  harness_frames(20);
  const ButtonReport* no = harness_button(menutext(1, 4));
  ASSERT_NE(no, nullptr);
  harness_click(int(no->x), int(no->y));
  harness_frames(20);
  EXPECT_EQ(popupid, POPUP_NONE);
  EXPECT_EQ(quitgame, 0);
  EXPECT_EQ(screenstate, SCREEN_MAP);
}

TEST(Screens, EveryStateOfTheTableIsFoundAndOthersAreNot) {
  for (int i = 0; i < screentablesize; i++)
    EXPECT_EQ(findscreen(screentable[i].state), &screentable[i]);
  EXPECT_EQ(findscreen(SCREEN_NONE), nullptr);
  EXPECT_EQ(findscreen(SCREEN_QUIT), nullptr);
  EXPECT_EQ(findscreen(7), nullptr);
}

namespace {
std::vector<int> dealvalues(int level) {
  Rng r;
  rngseed(r, levelseed(level));
  std::vector<int> v;
  for (int i = 0; i < 60; i++) v.push_back(rngrange(r, 1, 52));
  return v;
}
}  // namespace

TEST(Screens, TheSameSeedDealsTheSameWhateverTheEffectsDrew) {
  harness_boot(HarnessOptions{"", true, {"--seed", "77"}});
  std::vector<int> quiet = dealvalues(5);
  std::vector<int> replay = dealvalues(5);
  EXPECT_NE(quiet, replay) << "a level set up again is dealt anew";

  harness_boot(HarnessOptions{"", true, {"--seed", "77"}});
  harness_until(steadymenu, 3000);  // thunder, sparks, smoke and headline glitter
  for (int i = 0; i < 500; i++) spawncardburst(float(rnd(0, 1920)), float(rnd(0, 1080)));
  harness_frames(100);
  EXPECT_EQ(dealvalues(5), quiet);
  EXPECT_EQ(dealvalues(5), replay);

  harness_boot(HarnessOptions{"", true, {"--seed", "78"}});
  EXPECT_NE(dealvalues(5), quiet);
}
