// The adventure map's screen: its state, its images, entering it, its frame, and where a
// chosen point leads.
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "core/screens.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "map/map.h"
#include "menu/menu.h"
#include "players/levelrecord.h"
#include "players/players.h"
#include "solitaire/solitaire.h"
#include "stickers/stickers.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"

const int limpsounds[5] = {SFX_HINK1, SFX_HINK2, SFX_HINK3, SFX_HINK4, SFX_HINK5};

int maplevel = 0;
float mapscroll = 0, mapscrolltarget = 0;
int mapframes = 0;
int mapglow[MAPPOINTS + 1];
int unlockpoint = 0, unlocktimer = 0;
int textadventurepoint = 0;
float paperx = 0, papery = 0, papertargety = 0;
int mapeditor = -1, mapdragged = 0;

Image mapimage, mapshadowimage[4], mapstepimage[3][3], mapiconimage[7];
Image mapstarimage, paperimage, lineoutimage, lineoutwholeimage, episodeframeimage;
Image mapimplosionimage, stickereffectimage, stickercounterimage;
Image gamestarimage[5];

static void releasemapimages() {
  mapimage = mapstarimage = paperimage = lineoutimage = lineoutwholeimage = Image();
  episodeframeimage = mapimplosionimage = stickereffectimage = stickercounterimage = Image();
  for (Image& i : mapshadowimage) i = Image();
  for (auto& set : mapstepimage)
    for (Image& i : set) i = Image();
  for (Image& i : mapiconimage) i = Image();
}

void resetmap() {
  maplevel = 0;
  mapscroll = mapscrolltarget = 0;
  mapframes = 0;
  for (int& g : mapglow) g = 0;
  unlockpoint = unlocktimer = 0;
  textadventurepoint = 0;
  paperx = papery = papertargety = 0;
  mapeditor = -1;
  mapdragged = 0;
  clearmappointtable();
  releasemapimages();
  for (Image& i : gamestarimage) i = Image();
}

int mapplayer() {
  return currentplayer >= 1 && currentplayer <= maxplayers ? currentplayer : 0;
}

void loadmapstuff() {
  writelog("i", "loadmapstuff()");
  for (int n = 1; n <= 4; n++)
    gamestarimage[n] = loadimg("data\\game\\star" + std::to_string(n) + ".png");
}

void loadmapstuff_dynamic() {
  writelog("i", "loadmapstuff_dynamic()");
  mapimage = loadanimimg("data\\map\\map.jpg", 1920, 1080, 4);
  plat_sethandle(mapimage, 0, 0);
  for (int n = 1; n <= 3; n++)
    mapshadowimage[n] = loadimg("data\\map\\shadow" + std::to_string(n) + ".png");
  plat_sethandle(mapshadowimage[1], 0, float(plat_imageheight(mapshadowimage[1])));
  plat_sethandle(mapshadowimage[2], plat_imagewidth(mapshadowimage[2]) / 2.0f, 0);
  plat_sethandle(mapshadowimage[3], float(plat_imagewidth(mapshadowimage[3])), 0);
  mapstepimage[1][1] = loadimg("data\\map\\step1.png");
  mapstepimage[1][2] = loadimg("data\\map\\step2.png");
  mapstepimage[2][1] = loadimg("data\\map\\step1b.png");
  mapstepimage[2][2] = loadimg("data\\map\\step2b.png");
  for (int n = 1; n <= 6; n++)
    mapiconimage[n] = loadimg("data\\map/m" + std::to_string(n) + ".png");
  mapstarimage = loadimg("data\\map/mapstar.png");
  paperimage = loadimg("data\\map/paper.png");
  lineoutimage = loadanimimg("data\\map\\lineout.png", 10, 15, 40);
  lineoutwholeimage = loadimg("data\\map\\lineout.png");
  episodeframeimage = loadimg("data\\textadventure\\popup.png");
  mapimplosionimage = loadanimimg("data\\effects\\map-level-implosion.png", 128, 128, 56);
  stickereffectimage = loadanimimg("data\\sticker/stickereffect.png", 150, 150, 36);
  stickercounterimage = loadimg("data\\/sticker/stickercounter.png");
}

void deletemapstuff_dynamic() {
  writelog("i", "deletemapstuff_dynamic()");
  releasemapimages();
}

