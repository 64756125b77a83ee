// Solitaire levels: the level file, cards, play, power-ups and the level screen.
//
// The rules of a deal live on a Board value (solitaire/board.h, the rules library); the level
// screen holds the running level's board, runs the animations its timers ask for, turns its
// events into sounds, coins and effects, and copies it to and from the player's save tables.
#pragma once

#include <string>

#include "players/economy.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"

// --- the level screen's state (the board's values are mirrored here every frame) ---
extern int curlevel;          // the level being played (the map's `maplevel` at the start)
extern int leveldone;         // 0 while playing; frames of the result screen (up to 1500)
extern int gamestat;          // 1 dealing, 2 playing, 3 game end
extern int gameresult;        // 0 running, 1 won, 2 lost
extern int wonstars;          // 0..3
extern int cardsremaining;    // cards still on the board
extern int streak;            // cards cleared since the last talon draw
extern int levelscore;        // score of the running level
extern int levelcoins;        // coins of the running level
extern float winmultiplier;   // coin multiplier of a won level, 1.0 while playing
extern int quickrestart;      // the level screen restarts and keeps its images
extern int levelframes;       // frames of the level, counted while no popup or pause shows
extern int levelinput;        // 1 while the level takes clicks
extern int endtimer;          // frames since the game ended
extern float boardalpha;      // the level screen's board alpha (the effects fade with it)
extern float extrabary;       // the extra-card bar's y; its card row is 125 above

extern Board solitaireboard;  // the running solitaire level

void resetsolitaire();  // every level-screen value and the board as at program start
// The level screen runs a solitaire game in play (dealt, not ended): what a save keeps as
// the player's unfinished level.
bool solitaireunfinished();
void loadlevels();      // the level file into the level table; fatal when missing or short
void choosemusic();     // the level screen's piece for `curlevel`
void instgame();
void showgame();
void levelhelp();
void deletegamestuff_dynamic();  // the level screen's images, card set included
void showhelp_solitaire();  // popup 102
void drawnomoves();         // popup 507

// --- cards (cardimages.cpp) ---
void loadsolitairegraphics();
void freesolitairegraphics();
void drawboardcard(int slot, int mode);  // mode 1 where the deal has it, 2 at its place

// --- the solitaire level (playscreen.cpp, dealscreen.cpp, undoscreen.cpp) ---
void setuplevel();
void playsolitaire();
void addsign(int kind, int x, int y);  // 1 invalid move, 2 pile cleared

// --- the result (resultscreen.cpp) ---
// The level's result (type LEVEL_*), booked for the player in the frame the level's rules
// decide it: the stars, the level's coins with the streak multiplier, each star's coins, the
// undo for three stars, the next point. Once a level: again it does nothing.
void bookresult(int type, bool won, int stars);
void makewin(int type);
void winreset();   // continue after a win: the way to the point it unlocked, save
void losereset();  // the level is left after its end (or for a replay): save
// How the coin multiplier of a won solitaire level (players/economy.h) is written.
std::string multipliertext(float multiplier);

// --- the interface around the board: panels, bars, the undo overlay ---
void loadgamestuff_dynamic();
void drawsolitairehud();
void drawundoeffect();
void drawwildcardbar();
void drawextrabar();

// --- starting a level from the command line (--level N) ---
// After the loading screen: with a level asked for, the active profile (a new one when there
// is none) goes straight to that map point's level screen. Returns false when no level was
// asked for, and the loading screen goes on to the menu.
bool startlaunchlevel();
