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
  EXPECT_EQ(players[7].player_m3relaxed, -1);
  EXPECT_EQ(players[7].board.talon_count, 52);
  EXPECT_EQ(players[7].board.firstdraw, 1);
  EXPECT_EQ(players[7].player_name, "");
}

TEST_F(Players, NameIsStoredTrimmedWithItsTrimmedLength) {
  players[3].player_name = "  \tAnn Lee \t ";
  saveplayer(3);
  std::string b = file(3);
  EXPECT_EQ(intat(b, 7269), 7);
  EXPECT_EQ(b.size(), size_t(PLAYER_FILEBYTES + 7));
  EXPECT_EQ(b.substr(PLAYER_FILEBYTES), "Ann Lee");
  players[3].player_name = "x";
  loadplayers(0);
  EXPECT_EQ(players[3].player_name, "Ann Lee");
}

TEST_F(Players, NameKeepsLatin1Bytes) {
  players[2].player_name = "J\xF6rg \xC9mile";  // Jörg Émile, one byte a character
  saveplayer(2);
  loadplayers(0);
  EXPECT_EQ(players[2].player_name, "J\xF6rg \xC9mile");
}

TEST_F(Players, SecondCardBackValueWins) {
  players[4].player_name = "Kim";
  saveplayer(4);
  std::string b = file(4);
  setintat(b, 14, 3);
  setintat(b, 19, 2);
  ASSERT_TRUE(plat_writefileatomic(playerfilename(4), b));
  loadplayers(0);
  EXPECT_EQ(players[4].player_cardback, 2);
  saveplayer(4);
  EXPECT_EQ(intat(file(4), 14), 2);
  EXPECT_EQ(intat(file(4), 19), 2);
}

TEST_F(Players, WildcardsOneAndTenAreNotKept) {
  for (int k = 1; k <= 10; k++) players[5].player_powerup[k] = 1;
  saveplayer(5);
  EXPECT_EQ(intat(file(5), 2225 + 2), 1);  // wildcard 2 is the first value of its block
  loadplayers(0);
  EXPECT_EQ(players[5].player_powerup[1], 0);
  EXPECT_EQ(players[5].player_powerup[10], 0);
  for (int k = 2; k <= 9; k++) EXPECT_EQ(players[5].player_powerup[k], 1) << k;
}

// A save while a solitaire level is being played marks it as resumable with the running
// score and coins; a save anywhere else does not.
TEST_F(Players, SaveDuringRunningLevelResumesTheSameBoard) {
  int p = 6;
  currentplayer = p;
  players[p].player_name = "Ria";
  std::mt19937 rng(7);
  for (int i = 1; i <= 30; i++) {
    players[p].board.card_value[i] = 1 + int(rng() % 13);
    players[p].board.card_suit[i] = 1 + int(rng() % 4);
    players[p].board.card_pile[i] = 1 + int(rng() % 20);
    players[p].board.card_homex[i] = int(rng() % 1400);
    players[p].board.card_homey[i] = int(rng() % 900);
    players[p].board.card_angle[i] = int(rng() % 60) - 30;
    players[p].board.card_layer[i] = 1 + int(rng() % 4);
    players[p].board.card_faceup[i] = int(rng() % 2);
  }
  for (int i = 1; i <= 22; i++) players[p].board.talon[i] = 1 + int(rng() % 52);
  players[p].board.talon_count = 17;
  players[p].board.stable_card = 27;
  players[p].board.stable_rank = 1;
  players[p].board.undo_count = 2;
  players[p].board.undo_card[1] = 27;
  players[p].board.undo_kind[1] = 2;
  players[p].board.undo_first[1] = 1;
  players[p].board.undo_card[2] = 14;
  players[p].board.undo_kind[2] = 1;
  players[p].board.undo_slot[2] = 4;
  players[p].board.undo_rank[2] = 1;

  // Only a solitaire game in play is kept: not on the map, not while dealing, not another
  // player's, and never a room or a match-three level, whatever a solitaire game left in the
  // level screen's state.
  struct Case { int screen, type, stat, saved, adloadafter; };
  const Case cases[] = {{13, LEVEL_SOLITAIRE, 2, 6, 0}, {12, LEVEL_SOLITAIRE, 1, 6, 0},
                        {12, LEVEL_SOLITAIRE, 2, 7, 0}, {12, LEVEL_ROOM, 2, 6, 0},
                        {12, LEVEL_MATCH3, 2, 6, 0},    {12, LEVEL_SOLITAIRE, 2, 6, 1}};
  for (const Case& c : cases) {
    players[p].adload = 0;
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
    EXPECT_EQ(players[p].adload, c.adloadafter) << c.screen << " " << c.type << " " << c.stat << " "
                                        << c.saved;
  }
  EXPECT_EQ(players[p].player_levelscore, 1234);
  EXPECT_EQ(players[p].player_levelcoins, 345);
  EXPECT_TRUE(harness_logcontains("save"));
  std::vector<int> before = record(p);
  resetplayer(p);
  loadplayers(0);
  EXPECT_EQ(record(p), before);
  EXPECT_EQ(players[p].adload, 1);
  EXPECT_EQ(players[p].player_name, "Ria");
}

