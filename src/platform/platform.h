// The machine as the game sees it: drawing, images, text, audio, input, timers, files and
// system services. Game code includes only this header (and its siblings in src/platform/),
// never SDL or GL. Two backends implement it: `sdl` (a real window) and `headless` (no
// window; tests and tools), chosen once by plat_init.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------
// Start and end
// ---------------------------------------------------------------------------------------

struct PlatConfig {
  bool headless = false;
  std::string datadir;     // folder that "data\..." paths resolve into; empty: plat_finddatafolder
  std::string userdir;     // overrides the per-user folder (tests); empty: XDG data folder
  std::string scriptfile;  // headless (and sdl) scripted input, one event per line
  std::string recordfile;  // sdl: write the real input of this session as a script
  bool logtostderr = false;
  bool plaindraw = false;  // sdl: draw every frame whole and every sprite blended (no fast paths)
  // Timers and the millisecond clock count presented frames (50 a second) instead of real
  // time, so that a replay shows the same frames however fast the machine draws them.
  bool frameclock = false;
};

bool plat_init(const PlatConfig& cfg);  // false: no display could be opened (message on stderr)
void plat_shutdown();
bool plat_isheadless();
const PlatConfig& plat_config();

// ---------------------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------------------

void plat_settitle(const std::string& title);
int plat_desktopwidth();
int plat_desktopheight();
bool plat_modeexists(int w, int h);          // a full-screen mode of that size, 32-bit colour
bool plat_openwindow(int w, int h);          // resizable window; replaces the previous display
bool plat_openfullscreen(int w, int h);      // full-screen mode; replaces the previous display
int plat_windowwidth();                      // the size the game asked for (window or mode)
int plat_windowheight();
void plat_setvirtualresolution(int w, int h);
void plat_setwindowicon(const std::string& icofile);
void plat_minimise();
void plat_cls();
// Present the frame. Returns an empty string, or the error text of a failed present.
std::string plat_flip(bool vsync);
bool plat_screenshot(const std::string& pngfile);  // the last presented frame

// ---------------------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------------------

struct PlatImage;                             // defined in image.h
using Image = std::shared_ptr<PlatImage>;     // empty = no image; freed with the last reference

// Loads PNG or JPG with the default flags: filtered, masked (pure black is transparent in a
// picture without alpha). Returns an empty Image when the file is missing or damaged.
Image plat_loadimage(const std::string& path);
// An animation strip of `count` cells of w x h, read left to right then top to bottom.
Image plat_loadanimimage(const std::string& path, int cellw, int cellh, int first, int count);
void plat_automidhandle(bool on);
void plat_sethandle(const Image& img, float x, float y);
void plat_midhandle(const Image& img);
int plat_imagewidth(const Image& img);   // of one cell
int plat_imageheight(const Image& img);
int plat_imagecells(const Image& img);
std::string plat_imagepath(const Image& img);
// Pixel-exact: true when opaque pixels of the two cells overlap at these positions
// (handles applied, no rotation or scale).
bool plat_imagescollide(const Image& a, float ax, float ay, int acell,
                        const Image& b, float bx, float by, int bcell);
void plat_reclaim();  // release GPU memory of images nobody holds any more
// Pixels the last presented frame filled, in multiples of the drawing area: opaque (drawn
// without blending), blended, and of the opaque fill what was copied from a picture composed
// of what stood still since the frame before. 0 without a window.
void plat_lastfill(double& opaque, double& blended, double& copied);

// Drawing state, kept between calls.
enum { BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_ADD = 4 };
void plat_setcolor(int r, int g, int b);  // clamped to 0..255
void plat_getcolor(int& r, int& g, int& b);
void plat_setalpha(float a);              // clamped to 0..1
float plat_getalpha();
void plat_setscale(float sx, float sy);
void plat_getscale(float& sx, float& sy);
void plat_setrotation(float degrees);     // clockwise on screen
float plat_getrotation();
void plat_setblend(int mode);
int plat_getblend();
void plat_setviewport(int x, int y, int w, int h);
void plat_drawimage(const Image& img, float x, float y, int cell);

