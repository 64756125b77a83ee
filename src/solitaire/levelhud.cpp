// The interface around a solitaire board: the level interface images, the top panels with
// the coin counter and the menu button (the card bar and the combo bar have files of their
// own), the undo overlay, and the no-more-moves panel (popup 507).
#include <algorithm>
#include <cctype>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "match3/match3.h"
#include "rooms/rooms.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

Image uileftimage, uirightimage, undosymbolimage, undo1image, undo2image, undoaddimage,
    winstaremptyimage, winstarfullimage, invalidsignimage, clearedsignimage, cardbarstrip1,
    cardbarstrip10, cardlineimage, movesbarstrip1, movesbarstrip10, winpopupimage, winfieldimage;

namespace {
Image trophysignimage, trophyglow2image, trophyglow3image, losesignimage, tutorialsign2image;

Image* const gameimages[] = {
    &uileftimage,     &uirightimage,     &undosymbolimage,  &undo1image,        &undo2image,
    &undoaddimage,    &winstaremptyimage, &winstarfullimage, &invalidsignimage, &clearedsignimage,
    &cardbarstrip1,   &cardbarstrip10,   &cardlineimage,    &movesbarstrip1,    &movesbarstrip10,
    &trophysignimage, &trophyglow2image, &trophyglow3image, &winpopupimage,     &winfieldimage,
    &losesignimage,   &tutorialsign2image};

}  // namespace

void loadgamestuff_dynamic() {
  plat_automidhandle(true);
  uileftimage = loadimg("data\\game\\uileft-solitaire.png");
  uirightimage = loadimg("data\\game\\uiright-solitaire.png");
  undosymbolimage = loadimg("data\\game/undo-symbol.png");
  undo1image = loadimg("data\\effects/undo1.png");
  undo2image = loadimg("data\\effects/undo2.png");
  undoaddimage = loadimg("data\\game/undoadd.png");
  winstaremptyimage = loadimg("data\\game/winstarempty.png");
  winstarfullimage = loadimg("data\\game/winstarfull.png");
  invalidsignimage = loadimg("data\\texts/invalid-sign.png");
  clearedsignimage = loadimg("data\\texts/cleared-sign.png");
  cardbarstrip1 = loadanimimg("data\\game/cardbar.png", 1, 48, 354);
  cardbarstrip10 = loadanimimg("data\\game/cardbar.png", 10, 48, 35);
  for (Image* strip : {&cardbarstrip1, &cardbarstrip10})
    if (*strip) plat_sethandle(*strip, 0, 24);
  cardlineimage = loadimg("data\\game/cardline.png");
  movesbarstrip1 = loadanimimg("data\\game/movesbar.png", 1, 46, 350);
  movesbarstrip10 = loadanimimg("data\\game/movesbar.png", 10, 46, 35);
  trophysignimage = loadimg("data\\game/trophysign.png");
  trophyglow2image = loadimg("data\\game/trophysign-glow2.png");
  trophyglow3image = loadimg("data\\game/trophysign-glow3.png");
  winpopupimage = loadimg("data\\game/winpopup.png");
  winfieldimage = loadimg("data\\game/winfield.png");
  losesignimage = loadimg("data\\game/losesign.png");
  tutorialsign2image = loadimg("data\\ui/tutorialsign2.png");
}

void deletegamestuff_dynamic() {
  for (Image* i : gameimages) *i = Image();
  freesolitairegraphics();
  releasem3level();
  deleteroomstuff();
}

// The top panels: the coins of the level, the menu button (Escape too), the card bar and
// the combo bar.
void drawsolitairehud() {
  drawimg(uileftimage, 0, 0);
  float right = panelright();
  drawimg(uirightimage, right, 0);
  drawtext(std::to_string(int(levelcoins * winmultiplier)), 150, 20, 3, 1);
  float bx = screenwidth == 1440 ? float(screenwidth - 145) : float(screenwidth - 150);
  float by = screenwidth == 1440 ? 150.0f : 54.0f;
  bool open = popupanim == 0 && activegroup == 1 && leveldone == 0 && pausestate == -1;
  bool clicked = buttonclicked(bx, by, BUTTON_TEXT, 1, gametext(3, 3));
  if (open && (clicked || (key_escape == 1 && escapedelay == 30))) openpopup(POPUP_INGAME);
  drawcardbar();
  drawcombobar();
}

// ---- the undo overlay: a washed, streaked screen while an undo runs ----

namespace {
enum { UNDO1_COLS = 8, UNDO1_ROWS = 5, UNDO1_STEP = 256, UNDO2_ROWS = 13, UNDO2_ROWSTEP = 200,
       UNDO2_RISE = 22 };

float undooverlayalpha(int u, int length) {
  if (u > length - 20) return 0.2f * std::max(0.0f, 0.05f * (length - u));
  return 0.2f * std::min(1.0f, 0.05f * u);
}

// Each tile is mirrored at random every frame: the wash flickers.
void undotile(const Image& img, float x, float y) {
  float sx = rnd(0, 1) ? -1.0f : 1.0f, sy = rnd(0, 1) ? -1.0f : 1.0f;
  drawimgrotscaled(img, x, y, 0, sx, sy, 0);
}
}  // namespace

void drawundoeffect() {
  int u = undotimer;
  if (u <= 0) return;
  if (u == 2) playsfx(SFX_UNDONOISE, float(halfwidth));
  float a = plat_getalpha();
  setalphaclamped(undooverlayalpha(u, undolength));
  for (int c = 0; c < UNDO1_COLS; c++) {
    for (int r = 0; r < UNDO1_ROWS; r++)
      undotile(undo1image, float(UNDO1_STEP * c), float(UNDO1_STEP * r));
    for (int r = 0; r < UNDO2_ROWS; r++)
      undotile(undo2image, float(UNDO1_STEP * c), float(UNDO2_ROWSTEP * r - UNDO2_RISE * u));
  }
  plat_setalpha(a);
}

// ---- popup 507: no card fits ----

void drawnomoves() {
  float x = float(halfwidth), y = float(halfheight);
  drawpopupframe(FRAME_SMALL, gametext(13, 1));
  drawtextwrapped(gametext(13, 4), x, y - 30, 530, 33, 3, 8);
  drawtextwrapped(gametext(13, 5), x, y + 80, 530, 33, 3, 8);
  if (buttonclicked(x - 145, y + 270, BUTTON_TEXT, 2, gametext(13, 2))) {
    giveupgame();
    closepopup();
  }
  if (buttonclicked(x + 145, y + 270, BUTTON_TEXT, 2, gametext(13, 3))) {
    nomovesclosed = 1;
    closepopup();
  }
}
