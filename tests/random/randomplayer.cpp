// The random player: each step looks at the screen as the last frame left it, picks one
// action by weights that follow the screen, does it through the input layer and lets a few
// frames pass.
#include "randomplayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "core/core.h"
#include "core/screens.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/invariants.h"
#include "match3/m3player.h"
#include "match3/m3screen.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "players/players.h"
#include "solitaire/levels.h"
#include "solitaire/levelscreen.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {

struct Player {
  std::mt19937_64 rng;
  RandomTally tally;
  long untilframe = 0;
  std::chrono::steady_clock::time_point until;
  bool timed = false;
  std::set<int> popups;  // the popups seen open
  std::set<std::string> screens;
  bool trace = std::getenv("MD_RANDOM_TRACE") != nullptr;

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  bool over() const {
    return timed ? std::chrono::steady_clock::now() >= until : tally.frames >= untilframe;
  }
};

// Frames pass; the game may end meanwhile (the exit confirmed).
void wait(Player& pl, int n) {
  for (int i = 0; i < n && !quitgame; i++) {
    int screen = screenstate, popup = popupid;
    harness_frames(1);
    pl.tally.frames++;
    if (screenstate != screen) {
      if (const ScreenEntry* e = findscreen(screenstate)) pl.screens.insert(e->name);
      if (screenstate == SCREEN_LEVEL) pl.tally.levelsplayed++;
    }
    if (popupid != popup && popupid > 0) pl.popups.insert(popupid);
    if (pl.trace && (screenstate != screen || popupid != popup))
      std::printf("  frame %d: screen %d, popup %d, level %d, point %d\n", input_frame(),
                  screenstate, popupid, curlevel, currentplayer > 0 ? players[currentplayer].player_maxlevel : 0);
  }
}

void moveto(int x, int y) { input_virtualmove(x, y); }

// A click: the pointer there, the button down for a frame, up.
void click(Player& pl, int x, int y, int button = 1) {
  moveto(x, y);
  wait(pl, 1);
  input_mousebutton(button, true);
  wait(pl, pl.pick(1, 2));
  input_mousebutton(button, false);
}

// Two presses at once: both in one frame, or in frames that follow each other.
void doubleclick(Player& pl, int x, int y) {
  moveto(x, y);
  input_mousebutton(1, true);
  input_mousebutton(1, false);
  if (pl.chance(50)) wait(pl, 1);
  input_mousebutton(1, true);
  input_mousebutton(1, false);
}

