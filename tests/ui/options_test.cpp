// The options popup: the sliders, the three check boxes, and a player's whole way through
// the options and out of the game.
#include "core/display.h"
#include "harness/presses.h"
#include "harness/screens.h"
#include "platform/headless/headless.h"
#include "text/text.h"
#include "uifixture.h"

using namespace uitest;

namespace {

const int knobdx = -92;  // the knob sits at x + volume - 92

// The music (1) or sound (2) knob of the last frame.
const ButtonReport* knob(int which) {
  int n = 0;
  return harness_findbutton([&](const ButtonReport& b) { return b.kind == 5 && ++n == which; });
}

// Presses on the knob, drags the pointer to x (one frame per step) and lets go.
void dragknob(int which, int tox, const std::function<void()>& eachframe = nullptr) {
  const ButtonReport* k = knob(which);
  ASSERT_TRUE(k);
  int y = int(k->y);
  harness_move(int(k->x), y);
  harness_script("down 1");
  uiframe();
  for (int step = 1; step <= 4; step++) {
    harness_move(int(k->x) + (tox - int(k->x)) * step / 4, y);
    uiframe();
    if (eachframe) eachframe();
  }
  harness_script("up 1");
  uiframe();
}

struct Box {
  int dx, dy;
};
const Box boxes[3] = {{-200, 100}, {80, 100}, {-200, 220}};

void clickbox(int n) {
  harness_click(halfwidth + boxes[n - 1].dx, halfheight + boxes[n - 1].dy);
  uiframe();
}

void openoptions() {
  openpopup(100);
  uiframes(16);
}

}  // namespace

TEST_F(Ui, MusicSliderStopsAtTheEndOfItsTrack) {
  musicvolume = 200;
  soundvolume = 100;
  openoptions();
  const ButtonReport* k = knob(1);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->x, halfwidth + 200 + knobdx);
  EXPECT_EQ(k->y, halfheight - 170);

  int passed = 0;
  dragknob(1, halfwidth + 600, [&] { passed = std::max(passed, musicvolume); });
  EXPECT_GT(passed, 300) << "the drag itself runs past the end for a frame";
  uiframe();
  EXPECT_EQ(musicvolume, 300);
  EXPECT_EQ(musicdrag, 0) << "the drag ends with the button";
  EXPECT_EQ(soundvolume, 100) << "the other slider stays";

  dragknob(2, halfwidth - 600);
  uiframe();
  EXPECT_EQ(soundvolume, 0);
  EXPECT_EQ(musicvolume, 300);
}

TEST_F(Ui, KnobHeldOutsideItsTrackKeepsDragging) {
  musicvolume = 150;
  openoptions();
  const ButtonReport* k = knob(1);
  ASSERT_TRUE(k);
  harness_move(int(k->x), int(k->y));
  harness_script("down 1");
  uiframe();
  EXPECT_EQ(musicdrag, 1);
  // Far below the track, over the sound slider: still the music knob that moves.
  harness_move(halfwidth + 50, halfheight - 30);
  uiframe();
  EXPECT_EQ(musicvolume, 50 + 92);
  EXPECT_EQ(sounddrag, 0);
  harness_script("up 1");
  uiframe();
  EXPECT_EQ(musicdrag, 0);
}

TEST_F(Ui, CheckBoxesSwitchPointerAndCoinBounce) {
  struct Case {
    int box;
    int* value;
    int before, after;
  } cases[] = {
      {2, &customcursor, 1, -1}, {2, &customcursor, -1, 1},
      {3, &coinbounce, 1, 0},    {3, &coinbounce, 0, 1},    {3, &coinbounce, 5, 1},
  };
  openoptions();
  for (const Case& c : cases) {
    *c.value = c.before;
    clickbox(c.box);
    EXPECT_EQ(*c.value, c.after) << "box " << c.box << " from " << c.before;
    EXPECT_EQ(mousehit1, 0) << "the box takes the click";
  }
  // The edge of a box is outside it.
  coinbounce = 1;
  harness_click(halfwidth - 200 - 60, halfheight + 220);
  uiframe();
  EXPECT_EQ(coinbounce, 1);
}

