// Coin reward sprays: an amount earned is split into coin pieces that fly out of the place
// where it was earned. A spray only shows coins: the rule that paid them booked them when
// it decided the payment (players/booking.h), wherever the picture starts.
#pragma once

enum { COINSPRAY_MAXPIECES = 100 };

// Splits `amount` into pieces of 50, 25, 20, 10, 5, 3, 2 and 1 (at most 100 of them) and
// spawns them at (x, y).
void coinspray(int amount, float x, float y);
// The pieces of a spray in the order they fly; returns how many (1..100) and sets `rest` to
// what did not fit into them (above 0 only for amounts beyond a hundred pieces).
int coinsplit(int amount, int (&pieces)[COINSPRAY_MAXPIECES], int& rest);
// Spawns one piece with its ring of sparkles and its sound.
void coinpiece(int value, float x, float y);
