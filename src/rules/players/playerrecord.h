// The player records: one value per player slot 0..16 (slots 1..15 are profiles,
// `currentplayer` picks the active one). A record holds the profile and the level its player
// left unfinished: the solitaire board, or the match-three snapshot and zombie orders. This
// half of the player records knows nothing of files or screens: the byte image of a save
// file, new-profile values and the repair of damaged values.
#pragma once

#include <string>

enum {
  maxplayers = 15,
  maxcards = 52,
  PLAYER_SLOTS = 17,          // player slots 0..16
  PLAYER_FILEINTS = 7268,     // integers of a player file before the name
  PLAYER_FILEBYTES = 29076,   // bytes of a player file with an empty name
  PLAYER_RESERVED = 867,      // reserved integers outside the profile block
  ORDER_SLOTS = 23,           // order tables hold slots 0..22 (the file keeps 1..20)
  NEWPLAYER_SLOTS = 12,       // new profiles are made in slots 1..12 only
  LIST_ROWS = 8               // the player list shows at most eight profiles
};

// The saved solitaire level of a player: cards, piles, deck, stable and undo history, the
// part of the board (solitaire/board.h) that the file keeps. Indexes start at 1.
struct SolitaireSave {
  int card_order[53], card_suit[53], card_value[53], card_obstacle[53];
  int card_x[53], card_y[53], card_homex[53], card_homey[53];
  int card_free[53], card_pile[53], card_faceup[53];
  int card_placed[53];  // 1 for every card the deal placed
  int card_layer[53], card_turn[53], card_dealt[53], card_sticker[53];
  int card_shake[53], card_taken[53], card_flyx[53], card_flyy[53];
  int card_angle[53];
  int deck_used[53], talon[53];
  int pile_x[201], pile_y[201], pile_count[201];
  int pile_freevalue[201];  // the value the free test leaves per pile
  int pile_total, board_count, talon_count, board_dealt;
  int stable_card, stable_under, stable_shown, stable_flip;
  int stable_rank;
  int firstdraw, undo_count;
  int undo_card[153], undo_slot[153], undo_kind[153], undo_rank[153];
  int undo_first[153];
};

// The saved match-three level of a player: its statistics, the board snapshot and the zombie
// orders.
struct Match3Save {
  int player_m3lavaoil, player_m3items, player_m3ground, player_m3drops;
  int player_m3cleared, player_m3oil, player_m3matches;
  // Board snapshot per slot 1..200: 1 cell kind, 2 cell cover, 3 cell chain, 4 item x,
  // 5 item y, 6 item type, 7 item chain.
  int player_m3board[201][8];
  // Zombie orders: order slot, and place 1..16 of the order.
  int player_ordersize[ORDER_SLOTS], player_orderx[ORDER_SLOTS];
  int player_ordery[ORDER_SLOTS], player_ordertimer[ORDER_SLOTS];
  int player_orderlook[ORDER_SLOTS];
  int player_orderitem[ORDER_SLOTS][17], player_orderdone[ORDER_SLOTS][17];
  int player_orderarmor[ORDER_SLOTS][17];
  int player_orderreserved[ORDER_SLOTS][6];        // places 1..5 per order
  int player_orderplacereserved[ORDER_SLOTS][17];  // one per order place
};

// One player: the profile, and the level it left unfinished.
struct PlayerRecord {
  std::string player_name;
  int player_id, player_mappoint, player_maxlevel;
  int player_stars[301], player_unlocked[301];
  int player_score, player_coins, player_starsum, player_undos;
  int player_cardback, player_coinplan;
  int player_powerup[11], player_booster[11];
  int player_episodedone[31], player_sticker[31], player_stickerpage[5];
  int player_stickerhelp, player_mapmilestone[31], player_maptutorial;
  int adload, player_levelscore, player_levelcoins, player_leveltime;
  int player_m3mode, player_m3relaxed, player_m3moves, player_m3collected;
  int beststreak;
  int player_wildcardused;  // a wildcard was used in the unfinished level
  int player_undoused;      // an undo was used in the unfinished level
  int player_starmarks[5];
  // Values of the file's profile block that the game keeps but does not use, by their place
  // 1..30 in the block (places 1, 6, 9, 15, 16, 17, 18 and 30).
  int player_profilereserved[31];
  // Every other reserved value of the file, in file order.
  int player_reserved[PLAYER_RESERVED];

  SolitaireSave board;  // the solitaire level in progress
  Match3Save m3;        // the match-three level in progress
};

extern PlayerRecord players[PLAYER_SLOTS];

// --- the record and its file image ---
void resetplayer(int p);
void restartplayer(int p);
void resetlevelstate(int p);  // the stored unfinished level back to the new-profile state
void clearplayertables();     // every slot back to zero, as at program start
std::string playerbytes(int p);                    // the file image of slot p
// Reads a file image into slot p. Returns 0 when read whole, 1 when the file was too short
// to hold the record (slot p is then a new profile), 2 when read but the name was cut short.
int readplayerbytes(int p, const std::string& bytes);
// Brings the values of slot p that the game uses as indexes or states back into range, and
// drops an unfinished level whose stored board cannot be played. Returns how many values it
// had to change.
int repairplayer(int p);
std::string trimname(const std::string& s);  // codes up to 32 removed at both ends
// A new profile in slot p: the new-profile values, its id and its name.
void makeprofile(int p, int id, const std::string& name);
void renameplayer(int p, const std::string& name);  // the name as the player typed it
// The stars of levels 1..200 added up, for the player list (player_starsum).
void sumstars(int p);
// The player's choices: the coin plan (1 or 2) and whether match-three levels are played
// without their move limit (1) or with it (0).
void choosecoinplan(int p, int plan);
void choosem3limit(int p, int relaxed);
