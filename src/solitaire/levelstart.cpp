// --level N: the loading screen hands over straight to map point N of the active profile,
// so that a level can be played and tested without going through the menu and the map.
#include "core/core.h"
#include "core/options.h"
#include "core/settings.h"
#include "map/map.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"

namespace {
bool isslot(int p) { return p >= 1 && p <= maxplayers; }
bool hasname(int p) { return !players[p].player_name.empty(); }

// The profile to play with: the active one, else the first one there is, else a new one in
// the first free slot, named as the name entry names a player who types nothing.
int launchprofile() {
  if (isslot(currentplayer) && hasname(currentplayer)) return currentplayer;
  for (int s = 1; s <= maxplayers; s++)
    if (hasname(s)) return s;
  int s = 1;
  while (s < NEWPLAYER_SLOTS && hasname(s)) s++;
  std::string name = trimname(menutext(5, 5));
  makeprofile(s, rnd(0, 100000), name.empty() ? "Player" : name);
  writelog("i", "--level: new profile " + players[s].player_name + " in slot " + std::to_string(s));
  return s;
}
}  // namespace

bool startlaunchlevel() {
  int n = launch.level;
  if (n <= 0) return false;
  if (n > LEVELS) {
    writelog("s", "--level " + std::to_string(n) + ": the map has points 1 to 100");
    return false;
  }
  int p = launchprofile();
  currentplayer = p;
  // Another point than the one left unfinished: that level is given up, as on the map.
  if (players[p].adload > 0 && players[p].player_mappoint != n) discardunfinished(p);
  choosemappoint(p, n);
  maplevel = n;
  savesettings(0);
  saveplayer(p);
  instgame();
  return true;
}
