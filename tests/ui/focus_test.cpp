// The focus of the keyboard and the gamepad: moving over a screen's buttons, pressing them,
// a popup taking it and giving it back, sliders and check boxes, the mouse hiding it, and
// the gamepad's buttons, stick, hot-plugging and message, all through the real input layer.
#include <vector>

#include "core/actions.h"
#include "core/settings.h"
#include "text/text.h"
#include "uifixture.h"

using namespace uitest;

namespace {

// A screen of nine buttons in a three-by-three grid, "a" to "i" row by row; `pressed` keeps
// the labels of the buttons pressed.
std::vector<std::string> pressed;
void gridscreen() {
  const char* labels = "abcdefghi";
  for (int i = 0; i < 9; i++) {
    std::string l(1, labels[i]);
    if (button(660.0f + 300 * (i % 3), 340.0f + 200 * (i / 3), 3, 1, l) == 3)
      pressed.push_back(l);
  }
}

std::string focused() {
  const ButtonReport* b = focusedbutton();
  return b ? b->label : "";
}

// A key pressed and let go, a frame each (the press acts in the first).
void key(const std::string& name, const std::function<void()>& screen = gridscreen) {
  harness_keydown(name);
  uiframe(screen);
  harness_keyup(name);
  uiframe(screen);
}

void pad(const std::string& button, const std::function<void()>& screen = gridscreen) {
  harness_script("paddown 7 " + button);
  uiframe(screen);
  harness_script("padup 7 " + button);
  uiframe(screen);
}

}  // namespace

TEST_F(Ui, ArrowsMoveTheFocusToTheNearestButtonThatWay) {
  struct Case {
    std::vector<std::string> keys;
    std::string where;
  } cases[] = {
      {{}, "a"},  // the first press only shows the focus, on the first button
      {{"right"}, "b"},
      {{"right", "right", "right"}, "c"},  // no button further: it stays
      {{"down", "down", "right"}, "h"},
      {{"down", "right", "up"}, "b"},
      {{"left", "up"}, "a"},
      {{"down", "down", "down", "right", "right", "left"}, "h"},
  };
  for (const Case& c : cases) {
    resetfocus();
    pressed.clear();
    harness_move(10, 10);
    uiframes(2, gridscreen);
    ASSERT_EQ(focused(), "") << "hidden until a key is pressed";
    key("down");
    for (const std::string& k : c.keys) key(k);
    EXPECT_EQ(focused(), c.where) << ::testing::PrintToString(c.keys);
    EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
  }
  key("enter");
  EXPECT_EQ(pressed, std::vector<std::string>{"h"});
  key("space");
  EXPECT_EQ(pressed.size(), 2u) << "Space presses as Enter does";
}

TEST_F(Ui, TheMouseHidesTheFocusAndTheNextKeyOnlyShowsItAgain) {
  uiframes(2, gridscreen);
  key("down");
  key("right");
  ASSERT_EQ(focused(), "b");
  harness_move(300, 300);
  uiframe(gridscreen);
  EXPECT_EQ(focused(), "");
  pressed.clear();
  key("enter");
  EXPECT_EQ(focused(), "b") << "shown again where it was";
  EXPECT_TRUE(pressed.empty()) << "the first press only shows it";
  // The ring is drawn at the four corners of the focused button.
  EXPECT_EQ(drawsof("focuscorner").size(), 4u);
}

TEST_F(Ui, APopupTakesTheFocusAndGivesItBackWhenItCloses) {
  uiframes(2, gridscreen);
  key("down");
  key("down");
  ASSERT_EQ(focused(), "d");
  openpopup(POPUP_EXIT);
  uiframes(16, gridscreen);
  key("down");  // the popup's own focus starts on its first button
  const ButtonReport* inpopup = focusedbutton();
  ASSERT_TRUE(inpopup);
  EXPECT_EQ(inpopup->group, 2);
  key("escape");
  uiframes(20, gridscreen);
  ASSERT_EQ(popupanim, 0);
  uiframe(gridscreen);
  EXPECT_EQ(focused(), "d");
}

