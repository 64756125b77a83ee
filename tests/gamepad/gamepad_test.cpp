// A gamepad as SDL reports it: SDL's virtual pad, attached while the game runs in a real
// window, is opened and announced; its D-pad moves the focus over the main menu, A opens the
// options there and B closes them; then into the first level, where pulling the pad out
// pauses the game. Needs an X display (the test command starts Xvfb); skips without one. The
// screens with the focus are saved as /tmp/marrowdeck-gamepad/*.png for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "core/actions.h"
#include "core/core.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "map/map.h"
#include "match3/m3screen.h"
#include "players/players.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

const std::string kDir = "/tmp/marrowdeck-gamepad";

bool fadedin() { return fadestate == 1 && fade >= 255; }
bool atmenu() { return screenstate == SCREEN_MENU && fadedin(); }

// The frames of the real main loop. The harness's own passes check invariants that read the
// headless backend's record of the draws, which a window does not keep.
void frames(int n) {
  for (int i = 0; i < n && !quitgame; i++) mainlooppass();
}
void until(bool (*cond)(), int maxframes) {
  for (int i = 0; i < maxframes && !quitgame && !cond(); i++) mainlooppass();
}

// SDL's virtual pad, laid out as a game controller (its buttons and axes in SDL's order).
struct VirtualPad {
  int index = -1;
  SDL_Joystick* joy = nullptr;
  bool attach() {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return false;
    joy = SDL_JoystickOpen(index);
    return joy != nullptr;
  }
  void detach() {
    SDL_JoystickClose(joy);
    joy = nullptr;
    SDL_JoystickDetachVirtual(index);
  }
  // Pressed for two frames, let go for three: as a thumb does.
  void press(int b) {
    SDL_JoystickSetVirtualButton(joy, b, 1);
    frames(2);
    SDL_JoystickSetVirtualButton(joy, b, 0);
    frames(3);
  }
};

