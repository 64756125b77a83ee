// reviewprofile: writes a profile that has come some way through the game, for the review
// sheet's screens that a new player cannot reach quickly (a late map point, the album with
// stickers, an episode point, the outro). The file is the game's own player file image
// (players/playerrecord.h), so the game reads it as it reads any saved profile.
//
//   reviewprofile USERDIR MAXLEVEL [STICKERS] [EPISODESDONE]
//
// Writes USERDIR/players1.ppp: "Ann", every point below MAXLEVEL won with one to three stars
// (a fixed pattern), the map point at MAXLEVEL (at most 100), the first STICKERS stickers
// placed in the album (default 0), the first EPISODESDONE episodes played (default: those of
// the points below MAXLEVEL), the album help and the map's checklist tour already seen.
// The settings file, which picks slot 1 as the active player, is the script's business.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "players/playerrecord.h"

namespace {

const int episodepoints[9] = {0, 10, 30, 40, 50, 60, 70, 80, 90};
const int LASTPOINT = 100, STICKERS = 20, EPISODES = 8;
const int STICKER_PLACED = 210;  // in its place in the album

int number(const char* text, int lo, int hi) {
  char* end;
  long v = strtol(text, &end, 10);
  if (*end || v < lo || v > hi) {
    fprintf(stderr, "reviewprofile: %s is not a number from %d to %d\n", text, lo, hi);
    exit(2);
  }
  return int(v);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    fprintf(stderr, "usage: reviewprofile USERDIR MAXLEVEL [STICKERS] [EPISODESDONE]\n");
    return 2;
  }
  std::string dir = argv[1];
  int maxlevel = number(argv[2], 1, LASTPOINT + 1);
  int stickers = argc > 3 ? number(argv[3], 0, STICKERS) : 0;
  int episodes = 0;
  while (episodes < EPISODES && episodepoints[episodes + 1] < maxlevel) episodes++;
  if (argc > 4) episodes = number(argv[4], 0, EPISODES);

  const int p = 1;
  clearplayertables();
  resetplayer(p);
  players[p].player_name = "Ann";
  players[p].player_id = 4711;
  players[p].player_coinplan = 1;
  players[p].player_maxlevel = maxlevel;
  players[p].player_mappoint = maxlevel > LASTPOINT ? LASTPOINT : maxlevel;
  players[p].player_stickerhelp = 1;
  players[p].player_maptutorial = maxlevel > 20 ? 450 : 0;
  int starsum = 0;
  for (int n = 1; n < maxlevel && n <= LASTPOINT; n++) {
    players[p].player_stars[n] = 1 + (n * 7) % 3;
    players[p].player_unlocked[n] = 1;
    starsum += players[p].player_stars[n];
  }
  players[p].player_starsum = starsum;
  players[p].player_score = starsum * 1500;
  players[p].player_coins = 150 + starsum * 20;
  // The checklist's reached lines are struck through already (a value of 40 or more).
  for (int i = 1; i <= 9; i++)
    if (maxlevel > (i <= 8 ? 10 * i : LASTPOINT)) players[p].player_mapmilestone[i] = 40;
  for (int e = 1; e <= episodes; e++) players[p].player_episodedone[e] = 1;
  for (int s = 1; s <= stickers; s++) players[p].player_sticker[s] = STICKER_PLACED;
  for (int row = 1; row <= 4; row++)
    if (stickers >= row * 5) players[p].player_stickerpage[row] = 1;

  std::string file = dir + "/players1.ppp";
  std::ofstream out(file, std::ios::binary);
  out << playerbytes(p);
  if (!out.flush()) {
    fprintf(stderr, "reviewprofile: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}
