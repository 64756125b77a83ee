// Setting up a solitaire level (a new deal or the board the player left) and the deal
// animation: the deck rises into place and the cards fly out to their places one by one.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/settings.h"
#include "map/map.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "solitaire/boardsave.h"
#include "solitaire/levelscreen.h"

enum { DEAL_FIRSTCARD = 50, DEAL_FRAMES = 190, DECK_Y = 960 };

int dealtimer = 0;
float dealdecky = 1200;

void resetdealscreen() {
  dealtimer = 0;
  dealdecky = 1200;
}

static int stickersfound(int p) {
  int n = 0;
  for (int i = 1; i <= 20; i++) n += players[p].player_sticker[i] >= 1;
  return n;
}

void setuplevel() {
  Board& b = solitaireboard;
  clearsigns();
  loadlevels();
  int p = currentplayer;
  bool player = p >= 1 && p <= maxplayers;
  bool resumed = player && players[p].adload == 1;
  if (resumed) {
    boardfromplayer(b, p);
    resumeboard(b);
    dealtimer = DEAL_FRAMES;
  } else {
    DealParams d;
    d.maplevel = maplevel;
    d.maxlevel = player ? players[p].player_maxlevel : 0;
    d.stickers = player ? stickersfound(p) : 0;
    newboard(b, leveldef(curlevel), d, levelseed(curlevel));
    if (player) newdealflags(p);
    dealtimer = 0;
  }
  if (player) powersfromplayer(b, p);
  for (int s = 1; s <= BOARD_SLOTS; s++) b.card[s].playable = 0;
  if (player) takeunfinished(p);
  resetplayscreen();
  dealdecky = resumed ? float(DECK_Y) : 1200;
  if (levelscore == -1) levelscore = 0;
  mirrorboard();
}

// A card that has left the deck glides to its place: a tenth of the way each frame and one
// pixel more, so that it arrives exactly.
static void glidecard(BoardCard& c) {
  auto step = [](int& v, int target) {
    v += int((target - v) * 0.1f);
    if (v < target) v++;
    else if (v > target) v--;
  };
  step(c.x, c.homex);
  step(c.y, c.homey);
}

bool arriving(int slot) {
  const BoardCard& c = solitaireboard.card[slot];
  return c.dealt > 0 && c.dealt < DEAL_ARRIVED;
}

void arrivecard(int slot) {
  BoardCard& c = solitaireboard.card[slot];
  if (c.dealt <= 0) return;
  c.dealt++;
  if (c.dealt == 2) playsfx(SFX_CARD_TAKEOUT, float(c.x + extrawidth));
  if (c.dealt < DEAL_ARRIVED) glidecard(c);
}

void dealanimation() {
  Board& b = solitaireboard;
  dealtimer++;
  if (dealtimer < 20) {
    dealdecky = 1200;
  } else {
    dealdecky += (DECK_Y - dealdecky) * 0.05f;
    if (dealdecky > DECK_Y) dealdecky = std::max(float(DECK_Y), dealdecky - 1);
  }
  decky = dealdecky;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (c.value <= 0 || c.dealt != 0 || dealtimer - DEAL_FIRSTCARD != 2 * c.order) continue;
    c.dealt = 1;
    c.x = int(deckx) + 2 * b.taloncount + 2 * b.boardcount - extrawidth;
    c.y = int(decky);
    b.boardcount--;
  }
  // The deck: the talon's backs and, on top, the board cards still to go out.
  const Image& back = cardback(1);
  float x = deckx - 2 * b.boarddealt + 2;
  for (int i = 0; i < b.taloncount - 1 + b.boardcount; i++)
    drawcard(back, x + 2 * i, decky, 0, 1, 1);
  updatefree(b);
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (b.card[s].dealt <= 0) continue;
    arrivecard(s);
    drawboardcard(s, 1);
  }
  if (dealtimer == DEAL_FRAMES) {
    // Play begins with the cards counted: the card bar and its star marks read the count in
    // this same frame, and an uncounted board would reach every mark at once.
    b.gamestat = GAME_PLAYING;
    checkend(b);
  }
}
