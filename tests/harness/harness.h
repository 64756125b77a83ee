// Boots the real game on the headless backend with a temporary user folder and the built
// data, steps frames with scripted input, and lets a test read the globals, the files
// written, the log and the recorded draws.
//
//   harness_boot();                 // fresh temporary user folder, start-up sequence
//   harness_frames(10);             // ten passes of the main loop
//   harness_click(960, 540);        // virtual pixels: move there and click on the next frame
//   EXPECT_EQ(screenstate, 0);
//
// One boot per test: ctest runs every test in its own process.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"

struct HarnessOptions {
  std::string userdir;        // empty: a new temporary folder
  bool firstrun = true;       // false: keep what is in userdir
  std::vector<std::string> args;  // extra command-line options
  bool startloop = true;      // false: only create the platform (tests of single routines)
  bool window = false;        // a real window (SDL) instead of the headless backend
};

// `env`: environment variables set before the start (an empty value removes one). The
// desktop's locale (LC_ALL, LC_MESSAGES, LANG) is always removed first, so that the language
// of the machine running the tests never chooses the game's: a test that wants one sets it.
void harness_boot(const HarnessOptions& opt = HarnessOptions(),
                  const std::vector<std::pair<std::string, std::string>>& env = {});
void harness_frames(int n);                 // n passes of the main loop
void harness_until(bool (*cond)(), int maxframes);  // step until cond() or the limit
void harness_script(const std::string& eventline);  // queue "<event> <args>" for the next frame
void harness_move(int vx, int vy);          // pointer to virtual pixels, next frame
void harness_click(int vx, int vy);         // move, press and release the left button
void harness_key(const std::string& name);  // press and release a key (plat_keyname names)
void harness_keydown(const std::string& name);
void harness_keyup(const std::string& name);
std::string harness_userdir();
std::string harness_datadir();              // the built data folder
std::string harness_tempdir();              // a fresh temporary folder, removed at exit
// A data folder that is the built one except for the given files (path relative to the
// data folder, e.g. "branding/splashconfig.txt", and its bytes; an empty map entry value
// with a name ending in "/" removes that folder). Pass it with --data.
std::string harness_overlaydata(const std::vector<std::pair<std::string, std::string>>& files);
std::string harness_readfile(const std::string& path);
void harness_writefile(const std::string& path, const std::string& bytes);
bool harness_logcontains(const std::string& text);
const std::vector<DrawRecord>& harness_draws();  // the last finished frame
