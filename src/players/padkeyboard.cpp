// The name entry's keyboard for the gamepad: while a pad is connected, a band of keys below
// the popup holds the letters of the game's three languages, a space, the hyphen and the
// apostrophe, a key between capitals and small letters, delete and done. The D-pad moves
// the focus over the keys and A types the focused one, as the keyboard would; X deletes.
// A name starts with a capital, and the letters after it are small until the player asks.
#include <string>

#include "core/actions.h"
#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "players/players.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

const int COLS = 15;
const float KEY = 52, ROW = 52;  // the pitch of the keys
enum { KEY_SPACE = 1, KEY_CASE, KEY_DELETE, KEY_DONE };  // the keys that are no letter

// One key: a character (ISO 8859-1) or one of the keys above, and its width in columns.
struct Key {
  int code;
  int special;
  int cols;
};
const Key row3[] = {{0xC9, 0, 1}, {0xC8, 0, 1}, {0xC0, 0, 1}, {0xC7, 0, 1}, {0xCA, 0, 1},
                    {0xD4, 0, 1}, {'-', 0, 1},  {'\'', 0, 1}, {' ', KEY_SPACE, 2},
                    {0, KEY_CASE, 2}, {0, KEY_DELETE, 1}, {0, KEY_DONE, 2}};
const int row2extra[] = {0xC4, 0xD6, 0xDC, 0xDF};  // Ä Ö Ü ß after P..Z

bool small = false;      // small letters
bool chosencase = false;  // the player chose the case: it stays as chosen

std::string currentname() {
  return currentplayer >= 1 && currentplayer <= maxplayers ? players[currentplayer].player_name : "";
}

// The small letter of a capital of ISO 8859-1 (ß has none and stays).
int lower(int c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  return c;
}

std::string named(int code) { return std::string(1, char(code)); }

// Draws one key and types it when A presses it. (x, y): the centre of its first column.
void key(const Key& k, float x, float y) {
  float w = KEY * k.cols;
  float cx = x + (k.cols - 1) * KEY / 2;
  std::string label = k.special == KEY_SPACE    ? "___"
                      : k.special == KEY_CASE   ? (small ? "ABC" : "abc")
                      : k.special == KEY_DELETE ? "\xAB"
                      : k.special == KEY_DONE   ? menutext(5, 3)
                                                : named(small ? lower(k.code) : k.code);
  int on = focusarea(cx, y, int(w / 2) - 3, int(ROW / 2) - 3, 2, label);
  drawimgrotscaled(optionstrackimage, cx, y, 0, (w - 6) / plat_imagewidth(optionstrackimage),
                   (ROW - 8) / plat_imageheight(optionstrackimage), 0);
  drawtext(label, cx, y - 16, 3, 1);
  if (on != 3) return;
  if (k.special == KEY_CASE) {
    small = !small;
    chosencase = true;
  } else if (k.special == KEY_DELETE) {
    nameentrykey(8);
  } else if (k.special == KEY_DONE) {
    typedname(13);
  } else {
    int c = small ? lower(k.code) : k.code;
    typedname(c);
  }
}

}  // namespace

void resetpadkeyboard() { small = chosencase = false; }

// A character typed on the pad's keyboard, as the keyboard would type it.
void typedname(int code) {
  bool first = currentname().empty();
  if (code == 13) {
    if (nameentrykey(13) == 2 && checkname()) acceptname();
    return;
  }
  nameentrykey(code);
  if (first && !chosencase && code != ' ') small = true;  // a capital, then small letters
}

void padkeyboard() {
  if (plat_padcount() == 0) return;
  if (currentname().empty() && !chosencase) small = false;
  if (takeaction(ACT_SECOND)) nameentrykey(8);
  float x0 = float(halfwidth) - KEY * (COLS - 1) / 2;
  float y0 = float(halfheight) + 395;
  drawimgrotscaled(optionstrackimage, float(halfwidth), y0 + ROW,
                   0, (KEY * COLS + 30) / plat_imagewidth(optionstrackimage),
                   (ROW * 3 + 24) / plat_imageheight(optionstrackimage), 0);
  for (int i = 0; i < COLS; i++) {
    key({'A' + i, 0, 1}, x0 + KEY * i, y0);
    if (i == 0) preferfocus();  // the focus starts on A
  }
  for (int i = 0; i < COLS; i++)
    key({i < 11 ? 'P' + i : row2extra[i - 11], 0, 1}, x0 + KEY * i, y0 + ROW);
  int col = 0;
  for (const Key& k : row3) {
    key(k, x0 + KEY * col, y0 + 2 * ROW);
    col += k.cols;
  }
}
