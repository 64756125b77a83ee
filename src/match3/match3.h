// Match-three levels: the board of the running level (its rules live in the rules library,
// match3/m3board.h), its pictures, and what the level screen runs for it.
#pragma once

#include "platform/platform.h"

extern Image m3itemimage[21];     // item pictures by type
extern Image bombexplosionimage;  // the bomb explosion strip, 64 cells
// Where the bubble of an order slot and place is this frame (recomputed while drawing).
extern float orderbubblex[23][17], orderbubbley[23][17];

void resetmatch3();
void loadm3graphics();
void loadbossgraphics();
// What the level screen runs for a match-three level (`leveltype` 2).
void preparelevelmatch3();  // the board of `curlevel`, new or resumed
void makeno3groups();       // on frame 3 of the level: no ready-made lines at the start
void playmatch3();          // every frame of the level
void drawm3hud();           // the panels, after playmatch3
void winmatch3now();        // the developer's key: the running level is won with 3 stars
void releasem3level();      // the level's panels and explosion strip, when the level screen ends
// The illustration of page `page` of the match-three help, centred on the popup at (x, y),
// faded in by `alpha`.
void loadm3helpgraphics();
void drawm3helppage(int page, float x, float y, float alpha);
