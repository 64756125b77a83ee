// The shop screen in the real game: buying and selling with clicks where the goods are drawn,
// the refusals, the help that opens by itself on point 3, the way on to the level and back to
// the map, and the French buttons.
#include "harness/presses.h"
#include "shopfixture.h"

using namespace shoptest;

namespace {

TEST(ShopScreen, TheSetWithFiveOfEightOwnedCostsThreeWildcards) {
  openshop({5, 10000, {2, 3, 5, 7, 9}});
  ASSERT_GT(shopprice[1], 0);
  players[1].player_coins = 3 * shopprice[1];
  harness_frames(1);
  const DrawRecord* total = nullptr;
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == std::to_string(3 * shopprice[1])) total = &d;
  EXPECT_NE(total, nullptr) << "the set's price is shown";
  pressbuyset();
  EXPECT_EQ(players[1].player_coins, 0);
  for (int k = 2; k <= 9; k++) EXPECT_EQ(players[1].player_powerup[k], 1) << "wildcard " << k;
  EXPECT_GT(bundleflash, 0) << "the fan flashes";
}

TEST(ShopScreen, APurchaseFillsSlotTwoWhenOneAndThreeAreFull) {
  openshop({5, 10000, {}, {0, EXTRA_JOKER, 0, EXTRA_SHOTGUN}});
  press(offerx(3), offery);  // the zombie blaster's card
  EXPECT_EQ(players[1].player_booster[2], EXTRA_ZOMBIEBLASTER);
  EXPECT_EQ(players[1].player_booster[1], EXTRA_JOKER);
  EXPECT_EQ(players[1].player_booster[3], EXTRA_SHOTGUN);
  EXPECT_EQ(players[1].player_coins, 10000 - shopprice[4]);
  EXPECT_GT(slotnew[2], 0) << "the new card lights up in its slot";
  EXPECT_EQ(firstfreeslot, NO_FREE_SLOT);
}

TEST(ShopScreen, TheBuyButtonUnderAnOfferBuysItToo) {
  openshop({5, 10000});
  press(offerx(4), 475);
  EXPECT_EQ(players[1].player_booster[1], EXTRA_JOKER);
  EXPECT_EQ(players[1].player_coins, 10000 - shopprice[5]);
}

TEST(ShopScreen, SellingReturnsThePriceAndEmptiesTheSlot) {
  openshop({5, 7, {}, {0, 0, EXTRA_ZOMBIESLAP, 0}});
  press(slotx(2), sloty());
  EXPECT_EQ(players[1].player_coins, 7 + shopprice[2]);
  EXPECT_EQ(players[1].player_booster[2], EXTRA_NONE);
  EXPECT_GT(livesparks(), 0) << "sparks rise from the slot";
  EXPECT_EQ(firstfreeslot, 1);
}

