// The level screen: entering it (instgame), its frame (showgame), the tutorial popup of the
// first levels, and the state of the screen as at program start.
#include <algorithm>

#include "audio/audio.h"
#include "core/actions.h"
#include "core/core.h"
#include "core/images.h"
#include "core/screens.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "map/map.h"
#include "match3/match3.h"
#include "menu/menu.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "rooms/rooms.h"
#include "ruleslog.h"
#include "shop/shop.h"
#include "solitaire/boardsave.h"
#include "solitaire/levelscreen.h"
#include "text/text.h"
#include "ui/ui.h"

int curlevel = 0, leveldone = 0, gamestat = 0, gameresult = 0, wonstars = 0;
int cardsremaining = 0, streak = 0, levelscore = 0, levelcoins = 0, quickrestart = 0;
int levelframes = 0, levelinput = 0, endtimer = 0;
float winmultiplier = 1, boardalpha = 1;
Board solitaireboard;

namespace {
bool hasplayer() { return currentplayer >= 1 && currentplayer <= maxplayers; }
int currenttype() { return curlevel >= 0 && curlevel <= 200 ? leveltype[curlevel] : 0; }

// The rules library writes its log lines (the deal, the end of a game) into the game's log.
void rulestolog(const std::string& level, const std::string& message) {
  writelog(level, message);
}
}  // namespace

void resetsolitaire() {
  curlevel = leveldone = gamestat = gameresult = wonstars = 0;
  cardsremaining = streak = levelscore = levelcoins = quickrestart = 0;
  levelframes = levelinput = endtimer = 0;
  winmultiplier = 1;
  boardalpha = 1;
  extrabary = 1080;
  solitaireboard = Board{};
  clearlevels();
  freesolitairegraphics();
  deletegamestuff_dynamic();
  resetplayscreen();
  resetcardbar();
  resetcombobar();
  resetdealscreen();
  clearsigns();
  resetresultscreen();
  ruleslog = rulestolog;
}

bool solitaireunfinished() {
  return screenstate == SCREEN_LEVEL && currenttype() == LEVEL_SOLITAIRE && leveldone == 0 &&
         solitaireboard.gamestat == GAME_PLAYING && solitaireboard.gameresult == RESULT_RUNNING;
}

// The board's values that the rest of the game reads as the level screen's globals.
void mirrorboard() {
  const Board& b = solitaireboard;
  gamestat = b.gamestat;
  gameresult = b.gameresult;
  wonstars = b.wonstars;
  cardsremaining = b.cardsremaining;
  streak = b.streak;
  if (b.gameresult == RESULT_RUNNING) levelcoins = b.coins;  // then the result has them
}

// The board into the active player's tables. An undo halfway through is kept as done: the
// screen's part of it (its timer) is not saved.
static void keepboard() {
  if (undotimer > 0) {
    Board settled = solitaireboard;
    settleundo(settled);
    boardtoplayer(settled, currentplayer);
  } else {
    boardtoplayer(solitaireboard, currentplayer);
  }
  powerstoplayer(solitaireboard, currentplayer);
}

void instgame() {
  int type;
  // Step 1: images.
  if (quickrestart != 1) releaseotherscreens(SCREEN_LEVEL);
  curlevel = maplevel;
  type = currenttype();
  readprices();
  if (quickrestart != 1 && screenstate != SCREEN_LEVEL) loadgamestuff_dynamic();
  if (quickrestart != 1) {
    if (type == LEVEL_SOLITAIRE) loadsolitairegraphics();
    else if (type == LEVEL_ROOM) loadroomstuff();
  }
  clearsparks();
  writelog("i", "instgame step 1");

  // Step 2: a fresh level.
  quickrestart = 0;
  prevscreen = screenstate;
  levelscore = levelcoins = 0;
  resetplayscreen();
  resetcardbar();
  resetcombobar();
  if (hasplayer()) loadgamebg_dynamic(curlevel);
  clearfloatingtexts();
  cleareffects();
  winmultiplier = 1;
  resetresultscreen();
  writelog("i", "instgame step 2");

  // Step 3: the board, dealt anew or resumed.
  if (hasplayer() && players[currentplayer].adload > 0) {
    levelscore = players[currentplayer].player_levelscore;
    levelcoins = players[currentplayer].player_levelcoins;
  }
  if (type == LEVEL_SOLITAIRE) setuplevel();
  else if (type == LEVEL_MATCH3) preparelevelmatch3();
  else if (type == LEVEL_ROOM) prepareleveladventure();
  writelog("i", "instgame step 3");

  // Step 4: no popup, no pause, the music.
  popupanim = 0;
  popupid = POPUP_NONE;
  pausestate = -1;
  if (hasplayer()) takeunfinished(currentplayer);
  leveldone = 0;
  unlocktimer = 0;  // a reveal the map was showing does not wait for the level's end
  musiclevel = 0;
  choosemusic();
  writelog("i", "instgame step 4");

  // Step 5.
  levelframes = 0;
  if (hasplayer()) resetstarmarks(currentplayer);
  clearglowworms();
  mouseactive = 1;  // a level started from the command line comes straight from loading
  if (customcursor == -1) plat_showpointer(true);
  screenstate = SCREEN_LEVEL;
  startfadein();
  writelog("i", "instgame step 5");
}

