// The one routine that books what a player earns, spends and reaches, the ledger that
// follows the coins it books and the journal of the latest bookings.
#include "players/booking.h"

#include "players/economy.h"
#include "players/levelrecord.h"
#include "shop/shoprules.h"
#include "stickers/stickerrules.h"
#include "textadventure/episoderules.h"

int ledger_coins[PLAYER_SLOTS];

namespace {

Booking journalring[BOOKING_JOURNAL];
long long serials = 0;

bool profile(int p) { return p >= 1 && p <= maxplayers; }
bool slot(int p) { return p >= 0 && p < PLAYER_SLOTS; }

void addcoins(int p, int amount) {
  long long c = (long long)players[p].player_coins + amount;
  players[p].player_coins = c < 0 ? 0 : c > 2000000000 ? 2000000000 : int(c);
}

// A level's end: a win pays and unlocks, any end clears the unfinished level.
bool levelend(int p, Booking& w) {
  int level = w.a, stars = w.b < 0 ? 0 : w.b > 3 ? 3 : w.b;
  if (w.kind == BOOK_LEVELWON) {
    if (level >= 1 && level <= 300 && stars > players[p].player_stars[level])
      players[p].player_stars[level] = stars;
    players[p].player_score += w.c;
    addcoins(p, w.amount + stars * starcoins(players[p].player_coinplan));
    if (stars == 3) players[p].player_undos++;
    if (level == players[p].player_maxlevel && level >= 0 && level < 300) {
      int next = ++players[p].player_maxlevel;
      players[p].player_unlocked[next] = 1;
      w.result = next;
    }
  }
  endlevelrecord(p);
  return true;
}

bool episodeplayed(int p, Booking& w) {
  int e = w.a;
  if (e < 1 || e > EPISODES || players[p].player_episodedone[e] == 1) return false;
  players[p].player_episodedone[e] = 1;
  if (w.b == 1) applyepisodeeffect(e, players[p].player_coins, players[p].player_powerup);
  return true;
}

bool book(int p, Booking& w) {
  switch (w.kind) {
    case BOOK_COINS:
      addcoins(p, w.amount);
      return w.amount != 0;
    case BOOK_LEVELWON:
    case BOOK_LEVELLOST:
      return levelend(p, w);
    case BOOK_UNDOUSED:
      if (players[p].player_undos <= 0) return false;
      players[p].player_undos--;
      players[p].player_undoused = 1;
      return true;
    case BOOK_STICKER:
      if (w.a < 1 || w.a > STICKERS || players[p].player_sticker[w.a] != STICKER_NONE) return false;
      players[p].player_sticker[w.a] = STICKER_NEW;
      return true;
    case BOOK_STICKERROW:
      return payrow(players[p].player_coins, players[p].player_stickerpage, players[p].player_sticker, w.a, w.amount);
    case BOOK_EPISODE:
      return episodeplayed(p, w);
    case BOOK_WILDCARDSET:
      w.result = buywildcardset(players[p].player_coins, players[p].player_powerup, shopprice[PRICE_WILDCARD]);
      return w.result == SHOP_DONE;
    case BOOK_EXTRABOUGHT:
      w.result = buyextracard(players[p].player_coins, players[p].player_booster, w.a, w.amount, w.b);
      return w.result == SHOP_DONE;
    case BOOK_EXTRASOLD:
      w.result = sellextracard(players[p].player_coins, players[p].player_booster, w.a, shopprice);
      return w.result > 0;
    case BOOK_STORYSEEN:
      players[p].player_mappoint = 1;
      if (players[p].player_maxlevel < 1) players[p].player_maxlevel = 1;
      players[p].player_unlocked[1] = 101;
      return true;
    default:
      return false;
  }
}

}  // namespace

Booking bookplayer(int p, Booking what) {
  what.player = p;
  what.booked = 0;
  what.coins = 0;
  what.result = 0;
  what.serial = 0;
  if (!profile(p)) return what;
  int before = players[p].player_coins;
  what.booked = book(p, what) ? 1 : 0;
  what.coins = players[p].player_coins - before;
  ledger_coins[p] += what.coins;
  if (what.booked) {
    what.serial = ++serials;
    journalring[what.serial % BOOKING_JOURNAL] = what;
  }
  return what;
}

Booking bookcoins(int p, int amount) {
  Booking w;
  w.kind = BOOK_COINS;
  w.amount = amount;
  return bookplayer(p, w);
}

Booking booksticker(int p, int sticker) {
  Booking w;
  w.kind = BOOK_STICKER;
  w.a = sticker;
  return bookplayer(p, w);
}

void ledgeropen(int p) {
  if (slot(p)) ledger_coins[p] = players[p].player_coins;
}

bool ledgerholds(int p) {
  return !slot(p) || (players[p].player_coins == ledger_coins[p] && players[p].player_coins >= 0);
}

int journal(Booking* out, int max) {
  long long first = serials - BOOKING_JOURNAL + 1;
  if (first < 1) first = 1;
  int n = 0;
  for (long long s = first; s <= serials && n < max; s++) out[n++] = journalring[s % BOOKING_JOURNAL];
  return n;
}

long long bookingserial() { return serials; }

void resetbookings() {
  serials = 0;
  for (Booking& b : journalring) b = Booking{};
  for (int p = 0; p < PLAYER_SLOTS; p++) ledgeropen(p);
}
