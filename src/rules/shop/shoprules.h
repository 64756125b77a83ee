// What the shop's goods cost and where they go: the wildcard set, the four extra cards for
// sale, the player's three extra-card slots and selling back. The routines work on the
// player's own tables (`owned` is players[p].player_powerup, indexed by the wildcard's number 2..9;
// `slots` is players[p].player_booster, slots 1..3) and on the price table's numbers (`prices` is
// shopprice: [1] one wildcard, [2..5] the four extra cards).
#pragma once

#include "solitaire/board.h"

enum { SHOP_OFFERS = 4, NO_FREE_SLOT = 99 };
enum ShopOutcome { SHOP_DONE = 0, SHOP_NOCOINS, SHOP_NOSLOT };

// The extra card of offer 1..4: zombie slap, shotgun, zombie blaster, joker.
int offerkind(int offer);
// Where an extra card's price stands in the price table (2..5); 0 for anything else.
int extrapriceindex(int kind);
// What a kind sells for: its purchase price; 0 for an empty slot or an unknown kind.
int saleprice(int kind, const int prices[]);

// The set costs one wildcard's price for every wildcard not yet owned.
int wildcardsetprice(const int owned[], int unitprice);
// The lowest empty slot, or NO_FREE_SLOT when all three are taken.
int lowestfreeslot(const int slots[]);

// Buying the set: every wildcard 2..9 becomes owned and the price is paid, or nothing
// changes when the coins do not reach it.
ShopOutcome buywildcardset(int& coins, int owned[], int unitprice);
// Buying an extra card into the lowest empty slot (returned in `slot`, 0 when nothing was
// bought). Not enough coins is told before a missing slot.
ShopOutcome buyextracard(int& coins, int slots[], int kind, int price, int& slot);
// Selling the card of slot 1..3: the slot empties and its price comes back. Returns the
// amount paid, 0 for an empty slot.
int sellextracard(int& coins, int slots[], int slot, const int prices[]);
