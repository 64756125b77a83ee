// The text adventure episodes: the first time a player chooses one of eight map points, a
// short illustrated story with choices is shown over the map (popup 503) before that point's
// level starts. Where choices lead and what they pay or cost is in the rules library
// (textadventure/episoderules.h); this header holds the popup.
#pragma once

#include "platform/platform.h"
#include "textadventure/episoderules.h"

// Timings of the episode popup.
enum {
  EPISODE_MUSICFRAME = 50,    // the episode's own music starts, and its page fades in after
  EPISODE_FADE = 20,          // frames of a page fading out (and the next one fading in)
  EPISODE_CLOSING = 20,       // frames of the closing episode
  REWARD_DELAY = 20,          // the rewarding choice's effect applies when its timer gets here
  REWARD_FRAMES = 600,        // the reward display's length
  REWARD_SKIPTO = 580,        // its button skips to the fade-out, which starts here
  REWARD_FLAREFRAMES = 90,
  REWARD_TYPE_EFFECT = 1      // the only kind of rewarding choice the episodes have
};

// Where the page's parts stand, counted from the centre of the frame (1200 x 940). The
// frame's title plate sits on its top rail; below it lies the panel that carries the page.
enum {
  EPISODE_PICTUREY = -220,     // the episode's picture is centred here
  EPISODE_TITLEY = 10,
  EPISODE_TILERY = 90,         // the ornament between the title and the page text
  EPISODE_TEXTY = 120,         // the page text's first line
  EPISODE_TEXTWIDTH = 1000,
  EPISODE_LINEHEIGHT = 50,
  EPISODE_BUTTONY = 400,
  EPISODE_BUTTONDX = 150,      // a page's two buttons stand this far left and right
  EPISODE_PANELTOP = -370,     // the panel's top edge, level with the plate's lower edge
  EPISODE_PANELHALFWIDTH = 550,
  EPISODE_PICTUREGAP = 10      // the picture keeps this far from the plate and the rails
};

extern int episode;         // 0 none, 1..8 the episode shown
extern int episodeframes;   // frames since the episode popup opened; 0 while none is shown
extern int episodepage;     // the page shown, 1..8
extern int episodetarget;   // the page a choice asked for
extern int pagetimer;       // frames since the page appeared
extern int pagefade;        // 20..0 while the page being left fades out
extern int rewardtimer;     // frames since a rewarding choice (0 none, 1..20)
extern int rewardtype;      // kind of the last rewarding choice
extern int rewardshow;      // 1 while the reward display is pending or running
extern int rewardframes;    // frames of the reward display, 0..601
extern int episodeending;   // 0 while the episode runs, 1..20 while it closes
extern int rewardapplied;   // 1 once this episode's reward has reached the player

void resettextadventure();
// 1 when map point n carries an episode (points 10, 30, 40 .. 90), else 0.
int episodeat(int n);
// Prepares the episode of map point n and returns its number, or 0 when the point has none
// or this player has already played it (the map then starts the level at once).
int startepisode(int n);
void showepisode();  // popup 503
// Another popup took the episode's place (the exit confirmation of the window's close
// button): the episode is left where it stood. A reward already booked stays booked, and
// the episode with it counts as played; one whose reward had not come is shown afresh.
void abandonepisode();
void episodechoice(int type);  // a rewarding choice was made
void applyreward();            // counts the rewarding choice's timer; applies the effect once
void showreward(float p);      // the reward display at alpha factor p
// The scale the episode's picture of w x h pixels is drawn at: 1, or less for a picture
// that would otherwise reach over the title plate or the frame's sides (its centre stays).
float episodepicturescale(int w, int h);
void loadepisodestuff(int e);
void deleteepisodestuff();
