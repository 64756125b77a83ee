// The solitaire help (popup 102): nine pages, each with its title, its text and an animated
// demonstration; the first page also shows the keys for playing without the mouse. A level
// that opens the help by itself keeps the player on the pages of its novelty.
#include <algorithm>
#include <cctype>

#include "core/core.h"
#include "core/images.h"
#include "menu/menu.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

enum { HELP_PAGES = 9, PAGE_LOOP = 500, LAST_PAGE_LOOP = 30000 };

namespace {

// The pages a level's own help keeps the player on (the level menu's help shows all nine).
struct HelpRange {
  int level, first, last;
};
const HelpRange helpranges[] = {{2, 1, 5}, {3, 6, 6}, {4, 7, 8}, {5, 9, 9}};

std::string capitals(std::string s) {
  for (char& ch : s) ch = char(std::toupper((unsigned char)ch));
  return s;
}

// ---- the keys of keyboard play, on the first page ----

// The words on the wide keys, as the keyboards of each language print them (the letters and
// arrows need none).
struct KeyWords {
  const char *language, *enter, *space, *ctrl;
};
const KeyWords keywords[] = {{"EN", "Enter", "Space", "Ctrl"},
                             {"DE", "Enter", "Leertaste", "Strg"},
                             {"FR", "Entr\xe9" "e", "Espace", "Ctrl"}};
const KeyWords& words() {
  for (const KeyWords& w : keywords)
    if (language == w.language) return w;
  return keywords[0];
}

// The legend stays a quiet aside to the demonstration: small caps with labels at a reduced
// size, each column in its own strip between the frame's inner line and the piles, with a
// margin to both.
const int CAP = 36, CAP_GAP = 6, KEY_SLOT = 2;
const float LABEL_SCALE = 0.66f, ICON_SCALE = 0.3f;

// One key cap, its left edge at x; returns the x after it. An arrow key shows the arrow
// turned by `arrow` degrees (a negative angle: a label instead).
float keycap(float x, float y, const std::string& label, float arrow = -1) {
  float w = std::max(float(CAP), textwidthfont(label, KEY_SLOT) * LABEL_SCALE + 18);
  drawimgrotscaled(cbimage, x + w / 2, y, 0, w / 80.0f, CAP / 80.0f, 0);
  if (arrow >= 0) {
    drawimgrotscaled(tutorialarrowimage, x + w / 2, y, arrow, 0.2f, 0.2f, 0);
  } else {
    int r, g, b;
    plat_getcolor(r, g, b);
    plat_setcolor(r * 60 / 255, g * 45 / 255, b * 35 / 255);
    drawtextscaled(label, x + w / 2, y - 9, 3, KEY_SLOT, LABEL_SCALE);
    plat_setcolor(r, g, b);
  }
  return x + w + CAP_GAP;
}

float plus(float x, float y) {
  drawtextscaled("+", x + 5, y - 10, 3, KEY_SLOT, LABEL_SCALE);
  return x + 16;
}

void icon(const Image& img, float x, float y, float scale, bool glow = false) {
  drawcard(img, x, y, 0, scale, scale);
  if (!glow) return;
  float a = plat_getalpha();
  plat_setblend(BLEND_ADD);
  setalphaclamped(a * (0.75f + 0.25f * sindeg(framecount * 9.0f)));
  drawcard(glow2image, x, y, 0, scale * 1.04f, scale * 1.04f);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(a);
}

// Two columns beside the demonstration: the board keys on the left, the bars' on the right.
// In each column the icons stand on one line and the keys start on another, rows 80 pixels
// apart from the piles' top card down.
void drawkeys() {
  const KeyWords& w = words();
  float cx = float(halfwidth), cy = float(halfheight);
  const float rows[3] = {cy - 150, cy - 70, cy + 10};
  float lx = cx - 488, kx = cx - 456;  // 30 pixels inside the frame's inner line
  icon(cardimage[25][1], lx, rows[0], ICON_SCALE, true);
  float x = kx;
  for (float a : {180.0f, 0.0f, 270.0f, 90.0f}) x = keycap(x, rows[0], "", a);
  icon(cardimage[4][1], lx, rows[1], ICON_SCALE);
  keycap(keycap(kx, rows[1], w.enter), rows[1], w.space);
  icon(cardback(1), lx, rows[2], ICON_SCALE);
  keycap(kx, rows[2], "T");

  float rx = cx + 312, rk = cx + 344;  // clear of the right pile
  icon(buttonimage[30], rx, rows[0], 0.38f);
  keycap(plus(keycap(rk, rows[0], w.ctrl), rows[0]), rows[0], "Z");
  icon(specialimage[IMG_ZOMBIESLAP][1], rx, rows[1], ICON_SCALE);
  keycap(keycap(keycap(rk, rows[1], "J"), rows[1], "K"), rows[1], "L");
  icon(wildcardimage[2][1], rx, rows[2], ICON_SCALE);
  keycap(plus(keycap(rk, rows[2], "W"), rows[2]), rows[2], w.enter);
}

}  // namespace

void helppagerange(int level, int manual, int& first, int& last) {
  first = 1, last = HELP_PAGES;
  if (manual != 0) return;
  for (const HelpRange& r : helpranges)
    if (r.level == level) first = r.first, last = r.last;
}

void showhelp_solitaire() {
  float x = float(halfwidth), y = float(halfheight);
  helppage = std::clamp(helppage, 1, int(HELP_PAGES));
  popupframes++;
  int loop = helppage == HELP_PAGES ? LAST_PAGE_LOOP : PAGE_LOOP;
  if (popupframes >= loop) popupframes = 0;
  textalpha = std::min(1.0f, textalpha + 0.05f);
  if (popupframes > loop - 20) textalpha = std::max(0.0f, (loop - popupframes) * 0.05f);
  drawpopupframe(FRAME_BIG, capitals(menutext(21 + helppage, 1)));
  float a = plat_getalpha();
  plat_setalpha(a * textalpha);
  drawtextwrapped(menutext(21 + helppage, 2), x, y - 350, 1000, 33, 3, 8);
  drawhelpdemo(helppage, popupframes);
  if (helppage == 1) drawkeys();
  plat_setalpha(a);

  int first, last;
  helppagerange(curlevel, helpmanual, first, last);
  int back = button(x - 300, y + 390, BUTTON_TEXT, helppage <= first ? -1 : 2, menutext(21, 1));
  int next = button(x + 300, y + 390, BUTTON_TEXT, helppage >= last ? -1 : 2, menutext(21, 2));
  if (back == BUTTON_CLICKED || next == BUTTON_CLICKED) {
    helppage += back == BUTTON_CLICKED ? -1 : 1;
    popupframes = 0;
    textalpha = 0;
    helppointerx = float(halfwidth + 250);
    helppointery = float(halfheight + 80);
  }
  if (buttonclicked(x, y + 390, BUTTON_TEXT, 2, menutext(21, 3)) || key_escape == 1) closepopup();
}
