// Play: which cards are free, which may be played, and playing one onto the stable.
#include "solitaire/boardrules.h"

uint64_t onboardset(const Board& b) {
  uint64_t set = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b.card[s].value > 0 && b.card[s].taken == 0) set |= slotbit(s);
  return set;
}

void updatefree(Board& b) {
  uint64_t present = onboardset(b);
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (c.value <= 0 || (c.dealt <= 20 && b.gamestat <= GAME_DEALING)) continue;
    if ((b.above[s] & present & ~slotbit(s)) == 0) {
      c.free = 1;
      if (c.turn == TURN_CLOSED && c.obstacle == OBSTACLE_NONE) c.turn = TURN_START;
    } else if (c.obstacle == OBSTACLE_NONE) {
      c.turn = TURN_CLOSED;  // covered again, by a card an undo brought back
    }
  }
}

bool fitsstable(const Board& b, int v) { return fitscard(v, b.stablecard, b.stablerank); }

bool fitscard(int v, int c, int r) {
  if (v == 1) return r == 2 || r == 13 || c == CARD_WILDCARD + 3;
  if (v == 13) return r == 1 || r == 12 || c == CARD_WILDCARD + 2;
  // A wildcard k stands for rank k - 1, so it takes ranks k and k - 2.
  if (v >= 2 && v <= 12)
    return r == v - 1 || r == v + 1 || c - CARD_WILDCARD == v || c - CARD_WILDCARD == v + 2;
  return alwayslegal(v);
}

bool onboard(const Board& b, int slot) {
  return validslot(slot) && b.card[slot].value > 0 && b.card[slot].taken == 0;
}

bool cardclickable(const Board& b, int slot) {
  return onboard(b, slot) && b.card[slot].free == 1 && b.card[slot].turn == TURN_FACEUP;
}

int legalmove(const Board& b, int slot) {
  if (!cardclickable(b, slot)) return 0;
  return b.jokeractive || fitsstable(b, b.card[slot].value) ? 1 : 0;
}

bool updatehints(Board& b, bool wildcardflying) {
  bool any = false;
  wildcardflying |= b.wildflight != 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    c.playable = !wildcardflying && b.gamestat != GAME_END && cardclickable(b, s) &&
                 fitsstable(b, c.value);
    any |= c.playable != 0;
  }
  return any;
}

void playcard(Board& b, int slot) {
  if (!legalmove(b, slot)) return;
  BoardCard& c = b.card[slot];
  revealsticker(b, slot);
  if (isordinary(c.value)) {
    b.streak++;
    c.flyx = c.homex;
    c.flyy = c.homey;
    c.taken = 1;
    b.stablecard = cardnumber(c.value, c.suit);
    b.stablerank = c.value;
    pushundo(b, b.stablecard, slot, UNDO_PLAY, 0);
  } else {
    takespecial(b, slot, 1);  // wildcards, tools, gold and extra cards
  }
  if (validpile(c.pile)) b.pilecount[c.pile]--;
  boardevent(b, EV_CARDPLAYED, slot, 0, coinspercard);
}

void revealsticker(Board& b, int slot) {
  BoardCard& c = b.card[slot];
  if (!c.sticker) return;
  c.sticker = 0;
  boardevent(b, EV_STICKERFOUND, slot);
}

void finishflight(Board& b, int slot) {
  if (!validslot(slot)) return;
  BoardCard& c = b.card[slot];
  if (isordinary(c.value)) {
    b.stableshown = cardnumber(c.value, c.suit);
  } else if (c.value > 0) {
    b.stableshown = b.stablecard = c.value;
  }
  c.value = CARD_EMPTY;
  c.taken = 0;
}

void boardevent(Board& b, int kind, int a, int b2, int coins) {
  b.coins += coins;
  if (b.eventcount >= BOARD_EVENTS) {
    b.eventslost++;
    return;
  }
  b.events[b.eventcount++] = BoardEvent{kind, a, b2, coins};
}

int takeevents(Board& b, BoardEvent* out, int max) {
  int n = b.eventcount < max ? b.eventcount : (max > 0 ? max : 0);
  for (int i = 0; i < n; i++) out[i] = b.events[i];
  for (int i = n; i < b.eventcount; i++) b.events[i - n] = b.events[i];
  b.eventcount -= n;
  return n;
}
