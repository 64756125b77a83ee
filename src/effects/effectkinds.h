// Shared steps of the effect kinds and the kinds' routines, for the effect engine only.
#pragma once

#include "effects/effects.h"

// The draw alpha the caller had when draweff started (A) and the board alpha (B).
extern float effalpha, effboard;

void agestep(int s, int k);     // age + k, and with chance 3 in 10 another + k
void jitter(int s);             // move by the velocity plus a little random shake
bool slowframe();               // the machine is too slow for particles (fps below 10)
inline void freeeffect(int s) { effect_type[s] = 0; }
// Draws one cell at the given rotation and scale and restores both.
void effdraw(const Image& img, float x, float y, int cell, float rot, float sx, float sy);
// Multiplies the hit-flash tint of colour c into the current colour.
void tintbycolour(int c);
// Glides the effect by `share` of the way towards (tx, ty).
void glide(int s, float tx, float ty, float share);

// One frame of each family of kinds; each frees its slot when the effect is over.
void runparticle(int s);  // 51, 100+n, 150+n, 200+n, 300+n, 1000+n, 840+n, 993, 11080
void runboard(int s);     // 578, 839, 10000+t, 10577, 10400+c, 40100+c, 40200, 40300+c
void runsolitaire(int s); // 11090..11101, 41000, 41009+n
void runcoin(int s);      // 42000+v
void runsticker(int s);   // 42300+k, 42400+s
void runmap(int s);       // 12000, 15000
