/*
 * Turns simulated games into booked coins. loadprices fills the rules library's price table, and
 * CoinTally gathers each key's sum, count, lowest and highest amount over many games, merging
 * tallies key by key. levelpay then adds each won game's star coins through a key-to-stars map to
 * build a LevelPay. starsforleft asks the rules themselves for the stars, so that map follows the
 * thresholds a level has when the report is written.
 */
#include "coins.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "players/economy.h"
#include "solitaire/levels.h"

bool loadprices(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  resetprices();
  readpricetable(bytes.str());
  // A table that sets no card coins or no relaxed star coins counts as not read.
  return coinspercard > 0 && starcoins(COINPLAN_RELAXED) > 0;
}

int wonboardcoins(const Board& b) {
  return wonlevelcoins(b.coins, streakmultiplier(b.beststreak));
}

int wonlevelpay(int amount, int stars, int coinplan) {
  return amount + stars * starcoins(coinplan);
}

int starsforleft(int level, int left) {
  // The rules decide the result on a board that ended with `left` cards.
  thread_local std::unique_ptr<Board> ended(new Board);
  ended->gameresult = RESULT_RUNNING;
  ended->cardsremaining = left;
  ended->eventcount = 0;
  decideresult(*ended, level_star3cards[level], level_star2cards[level], level_star1cards[level]);
  return ended->gameresult == RESULT_WON ? ended->wonstars : 0;
}

void CoinTally::grow(int keys) {
  if (keys <= int(count.size())) return;
  sum.resize(keys, 0);
  count.resize(keys, 0);
  low.resize(keys, 0);
  high.resize(keys, 0);
}

void CoinTally::add(int key, int amount) {
  if (key < 0) return;
  grow(key + 1);
  // The first amount for a key sets low and high directly. Later ones widen them: adding 40, then
  // 25, then 60 leaves low 25 and high 60.
  low[key] = count[key] ? std::min(low[key], amount) : amount;
  high[key] = count[key] ? std::max(high[key], amount) : amount;
  sum[key] += amount;
  count[key]++;
}

void CoinTally::merge(const CoinTally& o) {
  grow(int(o.count.size()));
  for (int key = 0; key < int(o.count.size()); key++) {
    if (o.count[key] == 0) continue;
    low[key] = count[key] ? std::min(low[key], o.low[key]) : o.low[key];
    high[key] = count[key] ? std::max(high[key], o.high[key]) : o.high[key];
    sum[key] += o.sum[key];
    count[key] += o.count[key];
  }
}

LevelPay levelpay(const CoinTally& t, const std::vector<int>& stars, int coinplan) {
  LevelPay p;
  long long total = 0, bystars[4] = {};
  for (int key = 0; key < int(t.count.size()) && key < int(stars.size()); key++) {
    const int s = stars[key], n = t.count[key];
    // Keys with no games are skipped, as are lost keys (0 stars) and any star count outside 1-3.
    if (n == 0 || s < 1 || s > 3) continue;
    const int low = wonlevelpay(t.low[key], s, coinplan);
    const int high = wonlevelpay(t.high[key], s, coinplan);
    if (p.wins == 0 || low < p.low) p.low = low;
    if (p.wins == 0 || high > p.high) p.high = high;
    // The tally's sum plus n times the star coins, since wonlevelpay(0, s, plan) is the stars'
    // coins alone. For 5 games summing 400 coins at 2 stars of 10 coins each, that is 400 + 5*20 =
    // 500.
    const long long pay = t.sum[key] + (long long)n * wonlevelpay(0, s, coinplan);
    p.wins += n;
    p.starwins[s] += n;
    total += pay;
    bystars[s] += pay;
  }
  if (p.wins) p.mean = double(total) / p.wins;
  for (int s = 1; s <= 3; s++)
    if (p.starwins[s]) p.perstars[s] = double(bystars[s]) / p.starwins[s];
  return p;
}
