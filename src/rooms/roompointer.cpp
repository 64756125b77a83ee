// The rooms without the mouse: the arrow keys, the D-pad and the left stick move the game's
// own pointer (slowly at first, faster while held), and Enter or A clicks where it is. The
// room gets the pointer and the click as the mouse's: no hint of where its objects are.
#include <algorithm>
#include <cstdlib>

#include "core/actions.h"
#include "core/core.h"
#include "core/display.h"
#include "rooms/rooms.h"
#include "ui/ui.h"

namespace {

// Pixels a frame: a key or the D-pad starts slow, for aiming, and speeds up while held.
const float kStartSpeed = 3, kTopSpeed = 22, kSpeedUp = 0.6f;
// The stick moves as far as it leans, past a dead zone that its rest never reaches.
const int kDeadZone = 8000;

float speed = kStartSpeed;
float fracx = 0, fracy = 0;  // the part of a pixel moved but not yet shown

float stickamount(int v) {
  if (std::abs(v) < kDeadZone) return 0;
  float t = float(std::abs(v) - kDeadZone) / float(32767 - kDeadZone);
  return (v < 0 ? -1 : 1) * std::min(1.0f, t) * kTopSpeed;
}

}  // namespace

void resetroompointer() {
  speed = kStartSpeed;
  fracx = fracy = 0;
}

void roompointer() {
  // The board's pointer is the room's own focus: the menu button leaves the keys to it.
  claimfocus();
  for (int a : {ACT_UP, ACT_DOWN, ACT_LEFT, ACT_RIGHT}) takeaction(a);
  int kx = (plat_keydown(PK_RIGHT) || plat_paddown(PB_RIGHT)) -
           (plat_keydown(PK_LEFT) || plat_paddown(PB_LEFT));
  int ky = (plat_keydown(PK_DOWN) || plat_paddown(PB_DOWN)) -
           (plat_keydown(PK_UP) || plat_paddown(PB_UP));
  speed = kx || ky ? std::min(kTopSpeed, speed + kSpeedUp) : kStartSpeed;
  float dx = kx * speed + stickamount(plat_padaxis(PA_LEFTX));
  float dy = ky * speed + stickamount(plat_padaxis(PA_LEFTY));
  if (dx != 0 || dy != 0) {
    fracx += dx, fracy += dy;
    int mx = int(fracx), my = int(fracy);
    fracx -= mx, fracy -= my;
    mousex = std::max(0, std::min(screenwidth - 1, mousex + mx));
    mousey = std::max(0, std::min(screenheight - 1, mousey + my));
    // The pointer stays where it was moved to: the next frame reads it there.
    plat_movemouse(int(mousex * mousescalex), int(mousey * mousescaley));
    pointerwarped();
  }
  if (takeaction(ACT_CONFIRM)) mousehit1 = 1;
}
