// The focus of the keyboard and the gamepad over the buttons of every screen and popup.
//
// The buttons are immediate-mode, so the focus is a place in the last frame's report: its
// index there, with the button's kind, label and centre to find it again when the frame
// draws other buttons than before. A focus that lost its button moves to the button of the
// same kind and label nearest to where it was, else to the nearest button at all.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio/audio.h"
#include "core/actions.h"
#include "core/core.h"
#include "core/images.h"
#include "text/text.h"
#include "ui/focus.h"
#include "ui/ui.h"

int focusshown = 0;

namespace {

struct Focus {
  bool set = false;
  size_t index = 0;
  int kind = 0;
  std::string label;
  float x = 0, y = 0;
  float hw = 0, hh = 0;  // half extents
  bool slides = false;   // a slider: left and right are its own
  int trail = 0, trailpos = 0;
};
Focus focus[FOCUS_GROUPS];
int claimframe = -10;    // the frame a screen last claimed the keys for its own focus
bool active = false;     // the focus answers this frame (shown, not claimed, a button to hold)
bool lastfocused = false;  // the last reported button holds the focus
int slidepresses = 0;    // left (-) and right (+) presses for a focused slider this frame
// The ring of this frame: where the focused button was drawn.
int ringframe = -1;
float ringx = 0, ringy = 0, ringhw = 0, ringhh = 0;
Image cornerimage;

// Where the focus sees a button: a slider as its whole track, anything else as drawn.
float navx(const ButtonReport& r) { return r.slides ? r.trackx : r.x; }
float navhw(const ButtonReport& r) { return float(r.slides ? r.trackhw : r.hw); }

// What the focus may sit on: the buttons of the active group that can be hovered.
bool candidate(const ButtonReport& r) {
  return r.group == activegroup && r.hw > 0 && r.hh > 0;
}
// What a move by direction may reach: a candidate on the screen.
bool onscreen(const ButtonReport& r) {
  return candidate(r) && r.x >= 0 && r.x <= screenwidth && r.y >= 0 && r.y <= screenheight;
}


Focus focusof(const std::vector<ButtonReport>& list, size_t i) {
  Focus f;
  f.set = true;
  f.index = i;
  f.kind = list[i].kind;
  f.label = list[i].label;
  f.x = navx(list[i]);
  f.y = list[i].y;
  f.hw = navhw(list[i]);
  f.hh = float(list[i].hh);
  f.trail = list[i].trail;
  f.trailpos = list[i].trailpos;
  f.slides = list[i].slides;
  return f;
}

// Along a trail: the stop one further that way, wherever it lies.
bool steptrail(Focus& f, const std::vector<ButtonReport>& list, int dx) {
  for (size_t i = 0; i < list.size(); i++)
    if (candidate(list[i]) && list[i].trail == f.trail && list[i].trailpos == f.trailpos + dx) {
      f = focusof(list, i);
      playsfx(SFX_LEVELUNLOCK, list[i].x);
      return true;
    }
  return false;
}

// The focus found again in the last frame's report; false when the group has no button.
bool resolve(Focus& f, const std::vector<ButtonReport>& list) {
  auto same = [&](const ButtonReport& r) {
    return candidate(r) && r.kind == f.kind && r.label == f.label;
  };
  if (f.set && f.index < list.size() && same(list[f.index])) {
    f = focusof(list, f.index);
    return true;
  }
  size_t best = list.size();
  float bestd = 0;
  // The same button first; for a new focus the place the screen prefers; then any on the
  // screen, then any at all.
  for (int pass = 0; pass < 4 && best == list.size(); pass++)
    for (size_t i = 0; i < list.size(); i++) {
      bool ok = pass == 0   ? f.set && same(list[i])
                : pass == 1 ? !f.set && candidate(list[i]) && list[i].preferred
                : pass == 2 ? onscreen(list[i])
                            : candidate(list[i]);
      if (!ok) continue;
      // A group without a focus yet starts on its first button.
      float d = f.set ? std::hypot(navx(list[i]) - f.x, list[i].y - f.y) : float(i);
      if (best == list.size() || d < bestd) best = i, bestd = d;
    }
  if (best == list.size()) return false;
  f = focusof(list, best);
  return true;
}

// The nearest button in direction (dx, dy): one whose centre lies past the focus's edge that
// way, a button straight ahead nearer than one as far off to the side. Stays put when there
// is none.
void step(Focus& f, const std::vector<ButtonReport>& list, int dx, int dy) {
  if (f.trail != 0 && dx != 0) {
    steptrail(f, list, dx);
    return;
  }
  size_t best = list.size();
  float bestcost = 0;
  for (size_t i = 0; i < list.size(); i++) {
    if (i == f.index || !onscreen(list[i])) continue;
    if (f.trail != 0 && list[i].trail == f.trail) continue;  // up and down leave the trail
    float ox = navx(list[i]) - f.x, oy = list[i].y - f.y;
    float along = dx != 0 ? ox * dx - f.hw : oy * dy - f.hh;
    float across = dx != 0 ? std::fabs(oy) : std::fabs(ox);
    if (along <= 0) continue;
    float cost = along + 2 * across;
    if (best == list.size() || cost < bestcost) best = i, bestcost = cost;
  }
  if (best == list.size()) return;
  f = focusof(list, best);
  playsfx(SFX_LEVELUNLOCK, list[best].x);
}

Focus& current() { return focus[activegroup >= 0 && activegroup < FOCUS_GROUPS ? activegroup : 0]; }

}  // namespace

