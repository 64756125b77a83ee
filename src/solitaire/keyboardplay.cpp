// Playing a level without the mouse. A focus sits on one free face-up card (any free card
// while the zombie blaster aims); the arrow keys move it, Enter or Space plays it (or fires
// the running power at it), T draws from the talon, Ctrl+Z undoes, J, K and L send the extra
// cards of slots 1, 2 and 3, W picks a wildcard of the fan (again: the next one) for Enter to
// lay on the stable. The focus shows from the first key pressed and hides when the mouse
// moves. None of these keys is a developer key, and Escape keeps opening the level menu.
// A gamepad plays the same way: the D-pad or the left stick moves the focus, A plays, X draws
// from the talon, Y undoes, LB picks an extra card of the slots in turn (A sends it) and RB a
// wildcard of the fan, as W does.
#include <cmath>

#include "core/actions.h"
#include "core/core.h"
#include "core/images.h"
#include "solitaire/levelscreen.h"
#include "ui/ui.h"

int keyfocus = 0, keyfocusshown = 0, keyfanfocus = 0, keyextrafocus = 0;

namespace {

float lastx = 0, lasty = 0;  // where the focus last was: the next card is found from there

struct Keys {
  int left = 0, right = 0, up = 0, down = 0, play = 0, talon = 0, undo = 0, wild = 0;
  int extra[EXTRA_SLOTS + 1] = {};
  int nextextra = 0;  // LB: the next extra card of the slots
  bool any() const {
    return left || right || up || down || play || talon || undo || wild || extra[1] ||
           extra[2] || extra[3] || nextextra;
  }
};

// Every key is read every frame, so that no press waits for a later frame that takes keys.
// The directions and confirm come as the actions of the keyboard and the pad alike, taken
// only while the board takes them (a popup over the level answers them otherwise).
Keys readkeys(bool takes) {
  Keys k;
  k.talon = plat_keyhits(PK_T);
  k.undo = plat_keyhits(PK_Z) > 0 && plat_keydown(PK_CTRL);
  k.wild = plat_keyhits(PK_W);
  k.extra[1] = plat_keyhits(PK_J);
  k.extra[2] = plat_keyhits(PK_K);
  k.extra[3] = plat_keyhits(PK_L);
  if (!takes) return k;
  k.left = takeaction(ACT_LEFT);
  k.right = takeaction(ACT_RIGHT);
  k.up = takeaction(ACT_UP);
  k.down = takeaction(ACT_DOWN);
  k.play = takeaction(ACT_CONFIRM);
  k.talon += takeaction(ACT_SECOND);
  k.undo = k.undo || takeaction(ACT_THIRD);
  k.wild += takeaction(ACT_PAGENEXT);
  k.nextextra = takeaction(ACT_PAGEPREV);
  return k;
}

// LB: the next slot after the one picked that holds an extra card, 0 when none does.
int nextextraslot() {
  for (int i = 1; i <= EXTRA_SLOTS; i++) {
    int s = (keyextrafocus + i - 1) % EXTRA_SLOTS + 1;
    if (solitaireboard.extraslot[s] != EXTRA_NONE) return s;
  }
  return 0;
}

float placex(int s) { return float(solitaireboard.card[s].homex + extrawidth); }
float placey(int s) { return float(solitaireboard.card[s].homey); }

// The cards the focus may sit on: what a click could play, or what the blaster aims at.
bool focusable(int s) {
  const Board& b = solitaireboard;
  if (aimingpower() == CARD_ZOMBIEBLASTER) return cantarget(b, s, CARD_ZOMBIEBLASTER);
  return cardclickable(b, s);
}

// The focusable card nearest to (x, y), a playable one when there is one.
int nearest(float x, float y) {
  int best = 0;
  float bestd = 0;
  bool bestplayable = false;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (!focusable(s)) continue;
    bool playable = solitaireboard.card[s].playable == 1 || aimingpower() != 0;
    float d = std::hypot(placex(s) - x, placey(s) - y);
    if (best == 0 || (playable && !bestplayable) || (playable == bestplayable && d < bestd)) {
      best = s, bestd = d, bestplayable = playable;
    }
  }
  return best;
}

// The next card in a direction: along the row for left and right (a card level with the
// focus is nearer than one the same distance away but higher or lower), the nearest row for
// up and down. Left and right wrap around to the other end of the layout.
int stepfocus(int from, int dx, int dy) {
  float x = placex(from), y = placey(from);
  int best = 0;
  float bestcost = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (s == from || !focusable(s)) continue;
    float ox = placex(s) - x, oy = placey(s) - y;
    float along = dx != 0 ? ox * dx : oy * dy, across = dx != 0 ? std::fabs(oy) : std::fabs(ox);
    if (along <= (dx != 0 ? 10.0f : 30.0f)) continue;
    float cost = along + (dx != 0 ? 3 : 2) * across;
    if (best == 0 || cost < bestcost) best = s, bestcost = cost;
  }
  if (best != 0 || dx == 0) return best;
  for (int s = 1; s <= BOARD_SLOTS; s++) {  // wrap: the card furthest the other way
    if (s == from || !focusable(s)) continue;
    float cost = -dx * placex(s) + 3 * std::fabs(placey(s) - y);
    if (best == 0 || cost < bestcost) best = s, bestcost = cost;
  }
  return best;
}

