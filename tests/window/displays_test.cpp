// The game as a player meets it on desktops of many sizes. For each size a virtual X server
// of exactly that size (one screen mode, as a virtual machine, a handheld's panel or a
// Wayland session offers) runs the real game binary, started in full screen or in the
// window. The test plays with the X server's own pointer and keyboard (XTest), as a person
// would, and reads what the server shows:
//  - the menu is whole: the picture fills the place the display's shape calls for (the full
//    screen or the window, less the black bars of the letterbox), with nothing black in it
//    and nothing outside it;
//  - a click on the Play button where it is drawn opens the next step (the name entry);
//  - the options' full-screen box switches to the other mode, where the same holds, and
//    back again.
// The screens are saved as /tmp/marrowdeck-displays/WxHFromSTART-PASSMODE-STEP.png for a
// person to look at. Each size is a test of its own, so that ctest runs them side by side.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/image.h"

// Last: Xlib's macros (None, Bool, Status) would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

const std::string kShots = "/tmp/marrowdeck-displays";

// ---- what each desktop should show ------------------------------------------------------

struct Desk {
  int w, h;
  int area;        // width of the drawing area full screen shows (1080 high)
  int winw, winh;  // the window's size on this desktop
  bool full;       // how the game starts: it then switches to the other mode and back
};

