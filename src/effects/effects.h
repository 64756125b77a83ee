// The effect pool: every short-lived visual of the game (sparks, glows, dust, coins,
// confetti, explosions, items flying to a zombie, stickers flying in), plus the rising
// sparks, the glow worms and the popup smoke. Any screen spawns an effect by its type id;
// draweff moves, draws and frees every live one once a frame.
#pragma once

#include "platform/platform.h"

enum { EFFECT_SLOTS = 1000, SPARK_SLOTS = 100, GLOWWORM_SLOTS = 100 };

// The effect kinds by their type id. A kind marked "+ n" is a range: the type id plus a
// number that picks a picture of a numbered set (glow, ring, star, dirt, card part), a colour,
// a match-three item, a coin value or a sticker. What each kind does is its run routine in the
// kinds' table (effects/pool.cpp).
enum EffectKind : int {
  EFFECT_GLOWSPARK = 51,          // a falling glow spark
  EFFECT_GLOWPARTICLE = 100,      // + glow n: a falling glow particle that fades in
  EFFECT_GLOWNOFADE = 150,        // + glow n: a falling glow particle without the fade
  EFFECT_RING = 200,              // + ring n: a shrinking ring
  EFFECT_BIGRING = 300,           // + ring n: a large shrinking ring
  EFFECT_EXTRACARDGLOW = 578,     // the glow on the solitaire extra-card row
  EFFECT_OILDROP = 839,           // a drop of an oil splash
  EFFECT_DUSTSTAR = 840,          // + n (0..8): a falling spinning star or glow of the dust
  EFFECT_BURSTSTAR = 993,         // a falling spinning star of the star burst
  EFFECT_DIRT = 1000,             // + dirt n: a crumb of ground, block or chain
  EFFECT_VANISHINGITEM = 10000,   // + item t: a match-three item shrinking away
  EFFECT_FLYINGITEM = 10400,      // + colour c: a matched item flying to its zombie
  EFFECT_EXPLOSION = 10577,       // the bomb explosion
  EFFECT_CONFETTI = 11080,        // a confetti scrap of the joker
  EFFECT_FEATHERS = 11090,        // the raven's feathers
  EFFECT_CANNON = 11091,          // the cannon firing at the ravens
  EFFECT_LEAVES = 11092,          // the jungle's leaves
  EFFECT_MACHETE = 11093,         // the machete cutting the jungle
  EFFECT_CHAINPART = 11094,       // + chain part k (1..6): a piece of a broken chain
  EFFECT_CHAINCUTTER = 11101,     // the chain cutter
  EFFECT_MAPPOINT = 12000,        // the burst that opens a map point, scrolling with the map
  EFFECT_FIREFLY = 15000,         // a firefly drifting through an adventure room
  EFFECT_HITFLASH = 40100,        // + colour c: the flash where an item reaches its zombie
  EFFECT_ZOMBIEVANISH = 40200,    // a satisfied zombie vanishing (vx is its scale)
  EFFECT_TRAIL = 40300,           // + colour c: a puff of a flying item's trail
  EFFECT_SHOT = 41000,            // the shotgun blast
  EFFECT_CARDPART = 41009,        // + card part n (1..10): a scrap of a card
  EFFECT_COIN = 42000,            // + value v: a coin piece
  EFFECT_STICKERAWARD = 42300,    // + sticker k: a sticker found in a level shows itself
  EFFECT_STICKERTOALBUM = 42400,  // + sticker s: a sticker flying into its place in the album
};

// --- the pool: parallel tables, slots 1..1000; a slot is free when its type is 0 ---
extern int effect_type[EFFECT_SLOTS + 1];
extern float effect_x[EFFECT_SLOTS + 1], effect_y[EFFECT_SLOTS + 1];
extern float effect_vx[EFFECT_SLOTS + 1], effect_vy[EFFECT_SLOTS + 1];
extern int effect_age[EFFECT_SLOTS + 1];
extern float effect_angle[EFFECT_SLOTS + 1], effect_spin[EFFECT_SLOTS + 1];
extern float effect_targetx[EFFECT_SLOTS + 1], effect_targety[EFFECT_SLOTS + 1];
extern int effect_flighttime[EFFECT_SLOTS + 1];
extern int effect_orderslot[EFFECT_SLOTS + 1], effect_orderplace[EFFECT_SLOTS + 1];

// --- rising sparks, slots 1..100; free when the colour is 0 ---
extern float spark_x[SPARK_SLOTS + 1], spark_y[SPARK_SLOTS + 1];
extern int spark_life[SPARK_SLOTS + 1], spark_colour[SPARK_SLOTS + 1];
extern int spark_speed[SPARK_SLOTS + 1], spark_age[SPARK_SLOTS + 1];

// --- glow worms, slots 1..100; free when the kind is 0 ---
extern float glowworm_x[GLOWWORM_SLOTS + 1], glowworm_y[GLOWWORM_SLOTS + 1];
extern int glowworm_life[GLOWWORM_SLOTS + 1], glowworm_kind[GLOWWORM_SLOTS + 1];
extern int glowworm_timer[GLOWWORM_SLOTS + 1], glowworm_age[GLOWWORM_SLOTS + 1];

// --- resident effect images (index 0 of every numbered set stays empty) ---
extern Image extracardglowimage, coinimage, oilsplatimage, glower2image, glowwormimage,
    sparkleimage, starimage, smoke1image, smoke2image, lamponimage, cannonimage;
extern Image pofhitimage, bosskillimage, poftraceimage, shotgunimage, cannonfireimage;
extern Image glbimage[10], gloimage[10], starsetimage[10], konfettiimage[10],
    featherimage[10], dirtimage[10];
extern Image sparktrailimage[10];  // the rising sparks' trails, one per colour
extern Image bombimage[4], macheteimage[5], jungleimage[7], chainpartimage[7],
    chainbreakerimage[3], cardpartimage[5];
extern Image coinvalueimage[10];  // 1..9 for coin values 1, 2, 3, 5, 10, 20, 25, 30, 50

// Image n of a numbered set of `count` pictures: a number above 9 uses picture 1, a number
// the set does not have gives no picture (nothing is drawn).
const Image& numberedimage(const Image* set, int count, int n);
int coinvalueindex(int value);  // 1..9, 0 for a value without a number picture

// --- the pool ---
void reseteffects();  // start-up: every pool empty
void loadeffects();
int spawneffect(float x, float y, int type, float vx, float vy);
void cleareffects();
void draweff();
int liveeffects();  // how many slots are busy

// --- rising sparks ---
void clearsparks();
void addspark(float x, float y, int speedmax, int colour);
void spawnsparks(float x, float y, int count, int colour);
void drawsparks(float a);

// --- glow worms and the popup smoke ---
void clearglowworms();
int addglowworm(float x, float y, int timermax, int kind);
void drawglowworms(float a, float shift);
void drawsmoke();

// --- spawners of effect groups ---
void spawndust(float x, float y, int c);
void spawncardburst(float x, float y);
void spawnstarburst(float x, float y);
void spawnsplash(float x, float y);
void spawnhitburst(float x, float y, int c);  // an order hit: its coins fly (shown only)
void spawnstickeraward(float x, float y, int sticker);  // the award of sticker 1..20 found
void spawnfeathers(float x, float y);
void spawnleaves(float x, float y);
void spawnchainparts(float x, float y);
void spawnchainparts2(float x, float y);
