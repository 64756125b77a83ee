// The order of the integers in a player file, written once: reading, writing and the
// new-profile defaults all walk the record through this one routine, so they cannot drift
// apart. visit(value, default, group) is called for each integer in file order; group is the
// block of the file the value belongs to (1..18).
#pragma once

#include "players/playerrecord.h"

enum {
  GROUP_PROFILE = 1, GROUP_CARDS, GROUP_PILES, GROUP_POWERUPS, GROUP_BOOSTERS, GROUP_DECK,
  GROUP_M3STATS, GROUP_SPARE8, GROUP_M3COLLECTED, GROUP_ORDERS, GROUP_M3BOARD, GROUP_SPARE12,
  GROUP_LEVELS, GROUP_STICKERPAGES, GROUP_EPISODES, GROUP_UNDOHEAD, GROUP_UNDO, GROUP_SPARE18
};

template <class Visit>
void walkplayer(PlayerRecord& rec, Visit&& visit) {
  SolitaireSave& b = rec.board;
  Match3Save& m = rec.m3;
  int r = 0;  // next entry of player_reserved
  auto spare = [&](int group, int def) { visit(rec.player_reserved[r++], def, group); };
  auto prof = [&](int place, int def) { visit(rec.player_profilereserved[place], def, GROUP_PROFILE); };
  auto v = [&](int& value, int def, int group) { visit(value, def, group); };

  // 1. profile block
  prof(1, 0);
  v(rec.player_undos, 0, GROUP_PROFILE);
  v(rec.player_mappoint, 0, GROUP_PROFILE);
  v(rec.player_m3mode, 3, GROUP_PROFILE);
  v(rec.adload, 0, GROUP_PROFILE);
  prof(6, 1);
  v(rec.player_id, -9999, GROUP_PROFILE);
  v(rec.player_leveltime, 0, GROUP_PROFILE);
  prof(9, 1);
  v(rec.player_score, 0, GROUP_PROFILE);
  v(rec.player_coins, 0, GROUP_PROFILE);
  v(rec.player_maxlevel, 0, GROUP_PROFILE);
  v(rec.player_starsum, 0, GROUP_PROFILE);
  v(rec.player_cardback, 1, GROUP_PROFILE);
  prof(15, 1);
  prof(16, 0);
  prof(17, 0);
  prof(18, 0);
  v(rec.player_cardback, 1, GROUP_PROFILE);  // the second copy: on reading, this one stays
  v(rec.beststreak, 0, GROUP_PROFILE);
  v(rec.player_wildcardused, 0, GROUP_PROFILE);
  v(rec.player_undoused, 0, GROUP_PROFILE);
  v(rec.player_m3moves, 0, GROUP_PROFILE);
  v(rec.player_m3relaxed, -1, GROUP_PROFILE);
  v(rec.player_coinplan, 0, GROUP_PROFILE);
  v(rec.player_stickerhelp, 0, GROUP_PROFILE);
  v(rec.player_maptutorial, 0, GROUP_PROFILE);
  v(rec.player_levelscore, 0, GROUP_PROFILE);
  v(rec.player_levelcoins, 0, GROUP_PROFILE);
  prof(30, 0);

  // 2. solitaire board, 23 values per card slot
  int(*const cards[23])[53] = {
      &b.card_order,   &b.card_suit,  &b.card_value, &b.card_obstacle, &b.card_x,
      &b.card_y,       &b.card_homex, &b.card_homey, &b.card_free,     &b.card_pile,
      &b.card_faceup,  &b.card_placed, &b.card_layer, &b.card_turn,    &b.card_dealt,
      &b.card_sticker, &b.card_shake, &b.deck_used,  &b.card_taken,    &b.card_flyx,
      &b.card_flyy,    &b.card_angle, &b.talon};
  for (int i = 1; i <= maxcards; i++)
    for (auto table : cards) v((*table)[i], 0, GROUP_CARDS);

  // 3. piles
  for (int i = 1; i <= 200; i++) {
    v(b.pile_x[i], 0, GROUP_PILES);
    v(b.pile_y[i], 0, GROUP_PILES);
    v(b.pile_count[i], 0, GROUP_PILES);
    v(b.pile_freevalue[i], 0, GROUP_PILES);
    spare(GROUP_PILES, 0);
  }

  // 4., 5. wildcards 2..9 (1 and 10 are not kept) and the extra-card slots
  for (int i = 2; i <= 9; i++) v(rec.player_powerup[i], 0, GROUP_POWERUPS);
  for (int i = 1; i <= 10; i++) v(rec.player_booster[i], 0, GROUP_BOOSTERS);

  // 6. deal and stable
  v(b.pile_total, 0, GROUP_DECK);
  v(b.board_count, 0, GROUP_DECK);
  v(b.talon_count, 52, GROUP_DECK);
  v(b.board_dealt, 0, GROUP_DECK);
  v(b.stable_card, 0, GROUP_DECK);
  v(b.stable_under, 0, GROUP_DECK);
  spare(GROUP_DECK, 0);  // set by the deal, not read afterwards
  spare(GROUP_DECK, 0);
  v(b.stable_shown, 0, GROUP_DECK);
  spare(GROUP_DECK, 0);  // set by the deal, not read afterwards
  v(b.stable_flip, 0, GROUP_DECK);
  v(b.stable_rank, 0, GROUP_DECK);
  spare(GROUP_DECK, 0);

  // 7. - 9. match-three statistics and the orders satisfied
  int* const stats[7] = {&m.player_m3lavaoil, &m.player_m3items, &m.player_m3ground,
                         &m.player_m3drops,   &m.player_m3cleared, &m.player_m3oil,
                         &m.player_m3matches};
  for (int* s : stats) v(*s, 0, GROUP_M3STATS);
  for (int i = 1; i <= 12; i++) spare(GROUP_SPARE8, 0);
  v(rec.player_m3collected, 0, GROUP_M3COLLECTED);
  spare(GROUP_M3COLLECTED, 0);

  // 10. zombie orders
  for (int i = 1; i <= 20; i++) {
    v(m.player_ordersize[i], 0, GROUP_ORDERS);
    v(m.player_orderx[i], 0, GROUP_ORDERS);
    v(m.player_ordery[i], 0, GROUP_ORDERS);
    v(m.player_ordertimer[i], 0, GROUP_ORDERS);
    v(m.player_orderreserved[i][1], 0, GROUP_ORDERS);
    for (int k = 1; k <= 16; k++) {
      v(m.player_orderitem[i][k], 0, GROUP_ORDERS);
      v(m.player_orderdone[i][k], 0, GROUP_ORDERS);
      v(m.player_orderplacereserved[i][k], 0, GROUP_ORDERS);
      v(m.player_orderarmor[i][k], 0, GROUP_ORDERS);
    }
    v(m.player_orderreserved[i][2], 0, GROUP_ORDERS);
    v(m.player_orderreserved[i][3], 0, GROUP_ORDERS);
    v(m.player_orderreserved[i][4], 0, GROUP_ORDERS);
    v(m.player_orderlook[i], 0, GROUP_ORDERS);
    v(m.player_orderreserved[i][5], 0, GROUP_ORDERS);
  }

  // 11. match-three board snapshot
  for (int i = 1; i <= 200; i++)
    for (int k = 1; k <= 7; k++) v(m.player_m3board[i][k], 0, GROUP_M3BOARD);

  // 12. - 15. levels, sticker rows, episodes, stickers and the map checklist
  for (int i = 1; i <= 10; i++) spare(GROUP_SPARE12, 0);
  for (int i = 1; i <= 300; i++) {
    v(rec.player_unlocked[i], 0, GROUP_LEVELS);
    v(rec.player_stars[i], 0, GROUP_LEVELS);
    spare(GROUP_LEVELS, 99);
  }
  for (int i = 1; i <= 4; i++) {
    v(rec.player_stickerpage[i], 0, GROUP_STICKERPAGES);
    v(rec.player_starmarks[i], 0, GROUP_STICKERPAGES);
  }
  for (int i = 1; i <= 30; i++) {
    for (int k = 1; k <= 6; k++) spare(GROUP_EPISODES, 0);
    spare(GROUP_EPISODES, (i == 1 || i == 11 || i == 15) ? 40 : 0);
    spare(GROUP_EPISODES, 0);
    v(rec.player_episodedone[i], 0, GROUP_EPISODES);
    v(rec.player_sticker[i], 0, GROUP_EPISODES);
    v(rec.player_mapmilestone[i], 0, GROUP_EPISODES);
  }

  // 16. - 18. undo history
  v(b.firstdraw, 1, GROUP_UNDOHEAD);
  v(b.undo_count, 0, GROUP_UNDOHEAD);
  for (int i = 1; i <= 152; i++) {
    v(b.undo_card[i], 0, GROUP_UNDO);
    v(b.undo_slot[i], 0, GROUP_UNDO);
    v(b.undo_kind[i], 0, GROUP_UNDO);
    v(b.undo_rank[i], 0, GROUP_UNDO);
    v(b.undo_first[i], 0, GROUP_UNDO);
  }
  for (int i = 1; i <= 100; i++) spare(GROUP_SPARE18, 0);
}
