// The real game started on a level with --level and a fixture level file, and a simple
// player that plays it through the main loop the way a person would: pointer presses on the
// cards and the talon where they are drawn, the buttons found by their labels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "levelfixture.h"
#include "platform/input.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

namespace leveltest {

inline bool inlevel() { return screenstate == SCREEN_LEVEL && fadestate == 1; }
// The level takes clicks and nothing is on its way: the stable at rest, no card in flight.
inline bool ready() {
  const Board& b = solitaireboard;
  if (!inlevel() || b.gamestat != GAME_PLAYING || levelinput != 1) return false;
  if (b.stableflip < STABLE_ATREST) return false;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b.card[s].taken > 0) return false;
  return true;
}

struct Boot {
  int level = 7;
  std::string levelfile;  // empty: the standard fixture
  std::string userdir;    // empty: a new folder
  std::string record;     // write the session's input as a script here (for a window replay)
};

// Starts the game on the level; returns when the deal is over and the level takes clicks.
inline void bootlevel(const Boot& b) {
  HarnessOptions o;
  o.userdir = b.userdir;
  std::string levels = b.levelfile.empty() ? fixturelevelfile() : b.levelfile;
  o.args = {"--data", fixturedata(levels), "--level", std::to_string(b.level)};
  harness_boot(o);
  if (!b.record.empty()) {
    input_startrecord(b.record);
    harness_writefile(b.record + ".lvl", levels);  // the level file the replay needs
  }
  harness_until(ready, 4000);
}

// Gives the board card in `slot` the rank `rank` and keeps every card of the deck in one
// place: the card it becomes trades places with the slot's old card (in the talon still to
// draw, else on the board, never in `keep`). A fixture that only rewrote the rank would hold a
// card twice, which the harness's card rule reports once the game moves either copy.
inline bool giverank(Board& b, int slot, int rank, int keep = 0) {
  BoardCard& c = b.card[slot];
  int old = cardnumber(c.value, c.suit);
  for (int suit = 1; suit <= 4; suit++) {
    int n = cardnumber(rank, suit);
    if (n == old) return true;
    for (int i = 1; i < b.taloncount && i <= 52; i++)
      if (b.talon[i] == n) {
        b.talon[i] = old;
        c.value = rank, c.suit = suit;
        return true;
      }
  }
  for (int suit = 1; suit <= 4; suit++)
    for (int t = 1; t <= BOARD_SLOTS; t++) {
      BoardCard& o = b.card[t];
      if (t == slot || t == keep || !isordinary(o.value) || o.value != rank || o.suit != suit)
        continue;
      std::swap(o.value, c.value);
      std::swap(o.suit, c.suit);
      return true;
    }
  return false;
}

// A press of the left button that lasts a frame, as a person's click does.
inline void press(int x, int y) { harness_press(x, y); }

inline int cardx(int slot) { return solitaireboard.card[slot].homex + extrawidth; }
inline int cardy(int slot) { return solitaireboard.card[slot].homey; }
// The top back of the talon.
inline int talonx() {
  const Board& b = solitaireboard;
  return halfwidth - 70 - 2 * b.boarddealt + 2 + 2 * (b.taloncount - 2);
}

// One move of a simple player: the first card that fits, else a card from the talon.
// Returns false when neither is possible (the level then ends by itself).
inline bool playmove() {
  harness_until(ready, 300);
  if (!ready()) return false;
  const Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b.card[s].playable) {
      press(cardx(s), cardy(s));
      return true;
    }
  if (b.taloncount > 1) {
    press(talonx(), 960);
    return true;
  }
  return false;
}

inline void playtoend() {
  for (int moves = 0; moves < 200 && solitaireboard.gamestat == GAME_PLAYING; moves++)
    if (!playmove()) break;
  harness_until([] { return leveldone > 0; }, 400);
}

inline bool clickbutton(const std::string& label) {
  const ButtonReport* r = harness_button(label);
  if (!r) return false;
  press(int(r->x), int(r->y));
  return true;
}

// The texts drawn in the last frame.
inline std::vector<std::string> textsdrawn() {
  std::vector<std::string> out;
  for (const DrawRecord& d : harness_draws())
    if (d.text) out.push_back(d.str);
  return out;
}
inline bool textdrawn(const std::string& s) {
  for (const std::string& t : textsdrawn())
    if (t == s) return true;
  return false;
}

// The player file of slot p as it is on disk, read into the spare slot 16.
inline void readsaved(int p) {
  ASSERT_EQ(readplayerbytes(16, harness_readfile(playerfilename(p))), 0) << playerfilename(p);
}

// Clears the board at once (as the developer key does, without paying for piles): the game
// ends as won with 3 stars on the next frame.
inline void clearboard() {
  Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) b.card[s].value = CARD_EMPTY;
  for (int p = 1; p <= BOARD_PILES; p++) b.pilecount[p] = -1;
}

// With MD_LEVEL_SCRIPTS naming a folder, the scripted games write their input there as
// scripts, with the frames worth a screenshot beside them (NAME.frames), so that a person
// can replay them in a window (--script, --frames, --screenshot) and look at the level.
inline std::string recordfolder() {
  const char* dir = std::getenv("MD_LEVEL_SCRIPTS");
  return dir ? dir : "";
}
inline std::string recordfile(const std::string& name) {
  return recordfolder().empty() ? "" : recordfolder() + "/" + name + ".script";
}
// Ends the recording at the end of a recorded test: the tests after it record nothing.
struct RecordingScope {
  ~RecordingScope() {
    if (!recordfolder().empty()) input_startrecord("/dev/null");
  }
};

inline void notemoment(const std::string& name, const std::string& what) {
  if (recordfolder().empty()) return;
  std::string file = recordfolder() + "/" + name + ".frames";
  std::string text = harness_readfile(file) + what + " " + std::to_string(input_frame()) + "\n";
  harness_writefile(file, text);
}

}  // namespace leveltest
