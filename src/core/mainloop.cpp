// Start-up, the frame loop, the input snapshot, the screen table and the fade transition.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "audio/audio.h"
#include "core/actions.h"
#include "core/core.h"
#include "core/display.h"
#include "core/images.h"
#include "core/options.h"
#include "core/screens.h"
#include "rng.h"
#include "core/settings.h"
#include "core/splash.h"
#include "core/version.h"
#include "map/map.h"
#include "menu/menu.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "players/players.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "story/story.h"
#include "text/text.h"
#include "ui/ui.h"

int screenstate = SCREEN_NONE;
int fade = 0, fadestate = 1, fadetarget = 0, fadearg = 0;
float dimfactor = 1;
int framecount = 0, quitgame = 0, pausestate = -1, debugmode = 0, buttonhovered = 0;
int frametimer = 0, secondtimer = 0, leveltimer = 0;

int mousex = 0, mousey = 0, oldmousex = 0, oldmousey = 0, mousemoved = 0;
int mousehit1 = 0, mousehit2 = 0, mousedown1 = 0, mouseheld1 = 0, mouseactive = 0;
int key_escape = 0, escapedelay = 0;
int key_f1 = 0, key_f3 = 0, key_f4 = 0, key_f5 = 0, key_f6 = 0, key_f7 = 0, key_f8 = 0,
    key_f9 = 0;
int appsuspended = 0;

int screenwidth = 1920, screenheight = 1080, halfwidth = 960, halfheight = 540,
    extrawidth = 480;

// Two sources of chance: `rnd` serves what is only seen or heard (sparks, thunder, smoke),
// and each level's rules get a generator of their own seeded by `levelseed`, so a deal never
// depends on how many effects were drawn before it. --seed fixes both.
static std::mt19937 rng;
static uint64_t runseed = 0;
static int levelstarts = 0;
static int passes = 0;  // main-loop passes, for --frames

void seedrnd(unsigned seed) { rng.seed(seed); }

uint64_t levelseed(int level) {
  levelstarts++;
  return rngmix(runseed, uint64_t(level), uint64_t(levelstarts));
}
int rnd(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}
float sindeg(float deg) { return float(std::sin(deg * M_PI / 180.0)); }
float cosdeg(float deg) { return float(std::cos(deg * M_PI / 180.0)); }

void writelog(const std::string& level, const std::string& message) {
  plat_log("[" + level + "] " + message);
}

// The spine's own state as at program start (the settings and the display have theirs).
void resetcore() {
  screenstate = SCREEN_NONE;
  fade = fadetarget = fadearg = 0;
  fadestate = 1;
  dimfactor = 1;
  framecount = quitgame = debugmode = buttonhovered = 0;
  pausestate = -1;
  mousex = mousey = oldmousex = oldmousey = mousemoved = 0;
  mousehit1 = mousehit2 = mousedown1 = mouseheld1 = mouseactive = 0;
  key_escape = escapedelay = 0;
  key_f1 = key_f3 = key_f4 = key_f5 = key_f6 = key_f7 = key_f8 = key_f9 = 0;
  appsuspended = 0;
  screenwidth = 1920, screenheight = 1080, halfwidth = 960, halfheight = 540;
  extrawidth = 480;
  passes = 0;
  runseed = 0;
  levelstarts = 0;
  resetdisplay();
  resetsettings();
  resetimages();
  resetsplash();
  resetactions();
}

// ---------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------

// A replayed recording runs in the display mode it was recorded in, so that the game lays
// out the same drawing area; the pointer positions in it are the game's own pixels, whatever
// the window.
static void takerecordeddisplay() {
  const ScriptHeader& h = input_scriptheader();
  if (!h.present || h.fullscreen < 0) return;
  fullscreen = h.fullscreen;
  if (fullscreen) recordedarea = h.mode;
}

static void checkrecordedarea() {
  const ScriptHeader& h = input_scriptheader();
  if (h.present && h.areaw > 0 && (h.areaw != screenwidth || h.areah != screenheight))
    fprintf(stderr,
            "marrowdeck: the recording was made on a %dx%d drawing area, this replay draws on "
            "%dx%d: it may go another way\n",
            h.areaw, h.areah, screenwidth, screenheight);
}

// Pads that SDL's own database does not know: their layouts in SDL's mapping format, one a
// line, in this file of the user folder.
static const char* const kPadMappings = "gamecontrollerdb.txt";

static void addpadmappings() {
  std::string file = userpath + kPadMappings;
  if (plat_fileexists(file) != 1) return;
  int n = plat_addpadmappings(file);
  if (n < 0) writelog("i", "the gamepad layouts of " + file + " could not be read");
  else writelog("i", std::to_string(n) + " gamepad layouts added from " + file);
}

void startgame() {
  plat_settitle("Marrowdeck");
  createtables();
  frametimer = plat_createtimer(50);
  secondtimer = plat_createtimer(1);
  leveltimer = plat_createtimer(1);
  makepath();
  addpadmappings();
  loadall();
  checkvideo();
  takerecordeddisplay();
  instgraphic();
  checkrecordedarea();
  initsound();
  instmain();
}

