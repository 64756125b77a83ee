// A player without a mouse: from the main menu through the player list, a new profile, the
// coin plan and the story into the first level, a card played there, out through the level
// menu to the map and in again, with key presses alone through the real main loop (no pointer event in the whole run); then the
// same start with a gamepad (the name typed on its keyboard), whose loss in the level pauses
// it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/actions.h"
#include "core/core.h"
#include "core/settings.h"
#include "platform/input.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "map/map.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

bool fadedin() { return fadestate == 1 && fade >= 255; }
bool atmenu() { return screenstate == SCREEN_MENU && fadedin(); }

// How a player presses: the keyboard's keys, or the pad's buttons for the same actions.
struct Device {
  bool pad;
  std::string up, down, left, right, confirm, back;
};
const Device keyboard = {false, "up", "down", "left", "right", "enter", "escape"};
const Device gamepad = {true, "up", "down", "left", "right", "a", "b"};

void press(const Device& d, const std::string& name) {
  harness_script((d.pad ? "paddown 1 " : "keydown ") + name);
  harness_frames(1);
  harness_script((d.pad ? "padup 1 " : "keyup ") + name);
  harness_frames(2);
}

// The player moves the focus towards the button they want, one press at a time, and
// presses it: false when the focus does not get there.
bool choose(const Device& d, const std::string& label) {
  for (int tries = 0; tries < 20; tries++) {
    const ButtonReport* want = harness_activebutton(label);
    if (!want) {
      harness_frames(1);
      continue;
    }
    const ButtonReport* at = focusedbutton();
    if (!at) {
      press(d, d.down);  // the first press shows the focus
      continue;
    }
    if (at->label == label && at->kind == want->kind) {
      press(d, d.confirm);
      return true;
    }
    float dx = want->x - at->x, dy = want->y - at->y;
    if (std::abs(dy) > std::abs(dx)) press(d, dy > 0 ? d.down : d.up);
    else press(d, dx > 0 ? d.right : d.left);
  }
  ADD_FAILURE() << "the focus did not reach \"" << label << "\"; it is on \"" << harness_focusedlabel()
                << "\"";
  return false;
}

void typename_(const std::string& name) {
  for (char c : name) {
    harness_script("char " + std::to_string(int(c)));
    harness_frames(1);
  }
  harness_script("keydown enter");
  harness_script("char 13");
  harness_frames(1);
  harness_script("keyup enter");
  harness_frames(2);
}

// The story skipped, the map's play button pressed, until the level runs.
void intothelevel(const Device& d) {
  for (int i = 0; i < 4 && screenstate != SCREEN_LEVEL; i++) {
    harness_frames(60);
    if (screenstate == SCREEN_STORY) {
      ASSERT_TRUE(choose(d, gametext(19, 1)));
    } else if (screenstate == SCREEN_MAP) {
      ASSERT_TRUE(choose(d, menutext(14, 6)));
    }
    harness_until([] { return fadedin() && screenstate != SCREEN_LOADING; }, 900);
  }
}

// From the menu to a new profile's first level, every step by the device's presses.
void playtothefirstlevel(const Device& d) {
  harness_until(atmenu, 3000);
  ASSERT_TRUE(atmenu());
  ASSERT_TRUE(choose(d, menutext(12, 3)));  // the player list
  harness_frames(20);
  ASSERT_EQ(popupid, POPUP_PLAYERLIST);
  ASSERT_TRUE(choose(d, menutext(4, 4)));  // a new player
  harness_frames(5);
  ASSERT_EQ(popupid, POPUP_NAMEENTRY);
  if (d.pad) {
    // The pad types on the keyboard below the popup: a capital first, then small letters.
    for (const char* k : {"K", "i", "m"}) ASSERT_TRUE(choose(d, k));
    ASSERT_TRUE(choose(d, menutext(5, 3)));  // done
    harness_frames(2);
  } else {
    typename_("Kim");
  }
  ASSERT_EQ(popupid, POPUP_COINPLAN) << "the name is taken with Enter";
  EXPECT_EQ(players[currentplayer].player_name, "Kim");
  ASSERT_TRUE(choose(d, menutext(9, 4)));  // the first coin plan
  harness_until([] { return screenstate == SCREEN_STORY && fadedin(); }, 600);
  ASSERT_EQ(screenstate, SCREEN_STORY);
  intothelevel(d);
  ASSERT_EQ(screenstate, SCREEN_LEVEL);
  ASSERT_EQ(curlevel, 1);
}

