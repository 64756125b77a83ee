// The coins a simulated level pays, as the game books a level's result: a won level pays
// the coins its board paid in play (a solitaire board's times the multiplier of its best
// streak) and each star it earns at the player's coin plan; a lost level pays nothing. The
// prices are the game's own price table, read by the rules library (players/economy.h).
#pragma once

#include <string>
#include <vector>

#include "solitaire/board.h"

struct LevelStats;
struct M3LevelStats;

enum { COINPLAN_RELAXED = 1, COINPLAN_TOUGH = 2 };  // player_coinplan's two plans

// The prices of the game's price table file (texts/prices.txt) set in the rules library;
// false when the file cannot be read or pays nothing.
bool loadprices(const std::string& path);
// The amount a won solitaire level books from its own coins: the board's coins times the
// multiplier of its best streak, the fraction dropped.
int wonboardcoins(const Board& b);
// What a won level's booking adds to the coins of a player on `coinplan`: the amount and
// each star's coins.
int wonlevelpay(int amount, int stars, int coinplan);
// The stars the rules give a solitaire level ended with `left` cards left under its
// thresholds (0: lost).
int starsforleft(int level, int left);

// The amounts (wonboardcoins or a match-three board's coins) of the games of one level,
// kept by a key that decides the stars: the cards left (solitaire) or the stars won
// (match-three). The stars are worked out when the report is written, with the thresholds
// the level has then.
struct CoinTally {
  std::vector<long long> sum;
  std::vector<int> count, low, high;
  void add(int key, int amount);
  void merge(const CoinTally& other);
  void grow(int keys);
};

// One level's pay on one coin plan over the games won: mean, lowest and highest, and the
// mean of the games that earned exactly 1, 2 and 3 stars (0 where none did).
struct LevelPay {
  int wins = 0;
  double mean = 0;
  int low = 0, high = 0;
  double perstars[4] = {};
  int starwins[4] = {};
};
// `stars[key]` gives the stars of each key of the tally.
LevelPay levelpay(const CoinTally& t, const std::vector<int>& stars, int coinplan);
LevelPay solitairepay(const LevelStats& s, const CoinTally& t, int coinplan);
LevelPay match3pay(const M3LevelStats& s, int coinplan);

// The report's sections on coins: what each level pays and the income along the map beside
// the shop's prices. Levels of neither list (the rooms) pay nothing.
std::string coinsection(const std::vector<LevelStats>& stats,
                        const std::vector<M3LevelStats>& m3stats);
