// Floating texts: short notes that rise and fade over the level screen.
#include "core/core.h"
#include "text/text.h"

FloatingText floatingtexts[21];

void floatingtext(int x, float y, const std::string& text) {
  int slot = 20;  // when all are busy, the last one is taken over
  for (int i = 1; i <= 20; i++)
    if (floatingtexts[i].counter == 0) {
      slot = i;
      break;
    }
  FloatingText& f = floatingtexts[slot];
  f.counter = 1;
  f.text = text;
  f.x = x;
  f.y = y;
}

void clearfloatingtexts() {
  for (auto& f : floatingtexts) f = FloatingText();
}

// Each text rises 0.7 pixels a frame and fades in and out over 120 frames.
void drawfloatingtexts() {
  float alpha = plat_getalpha();
  for (int i = 1; i <= 20; i++) {
    FloatingText& f = floatingtexts[i];
    if (f.counter <= 0) continue;
    f.counter++;
    f.y -= 0.7f;
    plat_setalpha(sindeg(float(f.counter) * 1.5f) * alpha);
    drawtext(f.text, float(f.x), f.y, 3, 7);
    if (f.counter >= 120) f = FloatingText();
  }
  plat_setalpha(alpha);
}