void drag(Player& pl, int x0, int y0, int x1, int y1) {
  moveto(x0, y0);
  wait(pl, 1);
  input_mousebutton(1, true);
  int steps = pl.pick(1, 6);
  for (int i = 1; i <= steps; i++) {
    moveto(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    wait(pl, 1);
  }
  input_mousebutton(1, false);
}

// Keys a player may press; F3 is left out: held during the start it opens the developer
// keys, which change progress and write the map's data on purpose.
const int kKeys[] = {PK_ESCAPE, PK_ENTER, PK_SPACE, PK_BACKSPACE, PK_TAB,   PK_DELETE, PK_LEFT,
                     PK_RIGHT,  PK_UP,    PK_DOWN,  PK_HOME,      PK_END,   PK_SHIFT,  PK_CTRL,
                     PK_F1,     PK_F2,    PK_F4,    PK_F5,        PK_F6,    PK_F7,     PK_F8,
                     PK_F9,     PK_F10,   PK_F11,   PK_F12,       PK_A,     PK_S,      PK_D,
                     PK_U,      PK_W,     PK_1,     PK_2,         PK_3};

void key(Player& pl, int k) {
  input_key(k, true);
  if (k == PK_ENTER) input_char(13);
  if (k == PK_BACKSPACE) input_char(8);
  wait(pl, pl.pick(1, 3));
  input_key(k, false);
}

void typeletters(Player& pl) {
  int n = pl.pick(1, 8);
  for (int i = 0; i < n; i++) {
    input_char(pl.chance(90) ? 'a' + pl.pick(0, 25) : pl.pick(32, 255));
    wait(pl, pl.pick(0, 2));
  }
  if (pl.chance(60)) key(pl, PK_ENTER);
}

// ---- targets on the screen ----

bool clickbutton(Player& pl, bool anygroup) {
  std::vector<ButtonReport> live;
  for (const ButtonReport& b : buttonslastframe())
    if (anygroup || b.group == activegroup) live.push_back(b);
  if (live.empty()) return false;
  const ButtonReport& b = live[size_t(pl.pick(0, int(live.size()) - 1))];
  int dx = b.hw > 2 ? pl.pick(-b.hw / 2, b.hw / 2) : 0, dy = b.hh > 2 ? pl.pick(-b.hh / 2, b.hh / 2) : 0;
  if (pl.chance(85)) click(pl, int(b.x) + dx, int(b.y) + dy);
  else doubleclick(pl, int(b.x) + dx, int(b.y) + dy);
  return true;
}

bool solitairelevel() {
  return screenstate == SCREEN_LEVEL && curlevel >= 1 && curlevel <= LEVELS &&
         leveltype[curlevel] == LEVEL_SOLITAIRE && solitaireboard.gamestat >= GAME_DEALING;
}
bool match3level() {
  return screenstate == SCREEN_LEVEL && curlevel >= 1 && curlevel <= LEVELS &&
         leveltype[curlevel] == LEVEL_MATCH3;
}

// A card of the board (mostly one that can be played), the talon or a bar.
void solitaireaction(Player& pl) {
  const Board& b = solitaireboard;
  std::vector<int> playable, onboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (b.card[s].value > 0 && !b.card[s].taken) onboard.push_back(s);
    if (b.card[s].playable) playable.push_back(s);
  }
  auto hit = [&](int x, int y) {
    if (pl.chance(90)) click(pl, x, y);
    else doubleclick(pl, x, y);
  };
  if (!playable.empty() && pl.chance(75)) {
    int s = playable[size_t(pl.pick(0, int(playable.size()) - 1))];
    hit(b.card[s].homex + extrawidth, b.card[s].homey);
  } else if (pl.chance(60)) {
    hit(int(deckx) + pl.pick(-20, 20), int(decky) + pl.pick(-20, 20));
  } else if (!onboard.empty() && pl.chance(60)) {
    int s = onboard[size_t(pl.pick(0, int(onboard.size()) - 1))];
    hit(b.card[s].homex + extrawidth, b.card[s].homey);
  } else if (pl.chance(50)) {
    float x, y;
    wildcardfanplace(pl.pick(WILDCARD_LOW, WILDCARD_HIGH), x, y);
    click(pl, int(x), int(y));
  } else {
    click(pl, int(extraslotx(pl.pick(1, EXTRA_SLOTS))), int(extrasloty()));
  }
}

// An item clicked, a swap dragged onto a neighbour, or the greedy player's move.
void match3action(Player& pl) {
  const M3Board& b = match3board;
  M3Choice ch;
  if (pl.chance(40) && m3choosemove(b, ch)) {
    int from = ch.bomb ? ch.bomb : ch.a;
    int x = b.item[from].x + b.boardxoff, y = b.item[from].y;
    if (ch.bomb) click(pl, x, y);
    else drag(pl, x, y, b.item[ch.b].x + b.boardxoff, b.item[ch.b].y);
    return;
  }
  std::vector<int> items;
  for (int s = 1; s <= M3_SLOTS; s++)
    if (b.item[s].type > 0) items.push_back(s);
  if (items.empty()) return;
  int s = items[size_t(pl.pick(0, int(items.size()) - 1))];
  int x = b.item[s].x + b.boardxoff, y = b.item[s].y;
  if (pl.chance(30)) click(pl, x, y);
  else drag(pl, x, y, x + pl.pick(-1, 1) * 64, y + pl.pick(-1, 1) * 64);
}

