// The two point-and-click rooms as a value: what each object is doing, what the player holds,
// the introduction's timeline and the room's messages. A frame of the room is one call of
// steproom with what the pointer did; the screen finds which pictures the pointer (or the
// stick held in it) touches, and turns the sounds asked for into sounds.
//
// Object states are counters: 0 untouched, 1..19 fading after the change, 20 finished.
#pragma once

#include <vector>

#include "sfx.h"

enum {
  ROOM_WRECK = 1,      // room 1: the helicopter wreck, Rusty's emergency kit in a hanging box
  ROOM_CABLECAR = 2,   // room 2: the cable-car station
  ROOM_FADE = 20,      // an object state that has finished fading
  ROOM_INTRO_SAY1 = 150, ROOM_INTRO_SAY2 = 500, ROOM_INPUT_FROM = 800,
  ROOM_MESSAGE_FRAMES = 300,
  ROOM_SOLVED_WIN = 2,     // the solved counter's value at which the level is won
  ROOM_SOLVED_LEAVE = 300, // and at which the way back to the map starts
  ROOM_BOX_FLOOR = 770,    // how far the hanging box falls
  ROOM_DOOR_FRAMES = 60,   // the cable car's doors open (and close) in as many frames
  ROOM_DEPART_FRAMES = 99, // the car's ride out of the window, after which the room is solved
  ROOM_FLYER_SHOWN = 300,  // frames the large flyer stays up before it fades for 20 frames
};

// The objects whose pictures are tested pixel by pixel (bits of RoomPointer's masks).
enum RoomObject {
  OBJ_LITTLEBOX = 1 << 0,  // room 1: the box, hanging or landed
  OBJ_CROW = 1 << 1,
  OBJ_DRAWER = 1 << 2,
  OBJ_FLYER = 1 << 3,      // room 2: the small flyer on the floor
  OBJ_TOOL = 1 << 4,       // the tool in the open box (tested with the second pointer probe)
  OBJ_CARBUTTON = 1 << 5,  // the button inside the cable car
};

// One frame of the pointer, in screen pixels.
struct RoomPointer {
  int click = 0;              // a left click in this frame
  float x = 0, y = 0;
  unsigned touches = 0;       // objects the pointer probe touches
  unsigned sticktouches = 0;  // objects the stick held in the hand touches (room 1)
};

struct RoomSound {
  int index;
  float x;
};

struct Room {
  int room = 0;                  // ROOM_WRECK or ROOM_CABLECAR, 0 none
  float cx = 960, cy = 540;      // the screen's centre
  float height = 1080;           // and height: the messages stand 120 above its bottom
  int roomframes = 0, roominput = 0, roomsolved = 0, roomleaving = 0;
  int roomdarken = 0, roombrighten = 0;
  int roommessage = 0, roommessagetime = 0, roommessageduration = 0;
  float roommessagex = 0, roommessagey = 0;

  // room 1
  int bigbox = 0, drawer = 0;
  int stick = 0, stickused = 0;  // held (fading in) / used up (fading out of the hand)
  int boxfalling = 0, boxlanded = 0, boxopen = 0;
  float boxfall = 0, boxspeed = 0;
  int key = 0, keyused = 0;      // taken from the crow / used up on the box

  // room 2
  int fire = 0, toolbox = 0, tool = 0, toolused = 0;
  int flyer = 0;                 // taken from the floor (the small one fades out)
  int flyerbig = 0;              // frames of the large flyer, 0 before, -1 once it has gone
  float flyerx = 0, flyery = 0, flyerrot = 0;
  int cable = 0;                 // 0 broken, then the repair fading in
  int greenbutton = 0;           // frames since it was pressed (the flash runs 20)
  int doorframes = 0;            // frames since the doors began to open
  int carbutton = 0;             // 1 once the car was started with the flyer
  int doorsclosing = 0, departing = 0;

  std::vector<RoomSound> sounds;  // asked for during the last step
  int winnow = 0;                 // the last step won the level
  int leavenow = 0;               // the last step started the way back to the map
};

// A room from its start, laid out on a screen of that size.
void startroom(Room& r, int room, float width, float height);
// One frame: the room's counter, its objects and timeline, then the solved counter. `popup`
// is true while a popup is open or closing; `paused` while a pause is pending (the objects
// and the timeline wait, the counter runs on).
void steproom(Room& r, const RoomPointer& p, bool popup, bool paused);
// Replaces any message: adventure text (room + 9)/line at (x, y) for `duration` frames.
void roomsay(Room& r, int line, int duration, float x, float y);
// The message's clock, once per drawn frame; its alpha now (0 when there is none).
void tickroommessage(Room& r);
float roommessagealpha(const Room& r);
// The brightness of the room's pictures, 0.3..1 (the introduction and the large flyer).
float roombrightness(const Room& r);

// Where the moving things are.
float littleboxx(const Room& r);
float littleboxy(const Room& r);
bool stickheld(const Room& r);   // in the hand and not used up
bool keyheld(const Room& r);
bool toolheld(const Room& r);
bool flyershown(const Room& r);  // the large flyer is up (input is off meanwhile)
int flyerfadeout(const Room& r); // 1..20 while it fades out, else 0
float carx(const Room& r);       // the cable car's top left corner
float cary(const Room& r);
float dooropening(const Room& r);  // 0 closed .. 1 open (sin of the doors' angle)
bool carbuttonready(const Room& r);  // the doors stand open and the car has not left
