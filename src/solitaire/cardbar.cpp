// The card bar of the left panel: how much of the board is cleared, and the three star marks
// that show how many cards may be left for one, two and three stars. A mark reached lights
// up and turns into a full star. The help's card-bar page draws the same bar in miniature.
#include <algorithm>
#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "menu/menu.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"

enum {
  BAR_CELLS10 = 34,    // at most 34 ten-pixel cells, the rest pixel by pixel
  BAR_Y = 40, MARK_Y = 38, STAR_Y = 83, NUMBER_Y = 70,
  COUNT_X = 150, COUNT_Y = 65,  // the cards left: on their own plate under the coin count
  MARK_GLOWFROM = 1, MARK_STARFROM = 21, MARK_DONE = 45
};

float cardbarfill = 0;

void resetcardbar() { cardbarfill = 0; }

// The bar's length for `remaining` of `dealt` cards: a thousandth-exact share of its length.
int cardbartarget(int dealt, int remaining) {
  if (dealt <= 0) return 0;
  if (remaining <= 0) return CARDBAR_LENGTH;
  long perthousand = CARDBAR_LENGTH * 1000L / dealt;
  return int(std::trunc(perthousand * (dealt - remaining) / 1000.0));
}

int starmarkx(int dealt, int threshold) {
  if (dealt <= 0) return CARDBAR_LEFT;
  long perthousand = CARDBAR_LENGTH * 1000L / dealt;
  return int(std::trunc(perthousand * (dealt - threshold) / 1000.0 + CARDBAR_LEFT));
}

// The filled part, with the panel's top-left corner at (ox, oy): ten-pixel cells first, then
// single columns; the last column once more, additively, as the bar's bright edge.
void drawcardbarfill(float ox, float oy, int fill) {
  fill = std::clamp(fill, 0, int(CARDBAR_LENGTH));
  int tens = std::min(fill / 10, int(BAR_CELLS10));
  for (int i = 1; i <= tens; i++)
    drawimgframe(cardbarstrip10, ox + 10 * i + CARDBAR_LEFT - 9, oy + BAR_Y, i - 1, 35);
  for (int i = 10 * tens + 1; i <= fill; i++)
    drawimgframe(cardbarstrip1, ox + i + CARDBAR_LEFT, oy + BAR_Y, i - 1, 354);
  if (fill > 10 * tens) {
    plat_setblend(BLEND_ADD);
    drawimgframe(cardbarstrip1, ox + fill + CARDBAR_LEFT, oy + BAR_Y, fill - 1, 354);
    plat_setblend(BLEND_ALPHA);
  }
}

// One star mark at x (panel coordinates) for `threshold` cards left, its state `mark`: 0 not
// reached (the empty star), 1..45 the frames since it was reached (a glow pulses once, and
// from frame 21 the full star fades in).
void drawstarmark(float ox, float oy, int x, int threshold, int mark) {
  float mx = ox + x;
  drawimg(cardlineimage, mx, oy + MARK_Y);
  if (mark == 0) drawimg(staremptyimage, mx, oy + STAR_Y);
  float a = plat_getalpha();
  if (mark >= MARK_GLOWFROM) {
    plat_setblend(BLEND_ADD);
    setalphaclamped(a * sindeg(mark * 180.0f / MARK_DONE));
    drawimgrotscaled(glow2image, mx, oy + STAR_Y, 0, 0.3f, 0.3f, 0);
    plat_setblend(BLEND_ALPHA);
  }
  if (mark >= MARK_STARFROM) {
    setalphaclamped(a * (mark - MARK_STARFROM + 1) / float(MARK_DONE - MARK_STARFROM + 1));
    drawimg(starfullimage, mx, oy + STAR_Y);
  }
  plat_setalpha(a);
  drawtext(std::to_string(threshold), mx - 2, oy + NUMBER_Y, 3, 3);
}

// A reached mark counts its frames; one not reached yet is reached when no more than its
// threshold of cards is left (and then sounds). Returns the new state.
int stepstarmark(int mark, int remaining, int threshold, float soundx) {
  if (mark >= MARK_GLOWFROM) return std::min(mark + 1, int(MARK_DONE));
  if (remaining > threshold) return 0;
  playsfx(SFX_CARDBARSTAR, soundx);
  return MARK_GLOWFROM;
}

void drawcardbar() {
  const Board& b = solitaireboard;
  int n = b.boarddealt, r = b.cardsremaining;
  bool dealing = b.gamestat == GAME_DEALING;
  float target = dealing ? 0.0f : float(cardbartarget(n, r));
  if (dealing) {
    cardbarfill = 0;
  } else {
    // A tenth of the way each frame, and on even frames a pixel more, so that it arrives.
    cardbarfill += (target - cardbarfill) * 0.1f;
    if (framecount % 2 == 0) {
      if (cardbarfill < target) cardbarfill = std::min(target, cardbarfill + 1);
      else if (cardbarfill > target) cardbarfill = std::max(target, cardbarfill - 1);
    }
  }
  drawcardbarfill(0, 0, int(cardbarfill));
  if (!dealing)
    drawtext(std::to_string(r) + " " + gametext(3, r == 1 ? 12 : 11), COUNT_X, COUNT_Y, 3, 1);

  int p = currentplayer;
  bool player = p >= 1 && p <= maxplayers;
  const int thresholds[4] = {0, level_star1cards[curlevel], level_star2cards[curlevel],
                             level_star3cards[curlevel]};
  for (int j = 1; j <= 3; j++) {
    int x = starmarkx(n, thresholds[j]);
    int mark = player ? players[p].player_starmarks[j] : 0;
    if (player && !dealing && n > 0) {
      mark = stepstarmark(mark, r, thresholds[j], float(x));
      setstarmark(p, j, mark);
    }
    drawstarmark(0, 0, x, thresholds[j], mark);
  }
}
