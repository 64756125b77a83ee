// One frame of a solitaire level: the board, the talon and the stable, cards flying to the
// stable, the end of the game and the no-more-moves test. What the board's events become on
// the screen is in boardevents.cpp.
#include <algorithm>

#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

enum { NOMOVES_WAIT = 40, STABLE_DX = 150, DECK_Y = 960 };

float deckx = 1890, decky = DECK_Y, talonmetery = 1180;
int inputready = 0, turnstartx = 0, nomovesframes = 0, nomovesclosed = 0;
float giveupalpha = 0;

void resetplayscreen() {
  deckx = float(halfwidth - 70);
  decky = DECK_Y;
  talonmetery = float(screenheight + 100);
  inputready = turnstartx = nomovesframes = nomovesclosed = 0;
  giveupalpha = 0;
  endtimer = 0;
  resetwildcardbar();
  resetextrabar();
  resetkeyboard();
  resetundo();
}

float stablex() { return deckx + STABLE_DX; }
float stabley() { return decky; }
bool stableatrest() { return solitaireboard.stableflip >= STABLE_ATREST; }

bool cardflying() {
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (solitaireboard.card[s].taken > 0) return true;
  return false;
}

bool coinsflying() {
  for (int s = 1; s <= EFFECT_SLOTS; s++)
    if (effect_type[s] >= 42000 && effect_type[s] <= 42199) return true;
  return false;
}

void playsolitaire() {
  Board& b = solitaireboard;
  deckx = float(halfwidth - 70);
  decky = DECK_Y;
  // While the shotgun or the blaster waits for its card, the board takes no other click; nor
  // does it while an undo runs: the board, the talon and the keys wait for it alike.
  bool aiming = b.shotgunstate != SHOTGUN_OFF || b.blastertimer > 0;
  inputready = popupanim == 0 && pausestate == -1 && !aiming && b.undoing == 0;
  keyboardplay();
  if (b.gamestat == GAME_DEALING) dealanimation();
  else if (b.gamestat == GAME_PLAYING) playround();
  else if (b.gamestat == GAME_END) endround();
  drawkeyfocus();
  drawsigns();
  drawwildcardbar();
  drawextrabar();
  undobutton();
  runundo();
  if (b.gamestat == GAME_PLAYING) tickpowers(b);
  runpowers();
  if (popupanim == 0 && pausestate == -1 && b.gamestat != GAME_END) nomovestest();
  handleboardevents();
}

void playround() {
  Board& b = solitaireboard;
  updatefree(b);
  checkend(b);
  drawtalon();
  playboard();
  resetdrawstate();
}

void endround() {
  Board& b = solitaireboard;
  if (endtimer == 0) {
    decideresult(b, level_star3cards[curlevel], level_star2cards[curlevel],
                 level_star1cards[curlevel]);
    bookresult(LEVEL_SOLITAIRE, b.gameresult == RESULT_WON, b.wonstars);  // in this frame
  }
  endtimer++;
  decky = float(DECK_Y + 5 * endtimer);
  drawtalon();
  playboard();
  if (endtimer == 30) leveldone = 1;
}

// ---- the talon and the stable ----

static float talonstartx() { return deckx - 2 * solitaireboard.boarddealt + 2; }

// The talon's top back and whether the pointer is on it.
static bool pointerontalon() {
  const Board& b = solitaireboard;
  float top = talonstartx() + 2 * (b.taloncount - 2);
  return mousex > top - 68 && mousex < top + 68 && mousey > decky - 100 && mousey < decky + 100;
}

// The card turning from the talon onto the stable: the back narrows as it lifts, then the
// face widens as it comes down.
static void drawstableturn() {
  Board& b = solitaireboard;
  float f = float(b.stableflip);
  float x = turnstartx + f * (stablex() - turnstartx) * 0.056f;
  float lift = 0.5f + 0.2f * sindeg(9 * f);
  drawcard(cardshadowimage, x, decky + 20 * sindeg(9 * f), 0, lift, lift);
  if (b.stableflip < 10) drawcard(cardback(2), x, decky, 0, (1 - 0.1f * f) * lift, lift);
  else drawcard(faceimage(b.stableshown, 2), x, decky, 0, 0.1f * (f - 9) * lift, lift);
}

// The talon takes a click: a card left to turn, the stable at rest and nothing on its way
// there, no popup, and the level taking input.
bool talonready() {
  const Board& b = solitaireboard;
  return b.taloncount > 1 && stableatrest() && b.wildflight == 0 && !cardflying() &&
         popupanim == 0 && inputready && levelinput == 1 && b.gamestat == GAME_PLAYING;
}

// The next talon card: the cards that could have been played wobble as a hint.
void drawfromtalon() {
  Board& b = solitaireboard;
  if (!talonready()) return;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b.card[s].playable && b.card[s].wobble == 0) b.card[s].wobble = 1;
  requestdraw(b, 0);
}

