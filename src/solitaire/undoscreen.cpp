// The undo button and the undo as the player sees it (the stable shows what lay there before,
// the card flies back to its place or to the talon), and the signs that pop up over the
// board (a card that does not fit, a pile cleared).
#include <algorithm>

#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "players/booking.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

enum { UNDO_END = 99, UNDO_FLIGHT_START = 29, SIGNS = 20, SIGN_FRAMES = 60 };

int undotimer = 0, undolength = 0, undokind = 0, undoslot = 0, undocardno = 0;

namespace {
bool hasplayer() { return currentplayer >= 1 && currentplayer <= maxplayers; }

struct Sign {
  int x = 0, y = 0, kind = 0, timer = 0;  // timer 0: free
};
Sign signs[SIGNS + 1];
}  // namespace

void resetundo() { undotimer = undolength = undokind = undoslot = undocardno = 0; }

float undobrightness() {
  if (undotimer <= 0) return 1;
  int u = undotimer, length = undolength;
  if (u > length - 20) return std::min(1.0f, 0.5f + (u - (length - 20)) * 0.025f);
  return std::min(1.0f, 0.5f + std::max(0, 20 - u) * 0.025f);
}

// The undo button takes a click: an undo left, nothing but an ordinary card on the stable,
// nothing on its way there from the bars, no undo running, the game running.
static bool undoenabled() {
  const Board& b = solitaireboard;
  int p = currentplayer;
  return hasplayer() && b.stablecard < 101 && players[p].player_undos > 0 && inputready &&
         popupanim == 0 && b.wildflight == 0 && !extrasflying() && undotimer == 0 &&
         b.gamestat == GAME_PLAYING;
}

void startundo() {
  Board& b = solitaireboard;
  if (!undoenabled() || !undoallowed(b)) return;
  Booking used;
  used.kind = BOOK_UNDOUSED;
  if (!bookplayer(currentplayer, used).booked) return;
  beginundo(b);
  undotimer = 1;
  undokind = undolastkind(b);
  undolength = undokind == UNDO_WILDCARD ? 100 : 70;
  undoslot = b.undoslot[b.undocount];
  undocardno = b.undocard[b.undocount];
}

void undobutton() {
  int p = currentplayer;
  bool enabled = undoenabled();
  float x = float(halfwidth + 240), y = float(screenheight - 50);
  if (buttonclicked(x, y, BUTTON_UNDO, enabled ? 1 : -1, "")) startundo();
  if (hasplayer() && players[p].player_undos > 0) {
    float cx = float(halfwidth + 270), cy = float(screenheight - 33);
    drawcard(undocounterimage, cx, cy, 0, 1, 1);
    drawtext(std::to_string(players[p].player_undos), cx, cy - 19, 3, 1);
  }
}

// The card of the undone play flies from the stable back to its place.
static void flyback(int u) {
  const BoardCard& c = solitaireboard.card[undoslot];
  float hx = float(c.homex + extrawidth), hy = float(c.homey);
  float t = float(u) / FLIGHT_FRAMES;
  float x = stablex() + (hx - stablex()) * t, y = stabley() + (hy - stabley()) * t;
  float s = sindeg(6.0f * u);
  drawflyingcard(faceimage(undocardno, 2), x, y, t * c.angle, 0.5f + 0.2f * s, 0.5f + 0.1f * s,
                 80 * s);
}

// The card of the undone draw goes back onto the talon, turning from its face to its back:
// the stable's turn played backwards.
static void turnback(int u) {
  const Board& b = solitaireboard;
  float talontop = deckx - 2 * b.boarddealt + 2 * b.taloncount;
  float f = float(STABLE_ATREST - u);
  float x = talontop + f * (stablex() - talontop) * 0.056f;
  float lift = 0.5f + 0.2f * sindeg(9 * f);
  drawcard(cardshadowimage, x, decky + 20 * sindeg(9 * f), 0, lift, lift);
  if (f < 10) drawcard(cardback(2), x, decky, 0, (1 - 0.1f * f) * lift, lift);
  else drawcard(faceimage(undocardno, 2), x, decky, 0, 0.1f * (f - 9) * lift, lift);
}

void runundo() {
  Board& b = solitaireboard;
  if (undotimer <= 0) return;
  int u = undotimer - UNDO_FLIGHT_START;
  undotimer++;
  if (undokind == UNDO_PLAY && u > 0 && u < 31) {
    if (u == 1) undorevertstable(b);
    if (u < FLIGHT_FRAMES) flyback(u);
    else undoreturncard(b);
  } else if (undokind == UNDO_DRAW && u > 0 && u < 21) {
    if (u == 1) undorevertstable(b);
    if (u < 20) turnback(u);
    else undoreturncard(b);
  }
  if (undotimer > UNDO_END) {
    undotimer = 0;
    undofinish(b);
  }
}

void settleundo(Board& b) {
  if (undotimer <= 0) return;
  int done = undotimer - 1 - UNDO_FLIGHT_START;  // the last step runundo took
  if (undokind == UNDO_PLAY || undokind == UNDO_DRAW) {
    if (done < 1) undorevertstable(b);
    if (done < (undokind == UNDO_PLAY ? FLIGHT_FRAMES : 20)) undoreturncard(b);
  }
  undofinish(b);
}

// ---- signs ----

void clearsigns() {
  for (Sign& s : signs) s = Sign();
}

void addsign(int kind, int x, int y) {
  int slot = SIGNS;
  for (int i = 1; i < SIGNS; i++)
    if (signs[i].timer == 0) {
      slot = i;
      break;
    }
  signs[slot] = Sign{x, y, kind, 1};
}

void drawsigns() {
  for (int i = 1; i <= SIGNS; i++) {
    Sign& s = signs[i];
    if (s.timer == 0) continue;
    s.timer++;
    float scale = 0.4f + 0.8f * sindeg(s.timer * 3.0f);
    if (s.kind == 2) s.y -= 2;
    drawcard(s.kind == 1 ? invalidsignimage : clearedsignimage, float(s.x), float(s.y), 0, scale,
             scale);
    if (s.timer >= SIGN_FRAMES) s.timer = 0;
  }
}
