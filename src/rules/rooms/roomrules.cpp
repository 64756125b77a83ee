// What both rooms share: the start, the frame, the introduction, the messages, the
// brightness and the end once solved.
#include <algorithm>
#include <string>

#include "rooms/roomrules.h"
#include "rooms/roomsteps.h"
#include "ruleslog.h"

void startroom(Room& r, int room, float width, float height) {
  r = Room{};
  r.room = room;
  r.cx = width / 2;
  r.cy = height / 2;
  r.height = height;
}

void roomsay(Room& r, int line, int duration, float x, float y) {
  r.roommessage = line;
  r.roommessageduration = duration;
  r.roommessagetime = 0;
  r.roommessagex = x;
  r.roommessagey = y;
}

void roomsaybottom(Room& r, int line, int duration) {
  roomsay(r, line, duration, r.cx, r.height - 120);
}

void roomsound(Room& r, int index, float x) { r.sounds.push_back({index, x}); }

void tickroommessage(Room& r) {
  if (r.roommessage == 0) return;
  if (r.roommessagetime < r.roommessageduration) r.roommessagetime++;
  else r.roommessage = 0;
}

float roommessagealpha(const Room& r) {
  if (r.roommessage == 0) return 0;
  int t = r.roommessagetime, d = r.roommessageduration;
  float a = 0.05f * t;
  if (t > d - 20) a = 0.05f * (d - t);
  return std::clamp(a, 0.0f, 1.0f);
}

float roombrightness(const Room& r) {
  float b = 1;
  if (flyershown(r)) b = std::max(0.3f, 1 - 0.03f * r.flyerbig);
  if (int f = flyerfadeout(r)) b = std::min(1.0f, 0.3f + 0.03f * f);
  if (r.roomdarken > 0) b = std::max(0.3f, 1 - 0.03f * r.roomdarken);
  if (r.roombrighten > 0) b = std::min(1.0f, 0.3f + 0.03f * r.roombrighten);
  return b;
}

// An object state on its way from a change to finished.
void fadeon(int& state) {
  if (state > 0 && state < ROOM_FADE) state++;
}

// The introduction: the room darkens while two messages set the scene, then it brightens and
// takes clicks. Each counter stops once its work is done (the room fully dark, or fully lit
// again), so that the large flyer of room 2 can darken the room later on.
enum { BRIGHTNESS_FRAMES = 24 };  // 0.3 + 0.03 x 24 reaches full light

static void timeline(Room& r) {
  if (r.roomdarken > 0 && r.roomdarken < BRIGHTNESS_FRAMES) r.roomdarken++;
  if (r.roombrighten > 0 && ++r.roombrighten > BRIGHTNESS_FRAMES) r.roombrighten = 0;
  if (r.roomframes == ROOM_INTRO_SAY1) {
    roomsaybottom(r, 1, ROOM_MESSAGE_FRAMES);
    r.roomdarken = 1;
  }
  if (r.roomframes == ROOM_INTRO_SAY2) roomsaybottom(r, 2, ROOM_MESSAGE_FRAMES);
  if (r.roomframes == ROOM_INPUT_FROM) {
    r.roombrighten = 1;
    r.roomdarken = 0;
  }
}

void steproom(Room& r, const RoomPointer& p, bool popup, bool paused) {
  r.sounds.clear();
  r.winnow = r.leavenow = 0;
  r.roomframes++;
  if (paused) return;
  // Clicks count only after the introduction, and never through a popup or the large flyer.
  r.roominput = r.roomframes > ROOM_INPUT_FROM && !popup && !flyershown(r) &&
                flyerfadeout(r) == 0;
  RoomPointer q = p;
  if (!r.roominput) q.click = 0;
  if (r.room == ROOM_WRECK) runroom1(r, q);
  else if (r.room == ROOM_CABLECAR) runroom2(r, q);
  timeline(r);
  if (r.roomsolved > 0 && !r.roomleaving) {
    r.roomsolved++;
    if (r.roomsolved == ROOM_SOLVED_WIN) {
      roomsound(r, SFX_FINISH, r.cx);
      r.winnow = 1;
      writeruleslog("d", "room " + std::to_string(r.room) + " solved");
    }
    if (r.roomsolved == ROOM_SOLVED_LEAVE) {
      r.roomleaving = 1;
      r.leavenow = 1;
    }
  }
}