// Every desktop is seen in both modes and switched both ways; each start is seen on 16:9 and
// on 16:10 desktops.
const Desk kDesks[] = {
    {1024, 768, 1440, 640, 360, true},    {1280, 800, 1728, 800, 450, false},
    {1366, 768, 1920, 852, 478, true},    {1440, 900, 1728, 900, 506, false},
    {1920, 1080, 1920, 1200, 674, true},  {1920, 1200, 1728, 1200, 674, true},
    {2560, 1440, 1920, 1600, 900, false}, {3840, 2160, 1920, 2400, 1350, false},
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where the game shows itself: the whole screen, or the window in the middle of it (there is
// no window manager to place it elsewhere).
Rect shownrect(const Desk& d, bool full) {
  if (full) return {0, 0, d.w, d.h};
  return {(d.w - d.winw) / 2, (d.h - d.winh) / 2, d.winw, d.winh};
}
int areawidth(const Desk& d, bool full) { return full ? d.area : 1920; }

// The picture of an area of aw x 1080 in `r`: as large as it fits, in the middle.
Rect picturerect(const Rect& r, int aw) {
  Rect p = r;
  if (int64_t(r.w) * 1080 > int64_t(aw) * r.h) {
    p.w = int(int64_t(r.h) * aw / 1080);
    p.x = r.x + (r.w - p.w) / 2;
  } else {
    p.h = int(int64_t(r.w) * 1080 / aw);
    p.y = r.y + (r.h - p.h) / 2;
  }
  return p;
}

// ---- what the X server shows --------------------------------------------------------------

// A part of the screen (all of it, or the few pixels a check reads), addressed in screen
// pixels.
struct Shot {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int sx, int sy) const {
    return &rgb[(size_t(sy - y) * w + (sx - x)) * 3];
  }
  int lum(int x, int y) const {
    const uint8_t* p = at(x, y);
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
  }
};

struct Point {
  int x, y;
};

// A screen point of the virtual point (vx, vy) of an area aw wide shown in picture p.
Point onscreen(const Rect& p, int aw, double vx, double vy) {
  return {p.x + int(vx * p.w / aw), p.y + int(vy * p.h / 1080)};
}

// The mean brightness of a part of the picture given in shares of its size.
double meanlum(const Shot& s, const Rect& p, double x0, double y0, double x1, double y1) {
  long sum = 0, n = 0;
  for (int y = p.y + int(p.h * y0); y < p.y + int(p.h * y1); y += 3)
    for (int x = p.x + int(p.w * x0); x < p.x + int(p.w * x1); x += 3) sum += s.lum(x, y), n++;
  return n ? double(sum) / n : 0;
}

// ---- a virtual X server and the game on it ------------------------------------------------

struct Process {
  pid_t pid = -1;
  void stop() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

void sleepms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls `cond` until it holds or `seconds` pass.
bool waitfor(const std::function<bool()>& cond, int seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (cond()) return true;
    sleepms(150);
  }
  return cond();
}

// Requests about a window that was destroyed meanwhile fail quietly (the caller sees the
// failed call); every other X error still ends the test loudly.
int ignorebadwindow(Display*, XErrorEvent* e) {
  if (e->error_code == BadWindow) return 0;
  std::fprintf(stderr, "X error %d (request %d)\n", int(e->error_code), int(e->request_code));
  std::abort();
}

class XServer {
 public:
  // Starts Xvfb with one screen of w x h on a free display number (the server picks it and
  // tells it through a pipe). White root window: outside the game's window nothing is black.
  bool start(int w, int h) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb",   "-displayfd", fd,   "-screen",    "0",
                                      screen,   "-nolisten", "tcp", "-wr", "-noreset"};
    proc.pid = fork();
    if (proc.pid == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1), dup2(null, 2);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(&a[0]);
      argv.push_back(nullptr);
      execvp("Xvfb", argv.data());
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (proc.pid < 0 || number.empty()) return false;
    name = ":" + number;
    dpy = XOpenDisplay(name.c_str());
    // A window the game makes and drops while it starts (SDL's own probes) may be gone
    // between listing the root's children and asking for one's attributes: the request then
    // fails with BadWindow, which the default handler turns into an exit of the test.
    XSetErrorHandler(ignorebadwindow);
    return dpy != nullptr;
  }
  ~XServer() {
    if (dpy) XCloseDisplay(dpy);
    proc.stop();
  }

  // The whole screen, or a part of it.
  Shot shot(Rect r = Rect()) {
    Shot s;
    Window root = DefaultRootWindow(dpy);
    if (r.w <= 0) {
      XWindowAttributes a;
      XGetWindowAttributes(dpy, root, &a);
      r = {0, 0, a.width, a.height};
    }
    XImage* img = XGetImage(dpy, root, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
    if (!img) return s;
    s.x = r.x, s.y = r.y, s.w = r.w, s.h = r.h;
    s.rgb.resize(size_t(s.w) * s.h * 3);
    // A 24-bit screen keeps a pixel in 32 bits, red in bits 16 to 23.
    bool plain = img->bits_per_pixel == 32 && img->red_mask == 0xff0000 &&
                 img->green_mask == 0xff00 && img->blue_mask == 0xff &&
                 img->byte_order == LSBFirst;
    for (int y = 0; y < s.h; y++)
      for (int x = 0; x < s.w; x++) {
        unsigned long px = plain ? *reinterpret_cast<uint32_t*>(img->data + y * img->bytes_per_line + x * 4)
                                 : XGetPixel(img, x, y);
        uint8_t* o = &s.rgb[(size_t(y) * s.w + x) * 3];
        o[0] = uint8_t(px >> 16), o[1] = uint8_t(px >> 8), o[2] = uint8_t(px);
      }
    XDestroyImage(img);
    return s;
  }

  // The game's window: the largest mapped child of the root.
  Window gamewindow() {
    Window root = DefaultRootWindow(dpy), parent, *children = nullptr, best = 0;
    unsigned n = 0;
    long bestarea = 0;
    if (!XQueryTree(dpy, root, &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n; i++) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
      if (long(a.width) * a.height > bestarea) best = children[i], bestarea = long(a.width) * a.height;
    }
    if (children) XFree(children);
    return best;
  }

  // What a window manager would do: the keyboard goes to the game's window.
  void focus(Window w) {
    XSetInputFocus(dpy, w, RevertToPointerRoot, CurrentTime);
    XSync(dpy, False);
  }
  void key(KeySym k, bool down) {
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), down, CurrentTime);
    XSync(dpy, False);
  }
  void tap(KeySym k) {
    key(k, true);
    sleepms(120);
    key(k, false);
  }
  void move(Point p) {
    XTestFakeMotionEvent(dpy, -1, p.x, p.y, CurrentTime);
    XSync(dpy, False);
  }
  void click(Point p) {
    move(p);
    sleepms(100);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XSync(dpy, False);
    sleepms(120);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
  }

  std::string name;
  Display* dpy = nullptr;

 private:
  Process proc;
};

std::string readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void savepng(const Shot& s, const std::string& name) {
  std::vector<uint8_t> rgba(size_t(s.w) * s.h * 4);
  for (size_t i = 0; i < size_t(s.w) * s.h; i++) {
    for (int c = 0; c < 3; c++) rgba[i * 4 + c] = s.rgb[i * 3 + c];
    rgba[i * 4 + 3] = 255;
  }
  image_writepng(kShots + "/" + name + ".png", s.w, s.h, rgba.data());
}

// ---- the player's way through the menu ----------------------------------------------------

struct Layout {
  Rect shown, picture;
  int aw;
};

Layout layoutof(const Desk& d, bool full) {
  Layout l;
  l.aw = areawidth(d, full);
  l.shown = shownrect(d, full);
  l.picture = picturerect(l.shown, l.aw);
  return l;
}