// ---------------------------------------------------------------------------------------
// Text (fonts are rasterised by FreeType; strings are ISO 8859-1, one byte a character)
// ---------------------------------------------------------------------------------------

struct PlatFont;
using Font = std::shared_ptr<PlatFont>;
Font plat_loadfont(const std::string& path, int pixelheight);  // empty when missing
Font plat_defaultfont();                                        // the built-in small font
void plat_setfont(const Font& f);
void plat_drawtext(const std::string& latin1, float x, float y);  // top-left at (x, y)
int plat_textwidth(const std::string& latin1);                   // with the current font
int plat_textheight();

// ---------------------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------------------

struct PlatSound;
using Sound = std::shared_ptr<PlatSound>;
enum { SOUND_LOOP = 1 };
Sound plat_loadsound(const std::string& path, int flags);  // OGG or WAV; empty when missing
int plat_playsound(const Sound& s);  // returns a channel, 0 when nothing plays
int plat_cuesound(const Sound& s);   // a channel, paused
void plat_channelvolume(int ch, float v);  // 0..1
void plat_channelpan(int ch, float pan);   // -1 left .. 1 right
void plat_pausechannel(int ch);
void plat_resumechannel(int ch);
void plat_stopchannel(int ch);
bool plat_channelplaying(int ch);

// ---------------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------------

enum PlatKey {
  PK_NONE = 0,
  PK_ESCAPE, PK_ENTER, PK_SPACE, PK_BACKSPACE, PK_TAB, PK_DELETE,
  PK_LEFT, PK_RIGHT, PK_UP, PK_DOWN, PK_HOME, PK_END, PK_SHIFT, PK_CTRL,
  PK_F1, PK_F2, PK_F3, PK_F4, PK_F5, PK_F6, PK_F7, PK_F8, PK_F9, PK_F10, PK_F11, PK_F12,
  PK_A, PK_B, PK_C, PK_D, PK_E, PK_F, PK_G, PK_H, PK_I, PK_J, PK_K, PK_L, PK_M,
  PK_N, PK_O, PK_P, PK_Q, PK_R, PK_S, PK_T, PK_U, PK_V, PK_W, PK_X, PK_Y, PK_Z,
  PK_0, PK_1, PK_2, PK_3, PK_4, PK_5, PK_6, PK_7, PK_8, PK_9,
  PK_COUNT
};
const char* plat_keyname(int key);  // "escape", "f3", "a" ... (script format)
int plat_keybyname(const std::string& name);

// The machine's events besides keys and the pointer. A gamepad connected or disconnected
// while the game runs comes as PE_PADADDED or PE_PADREMOVED; PE_PADLOST is the removal of
// the pad that gave the last pad input (the one the player is holding).
enum PlatEvent { PE_NONE = 0, PE_SUSPEND, PE_RESUME, PE_PADADDED, PE_PADREMOVED, PE_PADLOST };

// Gamepads, as SDL's game controller interface lays every pad out: the buttons of the pad
// a player holds, whatever the maker printed on them (A at the bottom of the four, B at the
// right, X at the left, Y at the top).
enum PlatPadButton {
  PB_NONE = 0,
  PB_A, PB_B, PB_X, PB_Y, PB_BACK, PB_GUIDE, PB_START, PB_LEFTSTICK, PB_RIGHTSTICK,
  PB_LB, PB_RB, PB_UP, PB_DOWN, PB_LEFT, PB_RIGHT,
  PB_COUNT
};
enum PlatPadAxis { PA_LEFTX = 0, PA_LEFTY, PA_RIGHTX, PA_RIGHTY, PA_LT, PA_RT, PA_COUNT };
const char* plat_padbuttonname(int button);  // "a", "start", "lb", "up" ... (script format)
int plat_padbuttonbyname(const std::string& name);
const char* plat_padaxisname(int axis);      // "leftx", "lefty" ...
int plat_padaxisbyname(const std::string& name);  // -1 when unknown

