// A seeded random player of the whole game, through the real main loop with the invariants
// of the harness on: clicks aimed at the buttons the last frame listed, at the solitaire
// cards, the talon and the bars, at the match-three items (and swaps dragged between them),
// anywhere on the screen; drags, keys, typed letters, the window's close button, suspend and
// resume, two inputs in the same frame or in frames that follow each other. When the game
// ends (the exit confirmed) it is started again on the same user folder, as a player would.
// The same seed plays the same game.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct RandomRun {
  uint64_t seed = 1;
  long frames = 3000;   // main-loop passes to play
  int startpoint = 0;   // 0: a new profile made through the menus; n: a profile at point n;
                        // -1: a new profile, and after an exit now and then a new machine
                        // with a profile at a random point
  double seconds = 0;   // > 0: play until this much time has passed instead of `frames`
  bool keepgoing = false;  // a broken invariant is noted and play goes on (else it ends)
};

struct RandomTally {
  long frames = 0;
  long actions = 0;
  int boots = 1;          // the game started again after its end
  int levelsplayed = 0;   // level screens entered
  int maxpoint = 0;       // the highest point a profile reached
  std::string screensseen;  // the names of the screens entered
  int popupsseen = 0;     // different popups seen open
  // The broken invariants, "start N of the game, frame F: rule: what", when kept going.
  std::vector<std::string> breaks;
  std::string summary() const;
};

// Plays the run; the test fails through the harness's invariants when one breaks.
RandomTally playrandom(const RandomRun& run);
// The kinds of break among `breaks` (the numbers left out), each with how often it came and
// the first one in full.
std::string breakkinds(const std::vector<std::string>& breaks);