TEST_F(Ui, OptionsSlidersMoveWithLeftAndRightAndCheckBoxesToggleWithEnter) {
  musicvolume = 150;
  coinbounce = 1;
  openpopup(POPUP_OPTIONS);
  uiframes(16);
  key("down", nullptr);
  const ButtonReport* f = focusedbutton();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->kind, 5) << "the music knob first";
  key("right", nullptr);
  key("right", nullptr);
  EXPECT_EQ(musicvolume, 180);
  key("left", nullptr);
  EXPECT_EQ(musicvolume, 165);
  // Down to the sound knob, then to the check boxes: the pointer's box below it, the full
  // screen's left of that, the coin bounce's below.
  key("down", nullptr);
  EXPECT_EQ(focusedbutton()->kind, 5);
  key("down", nullptr);
  EXPECT_EQ(focusedbutton()->label, menutext(7, 9));
  key("left", nullptr);
  EXPECT_EQ(focusedbutton()->label, menutext(7, 6));
  key("down", nullptr);
  f = focusedbutton();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->label, menutext(7, 13));
  key("enter", nullptr);
  EXPECT_EQ(coinbounce, 0);
  key("enter", nullptr);
  EXPECT_EQ(coinbounce, 1);
  EXPECT_EQ(musicvolume, 165) << "the knob kept its place while the focus left it";
}

TEST_F(Ui, AGamepadMovesAndPressesAsTheKeysDoAndBGoesBack) {
  harness_script("padadd 7 Test Pad");
  uiframe(gridscreen);
  EXPECT_TRUE(harness_logcontains("gamepad connected: Test Pad"));
  EXPECT_EQ(padnoteline, 1);
  uiframe(gridscreen);
  bool message = false;
  for (const DrawRecord& d : harness_draws())
    message = message || (d.text && d.str == menutext(PADNOTE_SECTION, 1));
  EXPECT_TRUE(message) << "the message shows at the top of the screen";

  pad("down");
  pad("right");
  pad("down");
  EXPECT_EQ(focused(), "e");
  EXPECT_EQ(inputdevice, DEVICE_PAD);
  pressed.clear();
  pad("a");
  EXPECT_EQ(pressed, std::vector<std::string>{"e"});

  // The stick leans: one step, and one more only after it came back.
  harness_script("padaxis 7 leftx 30000");
  uiframe(gridscreen);
  harness_script("padaxis 7 leftx 20000");
  uiframe(gridscreen);
  EXPECT_EQ(focused(), "f");
  harness_script("padaxis 7 leftx -30000");
  uiframe(gridscreen);
  harness_script("padaxis 7 leftx 0");
  uiframe(gridscreen);
  EXPECT_EQ(focused(), "e");

  // B is Escape: it closes a popup.
  openpopup(POPUP_EXIT);
  uiframes(16, gridscreen);
  harness_script("paddown 7 b");
  uiframe(gridscreen);
  EXPECT_EQ(popupdir, 2);
  harness_script("padup 7 b");
}

TEST_F(Ui, AHeldDirectionRepeatsAfterAPause) {
  struct Case {
    std::string down, up;
    int frames;
    std::string where;
  } cases[] = {
      {"keydown right", "keyup right", ACTION_REPEAT_AFTER - 1, "b"},
      {"keydown right", "keyup right", ACTION_REPEAT_AFTER + 1, "c"},
      {"paddown 7 right", "padup 7 right", ACTION_REPEAT_AFTER + 1, "c"},
      {"padaxis 7 leftx 32767", "padaxis 7 leftx 0", ACTION_REPEAT_AFTER + 1, "c"},
  };
  harness_script("padadd 7 Test Pad");
  for (const Case& c : cases) {
    resetfocus();
    uiframes(2, gridscreen);
    key("down");  // shows the focus on "a"
    harness_script(c.down);
    uiframes(c.frames, gridscreen);
    harness_script(c.up);
    uiframe(gridscreen);
    EXPECT_EQ(focused(), c.where) << c.down << " for " << c.frames << " frames";
  }
}

TEST_F(Ui, PadsComingAndGoingAreToldAndAFocusGoesOnWithoutThem) {
  harness_script("padadd 3 First");
  harness_script("padadd 4 Second");
  uiframe(gridscreen);
  EXPECT_EQ(plat_padcount(), 2);
  harness_script("paddown 4 right");  // the second is the one in use, held to the right
  uiframe(gridscreen);
  harness_script("padremove 3");
  uiframe(gridscreen);
  EXPECT_EQ(padnoteline, 2);
  EXPECT_TRUE(plat_paddown(PB_RIGHT)) << "the pad in use still holds its button";
  harness_script("padremove 4");
  uiframe(gridscreen);
  EXPECT_EQ(plat_padcount(), 0);
  EXPECT_FALSE(plat_paddown(PB_RIGHT)) << "a pad that is gone holds nothing";
  std::string before = focused();
  uiframes(ACTION_REPEAT_AFTER + 5, gridscreen);
  EXPECT_EQ(focused(), before) << "no direction goes on repeating";
  // Input from a pad the game was never told of is not taken.
  harness_script("paddown 9 a");
  uiframe(gridscreen);
  EXPECT_FALSE(plat_paddown(PB_A));
}
