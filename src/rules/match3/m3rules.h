// What the match-three board's routines share among themselves (not part of its interface).
#pragma once

#include <string>

#include "match3/m3board.h"
#include "players/economy.h"
#include "ruleslog.h"

// The board's log lines; the message is only put together when the game listens, so that
// the simulator and the benchmarks play without building strings.
inline bool m3logging() { return ruleslog != nullptr; }
inline void m3log(const char* level, const std::string& message) {
  if (ruleslog) writeruleslog(level, message);
}

inline bool validitem(int slot) { return slot >= 1 && slot <= M3_SLOTS; }
inline bool validcell(int slot) { return slot >= 1 && slot <= M3_SLOTS; }
inline bool validorder(int slot) { return slot >= 1 && slot <= M3_ORDERS; }

// Items on the grid's places, found by position: a place holds the lowest item slot lying
// exactly there. Rows reach above the board, where new items enter. Items between places
// (while falling) are found by a scan.
enum { M3IDX_ROWMIN = -3, M3IDX_ROWS = M3_ROWS + 5 };
struct M3Index {
  short at[M3_COLS + 2][M3IDX_ROWS];
};
// Which items the index holds.
enum { INDEX_BOARD = 1, INDEX_ALL = 2 };
void buildindex(const M3Board& b, M3Index& idx, int which);
// The first item (slot order) at exactly (x, y) among those the index holds (0 none).
int indexed(const M3Board& b, const M3Index& idx, int which, int x, int y);

int cellindexat(const M3Board& b, int x, int y);

// The slot of the n-th live cell (from 0): slot n + 1 while the cells fill the first slots, as
// they do on every board the game makes.
inline int livecellat(const M3Board& b, int n) { return b.cellsfirst ? n + 1 : b.livecell[n]; }
// f(slot, cell) for every live cell in slot order.
template <class Board, class F>
inline void forlivecells(Board& b, F&& f) {
  const int n = b.livecells;
  for (int i = 0; i < n; i++) {
    const int k = livecellat(b, i);
    f(k, b.cell[k]);
  }
}

// The grid column of an item or cell at x (0..M3_COLS + 1), and the grid row of one at y
// (0..M3_ROWS + 1, rows 72 pixels apart from y = -20); -1 off the grid. Table look-ups: the
// fall pass asks for every item every frame.
struct M3GridTables {
  signed char col[(M3_COLS + 1) * M3_PITCH + 1];
  signed char row[(M3_ROWS + 1) * M3_PITCH + 1];
  // The index's rows (from M3IDX_ROWMIN), by y + 20 - M3IDX_ROWMIN * M3_PITCH.
  signed char indexrow[(M3IDX_ROWS - 1) * M3_PITCH + 1];
  constexpr M3GridTables() : col(), row(), indexrow() {
    for (int y = 0; y <= (M3IDX_ROWS - 1) * M3_PITCH; y++)
      indexrow[y] = y % M3_PITCH == 0 ? (signed char)(y / M3_PITCH) : -1;
    for (int x = 0; x <= (M3_COLS + 1) * M3_PITCH; x++)
      col[x] = x % M3_PITCH == 0 ? (signed char)(x / M3_PITCH) : -1;
    for (int y = 0; y <= (M3_ROWS + 1) * M3_PITCH; y++)
      row[y] = y % M3_PITCH == 0 ? (signed char)(y / M3_PITCH) : -1;
  }
};
inline constexpr M3GridTables m3grid{};
inline int gridcol(int x) {
  return unsigned(x) <= unsigned((M3_COLS + 1) * M3_PITCH) ? m3grid.col[x] : -1;
}
inline int gridrow(int y) {
  return unsigned(y + 20) <= unsigned((M3_ROWS + 1) * M3_PITCH) ? m3grid.row[y + 20] : -1;
}
// The index's place of (x, y): column c and row r from M3IDX_ROWMIN; false between places.
inline bool gridplace(int x, int y, int& c, int& r) {
  c = gridcol(x);
  unsigned at = unsigned(y + 20 - M3IDX_ROWMIN * M3_PITCH);
  r = at <= unsigned((M3IDX_ROWS - 1) * M3_PITCH) ? m3grid.indexrow[at] : -1;
  return c >= 0 && r >= 0;
}
// The entry of colitems for an item or cell at x: its grid column, or M3_COLS + 2 off the grid.
inline int columnentry(int x) {
  int c = gridcol(x);
  return c >= 0 ? c : M3_COLS + 2;
}
// Slot k joins a list of slots that `on` marks, unless it is on it already.
inline void enlist(unsigned char* on, short* list, int& count, int k) {
  if (on[k]) return;
  on[k] = 1;
  list[count++] = short(k);
}
// Item `slot` starts to change frame by frame (it lands, shakes or wobbles).
inline void m3wakeitem(M3Board& b, int slot) {
  if (validitem(slot)) enlist(b.stepping, b.stepitem, b.stepitems, slot);
}
// Cell k starts to glow or fade its match mark.
inline void m3wakecell(M3Board& b, int k) {
  if (validcell(k)) enlist(b.fading, b.fadecell, b.fadecells, k);
}
// The column sets and the stepping list made again from the item table.
void m3indexitems(M3Board& b);
// The first slot of the set up to maxitem (in slot order) for which pred holds, 0 none. The
// set is read as it was when the walk began.
template <class P>
inline int firstslot(const uint64_t (&set)[M3_ITEMWORDS], int maxitem, P&& pred) {
  for (int w = 0; w < M3_ITEMWORDS; w++) {
    for (uint64_t m = set[w]; m != 0; m &= m - 1) {
      int i = w * 64 + __builtin_ctzll(m);
      if (i > maxitem) return 0;
      if (pred(i)) return i;
    }
  }
  return 0;
}
// f(slot) for every slot of the set up to maxitem, in slot order.
template <class F>
inline void forslots(const uint64_t (&set)[M3_ITEMWORDS], int maxitem, F&& f) {
  firstslot(set, maxitem, [&](int i) {
    f(i);
    return false;
  });
}
void markchanged(M3Board& b);
// The same for a change that concerns only the items of the column at x (an item made or
// taken away there): the other columns keep their rest.
void markcolumnchanged(M3Board& b, int x);
void recordevent(M3Board& b, int kind, int a, int b2, int c, int x, int y);
