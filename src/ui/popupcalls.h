// What the popups reach in other subsystems: the popups those subsystems draw themselves,
// and the values and routines of the screens that the general popups lead to. Each has a
// weak stand-in in pending_ui.cpp until its subsystem defines it.
#pragma once

// --- popups drawn by their own subsystems, run by the dispatcher ---
void showhelp_solitaire();  // 102, solitaire help
void playerlist();          // 103, player list
void nameentry();           // 105, name entry
void deleteplayer();        // 106, delete confirmation
void shophelp();            // 112, shop help
void nametaken();           // 398, name already taken
void showepisode();         // 503, text adventure episode
void drawnomoves();         // 507, no more moves
void showalbum();           // 508, sticker album

// --- the map and the level run ---
extern int maplevel;          // the map point chosen
extern int quickrestart;      // the level screen restarts and keeps its images
extern int roomindex[201];    // room number of each adventure-room level
void reset_player_data_for_new_level();

// --- the general popups, one routine each ---
void popupexit();       // 99
void popupoptions();    // 100
void popupinfo();       // 101
void popupcontinue();   // 107
void popupingame();     // 298
void popuprestart();    // 399
void popupnewgame();    // 432
void popupm3moves();    // 502
void popupcoinplan();   // 504
void popupm3help();     // 505
void popuproomhelp();   // 506
