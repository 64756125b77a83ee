// Stand-ins for what the popups reach in subsystems that are not written yet. Each is weak:
// the real definition, once its subsystem has it, replaces the stand-in at link time.
#include "ui/popupcalls.h"

#define PENDING __attribute__((weak))

// Popups drawn by their own subsystems: until then the popup opens and shows nothing.
PENDING void showhelp_solitaire() {}
PENDING void shophelp() {}
PENDING void showepisode() {}
PENDING void drawnomoves() {}
PENDING void showalbum() {}

// The map and the level run.
PENDING int maplevel = 0;
PENDING int quickrestart = 0;
PENDING int roomindex[201];
PENDING void reset_player_data_for_new_level() {}
