// The result of a level: booked for the player in the frame the level's rules decide it
// (stars, coins with the streak multiplier, each star's coins, the undo bonus, the next map
// point), and the result screen that then shows it (won or lost).
#include <algorithm>
#include <cctype>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "map/map.h"
#include "core/settings.h"
#include "players/booking.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "shop/shop.h"
#include "solitaire/levelscreen.h"
#include "solitaire/resultpanel.h"
#include "text/text.h"
#include "ui/coins.h"
#include "ui/ui.h"

enum {
  PANEL_FADEIN = 20, PANEL_BORDER = 80, FIELD_BORDER = 40, PANEL_FRAME = 44,
  RESULT_END = 1500, WIN_START = 350,
  LINES_START = 450, STARS_START = 500, STARS_PAID = 520, BUTTONS_LOSE = 150,
  BUTTONS_WIN = 700, UNDO_BONUS_START = 650, UNDO_BONUS = 701
};

namespace {
float linex[4];           // the three lines of the win screen slide in from the left
float resultbuttony = 0;  // both result buttons
float undobonusalpha = 0;
int rememberedstreak = 0, rememberedcoins = 0;
bool resultbooked = false;  // the level's result has been booked: once per level played
int unlockedpoint = 0;      // the point its win unlocked, 0 none
void setviewport(const ResultBox& b) { plat_setviewport(b.x, b.y, b.w, b.h); }
void fullviewport() { plat_setviewport(0, 0, screenwidth, screenheight); }

// A framed picture stretched to a box: each of its nine pieces (corners, edges, middle) is
// drawn through a viewport of its own, the corners at their drawn size, the edges stretched
// along their length, the middle both ways.
void drawframed(const Image& img, const ResultBox& to, int border) {
  int w = plat_imagewidth(img), h = plat_imageheight(img);
  if (!img || w <= 2 * border || h <= 2 * border || to.w < 2 * border || to.h < 2 * border)
    return;
  const int sx[4] = {0, border, w - border, w}, sy[4] = {0, border, h - border, h};
  const int dx[4] = {to.x, to.x + border, to.x + to.w - border, to.x + to.w};
  const int dy[4] = {to.y, to.y + border, to.y + to.h - border, to.y + to.h};
  for (int i = 0; i < 3; i++) {
    for (int j = 0; j < 3; j++) {
      float kx = float(dx[i + 1] - dx[i]) / float(sx[i + 1] - sx[i]);
      float ky = float(dy[j + 1] - dy[j]) / float(sy[j + 1] - sy[j]);
      setviewport({dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
      // The picture (handle at its centre) placed so that the piece's source corner falls on
      // the piece's corner on screen.
      drawimgrotscaled(img, dx[i] + (w / 2.0f - sx[i]) * kx, dy[j] + (h / 2.0f - sy[j]) * ky, 0,
                       kx, ky, 0);
    }
  }
  fullviewport();
}

// The board fades in with the title; the field of the sums and stars lies on it.
void drawpanel() {
  float a = plat_getalpha();
  setalphaclamped(a * std::min(1.0f, (leveldone - WIN_START) / float(PANEL_FADEIN)));
  drawframed(winpopupimage, resultpanelbox(halfwidth, halfheight), PANEL_BORDER);
  drawframed(winfieldimage, resultfieldbox(halfwidth, halfheight), FIELD_BORDER);
  plat_setalpha(a);
}

bool hasplayer() { return currentplayer >= 1 && currentplayer <= maxplayers; }

std::string capitals(std::string s) {
  for (char& ch : s) ch = char(std::toupper((unsigned char)ch));
  return s;
}

// The headline of the result screen: its letters grow in one after another and sparkle.
void headline(const std::string& text, float x, float y, int start, float r, float g, float b) {
  drawefftext(1, text, x, y, 3, 1, leveldone, start, RESULT_END + 100, 0.3f, r, g, b);
}

// The two result buttons slide up into place and fade in; returns 1 for the left one, 2 for
// the right one when clicked.
int resultbuttons(float alpha, const std::string& left, const std::string& right) {
  resultbuttony += (halfheight + 300 - resultbuttony) * 0.1f;
  float a = plat_getalpha();
  setalphaclamped(alpha);
  int clicked = 0;
  if (buttonclicked(float(halfwidth - 300), resultbuttony, BUTTON_TEXT, 1, left)) clicked = 1;
  if (buttonclicked(float(halfwidth + 300), resultbuttony, BUTTON_TEXT, 1, right)) clicked = 2;
  plat_setalpha(a);
  return clicked;
}

void saveactive() {
  if (hasplayer()) saveplayer(currentplayer);
}

void replaylevel() {
  losereset();
  saveactive();
  quickrestart = 1;
  starttransition(SCREEN_LEVEL);
}

void lostscreen() {
  if (leveldone == 1 && pausestate != 1) {
    stopmusic();
    playsfx(SFX_LOSE, float(halfwidth));
  }
  if (pausestate != 1 && leveldone < RESULT_END) leveldone++;
  headline(capitals(trimtitle(gametext(8, 6))), float(halfwidth - 10), float(halfheight - 200),
           0, 1, 0.35f, 0.2f);
  addspark(float(rnd(0, screenwidth)), float(screenheight), 1000, 1);
  if (leveldone < BUTTONS_LOSE) return;
  int b = resultbuttons((leveldone - BUTTONS_LOSE) * 0.05f, gametext(8, 5), gametext(8, 4));
  if (b == 1) {
    losereset();
    saveactive();
    starttransition(SCREEN_MAP);
  } else if (b == 2) {
    replaylevel();
  }
}

// One result star: the empty place, and the full star dropping and shrinking into it.
void drawstar(int i, float basex, bool won, bool tick) {
  float x = basex + 60 + 110 * i, y = float(halfheight + 100);
  drawcard(winstaremptyimage, x, y, 0, 1, 1);
  if (!won) return;
  int from = STARS_START + 40 * i;
  if (tick && leveldone == STARS_PAID + 40 * i) {
    spawnstarburst(x, y);
    spawnsparks(x, y, 10, 4);
    playsfx(SFX_WINSTAR1 + i - 1, x);
    coinspray(starcoins(hasplayer() ? players[currentplayer].player_coinplan : 0), x, y);  // booked
  }
  if (tick && leveldone == UNDO_BONUS && wonstars == 3) spawnstarburst(x, y);
  if (leveldone < from) return;
  float k = std::min(1.0f, (leveldone - from) / 20.0f);  // 0 .. 1 over 20 frames
  float side = i == 1 ? -100.0f : i == 3 ? 100.0f : 0.0f;
  float a = plat_getalpha();
  setalphaclamped(a * k);
  drawcard(winstarfullimage, x + side * (1 - k), y - 50 * (1 - k), 0, 2 - k, 2 - k);
  plat_setalpha(a);
}

// The undo given for three stars turns in beside them.
void drawundobonus(float basex, bool tick) {
  if (leveldone < UNDO_BONUS_START) return;
  int t = leveldone - UNDO_BONUS_START;
  undobonusalpha = std::min(1.0f, undobonusalpha + (tick ? 0.02f : 0));
  float rot = std::max(0.0f, 50.0f - t), scale = std::max(1.0f, 2 - 0.02f * t);
  float x = basex + 550, y = float(halfheight + 100);
  float a = plat_getalpha();
  setalphaclamped(a * undobonusalpha);
  drawcard(undoaddimage, x, y, rot, scale, scale);
  plat_setalpha(a);
  if (tick && leveldone == UNDO_BONUS) {  // the undo was booked with the result
    spawnstarburst(x, y);
    playsfx(SFX_WINSTRIKE, basex + 170);
  }
}

void wonscreen(int type) {
  if (leveldone == 1 && pausestate != 1) playmusic("win.wav", 0);
  bool tick = false;  // the result screen moved on a frame: its one-off moments may happen
  if (pausestate != 1 && leveldone < RESULT_END) {
    leveldone++;
    if ((type == LEVEL_SOLITAIRE || type == LEVEL_MATCH3) && leveldone < WIN_START)
      leveldone = WIN_START;
    tick = true;
  }
  if (leveldone > WIN_START) drawpanel();
  headline(capitals(trimtitle(gametext(8, 1))), float(halfwidth), float(halfheight - 170),
           WIN_START, 1, 0.85f, 0.3f);
  if (leveldone > LINES_START) {
    static const float share[4] = {0, 0.1f, 0.07f, 0.07f};
    for (int i = 1; i <= 3; i++) linex[i] += (halfwidth - linex[i]) * share[i];
  }
  std::string coinword = gametext(8, 2);
  std::string left = std::to_string(rememberedcoins) + " " + coinword;
  if (type == LEVEL_SOLITAIRE) left += " x " + multipliertext(winmultiplier);
  int total = int(rememberedcoins * winmultiplier);
  // The lines slide in from under the board's frame.
  setviewport(resultpanelinside(halfwidth, halfheight));
  drawtext(left, linex[1] - 420, float(halfheight - 40), 1, 9);
  drawtext("= " + std::to_string(total) + " " + coinword, linex[1] + 420,
           float(halfheight - 40), 2, 9);
  bool nolimit = type == LEVEL_MATCH3 && hasplayer() && players[currentplayer].player_m3relaxed == 1;
  drawtext(nolimit ? gametext(8, 7) : gametext(8, 3) + ":", linex[2] - 420,
           float(halfheight + 80), 1, 9);
  for (int i = 1; i <= 3; i++) drawstar(i, linex[3], i <= wonstars, tick);
  fullviewport();
  if (wonstars == 3) drawundobonus(linex[3], tick);
  if (leveldone <= BUTTONS_WIN) return;
  std::string cont = curlevel == 100 ? gametext(8, 8) : gametext(8, 5);
  int b = resultbuttons((leveldone - BUTTONS_WIN) * 0.05f, gametext(8, 4), cont);
  if (b == 1) {
    replaylevel();
  } else if (b == 2) {
    leveldone = RESULT_END;
    winreset();
    starttransition(curlevel == 100 ? SCREEN_OUTRO : SCREEN_MAP);
  }
}

// An ended level leaves nothing to resume in the record; the level screen's own counters
// start over too.
void resetlevelrecord() {
  streak = 0;
  solitaireboard.streak = 0;
  if (hasplayer()) endlevelrecord(currentplayer);
}
}  // namespace

void resetresultscreen() {
  for (float& x : linex) x = -400;
  resultbuttony = float(screenheight + 100);
  undobonusalpha = 0;
  rememberedstreak = rememberedcoins = 0;
  resultbooked = false;
  unlockedpoint = 0;
}

ResultBox resultpanelbox(int hw, int hh) { return {hw - 660, hh - 330, 1320, 730}; }
ResultBox resultfieldbox(int hw, int hh) { return {hw - 480, hh - 75, 960, 265}; }
ResultBox resultpanelinside(int hw, int hh) {
  ResultBox b = resultpanelbox(hw, hh);
  return {b.x + PANEL_FRAME, b.y + PANEL_FRAME, b.w - 2 * PANEL_FRAME, b.h - 2 * PANEL_FRAME};
}

std::string multipliertext(float m) {
  static const char* const texts[] = {"1.0", "1.25", "1.5", "1.75", "2.0",
                                      "2.25", "2.5", "2.75", "3.0"};
  int i = std::clamp(int((m - 1.0f) * 4 + 0.5f), 0, 8);
  return texts[i];
}

void makewin(int type) {
  if (leveldone <= 0) return;
  stoppowers(solitaireboard);
  if (gameresult == RESULT_LOST) lostscreen();
  else wonscreen(type);
}

void bookresult(int type, bool won, int stars) {
  if (resultbooked) return;
  resultbooked = true;
  if (type == LEVEL_SOLITAIRE) levelcoins = solitaireboard.coins;
  rememberedstreak = solitaireboard.beststreak;
  if (type != LEVEL_SOLITAIRE && hasplayer()) rememberedstreak = players[currentplayer].beststreak;
  rememberedcoins = levelcoins;
  winmultiplier = type == LEVEL_SOLITAIRE ? streakmultiplier(rememberedstreak) : 1.0f;
  Booking result;
  result.kind = won ? BOOK_LEVELWON : BOOK_LEVELLOST;
  result.amount = won ? wonlevelcoins(levelcoins, winmultiplier) : 0;
  result.a = curlevel;
  result.b = won ? stars : 0;
  result.c = won ? levelscore : 0;
  Booking booked = bookplayer(currentplayer, result);
  unlockedpoint = booked.result;
  writelog("d", won ? "level won: booked" : "level lost: booked");
  if (unlockedpoint > 0) writelog("d", "kleiner hopser");
  streak = 0;
  solitaireboard.streak = 0;
  saveactive();  // what the level earned is on disk before anything can interrupt
}

void losereset() {
  writelog("d", "losereset()");
  resetlevelrecord();
  levelscore = levelcoins = 0;
  saveactive();
}

void winreset() {
  writelog("d", "winreset()");
  resetlevelrecord();
  // The win was booked when it was decided; what is left is the way to the new point.
  if (unlockedpoint > 0) {
    maplevel = unlockedpoint;
    unlockpoint = unlockedpoint;  // the map shows the way to the new point
    unlocktimer = 1;
  }
  levelscore = levelcoins = 0;
  saveactive();
}
