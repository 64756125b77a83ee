// The rules the harness checks after every frame, one routine each, and the table of them.
#include "harness/invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/screens.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "players/booking.h"
#include "players/playerlayout.h"
#include "players/players.h"
#include "solitaire/levels.h"
#include "solitaire/levelscreen.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {

// ---- what a frame is compared with ----

// The progress of a profile that only the player's own reset takes back: the highest level,
// each level's best stars, the episodes played, the stickers' states (found, flying into the
// album, placed) and the album rows paid.
struct Progress {
  int maxlevel = 0;
  int stars[LEVELS + 1] = {};
  int episodes[31] = {};
  int stickers[21] = {};
  int pages[5] = {};
};

Progress progressof(int p) {
  Progress g;
  g.maxlevel = players[p].player_maxlevel;
  for (int l = 1; l <= LEVELS; l++) g.stars[l] = players[p].player_stars[l];
  for (int e = 1; e <= 30; e++) g.episodes[e] = players[p].player_episodedone[e];
  for (int s = 1; s <= 20; s++) g.stickers[s] = players[p].player_sticker[s];
  for (int k = 1; k <= 4; k++) g.pages[k] = players[p].player_stickerpage[k];
  return g;
}

bool isnewprofile(const Progress& g) {
  static const Progress fresh;
  return std::memcmp(&g, &fresh, sizeof g) == 0;
}

// Where each card number 1..52 of the solitaire board is: on the board, flying to the
// stable, in the talon, or on the stable (the cards played and drawn, as the undo history
// keeps them). A number's places are kept as digits, one per place found.
enum { PLACE_BOARD = 1, PLACE_FLIGHT, PLACE_TALON, PLACE_STABLE };
struct CardPlaces {
  int count[53] = {};
  int places[53] = {};   // the places found, one decimal digit each
  int deal[53] = {};     // the talon as dealt: a new deal changes it
};

void addplace(CardPlaces& c, int n, int place) {
  if (n < 1 || n > 52) return;
  c.count[n]++;
  c.places[n] = c.places[n] * 10 + place;
}

std::string placenames(int places) {
  static const char* const names[] = {"", "board", "flight", "talon", "stable"};
  std::string s;
  for (; places > 0; places /= 10) s = names[places % 10] + (s.empty() ? "" : " and " + s);
  return s.empty() ? "nowhere" : s;
}

CardPlaces cardplaces(const Board& b) {
  CardPlaces c;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    const BoardCard& k = b.card[s];
    if (isordinary(k.value))
      addplace(c, cardnumber(k.value, k.suit), k.taken ? PLACE_FLIGHT : PLACE_BOARD);
  }
  for (int i = 1; i < b.taloncount && i <= 52; i++) addplace(c, b.talon[i], PLACE_TALON);
  // An undo's card keeps its entry until the undo ends; once it is back on the board or in
  // the talon, that entry is no longer its place. A played card keeps its entry while it
  // flies, and its place is then the flight.
  int undone = undotimer > 0 ? undocardno : 0;
  for (int i = std::min(b.undocount, int(UNDO_ENTRIES)); i >= 1; i--) {
    int n = b.undocard[i];
    if ((b.undokind[i] != UNDO_PLAY && b.undokind[i] != UNDO_DRAW) || n < 1 || n > 52) continue;
    if (n == undone && c.count[n] > 0) {
      undone = 0;
      continue;
    }
    int slot = b.undokind[i] == UNDO_PLAY ? b.undoslot[i] : 0;
    if (slot >= 1 && slot <= BOARD_SLOTS && b.card[slot].taken &&
        isordinary(b.card[slot].value) && cardnumber(b.card[slot].value, b.card[slot].suit) == n)
      continue;
    addplace(c, n, PLACE_STABLE);
  }
  std::memcpy(c.deal, b.talon, sizeof c.deal);
  return c;
}

std::string cardname(int n) {
  static const char* const suits[] = {"", "clubs", "spades", "hearts", "diamonds"};
  return "card " + std::to_string(n) + " (rank " + std::to_string(cardrank(n)) + " of " +
         suits[cardsuit(n)] + ")";
}

// The screen entered last, until it has drawn and shown something the player can use.
struct PendingScreen {
  bool waiting = false;
  int state = 0, since = 0, frames = 0;
  bool drew = false, input = false;
};

