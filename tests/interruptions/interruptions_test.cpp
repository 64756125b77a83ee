// Every interruption in every state where something is earned or about to be: the game run
// through its real main loop into a state (a deal, an undo, a power, a result being counted,
// a cascade, a solved room, an episode's reward, a purchase, stickers flying into the album,
// a point being revealed, the outro), then interrupted the ways a player interrupts it. After
// each cell: nothing the player had was paid twice or lost, in memory and on disk, the record
// kept its rules on every frame (coins move only by bookings, progress never goes back, every
// card of a solitaire board is in one place), and the screen that follows can be played.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "map/map.h"
#include "match3/m3screen.h"
#include "match3/match3.h"
#include "players/booking.h"
#include "players/players.h"
#include "rooms/rooms.h"
#include "shop/shop.h"
#include "shop/shopscreen.h"
#include "solitaire/levelfixture.h"
#include "solitaire/levelscreen.h"
#include "solitaire/solitaire.h"
#include "stickers/stickers.h"
#include "story/story.h"
#include "text/text.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"
#include "match3/m3fixture.h"

namespace {

// ---- the game's data: fixture levels and map points ----

enum { SOLITAIRE_LEVEL = 7, MATCH3_LEVEL = 8, ROOM_LEVEL = 9, EPISODE_POINT = 10 };

std::string datafolder() {
  static std::string dir;
  if (!dir.empty()) return dir;
  std::string levels = fixturelevelfile([] {
    m3fixturelevel(MATCH3_LEVEL, {"ooooo", "ooooo", "ooooo"});
    leveltype[ROOM_LEVEL] = LEVEL_ROOM;
  });
  // Points in a row across the map, as the map tests lay them out.
  std::string points;
  for (int n = 1; n <= MAPPOINTS; n++)
    points += std::to_string(150 + 74 * (n - 1)) + "\r\n" + (n % 2 ? "500" : "700") + "\r\n1\r\n";
  dir = harness_overlaydata({{"levels/levels.lvl", levels},
                             {"branding/splashconfig.txt", "file none\n"},
                             {"map/mappoints.txt", points}});
  return dir;
}

// ---- what the record must keep: the player's possessions and progress ----

struct Holdings {
  int coins = 0, undos = 0, maxlevel = 0, stars = 0, episodes = 0, stickers = 0, rows = 0;
  int wildcards = 0, extras[4] = {};
  bool operator==(const Holdings& o) const {
    return coins == o.coins && undos == o.undos && maxlevel == o.maxlevel && stars == o.stars &&
           episodes == o.episodes && stickers == o.stickers && rows == o.rows &&
           wildcards == o.wildcards && extras[1] == o.extras[1] && extras[2] == o.extras[2] &&
           extras[3] == o.extras[3];
  }
};

std::ostream& operator<<(std::ostream& s, const Holdings& h) {
  return s << "coins " << h.coins << ", undos " << h.undos << ", level " << h.maxlevel
           << ", stars " << h.stars << ", episodes " << h.episodes << ", stickers " << h.stickers
           << ", rows " << h.rows << ", wildcards " << h.wildcards << ", extras " << h.extras[1]
           << "/" << h.extras[2] << "/" << h.extras[3];
}

Holdings holdings(int p) {
  Holdings h;
  h.coins = players[p].player_coins;
  h.undos = players[p].player_undos;
  h.maxlevel = players[p].player_maxlevel;
  for (int l = 1; l <= 300; l++) h.stars += players[p].player_stars[l];
  for (int e = 1; e <= EPISODES; e++) h.episodes += players[p].player_episodedone[e] << e;
  for (int k = 1; k <= STICKERS; k++) h.stickers += players[p].player_sticker[k] != 0;
  for (int r = 1; r <= STICKER_ROWS; r++) h.rows += players[p].player_stickerpage[r];
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) h.wildcards += players[p].player_powerup[k] << k;
  for (int s = 1; s <= EXTRA_SLOTS; s++) h.extras[s] = players[p].player_booster[s];
  return h;
}

Holdings ondisk(int p) {
  EXPECT_EQ(readplayerbytes(16, harness_readfile(playerfilename(p))), 0);
  return holdings(16);
}

