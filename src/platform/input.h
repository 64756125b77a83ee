// The shared input state that both backends feed: held keys, press counts, the pointer,
// typed characters, the close request and suspension events. Everything fed here can be
// written to a script (--record) and read back from one (--script), so that any session
// can be replayed headless.
//
// Script format, one event per line:  <frame> <event> [arguments]
//   move X Y        the pointer: to window pixel (X, Y); in a recording (below) to the
//                   game's virtual pixel (X, Y) of its drawing area (1920 x 1080 or narrower)
//   down B / up B   mouse button B (1 left, 2 right) pressed / released
//   keydown NAME / keyup NAME    (names of plat_keyname: escape, enter, f3, a ...)
//   char CODE       a typed character, as its Unicode code point
//   close           the window's close button
//   suspend / resume
//   padadd ID NAME  gamepad ID connected (NAME: the rest of the line) / padremove ID
//   paddown ID BUTTON / padup ID BUTTON   (names of plat_padbuttonname: a, b, start, up ...)
//   padaxis ID AXIS VALUE                 (leftx, lefty, rightx, righty, lt, rt; -32768..32767)
//   ticks T N       (recordings) the game's timer T read N ticks from this frame on
//   mark            no input: --timedemo starts its statistics afresh with this frame
//   idle            no input: keeps the script going to this frame (--timedemo plays until
//                   one frame after the script's last event, so a script whose last event
//                   is at frame N plays N + 1 frames; with a mark at frame M, the last
//                   N + 2 - M of them are measured)
// The window backend also queues Enter and Backspace as typed characters 13 and 8 (the name
// entry reads them there); a recording holds both events, a hand-written script needs both.
// Frame N is the N-th call of plat_pumpinput (the first frame is 1); the events of frame N
// are applied just before that call reads the input. Lines starting with # are comments.
//
// A recording starts with a header of comment lines, the first of them "# Marrowdeck
// recording"; a script without it is read as before (pointer in window pixels, the timers
// of the machine it runs on):
//   # Marrowdeck recording
//   # version 0.0.9          the game that recorded it
//   # seed 1234567           the run's random seed
//   # window 1200 674        the window's (or full-screen mode's) size in pixels
//   # display window         or "display fullscreen N": the display mode it ran in
//   # area 1920 1080         the game's virtual drawing area
//   # clock recorded         the timers' ticks are in the ticks lines
// A replay takes the seed and the display mode from the header, pointer positions as the
// game's virtual pixels whatever its window, and the timers' ticks from the ticks lines, so
// that it runs the same game as the recorded one. A script written by hand may give any of
// these lines after the first; without "clock recorded" the machine's timers run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void input_key(int key, bool down);
void input_mousebutton(int button, bool down);
void input_mousemove(int x, int y);   // window pixels (what the backends feed)
void input_virtualmove(int x, int y);  // the game's virtual pixels (scripts, tests)
void input_char(int codepoint);
void input_close();
void input_event(int platevent);
// Gamepads, by the id the backend gives each one while it stays connected.
void input_padadded(int id, const std::string& name);
void input_padremoved(int id);
void input_padbutton(int id, int button, bool down);
void input_padaxis(int id, int axis, int value);
int input_frame();  // frames pumped so far

// The game's pointer scaling: window pixels per virtual pixel. The game sets it every frame
// before the input is pumped, and reads the pointer in virtual pixels back.
void input_setpointerscale(float sx, float sy);
int input_virtualx();
int input_virtualy();
// The window pixel that the pointer scaling maps onto virtual coordinate v (the nearest one
// when none maps onto it exactly).
int input_towindow(int v, float scale);

struct ScriptHeader {
  bool present = false;  // the script is a recording
  std::string version;
  bool seeded = false;
  uint64_t seed = 0;
  int windoww = 0, windowh = 0;
  int fullscreen = -1;   // 0 window, 1 full screen, -1 not given
  int mode = 0;          // the full-screen mode
  int areaw = 0, areah = 0;
  bool recordedclock = false;  // the timers' ticks come from the script
};
std::string input_headertext(const ScriptHeader& h);  // the header lines of a recording

bool input_loadscript(const std::string& file);
const ScriptHeader& input_scriptheader();  // of the loaded script
void input_scriptline(const std::string& line);  // apply one event line now (frame ignored)
void input_playscript();       // apply the script's events due for the next frame
// Records every event from now on into `file`. With a header, the file is a recording (the
// pointer in virtual pixels, the timers' ticks); without, a script in window pixels.
bool input_startrecord(const std::string& file, const std::string& header = "");
void input_stoprecord();
// Keeps the recordings of the last `keep` runs in folder/1 (this run) .. folder/keep: the
// older ones move up a place, the oldest goes. Each holds input.txt, the recording, and a
// copy of the files `startfiles` as they were when the run began (the profiles and the
// settings a replay starts from).
bool input_startlastrun(const std::string& folder, int keep, const std::string& header,
                        const std::vector<std::string>& startfiles);
// A timer's ticks as the game reads them: written to a recording when they change, and in
// the replay of a recording the recorded ticks instead of the machine's.
int input_timerticks(int timer, int ticks);
void input_beginframe();       // called by plat_pumpinput before the backend pumps
void input_endframe();         // called by plat_pumpinput after the backend pumped
void input_reset();            // a new platform starts with nothing held or queued
int input_scriptend();         // frame of the loaded script's last event, 0 when none
bool input_takemark();         // a "mark" line was played since the last call
