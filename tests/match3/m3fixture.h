// Small match-three boards drawn as text, and a loop that runs them frame by frame the way
// the level screen does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match3/m3board.h"
#include "solitaire/levels.h"

// One character a grid place, the first row is row 1 and the first column column 1:
//   .  no cell          o  plain cell       m  moss       l  lava      i  oil
//   s  sand             f  ground of kind 5 S  stone      W  wood
//   1  chain level 1    2  chain level 2    3  chain level 3 (plain cells)
//   d  drop item        Z  zombie wanting 1 item, Y 2 items, I impatient 1, A armoured 1
// The goal is the orders to satisfy; the default can never be met on a board without
// zombies, so that the level runs until a test ends it.
inline void m3fixturelevel(int level, const std::vector<std::string>& rows, int goal = 99,
                           int limit = 30, int star2 = 20, int star3 = 10) {
  leveltype[level] = LEVEL_MATCH3;
  for (int c = 0; c <= GRID_W; c++)
    for (int r = 0; r <= GRID_H; r++)
      level_grid1[level][c][r] = level_grid2[level][c][r] = level_grid3[level][c][r] = 0;
  for (size_t r = 0; r < rows.size(); r++)
    for (size_t c = 0; c < rows[r].size(); c++) {
      int& g = level_grid1[level][c + 1][r + 1];
      int& h = level_grid2[level][c + 1][r + 1];
      int& o = level_grid3[level][c + 1][r + 1];
      switch (rows[r][c]) {
        case 'o': g = 1; break;
        case 'm': g = 5; break;
        case 'l': g = 4; break;
        case 'i': g = 3; break;
        case 's': g = 7; break;
        case 'f': g = 6; break;
        case 'S': g = 1, o = 2; break;
        case 'W': g = 1, o = 4; break;
        case '1': g = 1, h = 2; break;
        case '2': g = 1, h = 3; break;
        case '3': g = 1, h = 4; break;
        case 'd': g = 1, o = 10; break;
        case 'Z': g = 101; break;
        case 'Y': g = 102; break;
        case 'I': g = 201; break;
        case 'A': g = 301; break;
        default: break;
      }
    }
  level_m3goal[level] = goal;
  level_m3movelimit[level] = limit;
  level_m3star2moves[level] = star2;
  level_m3star3moves[level] = star3;
}

inline int cellx(int c) { return c * M3_PITCH; }
inline int celly(int r) { return r * M3_PITCH - 20; }

// The board item lying exactly on grid place (c, r), 0 none.
inline int itemon(const M3Board& b, int c, int r) {
  for (int i = 1; i <= b.maxitem; i++)
    if (isboarditem(b.item[i].type) && b.item[i].x == cellx(c) && b.item[i].y == celly(r))
      return i;
  return 0;
}
inline int typeon(const M3Board& b, int c, int r) {
  int i = itemon(b, c, r);
  return i ? b.item[i].type : 0;
}
inline int kindon(const M3Board& b, int c, int r) {
  for (int k = 1; k <= M3_SLOTS; k++)
    if (b.cell[k].exists && b.cell[k].x == cellx(c) && b.cell[k].y == celly(r))
      return b.cell[k].kind;
  return -1;
}
inline M3Cell& cellon(M3Board& b, int c, int r) {
  for (int k = 1; k <= M3_SLOTS; k++)
    if (b.cell[k].exists && b.cell[k].x == cellx(c) && b.cell[k].y == celly(r)) return b.cell[k];
  static M3Cell none;
  return none;
}

// Colours laid over the items: digits 1..5 set the colour of the item on that place, 'B' a
// bomb, any other character leaves the item as it is.
inline void m3paint(M3Board& b, const std::vector<std::string>& rows) {
  for (size_t r = 0; r < rows.size(); r++)
    for (size_t c = 0; c < rows[r].size(); c++) {
      char ch = rows[r][c];
      int i = itemon(b, int(c + 1), int(r + 1));
      if (!i) continue;
      int t = b.item[i].type;
      if (!iscolour(t) && t != ITEM_BOMB) continue;  // blocks and drop items stay
      if (ch >= '1' && ch <= '5') b.item[i].type = ch - '0';
      if (ch == 'B') b.item[i].type = ITEM_BOMB;
    }
  b.changed = 1;
  b.settled = b.nolines = 0;
}

// A board of a fixture level that runs frame by frame as the level screen runs it.
struct M3Play {
  std::unique_ptr<M3Board> board{new M3Board};
  M3Input in;
  std::vector<M3Event> events;
  M3Board& b() { return *board; }

  void start(int level, uint64_t seed = 1, int relaxed = 0) {
    M3Carry carry;
    carry.relaxed = relaxed;
    m3prepare(b(), leveldef(level), carry, seed);
    b().relaxed = relaxed;
    in = M3Input{};
  }
  // Frames with the pointer away from the board and the button up.
  void run(int frames) {
    for (int f = 0; f < frames; f++) frame(-1000, -1000, 0);
  }
  void frame(int mx, int my, int down) {
    in.levelframes++;
    in.mousex = mx;
    in.mousey = my;
    in.mousedown = down;
    in.mouseheld = down ? in.mouseheld + 1 : 0;
    m3frame(b(), in);
    for (int e = 0; e < b().eventcount; e++) events.push_back(b().events[e]);
    b().eventcount = 0;
  }
  // The level's first 150 frames: everything rests; from the next frame on lines and input
  // are taken.
  void warmup() {
    while (in.levelframes < 150) frame(-1000, -1000, 0);
  }
  int sx(int c) { return cellx(c) + b().boardxoff; }
  // A press on (c1, r1) dragged onto (c2, r2), then the button let go.
  void drag(int c1, int r1, int c2, int r2) {
    frame(sx(c1), celly(r1), 1);
    frame(sx(c2), celly(r2), 1);
    frame(sx(c2), celly(r2), 0);
  }
  // A click on (c1, r1), then a click on (c2, r2).
  void clickclick(int c1, int r1, int c2, int r2) {
    frame(sx(c1), celly(r1), 1);
    frame(sx(c1), celly(r1), 0);
    frame(sx(c2), celly(r2), 1);
    frame(sx(c2), celly(r2), 0);
  }
  void settle(int maxframes = 600) {
    for (int f = 0; f < maxframes; f++) {
      frame(-1000, -1000, 0);
      if (m3settled(b()) && b().matchdelay == 0 && b().stilldelay == 0) break;
    }
  }
  int count(int kind) const {
    int n = 0;
    for (const M3Event& e : events) n += e.kind == kind;
    return n;
  }
};
