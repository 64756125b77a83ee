// Small solitaire levels and boards for the rules tests. Layout positions are in editor
// units (2.8 pixels each), as a level file holds them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ruleslog.h"
#include "solitaire/autoplay.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"

struct SlotDef {
  float x, y;
  int angle = 0, kind = KIND_CARD;
};

// Level `level` becomes a solitaire level holding these slots in order (1, 2, ...).
inline void setlevel(int level, std::initializer_list<SlotDef> slots, int covered = 0) {
  leveltype[level] = LEVEL_SOLITAIRE;
  level_cardscovered[level] = covered;
  int j = 1;
  for (const SlotDef& s : slots) {
    level_cardx[level][j] = s.x;
    level_cardy[level][j] = s.y;
    level_cardangle[level][j] = s.angle;
    level_cardkind[level][j] = s.kind;
    j++;
  }
}

// Columns of cards: `piles` columns 100 units (280 pixels) apart, `perpile` cards in each
// listed bottom first, 12 units (33 pixels) further down each.
inline void pilelayout(int level, int piles, int perpile, int covered = 0) {
  leveltype[level] = LEVEL_SOLITAIRE;
  level_cardscovered[level] = covered;
  int j = 1;
  for (int p = 0; p < piles; p++)
    for (int k = 0; k < perpile && j <= LEVEL_SLOTS; k++, j++) {
      level_cardx[level][j] = 60 + 100 * p;
      level_cardy[level][j] = 60 + 12 * k;
      level_cardangle[level][j] = 0;
      level_cardkind[level][j] = KIND_CARD;
    }
}

// Three peaks of four rows, the bottom row listed first: the bottom cards lie 140 pixels
// apart (just touching), and each card of a higher row lies on two cards of the row below,
// so that it covers both. 28 cards.
inline void peaklayout(int level) {
  leveltype[level] = LEVEL_SOLITAIRE;
  struct Row {
    float x0;
    std::vector<int> at;
  } rows[4] = {{40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
               {65, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
               {90, {0, 1, 3, 4, 6, 7}},
               {115, {0, 3, 6}}};
  int j = 1;
  for (int r = 0; r < 4; r++)
    for (int i : rows[r].at) {
      level_cardx[level][j] = rows[r].x0 + 50 * i;
      level_cardy[level][j] = 220 - 20 * r;
      level_cardangle[level][j] = 0;
      level_cardkind[level][j] = KIND_CARD;
      j++;
    }
}

// All 52 slots in four fans of turned cards (-60 to 60 degrees), with specials and
// obstacles at every fifth slot.
inline void fanlayout(int level, int covered = 4) {
  leveltype[level] = LEVEL_SOLITAIRE;
  level_cardscovered[level] = covered;
  const int kinds[] = {KIND_RAVEN, KIND_WILDCARD, KIND_CANNON, KIND_GOLD50, KIND_JOKER,
                       KIND_CHAIN, KIND_DOUBLECHAIN, KIND_MACHETE, KIND_JUNGLE, KIND_GOLD100};
  for (int j = 1; j <= LEVEL_SLOTS; j++) {
    int fan = (j - 1) / 13, i = (j - 1) % 13;
    level_cardx[level][j] = 50 + 120 * fan + 6 * i;
    level_cardy[level][j] = 80 + 9 * i;
    level_cardangle[level][j] = -60 + 10 * i;
    level_cardkind[level][j] = j % 5 == 0 ? kinds[(j / 5) % 10] : KIND_CARD;
  }
}

inline Board dealt(int level, uint64_t seed, int maplevel = 2) {
  Board b;
  DealParams d;
  d.maplevel = maplevel;
  d.maxlevel = 30;
  d.stickers = 20;
  newboard(b, leveldef(level), d, seed);
  settleboard(b);
  return b;
}

// A board laid by hand: the listed values lie in slots 1, 2, ..., each alone in its pile,
// 300 pixels apart, free and face up; play is running and the stable at rest.
inline Board handboard(std::initializer_list<int> values, int stablecard, int stablerank) {
  Board b;
  int s = 1;
  for (int v : values) {
    BoardCard& c = b.card[s];
    c.value = v;
    c.suit = 1;
    c.homex = c.x = 300 * s;
    c.homey = c.y = 400;
    c.pile = s;
    c.layer = 1;
    c.free = c.faceup = c.placed = 1;
    c.turn = TURN_FACEUP;
    c.dealt = 90;
    c.order = s;
    b.pilecount[s] = 1;
    b.pilex[s] = c.homex;
    b.piley[s] = c.homey;
    s++;
  }
  b.piletotal = s - 1;
  b.stablecard = b.stableshown = stablecard;
  b.stablerank = stablerank;
  b.stableflip = STABLE_ATREST;
  b.gamestat = GAME_PLAYING;
  b.taloncount = 1;
  computecover(b);
  return b;
}

// The rules' log lines while it lives.
struct LogCapture {
  static std::vector<std::pair<std::string, std::string>>& lines() {
    static std::vector<std::pair<std::string, std::string>> l;
    return l;
  }
  LogCapture() {
    lines().clear();
    ruleslog = [](const std::string& level, const std::string& message) {
      lines().emplace_back(level, message);
    };
  }
  ~LogCapture() { ruleslog = nullptr; }
  std::vector<std::string> messages() const {
    std::vector<std::string> m;
    for (auto& l : lines()) m.push_back(l.second);
    return m;
  }
  bool has(const std::string& message) const {
    for (auto& l : lines())
      if (l.second == message) return true;
    return false;
  }
};

std::vector<BoardEvent> inline takeall(Board& b) {
  BoardEvent e[BOARD_EVENTS];
  int n = takeevents(b, e, BOARD_EVENTS);
  return std::vector<BoardEvent>(e, e + n);
}

inline int countevents(const std::vector<BoardEvent>& events, int kind) {
  int n = 0;
  for (const BoardEvent& e : events) n += e.kind == kind;
  return n;
}

// Every test starts from an empty level table and a silent log.
class Solitaire : public ::testing::Test {
 protected:
  void SetUp() override {
    clearlevels();
    ruleslog = nullptr;
  }
  void TearDown() override {
    clearlevels();
    ruleslog = nullptr;
  }
};