// ---- the record's rules, checked after every frame this test runs ----

struct Progress {
  int maxlevel = 0, stars = 0, episodes = 0, stickers = 0, rows = 0;
};

int frameno = 0;
int watched = -1;  // the player whose progress is followed
Progress seen;
std::string broken;  // the first rule broken, with its frame

Progress progressof(int p) {
  Holdings h = holdings(p);
  int episodes = 0;
  for (int e = 1; e <= EPISODES; e++) episodes += players[p].player_episodedone[e];
  return {h.maxlevel, h.stars, episodes, h.stickers, h.rows};
}

void watchfrom(int p) {
  watched = p;
  seen = progressof(p);
}

void breaks(const std::string& rule) {
  if (broken.empty()) broken = "frame " + std::to_string(frameno) + ": " + rule;
}

// A card of the running solitaire board in two places: on the board and on the stable or in
// the talon, or twice on the board.
void cardsinoneplace() {
  if (screenstate != SCREEN_LEVEL || curlevel < 1 || curlevel > LEVELS ||
      leveltype[curlevel] != LEVEL_SOLITAIRE)
    return;
  const Board& b = solitaireboard;
  if (b.gamestat < GAME_PLAYING) return;
  int places[53] = {};
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (onboard(b, s) && isordinary(b.card[s].value))
      places[cardnumber(b.card[s].value, b.card[s].suit)]++;
  for (int i = 1; i < b.taloncount && i <= 52; i++)
    if (b.talon[i] >= 1 && b.talon[i] <= 52) places[b.talon[i]]++;
  if (b.stablecard >= 1 && b.stablecard <= 52) places[b.stablecard]++;
  for (int n = 1; n <= 52; n++)
    if (places[n] > 1) breaks("card " + std::to_string(n) + " is in two places");
}

void checkframe() {
  for (int p = 1; p <= maxplayers; p++)
    if (!ledgerholds(p))
      breaks("the coins of slot " + std::to_string(p) + " moved without a booking");
  if (watched >= 1 && watched == currentplayer) {
    Progress now = progressof(watched);
    if (now.maxlevel < seen.maxlevel || now.stars < seen.stars ||
        now.episodes < seen.episodes || now.stickers < seen.stickers || now.rows < seen.rows)
      breaks("the player's progress went backwards");
    seen = now;
  }
  cardsinoneplace();
}

void frames(int n) {
  for (int i = 0; i < n && !quitgame; i++) {
    harness_frames(1);
    frameno++;
    checkframe();
  }
}

bool until(const std::function<bool()>& cond, int maxframes) {
  for (int i = 0; i < maxframes && !quitgame && !cond(); i++) frames(1);
  return cond();
}

// ---- a player's hands ----

void press(float x, float y) {
  harness_move(int(x), int(y));
  frames(1);
  harness_script("down 1");
  frames(1);
  harness_script("up 1");
  frames(1);
}

bool pressbutton(const std::string& label) {
  const ButtonReport* b = harness_button(label);
  if (!b) return false;
  press(b->x, b->y);
  return true;
}

void key(const char* name) {
  harness_keydown(name);
  frames(1);
  harness_keyup(name);
  frames(1);
}

bool popupopen(int id) { return popupid == id && popupanim == 16; }

// The in-level menu, opened with Escape; false when the screen has none now.
bool levelmenu() {
  if (screenstate != SCREEN_LEVEL) return false;
  key("escape");
  return until([] { return popupopen(POPUP_INGAME); }, 30);
}

// ---- the states ----

bool faded() { return fadestate == 1 && fade >= 255; }

void bootgame(const std::vector<std::string>& more = {}) {
  HarnessOptions o;
  o.args = {"--data", datafolder()};
  o.args.insert(o.args.end(), more.begin(), more.end());
  harness_boot(o);
  frameno = 0;
  broken.clear();
  watched = -1;
}

