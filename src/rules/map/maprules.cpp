#include "map/maprules.h"

#include "players/playerrecord.h"

#include <algorithm>
#include <cmath>

#include "map/mappoints.h"
#include "solitaire/levels.h"

MapRoute routeforpoint(int n, int type, int unfinished) {
  if (n <= 1) return ROUTE_STORY;
  if (n >= OUTRO_POINT) return ROUTE_OUTRO;
  if (type == LEVEL_SOLITAIRE && unfinished == 0 && n > 2) return ROUTE_SHOP;
  return ROUTE_LEVEL;
}

bool pointdiscardsunfinished(int unfinished, int mappoint, int n) {
  return unfinished > 0 && n != mappoint;
}

bool playdiscardsunfinished(int unfinished, int mappoint, int maxlevel) {
  return unfinished > 0 && mappoint < maxlevel;
}

float clampscrolltarget(float target, int screenwidth) {
  float lowest = std::min(0.0f, float(screenwidth - MAP_WIDTH));
  return std::clamp(target, lowest, 0.0f);
}

float pushscrolltarget(float target, int mx, int my, int screenwidth) {
  if (my > SCROLL_EDGE) {
    if (mx < SCROLL_EDGE) target += (SCROLL_EDGE - mx) * 0.15f;
    if (mx > screenwidth - SCROLL_EDGE) target -= (mx - (screenwidth - SCROLL_EDGE)) * 0.15f;
  }
  return clampscrolltarget(target, screenwidth);
}

float easescroll(float scroll, float target) { return scroll + (target - scroll) * 0.05f; }

float openingscrolltarget(int maxlevel, int screenwidth) {
  if (maxlevel <= 0) return 0;
  int n = std::min(maxlevel, int(MAPPOINTS));
  return float(screenwidth / 2 - mappoint_x[n]);
}

StepSpacing stepspacing(float d, const StepSpacing& previous) {
  static const StepSpacing bands[] = {{1, 0.5f}, {2, 0.1f}, {3, 0.09f}, {4, 0.08f}, {5, 0.07f}};
  int band = int(d / 50);
  if (band >= 5) return previous;
  return bands[std::max(0, band)];
}

float stepparameter(int k, int count) { return count == 1 ? float(k) : float(2 * k + 1); }

float stepangle(float dx, float dy) {
  // atan2 also for a segment that runs exactly level, where dx / -dy has no finite value.
  float a = float(std::atan2(double(dy), double(dx)) * 180.0 / M_PI);
  return a < 0 ? a + 360 : a;
}

int stepset(int n) { return n >= 41 && n <= 50 ? 2 : 1; }

float stepreveal(int unlocktimer, int k) {
  // Held at 0 before its frame: a negative scale would draw the print mirrored.
  return std::clamp((unlocktimer - 100 - 10 * k) * 0.1f, 0.0f, 1.0f);
}

int stepsoundframe(int k) { return 100 + 10 * k; }

bool milestonereached(int line, int maxlevel) {
  if (line == CHECKLIST_LINES) return maxlevel > 100;
  return maxlevel > 10 * line;
}

int checklistlinecount(int tutorial) {
  return tutorial >= TUTORIAL_NEWLINE ? CHECKLIST_LINES : CHECKLIST_LINES - 1;
}

bool editorcanadd(int my, int screenheight) { return my <= screenheight - EDITOR_BOTTOMSTRIP; }

static bool profileslot(int p) { return p >= 0 && p < PLAYER_SLOTS; }

// The marker stands on a point of the map: after the last level the play button goes on to
// the outro (level 101), and the marker stays on the last point, as a loaded save has it.
void choosemappoint(int p, int n) {
  if (profileslot(p)) players[p].player_mappoint = n > MAPPOINTS ? MAPPOINTS : n;
}

void tickmilestones(int p) {
  if (!profileslot(p)) return;
  for (int i = 1; i <= CHECKLIST_LINES; i++)
    if (milestonereached(i, players[p].player_maxlevel) && players[p].player_mapmilestone[i] == 0)
      players[p].player_mapmilestone[i] = 1;
}

void strokemilestone(int p, int line) {
  if (!profileslot(p) || line < 1 || line > CHECKLIST_LINES) return;
  int& v = players[p].player_mapmilestone[line];
  if (v >= 1 && v < MILESTONE_DONE) v++;
}

bool stepmaptutorial(int p) {
  if (!profileslot(p)) return false;
  int& tutorial = players[p].player_maptutorial;
  if (players[p].player_maxlevel > 20 && tutorial == 0) tutorial = 1;
  if (tutorial < 1 || tutorial >= TUTORIAL_END) return false;
  tutorial++;
  return true;
}

void openallpoints(int p) {
  if (!profileslot(p)) return;
  for (int n = 1; n <= 99; n++)
    if (players[p].player_stars[n] < 1) players[p].player_stars[n] = 1;
  if (players[p].player_maxlevel < 100) players[p].player_maxlevel = 100;
}
