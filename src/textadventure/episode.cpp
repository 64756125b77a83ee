// Popup 503: an episode's pages over the map. The popup waits while the map's music fades,
// then fades in with the episode's own music; a choice fades its page out and the next one
// in; a rewarding choice books the reward together with the episode played; the closing
// button either closes the episode at once or first shows the reward display; then the
// episode counts as played (if it does not already) and the point's level starts.
#include <algorithm>
#include <string>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "map/map.h"
#include "players/booking.h"
#include "players/players.h"
#include "text/text.h"
#include "textadventure/episodeimages.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"

int episode = 0;
int episodeframes = 0;
int episodepage = 1, episodetarget = 1;
int pagetimer = 0, pagefade = 0;
int rewardtimer = 0, rewardtype = 0, rewardshow = 0, rewardframes = 0;
int episodeending = 0;
int rewardapplied = 0;

namespace {
// episodeending past the closing frames: the level has been started, nothing is drawn.
const int EPISODE_CLOSED = EPISODE_CLOSING + 1;

void clearstate() {
  episode = episodeframes = 0;
  episodepage = episodetarget = 1;
  pagetimer = pagefade = 0;
  rewardtimer = rewardtype = rewardshow = rewardframes = 0;
  episodeending = 0;
  rewardapplied = 0;
}

// A choice of the page shown. Choices are taken only while the page stands still: the
// buttons of a page being left are still on the screen while it fades out, and a second
// click there must not make the choice (and its reward) twice.
bool choicesopen() {
  return episodetarget == episodepage && pagefade == 0 && episodeending == 0;
}

void choose(const EpisodeChoice& c) {
  if (c.target == EPISODE_END) {
    episodeending = 1;
    return;
  }
  episodetarget = c.target;
  if (c.reward) episodechoice(REWARD_TYPE_EFFECT);
}

void drawchoices(float cx, float cy) {
  EpisodeChoice choices[2];
  int count = episodechoices(episode, episodepage, choices);
  int group = choicesopen() ? 2 : -1;
  for (int i = 0; i < count; i++) {
    float x = count == 1 ? cx : cx + float(i == 0 ? -EPISODE_BUTTONDX : EPISODE_BUTTONDX);
    if (buttonclicked(x, cy + EPISODE_BUTTONY, BUTTON_TEXT, group,
                      adventuretext(episode, choices[i].line)) &&
        choicesopen())
      choose(choices[i]);
  }
}

// The page's own fade: in over 20 frames after it appears, out over 20 frames when a choice
// asked for another page, which then takes its place.
float pagealpha() {
  pagetimer++;
  float t = std::min(1.0f, pagetimer * 0.05f);
  if (episodetarget != episodepage && pagefade == 0) pagefade = EPISODE_FADE;
  if (pagefade > 0) {
    pagefade--;
    t = std::max(0.0f, std::min(1.0f, pagefade * 0.05f));
    if (pagefade == 0) {
      episodepage = episodetarget;
      pagetimer = 0;
    }
  }
  return t;
}

// The picture keeps its centre; one too big for the panel shrinks so that the frame's
// title plate and rails stay whole around it.
void drawpicture(float x, float y) {
  float s = episodepicturescale(plat_imagewidth(episodepictureimage),
                                plat_imageheight(episodepictureimage));
  if (s >= 1) drawimg(episodepictureimage, x, y);
  else drawimgrotscaled(episodepictureimage, x, y, 0, s, s, 0);
}

void drawpage(float a, float base) {
  float cx = float(halfwidth), cy = float(halfheight);
  setalphaclamped(a * base);
  drawimg(episodepopupimage, cx, cy);
  drawpicture(cx, cy + EPISODE_PICTUREY);
  drawimg(episodetilerimage, cx, cy + EPISODE_TILERY);
  drawtext(adventuretext(episode, 1), cx, cy + EPISODE_TITLEY, 3, 9);
  float t = pagealpha();
  setalphaclamped(t * a * base);
  drawtextwrapped(adventuretext(episode, 1 + episodepage), cx, cy + EPISODE_TEXTY,
                  EPISODE_TEXTWIDTH, EPISODE_LINEHEIGHT, 3, 9);
  drawchoices(cx, cy);
  setalphaclamped(base);
  applyreward();
}

// Episode e is played for the player, with its reward (or penalty) when `rewarded`: one
// booking, so that the flag and what it pays can never part.
void bookepisode(int e, bool rewarded) {
  Booking played;
  played.kind = BOOK_EPISODE;
  played.a = e;
  played.b = rewarded ? 1 : 0;
  Booking done = bookplayer(mapplayer(), played);
  if (done.booked && rewarded)
    writelog("d", "episode reward " + std::to_string(e) + ", coins " +
                      std::to_string(done.coins));
}

// The episode is over: it counts as played (an episode that rewarded is already) and the
// point's level starts.
void closeepisode() {
  episodeframes = 0;
  bookepisode(episode, false);
  episodeending = EPISODE_CLOSED;
  deleteepisodestuff();
  startlevel(textadventurepoint);
}
}  // namespace

