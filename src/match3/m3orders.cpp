// The zombies on the board with their speech bubbles and the items they want, the flare of
// an impatient one, and the angry zombies walking off the board.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "match3/m3screen.h"
#include "solitaire/solitaire.h"

namespace {

// The base angles of the wanted items' bubbles (degrees, 90 straight down) for the places
// still holding a colour, and the bubbles' radius at full size.
int bubbleangles(const M3Order& o, int n, int* place, float* angle, float& radius) {
  int count = 0;
  for (int k = 1; k <= M3_PLACES; k++)
    if (o.item[k] >= 1 && o.item[k] <= 99) place[count++] = k;
  if (n == 1) {
    radius = 80;
    for (int i = 0; i < count; i++) angle[i] = 90;
  } else if (n == 2) {
    radius = 95;
    for (int i = 0; i < count; i++) angle[i] = count == 1 ? 90 : (place[i] == 1 ? 75 : 105);
  } else if (n == 3) {
    radius = 150;
    static const float three[4] = {0, 70, 90, 110}, two[2] = {76, 104};
    for (int i = 0; i < count; i++)
      angle[i] = count == 3 ? three[place[i]] : count == 2 ? two[i] : 90;
  } else {
    radius = 150;
    for (int i = 0; i < count; i++) angle[i] = float(90 - int(360 / n) * place[i]);
  }
  return count;
}

}  // namespace

void drawm3orders() {
  M3Board& b = match3board;
  float a = plat_getalpha();
  bool firstbubble = true;
  for (int s = 1; s <= M3_ORDERS; s++) {
    const M3Order& o = b.order[s];
    if (o.size <= 0 || o.timer <= 0) continue;
    float X = float(o.x + b.boardxoff), Y = float(o.y);
    int n = o.size % 100;
    float g = std::min(o.timer * 0.05f, 1.0f);
    float f = o.x > halfwidth ? -1.0f : 1.0f;
    if (o.size >= ORDER_IMPATIENT && o.size < ORDER_ARMOURED) {
      int t = o.timer + s * 10, patience = m3patience(n);
      if (t > patience) {
        float sc = n == 1 ? 0.42f : n == 2 ? 0.7f : 1.0f;
        float over = (t - patience) * 0.01f;
        setalphaclamped(a * clampmax1(over) * (0.8f + 0.2f * sindeg(t * over)));
        drawimgrotscaled(zombieflareimage, X, Y, 60 * sindeg(float(t)), sc * g * f, sc * g, 0);
        plat_setalpha(a);
      }
    }
    drawimgrotscaled(orderbubbleimage[std::min(n, 3)], X, Y, 0, g, g, 0);
    if (o.look >= 1 && o.look <= 5) drawimgrotscaled(zombieimage[o.look], X, Y, 0, g * f, g, 0);
    int place[M3_PLACES];
    float angle[M3_PLACES], radius;
    int count = bubbleangles(o, n, place, angle, radius);
    radius *= g;
    for (int i = 0; i < count; i++) {
      float px, py;
      if (n <= 3) {
        float an = angle[i] + 15 * sindeg(o.timer * 2.2f);
        px = X + radius * cosdeg(an);
        py = Y + radius * sindeg(an);
      } else {
        px = X + radius * cosdeg(o.timer * 0.5f + angle[i]);
        py = Y + radius * sindeg(o.timer * 0.5f + angle[i]);
      }
      int k = place[i];
      orderbubblex[s][k] = px;
      orderbubbley[s][k] = py;
      if (o.armor[k] > 3) {
        drawimgrotscaled(pofbubbleglowimage, px, py, 0, g, g, 0);
        firstbubble = false;
      }
      float bs = firstbubble ? g : 1;
      drawimgrotscaled(pofbubbleimage, px, py, 0, bs, bs, 0);
      int pic = m3picture(b, o.item[k]);
      if (pic >= 1 && pic <= 20) drawimgrotscaled(m3itemimage[pic], px, py, 0, 0.6f * g, 0.6f * g, 0);
      firstbubble = false;
    }
  }
}

void drawwalkers() {
  M3Board& b = match3board;
  float p = 0.5f + 0.5f * sindeg(framecount * 10.0f);
  for (int size = 7; size <= 10; size++)
    for (int s = 1; s <= M3_WALKERS; s++) {
      const M3Walker& w = b.walker[s];
      if (w.size != size) continue;
      int c = int(fade);
      if (curlevel < 94) plat_setcolor(c, int(c * p), int(c * p));  // an angry red pulse
      else if (curlevel <= 117) plat_setcolor(c, c, int(c * p));
      if (w.look >= 1 && w.look <= 5)
        drawimgrotscaled(zombieimage[w.look], w.x + b.boardxoff, w.y, -w.dir * w.tilt * 5,
                         float(w.dir), 1, 0);
      if (rnd(1, 3) == 1) spawneffect(w.x + b.boardxoff, w.y, EFFECT_GLOWPARTICLE + 1, 0, -1);  // steam
    }
  int c = int(fade);
  plat_setcolor(c, c, c);
}