// The D-pad towards the button with this label, one press at a time, then A on it.
bool choose(VirtualPad& pad, const std::string& label) {
  for (int tries = 0; tries < 12; tries++) {
    const ButtonReport* want = harness_activebutton(label);
    const ButtonReport* at = focusedbutton();
    if (!want) {
      frames(1);
    } else if (!at) {
      pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first press shows the focus
    } else if (at->label == label) {
      pad.press(SDL_CONTROLLER_BUTTON_A);
      return true;
    } else {
      float dx = want->x - at->x, dy = want->y - at->y;
      pad.press(std::abs(dy) > std::abs(dx)
                    ? (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP)
                    : (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                              : SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    }
  }
  ADD_FAILURE() << "the focus did not reach \"" << label << "\"; it is on \"" << harness_focusedlabel()
                << "\"";
  return false;
}

void shot(const std::string& name) {
  mkdir(kDir.c_str(), 0755);
  frames(1);
  plat_screenshot(kDir + "/" + name + ".png");
}

}  // namespace

TEST(Gamepad, AttachedItDrivesTheMenuAndAPopupAndPulledOutInALevelItPausesTheGame) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  HarnessOptions opt;
  opt.window = true;
  opt.args = {"--data", harness_overlaydata({{"branding/splashconfig.txt", "file none\n"}})};
  harness_boot(opt);
  until(atmenu, 3000);
  ASSERT_TRUE(atmenu());

  VirtualPad pad;
  ASSERT_TRUE(pad.attach()) << SDL_GetError();
  frames(10);
  EXPECT_EQ(plat_padcount(), 1);
  EXPECT_TRUE(harness_logcontains("gamepad connected"));
  EXPECT_EQ(padnoteline, 1);

  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on the play button
  EXPECT_EQ(harness_focusedlabel(), menutext(12, 1));
  EXPECT_EQ(inputdevice, DEVICE_PAD);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(harness_focusedlabel(), menutext(12, 2));
  shot("menu-focus");
  pad.press(SDL_CONTROLLER_BUTTON_A);
  frames(20);
  EXPECT_EQ(popupid, POPUP_OPTIONS);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  shot("options-focus");
  pad.press(SDL_CONTROLLER_BUTTON_B);
  frames(20);
  EXPECT_EQ(popupanim, 0) << "B closes the popup as Escape does";
  EXPECT_EQ(harness_focusedlabel(), menutext(12, 2)) << "the menu has its focus back";

  // Into the first level: a new profile from the play button, its name typed.
  ASSERT_TRUE(choose(pad, menutext(12, 1)));
  frames(20);
  ASSERT_EQ(popupid, POPUP_NAMEENTRY);
  shot("name-keyboard");
  for (const char* ev : {"char 80", "char 97", "char 100", "keydown enter", "char 13"})
    harness_script(ev);
  frames(1);
  harness_script("keyup enter");
  frames(5);
  ASSERT_EQ(popupid, POPUP_COINPLAN);
  ASSERT_TRUE(choose(pad, menutext(9, 4)));
  until([] { return screenstate == SCREEN_STORY && fadedin(); }, 600);
  frames(30);
  ASSERT_TRUE(choose(pad, gametext(19, 1)));  // the story skipped: the first level
  until([] { return screenstate == SCREEN_LEVEL && fadedin(); }, 900);
  ASSERT_EQ(screenstate, SCREEN_LEVEL);
  frames(50);
  ASSERT_EQ(pausestate, -1);

  pad.detach();
  frames(5);
  EXPECT_EQ(plat_padcount(), 0);
  EXPECT_EQ(padnoteline, 2);
  EXPECT_EQ(pausestate, 1) << "the level waits behind its pause panel";
  shot("level-paused");

  // Plugged in again: A ends the pause, Start opens the level menu, its button the map.
  ASSERT_TRUE(pad.attach()) << SDL_GetError();
  frames(5);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(pausestate, -1);
  pad.press(SDL_CONTROLLER_BUTTON_START);
  frames(20);
  ASSERT_EQ(popupid, POPUP_INGAME);
  shot("level-menu");
  ASSERT_TRUE(choose(pad, menutext(13, 3)));
  until([] { return screenstate == SCREEN_MAP && fadedin(); }, 900);
  ASSERT_EQ(screenstate, SCREEN_MAP);
  frames(60);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // shows the focus on the newest point
  const ButtonReport* at = focusedbutton();
  ASSERT_TRUE(at);
  EXPECT_EQ(at->trail, MAP_TRAIL);
  EXPECT_EQ(at->label, "1");
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_TRUE(focusedbutton());
  EXPECT_EQ(focusedbutton()->trail, 0) << "down from the trail to the bottom bar";
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_TRUE(focusedbutton());
  EXPECT_EQ(focusedbutton()->label, "1") << "and back";
  shot("map-focus");
  pad.detach();
}

// A match-three level by the pad: B closes the help it opens with, A answers the move-limit
// question, the D-pad shows the cells' cursor and moves it, A picks the item under it.
TEST(Gamepad, AMatchThreeLevelTakesTheCursorFromTheDPad) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
  HarnessOptions opt;
  opt.window = true;
  opt.args = {"--data", harness_overlaydata({{"branding/splashconfig.txt", "file none\n"}}),
              "--level", "6"};
  harness_boot(opt);
  VirtualPad pad;
  ASSERT_TRUE(pad.attach()) << SDL_GetError();
  until([] { return screenstate == SCREEN_LEVEL && fadedin() && popupanim == 16; }, 3000);
  ASSERT_EQ(screenstate, SCREEN_LEVEL);
  for (int i = 0; i < 6 && (popupid != POPUP_M3MOVES || popupanim != 16); i++) {
    if (popupid != 0 && popupid != POPUP_M3MOVES) pad.press(SDL_CONTROLLER_BUTTON_B);
    frames(30);
  }
  ASSERT_EQ(popupid, POPUP_M3MOVES);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  until([] { return popupanim == 0; }, 100);
  frames(120);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the cursor
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(m3cursorshown, 1);
  shot("match3-cursor");
  pad.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_NE(match3board.swapa, 0) << "A picks the item under the cursor";
  shot("match3-picked");
  pad.detach();
}
