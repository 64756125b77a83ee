// Room 1, the wreck. Rusty's kit is in the little box hanging high up: the stick from the
// wreck knocks it down, the key the crow holds opens it. The big box and the drawer only
// have something to say.
#include "rooms/roomsteps.h"
#include "ruleslog.h"

namespace {
bool inside(const RoomPointer& p, float x0, float y0, float x1, float y1) {
  return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}

void bigbox(Room& r, const RoomPointer& p) {
  fadeon(r.bigbox);
  if (!p.click || r.bigbox != 0) return;
  if (!inside(p, r.cx - 378, r.cy + 322, r.cx - 110, r.cy + 485)) return;
  r.bigbox = 1;
  roomsound(r, SFX_BIGBOXOPEN, p.x);
  roomsay(r, 4, ROOM_MESSAGE_FRAMES, r.cx, r.cy + 212);
}

void stick(Room& r, const RoomPointer& p) {
  fadeon(r.stick);
  fadeon(r.stickused);
  if (!p.click || r.stick != 0) return;
  if (!inside(p, r.cx - 678, r.cy - 174, r.cx - 530, r.cy + 268)) return;
  r.stick = 1;
  roomsound(r, SFX_STICK_PICKUP, p.x);
  roomsaybottom(r, 8, ROOM_MESSAGE_FRAMES);
}

// Out of reach of the hand: only the stick brings it down. It falls with a little hop first.
void hangingbox(Room& r, const RoomPointer& p) {
  if (r.boxfalling) {
    r.boxfall += r.boxspeed;
    r.boxspeed += 1;
    if (r.boxfall > ROOM_BOX_FLOOR) {
      r.boxfall = ROOM_BOX_FLOOR;
      r.boxfalling = 0;
      r.boxlanded = 1;
      roomsound(r, SFX_LITTLEBOX_HITGROUND, littleboxx(r));
      roomsaybottom(r, 7, ROOM_MESSAGE_FRAMES);
    }
    return;
  }
  if (!p.click) return;
  if (!stickheld(r)) {
    if (p.touches & OBJ_LITTLEBOX) {
      roomsaybottom(r, 6, ROOM_MESSAGE_FRAMES);
      writeruleslog("d", "no stick");
    }
  } else if (p.sticktouches & OBJ_LITTLEBOX) {
    r.boxfalling = 1;
    r.boxspeed = -12;
    roomsound(r, SFX_STICK_USE, p.x);
    writeruleslog("d", "click with stick");
    r.stickused = 1;
  }
}

void landedbox(Room& r, const RoomPointer& p) {
  fadeon(r.boxopen);
  if (!p.click || r.boxopen != 0 || !(p.touches & OBJ_LITTLEBOX)) return;
  if (!keyheld(r)) {
    roomsaybottom(r, 9, ROOM_MESSAGE_FRAMES);
    return;
  }
  r.boxopen = 1;
  roomsound(r, SFX_LOCKOPEN, p.x);
  roomsaybottom(r, 10, ROOM_MESSAGE_FRAMES);
  r.keyused = 1;
  if (r.roomsolved == 0) r.roomsolved = 1;
}

// The crow lets go of the key when poked with the stick or clicked with the bare hand.
void crow(Room& r, const RoomPointer& p) {
  fadeon(r.key);
  fadeon(r.keyused);
  if (!p.click || r.key != 0) return;
  bool poked = stickheld(r) && (p.sticktouches & OBJ_CROW);
  if (!poked && !(p.touches & OBJ_CROW)) return;
  r.key = 1;
  roomsound(r, SFX_CROW, p.x);
  roomsound(r, SFX_KEY, p.x);
  roomsaybottom(r, 5, ROOM_MESSAGE_FRAMES);
}

void drawer(Room& r, const RoomPointer& p) {
  fadeon(r.drawer);
  if (!p.click || r.drawer != 0 || !(p.touches & OBJ_DRAWER)) return;
  r.drawer = 1;
  roomsound(r, SFX_DRAWEROPEN, p.x);
  roomsaybottom(r, 3, ROOM_MESSAGE_FRAMES);
}
}  // namespace

void runroom1(Room& r, const RoomPointer& p) {
  bigbox(r, p);
  stick(r, p);
  if (r.boxlanded) landedbox(r, p);
  else hangingbox(r, p);
  crow(r, p);
  drawer(r, p);
}

bool stickheld(const Room& r) { return r.stick > 0 && r.stickused == 0; }
bool keyheld(const Room& r) { return r.key > 0 && r.keyused == 0; }
float littleboxx(const Room& r) { return r.cx + 338; }
float littleboxy(const Room& r) { return r.cy - 471 + r.boxfall; }
