// What must hold after every frame of a game the harness runs, whatever the test does: no
// card of a solitaire board in two places or in none, no negative coins, no progress lost,
// every save readable as the record it was written from, every new screen drawn and
// playable. harness_frames and harness_until check the table after each pass of the main
// loop; a broken rule fails the running test with the frame and the rule's name.
//
// The rules compare the game after a frame with the game before it, so a test may set up
// any state it likes between frames: only what the game itself does in a frame is judged.
#pragma once

#include <string>
#include <vector>

struct InvariantRule {
  const char* name;
  // After a frame: "" when the rule holds, else what broke (the frame and the rule's name
  // are added by the caller).
  std::string (*check)();
};
extern const InvariantRule invariantrules[];
extern const int invariantrulecount;

// A fault the game is known to have, which one test of the suite runs into before it is
// mended: that rule is not reported in that test (a line on standard output says so).
struct KnownBreak {
  const char* test;   // "Suite.Name" of the test
  const char* rule;   // the rule's name
  const char* fault;  // what the game does wrong, for the line and the reader
};
extern const std::vector<KnownBreak> knownbreaks;

void invariants_reset();        // a new boot: nothing remembered, every rule armed
void invariants_beforeframe();  // what the rules compare against
// Checks every rule. Returns the breaks of this frame as "frame N: rule: what" lines (each
// rule reports its first break only) and, unless `quiet`, fails the running test with them.
std::string invariants_afterframe(bool quiet = false);
// While given a list, the breaks the harness finds go into it (one line each) instead of
// failing the test: a long random run goes on past a known fault and sorts what it found.
void invariants_collect(std::vector<std::string>* into);
