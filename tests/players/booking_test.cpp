// The one routine that books what a player earns, spends and reaches: what each booking
// changes in the record, the flags that make bookings once-only, coins that never go below
// zero, the ledger that follows the coins, and the journal of the latest bookings.
#include "playerfixture.h"
#include "players/booking.h"
#include "players/economy.h"
#include "players/levelrecord.h"
#include "shop/shop.h"
#include "shop/shoprules.h"
#include "stickers/stickerrules.h"
#include "text/text.h"

namespace {

// Fills a Booking with the kind, amount and the three arguments a, b and c, which default to zero,
// and passes it to bookplayer for profile p. The tests read the returned Booking for booked,
// coins, result, b and serial.
Booking book(int p, int kind, int amount = 0, int a = 0, int b = 0, int c = 0) {
  Booking w;
  w.kind = kind;
  w.amount = amount;
  w.a = a;
  w.b = b;
  w.c = c;
  return bookplayer(p, w);
}

}  // namespace

// Each case books the same thing twice after its preparation. Only the first booking may count and
// pay, so the balance must end at the starting 100 plus the first payment alone.
TEST_F(Players, OnceOnlyBookingsPayTheFirstTimeAndNeverAgain) {
  const int p = 3;
  struct Case {
    const char* what;
    void (*prepare)(int p);
    Booking (*again)(int p);
    int coins;  // what the first booking pays
  } cases[] = {
      {"a sticker found", [](int) {}, [](int p) { return booksticker(p, 7); }, 0},
      {"an album row",
       [](int p) {
         // Every column of album row 2 is marked placed, so the row is complete when
         // BOOK_STICKERROW books it for 150 coins.
         for (int c = 1; c <= STICKER_COLUMNS; c++) players[p].player_sticker[stickerat(2, c)] = STICKER_PLACED;
       },
       [](int p) { return book(p, BOOK_STICKERROW, 150, 2); }, 150},
      {"an episode with its reward", [](int) {},
       [](int p) { return book(p, BOOK_EPISODE, 0, 1, 1); }, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetplayer(p);
    players[p].player_coins = 100;
    // The ledger is opened after coins are set directly. ledgerholds at the end then fails if any
    // coin moved outside a booking.
    ledgeropen(p);
    c.prepare(p);
    Booking first = c.again(p);
    EXPECT_EQ(first.booked, 1);
    EXPECT_EQ(first.coins, c.coins);
    EXPECT_GT(first.serial, 0);
    Booking second = c.again(p);
    EXPECT_EQ(second.booked, 0) << "once only";
    EXPECT_EQ(second.coins, 0);
    EXPECT_EQ(players[p].player_coins, 100 + c.coins);
    EXPECT_TRUE(ledgerholds(p));
  }
}

// Every case starts at 100 coins. Episode 1 with its reward ends at 120. Episodes 3 and 8 end at
// 0, because the balance stops at zero. Episode 4 leaves the coins but gives wildcard 5. Episode 1
// without its reward is marked played and pays nothing.
TEST_F(Players, AnEpisodeIsPlayedAndRewardedInOneStep) {
  const int p = 4;
  struct Case {
    int episode, rewarded, coins, wildcard5;
  } cases[] = {{1, 1, 120, 0}, {3, 1, 0, 0}, {4, 1, 100, 1}, {8, 1, 0, 0}, {1, 0, 100, 0}};
  for (const Case& c : cases) {
    resetplayer(p);
    players[p].player_coins = 100;
    ledgeropen(p);
    // Here a is the episode and b says whether its reward is booked along with it.
    book(p, BOOK_EPISODE, 0, c.episode, c.rewarded);
    EXPECT_EQ(players[p].player_episodedone[c.episode], 1) << c.episode;
    EXPECT_EQ(players[p].player_coins, c.coins) << c.episode << " (coins never below 0)";
    EXPECT_EQ(players[p].player_powerup[5], c.wildcard5) << c.episode;
    // A reward asked for once the episode counts as played pays nothing.
    EXPECT_EQ(book(p, BOOK_EPISODE, 0, c.episode, 1).booked, 0);
    EXPECT_EQ(players[p].player_coins, c.coins);
    EXPECT_TRUE(ledgerholds(p));
  }
}

TEST_F(Players, ALevelsResultPaysUnlocksAndLeavesNothingToResume) {
  const int p = 5;
  // With known star rates, the expected coins can be traced. Three new stars on level 12 add 3 ×
  // 10 to 80, giving 110. In the plan-1 case, one star adds 7 to 40, giving 47.
  coinsperstar = 10;
  coinsperstar2 = 7;
  struct Case {
    const char* what;
    int kind, level, maxlevel, stars, oldstars, amount, plan;
    int coins, undos, maxafter, starsafter;
  } cases[] = {
      {"three stars on the newest level", BOOK_LEVELWON, 12, 12, 3, 0, 80, 2, 80 + 30, 1, 13, 3},
      {"one star on an older level, plan 1", BOOK_LEVELWON, 5, 12, 1, 2, 40, 1, 40 + 7, 0, 12, 2},
      {"a room (no stars)", BOOK_LEVELWON, 8, 8, 0, 0, 0, 2, 0, 0, 9, 0},
      {"a loss", BOOK_LEVELLOST, 12, 12, 0, 1, 0, 2, 0, 0, 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetplayer(p);
    players[p].player_maxlevel = c.maxlevel;
    players[p].player_stars[c.level] = c.oldstars;
    players[p].player_coinplan = c.plan;
    // The half-played save gives the booking something to clear, which adload and
    // player_levelcoins show afterwards.
    keepunfinished(p, 0, 55);  // the level was saved half played once
    ledgeropen(p);
    Booking r = book(p, c.kind, c.amount, c.level, c.stars);
    EXPECT_EQ(players[p].player_coins, c.coins);
    EXPECT_EQ(players[p].player_undos, c.undos);
    EXPECT_EQ(players[p].player_maxlevel, c.maxafter);
    // result is the unlocked point: the new player_maxlevel when it rose, otherwise 0. The
    // newest-level win raises it from 12 to 13. The room raises it from 8 to 9. The loss and the
    // older level leave 12.
    EXPECT_EQ(r.result, c.maxafter > c.maxlevel ? c.maxafter : 0) << "the point unlocked";
    if (r.result > 0) {
      EXPECT_EQ(players[p].player_unlocked[r.result], 1);
    }
    EXPECT_EQ(players[p].player_stars[c.level], c.starsafter) << "the better stars are kept";
    EXPECT_EQ(players[p].adload, 0) << "nothing left to resume, so nothing can pay again";
    EXPECT_EQ(players[p].player_levelcoins, 0);
    EXPECT_TRUE(ledgerholds(p));
  }
}

TEST_F(Players, CoinsNeverGoBelowZeroAndAnUndoNeedsOneLeft) {
  const int p = 6;
  players[p].player_coins = 30;
  ledgeropen(p);
  // Taking 50 from 30 books only -30, so the balance lands on 0 and not below.
  EXPECT_EQ(bookcoins(p, -50).coins, -30);
  EXPECT_EQ(players[p].player_coins, 0);
  players[p].player_undos = 1;
  EXPECT_EQ(book(p, BOOK_UNDOUSED).booked, 1);
  EXPECT_EQ(players[p].player_undoused, 1);
  // The first use spent the only undo, so a second use is refused.
  EXPECT_EQ(book(p, BOOK_UNDOUSED).booked, 0);
  EXPECT_EQ(players[p].player_undos, 0);
  EXPECT_EQ(bookcoins(0, 5).booked, 0) << "slot 0 is no profile";
  EXPECT_TRUE(ledgerholds(p));
}

TEST_F(Players, ShopBookingsFollowTheShopsRules) {
  const int p = 7;
  shopprice[1] = 50;
  shopprice[2] = 150;
  players[p].player_coins = 200;
  players[p].player_powerup[3] = 1;
  ledgeropen(p);
  // Holding wildcard 3 does not make the set affordable, and the refused purchase leaves all 200
  // coins.
  Booking set = book(p, BOOK_WILDCARDSET);
  EXPECT_EQ(set.result, SHOP_NOCOINS) << "seven missing at 50 cost 350";
  EXPECT_EQ(players[p].player_coins, 200);
  Booking card = book(p, BOOK_EXTRABOUGHT, 150, EXTRA_ZOMBIESLAP);
  EXPECT_EQ(card.result, SHOP_DONE);
  EXPECT_EQ(card.b, 1) << "into the lowest empty slot";
  EXPECT_EQ(players[p].player_coins, 50);
  // Selling booster slot 1 returns its 150 in result and empties the slot.
  Booking sold = book(p, BOOK_EXTRASOLD, 0, 1);
  EXPECT_EQ(sold.result, 150);
  EXPECT_EQ(players[p].player_coins, 200);
  EXPECT_EQ(players[p].player_booster[1], EXTRA_NONE);
  EXPECT_EQ(book(p, BOOK_EXTRASOLD, 0, 1).booked, 0) << "an empty slot sells nothing";
  EXPECT_TRUE(ledgerholds(p));
}

TEST_F(Players, TheLedgerSeesCoinsThatNoBookingMoved) {
  const int p = 8;
  resetplayer(p);
  EXPECT_TRUE(ledgerholds(p)) << "a new profile opens its ledger";
  bookcoins(p, 40);
  EXPECT_TRUE(ledgerholds(p));
  // A direct write moves coins past the ledger, so the ledger no longer holds.
  players[p].player_coins += 5;  // a write that is no booking
  EXPECT_FALSE(ledgerholds(p));
  // Reading the record back from its own bytes reopens the ledger at the current balance.
  ASSERT_EQ(readplayerbytes(p, playerbytes(p)), 0);
  EXPECT_TRUE(ledgerholds(p)) << "a record read anew opens the ledger again";
}

TEST_F(Players, TheJournalKeepsTheLatestBookingsInOrder) {
  const int p = 9;
  long long before = bookingserial();
  // Bookings of 1 to BOOKING_JOURNAL + 10 coins each add one serial apiece. The journal keeps only
  // the newest BOOKING_JOURNAL of them, so the oldest kept amount is 11.
  for (int i = 1; i <= BOOKING_JOURNAL + 10; i++) bookcoins(p, i);
  EXPECT_EQ(bookingserial(), before + BOOKING_JOURNAL + 10);
  Booking out[BOOKING_JOURNAL];
  ASSERT_EQ(journal(out, BOOKING_JOURNAL), BOOKING_JOURNAL);
  EXPECT_EQ(out[0].amount, 11) << "the oldest kept";
  EXPECT_EQ(out[BOOKING_JOURNAL - 1].amount, BOOKING_JOURNAL + 10);
  EXPECT_EQ(out[BOOKING_JOURNAL - 1].serial, bookingserial());
  // A zero-coin booking books nothing, so the serial does not advance.
  bookcoins(p, 0);  // nothing booked: not in the journal
  EXPECT_EQ(bookingserial(), before + BOOKING_JOURNAL + 10);
}

// The price table read by the rules library alone (as the level tools read it) gives the
// numbers the game reads through its text tables.
TEST_F(Players, ThePriceTableReadsTheSameWithoutTheGamesTexts) {
  setlanguage("EN");
  readprices();
  int game[PRICE_LINES + 1] = {};
  int* const values[] = {&coinsperstar2, &coinsperstar, &coinsextracard, &coinspile,
                         &coinspercard, &coinsgold50, &coinsgold100, &coinsspecial,
                         &coinsperhit, &coinspermatch};
  for (int i = 0; i < 10; i++) game[13 + i] = *values[i];
  for (int i = 1; i <= 5; i++) game[i] = shopprice[i];
  // The game's values are cleared before the table is read directly, so each match has to come
  // from readpricetable itself.
  resetprices();
  readpricetable(harness_readfile(harness_datadir() + "/texts/prices.txt"));
  for (int i = 0; i < 10; i++) EXPECT_EQ(*values[i], game[13 + i]) << "line " << 13 + i;
  for (int i = 1; i <= 5; i++) EXPECT_EQ(shopprice[i], game[i]) << "line " << i;
  // A positive card rate shows that both reads actually set values, rather than matching because
  // nothing was read.
  EXPECT_GT(coinspercard, 0);
}
