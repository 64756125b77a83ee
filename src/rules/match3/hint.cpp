// The swap hint (a move that makes a line, shown after a long idle time) and the rescue bomb
// given when the hint search finds no move.
#include "match3/m3rules.h"

namespace {

// Empty slots, floor markers, stone, wood, bombs, the alternate colour and types 13..16 never take
// part in a hint. Every other item takes part only while unchained.
bool hintable(const M3Item& it) {
  switch (it.type) {
    case 0: case -1: case ITEM_FLOOR: case ITEM_ALTCOLOUR5: case ITEM_STONE: case ITEM_WOOD:
    case ITEM_BOMB: case 13: case 14: case 15: case 16:
      return false;
    default:
      return it.chain == 0;
  }
}

}  // namespace

// Directions 1..4 (left, right, up, down) are tried in turn, each over all slots in order, and the
// first swap found wins. a is the neighbour k, target is i, and dir is d.
bool m3findhint(const M3Board& b, int& a, int& target, int& dir) {
  M3Index idx;
  buildindex(b, idx, INDEX_BOARD);
  static const int dx[5] = {0, -M3_PITCH, M3_PITCH, 0, 0};
  static const int dy[5] = {0, 0, 0, -M3_PITCH, M3_PITCH};
  for (int d = 1; d <= 4; d++)
    for (int i = 1; i <= b.maxitem; i++) {
      const M3Item& it = b.item[i];
      if (!hintable(it)) continue;
      int k = indexed(b, idx, INDEX_BOARD, it.x + dx[d], it.y + dy[d]);
      if (k == 0 || !hintable(b.item[k])) continue;
      // The two types exchanged: k's type stands at i's place, i's at k's.
      int t = b.item[k].type;
      // Reads the board as it would be after the exchange: i's place shows t, k's place shows i's
      // type.
      auto is = [&](int x, int y) {
        if (x == it.x && y == it.y) return true;  // i's place holds t now
        int s = indexed(b, idx, INDEX_BOARD, x, y);
        if (s == 0) return false;
        int ts = s == k ? it.type : b.item[s].type;
        return ts == t;
      };
      int x = it.x, y = it.y;
      // Only runs that extend down or right from i's place are tested: below plus above or two
      // below, or right plus left or two right.
      bool found = (is(x, y + M3_PITCH) && (is(x, y - M3_PITCH) || is(x, y + 2 * M3_PITCH))) ||
                   (is(x + M3_PITCH, y) && (is(x - M3_PITCH, y) || is(x + 2 * M3_PITCH, y)));
      if (found) {
        a = k;
        target = i;
        dir = d;
        return true;
      }
    }
  return false;
}

void m3swaphint(M3Board& b, const M3Input& in) {
  b.hinta = b.hintb = 0;
  // The search runs only on frames where levelframes % 150 == 1, while hinta and hintb are cleared
  // every frame.
  bool search = in.levelframes % 150 == 1 && !in.popup && !in.paused && !b.over;
  int a = 0, target = 0, d = 0;
  bool found = search && m3findhint(b, a, target, d);
  b.idletime++;
  if (found) {
    b.hinta = a;
    b.hintb = target;
    // A found move is shown only after more than 400 idle frames, which restarts the idle count.
    if (b.idletime > 400) {
      b.idletime = 0;
      b.item[a].hint = 1;
      b.item[target].hint = 1;
      m3wakeitem(b, a);
      m3wakeitem(b, target);
      if (validcell(b.item[a].cell)) b.cell[b.item[a].cell].arrow = d;
      recordevent(b, M3EV_HINT, a, target, d, b.item[a].x, b.item[a].y);
    }
    return;
  }
  // With no move found after more than 100 idle frames, up to 199 random slots are tried. The
  // first unchained colour found becomes a bomb. rescuebomb stays set until a bomb explodes.
  if (!search || b.rescuebomb != 0 || b.idletime <= 100) return;
  for (int tries = 0; tries < 199 && b.maxitem > 0; tries++) {
    int s = rngrange(b.rng, 1, b.maxitem);
    M3Item& it = b.item[s];
    if (!iscolour(it.type) || it.chain != 0) continue;
    it.type = ITEM_BOMB;
    markchanged(b);
    b.rescuebomb = 1;
    recordevent(b, M3EV_BOMBMADE, 50, s, 0, it.x, it.y);
    return;
  }
}