// W: the highest wildcard of the fan first, then each lower one in turn.
int nextfanwildcard() {
  const Board& b = solitaireboard;
  int from = keyfanfocus >= WILDCARD_LOW ? keyfanfocus - 1 : WILDCARD_HIGH;
  for (int i = 0; i <= WILDCARD_HIGH - WILDCARD_LOW; i++) {
    int k = from - i;
    if (k < WILDCARD_LOW) k += WILDCARD_HIGH - WILDCARD_LOW + 1;
    if (b.wildcards[k]) return k;
  }
  return 0;
}

// The focused card played, as a click on it would: played when it fits, the invalid-move
// sign when it does not.
void playfocused() {
  Board& b = solitaireboard;
  int s = keyfocus;
  if (!focusable(s) || !stableatrest() || !inputready || b.wildflight != 0) return;
  if (legalmove(b, s)) {
    playcard(b, s);
  } else {
    addsign(1, int(placex(s)), int(placey(s)));
  }
}

void keyplay() {
  if (keyextrafocus != 0) {
    useextra(keyextrafocus);
    keyextrafocus = 0;
  } else if (keyfanfocus != 0) {
    if (usewildcard(keyfanfocus)) keyfanfocus = 0;
  } else if (aimingpower() != 0) {
    firepower(keyfocus);
  } else {
    playfocused();
  }
}

void movefocus(const Keys& k) {
  keyfanfocus = keyextrafocus = 0;
  int dx = k.right ? 1 : k.left ? -1 : 0, dy = k.down ? 1 : k.up ? -1 : 0;
  int to = stepfocus(keyfocus, dx, dy);
  if (to != 0) keyfocus = to;
}

}  // namespace

void resetkeyboard() {
  keyfocus = keyfocusshown = keyfanfocus = keyextrafocus = 0;
  lastx = lasty = 0;
}

void keyboardplay() {
  Board& b = solitaireboard;
  bool takes = b.gamestat == GAME_PLAYING && popupanim == 0 && pausestate == -1 &&
               levelinput == 1;
  Keys k = readkeys(takes);
  // A pointer that moved this frame (the main loop keeps last frame's place) hides it.
  if (mousex != oldmousex || mousey != oldmousey) {
    keyfocusshown = 0;
    keyfanfocus = keyextrafocus = 0;
  }
  // The cards' focus is the level's own: the buttons around the board leave the keys to it.
  if (takes) claimfocus();
  // The focus stays on a card that is still there, else moves to the nearest one.
  if (keyfocus != 0 && focusable(keyfocus)) {
    lastx = placex(keyfocus), lasty = placey(keyfocus);
  } else if (keyfocusshown || keyfocus != 0) {
    keyfocus = nearest(lastx, lasty);
  }
  if (!takes || !k.any()) return;
  if (k.undo) startundo();
  if (k.talon) drawfromtalon();
  for (int s = 1; s <= EXTRA_SLOTS; s++)
    if (k.extra[s]) useextra(s);
  if (k.wild) {
    keyfanfocus = nextfanwildcard();
    keyextrafocus = 0;
    keyfocusshown = 1;
  }
  if (k.nextextra) {
    keyextrafocus = nextextraslot();
    keyfanfocus = 0;
    keyfocusshown = 1;
  }
  bool arrows = k.left || k.right || k.up || k.down;
  if (!keyfocusshown && (arrows || k.play)) {
    // The first press only shows where the focus is.
    keyfocusshown = 1;
    if (keyfocus == 0) keyfocus = nearest(stablex(), stabley());
    return;
  }
  if (arrows && keyfocus != 0) movefocus(k);
  if (k.play) keyplay();
}

void drawkeyfocus() {
  if (!keyfocusshown || keyfanfocus != 0 || keyextrafocus != 0 || keyfocus == 0 || !focusable(keyfocus)) return;
  const BoardCard& c = solitaireboard.card[keyfocus];
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * (0.75f + 0.25f * sindeg(framecount * 9.0f)));
  for (int i = 0; i < 2; i++)  // twice: bright enough on a light card
    drawcard(glow2image, placex(keyfocus), placey(keyfocus), float(c.angle), 1.04f, 1.04f);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}