struct Memory {
  bool armed[64] = {};  // a rule reports its first break only
  bool started = false;
  Progress progress[maxplayers + 1];
  int coins[maxplayers + 1] = {};
  bool boardlive = false;
  CardPlaces cards;
  bool power = false;  // a power that knocks cards away ran before the frame
  int undotimer = 0, undocard = 0;  // the undo running before the frame
  int screen = 0, fadestate = 1;
  PendingScreen pending;
};
Memory mem;
std::vector<std::string>* collected = nullptr;  // kept beyond a boot

// ---- the rules ----

// What ran on the board around a break, for the reader of the report.
std::string undonote() {
  if (mem.undotimer == 0 && undotimer == 0) return "";
  int card = undotimer ? undocardno : mem.undocard;
  return ", while an undo of card " + std::to_string(card) + " ran (its step " +
         std::to_string(mem.undotimer) + " before the frame, " + std::to_string(undotimer) +
         " after)";
}

std::string checkcards() {
  const Board& b = solitaireboard;
  if (!mem.boardlive || b.gamestat < GAME_DEALING) return "";
  CardPlaces now = cardplaces(b);
  if (std::memcmp(now.deal, mem.cards.deal, sizeof now.deal) != 0) return "";  // a new deal
  for (int n = 1; n <= 52; n++) {
    if (now.count[n] > 1 && mem.cards.count[n] <= 1)
      return cardname(n) + " is in two places: " + placenames(now.places[n]) +
             " (before the frame: " + placenames(mem.cards.places[n]) + ")" + undonote();
    // A running power knocks cards off the board, out of the game; so does the developer's
    // shortcut to a level's end (F3 with the developer keys on), which clears the board.
    bool shortcut = debugmode == 1 && key_f3 == 1;
    bool knocked = mem.cards.places[n] == PLACE_BOARD && (mem.power || shortcut);
    if (now.count[n] == 0 && mem.cards.count[n] == 1 && !knocked)
      return cardname(n) + " left the game: it was on the " + placenames(mem.cards.places[n]) +
             " and is now nowhere" + undonote();
  }
  return "";
}

std::string checkcoins() {
  for (int p = 1; p <= maxplayers; p++)
    if (players[p].player_coins < 0 && mem.coins[p] >= 0)
      return "player " + std::to_string(p) + " has " + std::to_string(players[p].player_coins) +
             " coins (" + std::to_string(mem.coins[p]) + " before the frame)";
  return "";
}

// The rules library's ledger moves with every booking of coins; a change of a player's coins
// that no booking made leaves the two apart.
std::string checkcoinledger() {
  for (int p = 1; p <= maxplayers; p++)
    if (players[p].player_coins != ledger_coins[p])
      return "player " + std::to_string(p) + " has " + std::to_string(players[p].player_coins) +
             " coins, the bookings left " + std::to_string(ledger_coins[p]) + " (" +
             std::to_string(mem.coins[p]) + " before the frame)";
  return "";
}

std::string progressstep(int p, const char* what, int index, int before, int after) {
  std::string s = "player " + std::to_string(p) + ": " + what;
  if (index > 0) s += " " + std::to_string(index);
  return s + " went back from " + std::to_string(before) + " to " + std::to_string(after) +
         ", and the profile was not reset";
}

std::string checkprogress() {
  for (int p = 1; p <= maxplayers; p++) {
    const Progress& a = mem.progress[p];
    Progress b = progressof(p);
    if (isnewprofile(b)) continue;  // the player's own reset, or a profile made anew
    if (b.maxlevel < a.maxlevel) return progressstep(p, "highest level", 0, a.maxlevel, b.maxlevel);
    for (int l = 1; l <= LEVELS; l++)
      if (b.stars[l] < a.stars[l]) return progressstep(p, "stars of level", l, a.stars[l], b.stars[l]);
    for (int e = 1; e <= 30; e++)
      if (b.episodes[e] < a.episodes[e])
        return progressstep(p, "episode", e, a.episodes[e], b.episodes[e]);
    for (int s = 1; s <= 20; s++)
      if (b.stickers[s] < a.stickers[s])
        return progressstep(p, "sticker", s, a.stickers[s], b.stickers[s]);
    for (int k = 1; k <= 4; k++)
      if (b.pages[k] < a.pages[k]) return progressstep(p, "album row paid", k, a.pages[k], b.pages[k]);
  }
  return "";
}

// The slot a player file's path names, or 0.
int playerslotof(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (int p = 1; p <= maxplayers; p++)
    if (name == "players" + std::to_string(p) + ".ppp") return p;
  return 0;
}