// Every field goes to the file and comes back, whatever it holds.
TEST_F(Players, EveryFieldRoundTripsWithRandomValues) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 20; round++) {
    int p = 1 + round % maxplayers;
    walkplayer(players[p], [&](int& value, int, int) { value = int32_t(rng()); });
    std::string name;
    int len = 1 + int(rng() % 30);
    for (int k = 0; k < len; k++) name.push_back(char(33 + rng() % 223));
    players[p].player_name = name;
    std::vector<int> before = record(p);
    saveplayer(p);
    std::string b = file(p);
    ASSERT_EQ(b.size(), size_t(PLAYER_FILEBYTES) + name.size());
    EXPECT_EQ(b, playerbytes(p));
    resetplayer(p);
    ASSERT_EQ(readplayerbytes(p, b), 0);
    EXPECT_EQ(record(p), before) << "round " << round;
    EXPECT_EQ(players[p].player_name, name);
  }
}

// The same through loadplayers, with values the game can use, so that nothing is repaired.
TEST_F(Players, ValidRecordsLoadUnchanged) {
  std::mt19937 rng(99);
  for (int p = 1; p <= maxplayers; p++) {
    walkplayer(players[p], [&](int& value, int, int) { value = int32_t(rng()); });
    players[p].player_name = "P" + std::to_string(p);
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
  walkplayer(players[1], [&](int&, int, int group) {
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
  walkplayer(players[p], [](int& value, int, int) { value = 5; });
  players[p].player_name = "Ola";
  restartplayer(p);
  EXPECT_EQ(players[p].player_name, "Ola");
  EXPECT_EQ(players[p].player_id, 5);
  EXPECT_EQ(players[p].player_m3mode, 5);
  EXPECT_EQ(players[p].player_profilereserved[6], 5);
  EXPECT_EQ(players[p].player_profilereserved[9], 5);
  EXPECT_EQ(players[p].player_profilereserved[30], 5);
  EXPECT_EQ(players[p].player_profilereserved[15], 1);
  EXPECT_EQ(players[p].player_score, 0);
  EXPECT_EQ(players[p].player_coins, 0);
  EXPECT_EQ(players[p].player_maxlevel, 0);
  EXPECT_EQ(players[p].player_stars[1], 0);
  EXPECT_EQ(players[p].board.talon_count, 52);
  EXPECT_EQ(players[p].player_reserved[PLAYER_RESERVED - 1], 0);
}

// A save that cannot be written keeps the old file, logs it and lets the game go on.
TEST_F(Players, FailedSaveKeepsTheOldFile) {
  harness_profile(8).name("Old").coins(50).save();
  std::string old = file(8);
  std::string folder = userpath;
  userpath = folder + "missing-folder/";
  players[8].player_coins = 999;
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
