// The demonstrations of the solitaire help pages: miniature piles, a miniature talon and
// stable, cards flying in fifty frames, the help pointer moving to what it clicks, and the
// pictures of the card-bar and obstacle pages. Everything is a function of the page's frame
// counter, so that a page replays the same way each time its loop comes round.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "menu/menu.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

enum { FLY_FRAMES = 50, NONE = -1 };

namespace {

// Places are offsets from the popup's centre.
struct Spot {
  float x, y;
};
const Spot PILES[4] = {{0, -150}, {-200, -150}, {0, -150}, {200, -150}};  // 0: the single pile
enum { SINGLE = 0, LEFT = 1, MIDDLE = 2, RIGHT = 3 };
const int PILECARDS[4][3] = {{11, 15, 124 + 2}, {40, 24, 4}, {52, 42, 31}, {11, 21, 17}};
const Spot ANCHOR = {0, 200};
const float STABLE_DX = 76, TALON_DX = -100;

Spot pilecard(int pile, int i) { return {PILES[pile].x, PILES[pile].y + 30 * (i - 1)}; }
Spot stablespot(Spot anchor) { return {anchor.x + STABLE_DX, anchor.y}; }
Spot talontop(Spot anchor) { return {anchor.x + TALON_DX, anchor.y}; }

// A value that changes at up to two frames: `v0`, from frame f1 `v1`, from frame f2 `v2`.
struct Timed {
  int v0 = 0, f1 = NONE, v1 = 0, f2 = NONE, v2 = 0;
  int at(int frame) const {
    if (f2 != NONE && frame >= f2) return v2;
    if (f1 != NONE && frame >= f1) return v1;
    return v0;
  }
};

struct Fly {
  int card = 0;
  Spot from = {0, 0}, to = {0, 0};
  int start = 0;
  int until = NONE;         // frame from which it is no longer drawn (it flies on elsewhere)
  bool waiting = false;     // drawn at its start before it flies
};
struct Waypoint {
  Spot at = {0, 0};
  int from = 0, to = 0;
};
struct Page {
  Timed piles[4];           // cards shown of each pile (0: the pile is not on the page)
  Spot anchor = ANCHOR;
  Timed talon = {0};        // backs in the talon
  Timed stable = {0};       // card at rest on the stable (0: none)
  int turnframe = NONE;     // the top back turns over onto the stable
  int turncard = 0;
  Fly flies[3];
  int flycount = 0;
  Waypoint way[3];
  int waycount = 0;
  bool undobutton = false;
};

float cx() { return float(halfwidth); }
float cy() { return float(halfheight); }

const Image& face(int card) { return faceimage(card, 1); }

void drawsmall(const Image& img, Spot s, float sx = 1) { drawcard(img, cx() + s.x, cy() + s.y, 0, sx, 1); }

void drawpile(int pile, int n) {
  for (int i = 1; i <= std::min(n, 3); i++) drawsmall(face(PILECARDS[pile][i - 1]), pilecard(pile, i));
}

void drawtalon(Spot anchor, int n) {
  Spot top = talontop(anchor);
  for (int i = 0; i < n; i++) drawsmall(cardback(1), {top.x - 2.0f * (n - 1 - i), top.y});
}

// The top back turns over between the talon and the stable, then the face grows in.
void drawturn(const Page& p, int frame) {
  int f = frame - p.turnframe;
  if (f < 0) return;
  if (f == 0) playsfx(SFX_CARD_STABLE, cx());
  Spot from = talontop(p.anchor), to = stablespot(p.anchor);
  if (f < 10) {
    float k = f / 10.0f;
    drawsmall(cardback(1), {from.x + (to.x - from.x) * k, from.y}, 1 - 0.1f * f);
  } else {
    drawsmall(face(p.turncard), to, std::min(1.0f, 0.1f * (f - 9)));
  }
}

// A card flying in 50 frames, big at a swelling scale; then it rests at its end.
void drawfly(const Fly& fl, int frame) {
  int t = frame - fl.start;
  if ((t < 0 && !fl.waiting) || (fl.until != NONE && frame >= fl.until)) return;
  if (t == 0) playsfx(SFX_CARD_COLUMN, cx() + fl.from.x);
  const Image& img = faceimage(fl.card, 2);
  if (t < 0 || t >= FLY_FRAMES) {
    Spot s = t < 0 ? fl.from : fl.to;
    drawcard(img, cx() + s.x, cy() + s.y, 0, 0.5f, 0.5f);
    return;
  }
  float k = t / float(FLY_FRAMES), sc = 0.5f + 0.2f * sindeg(3.6f * t);
  drawflyingcard(img, cx() + fl.from.x + (fl.to.x - fl.from.x) * k,
                 cy() + fl.from.y + (fl.to.y - fl.from.y) * k, 0, sc, sc, 40 * sindeg(3.6f * t));
}

// The pointer heads for the waypoint whose window holds the frame.
void movepointer(const Page& p, int frame) {
  if (p.waycount == 0) return;
  for (int i = 0; i < p.waycount; i++) {
    const Waypoint& w = p.way[i];
    if (frame < w.from || frame >= w.to) continue;
    helppointerx += (cx() + w.at.x - helppointerx) * 0.1f;
    helppointery += (cy() + w.at.y - helppointery) * 0.1f;
  }
  // The demonstration's pointer is tinted pale blue so that it never passes for the
  // player's own (the same arrow picture, cream), which is on the page at the same time.
  int r, g, b;
  plat_getcolor(r, g, b);
  plat_setcolor(r * 120 / 255, g * 200 / 255, b);
  drawimg(cursorimage, helppointerx, helppointery);
  plat_setcolor(r, g, b);
}

// The undo button picture; it flashes while the pointer clicks it.
void drawundobutton(int frame) {
  Spot at = {150, 200};
  drawsmall(buttonimage[30], at);
  if (frame < 180 || frame > 212) return;
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * sindeg((frame - 180) * 180.0f / 32));
  drawsmall(buttonimage[30], at);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}

