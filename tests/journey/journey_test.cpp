// The whole game from a new profile to the outro, played through the real main loop on the
// shipped levels, map and episodes: the map's play button chooses the newest point every
// time; the story intro is skipped; the shop is left with its play button; every episode is
// answered with its first choice; the solitaire levels are played by the level designer's
// fair player and the match-three levels by its greedy player, each move read from the board
// the level screen holds and turned into a click where the card or item is drawn; the two
// rooms are solved by clicks on their objects. A lost level is played again with the result
// screen's replay button. At the end the outro runs and the player file on disk must hold
// the whole journey.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/core.h"
#include "core/settings.h"
#include "fairplayer.h"
#include "harness/harness.h"
#include "harness/m3presses.h"
#include "harness/presses.h"
#include "harness/screens.h"
#include "map/map.h"
#include "match3/m3player.h"
#include "match3/m3screen.h"
#include "players/players.h"
#include "playmodel.h"
#include "rooms/rooms.h"
#include "solitaire/levelscreen.h"
#include "solitaire/levels.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"

namespace {

bool fadedin() { return fadestate == 1 && fade >= 255; }

// A press of the left button that lasts a frame, as a person's click does.
void press(int x, int y) { harness_press(x, y); }

bool clickbutton(const std::string& label) { return harness_pressbutton(label); }

// What happened on the way, for the checks and the messages at the end.
struct Tally {
  int lost[LEVELS + 2] = {};  // games lost per level
  int episodes = 0;
  int stories = 0, shops = 0;
  int popupsclosed = 0;
  int mismatches = 0;  // clicks the level did not take as the player meant them
};
Tally tally;

// ---- solitaire: the fair player ----

FairPlayer fair;
FairMemory memory;
bool freshdeal = true;  // the next move is the first of a deal: the memory starts empty

// The level takes clicks and nothing is on its way: the stable at rest, no card in flight.
bool solitaireready() {
  const Board& b = solitaireboard;
  if (b.gamestat != GAME_PLAYING || levelinput != 1 || popupanim != 0) return false;
  if (b.stableflip < STABLE_ATREST || wildcardsflying()) return false;
  // As a person waits for a tool's work to end (and as the simulator's board settles):
  // no card turning up, no obstacle on its way off, no double chain breaking.
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    const BoardCard& c = b.card[s];
    if (c.taken > 0 || c.turn > TURN_FACEUP || c.chaintimer > 0) return false;
  }
  return true;
}

int cardx(int slot) { return solitaireboard.card[slot].homex + extrawidth; }
int cardy(int slot) { return solitaireboard.card[slot].homey; }
int talonx() {
  const Board& b = solitaireboard;
  return halfwidth - 70 - 2 * b.boarddealt + 2 + 2 * (b.taloncount - 2);
}

// A snapshot of what a move changes, to see whether the click was taken.
struct Look {
  int left, talon, stable, aiming, wild;
  bool operator==(const Look& o) const {
    return left == o.left && talon == o.talon && stable == o.stable && aiming == o.aiming &&
           wild == o.wild;
  }
};
Look look() {
  const Board& b = solitaireboard;
  int wild = 0;
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) wild = wild * 2 + (b.wildcards[k] ? 1 : 0);
  return {b.cardsremaining, b.taloncount, b.stablecard, aimingpower(), wild};
}

// One move of the fair player, clicked where the screen shows its card; when it has none
// left, the give-up button ends the game (the panel asking about wildcards comes first when
// the player holds one: it is answered with its own give-up button).
void solitairestep() {
  if (popupid == POPUP_NOMOVES && popupanim == 16) {
    if (!clickbutton(gametext(13, 2))) harness_frames(1);
    return;
  }
  if (!solitaireready()) {
    harness_frames(1);
    return;
  }
  if (freshdeal) {
    memory = FairMemory();
    freshdeal = false;
  }
  int move = fairmove(fair, solitaireboard, memory);
  Look before = look();
  if (move == 0) {
    if (!clickbutton(gametext(13, 2))) harness_frames(1);
    return;
  }
  if (move == MOVE_DRAW) {
    press(talonx(), 960);
  } else if (move > MOVE_WILDCARD && move < MOVE_AIM) {
    float x, y;
    wildcardfanplace(move - MOVE_WILDCARD, x, y);
    press(int(x), int(y));
  } else {
    int slot = move > MOVE_AIM ? move - MOVE_AIM : move;
    press(cardx(slot), cardy(slot));
  }
  harness_frames(2);
  if (look() == before) {
    tally.mismatches++;
    harness_frames(10);  // the level was not ready for it after all: look again later
  }
}