void instmain() {
  framecount = mouseactive = fade = escapedelay = mousemoved = 0;
  pausestate = -1;
  // A recording replays with its own seed.
  const ScriptHeader& h = input_scriptheader();
  runseed = h.seeded       ? h.seed
            : launch.seeded ? launch.seed
                            : uint64_t(plat_millisecs());
  seedrnd(unsigned(runseed));
  screenstate = SCREEN_NONE;
  plat_automidhandle(true);
  loadmaingraphics();
  instintro(1);
}

// What a recording of this run says about it: enough for a replay to run the same game.
static ScriptHeader thisrun() {
  ScriptHeader h;
  h.present = true;
  h.version = MD_VERSION;
  h.seeded = true;
  h.seed = runseed;
  h.windoww = plat_windowwidth();
  h.windowh = plat_windowheight();
  h.fullscreen = fullscreen ? 1 : 0;
  h.mode = screenmode;
  h.areaw = screenwidth;
  h.areah = screenheight;
  return h;
}

// --record writes this run's input where it says. A run that a player plays (a window, no
// script) is recorded into the user folder, which keeps the last three runs beside the
// profiles and settings each started from, for a bug report.
enum { KEPT_RUNS = 3 };

static void startrecording() {
  std::string head = input_headertext(thisrun());
  const std::string& file = launch.platform.recordfile;
  if (!file.empty()) {
    if (!input_startrecord(file, head))
      fprintf(stderr, "marrowdeck: cannot write %s\n", file.c_str());
    return;
  }
  if (launch.platform.headless || !launch.platform.scriptfile.empty() || launch.timedemo) return;
  std::vector<std::string> startfiles = {userpath + "settings.txt"};
  for (int p = 1; p <= maxplayers; p++)
    if (!players[p].player_name.empty()) startfiles.push_back(playerfilename(p));
  if (!input_startlastrun(userpath + "recordings", KEPT_RUNS, head, startfiles))
    writelog("i", "cannot keep a recording of this run in " + userpath + "recordings");
}

// With --user the lock lies beside that folder: one game per save folder, so that tests
// with folders of their own run side by side.
static bool claiminstance() {
  std::string user = launch.platform.userdir;
  while (user.size() > 1 && user.back() == '/') user.pop_back();
  return plat_singleinstance(user.empty() ? "MDK" : user + ".MDK");
}

int runmain() {
  if (!plat_init(launch.platform)) return 1;
  if (!claiminstance()) {
    plat_shutdown();
    return 0;
  }
  if (!launch.platform.scriptfile.empty() && !input_loadscript(launch.platform.scriptfile))
    fprintf(stderr, "marrowdeck: cannot read script %s\n", launch.platform.scriptfile.c_str());
  startgame();
  startrecording();
  while (!quitgame) mainlooppass();
  input_stoprecord();
  timedemo_report();
  plat_shutdown();
  return 0;
}

void mainlooppass() {
  timedemo_phase(TD_FRAME);
  plat_cls();
  pollinput();
  timedemo_phase(TD_LOGIC);
  if (!timedemo_drawbare()) doall();
  timedemo_phase(TD_PRESENT);
  std::string err = plat_flip(!launch.timedemo);
  timedemo_phase(TD_DONE);
  if (!err.empty()) quitgame = 1;
  passes++;
  if ((launch.frames > 0 && passes >= launch.frames) || timedemo_over()) {
    if (!launch.screenshot.empty()) plat_screenshot(launch.screenshot);
    quitgame = 1;
  }
  if (!timedemo_skipwait()) plat_waittimer(frametimer);
}

// ---------------------------------------------------------------------------------------
// Input snapshot
// ---------------------------------------------------------------------------------------

static void handlesuspension() {
  appsuspended = 2;
  pausestate = 1;
  if (currentplayer >= 0 && (screenstate <= 0 || screenstate == SCREEN_LEVEL))
    saveplayer(currentplayer);
  savesettings(0);
  plat_minimise();
  pausemusicchannels();
}