void anywhere(Player& pl) {
  int x = pl.pick(0, screenwidth - 1), y = pl.pick(0, screenheight - 1);
  int r = pl.pick(1, 100);
  if (r <= 60) click(pl, x, y, pl.chance(90) ? 1 : 2);
  else if (r <= 80) drag(pl, x, y, pl.pick(0, screenwidth - 1), pl.pick(0, screenheight - 1));
  else moveto(x, y);
}

void interrupt(Player& pl) {
  int r = pl.pick(1, 100);
  if (r <= 45) {
    input_close();  // the window's close button: the exit confirmation
  } else if (r <= 90) {
    input_event(PE_SUSPEND);
    wait(pl, pl.pick(0, 40));
    input_event(PE_RESUME);
  } else {
    // Leaving at once: Escape and a click in the same frame.
    input_key(PK_ESCAPE, true);
    doubleclick(pl, pl.pick(0, screenwidth - 1), pl.pick(0, screenheight - 1));
    wait(pl, 1);
    input_key(PK_ESCAPE, false);
  }
}

// What the step does, by weights that follow the screen: on a level mostly its cards or
// items, elsewhere mostly the buttons.
enum { DO_BUTTON, DO_BOARD, DO_ANYWHERE, DO_KEY, DO_TYPE, DO_INTERRUPT, DO_NOTHING, DO_KINDS };

int choose(Player& pl) {
  bool board = popupid == 0 && (solitairelevel() || match3level());
  int w[DO_KINDS] = {};
  w[DO_BUTTON] = board ? 6 : 55;
  w[DO_BOARD] = board ? 75 : 0;
  w[DO_ANYWHERE] = board ? 6 : 20;
  w[DO_KEY] = board ? 5 : 12;
  w[DO_TYPE] = popupid == POPUP_NAMEENTRY ? 40 : 0;
  w[DO_INTERRUPT] = 2;
  w[DO_NOTHING] = 4;
  int total = 0;
  for (int k : w) total += k;
  int r = pl.pick(1, total);
  for (int k = 0; k < DO_KINDS; k++)
    if ((r -= w[k]) <= 0) return k;
  return DO_NOTHING;
}

void step(Player& pl) {
  pl.tally.actions++;
  // A player mostly stays when asked whether to quit: the rest of the game gets its turn.
  // Other popups are often closed the same way, so that levels get played to their end.
  if ((popupid == POPUP_EXIT && pl.chance(70)) ||
      (popupid != 0 && popupid != POPUP_NAMEENTRY && pl.chance(30))) {
    key(pl, PK_ESCAPE);
    wait(pl, pl.pick(0, 20));
    return;
  }
  switch (choose(pl)) {
    case DO_BUTTON:
      if (!clickbutton(pl, pl.chance(10))) anywhere(pl);
      break;
    case DO_BOARD:
      if (solitairelevel()) solitaireaction(pl);
      else match3action(pl);
      break;
    case DO_ANYWHERE: anywhere(pl); break;
    case DO_KEY: key(pl, kKeys[pl.pick(0, int(sizeof kKeys / sizeof kKeys[0]) - 1)]); break;
    case DO_TYPE: typeletters(pl); break;
    case DO_INTERRUPT: interrupt(pl); break;
    default: break;
  }
  int pause = pl.pick(1, 100);
  wait(pl, pause <= 70 ? pl.pick(0, 8) : pause <= 95 ? pl.pick(9, 60) : pl.pick(61, 250));
}

// The game with a profile already at map point n, as the menus would leave it: every
// level before it won with two stars, the intro seen, on the map.
void profileatpoint(int n) {
  int p = 1;
  currentplayer = p;
  resetplayer(p);
  players[p].player_name = "Random";
  players[p].player_coinplan = 1;
  players[p].player_maxlevel = n;
  players[p].player_mappoint = n - 1 > 0 ? n - 1 : 1;
  players[p].player_unlocked[1] = 101;
  for (int l = 1; l < n; l++) players[p].player_stars[l] = 2, players[p].player_unlocked[l + 1] = 1;
  players[p].player_coins = 500;
  saveplayer(p);
  starttransition(SCREEN_MAP);
}

