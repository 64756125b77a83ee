// The level table and its file: 4 header integers, then 100 records of 1420 little-endian
// 32-bit integers each (card slots, the match-three grid, the level values).
#include "solitaire/levels.h"

#include <cmath>
#include <cstdint>
#include <cstring>

float level_cardx[104][53], level_cardy[104][53];
int level_cardangle[104][53], level_cardkind[104][53];
int level_grid1[151][21][16], level_grid2[151][21][16], level_grid3[151][21][16];
int level_m3star3moves[151], level_m3star2moves[151];
int level_star3cards[151], level_star2cards[151], level_star1cards[151];
int leveltype[201];
int level_m3goal[151], level_cardscovered[151], level_m3movelimit[151];
int roomindex[201];

namespace {

enum { HEADER_INTS = 4, GRID_INTS = 4, SPARE_VALUES = 3 };

// The twelve level values at the end of a record, in file order; null marks the three
// integers that are read and ignored.
int* levelvalue(int l, int k) {
  int* const values[12] = {&level_m3star3moves[l], &level_m3star2moves[l], &level_star3cards[l],
                           &level_star2cards[l],   &leveltype[l],          &level_m3goal[l],
                           &level_cardscovered[l], &level_star1cards[l],   &level_m3movelimit[l],
                           nullptr,                nullptr,                nullptr};
  return values[k];
}

int32_t readint(const unsigned char* p) {
  uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  return int32_t(v);
}

void writeint(char*& out, int32_t v) {
  uint32_t u = uint32_t(v);
  out[0] = char(u & 0xff);
  out[1] = char((u >> 8) & 0xff);
  out[2] = char((u >> 16) & 0xff);
  out[3] = char(u >> 24);
  out += 4;
}

// Grid values are kept one higher than the file holds. The sum wraps like the file's
// 32-bit integers instead of overflowing, so every file value survives a write back.
int plusone(int32_t v) { return int32_t(uint32_t(v) + 1u); }
int minusone(int32_t v) { return int32_t(uint32_t(v) - 1u); }

// A card coordinate back to a file integer. The table holds floats; the integers a file
// holds come back exactly, and anything beyond the 32-bit range is held at its edge.
int32_t floattoint(float f) {
  double d = std::trunc(double(f));
  if (!(d == d)) return 0;
  if (d >= 2147483647.0) return INT32_MAX;
  if (d <= -2147483648.0) return INT32_MIN;
  return int32_t(d);
}

}  // namespace

bool parselevels(const std::string& bytes, std::string& error) {
  if (bytes.size() < size_t(LEVEL_FILE_BYTES)) {
    error = "the level file holds " + std::to_string(bytes.size()) + " bytes, a whole one " +
            std::to_string(int(LEVEL_FILE_BYTES)) + "; the level table is left as it was";
    return false;
  }
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + HEADER_INTS * 4;
  auto next = [&p]() {
    int32_t v = readint(p);
    p += 4;
    return v;
  };
  int rooms = 0;
  for (int l = 1; l <= LEVELS; l++) {
    for (int j = 1; j <= LEVEL_SLOTS; j++) {
      level_cardx[l][j] = float(next());
      level_cardy[l][j] = float(next());
      level_cardangle[l][j] = next();
      level_cardkind[l][j] = next();
    }
    for (int x = 1; x <= GRID_W; x++)
      for (int y = 1; y <= GRID_H; y++) {
        level_grid1[l][x][y] = plusone(next());
        level_grid2[l][x][y] = plusone(next());
        level_grid3[l][x][y] = plusone(next());
        next();  // the fourth integer of a cell is not used
      }
    for (int k = 0; k < 12; k++) {
      int v = next();
      if (int* to = levelvalue(l, k)) *to = v;
    }
    if (leveltype[l] == LEVEL_ROOM) roomindex[l] = ++rooms;
  }
  error.clear();
  return true;
}