void drawtalon() {
  Board& b = solitaireboard;
  const Image& back = cardback(1);
  if (b.taloncount > 1) {
    float x0 = talonstartx();
    for (int i = 0; i < b.taloncount - 1; i++) drawcard(back, x0 + 2 * i, decky, 0, 1, 1);
    float top = x0 + 2 * (b.taloncount - 2);
    bool hover = talonready() && pointerontalon();
    if (hover && b.streak < 5) {
      float a = plat_getalpha();
      plat_setalpha(a * 0.3f);
      drawcard(glow2image, top, decky, 0, 1, 1);
      plat_setalpha(a);
    }
    if (hover && mousehit1 == 1) {
      mousehit1 = 0;
      drawfromtalon();
    }
    if (b.streak > 4) {
      drawcard(enddriveimage, top, decky, 0, 1, 1);
      if (hover) {
        plat_setblend(BLEND_ADD);
        drawcard(enddriveimage, top, decky, 0, 1, 1);
        plat_setblend(BLEND_ALPHA);
      }
    }
  }
  if (b.stableunder > 0) drawcard(faceimage(b.stableunder, 1), stablex(), decky, 0, 1, 1);
  if (performdraw(b))
    turnstartx = int(deckx - 2 * b.boarddealt + 2 * b.taloncount);
  if (b.stableflip < STABLE_ATREST) {
    drawstableturn();
    b.stableflip++;
  } else if (b.stableshown > 0) {
    drawcard(faceimage(b.stableshown, 1), stablex(), decky, 0, 1, 1);
  }
  // The talon counter: how many cards the talon still holds.
  int left = b.taloncount - 1;
  float target = left < 1 ? float(screenheight + 100) : decky;
  talonmetery += (target - talonmetery) * 0.05f;
  float mx = deckx - 2 * b.boarddealt - 98;
  drawcard(cardometerimage, mx, talonmetery, 0, 1, 1);
  drawtext(std::to_string(std::max(left, 0)), mx, talonmetery - 15, 3, 1);
}

// ---- the board and the cards flying to the stable ----

static bool pointeron(const BoardCard& c) {
  return pointoncard(float(c.homex + extrawidth), float(c.homey), c.angle, float(mousex),
                     float(mousey));
}

static void flycard(int slot) {
  Board& b = solitaireboard;
  BoardCard& c = b.card[slot];
  int t = std::min(int(FLIGHT_FRAMES), c.taken + 1);
  c.taken = t;
  float x = c.flyx + t * (stablex() - c.flyx - extrawidth) / FLIGHT_FRAMES;
  float y = c.flyy + t * (stabley() - c.flyy) / FLIGHT_FRAMES;
  float rot = float(FLIGHT_FRAMES - t) * c.angle / FLIGHT_FRAMES;
  float s = sindeg(6.0f * t);
  drawflyingcard(boardfaceimage(c, 2), x + extrawidth, y, rot, 0.5f + 0.2f * s, 0.5f + 0.1f * s,
                 80 * s);
  if (t == FLIGHT_FRAMES) finishflight(b, slot);
}

void playboard() {
  Board& b = solitaireboard;
  bool wildflying = b.wildflight > 0;
  updatehints(b, wildflying);
  aimpower();
  bool clickable = stableatrest() && inputready && b.gamestat != GAME_END && popupanim == 0 &&
                   !wildflying && aimingpower() == 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (!onboard(b, s)) continue;
    BoardCard& c = b.card[s];
    bool under = clickable && cardclickable(b, s) && pointeron(c);
    bool legal = under && legalmove(b, s);
    if (under && !legal && mousehit1 == 1) {
      addsign(1, c.homex + extrawidth, c.homey);
      mousehit1 = 0;
    }
    if (arriving(s)) {
      arrivecard(s);
      drawboardcard(s, 1);
    } else {
      drawboardcard(s, 2);
    }
    // A card goes on the first frame of a press; a click shorter than a frame counts too.
    if (legal && (mouseheld1 == 1 || mousehit1 == 1)) {
      mousehit1 = 0;
      playcard(b, s);
    }
  }
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b.card[s].taken > 0) flycard(s);
}

// ---- no move left ----

void giveupgame() {
  giveup(solitaireboard);
  endtimer = 0;
  mirrorboard();
}

void nomovestest() {
  Board& b = solitaireboard;
  // Stuck: the stable at rest, no talon card, no move, no power running or on its way; and
  // no coin still in the air from the last card.
  bool none = b.gamestat == GAME_PLAYING && stuck(b) && !coinsflying();
  if (!none) {
    nomovesframes = 0;
    giveupalpha = 0;
    return;
  }
  if (++nomovesframes <= NOMOVES_WAIT) return;
  if (!powersinhand(b)) {
    giveupgame();
    return;
  }
  if (nomovesclosed == 0 && popupanim == 0) openpopup(POPUP_NOMOVES);
  if (popupanim != 0) return;
  giveupalpha = std::min(1.0f, giveupalpha + 0.05f);
  float a = plat_getalpha();
  setalphaclamped(giveupalpha);
  if (buttonclicked(stablex() - 250, float(screenheight - 50), BUTTON_TEXT, 1, gametext(13, 2)))
    giveupgame();
  plat_setalpha(a);
}
