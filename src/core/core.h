// The spine of the game: screen state, the fade transition, the input snapshot, layout and
// the frame loop. Every subsystem reads these globals.
#pragma once

#include <string>

// --- screens and transition ---
extern int screenstate;
extern int fade, fadestate, fadetarget, fadearg;
extern float dimfactor;
extern int framecount, quitgame, pausestate, debugmode, buttonhovered;
extern int frametimer, secondtimer, leveltimer;

// --- input snapshot (pollinput) ---
extern int mousex, mousey, oldmousex, oldmousey, mousemoved;
extern int mousehit1, mousehit2, mousedown1, mouseheld1, mouseactive;
extern int key_escape, escapedelay;
extern int key_f1, key_f3, key_f4, key_f5, key_f6, key_f7, key_f8, key_f9;
extern int appsuspended;

// --- layout ---
extern int screenwidth, screenheight, halfwidth, halfheight, extrawidth;

void startgame();          // the start-up sequence up to the main loop
void mainlooppass();       // one frame: clear, poll, doall, present, wait
int runmain();             // start-up, loop, exit code
void instmain();
void pollinput();
void doall();
void starttransition(int target, int arg = 0);
void startfadein();
void runtransition();
void writelog(const std::string& level, const std::string& message);
void createtables();

int rnd(int lo, int hi);   // uniform integer in lo..hi inclusive
void seedrnd(unsigned seed);
float sindeg(float deg);
float cosdeg(float deg);