void pollinput() {
  input_setpointerscale(mousescalex, mousescaley);
  plat_pumpinput();
  followdisplay();  // before the pointer is scaled: a changed desktop changes the scaling
  input_setpointerscale(mousescalex, mousescaley);
  mousehit1 = mousehit2 = mousedown1 = mousemoved = 0;
  key_escape = key_f1 = key_f3 = key_f4 = key_f5 = key_f6 = key_f7 = key_f8 = key_f9 = 0;
  if (oldmousex != mousex || oldmousey != mousey) mousemoved = 1;
  // Before the menu the pointer is not read, except to answer the exit confirmation that the
  // window's close button opened.
  if (mouseactive == 1 || popupid == POPUP_EXIT) {
    oldmousex = mousex;
    oldmousey = mousey;
    // The pointer in window pixels over the scaling, truncated (the input layer scales it,
    // and keeps a replayed position exactly as recorded).
    mousex = input_virtualx();
    mousey = input_virtualy();
    mousehit1 = plat_mousehits(1) > 0 ? 1 : 0;
    mousehit2 = plat_mousehits(2) > 0 ? 1 : 0;
    mousedown1 = plat_mousedown(1) ? 1 : 0;
    mouseheld1 = mousedown1 ? mouseheld1 + 1 : 0;
  }
  readactions();
  if (escapedelay > 0) escapedelay--;
  // B is Escape; Start opens and closes the in-level menu as Escape does there.
  key_escape = plat_keydown(PK_ESCAPE) || plat_paddown(PB_B) ||
               (screenstate == SCREEN_LEVEL && plat_paddown(PB_START));
  if (key_escape == 1 && escapedelay == 0) escapedelay = 30;
  key_f4 = plat_keydown(PK_F4);
  key_f3 = plat_keydown(PK_F3);
  key_f1 = plat_keydown(PK_F1);
  key_f5 = plat_keyhits(PK_F5) > 0 ? 1 : 0;
  key_f6 = plat_keydown(PK_F6);
  key_f7 = plat_keydown(PK_F7);
  key_f8 = plat_keydown(PK_F8);
  key_f9 = plat_keydown(PK_F9);
  if (key_f7 == 1) {
    loadmenutexts();
    loadgametexts();
    loadadventuretexts();
  }
  if (plat_closerequested()) openpopup(POPUP_EXIT);
  for (int e; (e = plat_pollevent()) != PE_NONE;) {
    if (e == PE_SUSPEND || e == PE_RESUME) appsuspended = e == PE_SUSPEND ? 1 : 0;
    else padevent(e);
  }
  if (appsuspended == 1 && pausestate == -1) handlesuspension();
  focusframe();
}

// ---------------------------------------------------------------------------------------
// Screens and the transition
// ---------------------------------------------------------------------------------------

void starttransition(int target, int arg) {
  fadetarget = target;
  fadearg = arg;
  fadestate = 2;
  fade = 256;
  mousehit1 = 0;
  plat_flushkeys();
}

void startfadein() {
  fade = 0;
  fadestate = 1;
}

void runtransition() {
  if (fadestate == 2) {
    if (fade > -32) fade -= 32;
    if (fade == -32) {
      if (fadetarget == SCREEN_QUIT) {
        quitgame = 1;
      } else if (const ScreenEntry* s = findscreen(fadetarget)) {
        s->enter();
      }
    }
  } else if (fade < 255) {
    fade += 32;
  }
  plat_setcolor(fade, fade, fade);
}

static void developerkeys() {
  if (debugmode != 1) return;
  static const struct {
    int key;
    const char* lang;
  } langkeys[] = {{PK_D, "DE"}, {PK_E, "EN"}, {PK_F, "FR"}};
  for (auto& k : langkeys)
    if (plat_keydown(k.key)) setlanguage(k.lang);
}

static void drawpausepanel() {
  dimfactor = 0.5f;
  plat_setscale(1, 1);
  drawimg(popupsmall2image, float(halfwidth), float(halfheight));
  drawtext(menutext(10, 1), float(halfwidth), float(halfheight - 260), 3, 9);
  drawtext(menutext(10, 2), float(halfwidth), float(halfheight + 20), 3, 8);
  if (mousehit1 == 1 || takeaction(ACT_CONFIRM)) pausestate = -1;
}

static void drawpointer() {
  if (!cursorimage) return;
  bool visible = (screenstate != SCREEN_LOADING && screenstate != SCREEN_BRANDING) ||
                 popupid == POPUP_EXIT;
  plat_setalpha(1);
  if (prevscreen == SCREEN_LOADING && screenstate == SCREEN_MENU && menuframes < 20) {
    plat_setalpha(menuframes * 0.05f);
    mousex = halfwidth;
    mousey = screenheight - 100;
    plat_movemouse(int(mousex * mousescalex), int(mousey * mousescaley));
  }
  if (visible && customcursor == 1) drawimg(cursorimage, float(mousex), float(mousey));
}

void doall() {
  buttonhovered = 0;
  halfwidth = screenwidth / 2;
  halfheight = screenheight / 2;
  extrawidth = screenwidth - 1440;
  if (screenstate == SCREEN_LEVEL && curlevel >= 0 && curlevel <= 200 &&
      leveltype[curlevel] == 1)
    extrawidth = int((screenwidth - 1440) * 0.5 + 5);
  developerkeys();
  plat_setviewport(0, 0, screenwidth, screenheight);
  drawcount = skipcount = 0;
  stattime();
  framecount++;
  runtransition();
  if (const ScreenEntry* s = findscreen(screenstate)) s->frame();
  if (framecount > 30) updateaudio();
  drawtooltips();
  if (appsuspended == 0 && pausestate == 1 && screenstate != SCREEN_LOADING &&
      screenstate != SCREEN_BRANDING)
    drawpausepanel();
  if (debugmode == 1) {
    if (key_f8 == 1) togglescreensize(5, 1);
    if (key_f9 == 1) togglescreensize(3, 1);
  }
  drawpointer();
}
