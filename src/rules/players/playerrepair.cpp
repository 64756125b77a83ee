// Checks a loaded player record before the game uses it. A file can be damaged, or written by
// hand; the game uses many of its values as indexes (card numbers, piles, talon entries, board
// slots, levels, sticker states, order slots and places), so a value it cannot use must not
// survive the load. Progress values are brought back into their ranges; a stored unfinished
// level that does not hold together is dropped, and the level then starts anew.
#include <cstdlib>

#include "players/booking.h"
#include "players/playerrecord.h"

namespace {

int fixes = 0;  // values changed by the running repair

void clampvalue(int& v, int lo, int hi) {
  int c = v < lo ? lo : (v > hi ? hi : v);
  if (c != v) {
    v = c;
    fixes++;
  }
}

void orzero(int& v, bool ok) {
  if (!ok) {
    v = 0;
    fixes++;
  }
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool wildcard(int v) { return within(v, 124 + 2, 124 + 9); }
bool special(int v) { return v == 201 || v == 301 || v == 401 || v == 501 || v == 502; }
bool extracard(int v) { return within(v, 1024, 1033); }

// What a board slot may hold: a rank, a card still to be dealt, a wildcard, a special or an
// extra card.
bool boardvalue(int v) {
  return within(v, 0, 13) || v == 99 || wildcard(v) || special(v) || extracard(v);
}
// What the stable and the undo history may hold: a card number 1..52 or one of the values
// above it that can be played onto the stable.
bool stablevalue(int v) {
  return within(v, 0, 52) || wildcard(v) || special(v) || extracard(v);
}
bool rankvalue(int v) { return within(v, 0, 13) || v == 24; }

bool boardok(int p) {
  for (int i = 1; i <= maxcards; i++) {
    int v = players[p].board.card_value[i];
    if (!boardvalue(v)) return false;
    bool ordinary = within(v, 1, 13) || v == 99;
    if (!within(players[p].board.card_suit[i], ordinary ? 1 : 0, 4)) return false;
    int o = players[p].board.card_obstacle[i];
    if (o != 0 && o != 200 && o != 300 && o != 400 && o != 410) return false;
    if (!within(players[p].board.card_pile[i], 0, 200) || std::abs(players[p].board.card_angle[i]) >= 7200) return false;
    if (!within(players[p].board.card_taken[i], 0, 30) || !within(players[p].board.card_faceup[i], 0, 1)) return false;
    if (!within(players[p].board.card_free[i], 0, 1) || !within(players[p].board.card_sticker[i], 0, 1)) return false;
    if (!within(players[p].board.deck_used[i], 0, 2) || !within(players[p].board.talon[i], 0, 52)) return false;
  }
  for (int i = 1; i <= 200; i++)
    if (!within(players[p].board.pile_count[i], -1, maxcards)) return false;
  if (!within(players[p].board.pile_total, 0, 200) || !within(players[p].board.board_count, 0, maxcards)) return false;
  if (!within(players[p].board.talon_count, 0, maxcards) || !within(players[p].board.board_dealt, 0, maxcards)) return false;
  if (!stablevalue(players[p].board.stable_card) || !stablevalue(players[p].board.stable_under)) return false;
  if (!stablevalue(players[p].board.stable_shown) || !rankvalue(players[p].board.stable_rank)) return false;
  if (!within(players[p].board.stable_flip, 0, 20)) return false;
  if (!within(players[p].board.undo_count, 0, 152) || !within(players[p].board.firstdraw, 0, 1)) return false;
  for (int i = 1; i <= 152; i++) {
    if (!stablevalue(players[p].board.undo_card[i]) || !within(players[p].board.undo_slot[i], 0, maxcards)) return false;
    if (!within(players[p].board.undo_kind[i], 0, 3) || !rankvalue(players[p].board.undo_rank[i])) return false;
    if (!within(players[p].board.undo_first[i], 0, 1)) return false;
  }
  return true;
}

bool ordersok(int p) {
  for (int i = 1; i <= 20; i++) {
    int size = players[p].m3.player_ordersize[i];
    if (size != 0 && !(within(size, 100, 999) && size % 100 <= 16)) return false;
    if (!within(players[p].m3.player_orderlook[i], 0, 5)) return false;
    for (int k = 1; k <= 16; k++) {
      if (!within(players[p].m3.player_orderitem[i][k], 0, 5)) return false;
      if (!within(players[p].m3.player_orderdone[i][k], 0, 1)) return false;
      if (!within(players[p].m3.player_orderarmor[i][k], 0, 4)) return false;
    }
  }
  return true;
}

bool itemtypeok(int t) {
  return within(t, 0, 5) || t == 7 || t == 8 || t == 10 || within(t, 13, 16) || t == 999;
}

bool m3boardok(int p) {
  for (int i = 1; i <= 200; i++) {
    const int* s = players[p].m3.player_m3board[i];
    if (!within(s[1], 0, 5) || !within(s[2], 0, 3) || !within(s[3], 0, 3)) return false;
    if (!itemtypeok(s[6]) || !within(s[7], 0, 3)) return false;
  }
  return true;
}

void repairprogress(int p) {
  clampvalue(players[p].player_mappoint, 0, 100);
  clampvalue(players[p].player_maxlevel, 0, 101);
  clampvalue(players[p].player_coins, 0, 2000000000);
  clampvalue(players[p].player_undos, 0, 2000000000);
  clampvalue(players[p].player_leveltime, 0, 2000000000);
  if (!within(players[p].player_cardback, 1, 4)) {
    players[p].player_cardback = 1;
    fixes++;
  }
  if (!within(players[p].player_m3relaxed, -1, 1)) {
    players[p].player_m3relaxed = -1;
    fixes++;
  }
  orzero(players[p].player_coinplan, within(players[p].player_coinplan, 0, 2));
  orzero(players[p].adload, within(players[p].adload, 0, 1));
  clampvalue(players[p].player_stickerhelp, 0, 1);
  clampvalue(players[p].player_m3moves, 0, 2000000000);
  clampvalue(players[p].player_m3collected, 0, 2000000000);
  for (int i = 1; i <= 300; i++) clampvalue(players[p].player_stars[i], 0, 3);
  for (int i = 2; i <= 9; i++) clampvalue(players[p].player_powerup[i], 0, 1);
  for (int i = 1; i <= 10; i++) {
    int b = players[p].player_booster[i];
    orzero(players[p].player_booster[i], b == 0 || within(b, 1, 3) || b == 7);
  }
  for (int i = 1; i <= 4; i++) {
    clampvalue(players[p].player_stickerpage[i], 0, 1);
    // The solitaire card bar counts a mark up to 45; the match-three move bar's glow from 20.
    clampvalue(players[p].player_starmarks[i], 0, 45);
  }
  for (int i = 1; i <= 30; i++) {
    clampvalue(players[p].player_episodedone[i], 0, 1);
    clampvalue(players[p].player_mapmilestone[i], 0, 40);
    // Sticker states: 0 not found, 99 found, 100..209 flying in, 210 placed.
    int& s = players[p].player_sticker[i];
    if (within(s, 1, 98)) {
      s = 99;
      fixes++;
    } else {
      clampvalue(s, 0, 210);
    }
  }
}

}  // namespace

int repairplayer(int p) {
  if (p < 0 || p >= PLAYER_SLOTS) return 0;
  fixes = 0;
  repairprogress(p);
  if (!boardok(p) || !ordersok(p) || !m3boardok(p)) {
    resetlevelstate(p);
    fixes++;
  }
  ledgeropen(p);
  return fixes;
}