// The player's record as the state starts from, saved, and followed from now on.
void baseline(int maxlevel, int coins) {
  int p = currentplayer;
  players[p].player_maxlevel = std::max(players[p].player_maxlevel, maxlevel);
  for (int l = 1; l <= maxlevel; l++) players[p].player_unlocked[l] = 1;
  players[p].player_coins = coins;
  players[p].player_undos = 3;
  choosecoinplan(p, 2);
  stickerhelpshown(p);
  ledgeropen(p);
  saveplayer(p);
  watchfrom(p);
}

bool solitaireready() {
  const Board& b = solitaireboard;
  return screenstate == SCREEN_LEVEL && faded() && b.gamestat == GAME_PLAYING &&
         levelinput == 1 && b.stableflip >= STABLE_ATREST && !cardflying();
}

void startlevel(int level) {
  bootgame({"--level", std::to_string(level)});
  until([] { return screenstate == SCREEN_LEVEL && faded(); }, 3000);
  ASSERT_EQ(screenstate, SCREEN_LEVEL);
}

void startsolitaire(int maxlevel = 0) {
  startlevel(SOLITAIRE_LEVEL);
  baseline(maxlevel, 100);
  until(solitaireready, 600);
  ASSERT_TRUE(solitaireready());
}

float cardx(int s) { return float(solitaireboard.card[s].homex + extrawidth); }
float cardy(int s) { return float(solitaireboard.card[s].homey); }

// A free face-up card that fits the stable, drawing from the talon until there is one.
int fittingcard() {
  for (int draws = 0; draws < 40; draws++) {
    const Board& b = solitaireboard;
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (b.card[s].playable) return s;
    if (b.taloncount <= 1) break;
    float top = float(halfwidth - 70 - 2 * b.boarddealt + 2 + 2 * (b.taloncount - 2));
    press(top, 960);
    until(solitaireready, 100);
  }
  return 0;
}

void dealing() {
  startlevel(SOLITAIRE_LEVEL);
  baseline(0, 100);
  until([] { return dealtimer >= 80; }, 300);
  ASSERT_EQ(solitaireboard.gamestat, GAME_DEALING);
}

void midundo() {
  startsolitaire();
  int undos = players[currentplayer].player_undos;
  int s = fittingcard();
  ASSERT_GT(s, 0);
  press(cardx(s), cardy(s));
  until(solitaireready, 100);
  press(float(halfwidth + 240), float(screenheight - 50));
  until([] { return undotimer >= 45; }, 100);
  ASSERT_GT(undotimer, 0);
  ASSERT_EQ(players[currentplayer].player_undos, undos - 1) << "the undo is charged as it starts";
}

void midpower() {
  startsolitaire();
  solitaireboard.extraslot[1] = EXTRA_ZOMBIESLAP;  // the player bought one in the shop
  frames(2);
  saveplayer(currentplayer);
  ASSERT_EQ(players[currentplayer].player_booster[1], EXTRA_ZOMBIESLAP);
  press(extraslotx(1), extrasloty());
  until([] { return solitaireboard.zombieslap == 1; }, 100);
  ASSERT_EQ(solitaireboard.zombieslap, 1) << "the slap waits for its card";
  ASSERT_EQ(players[currentplayer].player_booster[1], EXTRA_NONE) << "the card is spent";
}

void resultcounting() {
  startsolitaire(SOLITAIRE_LEVEL);
  int coins = players[currentplayer].player_coins;
  Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) b.card[s].value = CARD_EMPTY;  // all cards played
  for (int p = 1; p <= BOARD_PILES; p++) b.pilecount[p] = -1;
  until([] { return leveldone >= 560; }, 700);
  ASSERT_EQ(gameresult, RESULT_WON);
  ASSERT_GT(players[currentplayer].player_coins, coins) << "the win is booked";
  ASSERT_EQ(players[currentplayer].player_maxlevel, SOLITAIRE_LEVEL + 1);
}

void cascade() {
  startlevel(MATCH3_LEVEL);
  baseline(0, 100);
  until([] { return popupopen(POPUP_M3MOVES); }, 200);
  ASSERT_TRUE(pressbutton(gametext(11, 4)));  // with the move limit
  until([] { return levelframes > 151 && m3settled(match3board); }, 400);
  m3paint(match3board, {"23423", "34534", "11145"});
  until([] { return match3board.stilldelay > 0 || match3board.matchdelay > 0; }, 20);
  frames(8);
  ASSERT_FALSE(m3settled(match3board)) << "the items are on their way";
}

