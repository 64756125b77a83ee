// The pictures of the rooms, shared by the room files. Not for other subsystems.
#pragma once

#include "platform/platform.h"
#include "rooms/roomrules.h"

// Room 1.
extern Image bigboxopenimage, bigboxclosedimage, stickimage, stickshadowimage, helipartimage,
    littleboxclosedimage, littleboxshadowimage, littleboxopenimage, crowimage, keyimage,
    drawerimage;
// Room 2.
extern Image roomimage, fireimage, flyerimage, flyerbigimage, toolboxopenimage, toolimage,
    cableimage, greenbuttonimage, cablecarimage, door1image, door2image, carbuttonimage;
// Both: the background and the two pointer probes.
extern Image roombgimage, roomprobeimage, roomprobe2image;

// Pixel tests: the picture at (x, y) against the pointer probe (or the second one) at the
// pointer, and against the stick held in the hand.
bool pointertouches(const Image& img, float x, float y, bool secondprobe = false);
bool sticktouches(const Room& r, const Image& img, float x, float y);
// Draws a picture at the alpha given, times the room's alpha this frame.
void drawroomimg(const Image& img, float x, float y, float alpha);
extern float roomalpha;  // the level's fade-in, read at the start of the frame
extern int roomsparkle;  // frames of the twinkle on the crow's key, 0 when none

void drawroom1(const Room& r);
void drawroom2(const Room& r);
unsigned touchesroom1(const Room& r, bool stick);  // masks of RoomObject for this frame
unsigned touchesroom2(const Room& r);
