// The card set and the drawing of board cards: faces, backs, obstacles, the turn of a card
// coming face up, the hint wobble and the shake.
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"

Image cardimage[53][3];
Image wildcardimage[10][3];
Image backimage[5][3];
Image specialimage[SPECIAL_IMAGES][3];
Image baseballimage, bulletimage, shotgunpointerimage, bowlingimage, helpuileftimage,
    losecardimage, cardometerimage, glow2image, cardshadowimage, undocounterimage, headimage,
    combofillimage, combofillstrip, enddriveimage, extrabarimage, wildcardbarimage;

namespace {
const char* const sizeword[3] = {"", "small", "big"};
const char* const specialname[SPECIAL_IMAGES] = {
    "raven",   "cannon",     "jungle",    "machete",      "chain1",       "chain2",
    "chainbreaker", "cash",  "cash2",     "zombieslap",   "shotgun",      "zombieblaster",
    "turnallup", "maxbonus", "suddenstrike", "joker",     "randomextra",  "doublesuns",
    "newstable"};

std::string cardpath(int size, const std::string& part) {
  return std::string("data\\solitaire/") + sizeword[size] + "/" + part + ".png";
}

Image* const interfaceimages[] = {
    &baseballimage, &bulletimage, &shotgunpointerimage, &bowlingimage, &helpuileftimage,
    &losecardimage, &cardometerimage, &glow2image, &cardshadowimage, &undocounterimage,
    &headimage, &combofillimage, &combofillstrip, &enddriveimage, &extrabarimage,
    &wildcardbarimage};

const Image none;
}  // namespace

// The 181 collision masks of the card outlines are not loaded: which cards lie on which and
// what the pointer touches are answered by the outline geometry of the rules library.
void loadsolitairegraphics() {
  plat_automidhandle(true);
  static const char suits[] = "abcd";
  for (int size = 1; size <= 2; size++) {
    for (int n = 1; n <= 52; n++) {
      std::string name = std::string(1, suits[(n - 1) / 13]) + std::to_string(cardrank(n));
      cardimage[n][size] = loadimg(cardpath(size, name));
    }
    for (int k = 2; k <= 9; k++)
      wildcardimage[k][size] = loadimg(cardpath(size, "wc" + std::to_string(k)));
    for (int d = 1; d <= 4; d++)
      backimage[d][size] = loadimg(cardpath(size, "back" + std::to_string(d)));
    for (int i = 0; i < SPECIAL_IMAGES; i++)
      specialimage[i][size] = loadimg(cardpath(size, specialname[i]));
  }
  baseballimage = loadimg("data\\solitaire/baseball.png");
  bulletimage = loadimg("data\\solitaire/bullet.png");
  shotgunpointerimage = loadimg("data\\solitaire/shotgun.png");
  bowlingimage = loadimg("data\\solitaire/bowling.png");
  // The help's picture of the left panel shows the part of the panel the screen shows: its
  // corner stands where the panel's visible corner would.
  helpuileftimage = loadimg("data\\ui/help-uileft.png");
  if (helpuileftimage) plat_sethandle(helpuileftimage, 0, 0);
  losecardimage = loadimg("data\\solitaire/losecard.png");
  cardometerimage = loadimg("data\\game/cardometer.png");
  glow2image = loadimg("data\\solitaire/glow2.png");
  cardshadowimage = loadimg("data\\solitaire/cardshadow.png");
  undocounterimage = loadimg("data\\game\\undocounter.png");
  headimage = loadimg("data\\game/head.png");
  // The whole fill is drawn where its cells start: from its top-left corner, as they are.
  combofillimage = loadimg("data\\game/combobar-fill.png");
  if (combofillimage) plat_sethandle(combofillimage, 0, 0);
  combofillstrip = loadanimimg("data\\game/combobar-fill.png", 20, 20, 19);
  if (combofillstrip) plat_sethandle(combofillstrip, 0, 0);
  enddriveimage = loadimg("data\\game/enddrive.png");
  extrabarimage = loadimg("data\\game/extrabar.png");
  wildcardbarimage = loadimg("data\\game/wildcardbar.png");
}

void freesolitairegraphics() {
  for (int size = 1; size <= 2; size++) {
    for (auto& c : cardimage) c[size] = Image();
    for (auto& c : wildcardimage) c[size] = Image();
    for (auto& c : backimage) c[size] = Image();
    for (auto& c : specialimage) c[size] = Image();
  }
  for (Image* i : interfaceimages) *i = Image();
}

