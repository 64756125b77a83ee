// Damaged, short and missing player files never crash the game or carry bad values into it.
#include <cstdio>
#include <random>

#include "playerfixture.h"

TEST_F(Players, MissingOrShortFileBecomesANewProfileAndIsRewritten) {
  // A run with 9999 writes new profiles for every slot. Three of them are then saved with names
  // and coins, so the test can tell kept profiles from replaced ones.
  loadplayers(9999);
  harness_profile(2).name("Kept").coins(70).save();
  harness_profile(3).name("Short").coins(80).save();
  harness_profile(4).name("Gone").coins(90).save();
  std::string b = file(3);
  struct Case { int slot; size_t size; };
  // Slot 3's bytes are written cut to 100 bytes, to nothing, to one byte short of PLAYER_FILEBYTES
  // and to 4 × 7268 bytes. Slot 4's file is then deleted.
  for (Case c : {Case{3, 100}, Case{5, 0}, Case{6, PLAYER_FILEBYTES - 1}, Case{7, 4 * 7268}})
    ASSERT_TRUE(plat_writefileatomic(playerfilename(c.slot), b.substr(0, c.size)));
  ASSERT_EQ(std::remove(playerfilename(4).c_str()), 0);
  // The in-memory coins are set to 5, so a load that kept them instead of starting fresh would
  // fail the zero-coin check below.
  players[3].player_coins = players[4].player_coins = 5;
  loadplayers(0);
  EXPECT_EQ(players[2].player_name, "Kept");
  EXPECT_EQ(players[2].player_coins, 70);
  for (int p : {3, 4, 5, 6, 7}) {
    EXPECT_EQ(players[p].player_name, "") << p;
    EXPECT_EQ(players[p].player_coins, 0) << p;
    EXPECT_EQ(players[p].board.talon_count, 52) << p;
    // Each damaged or missing slot comes back as a new profile and is rewritten at full size.
    EXPECT_EQ(file(p).size(), size_t(PLAYER_FILEBYTES)) << p;
  }
  EXPECT_TRUE(harness_logcontains("too short"));
  EXPECT_TRUE(harness_logcontains("missing"));
}

TEST_F(Players, NameLongerThanTheFileKeepsTheProgress) {
  harness_profile(2).name("Tom").coins(40).save();
  std::string b = file(2);
  // The int at 7269 holds the name length. A length far past the end of the file still keeps "Tom"
  // and the coins, while a negative length leaves the name empty.
  setintat(b, 7269, 1000000);
  ASSERT_TRUE(plat_writefileatomic(playerfilename(2), b));
  loadplayers(0);
  EXPECT_EQ(players[2].player_name, "Tom");
  EXPECT_EQ(players[2].player_coins, 40);
  setintat(b, 7269, -5);
  ASSERT_TRUE(plat_writefileatomic(playerfilename(2), b));
  loadplayers(0);
  EXPECT_EQ(players[2].player_name, "");
}

// Values the game uses as indexes or states are brought back into range at load.
TEST_F(Players, ProgressValuesAreBroughtIntoRange) {
  int p = 9;
  players[p].player_name = "Zed";
  players[p].player_mappoint = 5000;
  players[p].player_maxlevel = -3;
  players[p].player_cardback = 9;
  players[p].player_coins = -10;
  players[p].player_m3relaxed = 4;
  players[p].player_coinplan = 77;
  players[p].player_stars[10] = 12;
  players[p].player_powerup[3] = 8;
  players[p].player_booster[1] = 5;
  players[p].player_booster[2] = 7;
  players[p].player_sticker[1] = 40;
  players[p].player_sticker[2] = 999;
  players[p].player_sticker[3] = 150;
  players[p].player_sticker[4] = -1;
  players[p].player_mapmilestone[2] = 100;
  players[p].player_starmarks[1] = 300;
  saveplayer(p);
  // The reset makes every checked value come from the saved file. Examples: a map point of 5000
  // comes back as 100, a maxlevel of -3 as 0, 12 stars as 3, and sticker values of 999 and -1 as
  // 210 and 0. Booster 7 and sticker 150 stay as they are.
  resetplayer(p);
  loadplayers(0);
  EXPECT_EQ(players[p].player_mappoint, 100);
  EXPECT_EQ(players[p].player_maxlevel, 0);
  EXPECT_EQ(players[p].player_cardback, 1);
  EXPECT_EQ(players[p].player_coins, 0);
  EXPECT_EQ(players[p].player_m3relaxed, -1);
  EXPECT_EQ(players[p].player_coinplan, 0);
  EXPECT_EQ(players[p].player_stars[10], 3);
  EXPECT_EQ(players[p].player_powerup[3], 1);
  EXPECT_EQ(players[p].player_booster[1], 0);
  EXPECT_EQ(players[p].player_booster[2], 7);
  EXPECT_EQ(players[p].player_sticker[1], 99);
  EXPECT_EQ(players[p].player_sticker[2], 210);
  EXPECT_EQ(players[p].player_sticker[3], 150);
  EXPECT_EQ(players[p].player_sticker[4], 0);
  EXPECT_EQ(players[p].player_mapmilestone[2], 40);
  EXPECT_EQ(players[p].player_starmarks[1], 45);
  EXPECT_EQ(players[p].player_name, "Zed");
  EXPECT_TRUE(harness_logcontains("out of range"));
}

