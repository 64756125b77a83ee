// The story intro (screen 14): six timed scenes — a caption on black, two pictures panning
// across the island, the helicopter with the zombie climbing aboard, the crash caption and
// the logo — then level 1 on map point 1.
#include <algorithm>
#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/screens.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "map/map.h"
#include "menu/menu.h"
#include "players/booking.h"
#include "players/players.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

int storyscene = 0, storyframes = 0, storytotal = 0, storyended = 0;
float zombiey = 0;
int shakecount = 0, jolt = 0;

namespace {
enum { SCENE_BLACK, SCENE_ISLAND, SCENE_FLIGHT, SCENE_COPTER, SCENE_CRASH, SCENE_LOGO };
const int scenelengths[STORY_SCENES] = {150, 300, 500, 350, 150, 350};
const int panlengths[STORY_SCENES] = {150, 300, 500, 0, 0, 0};
enum { FADE_FRAMES = 40, JOLT_FRAMES = 60, ZOMBIE_START = 900, ZOMBIE_STOP = 150 };

Image stbg1image, stbg2image, stbg3image, overimage, blockimage, copterimage, zombieimage,
    storylogoimage;

// A caption of a scene: its alpha rises at 0.05 a frame from `start` and, after `fallafter`,
// falls at `fallrate` to nothing at `fallend` (f = storyframes). Texts are lines of game
// section 19.
struct Caption {
  int scene, from;              // shown in this scene from frame `from` on
  int start, fallafter;
  float fallrate;
  int fallend;
  int text;                     // wrapped, 800 pixels, 40-pixel lines, font 9
  bool middle;                  // the text at the screen centre instead of above the bottom
  int label1, label2;           // two label lines at y 200 (font 1) and 230 (font 9); 0 none
  int labelalign;               // 1 left at x 200, 2 right at w - 200, 3 centred
};
const Caption captions[] = {
    {SCENE_BLACK, 0, 20, 110, 0.025f, 150, 4, true, 0, 0, 3},
    {SCENE_ISLAND, 0, 40, 240, 0.05f, 260, 5, false, 11, 12, 1},
    {SCENE_FLIGHT, 0, 40, 190, 0.05f, 210, 6, false, 13, 14, 2},
    {SCENE_FLIGHT, 201, 240, 400, 0.05f, 440, 7, false, 15, 16, 3},
    {SCENE_COPTER, 0, 40, 290, 0.05f, 310, 8, false, 17, 18, 3},
    {SCENE_CRASH, 0, 20, 110, 0.025f, 150, 20, false, 0, 0, 3},
};

float captionalpha(const Caption& c, int f) {
  float a = f > c.fallafter ? c.fallrate * (c.fallend - f) : 0.05f * (f - c.start);
  return std::max(0.0f, std::min(1.0f, a));
}

void drawcaption(const Caption& c, int f) {
  float w = float(screenwidth), h = float(screenheight), cx = float(halfwidth);
  float a = plat_getalpha();
  setalphaclamped(a * captionalpha(c, f));
  drawtextwrapped(gametext(19, c.text), cx, c.middle ? float(halfheight) : h - 170, 800, 40, 3,
                  9);
  if (c.scene == SCENE_CRASH) drawtext(gametext(19, 19), cx, h - 200, 3, 1);
  if (c.label1) {
    float x = c.labelalign == 1 ? 200 : c.labelalign == 2 ? w - 200 : cx;
    drawtext(gametext(19, c.label1), x, 200, c.labelalign, 1);
    drawtext(gametext(19, c.label2), x, 230, c.labelalign, 9);
  }
  plat_setalpha(a);
}

// Scene 3: the helicopter wobbles; once the zombie is aboard the shaking builds up, with
// jolts now and then, and the helicopter lifts a little.
void drawcopter() {
  float cx = float(halfwidth), cy = float(halfheight);
  float wx = 10 * sindeg(float(framecount)), wy = 10 * cosdeg(2.0f * framecount);
  if (storyframes >= 51) {
    shakecount += 1;
    if (rnd(1, 10) <= 3) shakecount += 1;
    if (shakecount == 1) jolt = 1;
    else if (jolt > 0) jolt = jolt >= JOLT_FRAMES ? 0 : jolt + 1;
    else if (rnd(1, 100) == 1) jolt = 1;
  }
  float shake = sindeg(3.0f * jolt);
  wx += rnd(-10, 10) * shake;
  wy += rnd(-10, 10) * shake + 10 * std::min(1.0f, 0.05f * shakecount);
  drawimg(stbg3image, cx + 0.5f * wx, cy + 0.5f * wy);
  if (storyframes > 50) {
    if (zombiey > cy + ZOMBIE_STOP) zombiey -= 15;
    drawimg(zombieimage, cx + 50 - wx, zombiey - wy);
  }
  drawimg(copterimage, cx - wx, cy - wy);
}

void drawscene(int x0) {
  switch (storyscene) {
    case SCENE_ISLAND:
      for (int k = 0; k < 2; k++) drawimgframe(stbg1image, float(x0 + 1920 * k), 0, k, 2);
      break;
    case SCENE_FLIGHT:
      for (int k = 0; k < 5; k++) drawimgframe(stbg2image, float(x0 + 1000 * k), 0, k, 5);
      break;
    case SCENE_COPTER: drawcopter(); break;
    case SCENE_LOGO: drawimg(storylogoimage, float(halfwidth), float(halfheight)); break;
  }
}

Image loadstrip(const char* path, int cellw, int count) {
  Image img = loadanimimg(path, cellw, 1080, count);
  if (img) plat_sethandle(img, 0, 0);
  return img;
}
}  // namespace

