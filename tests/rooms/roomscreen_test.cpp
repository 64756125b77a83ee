// Both rooms played in the real game: started with --level on the shipped levels, clicked at
// their pictures through the main loop (so the pixel tests run on the real pictures), won
// through the level screen, and solved once more by the game binary from an input script.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "harness/runprogram.h"
#include "map/map.h"
#include "players/players.h"
#include "rooms/roomimages.h"
#include "rooms/rooms.h"
#include "solitaire/levels.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

const int WRECK_LEVEL = 8, CABLECAR_LEVEL = 48;

bool inroom() {
  return screenstate == SCREEN_LEVEL && fadestate == 1 && fade >= 255 && roomstate.room != 0;
}
bool onmap() { return screenstate == SCREEN_MAP; }

int targetframe = 0;
bool reachedframe() { return roomstate.roomframes >= targetframe; }
void untilroomframe(int f) {
  targetframe = f;
  harness_until(reachedframe, f + 100);
}

void bootroom(int level) {
  HarnessOptions o;
  o.args = {"--level", std::to_string(level)};
  harness_boot(o);
  harness_until(inroom, 3000);
  ASSERT_TRUE(inroom()) << "the room of level " << level << " did not start";
}

// A press of the left button that lasts a frame, as a person's click does.
void press(float x, float y) {
  harness_move(int(x), int(y));
  harness_frames(1);
  harness_script("down 1");
  harness_frames(1);
  harness_script("up 1");
  harness_frames(1);
}

// Past the introduction; the room's help comes up and is closed.
void intoplay() {
  untilroomframe(ROOM_INPUT_FROM + 2);
  ASSERT_EQ(popupid, POPUP_ROOMHELP);
  harness_key("escape");
  harness_frames(30);
  ASSERT_EQ(popupanim, 0);
}

bool drawn(const std::string& picture) {
  for (const DrawRecord& d : harness_draws())
    if (!d.text && d.image.find(picture) != std::string::npos) return true;
  return false;
}
bool textdrawn(const std::string& text) {
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == text) return true;
  return false;
}

float cx() { return float(halfwidth); }
float cy() { return float(halfheight); }

struct StartCase {
  int level, room;
  float x, y;  // a click on an object that only comments, from the centre
  const char* picture;
};

// The room of the level starts; clicks wait for the end of the introduction and its help.
void expectstartandearlyclicks(const StartCase& c) {
  bootroom(c.level);
  EXPECT_EQ(roomstate.room, c.room);
  EXPECT_TRUE(harness_logcontains("prepareleveladventure() - level=" + std::to_string(c.room)));
  EXPECT_TRUE(harness_logcontains("reset_player_data_for_new_level_adventure()"));
  press(cx() + c.x, cy() + c.y);
  EXPECT_TRUE(drawn(c.picture));
  untilroomframe(ROOM_INPUT_FROM - 5);
  press(cx() + c.x, cy() + c.y);
  EXPECT_EQ(roomstate.drawer + roomstate.fire, 0);
  intoplay();
  press(cx() + c.x, cy() + c.y);
  EXPECT_GT(roomstate.drawer + roomstate.fire, 0);
}

TEST(RoomScreen, TheWreckStartsAndIgnoresClicksDuringTheIntroduction) {
  expectstartandearlyclicks({WRECK_LEVEL, ROOM_WRECK, -180, 130, "adventure/1/bg.jpg"});
}

TEST(RoomScreen, TheCableCarStartsAndIgnoresClicksDuringTheIntroduction) {
  expectstartandearlyclicks({CABLECAR_LEVEL, ROOM_CABLECAR, 527, -50, "adventure/2/room.png"});
}

TEST(RoomScreen, TheMenuButtonOpensTheInLevelMenuWithoutAHelpButton) {
  bootroom(WRECK_LEVEL);
  harness_frames(5);
  press(150, float(screenheight - 50));
  EXPECT_EQ(popupid, POPUP_INGAME);
  harness_frames(20);
  EXPECT_FALSE(textdrawn(menutext(13, 7)));
  harness_key("escape");
  harness_frames(40);
  EXPECT_EQ(popupanim, 0);
  harness_key("escape");
  harness_frames(2);
  EXPECT_EQ(popupid, POPUP_INGAME) << "Escape opens it too";
}

