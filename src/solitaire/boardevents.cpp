// What the board's events become on the screen: sounds, coins, signs and effects. The board
// decides and pays into the level's coins; this file shows what it decided, where it
// happened. A sticker found, which the board cannot book itself, is booked for the player
// here, in the frame the board found it.
#include "audio/audio.h"
#include "core/core.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "players/booking.h"
#include "players/players.h"
#include "shop/shop.h"
#include "solitaire/levelscreen.h"
#include "ui/coins.h"

namespace {

const BoardCard* cardat(int slot) {
  return slot >= 1 && slot <= BOARD_SLOTS ? &solitaireboard.card[slot] : nullptr;
}
float placex(const BoardCard& c) { return float(c.homex + extrawidth); }
float placey(const BoardCard& c) { return float(c.homey); }
float centre() { return float(halfwidth); }

// The burst on the stable when something lands there or a power strikes.
void stableeffect() { spawncardburst(stablex(), stabley()); }

// A tool flies from its card to the last card carrying its obstacle (or stays where it is).
void toolflight(int type, const BoardCard& tool, int lastslot) {
  const BoardCard* last = cardat(lastslot);
  int e = spawneffect(placex(tool), placey(tool), type, 0, 0);
  effect_targetx[e] = last ? placex(*last) : placex(tool);
  effect_targety[e] = last ? placey(*last) : placey(tool);
}

void obstaclehit(const BoardCard& c, int obstacle) {
  float x = placex(c), y = placey(c);
  if (obstacle == OBSTACLE_RAVEN) spawnfeathers(x, y);
  else if (obstacle == OBSTACLE_JUNGLE) spawnleaves(x, y);
  else if (obstacle == OBSTACLE_CHAIN) spawnchainparts(x, y);
  else if (obstacle == OBSTACLE_DOUBLECHAIN) spawnchainparts2(x, y);
}

// A card a power knocked off the board: its coins, and the power's hit. The blaster pays
// each card of the pile where it lay, the single hits beside it.
void knockedaway(const BoardCard& c, int power, int coins) {
  float x = placex(c);
  coinspray(coins, power == CARD_ZOMBIEBLASTER ? x : x + 68, placey(c));
  stableeffect();
  if (power == CARD_ZOMBIESLAP) {
    playsfx(SFX_BASEBALL, x);
    playsfx(SFX_KILLEDZOMBIE, x);
  } else if (power == CARD_SHOTGUN) {
    playsfx(SFX_SHOTGUN2, float(mousex));
    playsfx(SFX_KILLEDZOMBIE, float(mousex));
    spawneffect(float(mousex), float(mousey), EFFECT_SHOT, 0, 0);
  }
}

void pilecleared(int pile, int coins) {
  const Board& b = solitaireboard;
  if (pile < 1 || pile > BOARD_PILES) return;
  int x = b.pilex[pile] + extrawidth, y = b.piley[pile];
  addsign(2, x, y);
  playsfx(SFX_CLEAREDCOLUMN, float(x + 68));
  coinspray(coins, float(x), float(y));
}

// The level's sticker: which of the stickers the player has not found yet it is, drawn with
// the board's own generator, is the player's from this frame on; the award shows it.
void stickerfound(float x, float y) {
  int p = currentplayer;
  Rng& rng = solitaireboard.rng;
  int k = untakensticker(p, [&](int lo, int hi) { return rngrange(rng, lo, hi); });
  if (k > 0 && booksticker(p, k).booked) spawnstickeraward(x, y, k);
}

void cardevent(const BoardEvent& e, const BoardCard& c) {
  float x = placex(c), y = placey(c);
  switch (e.kind) {
    case EV_CARDPLAYED:
      coinspray(e.coins, x + 68, y + 100);
      playsfx(SFX_CARD_COLUMN, x + 68);
      break;
    case EV_STICKERFOUND: stickerfound(x, y); break;
    case EV_COINSSPECIAL: coinspray(e.coins, x, y); break;
    case EV_GOLD:
      coinspray(e.coins, x, y);
      playsfx(SFX_SOLITAIRE_CASH, x);
      break;
    case EV_WILDTOBAR:
      // The wildcard is the player's when its flight ends in the bar.
      spawncardburst(x, y);
      playsfx(SFX_WILDCARD_ADD1, x);
      startwildtobar(e.b, x, y, float(c.angle));
      break;
    case EV_CANNON: spawneffect(x, y, EFFECT_CANNON, 0, 0); break;
    case EV_MACHETE: toolflight(EFFECT_MACHETE, c, e.b); break;
    case EV_CHAINCUTTER: toolflight(EFFECT_CHAINCUTTER, c, e.b); break;
    case EV_OBSTACLEHIT: obstaclehit(c, e.b); break;
    case EV_KNOCKEDAWAY: knockedaway(c, e.b, e.coins); break;
    default: break;
  }
}

// Events that name no card of the board.
void otherevent(const BoardEvent& e) {
  switch (e.kind) {
    case EV_DRAWN: playsfx(SFX_CARD_STABLE, centre()); break;
    case EV_STREAKENDED:
      if (e.a > 4) playsfx(SFX_LONGDRIVE, centre());
      if (e.a > 11) playsfx(SFX_MAXBONUS, centre());
      playsfx(SFX_CARD_STABLE, centre());
      break;
    case EV_NEWRECORD: combobarrecord(); break;
    case EV_STREAKSHOWN: combobarghost(e.a); break;
    case EV_PILECLEARED: pilecleared(e.a, e.coins); break;
    case EV_GAMEEND: endtimer = 0; break;
    case EV_WILDCARDOWNED: {
      float x, y;
      wildcardfanplace(e.a, x, y);
      playsfx(SFX_WILDCARD_ADD3, x);
      spawncardburst(x, y);
      break;
    }
    case EV_WILDCARDCHOSEN: startwildflight(e.a); break;
    case EV_EXTRACHOSEN: startextraflight(e.a, e.coins); break;
    case EV_WILDCARDPLACED:
      playsfx(SFX_BFGSLAP, centre());
      stableeffect();
      break;
    case EV_EXTRAACTIVATED:
      stableeffect();
      extraactivated(e.a, e.b);
      break;
    case EV_BLASTED: playsfx(SFX_BOWLING3, float(mousex)); break;
    case EV_SHOTGUNLOADED: playsfx(SFX_SHOTGUN1, float(mousex)); break;
    case EV_JOKERSTARTED: playsfx(SFX_JOKER, centre()); break;
    case EV_BLASTERREADY: playsfx(SFX_BOWLING1, float(mousex)); break;
    default: break;
  }
}

// Events that name a card of the board in `a`.
bool cardkind(int kind) {
  switch (kind) {
    case EV_CARDPLAYED: case EV_STICKERFOUND: case EV_SPECIALTAKEN: case EV_COINSSPECIAL:
    case EV_GOLD: case EV_WILDTOBAR: case EV_CANNON: case EV_MACHETE: case EV_CHAINCUTTER:
    case EV_OBSTACLEHIT: case EV_KNOCKEDAWAY:
      return true;
    default:
      return false;
  }
}

}  // namespace

void handleboardevents() {
  Board& b = solitaireboard;
  BoardEvent ev[BOARD_EVENTS];
  // Reacting to an event may make the board record more (a wildcard landing in the bar):
  // they are taken in the next round.
  for (int round = 0; round < 4 && b.eventcount > 0; round++) {
    int n = takeevents(b, ev, BOARD_EVENTS);
    for (int i = 0; i < n; i++) {
      if (!cardkind(ev[i].kind)) {
        otherevent(ev[i]);
      } else if (const BoardCard* c = cardat(ev[i].a)) {
        cardevent(ev[i], *c);
      }
    }
  }
}
