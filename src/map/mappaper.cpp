// The checklist paper with the chapter goals, and the bar at the bottom of the map.
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "map/map.h"
#include "players/booking.h"
#include "players/players.h"
#include "stickers/stickers.h"
#include "text/text.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"

enum {
  PAPER_LINE0 = 200,   // the first line this far above the paper's centre
  PAPER_LINESTEP = 44,
  LINEOUT_CELLS = 40,
  PAPER_SHOWN_Y = 218,
  PAPER_HIDDEN_Y = -400,
};

// The presentation of the last line, once a player is past level 20: the paper comes to the
// middle of the screen, gets its ninth line typed in, and goes back.
static void presentpaper(int p) {
  if (!stepmaptutorial(p)) return;
  int tutorial = players[p].player_maptutorial;
  float target = tutorial >= 401 ? float(screenwidth - 400) : float(halfwidth);
  paperx += (target - paperx) * 0.05f;
  if (tutorial == TUTORIAL_NEWLINE) playsfx(SFX_ADDLINE, paperx);
}

// Line i's strike-through: drawn stroke by stroke while its value counts up to 40, then
// whole.
static void strikeline(int p, int line, float y) {
  int value = players[p].player_mapmilestone[line];
  if (value >= MILESTONE_DONE) {
    if (lineoutwholeimage) drawimg(lineoutwholeimage, paperx, y + 15);
    return;
  }
  if (value < 1 || mapframes <= 150) return;
  if (value == 1) playsfx(SFX_LINEOUT, paperx);
  if (lineoutimage)
    for (int j = 0; j <= value; j++)
      drawimgframe(lineoutimage, paperx - 195 + 10 * j, y + 15, j, LINEOUT_CELLS);
  strokemilestone(p, line);
}

void drawchecklist() {
  int p = mapplayer();
  int maxlevel = players[p].player_maxlevel;
  if (mapframes == 1) paperx = float(maxlevel > 90 ? 400 : screenwidth - 400);
  presentpaper(p);
  int tutorial = players[p].player_maptutorial;

  if (mapframes > 70) papertargety = PAPER_SHOWN_Y;
  // An episode's page and the sticker album cover the corner the paper hangs in.
  if (episodeframes > 0 || popupid == POPUP_ALBUM) papertargety = PAPER_HIDDEN_Y;
  papery += (papertargety - papery) * 0.1f;
  if (paperimage) drawimg(paperimage, paperx, papery);

  tickmilestones(p);
  int lines = checklistlinecount(tutorial);
  for (int i = 1; i <= lines; i++) {
    float y = papery - PAPER_LINE0 + PAPER_LINESTEP * (i - 1);
    if (i < CHECKLIST_LINES) drawtext(gametext(5, i), paperx, y, 3, 5);
    else drawtexttyped(gametext(5, i), paperx, y, 3, 5, tutorial - TUTORIAL_NEWLINE);
    strikeline(p, i, y);
  }
}

int newstickercount() {
  countnewstickers();
  return newstickers;
}

// The play button: the newest point, or the outro once the last level is won.
static void playnewest(int p) {
  if (playdiscardsunfinished(players[p].adload, players[p].player_mappoint, players[p].player_maxlevel))
    reset_player_data_for_new_level();
  maplevel = players[p].player_maxlevel;
  choosemappoint(p, maplevel);
  playsfx(SFX_LEVELSELECTION, float(mousex));
  beginpoint(players[p].player_maxlevel);
}

void drawmapbar() {
  int p = mapplayer();
  if (key_f5 == 1 && mapeditor == 1) writemappoints();
  float y = float(screenheight - 50);
  if (buttonclicked(float(halfwidth - 300), y, BUTTON_TEXT, 1, menutext(14, 4)) && popupanim == 0 &&
      activegroup == 1)
    starttransition(SCREEN_MENU);
  std::string play = menutext(14, players[p].player_maxlevel > 100 ? 10 : 6);
  if (buttonclicked(float(halfwidth), y, BUTTON_PLAY, 1, play)) playnewest(p);
  if (buttonclicked(float(halfwidth + 300), y, BUTTON_TEXT, 1, menutext(14, 11)))
    openpopup(POPUP_ALBUM);

  int fresh = newstickercount();
  if (fresh > 0) {
    if (stickercounterimage)
      drawimg(stickercounterimage, float(halfwidth + 420), float(screenheight - 80));
    drawtext("+" + std::to_string(fresh), float(halfwidth + 418), float(screenheight - 97), 3, 2);
  }
  if (debugmode == 1 && key_f1 == 1) booksticker(p, rnd(1, 20));  // a sticker found
}
