// The two point-and-click adventure rooms.
#pragma once

#include "rooms/roomrules.h"

extern Room roomstate;  // the room being played

void resetrooms();
// What the level screen runs for a room level (`leveltype` 3).
void loadroomstuff();          // the room's images, when the level screen is entered
void deleteroomstuff();        // and their release
void prepareleveladventure();  // the room of `curlevel` from its start
void showroom();               // every frame of the level
void roommenubutton();         // the room's menu button, after showroom
void roomwon();                // the room was solved: the level is won
// The keys' and the pad's pointer (roompointer.cpp): moves the game's pointer and clicks.
void roompointer();
void resetroompointer();
// Shows adventure text (room + 9)/line at (x, y) for `duration` frames, replacing any other.
void roomsay(int line, int duration, float x, float y);
