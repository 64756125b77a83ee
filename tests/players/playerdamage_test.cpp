// Damaged, short and missing player files never crash the game or carry bad values into it.
#include <cstdio>
#include <random>

#include "playerfixture.h"

TEST_F(Players, MissingOrShortFileBecomesANewProfileAndIsRewritten) {
  loadplayers(9999);
  makeprofile(2, "Kept", 70);
  makeprofile(3, "Short", 80);
  makeprofile(4, "Gone", 90);
  std::string b = file(3);
  struct Case { int slot; size_t size; };
  for (Case c : {Case{3, 100}, Case{5, 0}, Case{6, PLAYER_FILEBYTES - 1}, Case{7, 4 * 7268}})
    ASSERT_TRUE(plat_writefileatomic(playerfilename(c.slot), b.substr(0, c.size)));
  ASSERT_EQ(std::remove(playerfilename(4).c_str()), 0);
  player_coins[3] = player_coins[4] = 5;
  loadplayers(0);
  EXPECT_EQ(player_name[2], "Kept");
  EXPECT_EQ(player_coins[2], 70);
  for (int p : {3, 4, 5, 6, 7}) {
    EXPECT_EQ(player_name[p], "") << p;
    EXPECT_EQ(player_coins[p], 0) << p;
    EXPECT_EQ(talon_count[p], 52) << p;
    EXPECT_EQ(file(p).size(), size_t(PLAYER_FILEBYTES)) << p;
  }
  EXPECT_TRUE(harness_logcontains("too short"));
  EXPECT_TRUE(harness_logcontains("missing"));
}

TEST_F(Players, NameLongerThanTheFileKeepsTheProgress) {
  makeprofile(2, "Tom", 40);
  std::string b = file(2);
  setintat(b, 7269, 1000000);
  ASSERT_TRUE(plat_writefileatomic(playerfilename(2), b));
  loadplayers(0);
  EXPECT_EQ(player_name[2], "Tom");
  EXPECT_EQ(player_coins[2], 40);
  setintat(b, 7269, -5);
  ASSERT_TRUE(plat_writefileatomic(playerfilename(2), b));
  loadplayers(0);
  EXPECT_EQ(player_name[2], "");
}

// Values the game uses as indexes or states are brought back into range at load.
TEST_F(Players, ProgressValuesAreBroughtIntoRange) {
  int p = 9;
  player_name[p] = "Zed";
  player_mappoint[p] = 5000;
  player_maxlevel[p] = -3;
  player_cardback[p] = 9;
  player_coins[p] = -10;
  player_m3relaxed[p] = 4;
  player_coinplan[p] = 77;
  player_stars[p][10] = 12;
  player_powerup[p][3] = 8;
  player_booster[p][1] = 5;
  player_booster[p][2] = 7;
  player_sticker[p][1] = 40;
  player_sticker[p][2] = 999;
  player_sticker[p][3] = 150;
  player_sticker[p][4] = -1;
  player_mapmilestone[p][2] = 100;
  player_starmarks[p][1] = 300;
  saveplayer(p);
  resetplayer(p);
  loadplayers(0);
  EXPECT_EQ(player_mappoint[p], 100);
  EXPECT_EQ(player_maxlevel[p], 0);
  EXPECT_EQ(player_cardback[p], 1);
  EXPECT_EQ(player_coins[p], 0);
  EXPECT_EQ(player_m3relaxed[p], -1);
  EXPECT_EQ(player_coinplan[p], 0);
  EXPECT_EQ(player_stars[p][10], 3);
  EXPECT_EQ(player_powerup[p][3], 1);
  EXPECT_EQ(player_booster[p][1], 0);
  EXPECT_EQ(player_booster[p][2], 7);
  EXPECT_EQ(player_sticker[p][1], 99);
  EXPECT_EQ(player_sticker[p][2], 210);
  EXPECT_EQ(player_sticker[p][3], 150);
  EXPECT_EQ(player_sticker[p][4], 0);
  EXPECT_EQ(player_mapmilestone[p][2], 40);
  EXPECT_EQ(player_starmarks[p][1], 45);
  EXPECT_EQ(player_name[p], "Zed");
  EXPECT_TRUE(harness_logcontains("out of range"));
}

// An unfinished level whose board would be read outside its tables is dropped: the level
// then starts with a new deal, and the rest of the profile stays.
TEST_F(Players, UnplayableUnfinishedLevelIsDropped) {
  struct Case { const char* what; void (*damage)(int p); };
  const Case cases[] = {
      {"card value", [](int p) { card_value[p][3] = 40; }},
      {"wildcard number", [](int p) { card_value[p][3] = 124 + 12; }},
      {"suit of a card", [](int p) { card_value[p][3] = 5; card_suit[p][3] = 0; }},
      {"pile", [](int p) { card_pile[p][3] = 201; }},
      {"obstacle", [](int p) { card_obstacle[p][3] = 250; }},
      {"angle", [](int p) { card_angle[p][3] = -8000; }},
      {"talon entry", [](int p) { talon[p][5] = 53; }},
      {"talon count", [](int p) { talon_count[p] = 60; }},
      {"stable card", [](int p) { stable_card[p] = -2; }},
      {"stable rank", [](int p) { stable_rank[p] = 14; }},
      {"undo count", [](int p) { undo_count[p] = 153; }},
      {"undo slot", [](int p) { undo_slot[p][1] = 60; }},
      {"pile count", [](int p) { pile_count[p][7] = -9; }},
      {"order size", [](int p) { player_ordersize[p][2] = 117; }},
      {"order place", [](int p) { player_orderitem[p][2][3] = 6; }},
      {"order look", [](int p) { player_orderlook[p][20] = 6; }},
      {"board item", [](int p) { player_m3board[p][5][6] = 12; }},
      {"board cell", [](int p) { player_m3board[p][5][1] = 6; }},
  };
  int p = 10;
  for (const Case& c : cases) {
    resetplayer(p);
    player_name[p] = "Uma";
    player_coins[p] = 321;
    adload[p] = 1;
    player_levelscore[p] = 50;
    card_value[p][1] = 7;
    card_suit[p][1] = 2;
    card_pile[p][1] = 1;
    c.damage(p);
    saveplayer(p);
    resetplayer(p);
    loadplayers(0);
    EXPECT_EQ(adload[p], 0) << c.what;
    EXPECT_EQ(player_levelscore[p], 0) << c.what;
    EXPECT_EQ(card_value[p][1], 0) << c.what;
    EXPECT_EQ(talon_count[p], 52) << c.what;
    EXPECT_EQ(player_coins[p], 321) << c.what;
    EXPECT_EQ(player_name[p], "Uma") << c.what;
    EXPECT_EQ(repairplayer(p), 0) << c.what;
  }
}

TEST_F(Players, ActivePlayerOutsideTheSlotsIsDropped) {
  loadplayers(9999);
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
    size_t n = (round % 3 == 0) ? rng() % 40000 : PLAYER_FILEBYTES + rng() % 50;
    std::string b(n, '\0');
    for (auto& ch : b) ch = char(rng() % 4 == 0 ? rng() : rng() % 3);
    ASSERT_TRUE(plat_writefileatomic(playerfilename(1), b));
    loadplayers(0);
    EXPECT_EQ(repairplayer(1), 0);
    EXPECT_EQ(player_name[1], trimname(player_name[1]));
  }
}
