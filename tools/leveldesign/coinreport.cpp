// The report's sections on coins: what a won level pays each player model, and the income
// a player gathers along the map beside what the shop asks.
#include <cstdio>
#include <sstream>

#include "coins.h"
#include "levelsource.h"
#include "m3simulate.h"
#include "players/economy.h"
#include "shop/shoprules.h"
#include "simulate.h"
#include "solitaire/levels.h"

namespace {

// The late stretch whose mean win the shop's prices are measured in.
const int LATE_FIRST = 81, LATE_LAST = LEVELS;

// Rounds to a whole coin with printf's %.0f, so 41.7 prints as 42.
std::string number(double x) {
  char buf[32];
  snprintf(buf, sizeof buf, "%.0f", x);
  return buf;
}

// A dash when nothing was won, because levelpay leaves low and high at 0 until a win is counted.
std::string payrange(const LevelPay& p) {
  return p.wins ? std::to_string(p.low) + "-" + std::to_string(p.high) : "-";
}

// A dash where no win earned exactly `stars` stars, since perstars is then left at 0 rather than
// being a real mean.
std::string starmean(const LevelPay& p, int stars) {
  return p.starwins[stars] ? number(p.perstars[stars]) : "-";
}

// One level's figures for the report.
struct LevelIncome {
  int level = 0, type = 0;
  LevelPay relaxed, tough, casual;  // casual: the casual player on the relaxed plan
  // casualplayed is set only from the solitaire stats, so match-three rows print a dash under
  // Casual.
  bool played = false, casualplayed = false;
};

// Indexed directly by level number (index 0 unused). A level in neither list keeps zero pays with
// played false, and a level listed twice keeps its last entry.
std::vector<LevelIncome> incomes(const std::vector<LevelStats>& stats,
                                 const std::vector<M3LevelStats>& m3stats) {
  std::vector<LevelIncome> out(LEVELS + 1);
  for (int l = 1; l <= LEVELS; l++) out[l].level = l, out[l].type = leveltype[l];
  for (const LevelStats& s : stats) {
    LevelIncome& in = out[s.level];
    in.relaxed = solitairepay(s, s.faircoins, COINPLAN_RELAXED);
    in.tough = solitairepay(s, s.faircoins, COINPLAN_TOUGH);
    // The casual player's coins are booked on the relaxed plan only, with the same thresholds as
    // the fair player's.
    in.casual = solitairepay(s, s.casualcoins, COINPLAN_RELAXED);
    in.played = in.casualplayed = true;
  }
  for (const M3LevelStats& s : m3stats) {
    LevelIncome& in = out[s.level];
    in.relaxed = match3pay(s, COINPLAN_RELAXED);
    in.tough = match3pay(s, COINPLAN_TOUGH);
    in.played = true;
  }
  return out;
}

// The shop's goods at a new player's prices: the wildcard set with no wildcard owned, then
// the four extra cards of its offers.
struct Goods {
  const char* name;
  int price;
};
// Offer numbers index the names directly, which is why slot 0 is an empty string.
std::vector<Goods> shopgoods() {
  static const char* const names[SHOP_OFFERS + 1] = {"", "zombie slap", "shotgun",
                                                     "zombie blaster", "joker"};
  // Owned counts all zero, so the set is priced for a player holding no wildcard.
  const int none[WILDCARD_HIGH + 1] = {};
  std::vector<Goods> goods = {{"the wildcard set", wildcardsetprice(none, shopprice[PRICE_WILDCARD])}};
  for (int offer = 1; offer <= SHOP_OFFERS; offer++)
    goods.push_back({names[offer], shopprice[extrapriceindex(offerkind(offer))]});
  // Summed before the total is appended, so the total counts each good once and not itself.
  int all = 0;
  for (const Goods& g : goods) all += g.price;
  goods.push_back({"all of them (the set and one of each extra card)", all});
  return goods;
}

}  // namespace

// Maps each cards-left key of the tally to the stars the level gives it now; a lost key maps to 0,
// which levelpay skips. A tally with keys 0 to 5 gives a six-entry map.
LevelPay solitairepay(const LevelStats& s, const CoinTally& t, int coinplan) {
  std::vector<int> stars(t.count.size(), 0);
  for (int left = 0; left < int(stars.size()); left++) stars[left] = starsforleft(s.level, left);
  return levelpay(t, stars, coinplan);
}

// A match-three tally is keyed by stars won, so each key maps to itself; key 0, no star, is not
// counted as a win.
LevelPay match3pay(const M3LevelStats& s, int coinplan) {
  return levelpay(s.coins, {0, 1, 2, 3}, coinplan);
}

