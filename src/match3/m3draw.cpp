// The board as the player sees it: the cells with their grounds and highlights, the items
// with their shake, bounce, hint wobble and fade-in, the hint arrows, and the swapped pair.
// The counters these read are advanced by the board's frame.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "core/images.h"
#include "match3/m3screen.h"

namespace {

float boardx(int x) { return float(x + match3board.boardxoff); }

const Image& itempicture(int type) {
  static const Image none;
  int n = m3picture(match3board, type);
  return n >= 1 && n <= 20 ? m3itemimage[n] : none;
}

}  // namespace

// An item on no cell (a new one above its column's entry cell, or one crossing a gap in its
// column) is clipped at the top edge of the next cell below it, so that nothing shows outside
// the board's frame before it drops in. -1: no clip (on a cell, or no cell below).
int m3clipedge(const M3Board& b, const M3Item& it) {
  if (it.cell != 0) return -1;
  const int half = M3_PITCH / 2;
  int below = -1;
  for (int n = 0; n < b.livecells; n++) {
    const M3Cell& c = b.cell[b.livecell[n]];
    if (c.x != it.x) continue;
    if (it.y >= c.y - half && it.y < c.y + half) return -1;
    if (c.y > it.y && (below < 0 || c.y < below)) below = c.y;
  }
  return below < 0 ? -1 : below - half;
}

void drawcells() {
  M3Board& b = match3board;
  float a = plat_getalpha();
  for (int k = 1; k <= M3_SLOTS; k++) {
    const M3Cell& c = b.cell[k];
    if (!c.exists) continue;
    float x = boardx(c.x), y = float(c.y);
    if (c.kind == GROUND_LAVA) {
      float la = a * clampmax1(c.lava * 0.025f);
      setalphaclamped(la);
      drawimg(m3lavaimage[1], x, y);
      plat_setblend(BLEND_ADD);
      setalphaclamped(la * (0.3f + 0.3f * sindeg(framecount * 5.0f + c.x)));
      drawimg(m3lavaimage[1], x, y);
      plat_setblend(BLEND_ALPHA);
      plat_setalpha(a);
    }
    if (c.kind == GROUND_PLAIN || c.kind == GROUND_OIL) drawimg(m3cellimage, x, y);
    if (c.kind != GROUND_LAVA) drawimg(m3shadowimage, x, y);
    if (c.kind == GROUND_SAND) drawimg(m3sandimage, x, y);
    if (c.kind == GROUND_MOSS) drawimg(m3mossimage, x, y);
    if (c.kind == GROUND_OIL) {
      setalphaclamped(a * clampmax1(c.oil * 0.025f));
      drawimg(m3oilimage, x, y);
      plat_setalpha(a);
    }
    // The highlights (their counters run in the board's frame).
    if (c.glow > 0) {
      plat_setblend(BLEND_ADD);
      setalphaclamped(a * sindeg(c.glow * 10.0f));
      drawimg(m3cellglowimage, x, y);
      plat_setblend(BLEND_ALPHA);
    }
    if (c.mark > 0) {
      setalphaclamped(a * c.mark * 0.2f);
      drawimg(m3cellglowimage, x, y);
    }
    plat_setalpha(a);
  }
}

void drawitems() {
  M3Board& b = match3board;
  float a = plat_getalpha();
  for (int i = 1; i <= b.maxitem; i++) {
    const M3Item& it = b.item[i];
    if (!isboarditem(it.type) || i == b.swapa || i == b.swapb) continue;
    int sh = int(it.shake * 0.2f);
    float shx = sh > 0 ? float(rnd(-sh, sh)) : 0, shy = sh > 0 ? float(rnd(-sh, sh)) : 0;
    float bounce = it.land == -1 ? -2.0f : float(it.land * 2);
    float scaley = it.land > 0 ? 1 - 0.15f * sindeg(it.land * 15.0f) : 1;
    float rot = it.hint > 0 ? sindeg(it.hint * 10.0f) * 10 : 0;
    float x = boardx(it.x) + shx, y = it.y + bounce + shy;
    int edge = m3clipedge(b, it);
    if (edge >= 0) plat_setviewport(0, edge, screenwidth, std::max(0, screenheight - edge));
    setalphaclamped(m3age(b, it) * 0.2f * a);
    drawimgrotscaled(itempicture(it.type), x, y, rot, 1, scaley, 0);
    plat_setalpha(a);
    if (edge >= 0) plat_setviewport(0, 0, screenwidth, screenheight);
    if (it.chain == 1 || it.chain == 3) drawimg(m3chainimage, x, y);
    if (it.chain == 2 || it.chain == 3) drawimg(m3chain2image, x, y);
  }
  static const int ax[9] = {0, 36, -36, 0, 0, 36, 36, -36, -36};
  static const int ay[9] = {0, 0, 0, 36, -36, 36, -36, -36, 36};
  for (int k = 1; k <= M3_SLOTS; k++) {
    const M3Cell& c = b.cell[k];
    if (c.exists && c.arrow >= 1 && c.arrow <= 8)
      drawimg(m3arrowimage[c.arrow], boardx(c.x) + ax[c.arrow], float(c.y + ay[c.arrow]));
  }
}

void drawswap() {
  M3Board& b = match3board;
  float a = plat_getalpha();
  auto one = [&](int slot, int step, int dx, int dy) {
    if (slot < 1 || slot > M3_SLOTS || b.item[slot].type >= 100 || b.item[slot].type <= 0) return;
    const M3Item& it = b.item[slot];
    float x = boardx(it.x + dx), y = float(it.y + dy), s = 1 + step * 0.02f;
    drawimgrotscaled(itempicture(it.type), x, y, 0, s, s, 0);
    plat_setblend(BLEND_ADD);
    setalphaclamped(a * (0.4f + 0.2f * sindeg(framecount * 10.0f)));
    drawimgrotscaled(itempicture(it.type), x, y, 0, s, s, 0);
    plat_setblend(BLEND_ALPHA);
    plat_setalpha(a);
  };
  one(b.swapa, b.swapscalea, b.swapdxa, b.swapdya);
  one(b.swapb, b.swapscaleb, b.swapdxb, b.swapdyb);
}
