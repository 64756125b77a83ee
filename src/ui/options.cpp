// The options popup: music and sound sliders, three check boxes, the list of languages and
// the information page.
#include <algorithm>

#include "core/core.h"
#include "core/display.h"
#include "core/images.h"
#include "core/settings.h"
#include "text/text.h"
#include "ui/popupcalls.h"
#include "ui/ui.h"

namespace {
int clampvolume(int v) { return std::max(0, std::min(300, v)); }

void slider(float x, float y, const Image& symbol, int volume, int& drag, int otherdrag,
            int& target) {
  drawimg(symbol, x - 240, y - 10);
  drawimg(optionstrackimage, x + 60, y);
  if (button(x + volume - 92, y, BUTTON_SLIDER, 2, "") == BUTTON_DRAGGED && otherdrag == 0)
    drag = 1;
  // With the focus on the knob, left and right move it a step a press (held: repeating).
  target += focusslide(x + 60, plat_imagewidth(optionstrackimage) / 2) * 15;
  // The value may pass the track's end for this frame; the next frame clamps it.
  if (drag == 1) target = mousex - int(x) + 92;
}

// Full screen on the desktop as it is (the drawing area that fits its shape), or back to the
// window.
void togglefullscreen() { togglescreensize(0, fullscreen == 1 ? 0 : 1); }

void togglepointer() {
  customcursor = customcursor == 1 ? -1 : 1;
  plat_showpointer(customcursor == -1);
}

void togglecoinbounce() { coinbounce = coinbounce != 1 ? 1 : 0; }

// One check box with its label; a click on it runs `act`.
void checkbox(float bx, float by, int textline, bool on, void (*act)()) {
  float a = plat_getalpha();
  drawimg(cbimage, bx, by);
  drawtext(menutext(7, textline), bx + 65, by - 22, 1, 1);
  bool hovered = musicdrag == 0 && sounddrag == 0 && mousex > bx - 60 && mousex < bx + 60 &&
                 mousey > by - 50 && mousey < by + 50;
  bool pressed = focusarea(bx, by, 40, 40, 2, menutext(7, textline)) == 3;
  if (hovered) {
    plat_setblend(BLEND_ADD);
    drawimg(cbimage, bx, by);
    plat_setblend(BLEND_ALPHA);
  }
  if (on) {
    drawimg(himage, bx, by - 5);
    if (hovered) {
      plat_setblend(BLEND_ADD);
      plat_setalpha(a * 0.5f);
      drawimg(himage, bx, by - 5);
      plat_setalpha(a);
      plat_setblend(BLEND_ALPHA);
    }
  }
  if (hovered && mousehit1 == 1) {
    mousehit1 = 0;
    act();
  } else if (pressed) {
    act();
  }
}
// The language list: each language by its own name, so that players find theirs whatever
// the game speaks now; the one in use stands on a dark plate. A click switches the texts at
// once and keeps the choice for this user. (x, y): the centre of the middle name.
void languagelist(float x, float y) {
  const float spacing = 48, margin = 22;
  float hw = 0;  // one plate width for all: the widest name's
  for (int i = 0; i < LANGUAGES; i++)
    hw = std::max(hw, textwidthfont(menutext(LANGUAGE_NAMES_SECTION, LANGUAGE_NAMES_LINE + i), 2) /
                          2.0f + margin);
  int r, g, b;
  plat_getcolor(r, g, b);
  float a = plat_getalpha();
  for (int i = 0; i < LANGUAGES; i++) {
    float cy = y + (i - 1) * spacing;
    std::string name = menutext(LANGUAGE_NAMES_SECTION, LANGUAGE_NAMES_LINE + i);
    bool chosen = language == languagecodes[i];
    bool hovered = musicdrag == 0 && sounddrag == 0 && mousex > x - hw && mousex < x + hw &&
                   mousey > cy - spacing / 2 && mousey < cy + spacing / 2;
    bool pressed = focusarea(x, cy, int(hw), int(spacing / 2) - 4, 2, name) == 3;
    if (chosen)
      drawimgrotscaled(optionstrackimage, x, cy, 0, 2 * hw / plat_imagewidth(optionstrackimage),
                       1, 0);
    int c = chosen || hovered ? r : int(r * 0.7f);
    plat_setcolor(c, c, c);
    drawtext(name, x, cy - 13, 3, 2);
    if (hovered) {
      plat_setblend(BLEND_ADD);
      plat_setalpha(a * 0.5f);
      drawtext(name, x, cy - 13, 3, 2);
      plat_setalpha(a);
      plat_setblend(BLEND_ALPHA);
    }
    plat_setcolor(r, g, b);
    if ((hovered && mousehit1 == 1) || pressed) {
      if (hovered) mousehit1 = 0;
      if (!chosen) setlanguage(languagecodes[i]);
      savelanguagechoice(languagecodes[i]);
    }
  }
}
}  // namespace

void popupoptions() {
  float x = float(halfwidth), y = float(halfheight);
  drawpopupframe(FRAME_MEDIUM, menutext(7, 1));
  musicvolume = clampvolume(musicvolume);
  soundvolume = clampvolume(soundvolume);
  slider(x, y - 170, optionssymbol2image, musicvolume, musicdrag, sounddrag, musicvolume);
  slider(x, y - 30, optionssymbol1image, soundvolume, sounddrag, musicdrag, soundvolume);
  if (mousedown1 == 0) musicdrag = sounddrag = 0;

  checkbox(x - 200, y + 100, 6, fullscreen == 1, togglefullscreen);
  checkbox(x + 80, y + 100, 9, customcursor == 1, togglepointer);
  checkbox(x - 200, y + 220, 13, coinbounce == 1, togglecoinbounce);
  languagelist(x + 275, y + 215);

  if (buttonclicked(x, y + 330, BUTTON_TEXT, 2, menutext(7, 12))) popupid = POPUP_INFO;
  if (buttonclicked(x + 386, y - 290, BUTTON_CLOSE, 2, "") || (key_escape == 1 && popupdir == 1)) {
    savesettings(0);
    closepopup();
  }
}
