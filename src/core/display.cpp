// The display: full screen on the desktop, the window, the drawing area and the pointer
// scaling.
#include "core/display.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/core.h"
#include "core/settings.h"
#include "platform/platform.h"

const int areawidth[AREA_COUNT + 1] = {0, 1920, 1920, 1800, 1728, 1440};

int desktopwidth = 0, desktopheight = 0, bestmode = AREA_WIDE;
int fullscreen = 1, screenmode = AREA_WIDE;
int windowwidth = 0, windowheight = 0;
float mousescalex = 1, mousescaley = 1;
int mainwindow = 0;
int recordedarea = 0;

void resetdisplay() {
  desktopwidth = desktopheight = 0;
  bestmode = AREA_WIDE;
  fullscreen = 1;
  screenmode = AREA_WIDE;
  windowwidth = windowheight = 0;
  mousescalex = mousescaley = 1;
  mainwindow = 0;
  recordedarea = 0;
}

int areaforshape(int w, int h) {
  if (w <= 0 || h <= 0) return AREA_WIDE;
  // The width that fills the display at 1080 pixels high is 1080 * w / h; compare in whole
  // numbers, scaled by h.
  int best = AREA_WIDE;
  int64_t bestgap = INT64_MAX;
  for (int i = 1; i <= AREA_COUNT; i++) {
    int64_t gap = std::llabs(int64_t(1080) * w - int64_t(areawidth[i]) * h);
    if (gap < bestgap) best = i, bestgap = gap;
  }
  return best;
}

void defaultwindowsize(int dw, int dh, int& w, int& h) {
  if (dw <= 0 || dh <= 0) {  // the desktop did not tell its size
    w = 1200, h = 674;
    return;
  }
  // Five eighths of the width, and no more than seven eighths of the height, so that the
  // window's frame and the desktop's panels fit beside it. Even sizes centre exactly (1200 x
  // 674 on a 1920 x 1080 desktop).
  w = std::min(dw * 5 / 8, dh * 7 / 8 * 16 / 9) & ~1;
  h = (w * 9 / 16) & ~1;
}

static std::string sizetext(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

void checkvideo() {
  desktopwidth = plat_desktopwidth();
  desktopheight = plat_desktopheight();
  bestmode = areaforshape(desktopwidth, desktopheight);
  writelog("Desktop screensize", sizetext(desktopwidth, desktopheight));
  writelog("Best Mode", std::to_string(bestmode) + " = " + sizetext(areawidth[bestmode], 1080));
}

// After any switch: the pointer scaling and the icon. The pointer reaches the game in pixels
// of the size the game opened (windowwidth x windowheight), whatever the real size of the
// window is now: the platform maps it through the picture's real place on the screen.
static void afteropen() {
  mousescalex = (windowwidth * 1000 / screenwidth) * 0.001f;
  mousescaley = (windowheight * 1000 / screenheight) * 0.001f;
  mainwindow = 1;
  plat_setwindowicon("icon32.ico");
  plat_showpointer(customcursor != 1);
}

static void setarea(int width) {
  screenwidth = width;
  screenheight = 1080;
  plat_setvirtualresolution(screenwidth, screenheight);
}

static void openwindowmode() {
  defaultwindowsize(desktopwidth, desktopheight, windowwidth, windowheight);
  plat_openwindow(windowwidth, windowheight);
  setarea(1920);
  fullscreen = 0;
}

static void openfullscreenmode(int index) {
  if (index < 1 || index > AREA_COUNT) index = bestmode;
  windowwidth = desktopwidth > 0 ? desktopwidth : 1920;
  windowheight = desktopheight > 0 ? desktopheight : 1080;
  if (!plat_openfullscreen(windowwidth, windowheight)) {
    writelog("i", "full screen " + sizetext(windowwidth, windowheight) + " failed, window instead");
    openwindowmode();
    return;
  }
  setarea(areawidth[index]);
  screenmode = index;
  fullscreen = 1;
}

void instgraphic() {
  // Full screen fits the desktop of today, whatever area a former desktop had; a replayed
  // recording keeps the area it was recorded on, so the game lays out the same.
  screenmode = recordedarea >= 1 && recordedarea <= AREA_COUNT ? recordedarea : bestmode;
  if (fullscreen != 0) openfullscreenmode(screenmode);
  else openwindowmode();
  afteropen();
}

void togglescreensize(int index, int full) {
  if (full == 0 && fullscreen == 1) {
    checkvideo();  // the window may have moved to another monitor
    openwindowmode();
    afteropen();
  } else if (full == 1) {
    bool own = index < 1 || index > AREA_COUNT;
    int want = own ? areaforshape(plat_desktopwidth(), plat_desktopheight()) : index;
    if (fullscreen == 0 || want != screenmode) {  // else: already showing it, nothing changes
      checkvideo();
      openfullscreenmode(want);
      afteropen();
    }
  }
  savesettings(0);
}

void followdisplay() {
  if (fullscreen != 1) return;  // a window keeps its size; the picture follows the window
  int w = plat_desktopwidth(), h = plat_desktopheight();
  if (w <= 0 || h <= 0 || (w == desktopwidth && h == desktopheight)) return;  // 0: not told
  checkvideo();
  openfullscreenmode(bestmode);
  afteropen();
}
