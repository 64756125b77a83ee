// The combo bar of the right panel: the best streak of the level, which the result screen
// turns into the coin multiplier. It is empty up to a streak of 4 and full from 12; a new
// record flashes it with sparks, a streak short of the record shows as a faint ghost.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"

enum {
  COMBO_LENGTH = 382, COMBO_CELLS = 19, COMBO_CELLW = 20, COMBO_Y = 60,
  COMBO_FROMRIGHT = 721, LABEL_FROMRIGHT = 536, ANIM_FRAMES = 60, SPARK_FRAMES = 40,
  SPARK_GLOW = 5  // the sparks' glow picture
};

float combofill = 0;
int comborecordtimer = 0, comboghosttimer = 0, comboghostlength = 0;

void resetcombobar() {
  combofill = 0;
  comborecordtimer = comboghosttimer = comboghostlength = 0;
}

int combotarget(int beststreak) {
  return std::clamp(int(std::trunc((beststreak - 4) * COMBO_LENGTH * 0.125)), 0,
                    int(COMBO_LENGTH));
}

void combobarrecord() { comborecordtimer = 1; }
void combobarghost(int n) {
  comboghosttimer = 1;
  comboghostlength = combotarget(n);
}

float panelright() { return screenwidth == 1440 ? 1750.0f : float(screenwidth); }

namespace {

// The developer's keys: a digit sets the best streak (0 stands for 20). They change what
// the level pays, so only the developer keys' mode lets them act.
void streakkeys() {
  static const int keys[10] = {PK_0, PK_1, PK_2, PK_3, PK_4, PK_5, PK_6, PK_7, PK_8, PK_9};
  for (int d = 0; d <= 9; d++) {
    if (plat_keyhits(keys[d]) == 0 || debugmode != 1) continue;
    int best = d == 0 ? 20 : d;
    solitaireboard.beststreak = best;  // the record keeps it with the board
  }
}

// The fill of `length` pixels from x0: whole when full, else in 20-pixel cells, one per 19
// pixels of length (the cells run a little ahead of the marker head).
void drawfill(float x0, float length, float sy) {
  float y = COMBO_Y - (sy - 1) * COMBO_CELLW * 0.5f;  // a taller fill stays centred
  if (length >= COMBO_LENGTH) {
    drawimgrotscaled(combofillimage, x0, y, 0, 1, sy, 0);
    return;
  }
  int cells = std::min(int(length) / COMBO_CELLS, int(COMBO_CELLS));
  for (int i = 0; i < cells; i++)
    drawimgrotscaled(combofillstrip, x0 + COMBO_CELLW * i, y, 0, 1, sy, i);
}

void drawrecord(float x0) {
  int t = comborecordtimer;
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * sindeg(3.0f * t));
  drawfill(x0, combofill, 1.5f);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
  if (t <= SPARK_FRAMES && rnd(1, 5) == 1)
    spawneffect(x0 + combofill, COMBO_Y + 10, EFFECT_GLOWPARTICLE + SPARK_GLOW,
                rnd(-30, 30) * 0.1f, rnd(-60, -20) * 0.1f);
}

void drawghost(float x0) {
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * 0.5f * (1 - comboghosttimer / float(ANIM_FRAMES)));
  drawfill(x0, float(comboghostlength), 1.1f);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}

}  // namespace

void drawcombobar() {
  streakkeys();
  float right = panelright(), x0 = right - COMBO_FROMRIGHT;
  float target = float(combotarget(solitaireboard.beststreak));
  // A tenth of the way each frame and a pixel more.
  combofill += (target - combofill) * 0.1f;
  if (combofill < target) combofill = std::min(target, combofill + 1);
  else if (combofill > target) combofill = std::max(target, combofill - 1);
  drawfill(x0, combofill, 1);
  if (comborecordtimer > 0) {
    drawrecord(x0);
    if (++comborecordtimer >= ANIM_FRAMES) comborecordtimer = 0;
  }
  if (comboghosttimer > 0) {
    drawghost(x0);
    if (++comboghosttimer >= ANIM_FRAMES) comboghosttimer = 0;
  }
  drawimg(headimage, x0 + combofill + 5, COMBO_Y);
  drawtext(gametext(3, 13), right - LABEL_FROMRIGHT, 17, 3, 1);
}
