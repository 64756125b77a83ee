// The pictures of the match-three board: the resident set (items, grounds, arrows, the
// zombies) and the level's own panels and explosion strip.
#include <string>

#include "core/images.h"
#include "match3/m3screen.h"

Image m3itemimage[21];
Image bombexplosionimage;
float orderbubblex[23][17], orderbubbley[23][17];
Image m3arrowimage[9], m3lavaimage[9], m3cellimage, m3shadowimage, m3sandimage, m3mossimage,
    m3oilimage, m3chainimage, m3chain2image, m3cellglowimage, m3cellmarkimage;
Image orderbubbleimage[4], pofbubbleimage, pofbubbleglowimage, zombieflareimage, zombieimage[6];
Image m3uileftimage, m3uirightimage;

namespace {
Image* const residentimages[] = {&m3cellimage,   &m3shadowimage,   &m3sandimage,
                                 &m3mossimage,   &m3oilimage,      &m3chainimage,
                                 &m3chain2image, &m3cellglowimage, &m3cellmarkimage,
                                 &pofbubbleimage,  &pofbubbleglowimage,
                                 &zombieflareimage};
void clearset(Image* set, int n) {
  for (int i = 0; i < n; i++) set[i] = Image();
}
}  // namespace

void loadm3graphics() {
  plat_automidhandle(true);
  for (int n = 1; n <= 20; n++) m3itemimage[n] = loadimg("data\\match3/item1-" + std::to_string(n) + ".png");
  for (int n = 1; n <= 8; n++) {
    m3arrowimage[n] = loadimg("data\\match3/arrow" + std::to_string(n) + ".png");
    m3lavaimage[n] = loadimg("data\\match3/lava" + std::to_string(n) + ".png");
  }
  m3cellimage = loadimg("data\\match3/cell.png");
  m3shadowimage = loadimg("data\\match3/shadow.png");
  m3sandimage = loadimg("data\\match3/sand.png");
  m3mossimage = loadimg("data\\match3/moss.png");
  m3oilimage = loadimg("data\\match3/oil.png");
  m3chainimage = loadimg("data\\match3/chain.png");
  m3chain2image = loadimg("data\\match3/chain2.png");
  m3cellglowimage = loadimg("data\\match3/cellglow.png");
  m3cellmarkimage = loadimg("data\\match3/cellmark.png");
  loadm3helpgraphics();
}

void loadbossgraphics() {
  plat_automidhandle(true);
  for (int n = 1; n <= 3; n++)
    orderbubbleimage[n] = loadimg("data\\match3zombies/orderbubble" + std::to_string(n) + ".png");
  pofbubbleimage = loadimg("data\\match3zombies/pofbubble.png");
  pofbubbleglowimage = loadimg("data\\match3zombies/pofbubbleglow.png");
  zombieflareimage = loadimg("data\\match3zombies/zombieflare.png");
  for (int n = 1; n <= 5; n++)
    zombieimage[n] = loadimg("data\\match3zombies/avatar" + std::to_string(n) + ".png");
}

void loadm3level() {
  plat_automidhandle(true);
  m3uileftimage = loadimg("data\\game\\uileft-match3.png");
  if (m3uileftimage) plat_sethandle(m3uileftimage, 0, 0);
  m3uirightimage = loadimg("data\\game\\uiright-match3.png");
  if (m3uirightimage) plat_sethandle(m3uirightimage, float(plat_imagewidth(m3uirightimage)), 0);
  bombexplosionimage = loadanimimg("data\\effects/bombexplosion.png", 256, 256, 64);
}

void releasem3level() {
  m3uileftimage = m3uirightimage = Image();
  bombexplosionimage = Image();
}

void resetm3helpgraphics();

void resetmatch3images() {
  resetm3helpgraphics();
  clearset(m3itemimage, 21);
  clearset(m3arrowimage, 9);
  clearset(m3lavaimage, 9);
  clearset(orderbubbleimage, 4);
  clearset(zombieimage, 6);
  for (Image* i : residentimages) *i = Image();
  releasem3level();
  for (auto& row : orderbubblex)
    for (float& v : row) v = 0;
  for (auto& row : orderbubbley)
    for (float& v : row) v = 0;
}
