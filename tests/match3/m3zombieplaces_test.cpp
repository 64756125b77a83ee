// Where the zombies of the shipped match-three levels stand: beside the board, so that
// neither a zombie nor the items it wants hide board cells, and the items they want stay on
// the screen and clear of the top panels, on every screen width the board is drawn at (the
// narrowest, 1440, shifts it least). Measured with the game's own pictures and with the
// bubble positions the drawing itself computes over a whole turn of the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "harness/harness.h"
#include "match3/m3screen.h"
#include "solitaire/levels.h"
#include "ui/ui.h"

namespace {

enum { SCREEN_H = 1080 };
// The widths whose board shift the game knows, with that shift.
struct Screen {
  int width, boardxoff;
};
const Screen screens[] = {{1440, 0}, {1728, 144}, {1920, 240}};
// The panels across the top of the screen with the move bar's star numbers under them.
const float TOP_PANELS = 110;

struct Box {
  float x0, y0, x1, y1;
};

// How far a disc of radius r at (x, y) reaches into the box (negative: it stays clear).
float discinto(float x, float y, float r, const Box& b) {
  float dx = std::max({b.x0 - x, 0.0f, x - b.x1}), dy = std::max({b.y0 - y, 0.0f, y - b.y1});
  return r - std::hypot(dx, dy);
}

bool overlaps(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

struct Zombie {
  int c, r, code;
};

// The level's used cells on the screen and its zombies, from the shipped grid.
void readgrid(int l, int boardxoff, std::vector<Box>& cells, std::vector<Zombie>& zombies) {
  const float half = M3_PITCH / 2.0f;
  for (int r = 1; r <= GRID_H; r++)
    for (int c = 1; c <= GRID_W; c++) {
      int g = level_grid1[l][c][r];
      float x = float(c * M3_PITCH + boardxoff), y = float(r * M3_PITCH - 20);
      if (g >= 1 && g <= 98) cells.push_back({x - half, y - half, x + half, y + half});
      if (g >= 100) zombies.push_back({c, r, g});
    }
}

class ZombiePlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_boot();  // the shipped levels and the zombies' pictures
    for (int l = 1; l <= LEVELS; l++)
      if (leveltype[l] == LEVEL_MATCH3) levels.push_back(l);
    ASSERT_FALSE(levels.empty());
    ASSERT_GT(plat_imagewidth(orderbubbleimage[3]), 0);
    ASSERT_GT(plat_imagewidth(pofbubbleimage), 0);
  }
  std::vector<int> levels;
};

// The speech bubble is a round disc behind the wanted items. Its rim beyond the items may run
// under the board's edge cells (the cells are drawn over it); the zombie and every item it
// wants stay off the cells.
TEST_F(ZombiePlaces, NoZombieNorItsWantedItemsCoverABoardCell) {
  for (const Screen& sc : screens)
  for (int l : levels) {
    std::vector<Box> cells;
    std::vector<Zombie> zombies;
    readgrid(l, sc.boardxoff, cells, zombies);
    for (const Zombie& z : zombies) {
      float x = float(z.c * M3_PITCH + sc.boardxoff), y = float(z.r * M3_PITCH - 20);
      int n = z.code % 100;
      float disc = plat_imagewidth(orderbubbleimage[std::min(n, 3)]) / 2.0f;
      float ring = n == 1 ? 80 : n == 2 ? 95 : 150;  // the wanted items' distance
      float rim = std::max(0.0f, disc - ring - plat_imagewidth(pofbubbleimage) / 2.0f);
      Box body{x, y, x, y};
      for (int k = 1; k <= 5; k++) {
        float w = plat_imagewidth(zombieimage[k]) / 2.0f, h = plat_imageheight(zombieimage[k]) / 2.0f;
        body = {std::min(body.x0, x - w), std::min(body.y0, y - h), std::max(body.x1, x + w),
                std::max(body.y1, y + h)};
      }
      for (const Box& cell : cells) {
        EXPECT_FALSE(overlaps(body, cell)) << "width " << sc.width << " level " << l
                                           << ": the zombie at (" << z.c << ", " << z.r
                                           << ") stands on a cell";
        EXPECT_LE(discinto(x, y, disc, cell), rim)
            << "width " << sc.width << " level " << l << ": the bubble of (" << z.c << ", "
            << z.r << ") covers a cell";
      }
    }
  }
}

