// The display: full screen on the desktop as it is, or a window; the drawing area that fits
// the display's shape, and the pointer scaling.
//
// Full screen never switches the display's mode: the game covers the desktop of the monitor
// its window is on, at the desktop's own resolution, and shows the drawing area on it as
// large as it fits (black bars where the shapes differ). The drawing area is always 1080
// pixels high; its width is the entry of the area table nearest to the desktop's shape.
#pragma once

// The drawing areas by index (the index is kept in the settings file as `screenmode`):
// 1 and 2 are 16:9 (1920), 3 is 5:3 (1800), 4 is 16:10 (1728), 5 is 4:3 (1440).
enum { AREA_WIDE = 1, AREA_53 = 3, AREA_1610 = 4, AREA_43 = 5, AREA_COUNT = 5 };
extern const int areawidth[AREA_COUNT + 1];

extern int desktopwidth, desktopheight, bestmode;
extern int fullscreen, screenmode;
extern int windowwidth, windowheight;
extern float mousescalex, mousescaley;
extern int mainwindow;
// The area a replayed recording was made on (an index of areawidth; 0: none): full screen
// shows it instead of the desktop's own.
extern int recordedarea;

void resetdisplay();
// The area index whose width is nearest to a w x h display's shape at 1080 pixels high.
int areaforshape(int w, int h);
// The window's size on a desktop of dw x dh: 16:9, about five eighths of the desktop's
// width, never larger than the desktop.
void defaultwindowsize(int dw, int dh, int& w, int& h);
void checkvideo();
void instgraphic();
// full 0: the window; full 1: full screen showing drawing area `index` (an index outside
// 1 ... AREA_COUNT: the area that fits the desktop).
void togglescreensize(int index, int full);
// Once a frame: in full screen, follows a change of the desktop under the window (another
// size, or the window moved to another monitor).
void followdisplay();
