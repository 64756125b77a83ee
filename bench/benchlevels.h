// The shipped levels compiled from content/levels once per benchmark program, and the
// numbers of the levels of one type.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "levelsource.h"
#include "solitaire/levels.h"

inline std::vector<int> shippedlevels(int type) {
  static bool compiled = false;
  if (!compiled) {
    compiled = true;
    std::string here = __FILE__;
    std::string dir = here.substr(0, here.rfind('/')) + "/../content/levels";
    std::vector<SourceError> errors;
    if (!compilelevels(dir, errors))
      for (const SourceError& e : errors)
        fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
  }
  std::vector<int> levels;
  for (int l = 1; l <= LEVELS; l++)
    if (leveltype[l] == type) levels.push_back(l);
  return levels;
}