void drawpage(const Page& p, int frame) {
  for (int pile = 0; pile < 4; pile++) drawpile(pile, p.piles[pile].at(frame));
  drawtalon(p.anchor, p.talon.at(frame));
  int stable = p.stable.at(frame);
  if (stable > 0) drawsmall(face(stable), stablespot(p.anchor));
  if (p.turnframe != NONE) drawturn(p, frame);
  if (p.undobutton) drawundobutton(frame);
  for (int i = 0; i < p.flycount; i++) drawfly(p.flies[i], frame);
  movepointer(p, frame);
}

// The card pages. Piles: the single pile, left, middle, right.
Page cardpage(int page) {
  Page p;
  const Spot stable = stablespot(ANCHOR), bar = {200, 200}, rest = {120, 60};
  switch (page) {
    case 1:  // drawing a card
      p.piles[LEFT] = p.piles[MIDDLE] = p.piles[RIGHT] = {3};
      p.talon = {12, 50, 11};
      p.turnframe = 50, p.turncard = 3;
      p.way[0] = {talontop(ANCHOR), 10, 60}, p.way[1] = {rest, 60, 500}, p.waycount = 2;
      break;
    case 2:  // playing a card
      p.piles[LEFT] = {3, 150, 2}, p.piles[MIDDLE] = p.piles[RIGHT] = {3};
      p.talon = {11}, p.stable = {3};
      p.flies[0] = {4, pilecard(LEFT, 3), stable, 150}, p.flycount = 1;
      p.way[0] = {{0, 0}, 0, 80}, p.way[1] = {pilecard(LEFT, 3), 80, 160};
      p.way[2] = {stable, 160, 500}, p.waycount = 3;
      break;
    case 3:  // a run up and down: 4, 5, 4, 3
      p.piles[LEFT] = {2}, p.piles[MIDDLE] = {3, 50, 2, 250, 1}, p.piles[RIGHT] = {3, 150, 2};
      p.talon = {11}, p.stable = {4, 100, 31, 200, 17};
      p.flies[0] = {31, pilecard(MIDDLE, 3), stable, 50};
      p.flies[1] = {17, pilecard(RIGHT, 3), stable, 150};
      p.flies[2] = {42, pilecard(MIDDLE, 2), stable, 250}, p.flycount = 3;
      p.way[0] = {pilecard(MIDDLE, 3), 0, 60}, p.way[1] = {pilecard(RIGHT, 3), 60, 160};
      p.way[2] = {pilecard(MIDDLE, 2), 160, 500}, p.waycount = 3;
      break;
    case 4:  // no card fits: draw
      p.piles[LEFT] = {2}, p.piles[MIDDLE] = {1}, p.piles[RIGHT] = {2};
      p.talon = {11, 100, 10}, p.stable = {42};
      p.turnframe = 100, p.turncard = 25;
      p.way[0] = {{0, 0}, 0, 40}, p.way[1] = {talontop(ANCHOR), 40, 500}, p.waycount = 2;
      break;
    case 6: {  // undo
      p.anchor = {-100, 200};
      Spot st = stablespot(p.anchor);
      p.piles[LEFT] = {2, 100, 1}, p.piles[MIDDLE] = {1}, p.piles[RIGHT] = {2};
      p.talon = {10}, p.stable = {25};
      p.flies[0] = {24, pilecard(LEFT, 2), st, 100, 200};
      p.flies[1] = {24, st, pilecard(LEFT, 2), 200}, p.flycount = 2;
      p.undobutton = true;
      p.way[0] = {pilecard(LEFT, 2), 0, 110}, p.way[1] = {{150, 200}, 110, 230};
      p.way[2] = {rest, 230, 500}, p.waycount = 3;
      break;
    }
    case 7:  // taking a wildcard
      p.piles[SINGLE] = {3, 120, 2};
      p.talon = {10}, p.stable = {25};
      p.flies[0] = {124 + 2, pilecard(SINGLE, 3), bar, 120}, p.flycount = 1;
      p.way[0] = {pilecard(SINGLE, 3), 0, 130}, p.way[1] = {rest, 130, 500}, p.waycount = 2;
      break;
    case 8:  // using a wildcard
      p.piles[SINGLE] = {2, 220, 1};
      p.talon = {10}, p.stable = {25};
      p.flies[0] = {124 + 2, bar, stable, 70, NONE, true};
      p.flies[1] = {15, pilecard(SINGLE, 2), stable, 220}, p.flycount = 2;
      p.way[0] = {bar, 0, 80}, p.way[1] = {pilecard(SINGLE, 2), 80, 230};
      p.way[2] = {rest, 230, 500}, p.waycount = 3;
      break;
    default: break;
  }
  return p;
}