TEST(ShopScreen, RefusalsChangeNothingAndSayWhy) {
  struct Case {
    const char* what;
    Profile profile;
    int (*coins)();  // once the prices are read
    void (*buy)();
    int hint;
  } cases[] = {
      {"set, one coin short", {5, 0, {2, 3, 4, 5, 6}}, [] { return 3 * shopprice[1] - 1; },
       [] { pressbuyset(); }, HINT_NOCOINS},
      {"offer, one coin short", {5, 0}, [] { return shopprice[3] - 1; },
       [] { press(offerx(2), offery); }, HINT_NOCOINS},
      {"offer, all slots full", {5, 0, {}, {0, 1, 2, 3}}, [] { return 100000; },
       [] { press(offerx(1), offery); }, HINT_NOSLOT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openshop(c.profile);
    int coins = players[1].player_coins = c.coins();
    c.buy();
    EXPECT_EQ(players[1].player_coins, coins);
    for (int s = 1; s <= 3; s++) EXPECT_EQ(players[1].player_booster[s], c.profile.slots[s]);
    int owned = 0;
    for (int k = 2; k <= 9; k++) owned += players[1].player_powerup[k];
    EXPECT_EQ(owned, int(c.profile.owned.size()));
    EXPECT_EQ(shophint, c.hint);
    EXPECT_GT(shophinttimer, 0);
  }
}

TEST(ShopScreen, ARefusalStaysInViewWhileThePointerRestsOnAnOffer) {
  struct Case {
    Profile profile;
    int hint;
  } cases[] = {{{5, 0}, HINT_NOCOINS}, {{5, 100000, {}, {0, 1, 2, 3}}, HINT_NOSLOT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    openshop(c.profile);
    press(offerx(1), offery);
    ASSERT_EQ(shophint, c.hint);
    // The pointer stays on the card, which asks for the card's own hint every frame.
    int frames = 0;
    for (; shophint == c.hint && frames < 200; frames++) harness_frames(1);
    EXPECT_GE(frames, 90) << "the refusal is shown for its whole 100 frames";
    EXPECT_LE(frames, 100);
    harness_frames(1);
    EXPECT_EQ(shophint, HINT_OFFER1) << "then the offer's hint comes";
  }
}

TEST(ShopScreen, TheHelpOpensByItselfOnPointThreeEveryTime) {
  struct Case {
    int point;
    bool opens;
  } cases[] = {{3, true}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    openshop({c.point, 100});
    for (int visit = 1; visit <= 2; visit++) {
      harness_until([] { return shopframes >= 49; }, 100);
      ASSERT_EQ(shopframes, 49);
      EXPECT_EQ(popupid, 0);
      harness_frames(1);
      EXPECT_EQ(popupid, c.opens ? POPUP_SHOPHELP : 0) << "visit " << visit;
      if (c.opens) {
        EXPECT_EQ(shopframes, 51);
      }
      harness_frames(60);
      EXPECT_EQ(popupid, c.opens ? POPUP_SHOPHELP : 0) << "it opens once a visit";
      entershop();  // leave and come back
      EXPECT_EQ(popupid, 0) << "entering the shop closes what was open";
    }
  }
}

TEST(ShopScreen, TheHelpShowsItsPicturesAndCloses) {
  openshop({5, 100});
  ASSERT_TRUE(pressbutton(gametext(10, 22)));
  harness_frames(20);
  EXPECT_EQ(popupid, POPUP_SHOPHELP);
  for (int n = 1; n <= 4; n++) {
    bool drawn = false;
    for (const DrawRecord& d : harness_draws())
      drawn |= !d.text && d.image.find("tut" + std::to_string(n) + ".png") != std::string::npos;
    EXPECT_TRUE(drawn) << "help picture " << n;
  }
  const ButtonReport* shopplay = harness_button(gametext(10, 21));
  ASSERT_NE(shopplay, nullptr);
  press(int(shopplay->x), int(shopplay->y));
  EXPECT_EQ(screenstate, SCREEN_SHOP) << "the shop's buttons sleep under the help";
  ASSERT_TRUE(pressbutton(menutext(42, 7)));
  harness_frames(20);
  EXPECT_EQ(popupanim, 0);
  ASSERT_TRUE(pressbutton(gametext(10, 22)));
  harness_frames(20);
  ASSERT_EQ(popupanim, 16);
  harness_key("escape");  // Escape also closes it
  harness_frames(20);
  EXPECT_EQ(popupanim, 0);
}

TEST(ShopScreen, PlaySavesThePlayerAndStartsTheLevel) {
  openshop({7, 10000});
  press(offerx(2), offery);
  ASSERT_EQ(players[1].player_booster[1], EXTRA_SHOTGUN);
  ASSERT_TRUE(pressbutton(gametext(10, 21)));
  harness_until(inlevel, 100);
  ASSERT_TRUE(inlevel());
  EXPECT_EQ(curlevel, 7);
  ASSERT_EQ(readplayerbytes(16, harness_readfile(playerfilename(1))), 0);
  EXPECT_EQ(players[16].player_booster[1], EXTRA_SHOTGUN) << "the purchase is in the save file";
  EXPECT_EQ(players[16].player_coins, 10000 - shopprice[3]);
}

TEST(ShopScreen, BackLeadsToTheMapWithoutSaving) {
  openshop({7, 10000});
  saveplayer(1);
  press(offerx(1), offery);
  ASSERT_TRUE(pressbutton(gametext(10, 20)));
  harness_until([] { return screenstate == SCREEN_MAP; }, 100);
  EXPECT_EQ(screenstate, SCREEN_MAP);
  ASSERT_EQ(readplayerbytes(16, harness_readfile(playerfilename(1))), 0);
  EXPECT_EQ(players[16].player_coins, 10000);
  EXPECT_EQ(players[1].player_booster[1], EXTRA_ZOMBIESLAP) << "kept in the record until a save";
}

TEST(ShopScreen, FrenchButtonsHaveAPictureAndWork) {
  struct Case {
    const char* language;
    int kind;
  } cases[] = {{"EN", 10}, {"FR", 33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    bootmenu({{"texts/language.txt", std::string("language:") + c.language + "\n"}});
    ASSERT_EQ(language, c.language);
    makeprofile({6, 500});
    entershop();
    for (int line = 20; line <= 22; line++) {
      const ButtonReport* b = harness_button(gametext(10, line));
      ASSERT_NE(b, nullptr) << "button 10/" << line;
      EXPECT_EQ(b->kind, c.kind);
      EXPECT_GT(b->hw, textwidthfont(b->label, 9) / 2 + 10) << b->label << " fits its picture";
      EXPECT_GT(b->hh, 20);
    }
    ASSERT_TRUE(pressbutton(gametext(10, 21)));
    harness_until(inlevel, 100);
    EXPECT_TRUE(inlevel()) << "play starts the level";
  }
}

TEST(ShopScreen, DeveloperKeyFillsTheCoinsInDebugModeOnly) {
  struct Case {
    int debug, coins;
  } cases[] = {{0, 12}, {1, 10000}};
  for (const Case& c : cases) {
    openshop({5, 12});
    debugmode = c.debug;
    harness_keydown("f3");
    harness_frames(2);
    harness_keyup("f3");
    harness_frames(1);
    EXPECT_EQ(players[1].player_coins, c.coins) << "debug mode " << c.debug;
  }
}

TEST(ShopScreen, HeaderAndButtonsFollowTheScreenWidth) {
  struct Case {
    int width;
    float scale;
    bool stacked;
  } cases[] = {{1920, 1, false}, {1800, 0.9375f, false}, {1728, 0.9f, false}, {1440, 0.75f, true}};
  openshop({5, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    screenwidth = c.width;
    harness_frames(2);
    int hw = c.width / 2, hh = halfheight;
    const DrawRecord* header = nullptr;
    for (const DrawRecord& d : harness_draws())
      if (!d.text && d.image.find("uiupright") != std::string::npos) header = &d;
    ASSERT_NE(header, nullptr);
    EXPECT_FLOAT_EQ(header->sx, c.scale);
    EXPECT_FLOAT_EQ(header->x, float(c.width)) << "the right half ends at the screen's edge";
    struct Want {
      int line, x, y;
    } wants[] = {{20, c.stacked ? hw : hw - 200, hh + (c.stacked ? 300 : 360)},
                 {21, c.stacked ? hw : hw + 200, hh + (c.stacked ? 400 : 360)},
                 {22, hw, hh + (c.stacked ? 500 : 480)}};
    for (const Want& w : wants) {
      const ButtonReport* b = harness_button(gametext(10, w.line));
      ASSERT_NE(b, nullptr) << "10/" << w.line;
      EXPECT_EQ(int(b->x), w.x) << "10/" << w.line;
      EXPECT_EQ(int(b->y), w.y) << "10/" << w.line;
    }
  }
}

}  // namespace
