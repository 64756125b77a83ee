// Player records and their save files, and the logic of the player screens. The record's
// tables, its file image and its repair are in the rules library (players/playerrecord.h).
#pragma once

#include <string>

#include "players/playerrecord.h"

void resetplayers();         // start-up: every record, the screens' state
void loadplayers(int mode);  // mode 9999: first run, every slot starts as a new profile
void saveplayer(int p);
std::string playerfilename(int p);  // userpath + "players" + p + ".ppp"

// --- player screens (popups 103, 105, 106, 398) ---
extern int playerorder[16];
extern int previousplayer, entryfromplay, nameduplicate;

void rankplayers();
void openpopupfully(int id);  // a popup shown at once, without its fade-in
int shownplayers();          // rows the player list shows
bool newplayerenabled();     // the list's "new" button
bool deleteplayerenabled();  // the list's "delete" button
void selectplayer(int slot); // a click on a row of the list
void leaveplayerlist();      // "back" or Escape: store the active player, close the list
int newplayer();             // "new": the slot prepared for the name entry, 0 when none
void createfirstplayer();    // the main menu's play button with no player selected
void resetnameentry();
bool checkname();
// One code of the typed-character queue: 0 ignored, 1 the name changed, 2 Enter.
int nameentrykey(int code);
void nameentryinput();       // once a frame while the name entry is open
// The name entry's keyboard for the gamepad (padkeyboard.cpp), drawn while a pad is there.
void padkeyboard();
void resetpadkeyboard();
void typedname(int code);    // a character typed on it (13: done)
void acceptname();
void cancelname();
void deleteactiveplayer();   // the delete confirmation, and discarding a taken name