// The bubbles of the wanted items where the drawing puts them, over a whole turn of the
// wheel (or the sway of up to three items), on the full-screen layout.
TEST_F(ZombiePlaces, WantedItemsStayOnTheScreenAndOffTheBoardAndThePanels) {
  M3Board& b = match3board;
  float bubble = plat_imagewidth(pofbubbleimage) / 2.0f;
  for (const Screen& sc : screens)
  for (int l : levels) {
    std::vector<Box> cells;
    std::vector<Zombie> zombies;
    readgrid(l, sc.boardxoff, cells, zombies);
    b.boardxoff = sc.boardxoff;
    m3prepare(b, leveldef(l), M3Carry{}, 7);
    ASSERT_EQ(b.ordermax, int(zombies.size())) << "level " << l;
    for (int t = 20; t < 20 + 720; t += 3) {
      for (int s = 1; s <= b.ordermax; s++) b.order[s].timer = t;
      for (int s = 1; s <= 22; s++)
        for (int k = 0; k <= 16; k++) orderbubblex[s][k] = orderbubbley[s][k] = -1e6f;
      drawm3orders();
      for (int s = 1; s <= b.ordermax; s++)
        for (int k = 1; k <= M3_PLACES; k++) {
          float x = orderbubblex[s][k], y = orderbubbley[s][k];
          if (x < -1e5f) continue;
          std::string where = "width " + std::to_string(sc.width) + " level " +
                              std::to_string(l) + ", zombie " + std::to_string(s) +
                              ", item " + std::to_string(k) + " at frame " + std::to_string(t);
          EXPECT_GE(x - bubble, 0) << where;
          EXPECT_LE(x + bubble, sc.width) << where;
          EXPECT_GE(y - bubble, TOP_PANELS) << where;
          EXPECT_LE(y + bubble, SCREEN_H) << where;
          for (const Box& cell : cells) EXPECT_LT(discinto(x, y, bubble, cell), 0) << where;
        }
    }
  }
}

// Two zombies' speech bubbles never lie on each other, and each stays on the screen and under
// the top panels, where the move bar's star numbers would otherwise stand on a pale bubble.
TEST_F(ZombiePlaces, SpeechBubblesStayApartAndOnTheScreen) {
  for (const Screen& sc : screens)
  for (int l : levels) {
    std::vector<Box> cells;
    std::vector<Zombie> zombies;
    readgrid(l, sc.boardxoff, cells, zombies);
    auto disc = [](const Zombie& z) {
      return plat_imagewidth(orderbubbleimage[std::min(z.code % 100, 3)]) / 2.0f;
    };
    for (size_t i = 0; i < zombies.size(); i++) {
      const Zombie& a = zombies[i];
      float ax = float(a.c * M3_PITCH + sc.boardxoff), ay = float(a.r * M3_PITCH - 20);
      std::string where = "width " + std::to_string(sc.width) + " level " + std::to_string(l) +
                          ": zombie " + std::to_string(i + 1);
      EXPECT_GE(ax - disc(a), 0) << where;
      EXPECT_LE(ax + disc(a), sc.width) << where;
      EXPECT_LE(ay + disc(a), SCREEN_H) << where;
      EXPECT_GE(ay - disc(a), TOP_PANELS) << where;
      for (size_t j = i + 1; j < zombies.size(); j++) {
        const Zombie& o = zombies[j];
        float d = std::hypot(float((a.c - o.c) * M3_PITCH), float((a.r - o.r) * M3_PITCH));
        EXPECT_GE(d, disc(a) + disc(o)) << "level " << l << ": zombies " << i + 1 << " and " << j + 1;
      }
    }
  }
}

// The menu button of the match-three screen (Escape's button, drawn over the board) stands
// at (width - 145, 150) on a 1440 screen, below the right panel pushed off it, and at
// (width - 150, 54) elsewhere: it covers no cell of any board.
TEST_F(ZombiePlaces, TheMenuButtonCoversNoCell) {
  for (const Screen& sc : screens)
    for (int l : levels) {
      std::vector<Box> cells;
      std::vector<Zombie> zombies;
      readgrid(l, sc.boardxoff, cells, zombies);
      float bx = sc.width == 1440 ? sc.width - 145.0f : sc.width - 150.0f;
      float by = sc.width == 1440 ? 150.0f : 54.0f;
      float hw = plat_imagewidth(buttonimage[3]) / 2.0f, hh = plat_imageheight(buttonimage[3]) / 2.0f;
      Box button{bx - hw, by - hh, bx + hw, by + hh};
      for (const Box& cell : cells)
        EXPECT_FALSE(overlaps(button, cell))
            << "width " << sc.width << " level " << l << ": the menu button covers the cell at ("
            << cell.x0 << ", " << cell.y0 << ")";
    }
}

}  // namespace