void instadventuremap() {
  writelog("i", "instadventuremap()");
  int previous = screenstate;
  prevscreen = previous;
  mapeditor = -1;
  mapdragged = 0;
  if (customcursor == -1) plat_showpointer(true);
  releaseotherscreens(SCREEN_MAP);

  mapscroll = 0;
  clearmappoints();
  readmappoints();
  loadmapstuff_dynamic();
  cleareffects();
  clearglowworms();

  mouseactive = 1;
  popupanim = 0;
  pausestate = -1;
  mapframes = 0;
  paperx = float(screenwidth - 300);
  papery = papertargety = -400;
  episodeframes = 0;
  resetstickerhelp();

  // Coming from the main menu its piece plays on; the map shares it.
  if (previous != SCREEN_MENU) playmusic("menu.ogg", 1);

  // No level result runs on the map; the effects also draw with the level's fade, which a
  // level that ended left at 0.
  leveldone = 0;
  boardalpha = 1;
  mapscrolltarget = openingscrolltarget(players[mapplayer()].player_maxlevel, screenwidth);
  screenstate = SCREEN_MAP;
  startfadein();
}

// The developer keys of the map.
static void mapdeveloperkeys() {
  if (debugmode != 1) return;
  if (key_f4 == 1) openallpoints(mapplayer());  // every level won with a star, all open
  if (key_f3 == 1) mapeditor = -mapeditor;  // toggles every frame the key is held
}

static void drawmapbackground() {
  for (int k = 0; k < 4; k++) {
    float x = k * 1920 + mapscroll;
    if (x + 1920 <= 0 || x >= screenwidth) continue;  // the cell is off the screen
    if (mapimage) drawimgframe(mapimage, x, 0, k, 4);
  }
  float f = float(framecount);
  plat_setscale(0.95f + 0.05f * sindeg(0.25f * f), 0.95f + 0.05f * sindeg(0.375f * f));
  const float at[4][2] = {{0, 0}, {0, float(screenheight)}, {3800, 0}, {MAP_WIDTH, 0}};
  for (int n = 1; n <= 3; n++)
    if (mapshadowimage[n]) drawimg(mapshadowimage[n], at[n][0] + mapscroll, at[n][1]);
  plat_setscale(1, 1);
}

void showadventuremap() {
  int c = int(fade * dimfactor);
  plat_setcolor(c, c, c);
  plat_setblend(BLEND_ALPHA);
  plat_setalpha(1);
  plat_setscale(1, 1);
  plat_setrotation(0);
  mapframes++;

  // The pointer at an edge scrolls the map; while the keys' focus shows, it scrolls it.
  if (popupanim == 0 && !focusshown)
    mapscrolltarget = pushscrolltarget(mapscrolltarget, mousex, mousey, screenwidth);
  mapscrolltarget = clampscrolltarget(mapscrolltarget, screenwidth);
  mapscroll = easescroll(mapscroll, mapscrolltarget);

  mapdeveloperkeys();
  drawmapbackground();
  if (mapeditor == 1) mapeditorframe();
  plat_setalpha(1);
  drawmappoints();

  plat_setcolor(fade, fade, fade);
  if (rnd(1, 40) == 1) addglowworm(float(rnd(0, 300)), float(rnd(0, screenheight)), 1000, 2);
  drawglowworms(1, mapscroll);

  // An episode whose popup another one replaced is over; the map is itself again, with its
  // checklist and its own music.
  if (episodeframes > 0 && popupid != POPUP_EPISODE) {
    abandonepisode();
    playmusic("menu.ogg", 1);
  }
  activegroup = popupanim > 0 ? 2 : 1;
  drawchecklist();
  drawmapbar();
  // The popups come before the effects here: the stickers that the album sends flying have
  // to be seen over the album.
  drawpopups();
  draweff();
}

void startlevel(int n) {
  int p = mapplayer();
  int type = n >= 1 && n <= LEVELS ? leveltype[n] : 0;
  switch (routeforpoint(n, type, players[p].adload)) {
    case ROUTE_STORY: starttransition(SCREEN_STORY); break;
    case ROUTE_OUTRO: starttransition(SCREEN_OUTRO); break;
    case ROUTE_SHOP: starttransition(SCREEN_SHOP); break;
    case ROUTE_LEVEL: starttransition(SCREEN_LEVEL); break;
  }
  quickrestart = 0;  // the level screen loads its images afresh
}

void reset_player_data_for_new_level_adventure() {
  writelog("i", "reset_player_data_for_new_level_adventure()");
  clearplaytime(mapplayer());
}

void reset_player_data_for_new_level() {
  writelog("i", "reset_player_data_for_new_level()");
  discardunfinished(mapplayer());
  levelscore = 0;
  gameresult = 0;
  endtimer = 0;
  levelcoins = 0;
  streak = 0;
}