// The colours of both ends of the Play button where the menu puts it (the middle of the
// area, 670 down), or nothing while they are not the button's green in full light (the
// button is still sliding in, or a popup dims the menu).
std::vector<int> playbutton(XServer& x, const Layout& l) {
  Point a = onscreen(l.picture, l.aw, l.aw / 2.0 - 150, 650);
  Point b = onscreen(l.picture, l.aw, l.aw / 2.0 + 150, 690);
  Shot s = x.shot({a.x, a.y, b.x - a.x + 1, b.y - a.y + 1});
  std::vector<int> colours;
  if (s.w <= 0) return colours;
  for (int dx : {-150, 150})
    for (int vy : {650, 690}) {
      Point p = onscreen(l.picture, l.aw, l.aw / 2.0 + dx, vy);
      const uint8_t* c = s.at(p.x, p.y);
      if (!(c[1] > 120 && c[1] > c[0] + 30 && c[1] > c[2] + 30)) return {};
      colours.insert(colours.end(), c, c + 3);
    }
  return colours;
}

// The menu at rest, ready for a click: the Play button in place and its colours unchanged for
// a second (a popup fading out, which still holds the menu's buttons, changes them every
// frame).
bool menuatrest(XServer& x, const Layout& l, int seconds) {
  std::vector<int> first;
  auto since = std::chrono::steady_clock::now();
  return waitfor(
      [&] {
        std::vector<int> now = playbutton(x, l);
        bool same = !now.empty() && now.size() == first.size();
        for (size_t i = 0; same && i < now.size(); i++) same = std::abs(now[i] - first[i]) <= 2;
        if (!same) {
          first = now;
          since = std::chrono::steady_clock::now();
          return false;
        }
        return std::chrono::steady_clock::now() - since >= std::chrono::seconds(1);
      },
      seconds);
}

// The light of the sides of the menu, away from any popup.
double sidelight(XServer& x, const Layout& l) {
  const Rect& p = l.picture;
  int sw = int(p.w * 0.08), top = p.y + int(p.h * 0.45), h = int(p.h * 0.53);
  Rect left{p.x + int(p.w * 0.01), top, sw, h}, right{p.x + int(p.w * 0.91), top, sw, h};
  return (meanlum(x.shot(left), left, 0, 0, 1, 1) + meanlum(x.shot(right), right, 0, 0, 1, 1)) / 2;
}

// The menu is whole: inside the picture (2 pixels in from its edges, where rounding may go
// either way) nothing is black, and every edge shows the picture; outside it, within what the
// game covers, the bars are black; outside the game's window the desktop shows.
void expectwhole(const Shot& s, const Layout& l, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_GT(s.w, 0);
  const Rect& p = l.picture;
  int blackinside = 0, samples = 0;
  for (int j = 0; j < 40; j++)
    for (int i = 0; i < 64; i++) {
      int x = p.x + 2 + (p.w - 5) * i / 63, y = p.y + 2 + (p.h - 5) * j / 39;
      samples++;
      const uint8_t* c = s.at(x, y);
      if (c[0] + c[1] + c[2] < 9) blackinside++;
    }
  EXPECT_LT(blackinside, samples / 100) << "black inside the picture";
  const struct {
    double x0, y0, x1, y1;
    const char* edge;
  } edges[] = {{0, 0, 1, 0.02, "top"}, {0, 0.98, 1, 1, "bottom"},
               {0, 0, 0.02, 1, "left"}, {0.98, 0, 1, 1, "right"}};
  for (const auto& e : edges)
    EXPECT_GT(meanlum(s, p, e.x0, e.y0, e.x1, e.y1), 12) << "the " << e.edge << " edge is dark";

  long barlight = 0, outsidedark = 0;
  for (int y = 0; y < s.h; y += 4)
    for (int x = 0; x < s.w; x += 4) {
      bool inpicture = x >= p.x - 2 && x < p.x + p.w + 2 && y >= p.y - 2 && y < p.y + p.h + 2;
      bool inshown = x >= l.shown.x && x < l.shown.x + l.shown.w && y >= l.shown.y &&
                     y < l.shown.y + l.shown.h;
      const uint8_t* c = s.at(x, y);
      if (inshown && !inpicture && c[0] + c[1] + c[2] > 6) barlight++;
      if (!inshown && c[0] + c[1] + c[2] < 600) outsidedark++;
    }
  EXPECT_EQ(barlight, 0) << "the bars beside the picture are not black";
  EXPECT_EQ(outsidedark, 0) << "the window is not where and as large as expected";
}

std::string casename(const Desk& d) {
  return std::to_string(d.w) + "x" + std::to_string(d.h) + (d.full ? "FromFull" : "FromWindow");
}
// The name in test listings (ctest's among them), instead of the value's bytes.
void PrintTo(const Desk& d, std::ostream* os) { *os << casename(d); }

class Displays : public testing::TestWithParam<Desk> {};

