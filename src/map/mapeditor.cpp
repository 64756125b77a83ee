// The map editor of developer mode: drag points with the left button, add one with a click
// on free ground, delete with Escape held, restyle with the right button. Changes stay in
// memory until F5 (or the next added point) writes the file.
#include <string>

#include "core/core.h"
#include "map/map.h"
#include "menu/menu.h"
#include "text/text.h"

enum { EDITOR_SCALE_PERCENT = 120 };  // the points are tested grown by a fifth

static bool touches(int n, const Image& probe) {
  return mappoint_kind[n] > 0 && mappointunder(n, mappoint_x[n] + mapscroll,
                                               float(mappoint_y[n]), probe,
                                               EDITOR_SCALE_PERCENT / 100.0f);
}

// The last point (highest index) that the probe at the pointer touches, 0 when none.
static int pointunder(const Image& probe) {
  int found = 0;
  for (int n = 1; n <= MAPPOINTS; n++)
    if (touches(n, probe)) found = n;
  return found;
}

// The click that picks up or adds a point is the editor's: the bar's buttons below do not
// see it too.
static void dragoradd() {
  int mx = int(mousex - mapscroll), my = mousey;  // the pointer on the map
  mapdragged = pointunder(coll3image);
  if (mapdragged > 0) {
    mappoint_x[mapdragged] = mx;
    mappoint_y[mapdragged] = my;
    mousehit1 = 0;
  } else if (mousehit1 == 1 && editorcanadd(mousey, screenheight)) {
    addmappoint(mx, my, 1);
    mousehit1 = 0;
  }
}

static void deleteunderpointer() {
  bool deleted = false;
  while (int n = pointunder(coll2image)) {
    mappoint_kind[n] = 0;
    deleted = true;
  }
  if (deleted) compactmappoints();
}

static void restyleunderpointer() {
  for (int n = 1; n <= MAPPOINTS; n++)
    if (touches(n, coll2image)) {
      mappoint_kind[n] = nextmappointkind(mappoint_kind[n]);
      mousehit2 = 0;
    }
}

void mapeditorframe() {
  mapdragged = 0;
  if (mousedown1 == 1) dragoradd();
  if (key_escape == 1) deleteunderpointer();
  if (mousehit2 == 1) restyleunderpointer();
  drawtext("MAP - Editor active", 120, 80, 1, 1);
  drawtext("mi: " + std::to_string(mappointcount), 120, 130, 1, 1);
  // A line below: the font is taller than the 20 pixels the two lines were once apart.
  drawtext("di: " + std::to_string(mapdragged), 120, 165, 1, 1);
}
