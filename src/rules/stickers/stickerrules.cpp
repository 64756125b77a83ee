#include "stickers/stickerrules.h"

#include "players/playerrecord.h"

int stickerrow(int n) { return (n - 1) / STICKER_COLUMNS + 1; }
int stickercolumn(int n) { return (n - 1) % STICKER_COLUMNS + 1; }
int stickerat(int row, int column) { return (row - 1) * STICKER_COLUMNS + column; }

int countnew(const int sticker[]) {
  int count = 0;
  for (int n = 1; n <= STICKERS; n++)
    if (sticker[n] > STICKER_NONE && sticker[n] < STICKER_FLYING) count++;
  return count;
}

bool albumstep(int& state, bool start) {
  if (state == STICKER_NEW) {
    if (!start) return false;
    state = STICKER_FLYING;
    return true;
  }
  if (state >= STICKER_FLYING && state < STICKER_PLACED) state++;
  return false;
}

RowState rowstate(const int sticker[], const int paid[], int row) {
  if (row < 1 || row > STICKER_ROWS) return ROW_INCOMPLETE;
  if (paid[row] == 1) return ROW_PAID;
  for (int c = 1; c <= STICKER_COLUMNS; c++)
    if (sticker[stickerat(row, c)] != STICKER_PLACED) return ROW_INCOMPLETE;
  return ROW_PAYABLE;
}

bool payrow(int& coins, int paid[], const int sticker[], int row, int reward) {
  if (rowstate(sticker, paid, row) != ROW_PAYABLE) return false;
  paid[row] = 1;
  coins += reward;
  return true;
}

bool albumstepplayer(int p, int n, bool start) {
  if (p < 0 || p >= PLAYER_SLOTS || n < 1 || n > STICKERS) return false;
  return albumstep(players[p].player_sticker[n], start);
}

void stickerhelpshown(int p) {
  if (p >= 0 && p < PLAYER_SLOTS) players[p].player_stickerhelp = 1;
}
