// The effect pool: every short-lived visual of the game (sparks, glows, dust, coins,
// confetti, explosions, items flying to a zombie, stickers flying in), plus the rising
// sparks, the glow worms and the popup smoke. Any screen spawns an effect by its type id;
// draweff moves, draws and frees every live one once a frame.
#pragma once

#include "platform/platform.h"

enum { EFFECT_SLOTS = 1000, SPARK_SLOTS = 100, GLOWWORM_SLOTS = 100 };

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
