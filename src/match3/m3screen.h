// What the parts of the match-three screen share: the running board, its pictures, and the
// drawing steps of a frame. Not for other subsystems.
#pragma once

#include "match3/m3board.h"
#include "match3/match3.h"

extern M3Board& match3board;

// --- resident pictures (loadm3graphics, loadbossgraphics) ---
extern Image m3arrowimage[9], m3lavaimage[9], m3cellimage, m3shadowimage, m3sandimage,
    m3mossimage, m3oilimage, m3chainimage, m3chain2image, m3cellglowimage, m3cellmarkimage;
extern Image orderbubbleimage[4], pofbubbleimage, pofbubbleglowimage, zombieflareimage,
    zombieimage[6];
// --- per level (loaded by preparelevelmatch3, released with the other screens' pictures) ---
extern Image m3uileftimage, m3uirightimage;
void loadm3level();

extern int movebarpos;

// The cursor of the keyboard and the gamepad over the cells (m3cursor.cpp).
extern int m3cursorcell, m3cursorshown;
void resetm3cursor();
void m3cursorinput(M3Input& in);  // the frame's presses, as the pointer's, into `in`
void drawm3cursor();

// The board's events of this frame as sounds, effects, coins and the level's end.
void m3handleevents();
// The drawing steps of a frame, in their order.
void drawm3orders();
void drawcells();
void drawitems();
int m3clipedge(const M3Board& b, const M3Item& it);  // where an item off the cells is clipped
void drawswap();
void drawwalkers();
void drawmovesbar(float x, float y, int limit, int star2, int star3, int used);
