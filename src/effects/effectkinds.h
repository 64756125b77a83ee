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

// One frame of each kind (n is the type's number above the kind's id); each frees its slot
// when the effect is over. The kinds' table in pool.cpp says which type runs which.
void runglowspark(int s, int n);       // particles.cpp
void runglowparticle(int s, int n);
void runglownofade(int s, int n);
void runring(int s, int n);
void runbigring(int s, int n);
void runduststar(int s, int n);
void runburststar(int s, int n);
void rundirt(int s, int n);
void runconfetti(int s, int n);
void runextracardglow(int s, int n);   // boardkinds.cpp
void runoildrop(int s, int n);
void runvanishingitem(int s, int n);
void runexplosion(int s, int n);
void runflyingitem(int s, int n);
void runhitflash(int s, int n);
void runzombievanish(int s, int n);
void runtrail(int s, int n);
void runfeathers(int s, int n);        // solitairekinds.cpp
void runcannon(int s, int n);
void runleaves(int s, int n);
void runmachete(int s, int n);
void runchainpart(int s, int n);
void runchaincutter(int s, int n);
void runshot(int s, int n);
void runcardpart(int s, int n);
void runcoin(int s, int n);            // coinkinds.cpp
void runstickeraward(int s, int n);
void runstickertoalbum(int s, int n);
void runmappoint(int s, int n);
void runfirefly(int s, int n);