void roomsolved() {
  startlevel(ROOM_LEVEL);
  baseline(ROOM_LEVEL, 100);
  frames(10);
  roomstate.roomsolved = 1;  // the room's last step
  until([] { return roomstate.roomsolved >= 12; }, 30);
  ASSERT_EQ(players[currentplayer].player_maxlevel, ROOM_LEVEL + 1) << "the room's win is booked";
}

void entermapwith(int maxlevel, int coins) {
  bootgame();
  until([] { return screenstate == SCREEN_MENU && faded(); }, 3000);
  ASSERT_EQ(screenstate, SCREEN_MENU);
  currentplayer = 1;
  makeprofile(1, 7, "Wren");
  choosemappoint(1, maxlevel);
  baseline(maxlevel, coins);
  savesettings(0);
  starttransition(SCREEN_MAP);
  until([] { return screenstate == SCREEN_MAP && faded(); }, 200);
  ASSERT_EQ(screenstate, SCREEN_MAP);
}

void clickpoint(int n) {
  mapscroll = mapscrolltarget = clampscrolltarget(float(halfwidth - mappoint_x[n]), screenwidth);
  press(mappoint_x[n] + mapscroll, float(mappoint_y[n]));
}

bool pageready() {
  return episodeframes > EPISODE_MUSICFRAME + EPISODE_FADE && episodetarget == episodepage &&
         pagefade == 0 && pagetimer >= EPISODE_FADE && episodeending == 0;
}

// Episode 1's way to its reward: the left button of each page, the second one rewarding,
// the third closing the episode, which shows the reward.
void episodereward() {
  entermapwith(EPISODE_POINT, 60);
  clickpoint(EPISODE_POINT);
  ASSERT_EQ(popupid, POPUP_EPISODE);
  for (int i = 0; i < 3; i++) {
    until(pageready, 400);
    EpisodeChoice c[2];
    ASSERT_GT(episodechoices(episode, episodepage, c), 0);
    ASSERT_TRUE(pressbutton(adventuretext(episode, c[0].line)));
    if (i == 1) {
      until([] { return rewardapplied == 1; }, 60);
      ASSERT_EQ(players[1].player_coins, 80) << "episode 1 rewards 20 coins";
    }
  }
  until([] { return rewardframes > 60; }, 100);
  ASSERT_GT(rewardframes, 60) << "the reward page shows";
}

void purchase() {
  entermapwith(SOLITAIRE_LEVEL, 1000);
  clickpoint(SOLITAIRE_LEVEL);
  until([] { return screenstate == SCREEN_SHOP && faded(); }, 200);
  ASSERT_EQ(screenstate, SCREEN_SHOP);
  if (popupid == POPUP_SHOPHELP) {
    key("escape");
    until([] { return popupanim == 0; }, 40);
  }
  frames(5);
  const ButtonReport* buy = harness_findbutton([](const ButtonReport& b) {
    return b.kind == 9 && std::abs(b.y - 475) < 1 && std::abs(b.x - (250 + halfwidth - 625)) < 1;
  });
  ASSERT_NE(buy, nullptr) << "the first offer's buy button";
  press(buy->x, buy->y);
  ASSERT_EQ(players[1].player_booster[1], EXTRA_ZOMBIESLAP);
  ASSERT_EQ(players[1].player_coins, 1000 - shopprice[2]);
}

void albumflying() {
  entermapwith(SOLITAIRE_LEVEL, 100);
  for (int k : {2, 7, 11}) booksticker(1, k);  // found in levels before
  saveplayer(1);
  watchfrom(1);
  ASSERT_TRUE(pressbutton(menutext(14, 11)));
  until([] { return players[1].player_sticker[7] >= STICKER_FLYING || players[1].player_sticker[2] >= STICKER_FLYING; },
        300);
  ASSERT_TRUE(players[1].player_sticker[7] >= STICKER_FLYING || players[1].player_sticker[2] >= STICKER_FLYING);
}

