// What the board's routines share among themselves (not part of the board's interface).
#pragma once

#include <string>

#include "players/economy.h"
#include "ruleslog.h"
#include "solitaire/board.h"

// The board's log lines. The message is only put together when the game listens, so that
// the simulator and the benchmarks deal without building strings.
inline void boardlog(const char* level, const char* message) {
  if (ruleslog) writeruleslog(level, message);
}
inline void boardlog(const char* level, const char* message, long long number) {
  if (ruleslog) writeruleslog(level, message + std::to_string(number));
}

inline bool validslot(int slot) { return slot >= 1 && slot <= BOARD_SLOTS; }
inline bool validpile(int pile) { return pile >= 1 && pile <= BOARD_PILES; }
inline bool validnumber(int number) { return number >= 1 && number <= 52; }
inline uint64_t slotbit(int slot) { return uint64_t(1) << slot; }

// Board values that may be taken whatever lies on the stable: wildcards, tools, gold and
// the extra cards.
inline bool alwayslegal(int v) {
  return iswildcard(v) || v == CARD_CANNON || v == CARD_MACHETE || v == CARD_CHAINCUTTER ||
         v == CARD_GOLD50 || v == CARD_GOLD100 || v == CARD_ZOMBIESLAP || v == CARD_SHOTGUN ||
         v == CARD_ZOMBIEBLASTER || v == CARD_JOKER;
}
inline bool isextracard(int v) { return v >= CARD_ZOMBIESLAP; }

// The level's sticker under the card comes to light (once: the card no longer carries it).
void revealsticker(Board& b, int slot);

// The overlap sets of a layout (bit k of touches[s]: slots s and k overlap) become the cover
// sets: for each slot the overlapping slots of a higher layer.
void setcover(Board& b, const uint64_t* touches);
// The slots on the board now (value above 0 and not flying), as a bit set.
uint64_t onboardset(const Board& b);
// The rank rule of a move without the joker: whether value v fits the stable, or a stable
// holding card `card` with rank `rank`.
bool fitsstable(const Board& b, int v);
bool fitscard(int v, int card, int rank);
inline bool validwildcard(int k) { return k >= WILDCARD_LOW && k <= WILDCARD_HIGH; }
inline bool validextraslot(int s) { return s >= 1 && s <= EXTRA_SLOTS; }
// A slot that no card of `present` (onboardset) covers: what updatefree makes free.
inline bool uncovered(const Board& b, int slot, uint64_t present) {
  return (b.above[slot] & present & ~slotbit(slot)) == 0;
}
