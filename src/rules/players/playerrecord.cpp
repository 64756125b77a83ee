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

// Order slots the file does not keep (the map clears slots up to 22).
static void clearunkeptorders(int p) {
  for (int i = 21; i < ORDER_SLOTS; i++) {
    player_ordersize[p][i] = player_orderx[p][i] = player_ordery[p][i] = 0;
    player_ordertimer[p][i] = player_orderlook[p][i] = 0;
    for (int k = 0; k < 17; k++)
      player_orderitem[p][i][k] = player_orderdone[p][i][k] = player_orderarmor[p][i][k] =
          player_orderplacereserved[p][i][k] = 0;
    for (int k = 0; k < 6; k++) player_orderreserved[p][i][k] = 0;
  }
}

void clearplayertables() {
  for (int p = 0; p < PLAYER_SLOTS; p++) {
    walkplayer(p, [](int& value, int, int) { value = 0; });
    player_name[p].clear();
    player_powerup[p][1] = player_powerup[p][10] = 0;
    clearunkeptorders(p);
    ledgeropen(p);
  }
}

void resetplayer(int p) {
  if (!anyslot(p)) return;
  walkplayer(p, [](int& value, int def, int) { value = def; });
  player_name[p].clear();
  player_powerup[p][1] = player_powerup[p][10] = 0;  // not in the file
  clearunkeptorders(p);
  ledgeropen(p);
}

void makeprofile(int p, int id, const std::string& name) {
  if (!anyslot(p)) return;
  resetplayer(p);
  player_id[p] = id;
  player_name[p] = name;
}

void renameplayer(int p, const std::string& name) {
  if (anyslot(p)) player_name[p] = name;
}

void sumstars(int p) {
  if (!anyslot(p)) return;
  int sum = 0;
  for (int l = 1; l <= 200; l++) sum += player_stars[p][l];
  player_starsum[p] = sum;
}

void choosecoinplan(int p, int plan) {
  if (anyslot(p)) player_coinplan[p] = plan;
}

void choosem3limit(int p, int relaxed) {
  if (anyslot(p)) player_m3relaxed[p] = relaxed;
}

void restartplayer(int p) {
  if (!anyslot(p)) return;
  std::string name = player_name[p];
  int id = player_id[p], mode = player_m3mode[p];
  int r6 = player_profilereserved[p][6], r9 = player_profilereserved[p][9];
  int r30 = player_profilereserved[p][30];
  resetplayer(p);
  player_name[p] = name;
  player_id[p] = id;
  player_m3mode[p] = mode;
  player_profilereserved[p][6] = r6;
  player_profilereserved[p][9] = r9;
  player_profilereserved[p][30] = r30;
}

void resetlevelstate(int p) {
  if (!anyslot(p)) return;
  walkplayer(p, [](int& value, int def, int group) {
    switch (group) {
      case GROUP_CARDS: case GROUP_PILES: case GROUP_DECK: case GROUP_ORDERS:
      case GROUP_M3BOARD: case GROUP_UNDOHEAD: case GROUP_UNDO:
        value = def;
        break;
      default:
        break;
    }
  });
  adload[p] = 0;
  player_levelscore[p] = player_levelcoins[p] = 0;
  player_wildcardused[p] = player_undoused[p] = 0;
  player_m3moves[p] = player_m3collected[p] = 0;
}

std::string playerbytes(int p) {
  std::string out;
  if (!anyslot(p)) return out;
  std::string name = trimname(player_name[p]);
  out.reserve(PLAYER_FILEBYTES + name.size());
  auto put = [&out](int32_t v) {
    uint32_t u = (uint32_t)v;
    for (int k = 0; k < 4; k++) out.push_back((char)((u >> (8 * k)) & 0xff));
  };
  walkplayer(p, [&](int& value, int, int) { put(value); });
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
  walkplayer(p, [&](int& value, int, int) {
    value = getint(bytes, at);
    at += 4;
  });
  ledgeropen(p);
  int32_t len = getint(bytes, at);
  at += 4;
  if (len < 1) return 0;
  size_t left = bytes.size() - at;
  bool cut = (size_t)len > left;
  player_name[p] = trimname(bytes.substr(at, cut ? left : (size_t)len));
  return cut ? 2 : 0;
}

