// What the player screens do: the ranked list (popup 103), the name entry (105), the delete
// confirmation (106) and the notice that a name is taken (398). These routines hold the
// decisions and the changes to the records and the settings; the popups (playerpopups.cpp)
// call them from their buttons and keys.
#include "core/core.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "players/booking.h"
#include "players/players.h"
#include "audio/audio.h"
#include "text/text.h"
#include "ui/ui.h"


int playerorder[16];
int previousplayer = -1, entryfromplay = 0, nameduplicate = 0;

void resetplayers() {
  clearplayertables();
  resetbookings();
  for (int& s : playerorder) s = 0;
  previousplayer = -1;
  entryfromplay = nameduplicate = 0;
}

namespace {

bool isslot(int p) { return p >= 1 && p <= maxplayers; }
bool hasname(int p) { return !players[p].player_name.empty(); }

// The slot a new profile takes: the first of 1..12 with an empty name, 0 when none.
int freeslot() {
  for (int s = 1; s <= NEWPLAYER_SLOTS; s++)
    if (!hasname(s)) return s;
  return 0;
}

// Prepares slot s for the name entry as a fresh profile.
void preparenewslot(int s) {
  makeprofile(s, rnd(0, 100000), "");
  resetnameentry();
}

}  // namespace

// The player popups lead from one to the next without a new fade-in.
void openpopupfully(int id) {
  openpopup(id);
  popupanim = 16;
}

void rankplayers() {
  for (int i = 1; i <= maxplayers; i++) {
    playerorder[i] = i;
    sumstars(i);
  }
  for (int pass = 1; pass <= maxplayers; pass++)
    for (int i = 1; i <= maxplayers - 1; i++)
      if (players[playerorder[i]].player_coins < players[playerorder[i + 1]].player_coins) {
        int t = playerorder[i];
        playerorder[i] = playerorder[i + 1];
        playerorder[i + 1] = t;
      }
}

int shownplayers() {
  int n = 0;
  for (int k = 1; k <= LIST_ROWS; k++)
    if (isslot(playerorder[k]) && hasname(playerorder[k])) n++;
  return n;
}

bool newplayerenabled() { return shownplayers() < LIST_ROWS; }

bool deleteplayerenabled() {
  for (int s = 1; s <= maxplayers; s++)
    if (hasname(s)) return true;
  return false;
}

void selectplayer(int slot) {
  if (isslot(slot) && hasname(slot)) currentplayer = slot;
}

void leaveplayerlist() {
  savesettings(0);
  closepopup();
}

int newplayer() {
  if (!newplayerenabled()) return 0;
  int s = freeslot();
  if (s == 0) return 0;
  previousplayer = currentplayer;
  currentplayer = s;
  preparenewslot(s);
  openpopupfully(POPUP_NAMEENTRY);
  return s;
}

// The main menu's play button with no active player: the first free slot becomes a new
// profile (slot 1 after the last profile was deleted). When every slot for new profiles is
// taken, the list opens so that the player can choose one of them.
void createfirstplayer() {
  int s = freeslot();
  if (s == 0) {
    openpopup(POPUP_PLAYERLIST);
    return;
  }
  entryfromplay = 1;
  previousplayer = currentplayer;
  currentplayer = s;
  preparenewslot(s);
  openpopup(POPUP_NAMEENTRY);
}

void resetnameentry() {
  nameduplicate = 0;
  resetpadkeyboard();
  while (plat_getchar() != 0) {  // keys typed before the entry opened do not count
  }
}

bool checkname() {
  if (!isslot(currentplayer)) return false;
  std::string name = trimname(players[currentplayer].player_name);
  if (name.empty()) {
    name = trimname(menutext(5, 5));
    if (name.empty()) name = "Player";  // the default name when the text is missing
    renameplayer(currentplayer, name);
    return true;
  }
  for (int s = 1; s <= 16; s++)
    if (s != currentplayer && hasname(s) && trimname(players[s].player_name) == name) {
      nameduplicate = 1;
      openpopup(POPUP_NAMETAKEN);
      return false;
    }
  return true;
}

int nameentrykey(int code) {
  if (!isslot(currentplayer) || code == 0) return 0;
  std::string name = players[currentplayer].player_name;
  if (code == 8) {
    if (!name.empty()) name.pop_back();
    renameplayer(currentplayer, name);
    nameduplicate = 0;
    return 1;
  }
  if (code == 13) return 2;
  // A name is stored one byte per character: a character outside ISO 8859-1 cannot be kept
  // and is refused; control characters are not part of a name.
  if (code < 32 || code == 127 || code > 255) return 0;
  if (textwidthfont(name, 1) >= 180) return 0;
  name.push_back((char)(unsigned char)code);
  renameplayer(currentplayer, name);
  nameduplicate = 0;
  return 1;
}

void nameentryinput() {
  if (nameentrykey(plat_getchar()) == 2 && checkname()) acceptname();
}

void acceptname() {
  if (!isslot(currentplayer)) return;
  renameplayer(currentplayer, trimname(players[currentplayer].player_name));
  resetnameentry();
  savesettings(0);
  saveplayer(currentplayer);
  entryfromplay = 0;
  playsfx(SFX_SELECT, (float)halfwidth);
  popupid = POPUP_COINPLAN;  // the coin plan choice follows in the same popup
}

void cancelname() {
  if (isslot(currentplayer)) renameplayer(currentplayer, "");
  if (entryfromplay == 1) {
    currentplayer = previousplayer = -1;
    entryfromplay = 0;
    closepopup();
    return;
  }
  currentplayer = previousplayer;
  savesettings(0);
  openpopupfully(POPUP_PLAYERLIST);
}

void deleteactiveplayer() {
  if (isslot(currentplayer)) {
    resetplayer(currentplayer);
    saveplayer(currentplayer);
  }
  currentplayer = -1;
  for (int s = 1; s <= maxplayers && currentplayer == -1; s++)
    if (hasname(s)) currentplayer = s;
  if (currentplayer != -1) {
    openpopupfully(POPUP_PLAYERLIST);
  } else {
    closepopup();
  }
  savesettings(0);
}
