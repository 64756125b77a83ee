// The deal: a level's layout becomes a board of piles with random cards and a talon whose
// first card fits one of the piles.
#include <cstring>

#include "solitaire/boardrules.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levels.h"

namespace {

// What a level slot's kind code puts on the board. Value 0 keeps the ordinary card that is
// still to be dealt; a wildcard's number is drawn by placecard itself.
struct KindRule {
  int value, obstacle;
  const char* log;
};
const KindRule kindrules[] = {
    {0, 0, nullptr},                               // 0: not a kind, an ordinary card
    {0, 0, nullptr},                               // KIND_CARD
    {CARD_WILDCARD, 0, nullptr},                   // KIND_WILDCARD
    {CARD_ZOMBIESLAP, 0, nullptr},                 // KIND_ZOMBIESLAP
    {CARD_SHOTGUN, 0, nullptr},                    // KIND_SHOTGUN
    {CARD_ZOMBIEBLASTER, 0, nullptr},              // KIND_ZOMBIEBLASTER
    {CARD_JOKER, 0, nullptr},                      // KIND_JOKER
    {0, OBSTACLE_RAVEN, "set a raven"},            // KIND_RAVEN
    {CARD_CANNON, 0, "set the cannon"},            // KIND_CANNON
    {0, OBSTACLE_JUNGLE, "set a jungle"},          // KIND_JUNGLE
    {CARD_MACHETE, 0, "set the machete"},          // KIND_MACHETE
    {0, OBSTACLE_CHAIN, "set a chain"},            // KIND_CHAIN
    {0, OBSTACLE_CHAIN, "set a chain"},            // KIND_CHAIN2
    {0, OBSTACLE_DOUBLECHAIN, "set a double chain"},  // KIND_DOUBLECHAIN
    {CARD_CHAINCUTTER, 0, "set the chain cutter"},    // KIND_CHAINCUTTER
    {CARD_GOLD50, 0, "set 50 gold"},                  // KIND_GOLD50
    {CARD_GOLD100, 0, "set 100 gold"},                // KIND_GOLD100
};
const int KINDS = int(sizeof kindrules / sizeof kindrules[0]);

// The first card turned onto the stable must be one rank away from the top card of one of
// the first 20 piles; kings count as 0 here, as the card number modulo 13 gives them.
bool fitsapile(const int* piletop, int number) {
  for (int p = 1; p <= 20; p++)
    if (piletop[p] > 0 && (number % 13 == piletop[p] + 1 || number % 13 == piletop[p] - 1))
      return true;
  return false;
}

// A card number that is neither on the board nor in the talon yet, drawn at random, or 0
// when none is left.
int freenumber(Board& b, uint64_t intalon) {
  int count = 0;
  for (int n = 1; n <= 52; n++) count += b.deckused[n] == 0 && !(intalon & slotbit(n));
  if (count == 0) return 0;
  int pick = rngrange(b.rng, 1, count);
  for (int n = 1; n <= 52; n++)
    if (b.deckused[n] == 0 && !(intalon & slotbit(n)) && --pick == 0) return n;
  return 0;
}

// Step 5 of the deal for one ordinary card: its suit follows its slot; its rank is random
// with probability 1 / m, else it follows the slot too. A suit has 13 slots at most, so a
// free number of it is always left.
void dealrank(Board& b, int slot, int maplevel) {
  int m = maplevel == 1 ? 3 : 2;
  int suit = slot % 4 + 1;
  for (int tries = 0; tries < 100000; tries++) {
    int rank = rngrange(b.rng, 1, m) == 1 ? rngrange(b.rng, 1, 13) : slot % 13 + 1;
    int n = cardnumber(rank, suit);
    if (b.deckused[n] == 0) {
      b.deckused[n] = 1;
      b.card[slot].value = rank;
      b.card[slot].suit = suit;
      return;
    }
  }
  // Out of reach of the generator; kept so that the deal ends whatever happens.
  for (int rank = 1; rank <= 13; rank++)
    if (b.deckused[cardnumber(rank, suit)] == 0) {
      b.deckused[cardnumber(rank, suit)] = 1;
      b.card[slot].value = rank;
      b.card[slot].suit = suit;
      return;
    }
}

// Step 10: the talon, filled from its top index down. Index n - 1 is the first card play
// turns; it must fit a pile. The others must differ from every number above them. None may
// lie on the board.
void dealtalon(Board& b, const int* piletop) {
  std::memset(b.talon, 0, sizeof b.talon);
  uint64_t intalon = 0;  // numbers at the talon indices above i
  for (int i = b.taloncount; i >= 1; i--) {
    int n = 0;
    bool accepted = false;
    for (int tries = 0; tries < 1000 && !accepted; tries++) {
      n = rngrange(b.rng, 1, 52);
      bool fits = i == b.taloncount - 1 ? fitsapile(piletop, n) : !(intalon & slotbit(n));
      accepted = fits && b.deckused[n] == 0;
    }
    if (!accepted) {
      boardlog("s", "preparecards() - talon stable verteilung - Fehler, Endlosschleife, i=", i);
      // The last number drawn stays unless it would put a card into the game twice.
      if (b.deckused[n] != 0 || (intalon & slotbit(n))) {
        int spare = freenumber(b, intalon);
        if (spare > 0) n = spare;
      }
    }
    b.talon[i] = n;
    intalon |= slotbit(n);
  }
}

}  // namespace