int scenelength(int scene) {
  return scene >= 0 && scene < STORY_SCENES ? scenelengths[scene] : 0;
}

float storybrightness(int scene, int f) {
  int d = scenelength(scene);
  if (f > d - FADE_FRAMES) return std::max(0.0f, 0.025f * (d - f));
  return scene == SCENE_LOGO ? 1.0f : std::min(1.0f, 0.025f * f);
}

// The picture moves left at an even pace until its right edge meets the screen's.
int storypan(int scene, int f, int w) {
  int width, start;
  if (scene == SCENE_ISLAND) width = 3240, start = -600;
  else if (scene == SCENE_FLIGHT) width = 4000, start = -1000;
  else return 0;
  int p = panlengths[scene];
  if (f > p) return start - (width - w);
  return int(std::trunc(f * -((width - w) * 1000 / p) * 0.001 + start));
}

void resetstory() {
  deletestorystuff_dynamic();
  deleteoutrostuff_dynamic();
  storyscene = storyframes = storytotal = storyended = 0;
  zombiey = 0;
  shakecount = jolt = 0;
  outroframes = 0;
  shipx = shipy = shipspeed = 0;
  clearsmoke();
}

void loadstorystuff_dynamic() {
  writelog("i", "loadstorystuff()");
  plat_automidhandle(true);
  stbg1image = loadstrip("data\\intro/stbg1.jpg", 1920, 2);
  stbg2image = loadstrip("data\\intro/stbg2.jpg", 1000, 5);
  stbg3image = loadimg("data\\intro/stbg3.jpg");
  overimage = loadimg("data\\intro/over.png");
  blockimage = loadimg("data\\intro/block.png");
  copterimage = loadimg("data\\intro/copter.png");
  zombieimage = loadimg("data\\intro/zombie.png");
  storylogoimage = loadimg("data\\intro/logo.png");
}

void deletestorystuff_dynamic() {
  stbg1image = stbg2image = stbg3image = overimage = blockimage = Image();
  copterimage = zombieimage = storylogoimage = Image();
}

void inststory() {
  prevscreen = screenstate;
  releaseotherscreens(SCREEN_STORY);
  loadstorystuff_dynamic();
  storytotal = 0;
  popupid = popupanim = 0;
  pausestate = -1;
  mouseactive = 1;
  storyended = 0;
  jolt = 0;
  zombiey = float(screenheight + ZOMBIE_START);
  storyscene = storyframes = 0;
  cleareffects();
  playmusic("intro.ogg", 1);
  startfadein();
  screenstate = SCREEN_STORY;
}

void showstory() {
  float g = fade * dimfactor;
  activegroup = popupanim > 0 ? 2 : 1;
  if (pausestate == -1) {
    storytotal++;
    storyframes++;
  }
  float b;
  if (storyframes >= scenelength(storyscene)) {
    storyframes = 0;
    b = 0;
    if (storyscene < SCENE_LOGO) storyscene++;
    else if (storyended == 0) endstory();
  } else {
    b = g * storybrightness(storyscene, storyframes);
  }
  if (storyended == 1) b = 0;

  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  plat_setscale(1, 1);
  plat_setcolor(int(b), int(b), int(b));
  drawscene(storypan(storyscene, storyframes, screenwidth));
  for (const Caption& c : captions)
    if (c.scene == storyscene && storyframes >= c.from) drawcaption(c, storyframes);

  int c = int(g);
  plat_setcolor(c, c, c);
  plat_setalpha(1);
  float h = float(screenheight);
  if (buttonclicked(160, h - 50, BUTTON_TEXT, 1, gametext(19, 2))) starttransition(SCREEN_MENU);
  if (buttonclicked(float(screenwidth - 160), h - 50, BUTTON_TEXT, 1, gametext(19, 1))) endstory();
  activegroup = popupanim > 0 ? 2 : 1;
  draweff();
  drawpopups();
}

// The player lands on point 1, whatever they had reached before, and plays level 1.
void endstory() {
  storyended = 1;
  Booking seen;
  seen.kind = BOOK_STORYSEEN;
  bookplayer(currentplayer, seen);
  maplevel = 1;
  starttransition(SCREEN_LEVEL);
}
