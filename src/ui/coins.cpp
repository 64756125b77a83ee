// Coin reward sprays: the pictures of coins already booked.
#include "ui/coins.h"

#include "audio/audio.h"
#include "core/core.h"
#include "core/settings.h"
#include "effects/effects.h"

// Ordered from large to small, so the first value that fits is the largest one.
static const int piecevalues[] = {50, 25, 20, 10, 5, 3, 2, 1};

void coinpiece(int value, float x, float y) {
  spawneffect(x, y, EFFECT_COIN + value, 0.05f * rnd(-150, 150), 0.05f * rnd(-100, -50));
  if (value >= 10) {
    // A ring of sparkles that expands outwards.
    int n = value < 25 ? value : 25;
    for (int i = 1; i <= n; i++) {
      int a = i * (360 / n);
      float dx = 50 * cosdeg(float(a)), dy = 50 * sindeg(float(a));
      spawneffect(x + dx, y + dy, EFFECT_GLOWNOFADE + 7, 0.1f * dx, 0.1f * dy);
    }
  }
  // Played only when coinbounce is -1.
  if (coinbounce == -1) playsfxvol(value < 10 ? SFX_POINTS1 : SFX_POINTS2, x, 0.7f);
}

int coinsplit(int amount, int (&pieces)[COINSPRAY_MAXPIECES], int& rest) {
  int count = 0;
  rest = amount;
  while (count < COINSPRAY_MAXPIECES) {
    // Worked example: 58 splits into 50, 5 and 3, leaving rest 0. An amount of 0 yields one piece
    // of 0 and a count of 1.
    int piece = 0;  // no value fits an amount of 0 or less
    for (int v : piecevalues)
      if (v <= rest) {
        piece = v;
        break;
      }
    pieces[count++] = piece;
    rest -= piece;
    if (rest <= 0) break;
  }
  return count;
}

void coinspray(int amount, float x, float y) {
  int pieces[COINSPRAY_MAXPIECES], rest;
  int count = coinsplit(amount, pieces, rest);
  for (int i = 0; i < count; i++) coinpiece(pieces[i], x, y);
}
