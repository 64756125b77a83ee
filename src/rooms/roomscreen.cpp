// A room level's frame inside the level screen: the room from its start, the pointer handed
// to the room's rules, their sounds, the win and the way back to the map, the pictures, the
// message and the menu button.
#include <algorithm>
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "map/map.h"
#include "rooms/roomimages.h"
#include "rooms/rooms.h"
#include "solitaire/levels.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

Room roomstate;

namespace {
enum { ROOM_TEXT_SECTION = 9, MESSAGE_LINE = 40, MESSAGE_SLOT = 9, MESSAGE_MAXLINES = 8 };

// Where a room's messages stand, from the screen's centre: the middle of the top line and the
// width they are wrapped to. The bottom of both rooms is full of things to click (the big box
// and the landed box in the wreck, the flyer in the station), so each room keeps its messages
// on a free patch of its own picture instead: the wreck's sky between the crow's branch and
// the cabinet, the station's floor right of the flyer.
struct MessageSpot {
  float dx, dy;
  int width;
};
const MessageSpot messagespots[] = {
    {0, 380, 800},     // no room: above the bottom of the screen
    {-65, -278, 760},  // the wreck
    {130, 400, 800},   // the cable-car station
};

bool roomlevel() {
  return curlevel >= 0 && curlevel <= 200 && leveltype[curlevel] == LEVEL_ROOM;
}

const MessageSpot& messagespot(int room) {
  return messagespots[room == ROOM_WRECK || room == ROOM_CABLECAR ? room : 0];
}

// A soft dark band behind each line, so the words read over the painted night: a row of the
// effects' round glow, tinted black, laid along the line with its ends fading out.
void drawmessagebacking(const std::string* lines, int n, float x, float y, float alpha) {
  if (!glower2image) return;
  const float step = 48, blobwidth = 3.6f, blobheight = 1.7f;
  plat_setcolor(0, 0, 0);
  plat_setalpha(0.3f * alpha);
  for (int k = 0; k < n; k++) {
    float half = 0.5f * float(textwidthfont(lines[k], MESSAGE_SLOT)) + 24;
    float ly = y + float(k * MESSAGE_LINE) + 0.45f * MESSAGE_LINE;
    for (float bx = x - half; bx <= x + half + 0.5f * step; bx += step)
      drawimgrotscaled(glower2image, std::min(bx, x + half), ly, 0, blobwidth, blobheight, 0);
  }
}

void drawroommessage(Room& r) {
  tickroommessage(r);
  float a = roommessagealpha(r);
  if (a <= 0) return;
  const MessageSpot& spot = messagespot(r.room);
  float x = r.cx + spot.dx, y = r.cy + spot.dy;
  std::string lines[MESSAGE_MAXLINES];
  int n = wraptextlines(adventuretext(r.room + ROOM_TEXT_SECTION, r.roommessage), spot.width,
                        MESSAGE_SLOT, lines, MESSAGE_MAXLINES);
  drawmessagebacking(lines, n, x, y, a * roomalpha);
  plat_setcolor(fade, fade, fade);
  plat_setalpha(a * roomalpha);
  for (int k = 0; k < n; k++) drawtext(lines[k], x, y + float(k * MESSAGE_LINE), 3, MESSAGE_SLOT);
}

// The pointer this frame, with the pictures it (and the stick in the hand) touches.
RoomPointer readpointer(const Room& r) {
  RoomPointer p;
  p.click = mousehit1;
  p.x = float(mousex);
  p.y = float(mousey);
  if (r.room == ROOM_WRECK) {
    p.touches = touchesroom1(r, false);
    p.sticktouches = touchesroom1(r, true);
  } else if (r.room == ROOM_CABLECAR) {
    p.touches = touchesroom2(r);
  }
  return p;
}
}  // namespace

// The room is solved: the level is won (booked at once, the way to the next point
// prepared, the player saved). From now on the room is over as a result screen is: a menu
// the player had open goes away, and neither the menu button nor Escape brings it back, so
// nothing can restart a level that is already won.
void roomwon() {
  bookresult(LEVEL_ROOM, true, 0);
  winreset();
  if (popupid == POPUP_INGAME || popupid == POPUP_RESTART || popupid == POPUP_OPTIONS)
    closepopup();
}

void resetrooms() {
  roomstate = Room{};
  roomalpha = 1;
  roomsparkle = 0;
  resetroompointer();
  deleteroomstuff();
}

void roomsay(int line, int duration, float x, float y) {
  roomsay(roomstate, line, duration, x, y);
}

void prepareleveladventure() {
  int room = roomlevel() ? roomindex[curlevel] : 0;
  startroom(roomstate, room, float(screenwidth), float(screenheight));
  roomsparkle = 0;
  writelog("d", "prepareleveladventure() - level=" + std::to_string(room));
  // A room is never kept half done: it starts over, and so does its play time.
  reset_player_data_for_new_level_adventure();
}

void showroom() {
  Room& r = roomstate;
  r.cx = float(halfwidth);  // the window may have changed its size
  r.cy = float(halfheight);
  r.height = float(screenheight);
  roomalpha = plat_getalpha();

  int c = int(fade * roombrightness(r));
  plat_setcolor(c, c, c);
  plat_setblend(BLEND_ALPHA);
  drawroomimg(roombgimage, r.cx, r.cy, 1);

  if (r.roominput && popupanim == 0 && pausestate == -1 && leveldone == 0) roompointer();
  steproom(r, readpointer(r), popupanim > 0, pausestate != -1);
  for (const RoomSound& s : r.sounds) playsfx(s.index, s.x);
  if (r.winnow) roomwon();
  if (r.leavenow) starttransition(SCREEN_MAP);
  // The help comes up once the introduction is over and the room starts to take clicks.
  if (r.roomframes == ROOM_INPUT_FROM + 1 && popupanim == 0) {
    helpmanual = 0;
    openpopup(POPUP_ROOMHELP);
  }

  c = int(fade * roombrightness(r));
  plat_setcolor(c, c, c);
  if (r.room == ROOM_WRECK) drawroom1(r);
  else if (r.room == ROOM_CABLECAR) drawroom2(r);

  drawroommessage(r);
  plat_setcolor(c, c, c);
  plat_setalpha(roomalpha);
}

void roommenubutton() {
  bool enabled = leveldone == 0 && roomstate.roomsolved == 0 && popupanim == 0 &&
                 pausestate == -1;
  int c = int(fade * dimfactor);  // in full light while the room is darkened
  plat_setcolor(c, c, c);
  bool clicked = buttonclicked(150, float(screenheight - 50), BUTTON_TEXT, 1, gametext(6, 10));
  if (!enabled) return;
  if (clicked || (key_escape == 1 && escapedelay == 30)) openpopup(POPUP_INGAME);
}
