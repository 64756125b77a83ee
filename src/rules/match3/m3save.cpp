// The board's part of the player record, field by field.
#include "match3/m3save.h"

#include "players/playerrecord.h"

namespace {

// Copies a match-three board's state between the board and a player's save record.
// m3carryfromplayer resets a carry and fills it from the record. m3boardtoplayer writes the
// board's moves, counts, statistics, orders and slot snapshot back. Both pass the statistics and
// order tables through walkstats with opposite copy directions, so one field list serves both.
bool validplayer(int p) { return p >= 0 && p < PLAYER_SLOTS; }

// One visitor walks every kept value, so that reading and writing cannot drift apart:
// copy(record field, player field).
template <class S, class O, class Copy>
void walkstats(Match3Save& m, S& s, O& orders, Copy&& copy) {
  copy(s.lavaoil, m.player_m3lavaoil);
  copy(s.items, m.player_m3items);
  copy(s.ground, m.player_m3ground);
  copy(s.drops, m.player_m3drops);
  copy(s.cleared, m.player_m3cleared);
  copy(s.oil, m.player_m3oil);
  copy(s.matches, m.player_m3matches);
  // Orders and their places are indexed from 1, so entry 0 of each table is never copied.
  for (int i = 1; i <= M3_ORDERS; i++) {
    auto& o = orders[i];
    copy(o.size, m.player_ordersize[i]);
    copy(o.x, m.player_orderx[i]);
    copy(o.y, m.player_ordery[i]);
    copy(o.timer, m.player_ordertimer[i]);
    copy(o.look, m.player_orderlook[i]);
    for (int k = 1; k <= M3_PLACES; k++) {
      copy(o.item[k], m.player_orderitem[i][k]);
      copy(o.done[k], m.player_orderdone[i][k]);
      copy(o.armor[k], m.player_orderarmor[i][k]);
    }
  }
}

}  // namespace

void m3carryfromplayer(M3Carry& c, int p) {
  // The reset comes first, so an invalid player still yields a default carry.
  c = M3Carry{};
  if (!validplayer(p)) return;
  c.resume = players[p].adload;
  c.moves = players[p].player_m3moves;
  c.collected = players[p].player_m3collected;
  c.relaxed = players[p].player_m3relaxed;
  c.mode = players[p].player_m3mode;
  c.coins = players[p].player_levelcoins;
  walkstats(players[p].m3, c.stats, c.order, [](int& to, const int& from) { to = from; });
  for (int i = 1; i <= M3_SLOTS; i++)
    for (int k = 1; k <= 7; k++) c.snapshot[i][k] = players[p].m3.player_m3board[i][k];
}

void m3boardtoplayer(const M3Board& b, int p) {
  if (!validplayer(p)) return;
  // While a swap is on its way, b.moves already includes it: 5 moves with swapphase 1 are saved as
  // 4.
  players[p].player_m3moves = b.swapphase == 1 ? b.moves - 1 : b.moves;
  players[p].player_m3collected = b.collected;
  players[p].player_m3relaxed = b.relaxed;
  players[p].player_levelcoins = b.coins;
  // Local copies are made because walkstats binds non-const references, while b is const.
  M3Stats stats = b.stats;
  M3Order orders[M3_ORDERS + 1];
  for (int i = 1; i <= M3_ORDERS; i++) orders[i] = b.order[i];
  walkstats(players[p].m3, stats, orders, [](const int& from, int& to) { to = from; });
  for (int i = 1; i <= M3_SLOTS; i++) {
    // Snapshot columns 1 to 3 hold the cell's kind, cover and chain; columns 4 to 7 hold the
    // item's x, y, type and chain.
    int* s = players[p].m3.player_m3board[i];
    s[1] = b.cell[i].kind;
    s[2] = b.cell[i].cover;
    s[3] = b.cell[i].chain;
    s[4] = b.item[i].x;
    s[5] = b.item[i].y;
    s[6] = b.item[i].type;
    s[7] = b.item[i].chain;
  }
}
