// The check that the harness runs after every frame: each rule, broken once on purpose
// between the look before a frame and the check after it, fails with the frame and the
// rule's name; the same kind of change made the way the game may make it (a power knocking
// a card away, a new deal, the player's own reset of a profile) passes.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "harness/harness.h"
#include "harness/invariants.h"
#include "harness/screens.h"
#include "platform/input.h"
#include "players/booking.h"
#include "players/players.h"
#include "solitaire/boardrules.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {

const int P = 1;

// A running solitaire game of level 1 (the first talon card on the stable) and a profile
// with progress in slot 1, before any frame.
void setup() {
  harness_boot();
  Board& b = solitaireboard;
  DealParams d;
  newboard(b, leveldef(1), d, 5);
  b.gamestat = GAME_PLAYING;
  performdraw(b);
  players[P].player_maxlevel = 10;
  players[P].player_stars[5] = 3;
  players[P].player_episodedone[2] = 1;
  players[P].player_sticker[3] = 210;
  players[P].player_stickerpage[1] = 1;
  players[P].player_coins = 50;
  players[P].player_name = "Ada";
}

int boardslot() {  // an ordinary card on the board
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (isordinary(solitaireboard.card[s].value) && !solitaireboard.card[s].taken) return s;
  return 0;
}

void vanish() { solitaireboard.card[boardslot()].value = CARD_EMPTY; }

struct Case {
  const char* what;
  void (*before)();  // more set-up before the look (may be null)
  void (*change)();  // what "the game" does in the frame
  const char* rule;  // the rule that breaks; null: every rule holds
};

const Case cases[] = {
    {"a board card also kept on the stable", nullptr,
     [] {
       const BoardCard& c = solitaireboard.card[boardslot()];
       pushundo(solitaireboard, cardnumber(c.value, c.suit), 0, UNDO_DRAW, 0);
     },
     "each card in one place"},
    {"a talon card drawn twice", nullptr,
     [] {
       Board& b = solitaireboard;
       pushundo(b, b.talon[b.taloncount - 1], 0, UNDO_DRAW, 0);
     },
     "each card in one place"},
    {"a board card gone without a power", nullptr, vanish, "each card in one place"},
    {"a board card knocked away by the running slap", [] { solitaireboard.zombieslap = 1; },
     vanish, nullptr},
    {"a new deal", nullptr, [] { newboard(solitaireboard, leveldef(1), DealParams(), 6); }, nullptr},
    {"coins below zero", nullptr, [] { players[P].player_coins = -5; }, "coins never negative"},
    {"the highest level lowered", nullptr, [] { players[P].player_maxlevel = 9; },
     "progress never goes back"},
    {"a level's stars lowered", nullptr, [] { players[P].player_stars[5] = 2; },
     "progress never goes back"},
    {"an episode played no more", nullptr, [] { players[P].player_episodedone[2] = 0; },
     "progress never goes back"},
    {"a placed sticker new again", nullptr, [] { players[P].player_sticker[3] = 99; },
     "progress never goes back"},
    {"an album row unpaid", nullptr, [] { players[P].player_stickerpage[1] = 0; },
     "progress never goes back"},
    {"the player's own reset of the profile", nullptr, [] { restartplayer(P); }, nullptr},
    {"progress and coins going up", nullptr,
     [] {
       players[P].player_maxlevel = 11, players[P].player_stars[6] = 1;
       players[P].player_sticker[4] = 99;
       bookcoins(P, 30);
     },
     nullptr},
    {"coins moved without a booking", nullptr, [] { players[P].player_coins += 30; },
     "coins change only by a booked event"},
    {"a save", nullptr, [] { saveplayer(P); }, nullptr},
    {"a save whose file is changed after it", nullptr,
     [] {
       saveplayer(P);
       std::string bytes = harness_readfile(playerfilename(P));
       bytes[40] ^= 1;  // the coins
       harness_writefile(playerfilename(P), bytes);
     },
     "a save reads back as the record"},
    {"a save of a value that loading repairs", nullptr,
     [] {
       players[P].player_stars[7] = 9;
       saveplayer(P);
     },
     "a save reads back as the record"},
};

class Invariants : public ::testing::TestWithParam<Case> {};

TEST_P(Invariants, RuleBreaksOnlyWhenTheGameBreaksIt) {
  const Case& c = GetParam();
  setup();
  if (c.before) c.before();
  invariants_beforeframe();
  c.change();
  std::string report = invariants_afterframe(true);
  if (!c.rule) {
    EXPECT_EQ(report, "") << c.what;
    return;
  }
  EXPECT_NE(report.find(std::string(": ") + c.rule + ": "), std::string::npos)
      << c.what << "\n" << report;
  EXPECT_EQ(report.rfind("frame " + std::to_string(input_frame()) + ": ", 0), 0u) << report;
}

std::string casename(const ::testing::TestParamInfo<Case>& info) {
  std::string s;
  for (const char* p = info.param.what; *p; p++)
    if (isalnum(static_cast<unsigned char>(*p))) s += *p;
  return s;
}

INSTANTIATE_TEST_SUITE_P(Changes, Invariants, ::testing::ValuesIn(cases), casename);

// What a test sets up between frames is not judged: only a frame's own changes are.
TEST(InvariantsBetweenFrames, ATestsOwnSetUpIsNotJudged) {
  setup();
  harness_frames(2);
  players[P].player_maxlevel = 3;
  players[P].player_coins = -1;
  vanish();
  invariants_beforeframe();
  EXPECT_EQ(invariants_afterframe(true), "");
}

// A screen entered must show the player something to use: when no button of the frame
// reacts for a second after the fade, the rule names the screen.
TEST(InvariantsScreens, AScreenThatTakesNoInputIsNamed) {
  setup();
  harness_until(harness_atmenu, 3000);
  ASSERT_EQ(screenstate, SCREEN_MENU);
  harness_frames(5);
  starttransition(SCREEN_MENU);
  std::string report;
  for (int i = 0; i < 100 && report.empty(); i++) {
    invariants_beforeframe();
    mainlooppass();
    activegroup = -77;  // no button of the menu reacts
    report = invariants_afterframe(true);
  }
  EXPECT_NE(report.find("a new screen draws and takes input: screen menu (0)"), std::string::npos)
      << report;
  EXPECT_NE(report.find("took no input"), std::string::npos) << report;
}

TEST(InvariantsScreens, TheMenuEnteredAgainPasses) {
  setup();
  harness_until(harness_atmenu, 3000);
  starttransition(SCREEN_MENU);
  std::string report;
  for (int i = 0; i < 100; i++) {
    invariants_beforeframe();
    mainlooppass();
    report += invariants_afterframe(true);
  }
  EXPECT_EQ(report, "");
}

}  // namespace
