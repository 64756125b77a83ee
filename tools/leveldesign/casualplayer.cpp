#include "casualplayer.h"

#include "playmodel.h"
#include "solitaire/autoplay.h"

namespace {

bool isextra(int value) { return value >= CARD_ZOMBIESLAP; }

// The first card the running power may hit: extra cards are not knocked away.
int firsttarget(const Board& b, int power) {
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (cantarget(b, s, power) && !isextra(b.card[s].value)) return s;
  return 0;
}

}  // namespace

int casualmove(const Board& b) {
  int power = b.zombieslap ? CARD_ZOMBIESLAP : b.shotgunstate ? CARD_SHOTGUN
              : b.blastertimer                 ? CARD_ZOMBIEBLASTER
                                               : 0;
  if (power) {
    int t = firsttarget(b, power);
    if (t) return MOVE_AIM + t;
  }
  // The first card that fits: an extra card lying free on the board fits any open card
  // and is played like one (its power then goes at the first card it may hit).
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (cardclickable(b, s) && legalmove(b, s)) return s;
  if (b.taloncount > 1) return MOVE_DRAW;
  // Stuck with the talon used up: a wildcard from the bar that lets a card be played.
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
    if (b.wildcards[k] && wildcardmoves(b, k) > 0) return MOVE_WILDCARD + k;
  return 0;
}

CasualResult casualplay(Board& b) {
  CasualResult r;
  settleboard(b);
  // Every move plays, knocks away or turns a card, or spends a power: the guard only holds a
  // board that breaks the rules.
  for (int guard = 0; guard < 600 && b.gamestat == GAME_PLAYING; guard++) {
    int move = casualmove(b);
    if (move == 0) break;
    if (!makemove(b, move)) {
      r.mismatch = true;
      break;
    }
    r.moves++;
  }
  r.cardsleft = endautoplay(b, 0);
  return r;
}