// ---- match-three: the greedy player ----

bool m3calm() {
  const M3Board& b = match3board;
  return m3settled(b) && b.matchdelay == 0 && b.stilldelay == 0 && levelframes > 151 &&
         popupanim == 0;
}

void m3step() {
  if (popupid == POPUP_M3MOVES && popupanim == 16) {
    if (!clickbutton(gametext(11, 4))) harness_frames(1);  // with the move limit
    return;
  }
  if (!m3calm()) {
    harness_frames(1);
    return;
  }
  M3Choice ch;
  if (!m3choosemove(match3board, ch)) {
    harness_frames(5);  // nothing to do: the rescue bomb will come
    return;
  }
  harness_m3press(ch);
}

// ---- the rooms: their objects clicked in order, from the screen's centre ----

struct RoomClick {
  int dx, dy;
  bool (*waitfor)();  // before the click, when not null
  int after;          // frames after it
};

bool boxlanded() { return roomstate.boxlanded == 1; }
bool flyerdown() { return roomstate.flyerbig == -1; }

const RoomClick WRECK[] = {
    {-604, 40, nullptr, 5},    // the stick
    {-190, -390, nullptr, 5},  // the crow, poked: it drops the key
    {413, -406, nullptr, 5},   // the hanging box, with the stick: it falls
    {413, 364, boxlanded, 5},  // the landed box, with the key
};
const RoomClick CABLECAR[] = {
    {-378, 476, nullptr, 5},    // the flyer
    {-290, 120, flyerdown, 5},  // the toolbox
    {-255, 113, nullptr, 5},    // the tool in it
    {-290, -10, nullptr, 25},   // the cable
    {-284, -71, nullptr, 70},   // the green button
};

int roomframe = 0;
bool roomreached() { return roomstate.roomframes >= roomframe; }

void playroom() {
  roomframe = ROOM_INPUT_FROM + 2;
  harness_until(roomreached, ROOM_INPUT_FROM + 200);
  harness_until([] { return popupid == POPUP_ROOMHELP && popupanim == 16; }, 60);
  harness_key("escape");  // the room's help
  harness_until([] { return popupanim == 0; }, 60);
  bool wreck = roomstate.room == ROOM_WRECK;
  const RoomClick* clicks = wreck ? WRECK : CABLECAR;
  int count = wreck ? int(std::size(WRECK)) : int(std::size(CABLECAR));
  for (int i = 0; i < count; i++) {
    if (clicks[i].waitfor) harness_until(clicks[i].waitfor, 400);
    press(halfwidth + clicks[i].dx, halfheight + clicks[i].dy);
    harness_frames(clicks[i].after);
  }
  if (!wreck) press(int(carx(roomstate)) + 310, int(cary(roomstate)) + 620);  // the car's button
  harness_until(
      [] { return roomstate.roomsolved >= ROOM_SOLVED_WIN || screenstate != SCREEN_LEVEL; }, 400);
}

// ---- the episodes: the first choice on every page ----

bool pageready() {
  return episodeframes > EPISODE_MUSICFRAME + EPISODE_FADE && episodetarget == episodepage &&
         pagefade == 0 && pagetimer >= EPISODE_FADE && episodeending == 0;
}

void episodestep() {
  if (!pageready()) {
    harness_frames(1);
    return;
  }
  EpisodeChoice c[2];
  if (episodechoices(episode, episodepage, c) < 1 ||
      !clickbutton(adventuretext(episode, c[0].line)))
    harness_frames(1);
}

