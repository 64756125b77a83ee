// The command line. One table (`options` in options.cpp) holds every option with its value
// and its line of help: the parser, --help and the manual page (made from --help at build
// time) all read it, so they cannot drift apart.
#pragma once

#include <string>

#include "core/timedemo.h"  // the main loop's frame statistics go with their options
#include "platform/platform.h"

struct LaunchOptions {
  PlatConfig platform;
  int frames = 0;          // stop after this many frames (0: play until the player quits)
  std::string screenshot;  // save the last frame there
  bool seeded = false;
  unsigned seed = 0;
  int level = 0;           // start this map point for the active profile
  std::string language;    // "DE", "EN" or "FR" for this run; "" the usual choice
  bool timedemo = false;   // replay platform.scriptfile as fast as possible, print statistics
  bool timedemobare = false;  // measured frames draw only the background picture
  bool help = false;       // --help: print the usage and stop
  bool version = false;    // --version: print the name and version and stop
};
extern LaunchOptions launch;

// The exit code of a bad command line (0 and 1 are EXIT_SUCCESS and EXIT_FAILURE).
enum { EXIT_USAGE = 2 };

// Fills `launch` from the command line; false with a message in `error` on a bad option.
// Options take their value as the next argument or after "=" ("--frames=100").
bool parseoptions(int argc, char** argv, std::string& error);
// The text of --help: a usage line, a sentence about the game, then every option of the table.
std::string usagetext();
// The text of --version: "Marrowdeck " and the version.
std::string versiontext();
