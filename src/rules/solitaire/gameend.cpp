// The end of a game: cleared piles, no card left or no move left, and the stars.
#include "solitaire/boardrules.h"

namespace {

int countremaining(const Board& b) {
  int n = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) n += onboard(b, s);
  return n;
}

// A wildcard or an extra card on its way between board, bar and stable.
bool powersinflight(const Board& b) {
  if (b.wildflight != 0) return true;
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
    if (b.wildtobar[k]) return true;
  for (int s = 1; s <= EXTRA_SLOTS; s++)
    if (b.extraflight[s]) return true;
  return false;
}

void endgame(Board& b) {
  b.gamestat = GAME_END;
  b.gameresult = RESULT_RUNNING;  // decided on the first frame of the end
  boardevent(b, EV_GAMEEND);
}

}  // namespace

void checkend(Board& b) {
  if (b.gamestat != GAME_PLAYING) return;
  b.cardsremaining = countremaining(b);
  bool cardsleft = false;
  int piles = b.piletotal < BOARD_PILES ? b.piletotal : BOARD_PILES;
  for (int p = 1; p <= piles; p++) {
    if (b.pilecount[p] == 0) {
      b.pilecount[p] = -1;  // cleared and paid
      boardevent(b, EV_PILECLEARED, p, 0, coinspile);
    }
    cardsleft |= b.pilecount[p] > 0;
  }
  if (!cardsleft || b.cardsremaining == 0) {
    boardlog("i", "gamestat=gameend");
    endgame(b);
  }
}

bool stuck(const Board& b) {
  if (b.gamestat != GAME_PLAYING || b.stableflip < STABLE_ATREST || b.drawrequested ||
      b.undoing)
    return false;
  if (b.taloncount >= 2 || b.jokeractive || poweractive(b) || powersinflight(b)) return false;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (b.card[s].taken > 0) return false;  // a card still on its way to the stable
    if (cardclickable(b, s) && fitsstable(b, b.card[s].value)) return false;
  }
  return true;
}

void giveup(Board& b) {
  if (b.gamestat == GAME_END) return;
  b.cardsremaining = countremaining(b);
  endgame(b);
}

void decideresult(Board& b, int star3, int star2, int star1) {
  if (b.gameresult != RESULT_RUNNING) return;  // decided once
  const int r = b.cardsremaining;
  b.gameresult = r > star1 ? RESULT_LOST : RESULT_WON;
  b.wonstars = r > star1 ? 0 : r <= star3 ? 3 : r <= star2 ? 2 : 1;
  boardevent(b, EV_RESULT, b.gameresult, b.wonstars);
}