// Reads the machine's pending input into the state below; the game calls it once a frame
// (through pollinput), before any of the queries.
void plat_pumpinput();
bool plat_keydown(int key);
int plat_keyhits(int key);       // presses since the last query of this key
void plat_flushkeys();           // forget held keys and pending presses
int plat_mousex();               // window pixels
int plat_mousey();
bool plat_mousedown(int button); // 1 left, 2 right
int plat_mousehits(int button);  // presses since the last query of this button
void plat_movemouse(int x, int y);  // window pixels
void plat_showpointer(bool show);
int plat_getchar();              // next typed character (Unicode code point), 0 when none
bool plat_closerequested();      // read and cleared
int plat_pollevent();            // next PlatEvent, PE_NONE when the queue is empty
bool plat_paddown(int button);   // held on any pad
int plat_padhits(int button);    // presses since the last query of this button, any pad
int plat_padaxis(int axis);      // -32768..32767 (triggers 0..32767), the pad last used
int plat_padcount();             // pads connected
std::string plat_padname();      // the pad connected last ("" when none), as its maker names it
// Adds the pad layouts of a mapping file in SDL's format (one pad a line), for pads that
// SDL's own database does not know. The number of layouts added, -1 when the file cannot
// be read; 0 without a window.
int plat_addpadmappings(const std::string& file);

// ---------------------------------------------------------------------------------------
// Timers and clock
// ---------------------------------------------------------------------------------------

int plat_createtimer(int hz);
int plat_timerticks(int timer);
void plat_waittimer(int timer);  // until its next tick; headless: one frame passes
int64_t plat_millisecs();

// Measuring frames (--timedemo). The monotonic clock and the calling thread's CPU time in
// nanoseconds (the thread's own: the audio mixer and a software renderer run in threads
// beside the game), and the peak resident memory of the process in kilobytes.
int64_t plat_clocknanos();
int64_t plat_threadcpunanos();
int64_t plat_peakrsskb();
// While on, the time spent inside plat_drawimage and plat_drawtext (recording the frame's
// quads) adds up; plat_takedrawnanos returns the sum since the last take and starts again.
void plat_timedraws(bool on);
int64_t plat_takedrawnanos();

// ---------------------------------------------------------------------------------------
// Files. Paths may use "\" or "/"; a path below "data" is found in the data folder (below)
// with case-insensitive names.
// ---------------------------------------------------------------------------------------

std::string plat_resolvepath(const std::string& path);
// The data folder: `datadir` (--data) when given, else "data" beside the program (a build
// folder), else the installed "../share/marrowdeck/data" from the program's folder. The first
// of them that exists; "" when none does, with the places looked in `error`.
std::string plat_finddatafolder(const std::string& datadir, std::string& error);
int plat_fileexists(const std::string& path);       // 0 none, 1 file, 2 folder
bool plat_createdir(const std::string& path);       // with its parents
// Writes the whole file or nothing: a temporary file in the same folder, flushed to disk,
// renamed over the old one. False (old file kept) on any failure.
bool plat_writefileatomic(const std::string& path, const std::string& bytes);
// While on, every file plat_writefileatomic writes is also kept here, path and bytes, until
// taken: the test harness compares what a save wrote with what the game holds.
void plat_journalwrites(bool on);
std::vector<std::pair<std::string, std::string>> plat_takewrites();
bool plat_readfile(const std::string& path, std::string& out);
std::vector<std::string> plat_listfolder(const std::string& path);  // names, no "." or ".."
bool plat_removefile(const std::string& path);

// ---------------------------------------------------------------------------------------
// System services
// ---------------------------------------------------------------------------------------

// False when another instance holds the lock `name` (a name in the runtime folder, or a
// path of our own choosing when it contains "/").
bool plat_singleinstance(const std::string& name);
std::string plat_userdatafolder();  // per-user data folder with a trailing "/", "" if none
// The locale the desktop asks for messages in ("de_DE.UTF-8"): the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, in that order as POSIX has it; "" if none.
std::string plat_desktoplocale();
bool plat_openurl(const std::string& url);  // http and https only, never through a shell
void plat_log(const std::string& line);     // kept in memory; on stderr with --log
const std::vector<std::string>& plat_loglines();
void plat_fatal(const std::string& message);  // stderr and a message box, then exit(1)