// An unfinished level whose board would be read outside its tables is dropped: the level
// then starts with a new deal, and the rest of the profile stays.
TEST_F(Players, UnplayableUnfinishedLevelIsDropped) {
  struct Case { const char* what; void (*damage)(int p); };
  const Case cases[] = {
      {"card value", [](int p) { players[p].board.card_value[3] = 40; }},
      {"wildcard number", [](int p) { players[p].board.card_value[3] = 124 + 12; }},
      {"suit of a card", [](int p) { players[p].board.card_value[3] = 5; players[p].board.card_suit[3] = 0; }},
      {"pile", [](int p) { players[p].board.card_pile[3] = 201; }},
      {"obstacle", [](int p) { players[p].board.card_obstacle[3] = 250; }},
      {"angle", [](int p) { players[p].board.card_angle[3] = -8000; }},
      {"talon entry", [](int p) { players[p].board.talon[5] = 53; }},
      {"talon count", [](int p) { players[p].board.talon_count = 60; }},
      {"stable card", [](int p) { players[p].board.stable_card = -2; }},
      {"stable rank", [](int p) { players[p].board.stable_rank = 14; }},
      {"undo count", [](int p) { players[p].board.undo_count = 153; }},
      {"undo slot", [](int p) { players[p].board.undo_slot[1] = 60; }},
      {"pile count", [](int p) { players[p].board.pile_count[7] = -9; }},
      {"order size", [](int p) { players[p].m3.player_ordersize[2] = 117; }},
      {"order place", [](int p) { players[p].m3.player_orderitem[2][3] = 6; }},
      {"order look", [](int p) { players[p].m3.player_orderlook[20] = 6; }},
      {"board item", [](int p) { players[p].m3.player_m3board[5][6] = 12; }},
      {"board cell", [](int p) { players[p].m3.player_m3board[5][1] = 6; }},
  };
  int p = 10;
  for (const Case& c : cases) {
    resetplayer(p);
    players[p].player_name = "Uma";
    players[p].player_coins = 321;
    // These fields make the level resumable with a score and one valid card, so only the damaged
    // field is out of range. The checks then show the whole deal is replaced while coins and name
    // stay.
    players[p].adload = 1;
    players[p].player_levelscore = 50;
    players[p].board.card_value[1] = 7;
    players[p].board.card_suit[1] = 2;
    players[p].board.card_pile[1] = 1;
    c.damage(p);
    saveplayer(p);
    resetplayer(p);
    loadplayers(0);
    EXPECT_EQ(players[p].adload, 0) << c.what;
    EXPECT_EQ(players[p].player_levelscore, 0) << c.what;
    EXPECT_EQ(players[p].board.card_value[1], 0) << c.what;
    EXPECT_EQ(players[p].board.talon_count, 52) << c.what;
    EXPECT_EQ(players[p].player_coins, 321) << c.what;
    EXPECT_EQ(players[p].player_name, "Uma") << c.what;
    // A result of 0 means the loaded record needed no further repair.
    EXPECT_EQ(repairplayer(p), 0) << c.what;
  }
}

TEST_F(Players, ActivePlayerOutsideTheSlotsIsDropped) {
  loadplayers(9999);
  // Slots 0 and 16 and values far outside the range leave no active player (-1). Slot 15 is kept.
  for (int bad : {0, 16, 99, -7}) {
    currentplayer = bad;
    loadplayers(0);
    EXPECT_EQ(currentplayer, -1) << bad;
  }
  currentplayer = 15;
  loadplayers(0);
  EXPECT_EQ(currentplayer, 15);
}

// Garbage of every length loads without a crash and leaves only usable values.
TEST_F(Players, RandomBytesLoadIntoUsableRecords) {
  std::mt19937 rng(4);
  for (int round = 0; round < 30; round++) {
    // Every third round writes any length under 40000 bytes. The other rounds write
    // PLAYER_FILEBYTES plus up to 49 bytes.
    size_t n = (round % 3 == 0) ? rng() % 40000 : PLAYER_FILEBYTES + rng() % 50;
    std::string b(n, '\0');
    // One byte in four takes any value, and the rest are 0, 1 or 2, so many values sit near or
    // inside valid ranges.
    for (auto& ch : b) ch = char(rng() % 4 == 0 ? rng() : rng() % 3);
    ASSERT_TRUE(plat_writefileatomic(playerfilename(1), b));
    loadplayers(0);
    // After the load, nothing is left to repair, and the name is already in its trimmed form.
    EXPECT_EQ(repairplayer(1), 0);
    EXPECT_EQ(players[1].player_name, trimname(players[1].player_name));
  }
}
