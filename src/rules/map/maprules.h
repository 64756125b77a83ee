// The adventure map's decisions, apart from its drawing: where a chosen point leads, when an
// unfinished level is given up, how far the map scrolls, where the footsteps of the trail go
// and when the checklist ticks a line.
#pragma once

// --- choosing a point ---
enum MapRoute {
  ROUTE_STORY,  // point 1: the story intro, which then starts level 1
  ROUTE_OUTRO,  // "point" 101, the play button once level 100 is won
  ROUTE_SHOP,   // a solitaire level from point 3 on, with nothing unfinished to resume
  ROUTE_LEVEL   // everything else starts the level screen at once
};
enum { OUTRO_POINT = 101 };
// `type` is the point's level type, `unfinished` the player's `adload`.
MapRoute routeforpoint(int n, int type, int unfinished);
// A click on point n gives up the unfinished level when it was left on another point.
bool pointdiscardsunfinished(int unfinished, int mappoint, int n);
// The play button gives it up when it was left on a point below the newest one.
bool playdiscardsunfinished(int unfinished, int mappoint, int maxlevel);

// --- scrolling ---
enum { SCROLL_EDGE = 100 };  // the strips at both sides that push the map, in pixels
// The scroll target after this frame's push by a pointer at (mx, my): near the left edge the
// map moves right, near the right edge left, faster the closer the pointer is to the edge;
// the pointer has to be below the top strip. Always within the map's limits.
float pushscrolltarget(float target, int mx, int my, int screenwidth);
// The target held to the map: never right of its left edge (0), never beyond its right edge
// (screen width - 7680; on a screen wider than the map, 0).
float clampscrolltarget(float target, int screenwidth);
float easescroll(float scroll, float target);  // 5 % of the way a frame
// The target the map opens with: centred on the newest point (point 100 once all are won),
// or at the left edge before the first.
float openingscrolltarget(int maxlevel, int screenwidth);

// --- the trail of footsteps from point n - 1 to point n ---
struct StepSpacing {
  int count = 0;       // c: the segment has c + 1 steps
  float spacing = 0;   // s: share of the segment per step parameter
};
// By the segment's length d; from 250 pixels on a segment keeps the previous one's spacing.
StepSpacing stepspacing(float d, const StepSpacing& previous);
float stepparameter(int k, int count);  // t of step k = 1..c+1: k for c = 1, else 2k + 1
// The walking direction in clockwise degrees, 0 walking right.
float stepangle(float dx, float dy);
int stepset(int n);           // 2 (the boardwalk prints) for points 41..50, else 1
// Scale and alpha of step k of the segment being revealed: invisible until frame 100 + 10k,
// grown in over 10 frames.
float stepreveal(int unlocktimer, int k);
int stepsoundframe(int k);    // the frame of the reveal at which step k is heard
enum { UNLOCK_POINTFRAME = 140 };  // the frame at which the revealed point bursts open

// --- the checklist paper ---
enum { CHECKLIST_LINES = 9, MILESTONE_DONE = 40, TUTORIAL_END = 450, TUTORIAL_NEWLINE = 120 };
bool milestonereached(int line, int maxlevel);  // lines 1..8 at levels 11, 21 .. 81; 9 at 101
int checklistlinecount(int tutorial);          // 9 once the presentation added the last line

// --- the map editor ---
enum { EDITOR_BOTTOMSTRIP = 60 };
// A click adds a point only above the lowest 60 pixels of the screen.
bool editorcanadd(int my, int screenheight);

// --- the map's part of player p's record (players/playerrecord.h) ---
void choosemappoint(int p, int n);  // the point the player stands on
// Lines 1..9 of the checklist whose level the player has reached get their strike started.
void tickmilestones(int p);
void strokemilestone(int p, int line);  // a started strike draws on, up to MILESTONE_DONE
// The presentation of the checklist's last line: it starts once the player is past level 20
// and counts a frame at a time up to TUTORIAL_END. True when it counted in this frame.
bool stepmaptutorial(int p);
// The developer's key: every level up to 99 won with at least a star, all points open.
void openallpoints(int p);
