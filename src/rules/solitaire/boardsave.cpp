// The board and the player's save tables: field by field, the part of the board the save
// file keeps.
#include "solitaire/boardsave.h"

#include "players/playerrecord.h"

namespace {

// One visitor walks every kept field, so that writing and reading cannot drift apart:
// copy(board field, player field).
template <class B, class Copy>
void walkboard(PlayerRecord& rec, B& b, Copy&& copy) {
  SolitaireSave& s = rec.board;
  for (int i = 1; i <= maxcards; i++) {
    auto& c = b.card[i];
    copy(c.order, s.card_order[i]);
    copy(c.suit, s.card_suit[i]);
    copy(c.value, s.card_value[i]);
    copy(c.obstacle, s.card_obstacle[i]);
    copy(c.x, s.card_x[i]);
    copy(c.y, s.card_y[i]);
    copy(c.homex, s.card_homex[i]);
    copy(c.homey, s.card_homey[i]);
    copy(c.free, s.card_free[i]);
    copy(c.pile, s.card_pile[i]);
    copy(c.faceup, s.card_faceup[i]);
    copy(c.placed, s.card_placed[i]);
    copy(c.layer, s.card_layer[i]);
    copy(c.turn, s.card_turn[i]);
    copy(c.dealt, s.card_dealt[i]);
    copy(c.sticker, s.card_sticker[i]);
    copy(c.shake, s.card_shake[i]);
    copy(c.taken, s.card_taken[i]);
    copy(c.flyx, s.card_flyx[i]);
    copy(c.flyy, s.card_flyy[i]);
    copy(c.angle, s.card_angle[i]);
    copy(b.deckused[i], s.deck_used[i]);
    copy(b.talon[i], s.talon[i]);
  }
  for (int i = 1; i <= BOARD_PILES; i++) {
    copy(b.pilex[i], s.pile_x[i]);
    copy(b.piley[i], s.pile_y[i]);
    copy(b.pilecount[i], s.pile_count[i]);
    copy(b.pilefreevalue[i], s.pile_freevalue[i]);
  }
  copy(b.piletotal, s.pile_total);
  copy(b.boardcount, s.board_count);
  copy(b.taloncount, s.talon_count);
  copy(b.boarddealt, s.board_dealt);
  copy(b.stablecard, s.stable_card);
  copy(b.stableunder, s.stable_under);
  copy(b.stableshown, s.stable_shown);
  copy(b.stableflip, s.stable_flip);
  copy(b.stablerank, s.stable_rank);
  copy(b.beststreak, rec.beststreak);
  copy(b.coins, rec.player_levelcoins);
  copy(b.wildcardused, rec.player_wildcardused);
  copy(b.firstdraw, s.firstdraw);
  copy(b.undocount, s.undo_count);
  for (int i = 1; i <= UNDO_ENTRIES; i++) {
    copy(b.undocard[i], s.undo_card[i]);
    copy(b.undoslot[i], s.undo_slot[i]);
    copy(b.undokind[i], s.undo_kind[i]);
    copy(b.undorank[i], s.undo_rank[i]);
    copy(b.undofirst[i], s.undo_first[i]);
  }
}

bool validplayer(int p) { return p >= 0 && p < PLAYER_SLOTS; }

}  // namespace

void boardtoplayer(const Board& b, int p) {
  if (!validplayer(p)) return;
  walkboard(players[p], b, [](const int& from, int& to) { to = from; });
}

void boardfromplayer(Board& b, int p) {
  if (!validplayer(p)) return;
  walkboard(players[p], b, [](int& to, int& from) { to = from; });
}

void powersfromplayer(Board& b, int p) {
  if (!validplayer(p)) return;
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) b.wildcards[k] = players[p].player_powerup[k] > 0;
  for (int s = 1; s <= EXTRA_SLOTS; s++) b.extraslot[s] = players[p].player_booster[s];
}

void powerstoplayer(const Board& b, int p) {
  if (!validplayer(p)) return;
  // A wildcard on its way from the board to the bar is the player's already: the flight
  // is only for the eyes, and a save in its middle must not lose it.
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
    players[p].player_powerup[k] = b.wildcards[k] || b.wildtobar[k] ? 1 : 0;
  for (int s = 1; s <= EXTRA_SLOTS; s++) players[p].player_booster[s] = b.extraslot[s];
}
