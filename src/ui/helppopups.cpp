// The help popups of match-three levels (505) and adventure rooms (506): the big frame, the
// page texts with their fade-in, and the page buttons.
#include <algorithm>

#include "core/core.h"
#include "match3/match3.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/popupcalls.h"
#include "ui/ui.h"

namespace {
enum { M3HELP_PAGES = 10 };

// The page a level's novelty is explained on; a level that opens the help by itself keeps
// the player there.
struct HelpLimit {
  int level, page;
};
const HelpLimit prevlimits[] = {{12, 4}, {16, 7}, {20, 8}, {25, 9}, {30, 10}};
const HelpLimit nextlimits[] = {{6, 3}, {12, 6}, {16, 7}, {20, 8}, {25, 9}, {30, 10}};

bool limited(const HelpLimit* table, int n, int page, int level) {
  for (int i = 0; i < n; i++)
    if (table[i].level == level && table[i].page == page) return true;
  return false;
}

// Page counter and content fade shared by both help popups; the counter wraps so that it
// never runs out, and the contents fade out over the last 20 frames before the wrap.
void stephelpfade() {
  popupframes++;
  if (popupframes >= 30000) popupframes = 0;
  textalpha = std::min(1.0f, textalpha + 0.05f);
  if (popupframes > 29980) textalpha = std::max(0.0f, (30000 - popupframes) * 0.05f);
}
}  // namespace

bool m3helpprevdisabled(int page, int level, int manual) {
  if (page <= 1) return true;
  return manual == 0 && limited(prevlimits, 5, page, level);
}

bool m3helpnextdisabled(int page, int level, int manual) {
  // Page 6 ends the pages the menu's help shows; the last page never leads further.
  if (page == 6 || page >= M3HELP_PAGES) return true;
  return manual == 0 && limited(nextlimits, 6, page, level);
}

void popupm3help() {
  float x = float(halfwidth), y = float(halfheight);
  helppage = std::max(1, std::min(int(M3HELP_PAGES), helppage));
  stephelpfade();
  drawpopupframe(FRAME_BIG, menutext(30 + helppage, 1));
  if (helppage != 3) drawtextwrapped(menutext(30 + helppage, 2), x, y - 350, 1000, 33, 3, 8);
  drawm3helppage(helppage, x, y, textalpha);

  int prevgroup = m3helpprevdisabled(helppage, curlevel, helpmanual) ? -1 : 2;
  int nextgroup = m3helpnextdisabled(helppage, curlevel, helpmanual) ? -1 : 2;
  int prev = button(x - 300, y + 390, BUTTON_TEXT, prevgroup, menutext(21, 1));
  int next = button(x + 300, y + 390, BUTTON_TEXT, nextgroup, menutext(21, 2));
  if (prev == BUTTON_CLICKED) {
    textalpha = 0;
    popupframes = 0;
    helppage--;
  } else if (next == BUTTON_CLICKED) {
    popupframes = 0;
    if (helppage == 5 || helppage == 6 || helppage >= 8) textalpha = 0;
    helppage++;
  }
  if (buttonclicked(x, y + 390, BUTTON_TEXT, 2, menutext(21, 3)) || key_escape == 1) closepopup();
}

void popuproomhelp() {
  float x = float(halfwidth), y = float(halfheight);
  int r = curlevel >= 0 && curlevel <= 200 ? roomindex[curlevel] : 0;
  stephelpfade();
  drawpopupframe(FRAME_BIG, menutext(41, 1) + " - " + menutext(41, 3 * r - 1));
  drawtextwrapped(menutext(41, 3 * r), x, y - 300, 1000, 33, 3, 8);
  drawtextwrapped(menutext(41, 3 * r + 1), x, y + 200, 1000, 33, 3, 8);
  if (buttonclicked(x, y + 390, BUTTON_TEXT, 2, menutext(21, 3)) || key_escape == 1) closepopup();
}
