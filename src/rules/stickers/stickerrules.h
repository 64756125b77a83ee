// The sticker album apart from its drawing: where each of the 20 stickers sits, the life of
// a sticker (found, new, flying into the album, placed), the rows that pay once when all
// their stickers are placed, and the count of new stickers the map shows. The routines work
// on a player's own tables: `sticker` is players[p].player_sticker (indexed 1..20), `paid` is
// players[p].player_stickerpage (rows 1..4).
#pragma once

enum {
  STICKERS = 20,
  STICKER_ROWS = 4,
  STICKER_COLUMNS = 5,
  // The states of a sticker.
  STICKER_NONE = 0,        // not found yet
  STICKER_NEW = 99,        // found in a level, waiting for the album to be opened
  STICKER_FLYING = 100,    // 100..209: on its way into the album, one step a frame
  STICKER_PLACED = 210,    // in its place in the album
  STICKER_FLYCHANCE = 20   // an open album sends a new sticker off with chance 1 in 20 a frame
};

int stickerrow(int n);     // 1..4
int stickercolumn(int n);  // 1..5
int stickerat(int row, int column);

// Stickers found and not yet sent into the album (states 1..99): the map's counter.
int countnew(const int sticker[]);

// One frame of sticker n's state in the fully open album: a new one starts flying when
// `start` (the album's 1-in-20 draw) says so; a flying one moves one step on. Returns true
// when the sticker set off in this frame.
bool albumstep(int& state, bool start);

enum RowState {
  ROW_INCOMPLETE,  // a sticker of the row is not placed yet
  ROW_PAYABLE,     // all five placed, the reward not yet taken
  ROW_PAID
};
RowState rowstate(const int sticker[], const int paid[], int row);

// The same on player p's record (players/playerrecord.h): sticker n's frame in the open
// album, and the album's help, shown by itself once per profile.
bool albumstepplayer(int p, int n, bool start);
void stickerhelpshown(int p);
// Takes the reward of a payable row: the row is marked paid and `reward` is added to the
// coins. Returns false (and nothing changes) when the row cannot pay, so a row pays once
// however often its button is pressed.
bool payrow(int& coins, int paid[], const int sticker[], int row, int reward);
