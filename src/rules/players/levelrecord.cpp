#include "players/levelrecord.h"

static bool slot(int p) { return p >= 0 && p < PLAYER_SLOTS; }

void takeunfinished(int p) {
  if (slot(p)) players[p].adload = 0;
}

void keepunfinished(int p, int levelscore, int levelcoins) {
  if (!slot(p)) return;
  players[p].adload = 1;
  players[p].player_levelscore = levelscore;
  players[p].player_levelcoins = levelcoins;
}

void endlevelrecord(int p) {
  if (!slot(p)) return;
  players[p].player_leveltime = 0;
  players[p].beststreak = 0;
  players[p].adload = 0;
  players[p].player_levelscore = players[p].player_levelcoins = 0;
  resetstarmarks(p);
  players[p].player_wildcardused = players[p].player_undoused = 0;
  players[p].player_m3moves = players[p].player_m3collected = 0;
}

void discardunfinished(int p) {
  if (!slot(p)) return;
  players[p].player_leveltime = 0;
  players[p].adload = 0;
  players[p].m3.player_m3lavaoil = players[p].m3.player_m3ground = 0;
  for (int i = 1; i <= 22; i++) {
    players[p].m3.player_ordersize[i] = players[p].m3.player_orderx[i] = players[p].m3.player_ordery[i] = 0;
    players[p].m3.player_orderlook[i] = 0;
    for (int r = 1; r <= 5; r++) players[p].m3.player_orderreserved[i][r] = 0;
    for (int k = 1; k <= 6; k++) {
      players[p].m3.player_orderitem[i][k] = players[p].m3.player_orderdone[i][k] = 0;
      players[p].m3.player_orderplacereserved[i][k] = players[p].m3.player_orderarmor[i][k] = 0;
    }
  }
  players[p].player_m3collected = 0;
  players[p].beststreak = 0;
  players[p].player_profilereserved[15] = 1;
  players[p].player_profilereserved[16] = 0;
  players[p].player_profilereserved[17] = 0;
  players[p].player_levelscore = players[p].player_levelcoins = 0;
  resetstarmarks(p);
  for (int i = 1; i <= maxcards; i++) players[p].board.card_taken[i] = 0;
}

void clearplaytime(int p) {
  if (slot(p)) players[p].player_leveltime = 0;
}

void countplaytime(int p) {
  if (slot(p)) players[p].player_leveltime++;
}

void setstarmark(int p, int mark, int state) {
  if (slot(p) && mark >= 1 && mark <= 4) players[p].player_starmarks[mark] = state;
}

void resetstarmarks(int p) {
  if (!slot(p)) return;
  for (int j = 1; j <= 3; j++) players[p].player_starmarks[j] = 0;
}

void newdealflags(int p) {
  if (slot(p)) players[p].player_wildcardused = players[p].player_undoused = 0;
}
