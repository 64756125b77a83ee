// The keyboard and the gamepads read as one set of actions; gamepads plugged in and out.
#include "core/actions.h"

#include <cstdlib>

#include "core/core.h"
#include "platform/platform.h"
#include "ui/ui.h"

int actionhits[ACT_COUNT];
int inputdevice = DEVICE_MOUSE;
int padnoteframes = 0, padnoteline = 0;

namespace {

struct Binding {
  int action;
  int key;     // PK_NONE: none
  int key2;
  int button;  // PB_NONE: none
};
const Binding bindings[] = {
    {ACT_UP, PK_UP, PK_NONE, PB_UP},
    {ACT_DOWN, PK_DOWN, PK_NONE, PB_DOWN},
    {ACT_LEFT, PK_LEFT, PK_NONE, PB_LEFT},
    {ACT_RIGHT, PK_RIGHT, PK_NONE, PB_RIGHT},
    {ACT_CONFIRM, PK_ENTER, PK_SPACE, PB_A},
    {ACT_BACK, PK_ESCAPE, PK_NONE, PB_B},
    {ACT_SECOND, PK_NONE, PK_NONE, PB_X},
    {ACT_THIRD, PK_NONE, PK_NONE, PB_Y},
    {ACT_PAGEPREV, PK_NONE, PK_NONE, PB_LB},
    {ACT_PAGENEXT, PK_NONE, PK_NONE, PB_RB},
    {ACT_MENU, PK_NONE, PK_NONE, PB_START},
    {ACT_HELP, PK_NONE, PK_NONE, PB_BACK},
};

int heldframes[4];   // per direction: frames held, 0 when let go
bool stickon[4];     // per direction: the left stick leans that way
int lastpointerx = 0, lastpointery = 0;

// The stick's lean towards direction d (0 up, 1 down, 2 left, 3 right), with the gap
// between pressing and letting go.
bool stickleans(int d) {
  int v = plat_padaxis(d < 2 ? PA_LEFTY : PA_LEFTX);
  int toward = d == 0 || d == 2 ? -v : v;
  stickon[d] = toward >= (stickon[d] ? int(STICK_RELEASE) : int(STICK_PRESS));
  return stickon[d];
}

}  // namespace

void resetactions() {
  for (int& h : actionhits) h = 0;
  for (int d = 0; d < 4; d++) heldframes[d] = 0, stickon[d] = false;
  inputdevice = DEVICE_MOUSE;
  padnoteframes = padnoteline = 0;
  lastpointerx = lastpointery = 0;
}

void readactions() {
  // While a name is typed, Enter and Space belong to the name (the entry reads them as
  // characters): they press no button.
  bool typing = popupid == POPUP_NAMEENTRY;
  for (const Binding& b : bindings) {
    // Every source is read every frame, so that no press waits for a later frame.
    int keys = (b.key ? plat_keyhits(b.key) : 0) + (b.key2 ? plat_keyhits(b.key2) : 0);
    if (typing && b.action == ACT_CONFIRM) keys = 0;
    int pad = b.button ? plat_padhits(b.button) : 0;
    actionhits[b.action] = keys + pad;
    if (keys > 0) inputdevice = DEVICE_KEYBOARD;
    if (pad > 0) inputdevice = DEVICE_PAD;
  }
  // The directions repeat while held, on any of their sources.
  for (int d = 0; d < 4; d++) {
    const Binding& b = bindings[d];
    bool wasstick = stickon[d];
    bool stick = stickleans(d);
    if (stick && !wasstick) {
      actionhits[d]++;
      inputdevice = DEVICE_PAD;
    }
    bool held = plat_keydown(b.key) || plat_paddown(b.button) || stick;
    if (!held) {
      heldframes[d] = 0;
      continue;
    }
    heldframes[d]++;
    int past = heldframes[d] - ACTION_REPEAT_AFTER;
    if (past >= 0 && past % ACTION_REPEAT_EVERY == 0) actionhits[d]++;
  }
  int px = plat_mousex(), py = plat_mousey();
  if (px != lastpointerx || py != lastpointery) inputdevice = DEVICE_MOUSE;
  lastpointerx = px, lastpointery = py;
  if (padnoteframes > 0) padnoteframes++;
}

bool takeaction(int a) {
  if (a < 0 || a >= ACT_COUNT || actionhits[a] <= 0) return false;
  actionhits[a] = 0;
  return true;
}

bool anydirection() {
  return actionhits[ACT_UP] || actionhits[ACT_DOWN] || actionhits[ACT_LEFT] ||
         actionhits[ACT_RIGHT];
}

void pointerwarped() {
  lastpointerx = plat_mousex();
  lastpointery = plat_mousey();
}

void padevent(int e) {
  if (e == PE_PADADDED) {
    padnoteframes = 1;
    padnoteline = 1;
    writelog("i", "gamepad connected: " + plat_padname());
  } else if (e == PE_PADREMOVED || e == PE_PADLOST) {
    padnoteframes = 1;
    padnoteline = 2;
    writelog("i", "gamepad disconnected");
    for (int d = 0; d < 4; d++) heldframes[d] = 0, stickon[d] = false;
    // The player lost the pad in their hands: the level waits behind its pause panel.
    if (e == PE_PADLOST && screenstate == SCREEN_LEVEL && pausestate == -1) pausestate = 1;
  }
}
