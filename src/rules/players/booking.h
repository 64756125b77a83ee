// What a player earns, spends and reaches is a booking. The rule that decides it makes the
// booking in the same frame, and bookplayer alone writes it into the player record, together
// with the flag that makes it once-only: a level's result clears the unfinished level it
// paid for, a sticker is found once, an album row and an episode pay once. Screens, effects
// and popups show what was booked (its amount is in the booking they get back, and in the
// journal); none of them writes the record.
//
// The coins of a level in progress are not the player's yet: the rules of a board add them
// to the board's own purse (Board::coins, M3Board::coins) as they pay them, and the level's
// result books the purse.
#pragma once

#include "players/playerrecord.h"

enum BookingKind {
  BOOK_NONE = 0,
  BOOK_COINS,        // amount: coins given, or taken when below 0 (never below 0)
  // The end of a level. a = level, b = stars won (rooms: 0), c = the level's score, amount =
  // the coins the level itself pays (wonlevelcoins). A win keeps the better stars, pays the
  // amount and each star's coins (starcoins), gives an undo for 3 stars and, on the newest
  // level, unlocks the next point (result: that point, else 0). Won or lost, the level is no
  // longer unfinished: the record's level values are cleared, so it cannot be booked again.
  BOOK_LEVELWON,
  BOOK_LEVELLOST,
  BOOK_UNDOUSED,     // an undo taken in the level: one fewer (refused when none is left)
  BOOK_STICKER,      // a = sticker 1..20 found in a level: new. One already found: refused
  BOOK_STICKERROW,   // a = album row 1..4, amount = its reward: paid once, when all five
                     // of its stickers are placed
  BOOK_EPISODE,      // a = episode 1..8 played, b = 1 when its rewarding choice was made:
                     // played and rewarded (or punished) in one step, once per profile
  BOOK_WILDCARDSET,  // the shop's wildcard set: each wildcard not yet owned at its price
                     // (result: the ShopOutcome)
  BOOK_EXTRABOUGHT,  // a = extra-card kind, amount = its price: into the lowest empty slot
                     // (result: the ShopOutcome; b is set to the slot filled)
  BOOK_EXTRASOLD,    // a = slot 1..3: emptied, its price comes back (result: the amount)
  BOOK_STORYSEEN     // the story intro has been seen: map point 1 is open
};

struct Booking {
  int kind = BOOK_NONE;
  int amount = 0;
  int a = 0, b = 0, c = 0;
  // Filled in by bookplayer:
  int player = 0;
  int booked = 0;       // 1 when the record changed; 0 when refused or already booked once
  int coins = 0;        // how the player's coins changed
  int result = 0;       // per kind, above
  long long serial = 0; // the booking's number since the program started (0: not booked)
};

// The one routine that writes what a player earns, spends or reaches into the record of
// slot p (1..15). Returns the booking with what it did filled in.
Booking bookplayer(int p, Booking what);
// Short forms.
Booking bookcoins(int p, int amount);
Booking booksticker(int p, int sticker);

// A sticker not yet found by player p, drawn with `draw(1, 20)` (the caller's random
// generator); 0 when all 20 are found.
template <class Draw>
int untakensticker(int p, Draw&& draw);

// --- the ledger: what the bookings say, for checks that nothing else moves the record ---
// The coins of each slot as its bookings left them. The routines that read a record or
// make one anew (players/playerrecord.h) open the slot's ledger with its coins; from then
// on only bookings move both.
extern int ledger_coins[PLAYER_SLOTS];
void ledgeropen(int p);
bool ledgerholds(int p);  // player_coins of slot p is what the bookings left, and not below 0
// The journal: the latest bookings made (at most BOOKING_JOURNAL), oldest first; returns
// how many were copied. bookingserial() is the serial of the last booking made.
enum { BOOKING_JOURNAL = 64 };
int journal(Booking* out, int max);
long long bookingserial();
void resetbookings();  // start-up: journal and serials empty, every slot's ledger opened

template <class Draw>
int untakensticker(int p, Draw&& draw) {
  if (p < 0 || p >= PLAYER_SLOTS) return 0;
  int left[31], n = 0;
  for (int k = 1; k <= 20; k++)
    if (players[p].player_sticker[k] == 0) left[n++] = k;
  return n == 0 ? 0 : left[draw(1, n) - 1];
}
