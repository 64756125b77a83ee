// The two small pools of their own: rising sparks and glow worms; and the popup smoke.
#include <algorithm>

#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"

float spark_x[SPARK_SLOTS + 1], spark_y[SPARK_SLOTS + 1];
int spark_life[SPARK_SLOTS + 1], spark_colour[SPARK_SLOTS + 1];
int spark_speed[SPARK_SLOTS + 1], spark_age[SPARK_SLOTS + 1];

float glowworm_x[GLOWWORM_SLOTS + 1], glowworm_y[GLOWWORM_SLOTS + 1];
int glowworm_life[GLOWWORM_SLOTS + 1], glowworm_kind[GLOWWORM_SLOTS + 1];
int glowworm_timer[GLOWWORM_SLOTS + 1], glowworm_age[GLOWWORM_SLOTS + 1];

// Leaves the state the small pools promise their callers.
static void restorestate(float a) {
  plat_setrotation(0);
  setalphaclamped(a);
  plat_setscale(1, 1);
  plat_setblend(BLEND_ALPHA);
}

// ---- rising sparks ----

void clearsparks() {
  for (int i = 1; i <= SPARK_SLOTS; i++) spark_colour[i] = 0;
}

void addspark(float x, float y, int speedmax, int colour) {
  for (int i = 1; i <= SPARK_SLOTS; i++) {
    if (spark_colour[i] != 0) continue;
    spark_x[i] = x;
    spark_y[i] = y;
    spark_colour[i] = colour;
    spark_life[i] = rnd(10, 30);
    spark_speed[i] = rnd(int(speedmax * 0.2), speedmax);
    spark_age[i] = 0;
    return;
  }
}

void spawnsparks(float x, float y, int count, int colour) {
  for (int i = 0; i < count; i++) addspark(float(int(x)), float(int(y)), 200, colour);
}

void drawsparks(float a) {
  plat_setblend(BLEND_ADD);
  plat_setrotation(0);
  for (int i = 1; i <= SPARK_SLOTS; i++) {
    if (spark_colour[i] == 0) continue;
    float f = spark_speed[i] < 50 ? spark_speed[i] * 0.02f : 1;
    float life = float(spark_life[i]);
    float alpha = a * life * 0.033f * f;
    float sc = f * life * 0.033f * 0.2f;
    const Image& img = numberedimage(glbimage, 9, spark_colour[i]);
    // The trail: its own flattened glow, so that fifty times as tall it reads as a soft mote
    // around the spark rather than a line scratched across whatever lies behind.
    setalphaclamped(alpha * 0.1f);
    plat_setscale(sc, 50 * sc);
    const Image& trail = numberedimage(sparktrailimage, 9, spark_colour[i]);
    plat_drawimage(trail, spark_x[i], spark_y[i], 0);
    setalphaclamped(alpha);
    plat_setscale(sc, sc);
    plat_drawimage(img, spark_x[i], spark_y[i], 0);
    spark_x[i] += 0.01f * sindeg(float(framecount + i * 33)) * life;
    spark_y[i] -= std::max(spark_speed[i] * 0.002f, 0.05f) * 0.05f * life;
    spark_speed[i] -= 1;
    spark_age[i] += 1;
    if (spark_y[i] < -40 || spark_speed[i] < 1) spark_colour[i] = 0;
  }
  restorestate(a);
}

// ---- glow worms ----

void clearglowworms() {
  for (int i = 1; i <= GLOWWORM_SLOTS; i++) glowworm_kind[i] = 0;
}

int addglowworm(float x, float y, int timermax, int kind) {
  for (int i = 1; i <= GLOWWORM_SLOTS; i++) {
    if (glowworm_kind[i] != 0) continue;
    glowworm_x[i] = x;
    glowworm_y[i] = y;
    glowworm_kind[i] = kind;
    glowworm_life[i] = rnd(2, 30);
    glowworm_timer[i] = rnd(int(timermax * 0.2), timermax);
    glowworm_age[i] = 0;
    return i;
  }
  return GLOWWORM_SLOTS + 1;
}

void drawglowworms(float a, float shift) {
  plat_setblend(BLEND_ADD);
  plat_setrotation(0);
  for (int i = 1; i <= GLOWWORM_SLOTS; i++) {
    if (glowworm_kind[i] == 0) continue;
    float life = float(glowworm_life[i]);
    float f = 1;
    if (glowworm_timer[i] < 50) f = glowworm_timer[i] * 0.02f;
    if (glowworm_age[i] < 5) f = glowworm_age[i] * 0.2f;
    setalphaclamped(f * a * life * 0.033f * 3);
    glowworm_x[i] += 0.02f * sindeg(float(framecount * 2 + i * 33)) * life;
    glowworm_y[i] -= (0.2f + 0.3f * sindeg(float(glowworm_timer[i]))) * 0.05f * life;
    glowworm_age[i] += 1;
    glowworm_timer[i] -= 1;
    float sc = f * life * 0.033f * 0.8f * (0.2f + 0.1f * sindeg(glowworm_timer[i] * 2.0f)) * 1.5f;
    plat_setscale(sc, sc);
    // Bigger worms move more with the map, as if nearer.
    plat_drawimage(glowwormimage, glowworm_x[i] + shift * life * 0.033f, glowworm_y[i], 0);
    if (glowworm_timer[i] < 1) glowworm_kind[i] = 0;
  }
  restorestate(a);
}

// ---- popup smoke ----

void drawsmoke() {
  float t = float(framecount), w = float(screenwidth), h = float(screenheight);
  float a = plat_getalpha();
  float d = 200 * cosdeg(0.1f * t), y = h + 50 * sindeg(0.1f * t);
  plat_setrotation(20 * sindeg(0.05f * t));
  plat_setscale(2 * (1 + 0.05f * cosdeg(0.2f * t)), 1.1f * (1 + 0.05f * sindeg(0.3f * t)));
  setalphaclamped(a * (0.7f + 0.3f * sindeg(0.06f * t)));
  plat_drawimage(smoke1image, d, y, 0);
  plat_drawimage(smoke2image, w - d, y, 0);
  plat_setrotation(-20 * sindeg(0.07f * t));
  plat_setscale(2 * (1 - 0.05f * cosdeg(0.2f * t)), 1.1f * (1 - 0.05f * sindeg(0.1f * t)));
  setalphaclamped(a * (0.7f - 0.3f * sindeg(0.06f * t)));
  plat_drawimage(smoke1image, float(int(w * 0.33333f)) + d, y, 0);
  plat_drawimage(smoke2image, float(int(w * 0.66666f)) - d, y, 0);
  plat_setscale(1, 1);
  plat_setrotation(0);
  setalphaclamped(a);
}