// ---- one step of the journey, whatever the screen ----

int lastepisode = 0;
bool resultseen = false;  // the result of the game on the screen is counted

void levelstep() {
  if (leveldone > 0) {
    // The result screen: a won level goes on (the last one to the outro), a lost one is
    // played again.
    freshdeal = true;
    bool won = gameresult == 1;
    if (!resultseen && curlevel >= 1 && curlevel <= LEVELS) {
      resultseen = true;
      if (!won) tally.lost[curlevel]++;
    }
    std::string label = won ? (curlevel == 100 ? gametext(8, 8) : gametext(8, 5)) : gametext(8, 4);
    if (harness_button(label) && popupanim == 0) {
      press(int(harness_button(label)->x), int(harness_button(label)->y));
      harness_until([] { return leveldone == 0 || screenstate != SCREEN_LEVEL || fadestate != 1; },
                    200);
      harness_until(fadedin, 200);
    } else {
      harness_frames(4);
    }
    return;
  }
  resultseen = false;
  if (!fadedin()) {
    harness_frames(1);
    return;
  }
  // Help pages that open at the start of a level are read and closed.
  if (popupid != 0 && popupid != POPUP_NOMOVES && popupid != POPUP_M3MOVES &&
      popupid != POPUP_EPISODE) {
    if (popupanim == 16) {
      if (std::getenv("JOURNEY_DEBUG"))
        std::printf("closing popup %d on level %d\n", popupid, curlevel);
      harness_key("escape");
      tally.popupsclosed++;
      harness_frames(30);
    } else {
      harness_frames(1);
    }
    return;
  }
  if (leveltype[curlevel] == LEVEL_ROOM) {
    // Solved: the room leads back to the map by itself.
    if (roomstate.roomsolved > 0) harness_frames(1);
    else playroom();
    return;
  }
  if (leveltype[curlevel] == LEVEL_MATCH3) m3step();
  else solitairestep();
}

void mapstep() {
  if (popupid == POPUP_EPISODE) {
    if (episode != lastepisode && episode > 0) {
      lastepisode = episode;
      tally.episodes++;
    }
    episodestep();
    return;
  }
  if (!fadedin() || popupid != 0) {
    if (popupid != 0 && popupanim == 16) {
      harness_key("escape");
      tally.popupsclosed++;
    }
    harness_frames(1);
    return;
  }
  int p = currentplayer;
  if (!clickbutton(menutext(14, players[p].player_maxlevel > 100 ? 10 : 6))) {
    harness_frames(1);
    return;
  }
  harness_frames(1);
  freshdeal = true;
}

// True once the outro is reached.
bool journeystep() {
  switch (screenstate) {
    case SCREEN_OUTRO: return fadedin();
    case SCREEN_MAP: mapstep(); break;
    case SCREEN_STORY:
      tally.stories += fadedin() && clickbutton(gametext(19, 1));
      harness_frames(1);
      break;
    case SCREEN_SHOP:
      if (fadedin() && popupid == POPUP_SHOPHELP && popupanim == 16) {
        harness_key("escape");
        harness_frames(20);
      } else if (fadedin() && popupid == 0 && clickbutton(gametext(10, 21))) {
        tally.shops++;
        harness_frames(1);
      } else {
        harness_frames(1);
      }
      break;
    case SCREEN_LEVEL: levelstep(); break;
    default: harness_frames(1); break;
  }
  return false;
}

// With JOURNEY_DEBUG set, the way through the screens and each point reached.
void trace(long step) {
  static int lastscreen = -100, lastpoint = -1;
  if (!std::getenv("JOURNEY_DEBUG")) return;
  if (screenstate == lastscreen && players[1].player_maxlevel == lastpoint && step % 20000 != 0) return;
  lastscreen = screenstate;
  lastpoint = players[1].player_maxlevel;
  std::printf("step %ld: point %d, screen %d, popup %d/%d, level %d (type %d), leveldone %d, "
              "level frames %d\n",
              step, lastpoint, screenstate, popupid, popupanim, curlevel, leveltype[curlevel],
              leveldone, levelframes);
  std::fflush(stdout);
}