// Where two file images of a player first differ, by integer and file group.
std::string firstdifference(const std::string& a, const std::string& b,
                            const char* asays = "written", const char* bsays = "read back") {
  size_t n = std::min(a.size(), b.size()), i = 0;
  while (i < n && a[i] == b[i]) i++;
  if (i == n && a.size() == b.size()) return "";
  int index = int(i / 4), group = 0, at = 0;
  walkplayer(players[16], [&](int&, int, int g) {
    if (at++ == index) group = g;
  });
  auto intat = [](const std::string& s, size_t k) {
    int32_t v = 0;
    if (k * 4 + 4 <= s.size()) std::memcpy(&v, s.data() + k * 4, 4);
    return v;
  };
  std::string s = "integer " + std::to_string(index);
  if (group) s += " (file group " + std::to_string(group) + ")";
  if (a.size() != b.size() && i == n) return s + ": the lengths differ";
  return s + ": " + std::to_string(intat(a, size_t(index))) + " " + asays + ", " +
         std::to_string(intat(b, size_t(index))) + " " + bsays;
}

// A save must be on disk as written and read back into the same record: a value the file
// cannot keep, or one the load would repair, is a save that does not hold.
std::string checksaves() {
  std::vector<std::pair<std::string, std::string>> writes = plat_takewrites();
  for (size_t w = 0; w < writes.size(); w++) {
    const std::string& path = writes[w].first;
    const std::string& bytes = writes[w].second;
    int p = playerslotof(path);
    if (p == 0) continue;
    bool later = false;  // the same file written again in this frame: that one counts
    for (size_t k = w + 1; k < writes.size(); k++) later |= writes[k].first == path;
    if (later) continue;
    std::string disk;
    if (!plat_readfile(path, disk)) return "the save of player " + std::to_string(p) + " is gone";
    if (disk != bytes)
      return "the file of player " + std::to_string(p) + " is not what was saved: " +
             firstdifference(bytes, disk);
    // Slot 16 is never a profile: it takes the file for the comparison and gets its own
    // record back afterwards.
    std::string keep = playerbytes(16);
    int got = readplayerbytes(16, disk);
    std::string read = playerbytes(16);
    int repaired = got == 0 ? repairplayer(16) : 0;
    std::string back = playerbytes(16);
    readplayerbytes(16, keep);
    if (got != 0)
      return "the save of player " + std::to_string(p) + " does not read back whole";
    if (repaired > 0)
      return "the save of player " + std::to_string(p) + " holds " + std::to_string(repaired) +
             " values that loading it would repair, first " + firstdifference(read, back, "saved", "after the repair");
    std::string diff = firstdifference(bytes, back);
    if (!diff.empty())
      return "the save of player " + std::to_string(p) + " reads back otherwise: " + diff;
  }
  return "";
}

// How long a new screen may take to show the player something to use: the fade-in, and a
// second more for a screen that builds itself up.
const int SCREEN_SETTLE = 60;

bool keysonly(int state) {
  return state == SCREEN_LOADING || state == SCREEN_BRANDING || state == SCREEN_NONE;
}

bool cardpicture(const std::string& path) {
  std::string p = path;
  for (char& ch : p)
    if (ch == '\\') ch = '/';
  return p.find("solitaire/big/") != std::string::npos ||
         p.find("solitaire/small/") != std::string::npos;
}

// What "drawn" means for the screen on now: a solitaire level that holds cards shows at
// least one card picture (when the frame's draws are recorded); any other screen draws
// anything at all.
bool screendrew() {
  if (headless_drawcalls() == 0 || fade <= 0) return false;
  const std::vector<DrawRecord>& draws = headless_lastframe();
  bool solitaire = screenstate == SCREEN_LEVEL && curlevel >= 1 && curlevel <= LEVELS &&
                   leveltype[curlevel] == LEVEL_SOLITAIRE;
  if (!solitaire || draws.empty() || solitaireboard.gamestat < GAME_DEALING) return true;
  for (const DrawRecord& d : draws)
    if (!d.text && cardpicture(d.image)) return true;
  return false;
}

// Something takes the pointer: a button of the group that reacts, drawn while no fade runs,
// or the pause panel that a click closes.
bool screentakesinput() {
  if (fadestate != 1) return false;
  if (pausestate == 1 && appsuspended == 0) return true;
  if (pausestate != -1) return false;
  for (const ButtonReport& b : buttonslastframe())
    if (b.group == activegroup) return true;
  return false;
}