TEST_P(Displays, MenuIsWholeAndPlayableInBothModes) {
  const Desk& d = GetParam();
  ASSERT_EQ(access(MD_GAME_BINARY, X_OK), 0) << MD_GAME_BINARY;
  mkdir(kShots.c_str(), 0755);
  const std::string tag = casename(d);
  char tmpl[] = "/tmp/md-displays-XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  const std::string work = tmpl, user = work + "/user", log = work + "/game.log";
  struct Remove {
    std::string dir;
    ~Remove() { std::filesystem::remove_all(dir); }
  } removework{work};
  mkdir(user.c_str(), 0755);
  {
    std::ofstream f(user + "/settings.txt", std::ios::binary);
    f << (d.full ? "1" : "0") << "\r\n1\r\n200\r\n280\r\n-1\r\n1\r\n1\r\n1\r\n-1\r\n";
  }

  XServer x;
  if (!x.start(d.w, d.h)) GTEST_SKIP() << "no Xvfb";

  // The game, on that server, its log into a file.
  Process game;
  {
    std::string bin = MD_GAME_BINARY;
    std::vector<std::string> args = {bin, "--user", user, "--seed", "1", "--log"};
    std::vector<std::string> env;
    for (char** e = environ; *e; e++) {
      std::string v = *e;
      if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
          v.rfind("SDL_AUDIODRIVER=", 0) != 0)
        env.push_back(v);
    }
    env.push_back("DISPLAY=" + x.name);
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(&a[0]);
    for (auto& e : env) envp.push_back(&e[0]);
    argv.push_back(nullptr), envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    ASSERT_EQ(posix_spawn(&game.pid, bin.c_str(), &fa, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&fa);
  }
  struct Stop {
    Process& p;
    ~Stop() { p.stop(); }
  } stopgame{game};

  auto logsays = [&](const std::string& line) {
    return readfile(log).find(line) != std::string::npos;
  };
  auto settingsline = [&]() { return readfile(user + "/settings.txt").substr(0, 1); };

  // Through the branding pages with Escape, as an impatient player does: pressed again and
  // again, as each page takes a fresh press, until the menu comes.
  Window w = 0;
  ASSERT_TRUE(waitfor([&] { return (w = x.gamewindow()) != 0; }, 120)) << readfile(log);
  Layout l = layoutof(d, d.full);
  x.focus(w);
  x.move(onscreen(l.picture, l.aw, l.aw / 2.0, 200));
  ASSERT_TRUE(waitfor(
      [&] {
        x.tap(XK_Escape);
        return logsays("loadmenustuff_dynamic()");
      },
      600))
      << readfile(log);

  bool full = d.full;
  for (int pass = 1; pass <= 3; pass++) {
    std::string mode = full ? "full" : "window";
    SCOPED_TRACE(tag + ", " + mode);
    l = layoutof(d, full);
    auto shoot = [&](const std::string& step) {
      Shot s = x.shot();
      savepng(s, tag + "-" + std::to_string(pass) + mode + "-" + step);
      return s;
    };
    bool atrest = menuatrest(x, l, 180);
    if (!atrest) shoot("nomenu");
    ASSERT_TRUE(atrest) << "the menu's Play button is not where it should be";
    expectwhole(shoot("menu"), l, "menu");
    double light = sidelight(x, l);

    // Play, where it is drawn, opens the name entry: the menu dims behind it.
    auto dimmed = [&] { return waitfor([&] { return sidelight(x, l) < light * 0.7; }, 60); };
    x.click(onscreen(l.picture, l.aw, l.aw / 2.0, 670));
    EXPECT_TRUE(dimmed()) << "Play opened nothing";
    shoot("play");
    // Its close cross (a click: a key pressed and let go within one slow frame goes unseen).
    x.click(onscreen(l.picture, l.aw, l.aw / 2.0 + 386, 540 - 84));
    if (pass == 3) break;

    // Options, and its full-screen box.
    ASSERT_TRUE(menuatrest(x, l, 60)) << "the name entry did not close";
    x.click(onscreen(l.picture, l.aw, l.aw / 2.0, 800));
    ASSERT_TRUE(dimmed()) << "Options opened nothing";
    sleepms(500);  // the popup's opening
    shoot("options");
    x.click(onscreen(l.picture, l.aw, l.aw / 2.0 - 200, 640));
    std::string want = full ? "0" : "1";
    ASSERT_TRUE(waitfor([&] { return settingsline() == want; }, 60))
        << "the full-screen box did not switch";
    full = !full;
    Layout next = layoutof(d, full);
    x.click(onscreen(next.picture, next.aw, next.aw / 2.0 + 386, 540 - 290));  // closes it
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Displays, testing::ValuesIn(kDesks),
                         [](const testing::TestParamInfo<Desk>& i) { return casename(i.param); });

}  // namespace
