// The powers of the extra cards as the player sees them: the zombie slap, the shotgun and the
// zombie blaster wait for the card aimed at (with the pointer, or the keyboard's focus and
// Enter); their pointers show which one is up and the cards they would hit shake. The joker
// throws confetti and shakes every card it frees. While any power runs the stable glows.
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levelscreen.h"
#include "ui/ui.h"

enum { SHAKE = 20 };

int aimingpower() {
  const Board& b = solitaireboard;
  if (b.zombieslap > 0) return CARD_ZOMBIESLAP;
  if (b.shotgunstate == SHOTGUN_AIMING) return CARD_SHOTGUN;
  if (b.blastertimer > 0) return CARD_ZOMBIEBLASTER;
  return 0;
}

namespace {

bool underpointer(const BoardCard& c) {
  return pointoncard(float(c.homex + extrawidth), float(c.homey), c.angle, float(mousex),
                     float(mousey));
}

bool aimready() {
  return solitaireboard.gamestat == GAME_PLAYING && popupanim == 0 && pausestate == -1;
}

// The cards the power would hit at `target` shake: the card, or the blaster's whole pile.
void shaketargets(int power, int target) {
  Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    bool hit = power == CARD_ZOMBIEBLASTER ? onboard(b, s) && c.pile == b.card[target].pile
                                           : s == target;
    if (hit) c.shake = SHAKE;
  }
}

}  // namespace

int powertarget() {
  const Board& b = solitaireboard;
  int power = aimingpower();
  if (power == 0) return 0;
  // Free cards do not lie on each other: the last one in slot order under the pointer.
  int target = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (cantarget(b, s, power) && underpointer(b.card[s])) target = s;
  return target;
}

bool firepower(int slot) {
  Board& b = solitaireboard;
  int power = aimingpower();
  if (power == 0 || !aimready() || !cantarget(b, slot, power)) return false;
  if (power == CARD_ZOMBIESLAP) return slapcard(b, slot);
  if (power == CARD_SHOTGUN) return shootcard(b, slot);
  return blastpile(b, slot);
}

void aimpower() {
  int power = aimingpower();
  if (power == 0 || !aimready()) return;
  // What shakes is what the keyboard's focus aims at while it shows, else the pointer's card.
  int pointed = powertarget();
  bool focused = keyfocusshown && cantarget(solitaireboard, keyfocus, power);
  int shown = focused ? keyfocus : pointed;
  if (shown) shaketargets(power, shown);
  if (pointed == 0 || mousehit1 != 1) return;
  mousehit1 = 0;
  firepower(pointed);
}

// After the bars: the joker's confetti and shaking, the stable's glow, the power's pointer.
void runpowers() {
  Board& b = solitaireboard;
  if (b.jokertimer > 0) {
    float t = float(b.jokertimer);
    spawneffect(halfwidth + halfwidth * sindeg(5 * t), 1080, EFFECT_CONFETTI,
                rnd(-30, 30) * 0.1f, rnd(-250, -150) * 0.1f);
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (cardclickable(b, s)) b.card[s].shake = SHAKE;
  }
  if (poweractive(b)) {
    float a = plat_getalpha();
    plat_setblend(BLEND_ADD);
    setalphaclamped(a * (0.5f + 0.5f * sindeg(4.0f * framecount)));
    drawcard(extracardglowimage, stablex(), stabley(), 0, 1, 1);
    plat_setblend(BLEND_ALPHA);
    plat_setalpha(a);
  }
  drawpowercursor();
}

void drawpowercursor() {
  const Board& b = solitaireboard;
  float x = float(mousex), y = float(mousey);
  if (b.zombieslap > 0) {
    drawcard(baseballimage, x + 80, y, 0, 1, 1);
  } else if (b.shotgunstate != SHOTGUN_OFF) {
    drawcard(shotgunpointerimage, x + 80, y, 0, 1, 1);
    drawcard(bulletimage, x + 80, y + 120, 0, 1, 1);
    if (b.shotgunshots == 0) drawcard(bulletimage, x + 110, y + 120, 0, 1, 1);
  } else if (b.blastertimer > 0) {
    drawcard(bowlingimage, x + 60, y + 30, 0, 1, 1);
  }
}
