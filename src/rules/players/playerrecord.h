// The player record: every field is a global table whose first index is the player slot
// 0..16 (slots 1..15 are profiles, `currentplayer` picks the active one). The solitaire
// board, the match-three snapshot and the zombie orders live in such tables too, so the board
// of the active player is at the same time the board its file keeps. This half of the player
// records knows nothing of files or screens: the byte image of a save file, new-profile
// values and the repair of damaged values.
#pragma once

#include <string>

enum {
  maxplayers = 15,
  maxcards = 52,
  PLAYER_SLOTS = 17,          // first dimension of every per-player table
  PLAYER_FILEINTS = 7268,     // integers of a player file before the name
  PLAYER_FILEBYTES = 29076,   // bytes of a player file with an empty name
  PLAYER_RESERVED = 867,      // reserved integers outside the profile block
  ORDER_SLOTS = 23,           // order tables hold slots 0..22 (the file keeps 1..20)
  NEWPLAYER_SLOTS = 12,       // new profiles are made in slots 1..12 only
  LIST_ROWS = 8               // the player list shows at most eight profiles
};

// --- the profile (owned by the player records) ---
extern std::string player_name[17];
extern int player_id[17], player_mappoint[17], player_maxlevel[17];
extern int player_stars[17][301], player_unlocked[17][301];
extern int player_score[17], player_coins[17], player_starsum[17], player_undos[17];
extern int player_cardback[17], player_coinplan[17];
extern int player_powerup[17][11], player_booster[17][11];
extern int player_episodedone[17][31], player_sticker[17][31], player_stickerpage[17][5];
extern int player_stickerhelp[17], player_mapmilestone[17][31], player_maptutorial[17];
extern int adload[17], player_levelscore[17], player_levelcoins[17], player_leveltime[17];
extern int player_m3mode[17], player_m3relaxed[17], player_m3moves[17], player_m3collected[17];
// Values of the file's profile block that the game keeps but does not use, by their place
// 1..30 in the block (places 1, 6, 9, 15, 16, 17, 18 and 30).
extern int player_profilereserved[17][31];
// Every other reserved value of the file, in file order.
extern int player_reserved[17][PLAYER_RESERVED];

// --- solitaire level in progress (cards, piles, deck, stable, undo) ---
extern int card_order[17][53], card_suit[17][53], card_value[17][53], card_obstacle[17][53];
extern int card_x[17][53], card_y[17][53], card_homex[17][53], card_homey[17][53];
extern int card_free[17][53], card_pile[17][53], card_faceup[17][53];
extern int card_placed[17][53];  // 1 for every card the deal placed
extern int card_layer[17][53], card_turn[17][53], card_dealt[17][53], card_sticker[17][53];
extern int card_shake[17][53], card_taken[17][53], card_flyx[17][53], card_flyy[17][53];
extern int card_angle[17][53];
extern int deck_used[17][53], talon[17][53];
extern int pile_x[17][201], pile_y[17][201], pile_count[17][201];
extern int pile_freevalue[17][201];  // the value the free test leaves per pile
extern int pile_total[17], board_count[17], talon_count[17], board_dealt[17];
extern int stable_card[17], stable_under[17], stable_shown[17], stable_flip[17];
extern int stable_rank[17];
extern int beststreak[17];
extern int player_wildcardused[17];  // a wildcard was used in the unfinished level
extern int player_undoused[17];      // an undo was used in the unfinished level
extern int player_starmarks[17][5];
extern int firstdraw[17], undo_count[17];
extern int undo_card[17][153], undo_slot[17][153], undo_kind[17][153], undo_rank[17][153];
extern int undo_first[17][153];

// --- match-three level in progress ---
extern int player_m3lavaoil[17], player_m3items[17], player_m3ground[17], player_m3drops[17];
extern int player_m3cleared[17], player_m3oil[17], player_m3matches[17];
// Board snapshot per slot 1..200: 1 cell kind, 2 cell cover, 3 cell chain, 4 item x,
// 5 item y, 6 item type, 7 item chain.
extern int player_m3board[17][201][8];
// Zombie orders: order slot, and place 1..16 of the order.
extern int player_ordersize[17][ORDER_SLOTS], player_orderx[17][ORDER_SLOTS];
extern int player_ordery[17][ORDER_SLOTS], player_ordertimer[17][ORDER_SLOTS];
extern int player_orderlook[17][ORDER_SLOTS];
extern int player_orderitem[17][ORDER_SLOTS][17], player_orderdone[17][ORDER_SLOTS][17];
extern int player_orderarmor[17][ORDER_SLOTS][17];
extern int player_orderreserved[17][ORDER_SLOTS][6];        // places 1..5 per order
extern int player_orderplacereserved[17][ORDER_SLOTS][17];  // one per order place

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
