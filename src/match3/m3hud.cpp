// The panels of a match-three level: the level's coins, the menu button, the ground still to
// clear, the orders still wanted, and the move bar with its star markers.
#include <algorithm>
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "match3/m3screen.h"
#include "menu/menu.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
// The star markers sit on the bar's lower edge and their numbers just under them
// inside the panel (on the sky below it they were hard to read).
enum { BAR_LENGTH = 350, MARKER_Y = 19, NUMBER_Y = 31 };
// The moves used: centred on their own plate under the coin count, where the move bar's fill
// cannot run under them.
enum { MOVES_X = 158, MOVES_Y = 57 };
bool hasplayer() { return currentplayer >= 1 && currentplayer <= maxplayers; }
}  // namespace

void drawmovesbar(float x, float y, int limit, int star2, int star3, int used) {
  if (limit <= 0) return;
  int target = int(BAR_LENGTH - (float(used) / limit) * BAR_LENGTH);
  movebarpos = int(movebarpos - (movebarpos - target) * 0.1f);
  if (framecount % 5 == 0) movebarpos += movebarpos < target ? 1 : movebarpos > target ? -1 : 0;
  movebarpos = std::clamp(movebarpos, 0, int(BAR_LENGTH));
  // From the used part's end to the bar's right end: pixel cells up to the next ten, then
  // ten-pixel cells.
  int from = BAR_LENGTH - movebarpos, tens = (from + 9) / 10 * 10;
  for (int i = from + 1; i <= std::min(tens, int(BAR_LENGTH)); i++)
    drawimgframe(movesbarstrip1, x + i, y, i - 1, BAR_LENGTH);
  for (int i = tens / 10 + 1; i <= BAR_LENGTH / 10; i++)
    drawimgframe(movesbarstrip10, x + 10 * i - 5, y, i - 1, BAR_LENGTH / 10);
  const int values[4] = {0, limit, star2, star3};
  float a = plat_getalpha();
  for (int j = 1; j <= 3; j++) {
    int p = int(float(values[j]) / limit * BAR_LENGTH);
    int mark = hasplayer() ? players[currentplayer].player_starmarks[j] : 20;
    if (j > 1 && p + 1 < from) {
      if (mark > 0 && --mark == 18) playsfx(SFX_STARDISAPPEAR, x + p);
    } else {
      mark = 20;
    }
    if (hasplayer()) setstarmark(currentplayer, j, mark);
    drawimg(staremptyimage, x + p, y + MARKER_Y);
    if (mark > 0) {
      setalphaclamped(a * mark * 0.05f);
      drawimg(starfullimage, x + p, y + MARKER_Y);
      plat_setalpha(a);
    }
    drawtext(std::to_string(values[j]), x + p, y + NUMBER_Y, 3, 1);
  }
}

void drawm3hud() {
  M3Board& b = match3board;
  float rx = float(screenwidth == 1440 ? screenwidth + 310 : screenwidth);
  drawimg(m3uileftimage, 0, 0);
  drawimg(m3uirightimage, rx, 0);
  drawtext(std::to_string(int(levelcoins * winmultiplier)), 150, 20, 3, 1);
  float bx = screenwidth == 1440 ? float(screenwidth - 145) : float(screenwidth - 150);
  float by = screenwidth == 1440 ? 150.0f : 54.0f;
  bool open = popupanim == 0 && activegroup == 1 && leveldone == 0 && pausestate == -1;
  bool clicked = buttonclicked(bx, by, BUTTON_TEXT, 1, gametext(3, 3));
  if (open && (clicked || (key_escape == 1 && escapedelay == 30))) openpopup(POPUP_INGAME);
  drawtext(std::to_string(b.goalcells) + " " + gametext(6, 1), rx - 600, 19, 2, 1);
  int wanted = b.goal - std::min(b.collected, b.goal);
  drawtext(std::to_string(wanted) + " " + gametext(6, 2), rx - 350, 17, 2, 1);
  if (b.relaxed == 0) {
    int used = std::min(b.moves, b.movelimit);
    drawmovesbar(257, 39, b.movelimit, b.star2, b.star3, used);
    drawtext(std::to_string(used) + " " + gametext(6, 3), MOVES_X, MOVES_Y, 3, 1);
  } else {
    // Without the limit the plate still counts the moves played, rather than stay empty.
    drawtext(std::to_string(b.moves) + " " + gametext(6, 3), MOVES_X, MOVES_Y, 3, 1);
    drawtext(gametext(6, 11), 432, 20, 3, 1);
  }
}
