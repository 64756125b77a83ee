// The board and the player's save tables: field by field, the part of the board the save
// file keeps.
#include "solitaire/boardsave.h"

#include "players/playerrecord.h"

namespace {

// One visitor walks every kept field, so that writing and reading cannot drift apart:
// copy(board field, player field).
template <class B, class Copy>
void walkboard(int p, B& b, Copy&& copy) {
  for (int i = 1; i <= maxcards; i++) {
    auto& c = b.card[i];
    copy(c.order, card_order[p][i]);
    copy(c.suit, card_suit[p][i]);
    copy(c.value, card_value[p][i]);
    copy(c.obstacle, card_obstacle[p][i]);
    copy(c.x, card_x[p][i]);
    copy(c.y, card_y[p][i]);
    copy(c.homex, card_homex[p][i]);
    copy(c.homey, card_homey[p][i]);
    copy(c.free, card_free[p][i]);
    copy(c.pile, card_pile[p][i]);
    copy(c.faceup, card_faceup[p][i]);
    copy(c.placed, card_placed[p][i]);
    copy(c.layer, card_layer[p][i]);
    copy(c.turn, card_turn[p][i]);
    copy(c.dealt, card_dealt[p][i]);
    copy(c.sticker, card_sticker[p][i]);
    copy(c.shake, card_shake[p][i]);
    copy(c.taken, card_taken[p][i]);
    copy(c.flyx, card_flyx[p][i]);
    copy(c.flyy, card_flyy[p][i]);
    copy(c.angle, card_angle[p][i]);
    copy(b.deckused[i], deck_used[p][i]);
    copy(b.talon[i], talon[p][i]);
  }
  for (int i = 1; i <= BOARD_PILES; i++) {
    copy(b.pilex[i], pile_x[p][i]);
    copy(b.piley[i], pile_y[p][i]);
    copy(b.pilecount[i], pile_count[p][i]);
    copy(b.pilefreevalue[i], pile_freevalue[p][i]);
  }
  copy(b.piletotal, pile_total[p]);
  copy(b.boardcount, board_count[p]);
  copy(b.taloncount, talon_count[p]);
  copy(b.boarddealt, board_dealt[p]);
  copy(b.stablecard, stable_card[p]);
  copy(b.stableunder, stable_under[p]);
  copy(b.stableshown, stable_shown[p]);
  copy(b.stableflip, stable_flip[p]);
  copy(b.stablerank, stable_rank[p]);
  copy(b.beststreak, beststreak[p]);
  copy(b.coins, player_levelcoins[p]);
  copy(b.wildcardused, player_wildcardused[p]);
  copy(b.firstdraw, firstdraw[p]);
  copy(b.undocount, undo_count[p]);
  for (int i = 1; i <= UNDO_ENTRIES; i++) {
    copy(b.undocard[i], undo_card[p][i]);
    copy(b.undoslot[i], undo_slot[p][i]);
    copy(b.undokind[i], undo_kind[p][i]);
    copy(b.undorank[i], undo_rank[p][i]);
    copy(b.undofirst[i], undo_first[p][i]);
  }
}

bool validplayer(int p) { return p >= 0 && p < PLAYER_SLOTS; }

}  // namespace

void boardtoplayer(const Board& b, int p) {
  if (!validplayer(p)) return;
  walkboard(p, b, [](const int& from, int& to) { to = from; });
}

void boardfromplayer(Board& b, int p) {
  if (!validplayer(p)) return;
  walkboard(p, b, [](int& to, int& from) { to = from; });
}

void powersfromplayer(Board& b, int p) {
  if (!validplayer(p)) return;
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) b.wildcards[k] = player_powerup[p][k] > 0;
  for (int s = 1; s <= EXTRA_SLOTS; s++) b.extraslot[s] = player_booster[p][s];
}

void powerstoplayer(const Board& b, int p) {
  if (!validplayer(p)) return;
  // A wildcard on its way from the board to the bar is the player's already: the flight
  // is only for the eyes, and a save in its middle must not lose it.
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
    player_powerup[p][k] = b.wildcards[k] || b.wildtobar[k] ? 1 : 0;
  for (int s = 1; s <= EXTRA_SLOTS; s++) player_booster[p][s] = b.extraslot[s];
}