int stickerdice(int maxlevel, int stickers) {
  int e = 5;
  if (maxlevel < 5) e = 2;
  // Beyond level 90 only a collection of fewer than 10 stickers changes the dice.
  if (maxlevel > 90) {
    if (stickers < 10) e = 1;
  } else if (maxlevel > 80 && stickers < 15) {
    e = 2;
  }
  return e;
}

void clearcards(Board& b, int slot) {
  if (slot == -9999) {
    for (int s = 1; s <= BOARD_SLOTS; s++) {
      b.card[s] = BoardCard{};
      b.above[s] = 0;
    }
  } else if (validslot(slot)) {
    b.card[slot] = BoardCard{};
  }
}

int placecard(Board& b, int pile, int x, int y, int layer, int angle, int kind) {
  int s = 1;
  while (s <= BOARD_SLOTS && b.card[s].value != 0) s++;
  if (s > BOARD_SLOTS) return 0;  // a layout holds 52 cards at most: never during a deal
  BoardCard& c = b.card[s];
  c.value = CARD_TODEAL;
  c.obstacle = OBSTACLE_NONE;
  c.x = c.homex = x;
  c.y = c.homey = y;
  c.angle = angle;
  c.pile = pile;
  c.layer = layer;
  c.turn = TURN_FACEUP;
  c.faceup = 1;
  c.free = c.dealt = c.wobble = c.chaintimer = 0;
  c.placed = 1;
  const KindRule& k = kindrules[kind >= 0 && kind < KINDS ? kind : KIND_CARD];
  if (k.value == CARD_WILDCARD)
    c.value = CARD_WILDCARD + rngrange(b.rng, 2, 9);
  else if (k.value != 0)
    c.value = k.value;
  if (k.obstacle != OBSTACLE_NONE) {
    c.obstacle = k.obstacle;
    c.turn = TURN_CLOSED;
    c.faceup = 0;
  }
  if (k.log) boardlog("d", k.log);
  return s;
}

