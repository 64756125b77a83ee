// The player record as data: new-profile values, the byte image of a save file and back.
//
// A file is the 7268 integers of walkplayer (32-bit little-endian), then the length of the
// trimmed name and its bytes (ISO 8859-1).
#include <cstdint>

#include "players/booking.h"
#include "players/playerlayout.h"
#include "players/playerrecord.h"

static bool anyslot(int p) { return p >= 0 && p < PLAYER_SLOTS; }

std::string trimname(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (unsigned char)s[a] <= 32) a++;
  while (b > a && (unsigned char)s[b - 1] <= 32) b--;
  return s.substr(a, b - a);
}

void clearplayertables() {
  for (int p = 0; p < PLAYER_SLOTS; p++) {
    players[p] = PlayerRecord{};
    ledgeropen(p);
  }
}

// The values outside the file (index 0 of every table, the wildcards 1 and 10, the order
// slots 21 and 22) start at zero.
void resetplayer(int p) {
  if (!anyslot(p)) return;
  players[p] = PlayerRecord{};
  walkplayer(players[p], [](int& value, int def, int) { value = def; });
  ledgeropen(p);
}

void makeprofile(int p, int id, const std::string& name) {
  if (!anyslot(p)) return;
  resetplayer(p);
  players[p].player_id = id;
  players[p].player_name = name;
}

void renameplayer(int p, const std::string& name) {
  if (anyslot(p)) players[p].player_name = name;
}

void sumstars(int p) {
  if (!anyslot(p)) return;
  int sum = 0;
  for (int l = 1; l <= 200; l++) sum += players[p].player_stars[l];
  players[p].player_starsum = sum;
}

void choosecoinplan(int p, int plan) {
  if (anyslot(p)) players[p].player_coinplan = plan;
}

void choosem3limit(int p, int relaxed) {
  if (anyslot(p)) players[p].player_m3relaxed = relaxed;
}

void restartplayer(int p) {
  if (!anyslot(p)) return;
  std::string name = players[p].player_name;
  int id = players[p].player_id, mode = players[p].player_m3mode;
  int r6 = players[p].player_profilereserved[6], r9 = players[p].player_profilereserved[9];
  int r30 = players[p].player_profilereserved[30];
  resetplayer(p);
  players[p].player_name = name;
  players[p].player_id = id;
  players[p].player_m3mode = mode;
  players[p].player_profilereserved[6] = r6;
  players[p].player_profilereserved[9] = r9;
  players[p].player_profilereserved[30] = r30;
}

void resetlevelstate(int p) {
  if (!anyslot(p)) return;
  walkplayer(players[p], [](int& value, int def, int group) {
    switch (group) {
      case GROUP_CARDS: case GROUP_PILES: case GROUP_DECK: case GROUP_ORDERS:
      case GROUP_M3BOARD: case GROUP_UNDOHEAD: case GROUP_UNDO:
        value = def;
        break;
      default:
        break;
    }
  });
  players[p].adload = 0;
  players[p].player_levelscore = players[p].player_levelcoins = 0;
  players[p].player_wildcardused = players[p].player_undoused = 0;
  players[p].player_m3moves = players[p].player_m3collected = 0;
}

std::string playerbytes(int p) {
  std::string out;
  if (!anyslot(p)) return out;
  std::string name = trimname(players[p].player_name);
  out.reserve(PLAYER_FILEBYTES + name.size());
  auto put = [&out](int32_t v) {
    uint32_t u = (uint32_t)v;
    for (int k = 0; k < 4; k++) out.push_back((char)((u >> (8 * k)) & 0xff));
  };
  walkplayer(players[p], [&](int& value, int, int) { put(value); });
  put((int32_t)name.size());
  out += name;
  return out;
}

static int32_t getint(const std::string& b, size_t at) {
  uint32_t u = 0;
  for (int k = 0; k < 4; k++) u |= (uint32_t)(unsigned char)b[at + k] << (8 * k);
  return (int32_t)u;
}

int readplayerbytes(int p, const std::string& bytes) {
  if (!anyslot(p)) return 1;
  resetplayer(p);
  if (bytes.size() < (size_t)PLAYER_FILEBYTES) return 1;
  size_t at = 0;
  walkplayer(players[p], [&](int& value, int, int) {
    value = getint(bytes, at);
    at += 4;
  });
  ledgeropen(p);
  int32_t len = getint(bytes, at);
  at += 4;
  if (len < 1) return 0;
  size_t left = bytes.size() - at;
  bool cut = (size_t)len > left;
  players[p].player_name = trimname(bytes.substr(at, cut ? left : (size_t)len));
  return cut ? 2 : 0;
}