void revealing() {
  resultcounting();
  until([] { return harness_button(gametext(8, 5)) != nullptr && leveldone > 760; }, 400);
  ASSERT_TRUE(pressbutton(gametext(8, 5)));
  until([] { return screenstate == SCREEN_MAP && faded() && unlocktimer > 40; }, 300);
  ASSERT_GT(unlocktimer, 0) << "the map shows the way to the new point";
}

void outro() {
  entermapwith(101, 100);
  ASSERT_TRUE(pressbutton(menutext(14, 10)));
  until([] { return screenstate == SCREEN_OUTRO && faded(); }, 300);
  ASSERT_EQ(screenstate, SCREEN_OUTRO);
  frames(50);
}

struct State {
  const char* name;
  void (*reach)();
  // The way out of this screen a player may take at once ("" when there is none).
  std::string (*quickexit)();
};

std::string viamenu() { return menutext(13, 4); }  // the in-level menu's way to the main menu
std::string none() { return ""; }

const State states[] = {
    {"solitaire dealing", dealing, viamenu},
    {"solitaire mid-undo", midundo, viamenu},
    {"solitaire mid-power", midpower, viamenu},
    {"result screen counting", resultcounting, none},
    {"match-three cascade", cascade, viamenu},
    {"room just solved", roomsolved, none},
    {"episode on its reward page", episodereward, [] { return adventuretext(0, 2); }},
    {"shop right after a purchase", purchase, [] { return gametext(10, 21); }},
    {"album with stickers flying", albumflying, [] { return gametext(15, 2); }},
    {"map revealing the next point", revealing, [] { return menutext(14, 4); }},
    {"outro", outro, [] { return gametext(18, 1); }},
};

// ---- the interruptions ----

void closewindow() {
  harness_script("close");
  until([] { return popupopen(POPUP_EXIT); }, 40);
  ASSERT_TRUE(popupopen(POPUP_EXIT));
}

void closeandno(const State&) {
  closewindow();
  ASSERT_TRUE(pressbutton(menutext(1, 4)));
}

void closeandyes(const State&) {
  closewindow();
  std::string folder = harness_userdir();
  int p = currentplayer;
  Holdings before = holdings(p);
  ASSERT_TRUE(pressbutton(menutext(1, 5)));
  until([] { return quitgame != 0; }, 40);
  ASSERT_NE(quitgame, 0) << "the game ends";
  // A fresh start of the game on the same folder.
  HarnessOptions again;
  again.userdir = folder;
  again.firstrun = false;
  again.args = {"--data", datafolder()};
  harness_boot(again);
  until([] { return screenstate == SCREEN_MENU && faded(); }, 3000);
  ASSERT_EQ(currentplayer, p);
  EXPECT_EQ(holdings(p), before) << "the next start finds what the player had";
  watchfrom(p);
}

void restartlevel(const State&) {
  // Escape: in a level it opens the in-level menu, elsewhere it does what that screen does.
  key("escape");
  if (!until([] { return popupopen(POPUP_INGAME); }, 30)) return;
  ASSERT_TRUE(pressbutton(menutext(13, 9)));
  until([] { return popupopen(POPUP_RESTART); }, 30);
  ASSERT_TRUE(pressbutton(menutext(15, 4)));
}

void tomap(const State& s) {
  if (levelmenu()) {
    ASSERT_TRUE(pressbutton(menutext(13, 3)));
  } else if (screenstate == SCREEN_SHOP) {
    ASSERT_TRUE(pressbutton(gametext(10, 20)));
  } else if (popupid == POPUP_ALBUM) {
    ASSERT_TRUE(pressbutton(s.quickexit()));
  }
}

void suspendresume(const State&) {
  harness_script("suspend");
  frames(3);
  harness_script("resume");
  frames(3);
  if (pausestate == 1) press(float(halfwidth), float(halfheight));  // the pause panel goes
}

void leaveatonce(const State& s) {
  std::string exit = s.quickexit();
  if (exit.empty()) return;
  if (exit == viamenu() && !levelmenu()) return;
  ASSERT_TRUE(pressbutton(exit)) << exit;
}