std::string coinsection(const std::vector<LevelStats>& stats,
                        const std::vector<M3LevelStats>& m3stats) {
  std::vector<LevelIncome> in = incomes(stats, m3stats);
  std::ostringstream out;
  out << "## Coins\n\n"
      << "What a won level adds to the player's coins, booked as the game books a level's "
         "result, from the price table (texts/prices.txt): a solitaire level pays the coins "
         "its board paid in play (" << coinspercard << " a card played or knocked away, "
      << coinspile << " a pile cleared, " << coinsspecial << " a tool or wildcard taken, "
      << coinsgold50 << " or " << coinsgold100 << " for gold, " << coinsextracard
      << " an extra card used) times the multiplier of its best streak (1.0 up to a streak of "
         "4, a quarter more for each card beyond, 3.0 from 12; the fraction dropped); a "
         "match-three level pays its matched items (" << coinspermatch << " each) and the items "
         "that reach a zombie (" << coinsperhit << " each); then every star won pays "
      << starcoins(COINPLAN_RELAXED) << " on the relaxed coin plan and "
      << starcoins(COINPLAN_TOUGH)
      << " on the tough one. A lost level pays nothing (what its board paid is the player's "
         "only once the level is won); a room pays nothing; a won level played again pays "
         "again, in full. The players start with empty bars and never undo (an undo gives back "
         "cards that pay again when they are played again).\n\n"
      << "- *Win pays*: the fair player's won deals (the match-three player's games won within "
         "the limit) on the relaxed plan: the mean, the lowest and highest, and the mean of the "
         "wins with exactly one, two and three stars. *Tough*: the mean on the tough plan. "
         "*Casual*: the casual player's mean win, relaxed plan.\n"
      << "- *Income by here*: the sum of the mean wins from point 1 to this one, relaxed and "
         "tough: what a player who wins each level once and spends nothing has (a level not "
         "simulated in this run, marked -, adds nothing).\n\n"
      << "| Level | Name | Type | Win pays | Range | 1 star | 2 stars | 3 stars | Tough | Casual "
         "| Income by here | Tough income by here |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  // byrelaxed[l] holds the running mean-win total through level l. Unsimulated levels and rooms
  // add 0 because their mean stays 0.
  double sumrelaxed = 0, sumtough = 0;
  std::vector<double> byrelaxed(LEVELS + 1, 0), bytough(LEVELS + 1, 0);
  for (int l = 1; l <= LEVELS; l++) {
    const LevelIncome& i = in[l];
    sumrelaxed += i.relaxed.mean;
    sumtough += i.tough.mean;
    byrelaxed[l] = sumrelaxed, bytough[l] = sumtough;
    const char* type = i.type == LEVEL_SOLITAIRE ? "solitaire"
                       : i.type == LEVEL_MATCH3  ? "match-three"
                                                 : "room";
    out << "| " << l << " | " << levelsource[l].name << " | " << type << " | ";
    // Three row shapes: a simulated level, a room that pays 0, and a level missing from this run
    // shown with dashes.
    if (i.played)
      out << number(i.relaxed.mean) << " | " << payrange(i.relaxed) << " | "
          << starmean(i.relaxed, 1) << " | " << starmean(i.relaxed, 2) << " | "
          << starmean(i.relaxed, 3) << " | " << number(i.tough.mean) << " | "
          << (i.casualplayed ? number(i.casual.mean) : "-") << " | ";
    else if (i.type == LEVEL_ROOM)
      out << "0 | | | | | 0 | | ";
    else
      out << "- | | | | | - | - | ";  // not simulated in this run
    // The running totals are printed on every row, rooms and unsimulated levels included, so the
    // columns never skip.
    out << number(sumrelaxed) << " | " << number(sumtough) << " |\n";
  }

  // The mean win late in the map: what the prices are measured in.
  double laterelaxed = 0, latetough = 0;
  int late = 0;
  // Only simulated late levels enter the mean, so a partial run averages fewer levels.
  for (int l = LATE_FIRST; l <= LATE_LAST; l++)
    if (in[l].played) laterelaxed += in[l].relaxed.mean, latetough += in[l].tough.mean, late++;
  // With no simulated late level, both means stay 0 instead of dividing by zero.
  if (late) laterelaxed /= late, latetough /= late;
  // The first level whose running income reaches the price. With running totals of 300, 450 and
  // 520, a price of 500 gives "3"; if even the last level's total falls short, it gives "never".
  auto firstlevel = [](const std::vector<double>& income, int price) -> std::string {
    for (int l = 1; l <= LEVELS; l++)
      if (income[l] >= price) return std::to_string(l);
    return "never";
  };
  // The price counted in late mean wins, to one decimal: a price of 900 at a mean of 300 gives
  // "3.0". It prints 0.0 when there is no late mean.
  auto wins = [](int price, double pay) -> std::string {
    char buf[16];
    snprintf(buf, sizeof buf, "%.1f", pay > 0 ? price / pay : 0.0);
    return buf;
  };
  out << "\n## Income and the shop's prices\n\n"
      << "What a new player can afford by which point: the first level after which the income "
         "above (each level won once, nothing spent) reaches each price of the shop, and the "
         "price as a number of mean wins of levels " << LATE_FIRST << "-" << LATE_LAST << " ("
      << number(laterelaxed) << " coins relaxed, " << number(latetough)
      << " tough). Not counted: the album's rows, the episodes' rewards and fines, and replays.\n\n"
      << "| Goods | Price | Relaxed: affordable after level | Relaxed: late wins | Tough: "
         "affordable after level | Tough: late wins |\n"
      << "|---|---|---|---|---|---|\n";
  for (const Goods& g : shopgoods())
    out << "| " << g.name << " | " << g.price << " | " << firstlevel(byrelaxed, g.price) << " | "
        << wins(g.price, laterelaxed) << " | " << firstlevel(bytough, g.price) << " | "
        << wins(g.price, latetough) << " |\n";
  out << "\n";
  return out.str();
}
