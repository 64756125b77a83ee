/*
 * Declares the sound-effect and music builders, the effect path list, and a lowercasing helper.
 */
#pragma once
#include <algorithm>
#include <string>

inline std::string lowercase(std::string s) {
  /* The unsigned char cast keeps std::tolower defined for bytes above 127. */
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}
const char* const* sfxpaths(int& count);
bool makesfx(const std::string& datadir, int worker, int workers);
bool makemusic(const std::string& datadir, int worker, int workers);
