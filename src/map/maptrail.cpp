// The map's points and the trail of footsteps between them: the reveal of a newly unlocked
// point, the level numbers, hovering and choosing a point, the glows and the star fans.
#include <cmath>
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "effects/effects.h"
#include "map/map.h"
#include "menu/menu.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"


int mapiconfor(int n) {
  if (episodeat(n)) return 4;
  int type = n >= 1 && n <= LEVELS ? leveltype[n] : 0;
  return type >= LEVEL_SOLITAIRE && type <= LEVEL_ROOM ? type : 1;
}

// The glow and hit image of point n: m1, m3 or m5 by its kind (m1 for a kind the file should
// not hold, so that the point can still be chosen).
static const Image& glowimage(int n) {
  int k = mappoint_kind[n];
  return k >= 1 && k <= 6 ? mapiconimage[k] : mapiconimage[1];
}

bool mappointunder(int n, float sx, float sy, const Image& probe, float scale) {
  // The probe is small: testing the pointer moved towards the point by the scale is testing
  // the icon grown by the scale around its centre.
  float px = sx + (mousex - sx) / scale, py = sy + (mousey - sy) / scale;
  return plat_imagescollide(glowimage(n), sx, sy, 0, probe, px, py, 0);
}

static bool nearscreen(float sx) { return sx > -150 && sx < screenwidth + 150; }

static int stepsound(int n, int k) {
  if (stepset(n) == 2 && k % 2 == 1) return limpsounds[rnd(0, 4)];
  return SFX_STEP1;
}

static void drawtrail(int maxlevel) {
  StepSpacing spacing;
  for (int n = 2; n <= MAPPOINTS; n++) {
    if (mappoint_kind[n] <= 0 || n > maxlevel) continue;
    // From the previous index, even when that index holds no point.
    float x0 = float(mappoint_x[n - 1]), y0 = float(mappoint_y[n - 1]);
    float dx = mappoint_x[n] - x0, dy = mappoint_y[n] - y0;
    spacing = stepspacing(std::sqrt(dx * dx + dy * dy), spacing);
    float angle = stepangle(dx, dy);
    bool revealing = n == unlockpoint && unlocktimer > 0;
    const Image* set = mapstepimage[stepset(n)];
    for (int k = 1; k <= spacing.count + 1; k++) {
      float t = stepparameter(k, spacing.count) * spacing.spacing;
      float sx = x0 + mapscroll + t * dx, sy = y0 + t * dy;
      float size = 1;
      if (revealing) {
        size = stepreveal(unlocktimer, k);
        if (unlocktimer == stepsoundframe(k)) playsfx(stepsound(n, k), sx);
      }
      if (size <= 0 || !nearscreen(sx)) continue;
      plat_setalpha(size);
      drawimgrotscaled(set[k % 2 + 1], sx, sy, angle, size, size, 0);
    }
  }
  plat_setalpha(1);
}

// The level number on the point, in the big digits.
static void drawpointnumber(int n, float sx, float sy) {
  static const float offsets[4][3] = {{0, 0, 0}, {0, 0, 0}, {-9, 7, 0}, {-20, -2, 16}};
  std::string digits = std::to_string(n);
  int count = int(digits.size());
  if (count > 3) return;
  for (int i = 0; i < count; i++)
    drawimgframe(bignumbers, sx + offsets[count][i], sy, digits[i] - '0', 12);
}

// A fan of stars below a won point that sways.
static void drawpointstars(int n, int stars, float sx, float sy) {
  static const float angles[4][3] = {{0, 0, 0}, {0, 0, 0}, {14, -14, 0}, {28, 0, -28}};
  if (stars < 1 || stars > 3) return;
  float sway = 30 * sindeg(30.0f * n + framecount);
  for (int i = 0; i < stars; i++) {
    float a = angles[stars][i] + 90 + sway;
    drawimgrotscaled(mapstarimage, sx + 45 * cosdeg(a), sy + 45 * sindeg(a), 0, 0.5f, 0.5f, 0);
  }
}

// Points the player cannot choose yet are drawn in a dim, cool tint, so that the open ones
// stand out: every point keeps the icon of its level type, but a new player sees at once
// which point is next. A point being revealed stays dim until it bursts open.
static bool lookslocked(int n, int maxlevel) {
  if (n > maxlevel) return true;
  return n == unlockpoint && unlocktimer > 0 && unlocktimer < UNLOCK_POINTFRAME;
}
static const float LOCKED_TINT[3] = {0.42f, 0.45f, 0.55f};