void resettextadventure() {
  clearstate();
  deleteepisodestuff();
}

float episodepicturescale(int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  float roomw = 2.0f * (EPISODE_PANELHALFWIDTH - EPISODE_PICTUREGAP);
  float roomh = 2.0f * (EPISODE_PICTUREY - EPISODE_PANELTOP - EPISODE_PICTUREGAP);
  return std::min({1.0f, roomw / float(w), roomh / float(h)});
}

int episodeat(int n) { return episodeofpoint(n) > 0 ? 1 : 0; }

int startepisode(int n) {
  clearstate();
  episode = episodeofpoint(n);
  if (episode > 0 && players[mapplayer()].player_episodedone[episode] == 1) episode = 0;
  if (episode > 0) loadepisodestuff(episode);
  return episode;
}

void episodechoice(int type) {
  rewardtimer = 1;
  rewardtype = type;
  rewardshow = type;
  writelog("d", "rewardtype " + std::to_string(type));
}

void applyreward() {
  if (rewardtimer <= 0) return;
  if (++rewardtimer < REWARD_DELAY) return;
  rewardtimer = 0;
  // Once per episode, whatever happened to the timer meanwhile.
  if (rewardtype != REWARD_TYPE_EFFECT || rewardapplied) return;
  rewardapplied = 1;
  bookepisode(episode, true);  // played and rewarded in one step
}

void abandonepisode() {
  if (episodeframes == 0 || episodeending >= EPISODE_CLOSED) return;
  writelog("d", "episode " + std::to_string(episode) + " left");
  clearstate();
  deleteepisodestuff();
}

void showepisode() {
  if (episodeending >= EPISODE_CLOSED) return;  // the level is on its way
  float base = plat_getalpha();
  bool running = pausestate == -1;  // a pending pause holds the episode's clock
  if (running) episodeframes++;
  // The map's music fades out before the episode's own begins. The music update raises the
  // level by 5 a frame towards the setting, so 10 are taken here for it to fall by 5.
  if (running && episodeframes >= 3 && episodeframes < EPISODE_MUSICFRAME)
    musiclevel = std::max(0, musiclevel - 10);
  if (running && episodeframes == EPISODE_MUSICFRAME) playmusic("textadventure.ogg", 1);

  if (episodeframes > EPISODE_MUSICFRAME) {
    float a = std::min(1.0f, (episodeframes - EPISODE_MUSICFRAME) * 0.05f);
    if (rewardframes > 0) a = 1 - 0.05f * rewardframes;
    else if (episodeending > 0) a *= 1 - 0.05f * episodeending;  // the closing page fades
    if (rewardframes < EPISODE_FADE) drawpage(a, base);
  }
  if (episodeending > 0) {
    if (rewardshow == 0) episodeending++;
    else showreward(1);
  }
  plat_setalpha(base);
  if (episodeending == EPISODE_CLOSING) closeepisode();
}