// Waits for the win and the way back to the map, and checks what the win did.
void expectwonandback(int level) {
  harness_until([] { return roomstate.roomsolved >= ROOM_SOLVED_WIN; }, 300);
  ASSERT_GE(roomstate.roomsolved, ROOM_SOLVED_WIN);
  EXPECT_TRUE(harness_logcontains("winreset()"));
  EXPECT_EQ(players[currentplayer].player_maxlevel, level + 1) << "the next point opens";
  EXPECT_EQ(players[currentplayer].player_unlocked[level + 1], 1);
  harness_until(onmap, 400);
  EXPECT_EQ(screenstate, SCREEN_MAP);
}

TEST(RoomScreen, TheWreckSolvedByClicksWinsTheLevel) {
  bootroom(WRECK_LEVEL);
  players[currentplayer].player_maxlevel = WRECK_LEVEL;
  intoplay();
  press(cx() + 413, cy() - 400);  // the hanging box, by hand
  EXPECT_EQ(roomstate.roommessage, 6);
  press(cx() - 604, cy() + 40);   // the stick
  ASSERT_TRUE(stickheld(roomstate));
  press(cx() - 190, cy() - 390);  // the crow, poked
  ASSERT_TRUE(keyheld(roomstate));
  press(cx() + 413, cy() - 406);  // the hanging box, with the stick
  ASSERT_EQ(roomstate.boxfalling, 1);
  harness_until([] { return roomstate.boxlanded == 1; }, 200);
  press(cx() + 413, cy() + 364);  // the landed box, with the key
  EXPECT_GT(roomstate.boxopen, 0);
  expectwonandback(WRECK_LEVEL);
}

TEST(RoomScreen, TheCableCarSolvedByClicksWinsTheLevel) {
  bootroom(CABLECAR_LEVEL);
  players[currentplayer].player_maxlevel = CABLECAR_LEVEL;
  intoplay();
  press(cx() - 378, cy() + 476);  // the flyer
  ASSERT_GT(roomstate.flyer, 0);
  harness_until([] { return roomstate.flyerbig == -1; }, 400);
  press(cx() - 290, cy() + 120);  // the toolbox
  ASSERT_GT(roomstate.toolbox, 0);
  press(cx() - 255, cy() + 113);  // the tool in it
  ASSERT_TRUE(toolheld(roomstate));
  press(cx() - 290, cy() - 10);   // the cable
  ASSERT_GT(roomstate.cable, 0);
  harness_frames(25);
  press(cx() - 284, cy() - 71);   // the green button
  ASSERT_GT(roomstate.greenbutton, 0);
  harness_frames(70);
  press(carx(roomstate) + 310, cary(roomstate) + 620);  // the car's button
  ASSERT_EQ(roomstate.carbutton, 1);
  expectwonandback(CABLECAR_LEVEL);
}

// The large flyer carries no painted words: its name and ticket come from the texts.
TEST(RoomScreen, TheFlyerIsWrittenInThePlayersLanguage) {
  bootroom(CABLECAR_LEVEL);
  setlanguage("DE");
  intoplay();
  press(cx() - 378, cy() + 476);
  harness_until([] { return roomstate.flyerbig > 200; }, 300);
  EXPECT_TRUE(textdrawn(adventuretext(11, 14)));
  EXPECT_TRUE(textdrawn("SEILBAHN"));
  EXPECT_TRUE(textdrawn("FAHRSCHEIN"));
}