TEST_F(Ui, FullScreenBoxSwitchesBothWaysOnADesktopOfAnySize) {
  // A 16:10 panel that offers no mode but its own: full screen covers it as it is.
  headless_setdesktop(1280, 800);
  headless_setmodes({{1280, 800}});
  togglescreensize(0, 0);  // start in the window
  ASSERT_EQ(fullscreen, 0);
  openoptions();

  clickbox(1);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_TRUE(headless_fullscreen());
  EXPECT_EQ(headless_openedw(), 1280);
  EXPECT_EQ(headless_openedh(), 800);
  EXPECT_EQ(screenwidth, 1728);
  EXPECT_EQ(screenmode, 4);

  uiframe();
  clickbox(1);  // the box is where the 1728-wide area puts it
  EXPECT_EQ(fullscreen, 0) << "from full screen back to the window";
  EXPECT_FALSE(headless_fullscreen());
  EXPECT_EQ(headless_openedw(), 800);
  EXPECT_EQ(screenwidth, 1920);
}

TEST_F(Ui, CloseSavesTheSettingsAndTheButtonOpensTheInformationPage) {
  openoptions();
  ASSERT_TRUE(clickbutton(menutext(7, 12)));
  uiframe();
  EXPECT_EQ(popupid, 101);
  EXPECT_EQ(popupanim, 16);

  popupanim = 0;
  uiframe();
  openoptions();
  soundvolume = 77;
  const ButtonReport* cross = harness_buttonofkind(18);
  ASSERT_TRUE(cross);
  EXPECT_EQ(cross->x, halfwidth + 386);
  EXPECT_EQ(cross->y, halfheight - 290);
  harness_click(int(cross->x), int(cross->y));
  uiframe();
  EXPECT_EQ(popupdir, 2);
  EXPECT_EQ(settingsline(4), "77");
}

// A player opens the options from the main menu, moves both sliders, switches the coin
// bounce off and leaves the game through the exit confirmation: the settings file keeps it.
TEST(UiRun, OptionsChangedThenQuitAreInTheSettingsFile) {
  ASSERT_TRUE(harness_bootmenu());
  ensurepictures();
  harness_frames(60);  // the menu's buttons slide into place
  if (!harness_button(menutext(12, 2))) {
    // Without the menu's own buttons the options are opened as its button would.
    openpopup(100);
  } else {
    ASSERT_TRUE(clickbutton(menutext(12, 2)));
  }
  harness_frames(20);
  ASSERT_EQ(popupid, 100) << "the menu runs the popups";
  ASSERT_EQ(popupanim, 16);

  auto drag = [](int which, int tox) {
    const ButtonReport* k = knob(which);
    ASSERT_TRUE(k);
    int y = int(k->y);
    harness_move(int(k->x), y);
    harness_script("down 1");
    harness_frames(1);
    harness_move(tox, y);
    harness_frames(2);
    harness_script("up 1");
    harness_frames(2);
  };
  drag(1, halfwidth - 92 + 40);   // music to 40
  drag(2, halfwidth - 92 + 250);  // sound to 250
  EXPECT_EQ(musicvolume, 40);
  EXPECT_EQ(soundvolume, 250);
  ASSERT_EQ(coinbounce, 1);
  harness_click(halfwidth - 200, halfheight + 220);
  harness_frames(1);
  EXPECT_EQ(coinbounce, 0);

  // The window's close button asks first.
  harness_script("close");
  harness_frames(20);
  ASSERT_EQ(popupid, 99);
  ASSERT_TRUE(clickbutton(menutext(1, 5)));
  harness_frames(30);
  EXPECT_EQ(quitgame, 1);
  EXPECT_EQ(settingsline(3), "40");
  EXPECT_EQ(settingsline(4), "250");
  EXPECT_EQ(settingsline(8), "0");
}
