#include "players/levelrecord.h"

static bool slot(int p) { return p >= 0 && p < PLAYER_SLOTS; }

void takeunfinished(int p) {
  if (slot(p)) adload[p] = 0;
}

void keepunfinished(int p, int levelscore, int levelcoins) {
  if (!slot(p)) return;
  adload[p] = 1;
  player_levelscore[p] = levelscore;
  player_levelcoins[p] = levelcoins;
}

void endlevelrecord(int p) {
  if (!slot(p)) return;
  player_leveltime[p] = 0;
  beststreak[p] = 0;
  adload[p] = 0;
  player_levelscore[p] = player_levelcoins[p] = 0;
  resetstarmarks(p);
  player_wildcardused[p] = player_undoused[p] = 0;
  player_m3moves[p] = player_m3collected[p] = 0;
}

void discardunfinished(int p) {
  if (!slot(p)) return;
  player_leveltime[p] = 0;
  adload[p] = 0;
  player_m3lavaoil[p] = player_m3ground[p] = 0;
  for (int i = 1; i <= 22; i++) {
    player_ordersize[p][i] = player_orderx[p][i] = player_ordery[p][i] = 0;
    player_orderlook[p][i] = 0;
    for (int r = 1; r <= 5; r++) player_orderreserved[p][i][r] = 0;
    for (int k = 1; k <= 6; k++) {
      player_orderitem[p][i][k] = player_orderdone[p][i][k] = 0;
      player_orderplacereserved[p][i][k] = player_orderarmor[p][i][k] = 0;
    }
  }
  player_m3collected[p] = 0;
  beststreak[p] = 0;
  player_profilereserved[p][15] = 1;
  player_profilereserved[p][16] = 0;
  player_profilereserved[p][17] = 0;
  player_levelscore[p] = player_levelcoins[p] = 0;
  resetstarmarks(p);
  for (int i = 1; i <= maxcards; i++) card_taken[p][i] = 0;
}

void clearplaytime(int p) {
  if (slot(p)) player_leveltime[p] = 0;
}

void countplaytime(int p) {
  if (slot(p)) player_leveltime[p]++;
}

void setstarmark(int p, int mark, int state) {
  if (slot(p) && mark >= 1 && mark <= 4) player_starmarks[p][mark] = state;
}

void resetstarmarks(int p) {
  if (!slot(p)) return;
  for (int j = 1; j <= 3; j++) player_starmarks[p][j] = 0;
}

void newdealflags(int p) {
  if (slot(p)) player_wildcardused[p] = player_undoused[p] = 0;
}
