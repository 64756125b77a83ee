// The resident effect pictures. Every one may be missing: an empty image draws nothing.
#include <string>

#include "core/images.h"
#include "effects/effects.h"

// Each picture keeps its default Image value until loadeffects assigns it, so drawing before
// loading draws nothing.
Image extracardglowimage, coinimage, oilsplatimage, glower2image, glowwormimage, sparkleimage,
    starimage, smoke1image, smoke2image, lamponimage, cannonimage;
Image pofhitimage, bosskillimage, poftraceimage, shotgunimage, cannonfireimage;
// Every numbered set is declared one longer than the count loadset fills, so picture n sits at
// index n and index 0 keeps its default value (bombimage[4] holds bombs 1..3).
Image glbimage[10], gloimage[10], starsetimage[10], konfettiimage[10], featherimage[10],
    dirtimage[10], sparktrailimage[10];
Image bombimage[4], macheteimage[5], jungleimage[7], chainpartimage[7], chainbreakerimage[3],
    cardpartimage[5];
Image coinvalueimage[10];

// The shared empty picture handed out for numbers a set does not have.
static const Image noimage;

// With chainpartimage and count 6, n 12 is turned into 1 and gives set[1], n 7 gives noimage, and
// n 0 or below gives noimage.
const Image& numberedimage(const Image* set, int count, int n) {
  if (n > 9) n = 1;
  if (n < 1 || n > count) return noimage;
  return set[n];
}

// Index 0 is never searched, so 0 and any unlisted value map to index 0.
static const int coinvalues[10] = {0, 1, 2, 3, 5, 10, 20, 25, 30, 50};

// For example, value 25 matches at i 7 and returns 7, and value 4 matches nothing and returns 0.
int coinvalueindex(int value) {
  for (int i = 1; i <= 9; i++)
    if (coinvalues[i] == value) return i;
  return 0;
}

// Loads "<prefix>n.png" for n = 1..count into set[1..count].
static void loadset(Image* set, const std::string& prefix, int count) {
  // For count 3 this loads the files ending in 1, 2 and 3 into set[1..3].
  for (int n = 1; n <= count; n++) set[n] = loadimg(prefix + std::to_string(n) + ".png");
}

void loadeffects() {
  extracardglowimage = loadimg("data\\solitaire/extracardglow.png");
  coinimage = loadimg("data\\effects/coin.png");
  oilsplatimage = loadimg("data\\effects/oilsplat.png");
  glower2image = loadimg("data\\effects\\glower2.png");
  glowwormimage = loadimg("data\\effects\\glowworm.png");
  sparkleimage = loadimg("data\\effects\\sparkle.png");
  starimage = loadimg("data\\effects\\star.png");
  smoke1image = loadimg("data\\effects\\smoke1.png");
  smoke2image = loadimg("data\\effects\\smoke2.png");
  lamponimage = loadimg("data\\effects\\lampon.png");
  cannonimage = loadimg("data\\effects\\cannon.png");

  // The last argument equals the frame count the kinds pass when drawing, as 4 for shotgunimage in
  // runshot.
  pofhitimage = loadanimimg("data\\effects/pofhit.png", 90, 90, 32);
  bosskillimage = loadanimimg("data\\effects/bosskill.png", 150, 150, 36);
  poftraceimage = loadanimimg("data\\effects/poftrace.png", 64, 64, 32);
  shotgunimage = loadanimimg("data\\effects/shotgun_effekt.png", 256, 256, 4);
  cannonfireimage = loadanimimg("data\\effects\\cannonfire.png", 256, 256, 4);

  loadset(glbimage, "data\\effects\\glb", 9);
  loadset(sparktrailimage, "data\\effects\\sparktrail", 9);
  loadset(gloimage, "data\\effects\\glo", 9);
  loadset(starsetimage, "data\\effects\\star", 9);
  loadset(konfettiimage, "data\\effects\\konfetti", 9);
  loadset(featherimage, "data\\effects\\feather", 9);
  loadset(dirtimage, "data\\effects/dirt", 9);
  loadset(bombimage, "data\\effects\\bomb", 3);
  loadset(macheteimage, "data\\effects/machete", 4);
  loadset(jungleimage, "data\\effects/j", 6);
  loadset(chainpartimage, "data\\effects/chainpart", 6);
  loadset(chainbreakerimage, "data\\effects/chainbreaker", 2);
  loadset(cardpartimage, "data\\effects/cardpart", 4);

  // Slot i holds the number picture of coinvalues[i], so coinvalueindex(v) indexes both tables;
  // value 50 gives index 9 and the picture "n50.png".
  for (int i = 1; i <= 9; i++)
    coinvalueimage[i] = loadimg("data\\texts\\n" + std::to_string(coinvalues[i]) + ".png");
}
