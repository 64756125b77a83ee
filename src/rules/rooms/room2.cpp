// Room 2, the cable-car station. The car needs power: the tool from the toolbox mends the
// broken cable, the green button then opens the car's doors, and the car's own button starts
// it, but only for a player holding the flyer, which is the ticket. The fire only comments.
#include <cmath>

#include "rooms/roomsteps.h"

namespace {
bool inside(const RoomPointer& p, float x0, float y0, float x1, float y1) {
  return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}
float sindegrees(float d) { return std::sin(d * 3.14159265f / 180); }

enum { FIRE_FADE = 10, FLASH_FRAMES = 20, FLYER_MESSAGE = 50, FLYER_FADE = 20,
       DOORS_SOUND = 2, DOORS_MESSAGE = 59, GETIN_DELAY = 100, DEPART_MESSAGE = 50,
       LONG_MESSAGE = 400 };

void fire(Room& r, RoomPointer& p) {
  if (r.fire > 0 && r.fire < FIRE_FADE) r.fire++;
  if (!p.click || r.fire != 0) return;
  if (!inside(p, r.cx + 492, r.cy - 130, r.cx + 562, r.cy + 30)) return;
  r.fire = 1;
  roomsaybottom(r, 3, ROOM_MESSAGE_FRAMES);
  roomsound(r, SFX_FIRECASE, p.x);
}

// Picked up, the flyer flies up large and turns once while the room darkens; it is read out,
// and after a while it fades away. The player keeps it as the ticket.
void flyer(Room& r, RoomPointer& p) {
  fadeon(r.flyer);
  if (r.flyerbig > 0) {
    r.flyerbig++;
    r.flyerx += (r.cx - r.flyerx) * 0.05f;
    r.flyery += (r.cy - 40 - r.flyery) * 0.05f;
    r.flyerrot += (360 - r.flyerrot) * 0.05f;
    if (r.flyerbig == FLYER_MESSAGE) roomsaybottom(r, 4, ROOM_MESSAGE_FRAMES);
    if (r.flyerbig > ROOM_FLYER_SHOWN + FLYER_FADE) r.flyerbig = -1;
  }
  if (!p.click || r.flyer != 0 || !(p.touches & OBJ_FLYER)) return;
  r.flyer = 1;
  roomsound(r, SFX_FLYER, p.x);
  r.flyerbig = 1;
  r.flyerx = r.cx - 433;
  r.flyery = r.cy + 421;
  r.flyerrot = 0;
}

void toolbox(Room& r, RoomPointer& p) {
  fadeon(r.toolbox);
  if (!p.click || r.toolbox != 0) return;
  if (!inside(p, r.cx - 325, r.cy + 58, r.cx - 250, r.cy + 188)) return;
  r.toolbox = 1;
  roomsaybottom(r, 5, ROOM_MESSAGE_FRAMES);
  roomsound(r, SFX_TOOLBOX, p.x);
  p.click = 0;  // the tool inside is taken with a click of its own
}

void tool(Room& r, RoomPointer& p) {
  fadeon(r.tool);
  fadeon(r.toolused);
  if (!p.click || r.toolbox == 0 || r.tool != 0 || !(p.touches & OBJ_TOOL)) return;
  r.tool = 1;
  roomsaybottom(r, 6, ROOM_MESSAGE_FRAMES);
  roomsound(r, SFX_TOOL_PICKUP, p.x);
}

// The broken cable bites a bare hand; the tool mends it. Its click zone covers the green
// button's, so while it is broken a click there is the cable's.
void cable(Room& r, RoomPointer& p) {
  fadeon(r.cable);
  if (!p.click || r.cable != 0) return;
  if (!inside(p, r.cx - 324, r.cy - 120, r.cx - 244, r.cy)) return;
  if (!toolheld(r)) {
    roomsaybottom(r, 8, ROOM_MESSAGE_FRAMES);
    roomsound(r, SFX_ADVENTURE_FAILURE, p.x);
  } else {
    r.cable = 1;
    roomsaybottom(r, 7, ROOM_MESSAGE_FRAMES);
    roomsound(r, SFX_REPAIR, p.x);
    r.toolused = 1;
  }
  p.click = 0;
}

void greenbutton(Room& r, RoomPointer& p) {
  if (r.greenbutton > 0 && r.greenbutton < FLASH_FRAMES) r.greenbutton++;
  if (!p.click || r.cable == 0 || r.greenbutton != 0) return;
  if (!inside(p, r.cx - 300, r.cy - 87, r.cx - 268, r.cy - 55)) return;
  if (r.cable < ROOM_FADE) {  // the power is still coming back
    roomsaybottom(r, 9, ROOM_MESSAGE_FRAMES);
    roomsound(r, SFX_ADVENTURE_FAILURE, p.x);
    return;
  }
  r.greenbutton = 1;
  roomsound(r, SFX_GREENBUTTON, p.x);
  r.doorframes = 1;
}

// The doors open; the car's button takes the player away if the flyer is at hand: the doors
// close, the car climbs out of the window and the room is solved.
void cablecar(Room& r, RoomPointer& p) {
  if (r.doorframes > 0 && r.doorframes < DOORS_MESSAGE + GETIN_DELAY + 1) r.doorframes++;
  if (r.doorframes == DOORS_SOUND) roomsound(r, SFX_DOORS, carx(r) + 420);
  if (r.doorframes == DOORS_MESSAGE) roomsaybottom(r, 10, ROOM_MESSAGE_FRAMES);
  if (r.doorframes == DOORS_MESSAGE + GETIN_DELAY && !r.carbutton)
    roomsaybottom(r, 11, LONG_MESSAGE);
  if (r.departing > 0 && r.departing < ROOM_DEPART_FRAMES) {
    r.departing++;
    if (r.departing == DEPART_MESSAGE) roomsaybottom(r, 12, LONG_MESSAGE);
    if (r.departing == ROOM_DEPART_FRAMES && r.roomsolved == 0) r.roomsolved = 1;
  }
  if (r.doorsclosing > 0 && r.doorsclosing < ROOM_DOOR_FRAMES) {
    r.doorsclosing++;
    if (r.doorsclosing == ROOM_DOOR_FRAMES) {
      r.departing = 1;
      roomsound(r, SFX_CABLECAR, carx(r) + 420);
    }
  }
  if (!p.click || !carbuttonready(r) || !(p.touches & OBJ_CARBUTTON)) return;
  if (r.flyer == 0) {
    roomsaybottom(r, 13, LONG_MESSAGE);
    roomsound(r, SFX_ADVENTURE_FAILURE, p.x);
    return;
  }
  r.carbutton = 1;
  r.doorsclosing = 1;
  roomsound(r, SFX_DOORSCLOSE, p.x);
  roomsound(r, SFX_CCBUTTON, p.x);
}
}  // namespace

