#include "players/economy.h"

#include "core/configfiles.h"
#include "text/textfile.h"

int shopprice[6];
int coinsperstar2 = 0, coinsperstar = 0, coinsextracard = 0, coinspile = 0, coinspercard = 0;
int coinsgold50 = 0, coinsgold100 = 0, coinsspecial = 0, coinsperhit = 0, coinspermatch = 0;

void resetprices() {
  for (int& p : shopprice) p = 0;
  coinsperstar2 = coinsperstar = coinsextracard = coinspile = coinspercard = 0;
  coinsgold50 = coinsgold100 = coinsspecial = coinsperhit = coinspermatch = 0;
}

void setprice(int line, int value) {
  if (line >= PRICE_WILDCARD && line <= PRICE_EXTRALAST) {
    shopprice[line] = value;
    return;
  }
  int* const paid[PRICE_LINES + 1] = {
      nullptr,        nullptr,       nullptr,       nullptr,      nullptr,       nullptr,
      nullptr,        nullptr,       nullptr,       nullptr,      nullptr,       nullptr,
      nullptr,        &coinsperstar2, &coinsperstar, &coinsextracard, &coinspile, &coinspercard,
      &coinsgold50,   &coinsgold100, &coinsspecial, &coinsperhit, &coinspermatch};
  if (line >= 1 && line <= PRICE_LINES && paid[line]) *paid[line] = value;
}

void readpricetable(const std::string& bytes) {
  enum { LINES = 300, SECTIONS = 101 };
  static std::string table[LINES + 1];
  int sections[SECTIONS] = {};
  parsetextfile(bytes, LINES, table, sections, 0, 3);
  for (int line = 1; line <= PRICE_LINES; line++) {
    long i = long(sections[1]) + line;
    setprice(line, i >= 1 && i <= LINES ? settingvalue(table[i]) : 0);
  }
}

int starcoins(int coinplan) { return coinplan == 1 ? coinsperstar2 : coinsperstar; }

float streakmultiplier(int best) {
  if (best >= 12) return 3.0f;
  if (best <= 4) return 1.0f;
  return 1.0f + 0.25f * (best - 4);
}

int wonlevelcoins(int levelcoins, float multiplier) { return int(levelcoins * multiplier); }