void resetfocus(int fromgroup) {
  for (int g = std::max(0, fromgroup); g < FOCUS_GROUPS; g++) focus[g] = Focus();
  if (fromgroup <= 0) {
    focusshown = 0;
    claimframe = -10;
    active = lastfocused = false;
    slidepresses = 0;
    ringframe = -1;
  }
}

void loadfocusimages() { cornerimage = loadimg("data\\ui\\focuscorner.png"); }

void claimfocus() { claimframe = framecount; }

void focusframe() {
  active = false;
  slidepresses = 0;
  if (inputdevice == DEVICE_MOUSE) focusshown = 0;
  // The screen drew its own focus in the last frame: its group's keys are its own.
  if (activegroup == 1 && claimframe >= framecount - 1) return;
  if (fadestate != 1 || pausestate != -1) return;
  const std::vector<ButtonReport>& list = buttonslastframe();
  Focus& f = current();
  if (!resolve(f, list)) return;
  bool pressed = anydirection() || actionhits[ACT_CONFIRM] > 0;
  if (!focusshown) {
    if (!pressed) return;
    // The first press only shows where the focus is.
    focusshown = 1;
    for (int a : {ACT_UP, ACT_DOWN, ACT_LEFT, ACT_RIGHT, ACT_CONFIRM}) takeaction(a);
    active = true;
    return;
  }
  active = true;
  if (f.slides) {
    slidepresses = actionhits[ACT_RIGHT] - actionhits[ACT_LEFT];
    takeaction(ACT_LEFT);
    takeaction(ACT_RIGHT);
  }
  static const struct { int action, dx, dy; } dirs[] = {
      {ACT_UP, 0, -1}, {ACT_DOWN, 0, 1}, {ACT_LEFT, -1, 0}, {ACT_RIGHT, 1, 0}};
  for (const auto& d : dirs)
    if (takeaction(d.action)) step(f, list, d.dx, d.dy);
}

bool focuson(const ButtonReport& r, bool& pressed) {
  pressed = false;
  const Focus& f = current();
  lastfocused = active && f.set && r.group == activegroup &&
                buttonsthisframe().size() == f.index && r.kind == f.kind && r.label == f.label;
  if (!lastfocused) return false;
  ringframe = framecount;
  ringx = r.x, ringy = r.y, ringhw = float(r.hw), ringhh = float(r.hh);
  pressed = takeaction(ACT_CONFIRM);
  return true;
}

bool buttonfocused() { return lastfocused; }
void preferfocus() { markpreferred(); }

const ButtonReport* focusedbutton() {
  const std::vector<ButtonReport>& list = buttonslastframe();
  const Focus& f = current();
  if (ringframe != framecount || !active || !focusshown || f.index >= list.size()) return nullptr;
  return &list[f.index];
}

int focusslide(float trackx, int trackhw) {
  markslider(trackx, trackhw);
  if (!lastfocused) return 0;
  ringx = trackx, ringhw = float(trackhw);  // the ring goes round the whole slider
  int n = slidepresses;
  slidepresses = 0;
  return n;
}

int focusarea(float x, float y, int hw, int hh, int group, const std::string& label,
              int trail, int trailpos) {
  ButtonReport r;
  r.trail = trail;
  r.trailpos = trailpos;
  r.kind = FOCUS_AREA_KIND;
  r.label = label;
  r.x = x, r.y = y;
  r.hw = hw, r.hh = hh;
  r.group = group;
  bool pressed = false;
  bool on = focuson(r, pressed);
  r.result = pressed ? 3 : 0;
  reportbutton(r);
  return pressed ? 3 : on ? 1 : 0;
}

// One ring for the whole game: a gold bracket at each corner of what holds the focus,
// breathing a little outwards and back.
void drawfocusring(float x, float y, float hw, float hh) {
  if (!cornerimage) return;
  float a = plat_getalpha();
  float grow = 6 + 3 * sindeg(framecount * 9.0f);
  float left = x - hw - grow, right = x + hw + grow;
  float top = y - hh - grow, bottom = y + hh + grow;
  const float in = 14;  // from the picture's centre to its corner point
  const struct { float x, y, rot; } corners[] = {{left + in, top + in, 0},
                                                 {right - in, top + in, 90},
                                                 {right - in, bottom - in, 180},
                                                 {left + in, bottom - in, 270}};
  plat_setalpha(1);
  for (const auto& c : corners) drawimgrotscaled(cornerimage, c.x, c.y, c.rot, 1, 1, 0);
  plat_setalpha(a);
}

void drawfocus() {
  float a = plat_getalpha();
  if (ringframe == framecount && active && focusshown) drawfocusring(ringx, ringy, ringhw, ringhh);
  if (padnoteframes > 0) {
    // The gamepad's message: in at the top of the screen, a while there, and out again.
    const int length = 150;
    float t = float(padnoteframes) / length;
    plat_setalpha(std::min(1.0f, std::min(t * 8, (1 - t) * 8)));
    float y = 60;
    drawimgrotscaled(symbolbuttonpopupimage, float(halfwidth), y, 0, 2.0f, 1.4f, 0);
    int r, g, b;
    plat_getcolor(r, g, b);
    plat_setcolor(r * 3 / 10, g / 5, b / 8);  // dark ink on the pale bubble
    drawtext(menutext(PADNOTE_SECTION, padnoteline), float(halfwidth), y - 22, 3, 1);
    plat_setcolor(r, g, b);
    if (padnoteframes >= length) padnoteframes = 0;
  }
  plat_setalpha(a);
}