static void tintlocked(const int (&base)[3]) {
  plat_setcolor(int(base[0] * LOCKED_TINT[0]), int(base[1] * LOCKED_TINT[1]),
                int(base[2] * LOCKED_TINT[2]));
}

static void drawglow(const Image& img, float sx, float sy, float alpha) {
  plat_setblend(BLEND_ADD);
  plat_setalpha(alpha);
  drawimgculled(img, sx, sy);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
}

void beginpoint(int n) {
  if (startepisode(n) > 0) {
    textadventurepoint = n;
    openpopup(POPUP_EPISODE);
  } else {
    startlevel(n);
  }
}

static void choosepoint(int p, int n) {
  if (pointdiscardsunfinished(players[p].adload, players[p].player_mappoint, n)) reset_player_data_for_new_level();
  maplevel = n;
  choosemappoint(p, n);
  playsfx(SFX_LEVELSELECTION, float(mousex));
  beginpoint(n);
}

// The keyboard's and the pad's focus on the open points: left and right follow the trail,
// Enter or A chooses. The map scrolls to keep the focused point in view.
static int focuspoint(int n, float sx, float sy, int maxlevel) {
  if (n > maxlevel) return 0;
  int f = focusarea(sx, sy, 40, 40, 1, std::to_string(n), MAP_TRAIL, n);
  if (n == maxlevel) preferfocus();  // the focus starts on the newest point
  if (f == 0) return 0;
  const float margin = 300;
  if (sx < margin || sx > screenwidth - margin)
    mapscrolltarget = clampscrolltarget(float(halfwidth) - mappoint_x[n], screenwidth);
  return f;
}

void drawmappoints() {
  int p = mapplayer();
  int maxlevel = players[p].player_maxlevel;
  drawtrail(maxlevel);

  bool chosen = false;  // once a point is chosen, no glow for the rest of the frame
  bool choosing = popupanim == 0 && mapeditor != 1;
  int base[3];
  plat_getcolor(base[0], base[1], base[2]);
  for (int n = 1; n <= MAPPOINTS; n++) {
    if (mappoint_kind[n] <= 0) continue;
    float sx = mappoint_x[n] + mapscroll, sy = float(mappoint_y[n]);
    bool locked = lookslocked(n, maxlevel);
    if (locked) tintlocked(base);
    drawimgculled(mapiconimage[mapiconfor(n)], sx, sy);
    if (n == unlockpoint && unlocktimer == UNLOCK_POINTFRAME) {
      playsfx(SFX_LEVELUNLOCK, sx);
      spawneffect(sx, sy, EFFECT_MAPPOINT, sx - mapscroll, 0);
    }
    // Every open point takes the focus, on the screen or not: the trail goes on off it.
    if (choosing && !chosen && focuspoint(n, sx, sy, maxlevel) == 3) {
      choosepoint(p, n);
      chosen = true;
    }
    if (!nearscreen(sx)) {
      plat_setcolor(base[0], base[1], base[2]);
      continue;
    }
    drawpointnumber(n, sx, sy);

    if (choosing && !chosen && mappointunder(n, sx, sy, coll2image, 1)) {
      if (mapglow[n] < 21) mapglow[n] += 2;
      if (mousehit1 == 1 && n <= maxlevel) {
        mousehit1 = 0;
        choosepoint(p, n);
        chosen = true;
      }
    }
    if (!chosen) {
      if (mapglow[n] > 0) {
        drawglow(glowimage(n), sx, sy, mapglow[n] * 0.05f);
        mapglow[n]--;
      }
      if (n == maxlevel) drawglow(glowimage(n), sx, sy, 0.5f + 0.3f * sindeg(5.0f * framecount));
    }
    plat_setcolor(base[0], base[1], base[2]);
    if (mapeditor == 1)
      drawtext(std::to_string(n), sx, sy + plat_imageheight(glowimage(n)) / 2 + 5, 3, 1);
  }
  // The stars come after every point: a fan swaying towards the next point lies over its
  // ring instead of vanishing under it.
  for (int n = 1; n < maxlevel && n <= MAPPOINTS; n++) {
    float sx = mappoint_x[n] + mapscroll;
    if (mappoint_kind[n] > 0 && nearscreen(sx))
      drawpointstars(n, players[p].player_stars[n], sx, float(mappoint_y[n]));
  }
  if (unlocktimer > 0) unlocktimer++;
}