void levelhelp() {
  if (levelframes != 35) return;
  levelframes = 36;
  writelog("d", "levelhelps");
  static const struct {
    int level, page;
  } pages[] = {{2, 1}, {3, 6}, {4, 7}, {5, 9}, {6, 1}, {14, 4},
                // the match-three pages of lava, oil, armoured and impatient zombies, on the
                // levels where each first appears (their limits in the help expect them)
                {16, 7}, {20, 8}, {25, 9}, {30, 10}};
  helppage = 0;
  for (auto& p : pages)
    if (p.level == curlevel) helppage = p.page;
  if (helppage == 0) return;
  helpmanual = 0;
  int type = currenttype();
  if (type == LEVEL_SOLITAIRE) openpopup(POPUP_SOLITAIREHELP);
  else if (type == LEVEL_MATCH3) openpopup(POPUP_M3HELP);
  else if (type == LEVEL_ROOM) openpopup(POPUP_ROOMHELP);
}

// The brightness of the level: the result screen and a running undo darken it.
static float levelbrightness(int type) {
  float f = 1;
  if (leveldone > 0 && gameresult == RESULT_LOST) {
    f = std::max(0.5f, 1 - 0.01f * leveldone);
  } else if (leveldone > 0) {
    int t = (type == LEVEL_SOLITAIRE || type == LEVEL_MATCH3) ? leveldone - 350 : leveldone;
    f = std::max(0.5f, 1 - 0.01f * t);
  }
  if (undotimer > 0) f = undobrightness();
  return f;
}

// Before a match-three board plays: its start groups, and the choice of the move limit.
static void match3starthooks() {
  if (levelframes == 3) makeno3groups();
  if (levelframes == 100 && hasplayer() && players[currentplayer].player_m3relaxed == -1 &&
      popupid != POPUP_M3MOVES)
    openpopup(POPUP_M3MOVES);
}

// The developer's shortcut to the end of a level (F3 with the developer keys on): a
// solitaire board is cleared and ends as won on the next frame, a match-three level is won
// with three stars.
static void clearlevelnow(int type) {
  if (debugmode != 1 || key_f3 != 1 || leveldone != 0) return;
  if (type == LEVEL_SOLITAIRE) {
    Board& b = solitaireboard;
    for (int s = 1; s <= BOARD_SLOTS; s++) b.card[s].value = CARD_EMPTY;
    for (int p = 1; p <= BOARD_PILES; p++) b.pilecount[p] = 0;
  } else if (type == LEVEL_MATCH3) {
    winmatch3now();
  }
}

void showgame() {
  int type = currenttype();
  int c = int(fade * dimfactor * levelbrightness(type));
  plat_setcolor(c, c, c);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  if (type != LEVEL_ROOM) drawbackground(0);

  levelinput = levelframes > 150 && pausestate == -1 && popupanim == 0 && leveldone == 0;
  activegroup = popupanim > 0 ? 2 : 1;
  levelhelp();
  if (type == LEVEL_MATCH3) match3starthooks();
  if (popupanim == 0 && pausestate == -1) levelframes++;
  if (levelinput) countleveltime(leveldone);
  clearlevelnow(type);

  boardalpha = leveldone > 0 ? 1 - 0.025f * leveldone : levelframes * 0.025f;
  boardalpha = std::clamp(boardalpha, 0.0f, 1.0f);

  plat_setalpha(boardalpha);
  if (leveldone < 520 && pausestate != 1) {
    if (type == LEVEL_SOLITAIRE) playsolitaire();
    else if (type == LEVEL_MATCH3) playmatch3();
    else if (type == LEVEL_ROOM) showroom();
  }
  if (type == LEVEL_SOLITAIRE) mirrorboard();
  plat_setalpha(1);
  drawsparks(1);
  if (type == LEVEL_SOLITAIRE) drawsolitairehud();
  else if (type == LEVEL_MATCH3) drawm3hud();
  else if (type == LEVEL_ROOM) roommenubutton();

  makewin(type);
  drawglowworms(1, 0);  // the sparkles of the result headline
  drawpopups();
  draweff();
  drawfloatingtexts();
  if (pausestate == 1 && popupanim == 0 && (mousehit1 == 1 || takeaction(ACT_CONFIRM))) {
    pausestate = -1;
    if (hasplayer()) takeunfinished(currentplayer);
  }
  if (type == LEVEL_SOLITAIRE) drawundoeffect();

  // Whatever saves the player now or before the next frame (a popup, the exit, suspension)
  // finds the running board in the player's tables; once the result is decided there is
  // no board to keep.
  if (type == LEVEL_SOLITAIRE && leveldone == 0 && hasplayer() &&
      solitaireboard.gameresult == RESULT_RUNNING)
    keepboard();
}
