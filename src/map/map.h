// The adventure map (screen 13): the painted landscape with its 100 level points joined by a
// trail of footsteps, the checklist paper and the bottom bar; choosing a point starts its
// level (or first the shop, the story intro or a text adventure episode). In developer mode
// an editor places the points and writes the map points file.
//
// The points' table and the map's decisions are in the rules library (map/mappoints.h,
// map/maprules.h); this header holds the screen.
#pragma once

#include <string>

#include "map/mappoints.h"
#include "map/maprules.h"
#include "platform/platform.h"

// The trail of the map's points as the keyboard's and the pad's focus follows it.
enum { MAP_TRAIL = 1 };
// The limping steps of the boardwalk (points 41..50): map/hink1.ogg .. hink5.ogg.
extern const int limpsounds[5];

// --- the screen ---
extern int maplevel;             // the point chosen; the level screen plays it
extern float mapscroll;          // left edge of the map on the screen (0 .. width - 7680)
extern float mapscrolltarget;    // where mapscroll is easing to
extern int mapframes;            // frames since the map was entered
extern int mapglow[MAPPOINTS + 1];  // hover glow of each point, 0..22
// The reveal of a newly unlocked point. A won level that unlocks the next point sets
// `unlockpoint` to the new `player_maxlevel` and `unlocktimer` to 1; the map then counts the
// timer up every frame, and the footsteps to that point appear one by one (from frame 110)
// until the point bursts open at frame 140. The level screen sets `unlocktimer` back to 0
// when a level starts.
extern int unlockpoint;
extern int unlocktimer;
extern int textadventurepoint;   // the point whose episode is shown; its level follows
extern float paperx, papery, papertargety;  // the checklist paper

// --- the editor (developer mode) ---
extern int mapeditor;            // 1 on, -1 off
extern int mapdragged;           // the point being dragged, 0 none

// --- images ---
extern Image mapimage;           // the 7680 x 1080 map as 4 cells of 1920 x 1080
extern Image mapshadowimage[4];  // 1..3: the map's start, middle and end
extern Image mapstepimage[3][3]; // [set 1..2][entry 1..2]: the footprints
extern Image mapiconimage[7];    // m1..m6: point icons, and the glow and hit images
extern Image mapstarimage, paperimage, lineoutimage, lineoutwholeimage;
extern Image episodeframeimage;  // the text adventure's frame, kept loaded on the map
extern Image mapimplosionimage;  // the point animation strip, 56 cells
extern Image stickereffectimage; // the sticker activation strip, 36 cells
extern Image stickercounterimage;
extern Image gamestarimage[5];   // data\game\star1..4, loaded once

void resetmap();  // every map value as at program start
void loadmapstuff();
void loadmapstuff_dynamic();
void deletemapstuff_dynamic();
void instadventuremap();
void showadventuremap();
void startlevel(int n);  // the screen that map point n starts with
void reset_player_data_for_new_level();
void reset_player_data_for_new_level_adventure();

// --- the map screen's parts ---
int mapplayer();        // the active profile, or slot 0 (never saved) when there is none
int mapiconfor(int n);  // the icon of point n: 1..3 by level type, 4 an episode point
void drawmappoints();   // the trail, the points, their glows and stars; hover and choice
// Point n was chosen (a click or the play button): its episode first when it has one this
// player has not seen, else its level.
void beginpoint(int n);
void drawchecklist();
void drawmapbar();
int newstickercount();  // stickers found and not yet put into the album

// --- the map points file ---
extern const char* const MAPPOINTS_FILE;  // "data\map/mappoints.txt"
void clearmappoints();  // the table and the glows
void readmappoints();
void writemappoints();  // the data file, and the designer's copy in content/map/
void addmappoint(int x, int y, int kind);
// Where the editor also writes its file: content/map/mappoints.txt of the source tree this
// game was built from, when the game runs on that build's own data; "" otherwise.
std::string mapcontentcopy();
void mapeditorframe();
// Map point n's glow image at (sx, sy) drawn at `scale` overlaps the probe image at the
// pointer.
bool mappointunder(int n, float sx, float sy, const Image& probe, float scale);