void preparecards(Board& b, const LevelDef& def, const DealParams& d) {
  boardlog("i", "preparecards() -step 1");
  int e = stickerdice(d.maxlevel, d.stickers);
  boardlog("i", "stickerrandom: ", e);
  bool hidesticker = rngrange(b.rng, 1, e) == 1;

  b.piletotal = 0;
  std::memset(b.deckused, 0, sizeof b.deckused);
  for (int p = 1; p <= BOARD_PILES; p++) {
    b.pilex[p] = b.piley[p] = -1;
    b.pilecount[p] = 0;
  }

  // The layout: each card joins the pile of the last earlier card it overlaps, one layer
  // higher, or starts a pile of its own. Every pair tested is kept for the cover sets.
  uint64_t touches[BOARD_SLOTS + 1] = {};
  CardOutline outline[BOARD_SLOTS + 1];
  uint64_t placed = 0;  // the slots placed so far, to test in slot order
  for (int k = 1; k <= BOARD_SLOTS; k++)
    if (b.card[k].placed) {
      placed |= slotbit(k);
      outline[k] = cardoutline(b.card[k].homex, b.card[k].homey, b.card[k].angle);
    }
  for (int j = 1; j <= LEVEL_SLOTS; j++) {
    if (!(def.level_cardx[j] > 0)) continue;
    int s = placecard(b, 0, editortopixels(def.level_cardx[j]), editortopixels(def.level_cardy[j]),
                      0, def.level_cardangle[j], def.level_cardkind[j]);
    if (s == 0) continue;
    BoardCard& c = b.card[s];
    outline[s] = cardoutline(c.homex, c.homey, c.angle);
    int under = 0;
    for (uint64_t rest = s > 1 ? placed & ~slotbit(s) : 0; rest; rest &= rest - 1) {
      int k = __builtin_ctzll(rest);
      if (!outlinesoverlap(outline[s], outline[k])) continue;
      touches[s] |= slotbit(k);
      touches[k] |= slotbit(s);
      if (b.card[k].homex > 0) under = k;
    }
    placed |= slotbit(s);
    if (under > 0) {
      c.pile = b.card[under].pile;
      c.layer = b.card[under].layer + 1;
    } else {
      c.pile = ++b.piletotal;
      c.layer = 1;
    }
  }

  int boardcards = 0, ordinary = 0;
  bool stickerplaced = false;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (c.value <= 0 || c.homex <= 0) continue;
    if (hidesticker && !stickerplaced && c.layer > 1) {
      c.sticker = 1;
      stickerplaced = true;
      boardlog("d", "hide sticker");
    }
    if (validpile(c.pile)) {  // always, unless dealt over an old board without clearing it
      if (c.layer == 1) {
        b.pilex[c.pile] = c.homex;
        b.piley[c.pile] = c.homey;
      }
      b.pilecount[c.pile]++;
    }
    boardcards++;
    if (c.value < 14 || c.value == CARD_TODEAL) ordinary++;
    if (c.value == CARD_TODEAL) dealrank(b, s, d.maplevel);
  }

  boardlog("i", "preparecards() -step 2");
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (isordinary(c.value) && c.obstacle == OBSTACLE_NONE) c.turn = TURN_START;
  }
  // Covered cards are dealt face down, the bottom layers first.
  int covered = def.level_cardscovered;
  if (covered > 0) {
    boardlog("i", "level_cardscovered[l] ", covered);
    int closed = 0;
    for (int layer = 1; layer <= 10 && closed < covered; layer++)
      for (int s = 1; s <= BOARD_SLOTS && closed < covered; s++) {
        BoardCard& c = b.card[s];
        if (!isordinary(c.value) || c.obstacle != OBSTACLE_NONE || c.layer != layer) continue;
        c.turn = TURN_CLOSED;
        c.faceup = 0;
        closed++;
        boardlog("d", "close ", s);
      }
  }

  for (int s = 1; s <= BOARD_SLOTS; s++) {
    b.card[s].order = s;
    b.card[s].taken = 0;
  }
  b.boardcount = b.boarddealt = boardcards;
  b.taloncount = 52 - ordinary;

  int piletop[BOARD_PILES + 1] = {};  // the last-listed card of each pile
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b.card[s].value > 0 && validpile(b.card[s].pile)) piletop[b.card[s].pile] = b.card[s].value;
  dealtalon(b, piletop);

  boardlog("i", "preparecards() -step 3");
  b.undocount = 0;
  b.firstdraw = 1;
  std::memset(b.undocard, 0, sizeof b.undocard);
  std::memset(b.undoslot, 0, sizeof b.undoslot);
  std::memset(b.undokind, 0, sizeof b.undokind);
  std::memset(b.undorank, 0, sizeof b.undorank);
  std::memset(b.undofirst, 0, sizeof b.undofirst);

  setcover(b, touches);
}

void setcover(Board& b, const uint64_t* touches) {
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    b.above[s] = 0;
    for (uint64_t rest = touches[s]; rest; rest &= rest - 1) {
      int k = __builtin_ctzll(rest);
      if (b.card[k].layer > b.card[s].layer) b.above[s] |= slotbit(k);
    }
  }
}

void computecover(Board& b) {
  uint64_t touches[BOARD_SLOTS + 1] = {};
  CardOutline outline[BOARD_SLOTS + 1];
  uint64_t cards = 0;  // slots that hold or held a card
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    const BoardCard& c = b.card[s];
    if (c.placed == 0 && c.value == 0) continue;
    cards |= slotbit(s);
    outline[s] = cardoutline(c.homex, c.homey, c.angle);
  }
  for (uint64_t rest = cards; rest; rest &= rest - 1) {
    int s = __builtin_ctzll(rest);
    for (uint64_t later = rest & (rest - 1); later; later &= later - 1) {
      int k = __builtin_ctzll(later);
      if (outlinesoverlap(outline[s], outline[k])) {
        touches[s] |= slotbit(k);
        touches[k] |= slotbit(s);
      }
    }
  }
  setcover(b, touches);
}

void newboard(Board& b, const LevelDef& def, const DealParams& d, uint64_t seed) {
  b = Board{};
  rngseed(b.rng, seed);
  clearcards(b, -9999);
  preparecards(b, def, d);
  requestdraw(b, 0);  // the first talon card turns as soon as play starts
  b.stableflip = 0;
  b.gamestat = GAME_DEALING;
}

void resumeboard(Board& b) {
  computecover(b);
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    c.wobble = c.chaintimer = c.playable = 0;
  }
  b.stableflip = STABLE_ATREST;
  b.drawrequested = 0;
  b.streak = 0;
  b.undoing = 0;  // an undo halfway through was saved as done
  // No power outlives the level it ran in, and no flight the screen that ran it.
  stoppowers(b);
  b.wildflight = 0;
  for (int k = 0; k <= WILDCARD_HIGH; k++) b.wildtobar[k] = 0;
  for (int s = 0; s <= EXTRA_SLOTS; s++) b.extraflight[s] = 0;
  b.gamestat = GAME_PLAYING;
  b.gameresult = RESULT_RUNNING;
  b.wonstars = 0;
  b.cardsremaining = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) b.cardsremaining += onboard(b, s);
  b.eventcount = 0;
  b.eventslost = 0;
}