struct Interruption {
  const char* name;
  void (*interrupt)(const State&);
};

const Interruption interruptions[] = {
    {"window close, then No", closeandno},
    {"window close, then Yes and a fresh start", closeandyes},
    {"Escape, in-level menu, Restart", restartlevel},
    {"to the map", tomap},
    {"suspend and resume", suspendresume},
    {"leaving the screen at once", leaveatonce},
};

// ---- the screen that follows ----

// Faded in, no pause panel, and no popup on its way in or out.
bool calm() { return faded() && pausestate == -1 && (popupanim == 0 || popupanim == 16); }

bool drawn(const std::string& part) {
  for (const DrawRecord& d : harness_draws())
    if (!d.text && d.image.find(part) != std::string::npos) return true;
  return false;
}

bool buttonlive() {
  auto live = [](const ButtonReport& b) { return b.group == activegroup && b.group >= 1; };
  return harness_findbutton(live) != nullptr;
}

// Whatever screen the game is on once the interruption is over takes input: a level deals
// its cards and lets them be played (or shows its result with its buttons), a room runs,
// any other screen draws buttons that react.
void expectplayable() {
  until(calm, 900);
  ASSERT_TRUE(calm()) << "screen " << screenstate << ", popup " << popupid;
  if (screenstate == SCREEN_LEVEL && leveldone > 0) {
    until([] { return harness_button(gametext(8, 4)) != nullptr; }, 800);
    EXPECT_NE(harness_button(gametext(8, 4)), nullptr) << "the result's buttons";
  } else if (screenstate == SCREEN_LEVEL && leveltype[curlevel] == LEVEL_SOLITAIRE) {
    until(solitaireready, 400);
    EXPECT_TRUE(solitaireready()) << "the level takes clicks";
    EXPECT_TRUE(drawn("solitaire/small/")) << "with its cards drawn";
  } else if (screenstate == SCREEN_LEVEL && leveltype[curlevel] == LEVEL_MATCH3) {
    until([] { return levelinput == 1 || popupopen(POPUP_M3MOVES); }, 400);
    EXPECT_TRUE(levelinput == 1 || popupopen(POPUP_M3MOVES));
  } else if (screenstate == SCREEN_LEVEL) {
    int f = roomstate.roomframes;
    frames(3);
    EXPECT_GT(roomstate.roomframes, f) << "the room runs";
  } else {
    frames(2);
    EXPECT_TRUE(buttonlive()) << "screen " << screenstate << " draws buttons that react";
  }
  if (screenstate == SCREEN_MAP && popupid == 0) {
    // The map is itself: its checklist hangs in its corner and its own music plays.
    until([] { return mapframes > 80; }, 100);
    EXPECT_EQ(papertargety, 218) << "the checklist";
    EXPECT_EQ(musicname, "menu.ogg");
  }
}

class Interruptions : public ::testing::TestWithParam<int> {};

TEST_P(Interruptions, NothingIsPaidTwiceOrLostAndTheNextScreenPlays) {
  const State& s = states[GetParam()];
  for (const Interruption& in : interruptions) {
    SCOPED_TRACE(std::string(s.name) + " x " + in.name);
    s.reach();
    if (::testing::Test::HasFatalFailure()) return;
    int p = currentplayer;
    ASSERT_GE(p, 1);
    Holdings reached = holdings(p);
    Holdings saved = ondisk(p);
    in.interrupt(s);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(holdings(p), reached) << "in memory";
    Holdings disk = ondisk(p);
    EXPECT_TRUE(disk == reached || disk == saved) << "on disk: " << disk;
    expectplayable();
    EXPECT_EQ(holdings(p), reached) << "once the game goes on";
    EXPECT_EQ(broken, "") << "a rule of the record broke";
  }
}

INSTANTIATE_TEST_SUITE_P(States, Interruptions, ::testing::Range(0, int(std::size(states))),
                         [](const ::testing::TestParamInfo<int>& i) {
                           std::string n;
                           for (const char* c = states[i.param].name; *c; c++)
                             if (std::isalnum((unsigned char)*c)) n += *c;
                           return n;
                         });

}  // namespace
