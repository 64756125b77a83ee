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
    int v = card_value[p][i];
    if (!boardvalue(v)) return false;
    bool ordinary = within(v, 1, 13) || v == 99;
    if (!within(card_suit[p][i], ordinary ? 1 : 0, 4)) return false;
    int o = card_obstacle[p][i];
    if (o != 0 && o != 200 && o != 300 && o != 400 && o != 410) return false;
    if (!within(card_pile[p][i], 0, 200) || std::abs(card_angle[p][i]) >= 7200) return false;
    if (!within(card_taken[p][i], 0, 30) || !within(card_faceup[p][i], 0, 1)) return false;
    if (!within(card_free[p][i], 0, 1) || !within(card_sticker[p][i], 0, 1)) return false;
    if (!within(deck_used[p][i], 0, 2) || !within(talon[p][i], 0, 52)) return false;
  }
  for (int i = 1; i <= 200; i++)
    if (!within(pile_count[p][i], -1, maxcards)) return false;
  if (!within(pile_total[p], 0, 200) || !within(board_count[p], 0, maxcards)) return false;
  if (!within(talon_count[p], 0, maxcards) || !within(board_dealt[p], 0, maxcards)) return false;
  if (!stablevalue(stable_card[p]) || !stablevalue(stable_under[p])) return false;
  if (!stablevalue(stable_shown[p]) || !rankvalue(stable_rank[p])) return false;
  if (!within(stable_flip[p], 0, 20)) return false;
  if (!within(undo_count[p], 0, 152) || !within(firstdraw[p], 0, 1)) return false;
  for (int i = 1; i <= 152; i++) {
    if (!stablevalue(undo_card[p][i]) || !within(undo_slot[p][i], 0, maxcards)) return false;
    if (!within(undo_kind[p][i], 0, 3) || !rankvalue(undo_rank[p][i])) return false;
    if (!within(undo_first[p][i], 0, 1)) return false;
  }
  return true;
}

bool ordersok(int p) {
  for (int i = 1; i <= 20; i++) {
    int size = player_ordersize[p][i];
    if (size != 0 && !(within(size, 100, 999) && size % 100 <= 16)) return false;
    if (!within(player_orderlook[p][i], 0, 5)) return false;
    for (int k = 1; k <= 16; k++) {
      if (!within(player_orderitem[p][i][k], 0, 5)) return false;
      if (!within(player_orderdone[p][i][k], 0, 1)) return false;
      if (!within(player_orderarmor[p][i][k], 0, 4)) return false;
    }
  }
  return true;
}

bool itemtypeok(int t) {
  return within(t, 0, 5) || t == 7 || t == 8 || t == 10 || within(t, 13, 16) || t == 999;
}

bool m3boardok(int p) {
  for (int i = 1; i <= 200; i++) {
    const int* s = player_m3board[p][i];
    if (!within(s[1], 0, 5) || !within(s[2], 0, 3) || !within(s[3], 0, 3)) return false;
    if (!itemtypeok(s[6]) || !within(s[7], 0, 3)) return false;
  }
  return true;
}

void repairprogress(int p) {
  clampvalue(player_mappoint[p], 0, 100);
  clampvalue(player_maxlevel[p], 0, 101);
  clampvalue(player_coins[p], 0, 2000000000);
  clampvalue(player_undos[p], 0, 2000000000);
  clampvalue(player_leveltime[p], 0, 2000000000);
  if (!within(player_cardback[p], 1, 4)) {
    player_cardback[p] = 1;
    fixes++;
  }
  if (!within(player_m3relaxed[p], -1, 1)) {
    player_m3relaxed[p] = -1;
    fixes++;
  }
  orzero(player_coinplan[p], within(player_coinplan[p], 0, 2));
  orzero(adload[p], within(adload[p], 0, 1));
  clampvalue(player_stickerhelp[p], 0, 1);
  clampvalue(player_m3moves[p], 0, 2000000000);
  clampvalue(player_m3collected[p], 0, 2000000000);
  for (int i = 1; i <= 300; i++) clampvalue(player_stars[p][i], 0, 3);
  for (int i = 2; i <= 9; i++) clampvalue(player_powerup[p][i], 0, 1);
  for (int i = 1; i <= 10; i++) {
    int b = player_booster[p][i];
    orzero(player_booster[p][i], b == 0 || within(b, 1, 3) || b == 7);
  }
  for (int i = 1; i <= 4; i++) {
    clampvalue(player_stickerpage[p][i], 0, 1);
    // The solitaire card bar counts a mark up to 45; the match-three move bar's glow from 20.
    clampvalue(player_starmarks[p][i], 0, 45);
  }
  for (int i = 1; i <= 30; i++) {
    clampvalue(player_episodedone[p][i], 0, 1);
    clampvalue(player_mapmilestone[p][i], 0, 40);
    // Sticker states: 0 not found, 99 found, 100..209 flying in, 210 placed.
    int& s = player_sticker[p][i];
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
