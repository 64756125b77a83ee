// The one button routine, the button kinds and the tooltips of the icon buttons.
#include <algorithm>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "text/text.h"
#include "ui/focus.h"
#include "ui/ui.h"

// Indexed by kind, 0..BUTTON_KINDS. loadbuttonimages fills them; a kind absent from kindtable
// keeps an empty picture, slot 1 and offset -15.
Image buttonimage[BUTTON_KINDS + 1];
int buttonslot[BUTTON_KINDS + 1];
int buttonoffset[BUTTON_KINDS + 1];
// Only buttons of this group hover, click, take the focus and draw at full brightness; the others
// draw at half.
int activegroup = 1;
// Indexed by kind, so only kinds up to 30 fit; resettooltips clears 0..30. The count grows by one
// for each frame a tooltip kind stays hovered.
int tooltipcount[31], tooltipx[31], tooltipy[31];


Image popupbigimage, popupsmallimage, popupmediumimage, ninerimage;
Image optionssymbol1image, optionssymbol2image, optionstrackimage, cbimage, himage;
Image symbolbuttonpopupimage;

// Buttons reported this frame in draw order, and those of the previous frame. The focus refers to
// a button by its index in lastreports.
static std::vector<ButtonReport> reports, lastreports;

void resetbuttons() {
  activegroup = 1;
  resetfocus();
  resettooltips();
  reports.clear();
  lastreports.clear();
}

namespace {
struct KindEntry {
  ButtonKind kind;
  const char* picture;
  // offset is added to the button's y for its label; slot is passed to drawtext as its last
  // argument.
  int slot, offset;
};
// Kinds missing here (13..15, 22..24, 34..40) have no picture: never hovered, never drawn.
const KindEntry kindtable[] = {
    {BUTTON_LINK1, "data\\ui\\button-md.png", 1, -20},
    {BUTTON_LINK2, "data\\ui\\button-md2.png", 1, -17},
    {BUTTON_TEXT, "data\\ui\\button3.png", 1, -20},
    {BUTTON_PLAY, "data\\ui\\button4.png", 1, -20},
    {BUTTON_SLIDER, "data\\ui\\button5.png", 1, -15},
    {BUTTON_ICON1, "data\\game/gtbutt1.png", 2, 27},
    {BUTTON_ICON2, "data\\game/gtbutt2.png", 2, 27},
    {BUTTON_ICON3, "data\\game/gtbutt3.png", 2, 27},
    {BUTTON_BUY, "data\\shop/buybutton.png", 2, -20},
    {BUTTON_SHOP, "data\\shop/shopbutton.png", 9, -30},
    {BUTTON_MENU, "data\\ui\\button-menu.png", 2, -17},
    {BUTTON_MENUPLAY, "data\\ui\\button-play.png", 9, -30},
    {BUTTON_EXIT, "data\\ui\\button-exit.png", 1, -15},
    {BUTTON_SETTINGS, "data\\ui\\button-settings.png", 1, -20},
    {BUTTON_CLOSE, "data\\ui\\button-exit-popup.png", 1, -15},
    {BUTTON_STABLESIGN, "data\\game\\brandnewstable-sign.png", 8, -35},
    {BUTTON_20, "data\\ui\\button20.png", 1, -15},
    {BUTTON_21, "data\\ui\\button21.png", 1, -15},
    {BUTTON_TUTORIAL, "data\\ui\\button-tutorial.png", 1, -15},
    {BUTTON_PLAYER, "data\\ui\\button-player.png", 1, -15},
    {BUTTON_TROPHY, "data\\ui\\button-trophy.png", 1, -15},
    {BUTTON_MENUTIP, "data\\ui\\button-menu.png", 1, -15},
    {BUTTON_STICKER, "data\\ui\\button-sticker.png", 1, -20},
    {BUTTON_UNDO, "data\\game\\button-undo.png", 1, -15},
    {BUTTON_PAGER, "data\\ui\\pageron.png", 1, -15},
    {BUTTON_LEVEL, "data\\map\\level.png", 1, -15},
    // The shop's buttons in French: the labels run longer, so the plank is wider.
    {BUTTON_SHOPWIDE, "data\\shop/shopbuttonwide.png", 9, -30},
};

bool inkindtable(int kind) {
  for (const KindEntry& k : kindtable)
    if (k.kind == kind) return true;
  return false;
}
// drawtooltips indexes its four-entry textline by kind - BUTTON_PLAYER, so this range must stay
// four kinds wide.
bool tooltipkind(int kind) { return kind >= BUTTON_PLAYER && kind <= BUTTON_STICKER; }
}  // namespace

void loadbuttonimages() {
  // Defaults are set first, so a reload leaves no stale picture on a kind that has none.
  for (int k = 0; k <= BUTTON_KINDS; k++) {
    buttonimage[k] = Image();
    buttonslot[k] = 1;
    buttonoffset[k] = -15;
  }
  for (const KindEntry& k : kindtable) {
    buttonimage[k.kind] = loadimg(k.picture);
    buttonslot[k.kind] = k.slot;
    buttonoffset[k.kind] = k.offset;
  }
  popupbigimage = loadimg("data\\ui\\popupbig.png");
  popupsmallimage = loadimg("data\\ui\\popupsmall.png");
  popupmediumimage = loadimg("data\\ui\\popupmedium.png");
  optionssymbol1image = loadimg("data\\ui\\optionssymbol1.png");
  optionssymbol2image = loadimg("data\\ui\\optionssymbol2.png");
  optionstrackimage = loadimg("data\\ui\\optionstrack.png");
  cbimage = loadimg("data\\ui\\cb.png");
  himage = loadimg("data\\ui\\h.png");
  symbolbuttonpopupimage = loadimg("data\\ui\\symbolbuttonpopup.png");
  ninerimage = loadimg("data\\ui/niner.png");
  loadfocusimages();
}

