// The wildcard bar and the extra bar: the player's power-ups taken to the stable, and the
// flights that bring wildcards from the board into the bar.
#include <cmath>

#include "solitaire/boardrules.h"

namespace {

// The extra-card types the bar can hold and the cards they are; the other type numbers
// belong to powers nothing in the game hands out.
struct ExtraRule {
  int type, value;
};
const ExtraRule extrarules[] = {
    {EXTRA_ZOMBIESLAP, CARD_ZOMBIESLAP},
    {EXTRA_SHOTGUN, CARD_SHOTGUN},
    {EXTRA_ZOMBIEBLASTER, CARD_ZOMBIEBLASTER},
    {EXTRA_JOKER, CARD_JOKER},
};

const int FAN_RADIUS = 400;

bool running(const Board& b) { return b.gamestat == GAME_PLAYING; }

}  // namespace

int wildcardfanangle(int k) { return 6 * k - 33; }

void wildcardfanoffset(int k, float& dx, float& dy) {
  const double rad = (wildcardfanangle(k) - 90) * std::acos(-1.0) / 180.0;
  dx = float(FAN_RADIUS * std::cos(rad));
  dy = float(FAN_RADIUS * std::sin(rad));
}

bool choosewildcard(Board& b, int k) {
  if (!validwildcard(k) || b.wildcards[k] == 0 || b.wildflight != 0 || !running(b)) return false;
  b.streak++;
  b.wildcardused = 1;
  b.wildcards[k] = 0;
  b.wildflight = k;
  boardevent(b, EV_WILDCARDCHOSEN, k);
  return true;
}

void landwildcardonstable(Board& b) {
  const int k = b.wildflight;
  if (!validwildcard(k)) return;
  b.wildflight = 0;
  b.stablecard = b.stableshown = CARD_WILDCARD + k;
  b.stablerank = 0;
  pushundo(b, CARD_WILDCARD + k, 0, UNDO_WILDCARD, 0);
  boardevent(b, EV_WILDCARDPLACED, k);
}

void landwildcardinbar(Board& b, int k) {
  if (!validwildcard(k) || b.wildtobar[k] == 0) return;
  b.wildtobar[k] = 0;
  b.wildcards[k] = 1;  // one of each number: a second one adds nothing
  boardevent(b, EV_WILDCARDOWNED, k);
}

int extracardvalue(int type) {
  for (const ExtraRule& r : extrarules)
    if (r.type == type) return r.value;
  return 0;
}

int extracardtype(int value) {
  for (const ExtraRule& r : extrarules)
    if (r.value == value) return r.type;
  return EXTRA_NONE;
}

bool chooseextra(Board& b, int slot) {
  if (!validextraslot(slot) || b.extraflight[slot] != 0 || !running(b)) return false;
  const int value = extracardvalue(b.extraslot[slot]);
  if (value == 0) return false;
  b.extraflight[slot] = 1;
  b.streak++;
  boardevent(b, EV_EXTRACHOSEN, slot, value, coinsextracard);
  return true;
}

void landextracard(Board& b, int slot) {
  if (!validextraslot(slot) || b.extraflight[slot] == 0) return;
  b.extraflight[slot] = 0;
  const int value = extracardvalue(b.extraslot[slot]);
  b.extraslot[slot] = EXTRA_NONE;
  if (value == 0) return;
  startpower(b, value);
  b.stablecard = b.stableshown = value;
  b.stablerank = RANK_AFTEREXTRA;
  boardevent(b, EV_EXTRAACTIVATED, slot, value);
}

void landflights(Board& b) {
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) landwildcardinbar(b, k);
  landwildcardonstable(b);
  for (int s = 1; s <= EXTRA_SLOTS; s++) landextracard(b, s);
}

int wildcardmoves(const Board& b, int k) {
  if (!validwildcard(k)) return 0;
  int n = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    n += cardclickable(b, s) && isordinary(b.card[s].value) &&
         fitscard(b.card[s].value, CARD_WILDCARD + k, 0);
  return n;
}

bool powersinhand(const Board& b) {
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
    if (b.wildcards[k] || b.wildtobar[k]) return true;
  for (int s = 1; s <= EXTRA_SLOTS; s++)
    if (extracardvalue(b.extraslot[s]) != 0) return true;
  return false;
}

int debugaddwildcard(Board& b) {
  int k = rngrange(b.rng, WILDCARD_LOW, WILDCARD_HIGH);
  b.wildcards[k] = 1;
  return k;
}

void debugfillextras(Board& b) {
  b.extraslot[1] = EXTRA_JOKER;
  b.extraslot[2] = EXTRA_ZOMBIESLAP;
  b.extraslot[3] = EXTRA_SHOTGUN;
}
