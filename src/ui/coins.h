// Coin reward sprays: an amount earned is split into coin pieces that fly out of the place
// where it was earned; each piece is booked as it is spawned.
#pragma once

extern int levelcoins;  // coins of the level in progress

enum { COINSPRAY_MAXPIECES = 100 };

// Splits `amount` into pieces of 50, 25, 20, 10, 5, 3, 2 and 1 (at most 100 of them) and
// spawns them at (x, y); kind 1 books to the level, 2 to the current player, others nothing.
void coinspray(int amount, float x, float y, int kind);
// The pieces of a spray in the order they fly; returns how many (1..100) and sets `rest` to
// what did not fit into them (above 0 only for amounts beyond a hundred pieces).
int coinsplit(int amount, int (&pieces)[COINSPRAY_MAXPIECES], int& rest);
// Books and spawns one piece; nothing happens off the screen.
void coinpiece(int value, float x, float y, int kind);