void boot(const std::string& userdir, uint64_t seed, const std::string& data) {
  HarnessOptions o;
  o.userdir = userdir;
  o.args = {"--data", data, "--seed", std::to_string(seed % 1000000007)};
  harness_boot(o);
}

}  // namespace

std::string RandomTally::summary() const {
  return std::to_string(frames) + " frames, " + std::to_string(actions) + " actions, " +
         std::to_string(boots) + " starts of the game, " + std::to_string(levelsplayed) +
         " levels entered, highest point " + std::to_string(maxpoint) + ", " +
         std::to_string(popupsseen) + " kinds of popup, screens: " + screensseen;
}

RandomTally playrandom(const RandomRun& run) {
  Player pl;
  pl.rng.seed(run.seed);
  pl.untilframe = run.frames;
  pl.timed = run.seconds > 0;
  pl.until = std::chrono::steady_clock::now() +
             std::chrono::milliseconds(long(run.seconds * 1000));
  std::vector<std::string> found;
  invariants_collect(run.keepgoing ? &found : nullptr);
  std::string data = harness_overlaydata({{"branding/splashconfig.txt", "file none\n"}});
  std::string userdir = harness_tempdir() + "/user";
  boot(userdir, run.seed, data);
  if (run.startpoint > 0) {
    harness_until([] { return screenstate == SCREEN_MENU && fadestate == 1; }, 2000);
    profileatpoint(run.startpoint);
  }
  while (!pl.over() && !::testing::Test::HasFatalFailure()) {
    if (quitgame) {  // the player confirmed the exit: the game is started again
      // A mixed run starts now and then on another machine, with a profile somewhere on
      // the map, so that an hour sees every kind of level.
      bool elsewhere = run.startpoint < 0 && pl.chance(30);
      if (elsewhere) userdir = harness_tempdir() + "/user";
      boot(userdir, run.seed + uint64_t(pl.tally.boots), data);
      pl.tally.boots++;
      if (elsewhere) {
        harness_until([] { return screenstate == SCREEN_MENU && fadestate == 1; }, 2000);
        profileatpoint(pl.pick(2, LEVELS));
      }
    }
    step(pl);
    for (int p = 1; p <= maxplayers; p++)
      pl.tally.maxpoint = std::max(pl.tally.maxpoint, players[p].player_maxlevel);
    for (const std::string& f : found)
      pl.tally.breaks.push_back("start " + std::to_string(pl.tally.boots) + " of the game, " + f);
    found.clear();
    if (::testing::Test::HasFailure()) {  // the first broken invariant is the report
      std::printf("random player: seed %llu, start %d of the game, frame %d\n",
                  static_cast<unsigned long long>(run.seed), pl.tally.boots, input_frame());
      break;
    }
  }
  invariants_collect(nullptr);
  pl.tally.popupsseen = int(pl.popups.size());
  for (const std::string& name : pl.screens)
    pl.tally.screensseen += (pl.tally.screensseen.empty() ? "" : " ") + name;
  return pl.tally;
}

std::string breakkinds(const std::vector<std::string>& breaks) {
  struct Kind {
    int count = 0;
    std::string first;
  };
  std::map<std::string, Kind> kinds;
  for (const std::string& b : breaks) {
    // The rule and its words, without the numbers and what stands in brackets.
    size_t at = b.find("frame ");
    std::string key, rest = at == std::string::npos ? b : b.substr(b.find(": ", at) + 2);
    int depth = 0;
    for (char c : rest) {
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      if (depth == 0 && c != ')' && !isdigit(static_cast<unsigned char>(c))) key += c;
    }
    Kind& k = kinds[key];
    if (k.count++ == 0) k.first = b;
  }
  std::string s;
  for (auto& [key, k] : kinds) s += std::to_string(k.count) + " x " + k.first + "\n";
  return s;
}