// Page 5: the left panel with a card bar for 31 cards that fills as the cards go, its marks
// for 10, 6 and 2 cards left turning into stars; below, each of them becomes a result star.
void cardbarpage(int frame) {
  const int dealt = 31, thresholds[3] = {10, 6, 2};
  const int startframe = 40, perCard = 11;
  float ox = cx() - 472, oy = cy() - 127;
  drawimg(helpuileftimage, ox, oy);
  float cleared = std::clamp((frame - startframe) / float(perCard), 0.0f, float(dealt));
  int left = dealt - int(cleared);
  drawcardbarfill(ox, oy, int(CARDBAR_LENGTH * cleared / dealt));
  drawtext(std::to_string(left) + " " + gametext(3, left == 1 ? 12 : 11), ox + 270, oy + 20, 3,
           1);
  for (int j = 0; j < 3; j++) {
    int x = starmarkx(dealt, thresholds[j]);
    int reached = startframe + perCard * (dealt - thresholds[j]);
    if (frame == reached) playsfx(SFX_CARDBARSTAR, ox + x);
    int mark = frame >= reached ? std::min(45, frame - reached + 1) : 0;
    drawstarmark(ox, oy, x, thresholds[j], mark);
  }
  float y = cy() + 140;
  drawimg(winstaremptyimage, cx() - 170, y);
  drawimgrotscaled(tutorialarrowimage, cx(), y, 0, 1, 1, 0);
  drawimg(winstarfullimage, cx() + 170, y);
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  for (int i = 0; i < 4; i++) {
    float twinkle = sindeg(frame * 6.0f + 90 * i);
    setalphaclamped(a * std::max(0.0f, twinkle));
    drawimgrotscaled(sparkleimage, cx() + 170 + 70 * cosdeg(45 + 90.0f * i),
                     y + 60 * sindeg(45 + 90.0f * i), frame * 2.0f, 0.6f, 0.6f, 0);
  }
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}

// Page 9: each tool beside an arrow and the obstacles it clears, with its caption.
void obstaclepage() {
  struct Row {
    int tool, obstacle1, obstacle2, caption;
  };
  static const Row rows[3] = {{CARD_CANNON, OBSTACLE_RAVEN, 0, 3},
                              {CARD_MACHETE, OBSTACLE_JUNGLE, 0, 4},
                              {CARD_CHAINCUTTER, OBSTACLE_CHAIN, OBSTACLE_DOUBLECHAIN, 5}};
  const float sc = 0.6f;
  for (int i = 0; i < 3; i++) {
    const Row& r = rows[i];
    float y = cy() - 170 + 170 * i;
    drawcard(faceimage(r.tool, 1), cx() - 430, y, 0, sc, sc);
    drawimgrotscaled(tutorialarrowimage, cx() - 310, y, 0, 0.7f, 0.7f, 0);
    drawcard(obstacleimage(r.obstacle1, 1), cx() - 190, y, 0, sc, sc);
    if (r.obstacle2) drawcard(obstacleimage(r.obstacle2, 1), cx() - 90, y, 0, sc, sc);
    drawtext(menutext(30, r.caption), cx() - 10, y - 18, 1, 8);
  }
}

}  // namespace

void drawhelpdemo(int page, int frame) {
  if (page == 5) cardbarpage(frame);
  else if (page == 9) obstaclepage();
  else drawpage(cardpage(page), frame);
}
