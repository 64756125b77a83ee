// Player files: the layout, new profiles, saving a running level and reading it back.
#include <random>

#include "playerfixture.h"
#include "solitaire/solitaire.h"

TEST_F(Players, FirstRunWritesFifteenNewProfiles) {
  loadplayers(9999);
  for (int p = 1; p <= maxplayers; p++) {
    std::string bytes = file(p);
    ASSERT_EQ(bytes.size(), size_t(PLAYER_FILEBYTES)) << "players" << p << ".ppp";
    EXPECT_EQ(intat(bytes, 7269), 0);  // empty name
  }
  EXPECT_EQ(plat_fileexists(userpath + "players16.ppp"), 0);
  EXPECT_EQ(plat_fileexists(userpath + "players0.ppp"), 0);
  // The defaults of a new profile, at their places in the file.
  std::string b = file(7);
  EXPECT_EQ(intat(b, 4), 3);       // match-three mode
  EXPECT_EQ(intat(b, 6), 1);       // reserved
  EXPECT_EQ(intat(b, 7), -9999);   // id
  EXPECT_EQ(intat(b, 14), 1);      // card back
  EXPECT_EQ(intat(b, 15), 1);      // reserved
  EXPECT_EQ(intat(b, 19), 1);      // card back again
  EXPECT_EQ(intat(b, 24), -1);     // move limit not asked yet
  EXPECT_EQ(intat(b, 2244 + 3), 52);  // talon count in the deal block
  EXPECT_EQ(player_m3relaxed[7], -1);
  EXPECT_EQ(talon_count[7], 52);
  EXPECT_EQ(firstdraw[7], 1);
  EXPECT_EQ(player_name[7], "");
}

TEST_F(Players, NameIsStoredTrimmedWithItsTrimmedLength) {
  player_name[3] = "  \tAnn Lee \t ";
  saveplayer(3);
  std::string b = file(3);
  EXPECT_EQ(intat(b, 7269), 7);
  EXPECT_EQ(b.size(), size_t(PLAYER_FILEBYTES + 7));
  EXPECT_EQ(b.substr(PLAYER_FILEBYTES), "Ann Lee");
  player_name[3] = "x";
  loadplayers(0);
  EXPECT_EQ(player_name[3], "Ann Lee");
}

TEST_F(Players, NameKeepsLatin1Bytes) {
  player_name[2] = "J\xF6rg \xC9mile";  // Jörg Émile, one byte a character
  saveplayer(2);
  loadplayers(0);
  EXPECT_EQ(player_name[2], "J\xF6rg \xC9mile");
}

TEST_F(Players, SecondCardBackValueWins) {
  player_name[4] = "Kim";
  saveplayer(4);
  std::string b = file(4);
  setintat(b, 14, 3);
  setintat(b, 19, 2);
  ASSERT_TRUE(plat_writefileatomic(playerfilename(4), b));
  loadplayers(0);
  EXPECT_EQ(player_cardback[4], 2);
  saveplayer(4);
  EXPECT_EQ(intat(file(4), 14), 2);
  EXPECT_EQ(intat(file(4), 19), 2);
}

TEST_F(Players, WildcardsOneAndTenAreNotKept) {
  for (int k = 1; k <= 10; k++) player_powerup[5][k] = 1;
  saveplayer(5);
  EXPECT_EQ(intat(file(5), 2225 + 2), 1);  // wildcard 2 is the first value of its block
  loadplayers(0);
  EXPECT_EQ(player_powerup[5][1], 0);
  EXPECT_EQ(player_powerup[5][10], 0);
  for (int k = 2; k <= 9; k++) EXPECT_EQ(player_powerup[5][k], 1) << k;
}

// A save while a solitaire level is being played marks it as resumable with the running
// score and coins; a save anywhere else does not.
TEST_F(Players, SaveDuringRunningLevelResumesTheSameBoard) {
  int p = 6;
  currentplayer = p;
  player_name[p] = "Ria";
  std::mt19937 rng(7);
  for (int i = 1; i <= 30; i++) {
    card_value[p][i] = 1 + int(rng() % 13);
    card_suit[p][i] = 1 + int(rng() % 4);
    card_pile[p][i] = 1 + int(rng() % 20);
    card_homex[p][i] = int(rng() % 1400);
    card_homey[p][i] = int(rng() % 900);
    card_angle[p][i] = int(rng() % 60) - 30;
    card_layer[p][i] = 1 + int(rng() % 4);
    card_faceup[p][i] = int(rng() % 2);
  }
  for (int i = 1; i <= 22; i++) talon[p][i] = 1 + int(rng() % 52);
  talon_count[p] = 17;
  stable_card[p] = 27;
  stable_rank[p] = 1;
  undo_count[p] = 2;
  undo_card[p][1] = 27;
  undo_kind[p][1] = 2;
  undo_first[p][1] = 1;
  undo_card[p][2] = 14;
  undo_kind[p][2] = 1;
  undo_slot[p][2] = 4;
  undo_rank[p][2] = 1;

  // Only a solitaire game in play is kept: not on the map, not while dealing, not another
  // player's, and never a room or a match-three level, whatever a solitaire game left in the
  // level screen's state.
  struct Case { int screen, type, stat, saved, adloadafter; };
  const Case cases[] = {{13, LEVEL_SOLITAIRE, 2, 6, 0}, {12, LEVEL_SOLITAIRE, 1, 6, 0},
                        {12, LEVEL_SOLITAIRE, 2, 7, 0}, {12, LEVEL_ROOM, 2, 6, 0},
                        {12, LEVEL_MATCH3, 2, 6, 0},    {12, LEVEL_SOLITAIRE, 2, 6, 1}};
  for (const Case& c : cases) {
    adload[p] = 0;
    screenstate = c.screen;
    curlevel = 5;
    leveltype[5] = c.type;
    leveldone = 0;
    gamestat = solitaireboard.gamestat = c.stat;
    solitaireboard.gameresult = RESULT_RUNNING;
    levelscore = 1234;
    levelcoins = 345;
    if (c.saved == 7) currentplayer = 7;
    saveplayer(p);
    currentplayer = p;
    EXPECT_EQ(adload[p], c.adloadafter) << c.screen << " " << c.type << " " << c.stat << " "
                                        << c.saved;
  }
  EXPECT_EQ(player_levelscore[p], 1234);
  EXPECT_EQ(player_levelcoins[p], 345);
  EXPECT_TRUE(harness_logcontains("save"));
  std::vector<int> before = record(p);
  resetplayer(p);
  loadplayers(0);
  EXPECT_EQ(record(p), before);
  EXPECT_EQ(adload[p], 1);
  EXPECT_EQ(player_name[p], "Ria");
}

