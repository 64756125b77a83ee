// The shop before a solitaire level, and the price table's numbers.
#pragma once

#include "players/economy.h"

void resetshop();
// The first section of the price table: the numbers belong to the rules library
// (players/economy.h), which pays from them; this fills them from the price texts.
void readprices();

// --- the shop screen ---
extern int shopframes;       // frames since the shop opened, counted while not paused
extern int firstfreeslot;    // the lowest empty extra-card slot 1..3, 99 when all are full
extern int shophint;         // the hint shown: 0 none, 1..8 (ShopHint)
extern int shophinttimer;    // 0 none, 1..100 while the hint fades in, stays and fades out
extern int shophintprice;    // price index (2..5) of the card hint 3 offers to sell
extern int bundleflash;      // 1..30 after the wildcard set was bought
extern int bundleglow;       // 10..0 while the wildcard set is hovered
extern int offerglow[5], slotglow[4];  // 10..0 while an offer (1..4), a slot (1..3) is hovered
extern int slotnew[4];       // 1..29 after a purchase into that slot

enum ShopHint {
  HINT_NOCOINS = 1, HINT_NOSLOT, HINT_SELL, HINT_WILDCARDS,
  HINT_OFFER1  // 5..8: the four extra cards for sale
};
enum { SHOP_HELPFRAME = 50, SHOP_HELPPOINT = 3 };  // the help opens itself on point 3

void loadshopstuff_dynamic();
void deleteshopstuff_dynamic();
void instshop();
void showshop();
void showshophint(int k);
void shophelp();  // popup 112
