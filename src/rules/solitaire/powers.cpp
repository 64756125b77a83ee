// The powers of the extra cards: the zombie slap and the shotgun knock single cards off the
// board, the zombie blaster a whole pile, and the joker lets any free face-up card be played
// for a few seconds.
#include "solitaire/boardrules.h"

namespace {

// A card knocked off the board by a power: what it carried is found, a special does what
// it does when knocked away (takespecial, mode 0), and the card is gone from its pile.
void knockaway(Board& b, int slot, int power) {
  BoardCard& c = b.card[slot];
  // The sticker hidden under the card comes to light as when the card is played.
  revealsticker(b, slot);
  boardevent(b, EV_KNOCKEDAWAY, slot, power, coinspercard);
  takespecial(b, slot, 0);
  if (c.taken > 0) {  // an extra card: it is on the stable at once, not on its way there
    c.taken = 0;
    b.stableshown = b.stablecard;
  }
  c.value = CARD_EMPTY;
  if (validpile(c.pile)) b.pilecount[c.pile]--;
}

// The power is over: the next talon card turns and the streak goes on.
void endwithdraw(Board& b) { requestdraw(b, 1); }

// Whether the power has a card to aim at now or once the cards under way have turned: a
// free face-up card, one turning up, one whose obstacle is leaving, or a closed card that
// starts turning as soon as it is free (the blaster takes any free card).
bool targetahead(const Board& b, int power) {
  const uint64_t present = onboardset(b);
  for (uint64_t rest = present; rest; rest &= rest - 1) {
    const int s = __builtin_ctzll(rest);
    const BoardCard& c = b.card[s];
    const bool open = uncovered(b, s, present);
    const bool willface = c.turn >= TURN_FACEUP || c.obstacle == OBSTACLE_NONE;
    if (power == CARD_ZOMBIEBLASTER ? open || c.free == 1 : open && willface) return true;
  }
  return false;
}

// A slap, shotgun or blaster that nothing can ever be aimed at ends by itself.
void endwithouttarget(Board& b, int& state, int power) {
  if (state == 0 || b.gamestat != GAME_PLAYING || targetahead(b, power)) return;
  state = 0;
  if (power == CARD_SHOTGUN) b.shotgunshots = 0;
  boardevent(b, EV_POWERENDED, power);
  endwithdraw(b);
}

}  // namespace

void startpower(Board& b, int value) {
  switch (value) {
    case CARD_ZOMBIESLAP: b.zombieslap = 1; break;
    case CARD_SHOTGUN:
      b.shotgunstate = SHOTGUN_ACTIVATED;
      b.shotgunshots = 0;
      break;
    case CARD_ZOMBIEBLASTER: b.blastertimer = 1; break;
    case CARD_JOKER:
      if (b.jokertimer == 0) b.jokertimer = 1;  // a joker already running keeps its time
      b.jokeractive = 1;
      break;
    default: break;
  }
}

bool poweractive(const Board& b) {
  return b.zombieslap > 0 || b.shotgunstate > 0 || b.blastertimer > 0 || b.jokertimer > 0;
}

bool cantarget(const Board& b, int slot, int power) {
  if (power == CARD_ZOMBIEBLASTER) return onboard(b, slot) && b.card[slot].free == 1;
  return (power == CARD_ZOMBIESLAP || power == CARD_SHOTGUN) && cardclickable(b, slot);
}

bool slapcard(Board& b, int slot) {
  if (b.zombieslap == 0 || !cantarget(b, slot, CARD_ZOMBIESLAP)) return false;
  knockaway(b, slot, CARD_ZOMBIESLAP);
  b.zombieslap = 0;
  endwithdraw(b);
  return true;
}

bool shootcard(Board& b, int slot) {
  if (b.shotgunstate == SHOTGUN_OFF || !cantarget(b, slot, CARD_SHOTGUN)) return false;
  if (b.shotgunstate == SHOTGUN_ACTIVATED) {  // a shot before its first frame: it is up now
    b.shotgunstate = SHOTGUN_AIMING;
    b.shotgunshots = 0;
  }
  knockaway(b, slot, CARD_SHOTGUN);
  if (++b.shotgunshots >= SHOTGUN_SHOTS) {
    b.shotgunstate = SHOTGUN_OFF;
    b.shotgunshots = 0;
    endwithdraw(b);
  } else {
    boardevent(b, EV_SHOTGUNLOADED, b.shotgunshots);
  }
  return true;
}

bool blastpile(Board& b, int slot) {
  if (b.blastertimer == 0 || !cantarget(b, slot, CARD_ZOMBIEBLASTER)) return false;
  const int pile = b.card[slot].pile;
  boardevent(b, EV_BLASTED, pile, slot);
  if (!validpile(pile)) {
    knockaway(b, slot, CARD_ZOMBIEBLASTER);
  } else {
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (b.card[s].pile == pile && onboard(b, s)) knockaway(b, s, CARD_ZOMBIEBLASTER);
  }
  b.blastertimer = 0;
  endwithdraw(b);
  return true;
}

void tickpowers(Board& b) {
  endwithouttarget(b, b.zombieslap, CARD_ZOMBIESLAP);
  if (b.jokertimer > 0) {
    if (b.jokertimer == 1) boardevent(b, EV_JOKERSTARTED);
    if (++b.jokertimer > JOKER_FRAMES) {
      b.jokertimer = b.jokeractive = 0;
      boardevent(b, EV_POWERENDED, CARD_JOKER);
    }
  }
  if (b.shotgunstate == SHOTGUN_ACTIVATED) {
    b.shotgunshots = 0;
    b.shotgunstate = SHOTGUN_AIMING;
    boardevent(b, EV_SHOTGUNLOADED, 0);
  }
  endwithouttarget(b, b.shotgunstate, CARD_SHOTGUN);
  if (b.blastertimer > 0 && ++b.blastertimer == 2) boardevent(b, EV_BLASTERREADY);
  endwithouttarget(b, b.blastertimer, CARD_ZOMBIEBLASTER);
}

void stoppowers(Board& b) {
  b.zombieslap = b.shotgunstate = b.shotgunshots = b.blastertimer = b.jokertimer = 0;
  b.jokeractive = 0;
}
