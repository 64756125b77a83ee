// A temporary user folder for the player records, and helpers to look at the files written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/profiles.h"
#include "platform/platform.h"
#include "players/playerlayout.h"
#include "players/players.h"
#include "ui/ui.h"

extern int gamestat, levelscore, levelcoins;

// Fixture shared by the player tests; each test starts from empty slots and no active player in a
// fresh temporary folder.
class Players : public ::testing::Test {
 protected:
  void SetUp() override {
    // The harness is booted once per process, without its main loop; later tests reuse that boot
    // and only reset state.
    static bool booted = false;
    if (!booted) {
      HarnessOptions opt;
      opt.startloop = false;
      harness_boot(opt);
      booted = true;
    }
    // The trailing slash matters because file names are appended directly, as in userpath +
    // "settings.txt".
    userpath = harness_tempdir() + "/";
    for (int p = 0; p < PLAYER_SLOTS; p++) resetplayer(p);
    currentplayer = -1;
    screenstate = 0;
    gamestat = 0;
    entryfromplay = 0;
    previousplayer = -1;
    popupid = popupanim = 0;
    popupdir = 1;
    // Drains the typed-character queue until it reports 0, so characters left by an earlier test
    // never reach a name entry.
    while (plat_getchar() != 0) {
    }
  }

  static std::string file(int p) {
    std::string bytes;
    plat_readfile(playerfilename(p), bytes);
    return bytes;
  }
  // Every integer of slot p in file order.
  static std::vector<int> record(int p) {
    std::vector<int> v;
    walkplayer(players[p], [&](int& value, int, int) { v.push_back(value); });
    return v;
  }
  // Reads a little-endian 32-bit integer: index 1 covers bytes 0..3, index 3 bytes 8..11; bytes
  // must hold at least 4 * index.
  static int32_t intat(const std::string& bytes, int index) {  // 1-based, as the layout counts
    uint32_t u = 0;
    for (int k = 0; k < 4; k++) u |= uint32_t((unsigned char)bytes[4 * (index - 1) + k]) << (8 * k);
    return int32_t(u);
  }
  // Inverse of intat: v = 258 at index 2 writes bytes 4..7 as 2, 1, 0, 0.
  static void setintat(std::string& bytes, int index, int32_t v) {
    for (int k = 0; k < 4; k++) bytes[4 * (index - 1) + k] = char((uint32_t(v) >> (8 * k)) & 0xff);
  }
};