TEST(Journey, FromTheIntroToTheOutroWithEveryLevelWon) {
  auto start = std::chrono::steady_clock::now();
  HarnessOptions o;
  o.args = {"--data", harness_overlaydata({{"branding/splashconfig.txt", "file none\n"}}),
            "--seed", std::getenv("JOURNEY_SEED") ? std::getenv("JOURNEY_SEED") : "1717"};
  harness_boot(o);
  harness_until(harness_atmenu, 3000);
  ASSERT_TRUE(harness_atmenu()) << "the game did not reach the main menu";
  headless_record(false);  // the journey reads the game's globals, not the draws
  initplaymodel();

  // A new profile on the map, as the profile list makes one.
  currentplayer = 1;
  resetplayer(1);
  players[1].player_name = "Journey";
  starttransition(SCREEN_MAP);

  long steps = 0;
  bool done = false;
  for (; steps < 3000000 && !done && !quitgame; steps++) {
    done = journeystep();
    trace(steps);
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(600)) break;
    // A level lost over and over is a fault of the game or of the player: stop there.
    int n = players[1].player_maxlevel;
    if (n >= 1 && n <= LEVELS && tally.lost[n] > 20) break;
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int totallost = 0;
  std::string losses;
  for (int n = 1; n <= LEVELS; n++)
    if (tally.lost[n]) {
      totallost += tally.lost[n];
      losses += " " + std::to_string(n) + "x" + std::to_string(tally.lost[n]);
    }
  std::printf("journey: %.1f s, %ld steps, %d games lost (%s ), %d episodes, %d help pages "
              "closed, %d clicks not taken\n",
              seconds, steps, totallost, losses.c_str(), tally.episodes, tally.popupsclosed,
              tally.mismatches);
  ASSERT_TRUE(done) << "stopped on screen " << screenstate << " at point " << players[1].player_maxlevel
                    << " (popup " << popupid << ", level " << curlevel << ")";
  EXPECT_EQ(screenstate, SCREEN_OUTRO);
  EXPECT_EQ(tally.stories, 1) << "the story intro plays once, before level 1";
  EXPECT_EQ(tally.episodes, EPISODES) << "every episode shows once";
  int shoplevels = 0;  // a solitaire level from point 3 on starts in the shop (a replay not)
  for (int n = 3; n <= LEVELS; n++) shoplevels += leveltype[n] == LEVEL_SOLITAIRE;
  EXPECT_EQ(tally.shops, shoplevels);
  EXPECT_EQ(tally.mismatches, 0) << "a click where the player's card is drawn did not play it";

  // The player file on disk holds the journey.
  ASSERT_EQ(readplayerbytes(16, harness_readfile(playerfilename(1))), 0);
  EXPECT_EQ(players[16].player_maxlevel, LEVELS + 1) << "every level won";
  EXPECT_EQ(players[16].player_name, "Journey");
  for (int n = 1; n <= LEVELS; n++) {
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_NE(players[16].player_unlocked[n], 0);
    if (leveltype[n] == LEVEL_SOLITAIRE || leveltype[n] == LEVEL_MATCH3) {
      EXPECT_GE(players[16].player_stars[n], 1);
      EXPECT_LE(players[16].player_stars[n], 3);
    }
  }
  for (int e = 1; e <= EPISODES; e++) EXPECT_EQ(players[16].player_episodedone[e], 1) << "episode " << e;
  EXPECT_EQ(players[16].adload, 0) << "nothing left to resume";
  if (std::getenv("JOURNEY_DEBUG"))
    std::printf("saved: rooms' stars %d %d, star sum %d, coins %d, map point %d\n",
                players[16].player_stars[8], players[16].player_stars[48], players[16].player_starsum, players[16].player_coins,
                players[16].player_mappoint);
}

}  // namespace