int button(float x, float y, int kind, int group, const std::string& label) {
  int r, g, b;
  plat_getcolor(r, g, b);
  float alpha = plat_getalpha();
  bool known = kind >= 1 && kind <= BUTTON_KINDS && inkindtable(kind);
  Image pic = known ? buttonimage[kind] : Image();
  // Integer half size: a picture 301 pixels wide gives hw = 150. Without a picture, hw = hh = 0,
  // so the strict comparisons below can never hold.
  int hw = pic ? plat_imagewidth(pic) / 2 : 0;
  int hh = pic ? plat_imageheight(pic) / 2 : 0;
  // The sign's foot does not click.
  float bottom = y + hh - (kind == BUTTON_STABLESIGN ? 40 : 0);

  // The edges themselves do not count; a kind without a picture has no inside at all.
  bool hovered = mousex > x - hw && mousex < x + hw && mousey > y - hh && mousey < bottom &&
                 group == activegroup && fadestate == 1 && pausestate == -1;
  ButtonReport rep;
  rep.kind = kind;
  rep.label = label;
  rep.x = x;
  rep.y = y;
  rep.hw = hw;
  rep.hh = hh;
  rep.group = group;
  // Enter or A on the focused button is a click on it.
  bool pressed = false;
  // focuson compares the length of this frame's report list with the focus index, so it must run
  // before rep is pushed at the end.
  bool focused = known && focuson(rep, pressed);
  int result = BUTTON_IDLE;
  if (focused) result = BUTTON_HOVERED;
  if (pressed) {
    result = BUTTON_CLICKED;
    playsfx(SFX_CLICK, float(int(x)));
  }
  // A press from the focus wins over the mouse. A mouse click is consumed (mousehit1 = 0), so a
  // later button under the same spot in this frame does not click too.
  if (hovered && !pressed) {
    buttonhovered = 1;
    result = BUTTON_HOVERED;
    if (mousehit1 == 1) {
      result = BUTTON_CLICKED;
      mousehit1 = 0;
      playsfx(SFX_CLICK, float(int(x)));
    }
    if (popupid == POPUP_OPTIONS && mousedown1 == 1 && kind == BUTTON_SLIDER)
      result = BUTTON_DRAGGED;
  }

  if (known) {
    plat_setscale(1, 1);
    // The red component alone is used for all three channels, both here and when restoring at the
    // end.
    int c = group == activegroup ? r : int(r * 0.5);
    plat_setcolor(c, c, c);
    drawimgculled(pic, x, y);
    if (!label.empty()) drawtext(label, x - 2, y + buttonoffset[kind], 3, buttonslot[kind]);
    // The highlight is the picture and label drawn again, additively, at 15 % of the current
    // alpha.
    if (result != BUTTON_IDLE) {
      plat_setblend(BLEND_ADD);
      plat_setalpha(alpha * 0.15f);
      drawimgculled(pic, x, y);
      if (!label.empty()) drawtext(label, x - 2, y + buttonoffset[kind], 3, buttonslot[kind]);
      plat_setblend(BLEND_ALPHA);
    }
    plat_setcolor(r, r, r);
  }

  if (tooltipkind(kind)) {
    if (result == BUTTON_HOVERED) {
      tooltipcount[kind]++;
      tooltipx[kind] = int(x);
      tooltipy[kind] = int(y);
    } else {
      // Any other state resets the count, so the tooltip fades in anew on the next hover.
      tooltipcount[kind] = 0;
    }
  }
  plat_setalpha(alpha);
  plat_setscale(1, 1);

  rep.result = result;
  reports.push_back(rep);
  return result;
}

void reportbutton(const ButtonReport& r) { reports.push_back(r); }
// Both act on the last report, so they must be called right after the button they concern.
void markpreferred() {
  if (!reports.empty()) reports.back().preferred = true;
}
void markslider(float trackx, int trackhw) {
  if (reports.empty()) return;
  reports.back().slides = true;
  reports.back().trackx = trackx;
  reports.back().trackhw = trackhw;
}

void drawtooltips() {
  static const int textline[4] = {1, 2, 3, 5};  // the tooltip kinds, player .. sticker
  drawfocus();
  float a = plat_getalpha();
  for (int kind = BUTTON_PLAYER; kind <= BUTTON_STICKER; kind++) {
    if (tooltipcount[kind] <= 0) continue;
    // Fades in over ten hovered frames (0.1 per frame).
    plat_setalpha(std::min(1.0f, tooltipcount[kind] * 0.1f) * a);
    float x = float(tooltipx[kind]), y = float(tooltipy[kind]);
    bool player = kind == BUTTON_PLAYER;  // the player button sits lower in its bubble
    drawimg(symbolbuttonpopupimage, x, y - (player ? 39 : 19));
    std::string tip = menutext(TOOLTIP_SECTION, textline[kind - BUTTON_PLAYER]);
    drawtext(tip, x, y - (player ? 50 : 30), 3, 1);
  }
  plat_setalpha(a);
  // The tooltips are the last thing of a frame that draws buttons: the frame's list is done.
  lastreports.swap(reports);
  reports.clear();
}

void resettooltips() {
  for (int k = 0; k <= 30; k++) tooltipcount[k] = tooltipx[k] = tooltipy[k] = 0;
}

const std::vector<ButtonReport>& buttonsthisframe() { return reports; }
const std::vector<ButtonReport>& buttonslastframe() { return lastreports; }
