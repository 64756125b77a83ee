// Player records: new profiles, and reading and writing the save files.
//
// A file is the 7268 integers of walkplayer (32-bit little-endian), then the length of the
// trimmed name and its bytes (ISO 8859-1). Saves go through plat_writefileatomic, so a crash
// in the middle of a save leaves the old file or the new one, never a mix.
#include "core/core.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "solitaire/solitaire.h"

static bool isslot(int p) { return p >= 1 && p <= maxplayers; }

std::string playerfilename(int p) {
  return userpath + "players" + std::to_string(p) + ".ppp";
}

void saveplayer(int p) {
  if (!isslot(p)) {
    writelog("s", "saveplayer: no player slot " + std::to_string(p));
    return;
  }
  // Only a solitaire game in play is kept to be resumed: a room or a match-three level
  // starts over, whatever another level left in the level screen's state.
  if (p == currentplayer && solitaireunfinished()) {
    keepunfinished(p, levelscore, levelcoins);
    writelog("d", "save");
  }
  std::string path = playerfilename(p);
  if (!plat_writefileatomic(path, playerbytes(p)))
    writelog("s", "saveplayer: could not write " + path + ", the previous save is kept");
}

// A slot whose file is missing or too short becomes a new profile, written at once so that
// the folder holds all fifteen files again.
static void newprofilefile(int p, const char* why) {
  writelog("s", std::string("loadplayers: ") + why + " " + playerfilename(p) +
                    ", the slot starts as a new profile");
  resetplayer(p);
  saveplayer(p);
}

void loadplayers(int mode) {
  if (mode == 9999)
    for (int p = 1; p <= maxplayers; p++) {
      resetplayer(p);
      saveplayer(p);
    }
  for (int p = 1; p <= maxplayers; p++) {
    std::string bytes;
    if (!plat_readfile(playerfilename(p), bytes)) {
      newprofilefile(p, "missing");
      continue;
    }
    int got = readplayerbytes(p, bytes);
    if (got == 1) {
      newprofilefile(p, "too short");
      continue;
    }
    if (got == 2) writelog("s", "loadplayers: name cut short in " + playerfilename(p));
    int fixed = repairplayer(p);
    if (fixed > 0)
      writelog("s", "loadplayers: " + std::to_string(fixed) + " values out of range in " +
                        playerfilename(p));
  }
  // The settings may name a slot that does not exist; every player table would be read
  // outside its bounds with it.
  if (currentplayer != -1 && !isslot(currentplayer)) currentplayer = -1;
}