const Image& faceimage(int card, int size) {
  if (size < 1 || size > 2) return none;
  if (card >= 1 && card <= 52) return cardimage[card][size];
  if (card >= CARD_WILDCARD + 2 && card <= CARD_WILDCARD + 9)
    return wildcardimage[card - CARD_WILDCARD][size];
  switch (card) {
    case CARD_CANNON: return specialimage[IMG_CANNON][size];
    case CARD_MACHETE: return specialimage[IMG_MACHETE][size];
    case CARD_CHAINCUTTER: return specialimage[IMG_CHAINBREAKER][size];
    case CARD_GOLD50: return specialimage[IMG_CASH][size];
    case CARD_GOLD100: return specialimage[IMG_CASH2][size];
    case CARD_ZOMBIESLAP: return specialimage[IMG_ZOMBIESLAP][size];
    case CARD_SHOTGUN: return specialimage[IMG_SHOTGUN][size];
    case CARD_ZOMBIEBLASTER: return specialimage[IMG_ZOMBIEBLASTER][size];
    case CARD_JOKER: return specialimage[IMG_JOKER][size];
    default: return none;
  }
}

const Image& boardfaceimage(const BoardCard& c, int size) {
  if (isordinary(c.value)) {
    int suit = c.suit >= 1 && c.suit <= 4 ? c.suit : 1;
    return faceimage(cardnumber(c.value, suit), size);
  }
  return faceimage(c.value, size);
}

const Image& obstacleimage(int obstacle, int size) {
  if (size < 1 || size > 2) return none;
  switch (obstacle) {
    case OBSTACLE_RAVEN: return specialimage[IMG_RAVEN][size];
    case OBSTACLE_JUNGLE: return specialimage[IMG_JUNGLE][size];
    case OBSTACLE_CHAIN: return specialimage[IMG_CHAIN1][size];
    case OBSTACLE_DOUBLECHAIN: return specialimage[IMG_CHAIN2][size];
    default: return none;
  }
}

const Image& cardback(int size) {
  int d = currentplayer >= 0 && currentplayer < PLAYER_SLOTS ? players[currentplayer].player_cardback : 1;
  if (d < 1 || d > 4) d = 1;
  return size >= 1 && size <= 2 ? backimage[d][size] : none;
}

void drawcard(const Image& img, float x, float y, float rot, float sx, float sy) {
  if (!img) return;
  plat_setrotation(rot);
  plat_setscale(sx, sy);
  plat_drawimage(img, x, y, 0);
  plat_setrotation(0);
  plat_setscale(1, 1);
}

void drawflyingcard(const Image& img, float x, float y, float rot, float scale,
                    float shadowscale, float drop) {
  drawcard(cardshadowimage, x, y + drop, rot, shadowscale, shadowscale);
  drawcard(img, x, y, rot, scale, scale);
}

// The closed side of a card: its obstacle when it has one, else the back.
static const Image& closedside(const BoardCard& c) {
  const Image& o = obstacleimage(c.obstacle, 1);
  return c.obstacle != OBSTACLE_NONE ? o : cardback(1);
}

void drawboardcard(int slot, int mode) {
  if (slot < 1 || slot > BOARD_SLOTS) return;
  BoardCard& c = solitaireboard.card[slot];
  float x = float((mode == 1 ? c.x : c.homex) + extrawidth);
  float y = float(mode == 1 ? c.y : c.homey);
  if (c.shake > 0) {
    int v = c.shake--;
    x += float(rnd(int(-0.2f * v), int(0.2f * v)));
    y += float(rnd(int(-0.2f * v), int(0.2f * v)));
  }
  float rot = float(c.angle);
  if (c.wobble > 0) {
    float w = float(c.wobble++);
    rot += 12 * sindeg(1.5f * w) * sindeg(6 * w);
    if (c.wobble >= 120) c.wobble = 0;
  }
  // Turning face up: the closed side narrows over five frames, then the face widens. A card
  // that already shows its face (covered cards are dealt open) keeps showing it meanwhile.
  static const float closing[11] = {0, 0, 0, 0, 0, 0, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f};
  static const float opening[6] = {0, 0, 0.8f, 0.6f, 0.4f, 0.2f};
  if (c.turn >= 6 && c.turn <= 10) drawcard(closedside(c), x, y, rot, closing[c.turn], 1);
  else if (c.turn >= 2 && c.turn <= 5)
    drawcard(boardfaceimage(c, 1), x, y, rot, opening[c.turn], 1);
  advanceturn(solitaireboard, slot);
  if (c.faceup) drawcard(boardfaceimage(c, 1), x, y, rot, 1, 1);
  else if (c.turn == TURN_CLOSED || c.turn > 10) drawcard(closedside(c), x, y, rot, 1, 1);
}
