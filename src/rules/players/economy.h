// What the levels pay and what the shop asks: the first section of the price table as
// numbers. The game fills them from its price texts (readprices); the rules pay from them
// in the frame they decide a payment, so a level simulator that fills them from the same
// table counts the same coins as the game.
#pragma once

#include <string>

enum {
  PRICE_LINES = 22,  // lines of the price table's first section that hold numbers
  PRICE_WILDCARD = 1, PRICE_EXTRAFIRST = 2, PRICE_EXTRALAST = 5
};

extern int shopprice[6];     // 1 a wildcard; 2..5 zombie slap, shotgun, zombie blaster, joker
extern int coinsperstar2;    // per star won, coin plan 1
extern int coinsperstar;     // per star won, coin plan 2
extern int coinsextracard;   // an extra card used from the extra bar
extern int coinspile;        // a cleared pile
extern int coinspercard;     // a card played or knocked away
extern int coinsgold50, coinsgold100;
extern int coinsspecial;     // a special card or wildcard taken from the board
extern int coinsperhit;      // an item that reaches a zombie
extern int coinspermatch;    // a matched item of a match-three level

void resetprices();
// Line 1..22 of the price table's first section, as a number: 1..5 the shop's prices, 13..22
// what the levels pay. Other lines hold no number the game uses.
void setprice(int line, int value);
// The price table's file ("texts/prices.txt" of the data folder, its bytes) read as the game
// reads it: the prices of its first section set. For the tools, which have no text tables.
void readpricetable(const std::string& bytes);

// What one star of a won level pays on the player's coin plan (1: the second price).
int starcoins(int coinplan);
// The coin multiplier of a won solitaire level for its best streak: 1.0 up to a streak of 4,
// a quarter more for each card beyond, 3.0 from 12.
float streakmultiplier(int beststreak);
// The coins a won level pays from its own coins: a solitaire level's times its multiplier
// (the fraction dropped), a match-three level's as they are.
int wonlevelcoins(int levelcoins, float multiplier);