std::string levelfilebytes() {
  std::string file(LEVEL_FILE_BYTES, '\0');
  char* out = &file[0];
  for (int i = 0; i < HEADER_INTS; i++) writeint(out, 0);
  for (int l = 1; l <= LEVELS; l++) {
    for (int j = 1; j <= LEVEL_SLOTS; j++) {
      writeint(out, floattoint(level_cardx[l][j]));
      writeint(out, floattoint(level_cardy[l][j]));
      writeint(out, level_cardangle[l][j]);
      writeint(out, level_cardkind[l][j]);
    }
    for (int x = 1; x <= GRID_W; x++)
      for (int y = 1; y <= GRID_H; y++) {
        writeint(out, minusone(level_grid1[l][x][y]));
        writeint(out, minusone(level_grid2[l][x][y]));
        writeint(out, minusone(level_grid3[l][x][y]));
        writeint(out, 0);
      }
    for (int k = 0; k < 12; k++) {
      int* from = levelvalue(l, k);
      writeint(out, from ? *from : 0);
    }
  }
  return file;
}

// Both directions walk the same fields, so that they cannot drift apart: copy(def field,
// table field).
template <class D, class Copy>
static void walkleveldef(D& d, int l, Copy&& copy) {
  copy(d.leveltype, leveltype[l]);
  for (int j = 0; j <= LEVEL_SLOTS; j++) {
    copy(d.level_cardx[j], level_cardx[l][j]);
    copy(d.level_cardy[j], level_cardy[l][j]);
    copy(d.level_cardangle[j], level_cardangle[l][j]);
    copy(d.level_cardkind[j], level_cardkind[l][j]);
  }
  copy(d.level_cardscovered, level_cardscovered[l]);
  copy(d.level_star3cards, level_star3cards[l]);
  copy(d.level_star2cards, level_star2cards[l]);
  copy(d.level_star1cards, level_star1cards[l]);
  for (int x = 0; x <= GRID_W; x++)
    for (int y = 0; y <= GRID_H; y++) {
      copy(d.level_grid1[x][y], level_grid1[l][x][y]);
      copy(d.level_grid2[x][y], level_grid2[l][x][y]);
      copy(d.level_grid3[x][y], level_grid3[l][x][y]);
    }
  copy(d.level_m3goal, level_m3goal[l]);
  copy(d.level_m3movelimit, level_m3movelimit[l]);
  copy(d.level_m3star3moves, level_m3star3moves[l]);
  copy(d.level_m3star2moves, level_m3star2moves[l]);
}

LevelDef leveldef(int level) {
  LevelDef d;
  if (level < 1 || level > LEVELS) return d;
  d.level = level;
  walkleveldef(d, level, [](auto& to, const auto& from) { to = from; });
  return d;
}

void storeleveldef(int level, const LevelDef& def) {
  if (level < 1 || level > LEVELS) return;
  walkleveldef(def, level, [](const auto& from, auto& to) { to = from; });
}

void clearlevels() {
  std::memset(level_cardx, 0, sizeof level_cardx);
  std::memset(level_cardy, 0, sizeof level_cardy);
  std::memset(level_cardangle, 0, sizeof level_cardangle);
  std::memset(level_cardkind, 0, sizeof level_cardkind);
  std::memset(level_grid1, 0, sizeof level_grid1);
  std::memset(level_grid2, 0, sizeof level_grid2);
  std::memset(level_grid3, 0, sizeof level_grid3);
  std::memset(level_m3star3moves, 0, sizeof level_m3star3moves);
  std::memset(level_m3star2moves, 0, sizeof level_m3star2moves);
  std::memset(level_star3cards, 0, sizeof level_star3cards);
  std::memset(level_star2cards, 0, sizeof level_star2cards);
  std::memset(level_star1cards, 0, sizeof level_star1cards);
  std::memset(leveltype, 0, sizeof leveltype);
  std::memset(level_m3goal, 0, sizeof level_m3goal);
  std::memset(level_cardscovered, 0, sizeof level_cardscovered);
  std::memset(level_m3movelimit, 0, sizeof level_m3movelimit);
  std::memset(roomindex, 0, sizeof roomindex);
}