// The messages stand where no object of the room is: whatever the message and the language,
// no line of it (nor its shadow) overlaps a picture the player may want to click, and all of
// it stays on the screen.
struct Rect {
  float x0, y0, x1, y1;
};
bool overlaps(const Rect& a, const Rect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
Rect pictureat(const Image& img, float x, float y) {
  return {x, y, x + float(plat_imagewidth(img)), y + float(plat_imageheight(img))};
}

struct ObjectPlace {
  const char* what;
  Rect place;
};

std::vector<ObjectPlace> wreckobjects() {
  float x = cx(), y = cy();
  return {{"big box", pictureat(bigboxclosedimage, x - 578, y + 322)},
          {"stick", pictureat(stickimage, x - 678, y - 174)},
          {"panel on the stick", pictureat(helipartimage, x - 682, y - 198)},
          {"hanging box", pictureat(littleboxclosedimage, x + 338, y - 471)},
          {"landed box", pictureat(littleboxclosedimage, x + 338, y + 299)},
          {"crow", pictureat(crowimage, x - 265, y - 453)},
          {"key", pictureat(keyimage, x - 248, y - 374)},
          {"drawer", pictureat(drawerimage, x - 310, y + 70)}};
}
std::vector<ObjectPlace> stationobjects() {
  float x = cx(), y = cy();
  return {{"flyer", pictureat(flyerimage, x - 433, y + 421)},
          {"toolbox", pictureat(toolboxopenimage, x - 320, y + 48)},
          {"cable", pictureat(cableimage, x - 321, y - 27)},
          {"green button", pictureat(greenbuttonimage, x - 300, y - 87)},
          {"fire", pictureat(fireimage, x + 432, y - 140)},
          {"cable car", pictureat(cablecarimage, carx(roomstate), cary(roomstate))}};
}

void expectmessagesclear(int level, int lines, std::vector<ObjectPlace> (*objects)()) {
  bootroom(level);
  intoplay();
  std::vector<ObjectPlace> places = objects();
  for (const ObjectPlace& o : places) ASSERT_GT(o.place.x1, o.place.x0) << o.what;
  for (const char* language : {"EN", "DE", "FR"}) {
    setlanguage(language);
    for (int line = 1; line <= lines; line++) {
      // Both places the rules give: above the bottom of the screen and above the big box.
      for (float y : {float(screenheight - 120), cy() + 212}) {
        roomsay(line, ROOM_MESSAGE_FRAMES, cx(), y);
        harness_frames(2);
        std::string message = adventuretext(roomstate.room + 9, line);
        int drawnlines = 0;
        for (const DrawRecord& d : harness_draws()) {
          if (!d.text || d.str.empty() || message.find(d.str) == std::string::npos) continue;
          drawnlines++;
          Rect t{d.x, d.y, d.x + float(textwidthfont(d.str, 9)), d.y + 40};
          EXPECT_TRUE(t.x0 >= 0 && t.x1 <= screenwidth && t.y1 <= screenheight)
              << language << " line " << line << ": \"" << d.str << "\" leaves the screen";
          for (const ObjectPlace& o : places)
            EXPECT_FALSE(overlaps(t, o.place))
                << language << " line " << line << ": \"" << d.str << "\" covers the " << o.what;
        }
        EXPECT_GT(drawnlines, 0) << language << " line " << line;
      }
    }
  }
}

TEST(RoomScreen, TheWrecksMessagesCoverNoObject) {
  expectmessagesclear(WRECK_LEVEL, 10, wreckobjects);
}

TEST(RoomScreen, TheStationsMessagesCoverNoObject) {
  expectmessagesclear(CABLECAR_LEVEL, 13, stationobjects);
}

// Runs the game binary headless with its log on standard error, which is returned.
std::string rungame(const std::vector<std::string>& args) {
  ProgramRun run = runprogram(MD_GAME_BINARY, args);
  EXPECT_EQ(run.code, 0);
  return run.err;
}

TEST(RoomScripts, TheGameSolvesBothRoomsFromAnInputScript) {
  struct Case {
    int level;
    const char* script;
    const char* solved;
  } cases[] = {
      {WRECK_LEVEL, "solve-wreck.txt", "room 1 solved"},
      {CABLECAR_LEVEL, "solve-cablecar.txt", "room 2 solved"},
  };
  for (const Case& c : cases) {
    std::string script = std::string(MD_ROOM_SCRIPTS) + "/" + c.script;
    std::string log = rungame({"--headless", "--user", harness_tempdir() + "/u", "--data",
                               harness_datadir(), "--level", std::to_string(c.level),
                               "--script", script, "--frames", "2750", "--log"});
    EXPECT_NE(log.find(c.solved), std::string::npos) << c.script;
    EXPECT_NE(log.find("winreset()"), std::string::npos) << c.script;
  }
}

}  // namespace

