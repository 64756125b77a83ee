// The board's part of the player record, field by field.
#include "match3/m3save.h"

#include "players/playerrecord.h"

namespace {

bool validplayer(int p) { return p >= 0 && p < PLAYER_SLOTS; }

// One visitor walks every kept value, so that reading and writing cannot drift apart:
// copy(record field, player field).
template <class S, class O, class Copy>
void walkstats(int p, S& s, O& orders, Copy&& copy) {
  copy(s.lavaoil, player_m3lavaoil[p]);
  copy(s.items, player_m3items[p]);
  copy(s.ground, player_m3ground[p]);
  copy(s.drops, player_m3drops[p]);
  copy(s.cleared, player_m3cleared[p]);
  copy(s.oil, player_m3oil[p]);
  copy(s.matches, player_m3matches[p]);
  for (int i = 1; i <= M3_ORDERS; i++) {
    auto& o = orders[i];
    copy(o.size, player_ordersize[p][i]);
    copy(o.x, player_orderx[p][i]);
    copy(o.y, player_ordery[p][i]);
    copy(o.timer, player_ordertimer[p][i]);
    copy(o.look, player_orderlook[p][i]);
    for (int k = 1; k <= M3_PLACES; k++) {
      copy(o.item[k], player_orderitem[p][i][k]);
      copy(o.done[k], player_orderdone[p][i][k]);
      copy(o.armor[k], player_orderarmor[p][i][k]);
    }
  }
}

}  // namespace

void m3carryfromplayer(M3Carry& c, int p) {
  c = M3Carry{};
  if (!validplayer(p)) return;
  c.resume = adload[p];
  c.moves = player_m3moves[p];
  c.collected = player_m3collected[p];
  c.relaxed = player_m3relaxed[p];
  c.mode = player_m3mode[p];
  c.coins = player_levelcoins[p];
  walkstats(p, c.stats, c.order, [](int& to, const int& from) { to = from; });
  for (int i = 1; i <= M3_SLOTS; i++)
    for (int k = 1; k <= 7; k++) c.snapshot[i][k] = player_m3board[p][i][k];
}

void m3boardtoplayer(const M3Board& b, int p) {
  if (!validplayer(p)) return;
  player_m3moves[p] = b.swapphase == 1 ? b.moves - 1 : b.moves;
  player_m3collected[p] = b.collected;
  player_m3relaxed[p] = b.relaxed;
  player_levelcoins[p] = b.coins;
  M3Stats stats = b.stats;
  M3Order orders[M3_ORDERS + 1];
  for (int i = 1; i <= M3_ORDERS; i++) orders[i] = b.order[i];
  walkstats(p, stats, orders, [](const int& from, int& to) { to = from; });
  for (int i = 1; i <= M3_SLOTS; i++) {
    int* s = player_m3board[p][i];
    s[1] = b.cell[i].kind;
    s[2] = b.cell[i].cover;
    s[3] = b.cell[i].chain;
    s[4] = b.item[i].x;
    s[5] = b.item[i].y;
    s[6] = b.item[i].type;
    s[7] = b.item[i].chain;
  }
}
