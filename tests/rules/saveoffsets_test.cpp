// Every field of a save file at the byte offset the file format gives it. The offsets below
// are worked out from the format's list of blocks by hand, not from the code that writes
// the file, so a field moved, dropped or doubled in the layout shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "players/playerrecord.h"

namespace {

const int P = 3;  // any profile slot

int32_t intat(const std::string& b, size_t at) {
  uint32_t u = 0;
  for (int k = 0; k < 4; k++) u |= uint32_t((unsigned char)b[at + k]) << (8 * k);
  return int32_t(u);
}

void putint(std::string& b, size_t at, int32_t v) {
  for (int k = 0; k < 4; k++) b[at + k] = char((uint32_t(v) >> (8 * k)) & 0xff);
}

struct Field {
  const char* name;
  size_t offset;
  std::function<int&()> ref;
};

// Block starts, in bytes.
constexpr size_t CARDS = 120, PILES = 4904, POWERUPS = 8904, BOOSTERS = 8936, DECK = 8976,
                 M3STATS = 9028, M3COLLECTED = 9104, ORDERS = 9112, M3BOARD = 15032,
                 LEVELS = 20672, STICKERPAGES = 24272, EPISODES = 24304, UNDOHEAD = 25624,
                 UNDO = 25632, NAME = 29072;

size_t card(int slot, int field) { return CARDS + ((slot - 1) * 23 + field) * 4; }
size_t order(int i) { return ORDERS + (i - 1) * 296; }

const std::vector<Field>& fields() {
  static const std::vector<Field> f = {
      {"player_undos", 4, [] { return std::ref(players[P].player_undos); }},
      {"player_mappoint", 8, [] { return std::ref(players[P].player_mappoint); }},
      {"player_m3mode", 12, [] { return std::ref(players[P].player_m3mode); }},
      {"adload", 16, [] { return std::ref(players[P].adload); }},
      {"player_id", 24, [] { return std::ref(players[P].player_id); }},
      {"player_leveltime", 28, [] { return std::ref(players[P].player_leveltime); }},
      {"player_score", 36, [] { return std::ref(players[P].player_score); }},
      {"player_coins", 40, [] { return std::ref(players[P].player_coins); }},
      {"player_maxlevel", 44, [] { return std::ref(players[P].player_maxlevel); }},
      {"player_starsum", 48, [] { return std::ref(players[P].player_starsum); }},
      {"beststreak", 76, [] { return std::ref(players[P].beststreak); }},
      {"player_wildcardused", 80, [] { return std::ref(players[P].player_wildcardused); }},
      {"player_undoused", 84, [] { return std::ref(players[P].player_undoused); }},
      {"player_m3moves", 88, [] { return std::ref(players[P].player_m3moves); }},
      {"player_m3relaxed", 92, [] { return std::ref(players[P].player_m3relaxed); }},
      {"player_coinplan", 96, [] { return std::ref(players[P].player_coinplan); }},
      {"player_stickerhelp", 100, [] { return std::ref(players[P].player_stickerhelp); }},
      {"player_maptutorial", 104, [] { return std::ref(players[P].player_maptutorial); }},
      {"player_levelscore", 108, [] { return std::ref(players[P].player_levelscore); }},
      {"player_levelcoins", 112, [] { return std::ref(players[P].player_levelcoins); }},
      {"card_order[1]", card(1, 0), [] { return std::ref(players[P].board.card_order[1]); }},
      {"card_suit[1]", card(1, 1), [] { return std::ref(players[P].board.card_suit[1]); }},
      {"card_value[7]", card(7, 2), [] { return std::ref(players[P].board.card_value[7]); }},
      {"card_obstacle[7]", card(7, 3), [] { return std::ref(players[P].board.card_obstacle[7]); }},
      {"card_x[7]", card(7, 4), [] { return std::ref(players[P].board.card_x[7]); }},
      {"card_y[7]", card(7, 5), [] { return std::ref(players[P].board.card_y[7]); }},
      {"card_homex[7]", card(7, 6), [] { return std::ref(players[P].board.card_homex[7]); }},
      {"card_homey[7]", card(7, 7), [] { return std::ref(players[P].board.card_homey[7]); }},
      {"card_free[7]", card(7, 8), [] { return std::ref(players[P].board.card_free[7]); }},
      {"card_pile[7]", card(7, 9), [] { return std::ref(players[P].board.card_pile[7]); }},
      {"card_faceup[7]", card(7, 10), [] { return std::ref(players[P].board.card_faceup[7]); }},
      {"card_placed[7]", card(7, 11), [] { return std::ref(players[P].board.card_placed[7]); }},
      {"card_layer[7]", card(7, 12), [] { return std::ref(players[P].board.card_layer[7]); }},
      {"card_turn[7]", card(7, 13), [] { return std::ref(players[P].board.card_turn[7]); }},
      {"card_dealt[7]", card(7, 14), [] { return std::ref(players[P].board.card_dealt[7]); }},
      {"card_sticker[7]", card(7, 15), [] { return std::ref(players[P].board.card_sticker[7]); }},
      {"card_shake[7]", card(7, 16), [] { return std::ref(players[P].board.card_shake[7]); }},
      {"deck_used[7]", card(7, 17), [] { return std::ref(players[P].board.deck_used[7]); }},
      {"card_taken[7]", card(7, 18), [] { return std::ref(players[P].board.card_taken[7]); }},
      {"card_flyx[7]", card(7, 19), [] { return std::ref(players[P].board.card_flyx[7]); }},
      {"card_flyy[7]", card(7, 20), [] { return std::ref(players[P].board.card_flyy[7]); }},
      {"card_angle[52]", card(52, 21), [] { return std::ref(players[P].board.card_angle[52]); }},
      {"talon[52]", card(52, 22), [] { return std::ref(players[P].board.talon[52]); }},
      {"pile_x[1]", PILES, [] { return std::ref(players[P].board.pile_x[1]); }},
      {"pile_y[2]", PILES + 20 + 4, [] { return std::ref(players[P].board.pile_y[2]); }},
      {"pile_count[200]", PILES + 199 * 20 + 8, [] { return std::ref(players[P].board.pile_count[200]); }},
      {"pile_freevalue[5]", PILES + 4 * 20 + 12, [] { return std::ref(players[P].board.pile_freevalue[5]); }},
      {"player_powerup[2]", POWERUPS, [] { return std::ref(players[P].player_powerup[2]); }},
      {"player_powerup[9]", POWERUPS + 28, [] { return std::ref(players[P].player_powerup[9]); }},
      {"player_booster[1]", BOOSTERS, [] { return std::ref(players[P].player_booster[1]); }},
      {"player_booster[10]", BOOSTERS + 36, [] { return std::ref(players[P].player_booster[10]); }},
      {"pile_total", DECK, [] { return std::ref(players[P].board.pile_total); }},
      {"board_count", DECK + 4, [] { return std::ref(players[P].board.board_count); }},
      {"talon_count", DECK + 8, [] { return std::ref(players[P].board.talon_count); }},
      {"board_dealt", DECK + 12, [] { return std::ref(players[P].board.board_dealt); }},
      {"stable_card", DECK + 16, [] { return std::ref(players[P].board.stable_card); }},
      {"stable_under", DECK + 20, [] { return std::ref(players[P].board.stable_under); }},
      {"stable_shown", DECK + 32, [] { return std::ref(players[P].board.stable_shown); }},
      {"stable_flip", DECK + 40, [] { return std::ref(players[P].board.stable_flip); }},
      {"stable_rank", DECK + 44, [] { return std::ref(players[P].board.stable_rank); }},
      {"player_m3lavaoil", M3STATS, [] { return std::ref(players[P].m3.player_m3lavaoil); }},
      {"player_m3items", M3STATS + 4, [] { return std::ref(players[P].m3.player_m3items); }},
      {"player_m3ground", M3STATS + 8, [] { return std::ref(players[P].m3.player_m3ground); }},
      {"player_m3drops", M3STATS + 12, [] { return std::ref(players[P].m3.player_m3drops); }},
      {"player_m3cleared", M3STATS + 16, [] { return std::ref(players[P].m3.player_m3cleared); }},
      {"player_m3oil", M3STATS + 20, [] { return std::ref(players[P].m3.player_m3oil); }},
      {"player_m3matches", M3STATS + 24, [] { return std::ref(players[P].m3.player_m3matches); }},
      {"player_m3collected", M3COLLECTED, [] { return std::ref(players[P].player_m3collected); }},
      {"player_ordersize[1]", order(1), [] { return std::ref(players[P].m3.player_ordersize[1]); }},
      {"player_orderx[2]", order(2) + 4, [] { return std::ref(players[P].m3.player_orderx[2]); }},
      {"player_ordery[2]", order(2) + 8, [] { return std::ref(players[P].m3.player_ordery[2]); }},
      {"player_ordertimer[20]", order(20) + 12, [] { return std::ref(players[P].m3.player_ordertimer[20]); }},
      {"player_orderitem[4][1]", order(4) + 20, [] { return std::ref(players[P].m3.player_orderitem[4][1]); }},
      {"player_orderdone[4][2]", order(4) + 20 + 16 + 4,
       [] { return std::ref(players[P].m3.player_orderdone[4][2]); }},
      {"player_orderarmor[4][16]", order(4) + 20 + 15 * 16 + 12,
       [] { return std::ref(players[P].m3.player_orderarmor[4][16]); }},
      {"player_orderlook[20]", order(20) + 288, [] { return std::ref(players[P].m3.player_orderlook[20]); }},
      {"player_m3board[1][1]", M3BOARD, [] { return std::ref(players[P].m3.player_m3board[1][1]); }},
      {"player_m3board[2][7]", M3BOARD + (7 + 6) * 4, [] { return std::ref(players[P].m3.player_m3board[2][7]); }},
      {"player_m3board[200][4]", M3BOARD + (199 * 7 + 3) * 4,
       [] { return std::ref(players[P].m3.player_m3board[200][4]); }},
      {"player_unlocked[1]", LEVELS, [] { return std::ref(players[P].player_unlocked[1]); }},
      {"player_stars[1]", LEVELS + 4, [] { return std::ref(players[P].player_stars[1]); }},
      {"player_stars[100]", LEVELS + 99 * 12 + 4, [] { return std::ref(players[P].player_stars[100]); }},
      {"player_unlocked[300]", LEVELS + 299 * 12, [] { return std::ref(players[P].player_unlocked[300]); }},
      {"player_stickerpage[1]", STICKERPAGES, [] { return std::ref(players[P].player_stickerpage[1]); }},
      {"player_starmarks[4]", STICKERPAGES + 3 * 8 + 4,
       [] { return std::ref(players[P].player_starmarks[4]); }},
      {"player_episodedone[1]", EPISODES + 32, [] { return std::ref(players[P].player_episodedone[1]); }},
      {"player_sticker[1]", EPISODES + 36, [] { return std::ref(players[P].player_sticker[1]); }},
      {"player_mapmilestone[1]", EPISODES + 40, [] { return std::ref(players[P].player_mapmilestone[1]); }},
      {"player_sticker[20]", EPISODES + 19 * 44 + 36, [] { return std::ref(players[P].player_sticker[20]); }},
      {"player_mapmilestone[30]", EPISODES + 29 * 44 + 40,
       [] { return std::ref(players[P].player_mapmilestone[30]); }},
      {"firstdraw", UNDOHEAD, [] { return std::ref(players[P].board.firstdraw); }},
      {"undo_count", UNDOHEAD + 4, [] { return std::ref(players[P].board.undo_count); }},
      {"undo_card[1]", UNDO, [] { return std::ref(players[P].board.undo_card[1]); }},
      {"undo_slot[1]", UNDO + 4, [] { return std::ref(players[P].board.undo_slot[1]); }},
      {"undo_kind[2]", UNDO + 20 + 8, [] { return std::ref(players[P].board.undo_kind[2]); }},
      {"undo_rank[2]", UNDO + 20 + 12, [] { return std::ref(players[P].board.undo_rank[2]); }},
      {"undo_first[152]", UNDO + 151 * 20 + 16, [] { return std::ref(players[P].board.undo_first[152]); }},
  };
  return f;
}

TEST(SaveOffsets, EveryFieldIsWrittenAtItsPlace) {
  for (const Field& f : fields()) {
    resetplayer(P);
    f.ref() = 0x5a17c0de;
    std::string bytes = playerbytes(P);
    ASSERT_EQ(bytes.size(), size_t(PLAYER_FILEBYTES));
    EXPECT_EQ(intat(bytes, f.offset), 0x5a17c0de) << f.name << " at " << f.offset;
  }
}

TEST(SaveOffsets, EveryFieldIsReadFromItsPlace) {
  resetplayer(P);
  const std::string base = playerbytes(P);
  for (const Field& f : fields()) {
    std::string bytes = base;
    putint(bytes, f.offset, 0x600d5a5e);
    ASSERT_EQ(readplayerbytes(P, bytes), 0);
    EXPECT_EQ(f.ref(), 0x600d5a5e) << f.name << " at " << f.offset;
  }
}

TEST(SaveOffsets, NewProfileDefaultsSitWhereTheFormatPutsThem) {
  resetplayer(P);
  std::string b = playerbytes(P);
  struct Expect {
    size_t offset;
    int32_t value;
  };
  const Expect expects[] = {
      {0, 0},       {12, 3},  {20, 1},  {24, -9999}, {32, 1},  {52, 1},  {56, 1},  {60, 0},
      {72, 1},      {92, -1}, {DECK + 8, 52}, {LEVELS + 8, 99}, {LEVELS + 299 * 12 + 8, 99},
      {EPISODES + 24, 40}, {EPISODES + 10 * 44 + 24, 40}, {EPISODES + 14 * 44 + 24, 40},
      {EPISODES + 1 * 44 + 24, 0}, {UNDOHEAD, 1}, {NAME, 0},
  };
  for (const Expect& e : expects) EXPECT_EQ(intat(b, e.offset), e.value) << "offset " << e.offset;
}

TEST(SaveOffsets, TheSecondCardBackWinsAndTheNameFollowsTheIntegers) {
  resetplayer(P);
  players[P].player_name = "  Ida ";
  std::string b = playerbytes(P);
  ASSERT_EQ(b.size(), size_t(PLAYER_FILEBYTES) + 3);
  EXPECT_EQ(intat(b, NAME), 3);
  EXPECT_EQ(b.substr(NAME + 4), "Ida");
  putint(b, 52, 3);
  putint(b, 72, 2);
  ASSERT_EQ(readplayerbytes(P, b), 0);
  EXPECT_EQ(players[P].player_cardback, 2);
  EXPECT_EQ(players[P].player_name, "Ida");
}

// Any file the game could have written reads in and writes out again byte for byte. (The
// card back is kept twice in the profile block and the second copy wins, so a file the
// game wrote holds the same value at both places.)
TEST(SaveOffsets, AFileReadAndWrittenAgainIsTheSameByteForByte) {
  std::mt19937 rng(2718);
  for (int round = 0; round < 10; round++) {
    std::string b(PLAYER_FILEBYTES - 4, '\0');
    for (char& c : b) c = char(rng());
    putint(b, 52, intat(b, 72));
    std::string name = round == 0 ? "" : "Pip " + std::to_string(rng() % 1000);
    b.resize(PLAYER_FILEBYTES + name.size());
    putint(b, NAME, int32_t(name.size()));
    b.replace(NAME + 4, name.size(), name);
    ASSERT_EQ(readplayerbytes(P, b), 0);
    EXPECT_EQ(playerbytes(P), b) << "round " << round;
  }
}

}  // namespace
