// The match-three board of the running level: set up (new or resumed from the player's
// record), cleaned of ready-made lines, and run one frame at a time with the pointer, the
// popups and the pause panel as the level screen has them.
#include <memory>

#include "core/core.h"
#include "core/settings.h"
#include "match3/m3save.h"
#include "match3/m3screen.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "ruleslog.h"
#include "solitaire/solitaire.h"
#include "ui/ui.h"

namespace {
std::unique_ptr<M3Board> boardstore(new M3Board);
bool hasplayer() { return currentplayer >= 1 && currentplayer <= maxplayers; }

M3Input frameinput() {
  M3Input in;
  in.levelframes = levelframes;
  in.popup = popupanim != 0;
  in.paused = pausestate != -1;
  in.mousex = mousex;
  in.mousey = mousey;
  in.mousedown = mousedown1;
  in.mouseheld = mouseheld1;
  in.screenwidth = screenwidth;
  in.screenheight = screenheight;
  m3cursorinput(in);
  return in;
}
}  // namespace

M3Board& match3board = *boardstore;
int movebarpos = 0;

void resetmatch3images();

void resetmatch3() {
  match3board = M3Board{};
  movebarpos = 0;
  resetm3cursor();
  resetmatch3images();
}

void preparelevelmatch3() {
  M3Carry carry;
  if (hasplayer()) m3carryfromplayer(carry, currentplayer);
  m3prepare(match3board, leveldef(curlevel), carry, levelseed(curlevel));
  if (hasplayer()) {
    takeunfinished(currentplayer);
    m3boardtoplayer(match3board, currentplayer);
  }
  gamestat = gameresult = wonstars = 0;
  leveldone = 0;
  movebarpos = 350;
  loadm3level();
}

void makeno3groups() { m3nogroups(match3board); }

void winmatch3now() { m3debugwin(match3board); }

void playmatch3() {
  M3Board& b = match3board;
  // The move-limit choice of popup 502 is made in the player's record.
  if (hasplayer()) b.relaxed = players[currentplayer].player_m3relaxed;
  M3Input in = frameinput();
  if (leveldone != 0) b.over = 1;
  bool drawn = !b.over;
  m3frame(b, in);
  if (drawn) {
    drawm3orders();
    drawcells();
    drawitems();
    drawswap();
    drawwalkers();
    drawm3cursor();
  }
  levelcoins = b.coins;
  m3handleevents();
  if (hasplayer() && leveldone == 0) m3boardtoplayer(b, currentplayer);
}
