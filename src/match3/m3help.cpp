// The illustrations of the match-three help (popup 505): 3 x 3 board excerpts in the niner
// frame with items, grounds, marks, arrows and the pointer, the help pictures, and the small
// animations the page's frame counter drives.
#include <string>

#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "match3/m3screen.h"
#include "menu/menu.h"
#include "ui/ui.h"

Image helpmatch3movesimage, helpsandexplimage, helpchainexplimage, helpwoodexplimage,
    helplavaexplimage, helpoilexplimage, helparmourexplimage, helpimpatientexplimage;

namespace {

// One excerpt: three rows of `cols` cells, row by row from the top left.
struct Excerpt {
  int item[12];
  int mark[12];
  int ground[12];    // 0 none, 1 sand, 2 lava, 3 oil, 4 moss, above 10 glow picture n - 10
  int arrow[12];     // the twelve arrows between neighbours of a 3 x 3 excerpt (see drawexcerpt)
  int pointer;       // 1..cells, 0 none
  int cols = 3;      // 3, or 4 for a row of four (the frame is stretched to hold it)
};

// The places of the twelve arrows, relative to the centre: the two horizontal ones of the
// top row, the three vertical ones below it, the two horizontal ones of the middle row, the
// three vertical ones below it, the two horizontal ones of the bottom row.
const float arrowx[12] = {-36, 36, -72, 0, 72, -36, 36, -72, 0, 72, -36, 36};
const float arrowy[12] = {-72, -72, -36, -36, -36, 0, 0, 36, 36, 36, 72, 72};

float excerptx(const Excerpt& e, int i) { return 72 * (i % e.cols - (e.cols - 1) / 2.0f); }
float excerpty(const Excerpt& e, int i) { return 72.0f * (i / e.cols - 1); }

void drawexcerpt(float cx, float cy, const Excerpt& e) {
  float a = plat_getalpha();
  if (e.cols == 3) drawimg(ninerimage, cx, cy);
  else drawimgrotscaled(ninerimage, cx, cy, 0, e.cols / 3.0f, 1, 0);
  for (int pass = 0; pass < 3; pass++)
    for (int i = 0; i < 3 * e.cols; i++) {
      float x = cx + excerptx(e, i), y = cy + excerpty(e, i);
      if (pass == 0) {
        int g = e.ground[i];
        if (g == 1) drawimg(m3sandimage, x, y);
        else if (g == 2) drawimg(m3lavaimage[1], x, y);
        else if (g == 3) drawimg(m3oilimage, x, y);
        else if (g == 4) drawimg(m3mossimage, x, y);
        else if (g > 10) drawimg(numberedimage(glbimage, 9, g - 10), x, y);
      } else if (pass == 1) {
        if (e.item[i] >= 1 && e.item[i] <= 20) drawimg(m3itemimage[e.item[i]], x, y);
      } else if (e.mark[i]) {
        setalphaclamped(a * 0.75f);
        drawimg(m3cellmarkimage, x, y);
        plat_setalpha(a);
      }
    }
  for (int k = 0; k < 12; k++)
    if (e.arrow[k] >= 1 && e.arrow[k] <= 8) drawimg(m3arrowimage[e.arrow[k]], cx + arrowx[k], cy + arrowy[k]);
  if (e.pointer >= 1 && e.pointer <= 3 * e.cols) {
    int i = e.pointer - 1;
    drawimg(cursorimage, cx + excerptx(e, i) + 10, cy + excerpty(e, i) + 10);
  }
}

// A zombie with `n` wanted items on a circle around it (the orders of page 1).
void draworderpicture(float x, float y, int n, int frames) {
  drawimgrotscaled(orderbubbleimage[3], x, y, 0, 0.7f, 0.7f, 0);
  drawimgrotscaled(zombieimage[1], x, y, 0, 0.8f, 0.8f, 0);
  for (int k = 0; k < n; k++) {
    float an = frames * 0.5f + 360.0f / n * k;
    float px = x + 110 * cosdeg(an), py = y + 110 * sindeg(an);
    drawimg(pofbubbleimage, px, py);
    drawimgrotscaled(m3itemimage[k % 5 + 1], px, py, 0, 0.6f, 0.6f, 0);
  }
}

void arrowbetween(float x, float y) { drawimgrotscaled(tutorialarrowimage, x, y, 0, 0.7f, 0.7f, 0); }

// A before / after pair with the arrow between them, and a picture beside them.
void beforeafter(float x, float y, const Excerpt& before, const Excerpt& after, bool showafter) {
  drawexcerpt(x - 300, y + 50, before);
  arrowbetween(x, y + 50);
  if (showafter) drawexcerpt(x + 300, y + 50, after);
}

}  // namespace