std::string checkscreen() {
  PendingScreen& w = mem.pending;
  // Entered: another screen, or the same one anew (a restarted level) at the black of a
  // transition.
  if (screenstate != mem.screen || (mem.fadestate == 2 && fadestate == 1)) {
    w = PendingScreen();
    w.waiting = !keysonly(screenstate);
    w.state = screenstate;
    w.since = input_frame();
  }
  if (!w.waiting) return "";
  if (fadestate == 2 || quitgame) {  // left again before the player used it
    w.waiting = false;
    return "";
  }
  if (appsuspended != 0) return "";  // the game waits for the player to come back
  w.frames++;
  w.drew |= screendrew();
  w.input |= screentakesinput();
  if (w.drew && w.input) {
    w.waiting = false;
    return "";
  }
  if (w.frames < SCREEN_SETTLE) return "";
  w.waiting = false;
  const ScreenEntry* e = findscreen(w.state);
  return std::string("screen ") + (e ? e->name : "?") + " (" + std::to_string(w.state) +
         "), entered in frame " + std::to_string(w.since) + ", " +
         (w.drew ? "" : "drew nothing the player can see") + (w.drew || w.input ? "" : " and ") +
         (w.input ? "" : "took no input") + " for " + std::to_string(SCREEN_SETTLE) + " frames";
}

const char* currenttest() {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  static std::string name;
  name = t ? std::string(t->test_suite_name()) + "." + t->name() : "";
  return name.c_str();
}

const KnownBreak* knownbreak(const char* rule) {
  std::string test = currenttest();
  for (const KnownBreak& k : knownbreaks)
    if (test == k.test && std::strcmp(rule, k.rule) == 0) return &k;
  return nullptr;
}

}  // namespace

const InvariantRule invariantrules[] = {
    {"each card in one place", checkcards},
    {"coins never negative", checkcoins},
    {"coins change only by a booked event", checkcoinledger},
    {"progress never goes back", checkprogress},
    {"a save reads back as the record", checksaves},
    {"a new screen draws and takes input", checkscreen},
};
const int invariantrulecount = int(sizeof invariantrules / sizeof invariantrules[0]);

// Faults of the game that a test of the suite runs into, until they are mended. Each entry
// names the test, the rule and the fault; remove it with the fault.
const std::vector<KnownBreak> knownbreaks = {};

void invariants_reset() {
  mem = Memory();
  for (bool& a : mem.armed) a = true;
  plat_journalwrites(true);
}

void invariants_collect(std::vector<std::string>* into) { collected = into; }

void invariants_beforeframe() {
  plat_takewrites();  // what the test itself wrote between frames is its own business
  for (int p = 1; p <= maxplayers; p++) {
    mem.progress[p] = progressof(p);
    mem.coins[p] = players[p].player_coins;
    // Coins a test gave between frames are its own business: the ledger starts from them.
    if (players[p].player_coins != ledger_coins[p]) ledgeropen(p);
  }
  mem.boardlive = solitaireboard.gamestat >= GAME_DEALING;
  if (mem.boardlive) mem.cards = cardplaces(solitaireboard);
  const Board& b = solitaireboard;
  mem.power = b.zombieslap || b.shotgunstate != SHOTGUN_OFF || b.blastertimer > 0;
  mem.undotimer = undotimer;
  mem.undocard = undocardno;
  if (!mem.started) {
    mem.started = true;
    mem.screen = screenstate;
  }
  mem.fadestate = fadestate;
}

std::string invariants_afterframe(bool quiet) {
  std::string report;
  for (int i = 0; i < invariantrulecount && i < 64; i++) {
    std::string broke = invariantrules[i].check();
    if (broke.empty() || !mem.armed[i]) continue;
    mem.armed[i] = false;
    std::string line = "frame " + std::to_string(input_frame()) + ": " + invariantrules[i].name +
                       ": " + broke;
    if (const KnownBreak* k = knownbreak(invariantrules[i].name)) {
      std::printf("known fault, not reported (%s): %s\n", k->fault, line.c_str());
      continue;
    }
    if (collected && !quiet) collected->push_back(line);
    else report += line + "\n";
  }
  mem.screen = screenstate;
  if (!report.empty() && !quiet) ADD_FAILURE() << "broken invariant\n" << report;
  return report;
}
