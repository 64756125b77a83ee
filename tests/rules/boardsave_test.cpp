// A running board kept in the player's save tables and brought back: the same board, and a
// game that goes on as it would have.
#include <gtest/gtest.h>

#include "players/playerrecord.h"
#include "solitaire/boardsave.h"
#include "solitairefixtures.h"

namespace {

class BoardSave : public Solitaire {
 protected:
  void SetUp() override {
    Solitaire::SetUp();
    clearplayertables();
  }
  void TearDown() override {
    clearplayertables();
    Solitaire::TearDown();
  }
};

// A board some moves into a game: draws and plays in its history, a card in flight.
Board midgame(int level, uint64_t seed, int moves) {
  Board b = dealt(level, seed);
  for (int m = 0; m < moves && b.gamestat == GAME_PLAYING; m++) {
    int s = 0;
    if (updatehints(b, false))
      for (s = 1; !b.card[s].playable; s++) {
      }
    if (s > 0) {
      playcard(b, s);
    } else if (b.taloncount > 1) {
      requestdraw(b, 0);
    } else {
      break;
    }
    if (m + 1 < moves) settleboard(b);
  }
  return b;
}

void expectsameboard(const Board& a, const Board& b) {
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    const BoardCard &x = a.card[s], &y = b.card[s];
    EXPECT_EQ(x.value, y.value) << s;
    EXPECT_EQ(x.suit, y.suit) << s;
    EXPECT_EQ(x.obstacle, y.obstacle) << s;
    EXPECT_EQ(x.homex, y.homex) << s;
    EXPECT_EQ(x.homey, y.homey) << s;
    EXPECT_EQ(x.angle, y.angle) << s;
    EXPECT_EQ(x.pile, y.pile) << s;
    EXPECT_EQ(x.layer, y.layer) << s;
    EXPECT_EQ(x.turn, y.turn) << s;
    EXPECT_EQ(x.faceup, y.faceup) << s;
    EXPECT_EQ(x.free, y.free) << s;
    EXPECT_EQ(x.taken, y.taken) << s;
    EXPECT_EQ(x.flyx, y.flyx) << s;
    EXPECT_EQ(x.sticker, y.sticker) << s;
    EXPECT_EQ(x.placed, y.placed) << s;
    EXPECT_EQ(a.above[s], b.above[s]) << s;
  }
  for (int i = 1; i <= 52; i++) {
    EXPECT_EQ(a.deckused[i], b.deckused[i]) << i;
    EXPECT_EQ(a.talon[i], b.talon[i]) << i;
  }
  for (int p = 1; p <= BOARD_PILES; p++) {
    EXPECT_EQ(a.pilecount[p], b.pilecount[p]) << p;
    EXPECT_EQ(a.pilex[p], b.pilex[p]) << p;
  }
  EXPECT_EQ(a.piletotal, b.piletotal);
  EXPECT_EQ(a.taloncount, b.taloncount);
  EXPECT_EQ(a.boarddealt, b.boarddealt);
  EXPECT_EQ(a.stablecard, b.stablecard);
  EXPECT_EQ(a.stablerank, b.stablerank);
  EXPECT_EQ(a.stableshown, b.stableshown);
  EXPECT_EQ(a.beststreak, b.beststreak);
  EXPECT_EQ(a.firstdraw, b.firstdraw);
  ASSERT_EQ(a.undocount, b.undocount);
  for (int i = 1; i <= a.undocount; i++) {
    EXPECT_EQ(a.undocard[i], b.undocard[i]) << i;
    EXPECT_EQ(a.undokind[i], b.undokind[i]) << i;
    EXPECT_EQ(a.undoslot[i], b.undoslot[i]) << i;
    EXPECT_EQ(a.undorank[i], b.undorank[i]) << i;
    EXPECT_EQ(a.undofirst[i], b.undofirst[i]) << i;
  }
}

}  // namespace

TEST_F(BoardSave, ABoardThroughTheSaveFileComesBackAndPlaysOnAlike) {
  fanlayout(8);
  pilelayout(9, 7, 6, 3);
  level_star1cards[8] = level_star1cards[9] = 20;
  for (int level : {8, 9})
    for (uint64_t seed : {1u, 2u, 3u}) {
      Board b = midgame(level, seed, 14);
      b.beststreak = 6;
      resetplayer(4);
      boardtoplayer(b, 4);
      std::string file = playerbytes(4);
      clearplayertables();
      ASSERT_EQ(readplayerbytes(4, file), 0);
      EXPECT_EQ(repairplayer(4), 0) << "a board the rules made is a sound save";

      Board back;
      back.card[3].wobble = 77;  // not kept: left as it is
      boardfromplayer(back, 4);
      EXPECT_EQ(back.card[3].wobble, 77);
      resumeboard(back);
      EXPECT_EQ(back.gamestat, GAME_PLAYING);
      EXPECT_EQ(back.stableflip, STABLE_ATREST);
      EXPECT_EQ(back.card[3].wobble, 0);

      Board original = b;
      resumeboard(original);
      expectsameboard(original, back);
      autoplaygreedy(original, level);
      autoplaygreedy(back, level);
      expectsameboard(original, back);
      EXPECT_EQ(original.wonstars, back.wonstars);
    }
}

