// The command line: development and test options (see README.md).
#pragma once

#include <string>

#include "platform/platform.h"

struct LaunchOptions {
  PlatConfig platform;
  int frames = 0;          // stop after this many frames (0: play until the player quits)
  std::string screenshot;  // save the last frame there
  bool seeded = false;
  unsigned seed = 0;
  int level = 0;           // start this map point for the active profile
};
extern LaunchOptions launch;

// Fills `launch` from the command line; false with a message in `error` on a bad option.
bool parseoptions(int argc, char** argv, std::string& error);