void runroom2(Room& r, const RoomPointer& pointer) {
  RoomPointer p = pointer;  // some objects use the click up
  fire(r, p);
  flyer(r, p);
  toolbox(r, p);
  tool(r, p);
  cable(r, p);
  greenbutton(r, p);
  cablecar(r, p);
}

bool toolheld(const Room& r) { return r.tool > 0 && r.toolused == 0; }
bool flyershown(const Room& r) { return r.flyerbig > 0 && r.flyerbig <= ROOM_FLYER_SHOWN; }
int flyerfadeout(const Room& r) {
  return r.flyerbig > ROOM_FLYER_SHOWN ? r.flyerbig - ROOM_FLYER_SHOWN : 0;
}

float carx(const Room& r) {
  float t = float(r.departing);
  return r.cx - 413 + 1000 * t * sindegrees(0.001f * t);
}
float cary(const Room& r) {
  float t = float(r.departing);
  return -80 - 416 * t * sindegrees(0.001f * t);
}

float dooropening(const Room& r) {
  if (r.doorsclosing > 0) return sindegrees(1.5f * float(ROOM_DOOR_FRAMES - r.doorsclosing));
  int d = r.doorframes < ROOM_DOOR_FRAMES ? r.doorframes : int(ROOM_DOOR_FRAMES);
  return sindegrees(1.5f * float(d));
}

bool carbuttonready(const Room& r) {
  return r.doorframes >= ROOM_DOOR_FRAMES && r.carbutton == 0;
}
