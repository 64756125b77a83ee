// Profiles as a test needs them, built in one statement:
//
//   harness_profile(1).name("Wren").maxlevel(12).mappoint(12).current();
//
// starts slot 1 as a new profile, sets what the test names and makes it the active player;
// save() writes its file as an earlier session would have left it.
#pragma once

#include <string>

#include "core/settings.h"
#include "players/players.h"

struct HarnessProfile {
  int slot;
  PlayerRecord& rec() const { return players[slot]; }
  const HarnessProfile& name(const std::string& n) const { rec().player_name = n; return *this; }
  const HarnessProfile& coins(int c) const { rec().player_coins = c; return *this; }
  const HarnessProfile& maxlevel(int l) const { rec().player_maxlevel = l; return *this; }
  const HarnessProfile& mappoint(int m) const { rec().player_mappoint = m; return *this; }
  const HarnessProfile& adload(int a) const { rec().adload = a; return *this; }
  const HarnessProfile& current() const { currentplayer = slot; return *this; }
  const HarnessProfile& save() const { saveplayer(slot); return *this; }
};

inline HarnessProfile harness_profile(int slot = 1) {
  resetplayer(slot);
  return HarnessProfile{slot};
}