void loadm3helpgraphics() {
  plat_automidhandle(true);
  helpmatch3movesimage = loadimg("data\\ui/helpmatch3moves.png");
  helpsandexplimage = loadimg("data\\ui/helpsandexpl.png");
  helpchainexplimage = loadimg("data\\ui/helpchainexpl.png");
  helpwoodexplimage = loadimg("data\\ui/helpwoodexpl.png");
  helplavaexplimage = loadimg("data\\ui/helplavaexpl.png");
  helpoilexplimage = loadimg("data\\ui/helpoilexpl.png");
  helparmourexplimage = loadimg("data\\ui/helparmourexpl.png");
  helpimpatientexplimage = loadimg("data\\ui/helpimpatientexpl.png");
}

void resetm3helpgraphics() {
  for (Image* i : {&helpmatch3movesimage, &helpsandexplimage, &helpchainexplimage,
                   &helpwoodexplimage, &helplavaexplimage, &helpoilexplimage,
                   &helparmourexplimage, &helpimpatientexplimage})
    *i = Image();
}

void drawm3helppage(int page, float x, float y, float alpha) {
  float a = plat_getalpha();
  setalphaclamped(a * alpha);
  // Every second of the page the "after" picture shows, then the "before" one again.
  bool after = (popupframes / 60) % 2 == 1;
  switch (page) {
    case 1: {
      Excerpt e = {{2, 1, 2, 4, 4, 4, 2, 1, 1}, {}, {0, 0, 0, 19, 19, 19, 0, 0, 0}, {}, 0};
      drawexcerpt(x - 300, y + 50, e);
      drawimg(helpmatch3movesimage, x, y + 50);
      draworderpicture(x + 300, y + 50, 6, popupframes);
      break;
    }
    case 2: {
      Excerpt b = {{2, 3, 2, 1, 5, 1, 3, 1, 2}, {}, {0, 0, 0, 4, 4, 1, 0, 0, 0}, {}, 0};
      b.arrow[3] = 3;  // the 1 above the middle comes down, the 3 goes up in its place
      b.item[1] = 1, b.item[4] = 3;
      Excerpt f = {{2, 3, 2, 0, 0, 0, 3, 1, 2}, {0, 0, 0, 1, 1, 1, 0, 0, 0},
                   {0, 0, 0, 1, 1, 0, 0, 0, 0}, {}, 0};
      beforeafter(x, y, b, f, after);
      break;
    }
    case 3: {
      Excerpt e = {{1, 2, 1, 3, 1, 3, 2, 4, 2}, {}, {}, {}, 5};
      e.arrow[3] = 3;
      drawexcerpt(x - 150, y + 50, e);
      drawimg(helpmatch3movesimage, x + 200, y + 50);
      break;
    }
    case 4: case 5: case 7: case 8: case 9: case 10: {
      static const Image* const pictures[11] = {
          nullptr, nullptr, nullptr, nullptr, &helpchainexplimage, &helpwoodexplimage,
          nullptr, &helplavaexplimage, &helpoilexplimage, &helparmourexplimage,
          &helpimpatientexplimage};
      Excerpt b = {{2, 3, 4, 1, 1, 5, 4, 2, 1}, {}, {}, {}, 0};
      b.arrow[9] = 4;  // the 1 at the bottom right moves up into the line
      b.item[5] = 2, b.item[8] = 1;
      if (page == 4) b.item[4] = 1;      // the chained one stays where it is
      if (page == 5) b.item[1] = 8;      // a wood block above the line
      if (page == 7) for (int i : {3, 4}) b.ground[i] = 2;
      if (page == 8) for (int i : {3, 4}) b.ground[i] = 3;
      drawexcerpt(x - 300, y + 50, b);
      arrowbetween(x, y + 50);
      drawimg(*pictures[page], x + 300, y + 50);
      if (page == 4) drawimg(m3chainimage, x - 300, y + 50);
      break;
    }
    case 6: {
      // Four in a row make the bomb: the excerpt is four cells wide, and the 4 below the
      // gap moves up into the middle row; the bomb stays where it landed.
      Excerpt b = {{2, 3, 1, 5, 4, 4, 2, 4, 1, 3, 4, 2}, {}, {}, {}, 0, 4};
      Excerpt f = {{2, 3, 1, 5, 0, 0, 10, 0, 1, 3, 2, 2}, {}, {}, {}, 7, 4};
      const float wide = 36;  // the wider excerpts stand a half cell further out
      drawexcerpt(x - 300 - wide, y + 50, b);
      drawimg(m3arrowimage[4], x - 300 - wide + excerptx(b, 6), y + 50 + 36);
      arrowbetween(x, y + 50);
      if (after) drawexcerpt(x + 300 + wide, y + 50, f);
      break;
    }
    default: break;
  }
  plat_setalpha(a);
}