TEST_F(BoardSave, AnExtraCardOnTheStableIsASoundSaveToo) {
  Board b = handboard({CARD_JOKER, 7}, 1, 1);
  pushundo(b, 1, 0, UNDO_DRAW, 1);
  b.firstdraw = 0;
  playcard(b, 1);
  settleboard(b);
  ASSERT_EQ(b.stablecard, CARD_JOKER);
  resetplayer(2);
  boardtoplayer(b, 2);
  EXPECT_EQ(repairplayer(2), 0);
  Board back;
  boardfromplayer(back, 2);
  resumeboard(back);
  EXPECT_EQ(back.stablerank, RANK_AFTEREXTRA);
  EXPECT_FALSE(undoallowed(back));
}

TEST_F(BoardSave, OnlyTheGivenPlayerSlotIsWritten) {
  pilelayout(1, 4, 4);
  Board b = dealt(1, 9);
  boardtoplayer(b, 6);
  EXPECT_EQ(players[6].board.card_value[1], b.card[1].value);
  EXPECT_EQ(players[6].board.card_placed[16], 1);
  EXPECT_EQ(players[6].board.talon_count, b.taloncount);
  EXPECT_EQ(players[6].board.undo_count, 1);
  EXPECT_EQ(players[6].board.pile_x[5], -1);
  for (int p : {0, 5, 7, 16}) {
    EXPECT_EQ(players[p].board.card_value[1], 0) << p;
    EXPECT_EQ(players[p].board.talon_count, 0) << p;
    EXPECT_EQ(players[p].board.undo_count, 0) << p;
  }
  boardtoplayer(b, 17);  // no such slot: nothing happens
  boardtoplayer(b, -1);
  Board back;
  boardfromplayer(back, -1);
  EXPECT_EQ(back.card[1].value, 0);
}

TEST_F(BoardSave, PowerUpsSurviveTheWayThroughThePlayersSaveFile) {
  Board b = dealt(77, 1);
  b.wildcards[3] = b.wildcards[5] = b.wildcards[9] = 1;
  b.wildtobar[6] = 1;  // on its way from the board: the player's already
  b.wildflight = 8;    // on its way to the stable: spent
  b.extraslot[1] = EXTRA_JOKER;
  b.extraslot[3] = EXTRA_ZOMBIEBLASTER;
  b.wildcardused = 1;
  resetplayer(3);
  players[3].player_powerup[2] = 1;  // used up in the level: the board no longer holds it
  players[3].player_booster[2] = EXTRA_SHOTGUN;
  boardtoplayer(b, 3);
  powerstoplayer(b, 3);
  std::string file = playerbytes(3);
  clearplayertables();
  ASSERT_EQ(readplayerbytes(3, file), 0);
  EXPECT_EQ(repairplayer(3), 0);

  Board back = dealt(77, 2);  // a new deal holds no power-ups until the player's come in
  for (int k = 2; k <= 9; k++) EXPECT_EQ(back.wildcards[k], 0) << k;
  powersfromplayer(back, 3);
  boardfromplayer(back, 3);
  for (int k = 2; k <= 9; k++)
    EXPECT_EQ(back.wildcards[k], k == 3 || k == 5 || k == 6 || k == 9 ? 1 : 0) << k;
  EXPECT_EQ(back.extraslot[1], EXTRA_JOKER);
  EXPECT_EQ(back.extraslot[2], EXTRA_NONE);
  EXPECT_EQ(back.extraslot[3], EXTRA_ZOMBIEBLASTER);
  EXPECT_EQ(back.wildcardused, 1);
  EXPECT_TRUE(powersinhand(back));

  // The board's game carries on: the round trip again gives the same tables.
  powerstoplayer(back, 3);
  EXPECT_EQ(players[3].player_powerup[6], 1);
  EXPECT_EQ(players[3].player_powerup[8], 0);
  EXPECT_EQ(players[3].player_booster[1], EXTRA_JOKER);
  powersfromplayer(back, 17);  // no such player: nothing changes
  powerstoplayer(back, -1);
  EXPECT_EQ(back.wildcards[3], 1);
}
