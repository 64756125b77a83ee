// Room 1, the wreck, on screen: its pictures at their places and the pixel tests of the
// pointer and of the stick in the hand.
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "rooms/roomimages.h"

int roomsparkle = 0;

namespace {

float crowx(const Room& r) { return r.cx - 265; }
float crowy(const Room& r) { return r.cy - 453; }

// Now and then the key in the crow's beak twinkles, to draw the eye.
void drawsparkle(const Room& r) {
  int& sparkle = roomsparkle;
  if (r.key != 0) {
    sparkle = 0;
    return;
  }
  if (sparkle == 0 && rnd(1, 150) == 1) sparkle = 1;
  if (sparkle == 0) return;
  float a = sindeg(6.0f * float(sparkle));
  if (a > 0) {
    plat_setalpha(a * roomalpha);
    drawimgrotscaled(sparkleimage, r.cx - 231, r.cy - 365, 5.0f * float(framecount % 72), 1, 1,
                     0);
  }
  if (++sparkle > 30) sparkle = 0;
}
}  // namespace

unsigned touchesroom1(const Room& r, bool stick) {
  unsigned t = 0;
  auto test = [&](const Image& img, float x, float y) {
    return stick ? sticktouches(r, img, x, y) : pointertouches(img, x, y);
  };
  if (test(littleboxclosedimage, littleboxx(r), littleboxy(r))) t |= OBJ_LITTLEBOX;
  if (test(crowimage, crowx(r), crowy(r))) t |= OBJ_CROW;
  if (!stick && test(drawerimage, r.cx - 310, r.cy + 70)) t |= OBJ_DRAWER;
  return t;
}

void drawroom1(const Room& r) {
  float cx = r.cx, cy = r.cy;
  drawroomimg(bigboxclosedimage, cx - 578, cy + 322, 1);
  drawroomimg(bigboxopenimage, cx - 578, cy + 322, 0.05f * r.bigbox);

  drawroomimg(stickshadowimage, cx - 949, cy + 244, 1 - 0.05f * r.stick);
  drawroomimg(stickimage, cx - 678, cy - 174, 1 - 0.05f * r.stick);
  drawroomimg(helipartimage, cx - 682, cy - 198, 1);

  float bx = littleboxx(r), by = littleboxy(r);
  if (r.boxlanded) {
    drawroomimg(littleboxshadowimage, bx - 135, by + 15, 1);
    drawroomimg(littleboxclosedimage, bx, by, 1);
    drawroomimg(littleboxopenimage, bx - 3, by - 34, 0.05f * r.boxopen);
  } else {
    drawroomimg(littleboxclosedimage, bx, by, 1);
  }

  drawroomimg(keyimage, cx - 248, cy - 374, 1 - 0.05f * r.key);
  drawroomimg(crowimage, crowx(r), crowy(r), 1);
  drawsparkle(r);

  drawroomimg(drawerimage, cx - 310, cy + 70, 0.05f * r.drawer);

  // What the hand holds, over everything else in the room.
  float mx = float(mousex), my = float(mousey);
  float stickalpha = r.stickused > 0 ? 1 - 0.05f * r.stickused : 0.05f * r.stick;
  drawroomimg(stickimage, mx - 74, my - 221, stickalpha);
  float keyalpha = r.keyused > 0 ? 1 - 0.05f * r.keyused : 0.05f * r.key;
  drawroomimg(keyimage, mx + 40, my, keyalpha);
}
