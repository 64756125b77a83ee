// Match-three with the keyboard and the gamepad: the cursor over the cells, a move made by
// picking an item and pressing the direction of its neighbour, a pick let go, the cursor
// stopping at the board's edge, and the mouse hiding it.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/settings.h"
#include "m3fixture.h"
#include "match3/m3player.h"
#include "match3/m3screen.h"
#include "players/players.h"
#include "solitaire/levelfixture.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {

bool inlevel() { return screenstate == SCREEN_LEVEL && fadestate == 1; }

// Level 7: a small board of five by five cells with moss under its middle row.
void bootsettled() {
  HarnessOptions o;
  o.args = {"--data", fixturedata(fixturelevelfile([] {
              m3fixturelevel(7,
                             {"", "", "", "...ooooo", "...ooooo", "...mmmmm", "...ooooo",
                              "...ooooo"},
                             0, 60, 40, 20);
            })),
            "--level", "7"};
  harness_boot(o);
  harness_until([] { return popupid == POPUP_M3MOVES; }, 3000);
  if (currentplayer >= 1) players[currentplayer].player_m3relaxed = 0;
  closepopup();
  harness_until([] {
    const M3Board& b = match3board;
    return popupanim == 0 && levelframes > 151 && m3settled(b) && b.matchdelay == 0 &&
           b.stilldelay == 0;
  }, 900);
  ASSERT_TRUE(inlevel());
}

void press(const std::string& ev) {
  harness_script(ev.find("pad") == 0 ? "paddown 1 " + ev.substr(4) : "keydown " + ev);
  harness_frames(1);
  harness_script(ev.find("pad") == 0 ? "padup 1 " + ev.substr(4) : "keyup " + ev);
  harness_frames(2);
}

// Moves the cursor onto cell c with the arrow keys (or the pad's D-pad), row by row.
void cursorto(int c, const std::string& pfx) {
  const M3Board& b = match3board;
  for (int i = 0; i < 20 && m3cursorcell != c; i++) {
    int dx = b.cell[c].x - b.cell[m3cursorcell].x, dy = b.cell[c].y - b.cell[m3cursorcell].y;
    press(pfx + (dy < 0 ? "up" : dy > 0 ? "down" : dx < 0 ? "left" : "right"));
  }
  ASSERT_EQ(m3cursorcell, c);
}

std::string direction(int from, int to) {
  const M3Board& b = match3board;
  int dx = b.cell[to].x - b.cell[from].x, dy = b.cell[to].y - b.cell[from].y;
  return dy < 0 ? "up" : dy > 0 ? "down" : dx < 0 ? "left" : "right";
}

}  // namespace

TEST(M3Cursor, AMoveIsMadeByPickingAnItemAndPressingTheWayOfItsNeighbour) {
  struct Case {
    const char* device;
    std::string prefix, confirm;
  } cases[] = {{"keyboard", "", "enter"}, {"keyboard", "", "space"}, {"gamepad", "pad ", "pad a"}};
  for (const Case& c : cases) {
    bootsettled();
    harness_script("padadd 1 Test Pad");
    harness_frames(1);
    M3Choice ch;
    ASSERT_TRUE(m3choosemove(match3board, ch));
    if (ch.bomb) continue;  // a fresh small board has a plain move first
    int from = match3board.item[ch.a].cell, to = match3board.item[ch.b].cell;
    int moves = match3board.moves;
    press(c.prefix + "down");  // shows the cursor
    ASSERT_EQ(m3cursorshown, 1) << c.device;
    cursorto(from, c.prefix);
    press(c.confirm);
    EXPECT_EQ(match3board.swapa, ch.a) << c.device << ": the item is picked";
    press(c.prefix + direction(from, to));  // with an item picked, a direction swaps
    harness_frames(60);
    EXPECT_EQ(match3board.moves, moves + 1) << c.device << ": the swap made a move";
  }
}

TEST(M3Cursor, APickedItemIsLetGoByPressingItAgainAndTheMouseHidesTheCursor) {
  bootsettled();
  press("down");
  int at = m3cursorcell;
  ASSERT_NE(at, 0);
  for (int i = 0; i < 8; i++) press("left");  // stops at the board's edge
  EXPECT_TRUE(match3board.cell[m3cursorcell].exists);
  EXPECT_LT(match3board.cell[m3cursorcell].x, match3board.cell[at].x);
  press("enter");
  EXPECT_NE(match3board.swapa, 0);
  press("enter");
  EXPECT_EQ(match3board.swapa, 0) << "pressed again, the item is let go";
  harness_move(100, 100);
  harness_frames(2);
  EXPECT_EQ(m3cursorshown, 0);
}