bool boardready() {
  const Board& b = solitaireboard;
  return b.gamestat == GAME_PLAYING && levelinput == 1 && popupanim == 0 && stableatrest();
}

}  // namespace

TEST(KeyboardJourney, FromTheMenuIntoTheFirstLevelAndACardPlayedWithKeysAlone) {
  harness_boot();
  playtothefirstlevel(keyboard);
  // A help page may greet the first level: Escape closes it.
  for (int i = 0; i < 5 && popupid != 0; i++) {
    press(keyboard, "escape");
    harness_frames(30);
  }
  harness_until(boardready, 600);
  ASSERT_TRUE(boardready());
  // The card focus: shown, then moved until a card that fits is played (the open card
  // changes; nothing is drawn from the talon).
  int stable = solitaireboard.stablecard;
  press(keyboard, "down");
  for (int i = 0; i < 40 && solitaireboard.stablecard == stable; i++) {
    press(keyboard, "enter");
    harness_until(boardready, 200);
    if (solitaireboard.stablecard == stable) press(keyboard, i % 8 < 4 ? "right" : "up");
  }
  EXPECT_NE(solitaireboard.stablecard, stable) << "a card was played from the keyboard";

  // Escape opens the level menu; its button leads to the map, whose play button back in.
  press(keyboard, "escape");
  harness_frames(20);
  ASSERT_EQ(popupid, POPUP_INGAME);
  ASSERT_TRUE(choose(keyboard, menutext(13, 3)));
  harness_until([] { return screenstate == SCREEN_MAP && fadedin(); }, 900);
  ASSERT_EQ(screenstate, SCREEN_MAP);
  intothelevel(keyboard);
  EXPECT_EQ(screenstate, SCREEN_LEVEL);
  EXPECT_EQ(curlevel, 1);
}

TEST(KeyboardJourney, AGamepadGoesTheSameWayAndItsLossPausesTheLevel) {
  harness_boot();
  harness_script("padadd 1 Test Pad");
  playtothefirstlevel(gamepad);
  for (int i = 0; i < 5 && popupid != 0; i++) {
    press(gamepad, "b");
    harness_frames(30);
  }
  harness_until(boardready, 600);
  ASSERT_TRUE(boardready());
  ASSERT_EQ(pausestate, -1);
  harness_script("padremove 1");
  harness_frames(2);
  EXPECT_EQ(pausestate, 1) << "the level waits behind its pause panel";
  // Enter on the keyboard (or A on another pad) goes on.
  harness_script("keydown enter");
  harness_frames(1);
  harness_script("keyup enter");
  harness_frames(2);
  EXPECT_EQ(pausestate, -1);
}

// A run with a gamepad, recorded as it happens, replays to the same place: the pad's
// connection, its buttons and its stick are in the recording.
TEST(KeyboardJourney, AGamepadRunRecordedReplaysTheSame) {
  std::string file = harness_tempdir() + "/pad.txt";
  harness_boot();
  ASSERT_TRUE(input_startrecord(file));
  harness_until(atmenu, 3000);
  harness_script("padadd 1 Test Pad");
  harness_script("padaxis 1 lefty 30000");  // the stick shows the focus on the play button
  harness_frames(2);
  harness_script("padaxis 1 lefty 0");
  ASSERT_TRUE(choose(gamepad, menutext(12, 2)));  // the options
  harness_frames(20);
  int end = input_frame();
  input_stoprecord();
  ASSERT_EQ(popupid, POPUP_OPTIONS);
  std::string recorded = harness_readfile(file);
  for (const char* line : {" padadd 1 Test Pad", " padaxis 1 lefty 30000", " paddown 1 a",
                           " padup 1 a"})
    EXPECT_NE(recorded.find(line), std::string::npos) << line;

  harness_boot({"", true, {"--script", file}});
  harness_until([] { return popupid == POPUP_OPTIONS; }, end);
  EXPECT_EQ(popupid, POPUP_OPTIONS);
  EXPECT_EQ(plat_padname(), "Test Pad");
}
