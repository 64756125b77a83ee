// Popup 508, the sticker album: four rows of five stickers on arrow banners, each row with
// its reward button; new stickers fly in while it is open; the first opening of a profile
// shows the help by itself.
#include <string>

#include "audio/audio.h"
#include "core/configfiles.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "map/map.h"
#include "players/booking.h"
#include "players/players.h"
#include "stickers/stickers.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
const int POPUP_OPEN = 16;  // popupanim of a fully open popup
const float ALBUM_TITLE_ABOVE = 420;  // the title on the big frame's plate, as other popups

int rowbuttongroup(RowState s) {
  switch (s) {
    case ROW_PAYABLE: return 2;  // reacts, as popup buttons do
    case ROW_INCOMPLETE: return 1;  // drawn dimmed, never pressed
    default: return -1;
  }
}

void drawsticker(int n, float x, float y) {
  int r, g, b;
  plat_getcolor(r, g, b);
  // Until it is in its place a sticker is a dark silhouette.
  if (players[mapplayer()].player_sticker[n] < STICKER_PLACED)
    plat_setcolor(int(r * 0.3f), int(g * 0.3f), int(b * 0.3f));
  drawimg(stickerimage[n], x, y);
  plat_setcolor(r, g, b);
}

void payrowreward(int k, float y) {
  Booking row;
  row.kind = BOOK_STICKERROW;
  row.a = k;
  row.amount = settingvalue(pricetext(2, k));
  if (!bookplayer(mapplayer(), row).booked) return;
  float cx = float(halfwidth);
  playsfx(SFX_TEXTADVENTURE_CASH, cx + 450);
  for (int i = 0; i < ALBUM_ROWSPARKS; i++)
    spawneffect(cx + 530, y, EFFECT_GLOWSPARK, 0.16f * rnd(-75, 75), 0.16f * rnd(-75, 75));
}

void drawrow(int k, bool helpshown) {
  int p = mapplayer();
  float cx = float(halfwidth), y = albumrowy(k);
  for (int i = 0; i < 4; i++) drawimgframe(stickerarrowimage, cx + (i - 1.5f) * 205 - 80, y, i, 4);
  for (int c = 1; c <= STICKER_COLUMNS; c++) {
    int n = stickerat(k, c);
    float x = albumstickerx(c);
    drawsticker(n, x, y);
    // New stickers wait while the help covers the album, so the player sees them arrive.
    bool start = rnd(1, STICKER_FLYCHANCE) == 1 && !helpshown;
    if (popupanim == POPUP_OPEN && albumstepplayer(p, n, start))
      spawneffect(cx - 400, -100, EFFECT_STICKERTOALBUM + n, x, y);
  }
  RowState s = rowstate(players[p].player_sticker, players[p].player_stickerpage, k);
  int group = rowbuttongroup(s);
  if (buttonclicked(cx + 450, y, BUTTON_STICKER, group, "    " + pricetext(2, k)) && group == 2)
    payrowreward(k, y);
  if (players[p].player_stickerpage[k] == 1) drawimg(stickerhookimage, cx + 530, y);
}

// Closing saves the profile, once (Escape held down asks again every frame).
void closealbum() {
  if (popupdir != 1) return;
  closepopup();
  if (mapplayer() > 0) saveplayer(mapplayer());
}

}  // namespace

void openstickerhelp() {
  stickerhelpstate = 1;
  stickerhelpfade = 1;
  if (!stickertutimage) stickertutimage = loadimg("data\\sticker/tut.png");
}

void showalbum() {
  int p = mapplayer();
  float cx = float(halfwidth), cy = float(halfheight);
  // While the help covers the album only the help's own button reacts.
  if (stickerhelpfade > 0) activegroup = 3;
  // The help that opens by itself on the first visit counts from the album's first open frame.
  bool helpshown = stickerhelpfade > 0 || players[p].player_stickerhelp == 0;
  drawimg(popupbigimage, cx, cy);
  drawtext(gametext(15, 1), cx, cy - ALBUM_TITLE_ABOVE, 3, 9);
  for (int k = 1; k <= STICKER_ROWS; k++) drawrow(k, helpshown);
  for (int i = 0; i < 4; i++) drawimgframe(stickertilerimage, cx + (i - 1.5f) * 242, cy + 310, i, 4);

  if (buttonclicked(cx - 200, cy + 390, BUTTON_TEXT, 2, gametext(15, 2)) ||
      (key_escape == 1 && stickerhelpfade == 0))
    closealbum();
  if (popupanim == POPUP_OPEN && players[p].player_stickerhelp == 0) {
    stickerhelpshown(p);
    openstickerhelp();
  }
  if (buttonclicked(cx + 200, cy + 390, BUTTON_TEXT, 2, gametext(15, 3))) openstickerhelp();
  drawstickerhelp();
}

void drawstickerhelp() {
  if (stickerhelpfade <= 0) return;
  activegroup = 3;
  if (stickerhelpstate == 1 && stickerhelpfade < STICKERHELP_FADE) stickerhelpfade++;
  if (stickerhelpstate == 2) stickerhelpfade--;
  float cx = float(halfwidth), cy = float(halfheight);
  float previous = plat_getalpha();
  setalphaclamped(0.1f * stickerhelpfade * previous);
  drawimg(stickertutimage, cx, cy);
  drawtext(gametext(15, 1), cx, cy - 450, 3, 9);
  drawtextwrapped(gametext(15, 4), cx, cy - 350, 700, 33, 3, 1);
  drawtextwrapped(gametext(15, 5), cx - 170, cy + 150, 500, 33, 3, 1);
  // Row 3 as the example of a full row and its reward button.
  for (int c = 1; c <= STICKER_COLUMNS; c++) drawimg(stickerimage[stickerat(3, c)], albumstickerx(c), 550);
  drawimg(buttonimage[29], cx + 450, 550);
  drawtext("    " + pricetext(2, 3), cx + 450, 530, 3, 1);
  // Escape closes the help first, and the album only with the next press.
  bool escape = key_escape == 1 && escapedelay == 30;
  if (buttonclicked(cx, float(screenheight - 100), BUTTON_TEXT, 3, gametext(15, 6)) || escape)
    stickerhelpstate = 2;
  plat_setalpha(previous);
}
