// What the room files share inside the rules: each room's frame and small helpers.
#pragma once

#include "rooms/roomrules.h"

void runroom1(Room& r, const RoomPointer& p);  // the objects of the wreck
void runroom2(Room& r, const RoomPointer& p);  // the objects of the cable-car station
// A message at the usual place, above the bottom of the screen.
void roomsaybottom(Room& r, int line, int duration);
void roomsound(Room& r, int index, float x);
// An object state on its way from a change (1) to finished (ROOM_FADE).
void fadeon(int& state);