// Every field goes to the file and comes back, whatever it holds.
TEST_F(Players, EveryFieldRoundTripsWithRandomValues) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 20; round++) {
    int p = 1 + round % maxplayers;
    walkplayer(p, [&](int& value, int, int) { value = int32_t(rng()); });
    std::string name;
    int len = 1 + int(rng() % 30);
    for (int k = 0; k < len; k++) name.push_back(char(33 + rng() % 223));
    player_name[p] = name;
    std::vector<int> before = record(p);
    saveplayer(p);
    std::string b = file(p);
    ASSERT_EQ(b.size(), size_t(PLAYER_FILEBYTES) + name.size());
    EXPECT_EQ(b, playerbytes(p));
    resetplayer(p);
    ASSERT_EQ(readplayerbytes(p, b), 0);
    EXPECT_EQ(record(p), before) << "round " << round;
    EXPECT_EQ(player_name[p], name);
  }
}

// The same through loadplayers, with values the game can use, so that nothing is repaired.
TEST_F(Players, ValidRecordsLoadUnchanged) {
  std::mt19937 rng(99);
  for (int p = 1; p <= maxplayers; p++) {
    walkplayer(p, [&](int& value, int, int) { value = int32_t(rng()); });
    player_name[p] = "P" + std::to_string(p);
    repairplayer(p);
    EXPECT_EQ(repairplayer(p), 0) << "a repaired record needs no second repair";
    saveplayer(p);
  }
  std::vector<std::vector<int>> before;
  for (int p = 1; p <= maxplayers; p++) before.push_back(record(p));
  for (int p = 1; p <= maxplayers; p++) resetplayer(p);
  loadplayers(0);
  for (int p = 1; p <= maxplayers; p++) EXPECT_EQ(record(p), before[p - 1]) << p;
}

TEST_F(Players, LayoutHasItsFixedSize) {
  int n = 0, groups = 0, last = 0;
  walkplayer(1, [&](int&, int, int group) {
    n++;
    if (group != last) groups++;
    EXPECT_GE(group, last);
    last = group;
  });
  EXPECT_EQ(n, PLAYER_FILEINTS);
  EXPECT_EQ(groups, 18);
}

TEST_F(Players, RestartKeepsNameIdAndModeOnly) {
  int p = 2;
  walkplayer(p, [](int& value, int, int) { value = 5; });
  player_name[p] = "Ola";
  restartplayer(p);
  EXPECT_EQ(player_name[p], "Ola");
  EXPECT_EQ(player_id[p], 5);
  EXPECT_EQ(player_m3mode[p], 5);
  EXPECT_EQ(player_profilereserved[p][6], 5);
  EXPECT_EQ(player_profilereserved[p][9], 5);
  EXPECT_EQ(player_profilereserved[p][30], 5);
  EXPECT_EQ(player_profilereserved[p][15], 1);
  EXPECT_EQ(player_score[p], 0);
  EXPECT_EQ(player_coins[p], 0);
  EXPECT_EQ(player_maxlevel[p], 0);
  EXPECT_EQ(player_stars[p][1], 0);
  EXPECT_EQ(talon_count[p], 52);
  EXPECT_EQ(player_reserved[p][PLAYER_RESERVED - 1], 0);
}

// A save that cannot be written keeps the old file, logs it and lets the game go on.
TEST_F(Players, FailedSaveKeepsTheOldFile) {
  makeprofile(8, "Old", 50);
  std::string old = file(8);
  std::string folder = userpath;
  userpath = folder + "missing-folder/";
  player_coins[8] = 999;
  saveplayer(8);
  EXPECT_TRUE(harness_logcontains("could not write"));
  userpath = folder;
  EXPECT_EQ(file(8), old);
  saveplayer(0);   // slots 0 and 16 never reach a file
  saveplayer(16);
  saveplayer(-1);
  EXPECT_EQ(plat_fileexists(userpath + "players0.ppp"), 0);
  EXPECT_EQ(plat_fileexists(userpath + "players16.ppp"), 0);
  EXPECT_EQ(plat_fileexists(userpath + "players-1.ppp"), 0);
}
