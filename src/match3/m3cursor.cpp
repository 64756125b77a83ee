// Match-three without the mouse: a cursor over the cells that the arrow keys, the D-pad and
// the left stick move. Enter or A presses the item under it as a click would: the first press
// picks the item, a press on a neighbour swaps the two, a press on the picked item lets it
// go, and a press on a bomb sets it off. While an item is picked, a direction swaps it with
// its neighbour that way. The board's rules see these presses as the pointer's, at the item.
#include <cmath>
#include <cstdlib>

#include "core/actions.h"
#include "core/core.h"
#include "match3/m3screen.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

int m3cursorcell = 0, m3cursorshown = 0;

namespace {

float cellscreenx(const M3Board& b, int c) { return float(b.cell[c].x + b.boardxoff); }

// The cell nearest the middle of the board.
int middlecell(const M3Board& b) {
  float sx = 0, sy = 0;
  int n = 0;
  for (int c = 1; c <= M3_SLOTS; c++)
    if (b.cell[c].exists) sx += b.cell[c].x, sy += b.cell[c].y, n++;
  if (n == 0) return 0;
  sx /= n, sy /= n;
  int best = 0;
  float bestd = 0;
  for (int c = 1; c <= M3_SLOTS; c++) {
    if (!b.cell[c].exists) continue;
    float d = std::hypot(b.cell[c].x - sx, b.cell[c].y - sy);
    if (best == 0 || d < bestd) best = c, bestd = d;
  }
  return best;
}

// The next cell that way in the same row or column, over holes in the board; 0 at its edge.
int nextcell(const M3Board& b, int from, int dx, int dy) {
  for (int step = 1; step <= M3_COLS; step++) {
    int x = b.cell[from].x + dx * step * M3_PITCH, y = b.cell[from].y + dy * step * M3_PITCH;
    for (int c = 1; c <= M3_SLOTS; c++)
      if (b.cell[c].exists && b.cell[c].x == x && b.cell[c].y == y) return c;
  }
  return 0;
}

// The item resting on cell c, 0 none.
int itemon(const M3Board& b, int c) {
  for (int i = 1; i <= b.maxitem; i++)
    if (b.item[i].type != 0 && b.item[i].cell == c) return i;
  return 0;
}

// A press of one frame at the item on cell c, as the pointer's.
void pressat(const M3Board& b, int c, M3Input& in) {
  int i = itemon(b, c);
  if (i == 0) return;
  in.mousex = b.item[i].x + b.boardxoff;
  in.mousey = b.item[i].y;
  in.mousedown = 1;
  in.mouseheld = 1;
}

}  // namespace

void resetm3cursor() { m3cursorcell = m3cursorshown = 0; }

void m3cursorinput(M3Input& in) {
  const M3Board& b = match3board;
  if (mousex != oldmousex || mousey != oldmousey) m3cursorshown = 0;
  if (in.popup || in.paused || leveldone != 0 || b.over) return;
  // The cells' cursor is the level's own focus: the buttons around it leave the keys to it.
  claimfocus();
  static const struct { int action, dx, dy; } dirs[] = {
      {ACT_UP, 0, -1}, {ACT_DOWN, 0, 1}, {ACT_LEFT, -1, 0}, {ACT_RIGHT, 1, 0}};
  int dx = 0, dy = 0;
  for (const auto& d : dirs)
    if (takeaction(d.action)) dx = d.dx, dy = d.dy;
  bool confirm = takeaction(ACT_CONFIRM);
  if (dx == 0 && dy == 0 && !confirm) return;
  if (m3cursorcell == 0 || !b.cell[m3cursorcell].exists) m3cursorcell = middlecell(b);
  if (!m3cursorshown) {
    m3cursorshown = 1;  // the first press only shows where the cursor is
    return;
  }
  if (confirm) {
    pressat(b, m3cursorcell, in);
    return;
  }
  int to = nextcell(b, m3cursorcell, dx, dy);
  if (to == 0) return;
  m3cursorcell = to;
  if (b.swapa != 0) pressat(b, to, in);  // the picked item goes that way
}

void drawm3cursor() {
  const M3Board& b = match3board;
  if (!m3cursorshown || m3cursorcell == 0 || !b.cell[m3cursorcell].exists || b.over) return;
  drawfocusring(cellscreenx(b, m3cursorcell), float(b.cell[m3cursorcell].y), M3_PITCH / 2 - 4,
                M3_PITCH / 2 - 4);
}