namespace {

// The room's solution: what the last click of either room does, then the level's win on the
// next frame.
void solveroom() { roomstate.roomsolved = 1; }

struct AfterSolved {
  const char* what;
  bool menuopen;        // the in-level menu was open when the room was solved
  void (*input)();
};

}  // namespace

// Once a room is solved the level is won, as on a result screen: neither its menu button
// nor Escape opens the in-level menu, a menu that was open goes away, and nothing can
// restart a level that the win has already left behind. The game goes back to the map with
// the next point open.
TEST(RoomScreen, ASolvedRoomTakesNoMenuAndGoesBackToTheMap) {
  const AfterSolved cases[] = {
      {"the menu button", false, [] { press(150, float(screenheight - 50)); }},
      {"Escape", false, [] { harness_key("escape"); }},
      {"Restart in a menu opened before the win", true,
       [] {
         const ButtonReport* restart = nullptr;
         for (const ButtonReport& b : buttonslastframe())
           if (b.label == menutext(13, 9)) restart = &b;
         if (restart) press(restart->x, restart->y);
       }},
  };
  for (const AfterSolved& c : cases) {
    SCOPED_TRACE(c.what);
    bootroom(WRECK_LEVEL);
    int p = currentplayer;
    players[p].player_maxlevel = WRECK_LEVEL;
    harness_frames(5);
    if (c.menuopen) {
      press(150, float(screenheight - 50));
      harness_frames(20);
      ASSERT_EQ(popupid, POPUP_INGAME);
    }
    solveroom();
    harness_frames(2);
    ASSERT_GE(roomstate.roomsolved, ROOM_SOLVED_WIN);
    harness_frames(20);
    c.input();
    harness_frames(20);
    EXPECT_TRUE(popupid == 0 || popupdir == 2) << "no menu over a solved room";
    harness_until(onmap, 400);
    EXPECT_EQ(screenstate, SCREEN_MAP);
    EXPECT_EQ(players[p].player_maxlevel, WRECK_LEVEL + 1) << "won once";
  }
}

// A room is never kept as an unfinished level, whatever a solitaire level left behind: after
// a solitaire level left for the map, the room chosen there and the game suspended, the
// saved record holds no level to resume.
TEST(RoomScreen, ARoomIsNeverSavedAsAnUnfinishedLevel) {
  HarnessOptions o;
  o.args = {"--level", "7"};
  harness_boot(o);
  harness_until([] { return screenstate == SCREEN_LEVEL && solitaireboard.gamestat == 2; },
                3000);
  ASSERT_EQ(leveltype[7], LEVEL_SOLITAIRE);
  int p = currentplayer;
  harness_key("escape");
  harness_until([] { return popupid == POPUP_INGAME && popupanim == 16; }, 60);
  const ButtonReport* map = harness_button(menutext(13, 3));
  ASSERT_NE(map, nullptr);
  press(map->x, map->y);
  harness_until([] { return screenstate == SCREEN_MAP && fadestate == 1; }, 200);
  ASSERT_EQ(players[p].adload, 1) << "the solitaire level was kept to be resumed";
  players[p].player_maxlevel = WRECK_LEVEL;
  players[p].player_unlocked[WRECK_LEVEL] = 1;
  mapscroll = mapscrolltarget = clampscrolltarget(float(halfwidth - mappoint_x[WRECK_LEVEL]),
                                                  screenwidth);
  press(mappoint_x[WRECK_LEVEL] + mapscroll, float(mappoint_y[WRECK_LEVEL]));
  harness_until(inroom, 400);
  ASSERT_TRUE(inroom());
  harness_frames(10);
  harness_script("suspend");
  harness_frames(2);
  harness_script("resume");
  harness_frames(2);
  ASSERT_EQ(readplayerbytes(16, harness_readfile(playerfilename(p))), 0);
  EXPECT_EQ(players[16].adload, 0);
}
