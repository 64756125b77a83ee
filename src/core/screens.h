// The one table of screens: for every screen state its enter routine (run at full black by
// the transition), its per-frame routine and the routine that releases its images when
// another screen is entered. The main loop, the transition and the screen-wise image release
// all ask this table.
#pragma once

struct ScreenEntry {
  int state;            // ScreenState
  const char* name;     // for logs, tests and the benchmark table
  void (*enter)();      // reads `fadearg` where the screen takes an argument
  void (*frame)();
  void (*release)();    // drops the screen's own images; nullptr when it keeps none
};

extern const ScreenEntry screentable[];
extern const int screentablesize;

const ScreenEntry* findscreen(int state);  // nullptr for states without a screen

// Calls the release routine of every screen except the one of screen state `keep`, then
// gives back the GPU memory of the pictures nobody holds any more.
void releaseotherscreens(int keep);
