// Runs a program as a player's shell would and keeps what it said: the exit code, standard
// output and standard error. The tests that start the game binary itself (the command line,
// a second instance, no display, no sound card, the timed demo, the rooms' input scripts, the
// installed and packaged game) and dpkg-deb run this way.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
  int code = -1;    // the exit code; -1 when the program was killed or could not start
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `program` with `args`, with the environment of the test changed by `env` (an empty
// value removes the variable; the locale variables LC_ALL, LC_MESSAGES and LANG are removed
// first). Standard input is /dev/null. A program still running after
// `seconds` is killed (code -1, and a line saying so in `err`).
ProgramRun runprogram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::string>>& env = {},
                      int seconds = 120);

// The environment of a headless run: no display of any kind.
extern const std::vector<std::pair<std::string, std::string>> nodisplay;

// A new empty folder under the system's temporary folder, removed when the test program ends.
std::string newtempfolder();
std::string readwholefile(const std::string& path);  // "" when missing
bool pathexists(const std::string& path);
