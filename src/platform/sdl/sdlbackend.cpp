// The real backend: one SDL2 window with an OpenGL context, a batched sprite renderer, SDL's
// input events and high-resolution counter.
//
// The window and its context are made at start (hidden), so that a machine without a display
// or without OpenGL is found out at once with a clear message; opening the window or full
// screen only reshapes and shows that one window, so textures stay valid across display
// switches. Full screen covers the desktop of the monitor the window is on, at the desktop's
// own resolution: the display's mode is never switched (Wayland does not allow it, and on X11
// it would rearrange the player's other windows).
//
// Whatever size the window really has (the player may resize it, the desktop may change
// under it), every frame is drawn into the letterbox that the virtual area takes in the real
// drawable, and pointer positions go back through the same letterbox.
//
// A frame's quads are collected from the first draw (or cls) after a present until the next
// present, and drawn in one go then. The collected frame is kept until the next one starts,
// so that a screenshot can draw it again and read it back.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/backend.h"
#include "platform/batch.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/glrender.h"
#include "platform/sdl/sdl.h"

namespace {

int maxtexcap = 0, gpumaxtex = 0;
std::string glinfo;
size_t lastquads = 0, lastbatches = 0;

// ---- keys ---------------------------------------------------------------------------------

int platkey(const SDL_Keysym& k) {
  SDL_Keycode c = k.sym;
  if (c >= SDLK_a && c <= SDLK_z) return PK_A + int(c - SDLK_a);
  if (c >= SDLK_0 && c <= SDLK_9) return PK_0 + int(c - SDLK_0);
  if (c >= SDLK_F1 && c <= SDLK_F12) return PK_F1 + int(c - SDLK_F1);
  switch (c) {
    case SDLK_ESCAPE: return PK_ESCAPE;
    case SDLK_RETURN: case SDLK_KP_ENTER: return PK_ENTER;
    case SDLK_SPACE: return PK_SPACE;
    case SDLK_BACKSPACE: return PK_BACKSPACE;
    case SDLK_TAB: return PK_TAB;
    case SDLK_DELETE: return PK_DELETE;
    case SDLK_LEFT: return PK_LEFT;
    case SDLK_RIGHT: return PK_RIGHT;
    case SDLK_UP: return PK_UP;
    case SDLK_DOWN: return PK_DOWN;
    case SDLK_HOME: return PK_HOME;
    case SDLK_END: return PK_END;
    default: break;
  }
  // Layouts whose letter keys type other scripts: the key's position names it.
  SDL_Scancode s = k.scancode;
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return PK_A + int(s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return PK_1 + int(s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return PK_0;
  return PK_NONE;
}

// Each code point of a UTF-8 string.
template <class F>
void eachcodepoint(const char* s, F f) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    int c = *p, n = 0;
    if (c < 0x80) n = 0;
    else if ((c & 0xe0) == 0xc0) c &= 0x1f, n = 1;
    else if ((c & 0xf0) == 0xe0) c &= 0x0f, n = 2;
    else if ((c & 0xf8) == 0xf0) c &= 0x07, n = 3;
    else { p++; continue; }  // a stray continuation byte
    p++;
    for (; n > 0 && (*p & 0xc0) == 0x80; n--, p++) c = (c << 6) | (*p & 0x3f);
    if (n == 0) f(c);
  }
}

// ---- gamepads --------------------------------------------------------------------------------

int platpadbutton(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PB_A;
    case SDL_CONTROLLER_BUTTON_B: return PB_B;
    case SDL_CONTROLLER_BUTTON_X: return PB_X;
    case SDL_CONTROLLER_BUTTON_Y: return PB_Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PB_BACK;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PB_GUIDE;
    case SDL_CONTROLLER_BUTTON_START: return PB_START;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PB_LEFTSTICK;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PB_RIGHTSTICK;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PB_LB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PB_RB;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PB_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PB_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PB_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PB_RIGHT;
    default: return PB_NONE;
  }
}

int platpadaxis(int a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PA_LEFTX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PA_LEFTY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PA_RIGHTX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PA_RIGHTY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PA_LT;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PA_RT;
    default: return -1;
  }
}

struct Timer {
  int hz = 50;
  uint64_t start = 0;
  int64_t waited = 0;  // the tick count when the last wait returned
};

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override { stop(); }

  bool start() override {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C in a terminal still ends the game
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      fprintf(stderr,
              "Marrowdeck: no display could be opened (%s). Start the game on a desktop, "
              "or with --headless.\n",
              SDL_GetError());
      return false;
    }
    videoup = true;
    // SDL falls back to an invisible offscreen display when there is no real one; a game
    // nobody can see is no use, unless that display was asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
      fprintf(stderr,
              "Marrowdeck: no display could be opened (no X11 or Wayland display found). "
              "Start the game on a desktop, or with --headless.\n");
      stop();
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200,
                           674,
                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                               SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
      fprintf(stderr, "Marrowdeck: the game window could not be made (%s).\n", SDL_GetError());
      stop();
      return false;
    }
    SDL_SetWindowMinimumSize(win, 320, 180);
    std::string error;
    if (!makecontext(true, error) && !makecontext(false, error)) {
      fprintf(stderr, "Marrowdeck: OpenGL 2.1 or newer is needed and could not be started (%s).\n",
              error.c_str());
      stop();
      return false;
    }
    glinfo = gl.describe();
    gpumaxtex = gl.maxtexture();
    SDL_StartTextInput();
    // Gamepads are welcome but not needed: the game plays without them. SDL reads its own
    // database of pads and SDL_GAMECONTROLLERCONFIG here, and reports the pads already
    // plugged in as added, like those plugged in later.
    padsup = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!padsup) plat_log(std::string("[i] gamepads are not available: ") + SDL_GetError());
    return true;
  }

  void stop() override {
    for (auto& p : pads) SDL_GameControllerClose(p.second);
    pads.clear();
    axes.clear();
    if (padsup) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsup = false;
    if (ctx) {
      SDL_GL_MakeCurrent(win, ctx);
      gl.shutdown();
      SDL_GL_DeleteContext(ctx);
      ctx = nullptr;
      glinfo.clear();
    }
    if (win) SDL_DestroyWindow(win);
    win = nullptr;
    if (videoup) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoup = false;
    frame.clear();
  }

  // ---- display ----

  void settitle(const std::string& t) override {
    title = t;
    if (win) SDL_SetWindowTitle(win, t.c_str());
  }
  // The monitor the window is on (its middle), and that monitor's desktop in the units of
  // window sizes (points, which on a scaled desktop are not pixels).
  int display() { return win ? std::max(0, SDL_GetWindowDisplayIndex(win)) : 0; }
  SDL_Rect desktop() {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(display(), &r) != 0) r = SDL_Rect{0, 0, 0, 0};
    return r;
  }
  int desktopwidth() override { return desktop().w; }
  int desktopheight() override { return desktop().h; }
  bool modeexists(int w, int h) override {
    int d = display(), n = SDL_GetNumDisplayModes(d);
    for (int i = 0; i < n; i++) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(d, i, &m) != 0 || m.w != w || m.h != h) continue;
      // "32-bit colour": eight bits per channel; drivers that do not tell the format count.
      if (m.format == SDL_PIXELFORMAT_UNKNOWN || SDL_BITSPERPIXEL(m.format) >= 24) return true;
    }
    return false;
  }

  bool openwindow(int w, int h) override {
    if (!win || w <= 0 || h <= 0) return false;
    if (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(win, 0);
    if (SDL_GetWindowFlags(win) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
      SDL_RestoreWindow(win);
    SDL_SetWindowResizable(win, SDL_TRUE);
    SDL_SetWindowSize(win, w, h);
    SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED_DISPLAY(display()),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display()));
    shown(w, h);
    return true;
  }

  // w x h is the size the game's pointer positions are given in; the screen keeps its mode.
  bool openfullscreen(int w, int h) override {
    if (!win || w <= 0 || h <= 0) return false;
    // The window first covers its monitor as a plain window: an X server without a window
    // manager (a kiosk, a virtual display) never acts on the full-screen request itself.
    SDL_Rect d = desktop();
    if (!(SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN) && d.w > 0 && d.h > 0) {
      SDL_SetWindowPosition(win, d.x, d.y);
      SDL_SetWindowSize(win, d.w, d.h);
    }
    if (SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      fprintf(stderr, "Marrowdeck: full screen failed (%s).\n", SDL_GetError());
      return false;
    }
    shown(w, h);
    return true;
  }

  void virtualresolution(int w, int h) override {
    if (w > 0 && h > 0) virtw = w, virth = h;
  }

  void seticon(const PlatImage& img) override {
    if (!win || img.width <= 0 || img.height <= 0 ||
        img.rgba.size() < size_t(img.width) * img.height * 4)
      return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(img.rgba.data()), img.width, img.height, 32, img.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(win, s);
    SDL_FreeSurface(s);
  }

  void minimise() override {
    if (win) SDL_MinimizeWindow(win);
  }

  void cls() override { beginframe(); }

  std::string flip(bool vsync) override {
    if (!win || !ctx) return "no window is open";
    draw();
    int interval = vsync ? 1 : 0;
    if (interval != swapinterval) {  // a driver without the choice just keeps its own
      if (SDL_GL_SetSwapInterval(interval) != 0 && interval == 0)
        fprintf(stderr, "Marrowdeck: vertical sync cannot be switched off (%s)\n", SDL_GetError());
      swapinterval = interval;
    }
    SDL_GL_SwapWindow(win);
    presented = true;
    lastquads = frame.quads();
    lastbatches = frame.batches().size();
    std::string e = gl.takeerror();
    if (!e.empty() && e != lasterror) fprintf(stderr, "Marrowdeck: %s\n", e.c_str());
    lasterror = e;
    return std::string();  // GL errors are reported once, not a reason to end the game
  }

  bool screenshot(const std::string& png) override {
    if (!win || !ctx) return false;
    draw();  // the kept frame again, into the back buffer, which is not shown
    int dw, dh;
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    if (dw <= 0 || dh <= 0) return false;
    std::vector<uint8_t> rgba;
    gl.readpixels(dw, dh, rgba);
    return image_writepng(png, dw, dh, rgba.data());
  }

  void drawquad(const PlatImage& img, int, float sx, float sy, float sw, float sh, float x,
                float y, float hx, float hy, bool) override {
    if (!ctx) return;
    if (presented) beginframe();
    const GpuImage* g = gl.textures(const_cast<PlatImage&>(img), sdl_maxtexture());
    if (!g) return;
    frame.sprite(g->layout, g->textures.data(), g_draw, sx, sy, sw, sh, x, y, hx, hy);
  }

  void notetext(const std::string&, float, float) override {}
  // A screen dropped its pictures while loading the next at full black: their textures go
  // now, before the new ones arrive, with whatever this black frame drew so far.
  void releaseunused() override {
    if (!ctx) return;
    frame.clear();
    gl.releasefreed();
  }
  void prepare(PlatImage& img) override {
    if (ctx) gl.textures(img, sdl_maxtexture());
  }
  void lastfill(double& opaque, double& blended, double& copied) override {
    FrameFill f = gl.lastfill();
    opaque = f.opaque, blended = f.blended, copied = f.copied;
  }

  // ---- input ----

  void pumpinput() override {
    SDL_Event e;
    bool closed = false;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          if (!closed) input_close();
          closed = true;
          break;
        case SDL_WINDOWEVENT:
          windowevent(e.window, closed);
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          keyevent(e.key);
          break;
        case SDL_TEXTINPUT:
          eachcodepoint(e.text.text, [](int c) { input_char(c); });
          break;
        case SDL_MOUSEMOTION:
          pointer(e.motion.x, e.motion.y);
          break;
        case SDL_CONTROLLERDEVICEADDED:
          openpad(e.cdevice.which);
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          closepad(e.cdevice.which);
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          input_padbutton(e.cbutton.which, platpadbutton(e.cbutton.button),
                          e.type == SDL_CONTROLLERBUTTONDOWN);
          break;
        case SDL_CONTROLLERAXISMOTION:
          padaxis(e.caxis);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          pointer(e.button.x, e.button.y);
          if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
            input_mousebutton(e.button.button == SDL_BUTTON_LEFT ? 1 : 2,
                              e.type == SDL_MOUSEBUTTONDOWN);
          break;
        default:
          break;
      }
    }
  }

  void movemouse(int x, int y) override {
    if (!win || !(SDL_GetWindowFlags(win) & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)))
      return;  // never take the pointer away from another program
    int px, py;
    areatowindow(x, y, nomw, nomh, px, py);
    SDL_WarpMouseInWindow(win, px, py);
  }

  void showpointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  int addpadmappings(const std::string& file) override {
    return padsup ? SDL_GameControllerAddMappingsFromFile(file.c_str()) : 0;
  }

  // ---- time ----

  int createtimer(int hz) override {
    Timer t;
    t.hz = std::max(1, hz);
    t.start = SDL_GetPerformanceCounter();
    timers.push_back(t);
    return int(timers.size());
  }
  int timerticks(int t) override {
    if (t < 1 || t > int(timers.size())) return 0;
    return int(ticks(timers[size_t(t - 1)]));
  }
  // Returns at once when the timer ticked since the last wait (a late frame does not wait
  // again), otherwise sleeps until the next tick: the bulk in SDL_Delay, the last
  // millisecond or two spinning, so that the frames stay even.
  void waittimer(int t) override {
    if (t < 1 || t > int(timers.size())) return;
    Timer& tm = timers[size_t(t - 1)];
    int64_t now = ticks(tm);
    if (now > tm.waited) {
      tm.waited = now;
      return;
    }
    const uint64_t freq = SDL_GetPerformanceFrequency();
    int64_t target = tm.waited + 1;
    uint64_t due = tm.start + uint64_t((__int128)target * freq / tm.hz);
    if ((__int128)target * freq % tm.hz) due++;
    for (;;) {
      uint64_t c = SDL_GetPerformanceCounter();
      if (c >= due) break;
      uint64_t ms = (due - c) * 1000 / freq;
      if (ms >= 2) SDL_Delay(Uint32(ms - 1));
    }
    tm.waited = ticks(tm);
  }
  int64_t millisecs() override { return int64_t(SDL_GetTicks64()); }

  GlRenderer gl;

 private:
  SDL_Window* win = nullptr;
  SDL_GLContext ctx = nullptr;
  bool videoup = false;
  bool padsup = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads;  // those open
  std::map<std::pair<SDL_JoystickID, int>, int> axes;   // the last value passed on
  std::string title = "Marrowdeck";
  int nomw = 1200, nomh = 674;    // the size the game opened
  int virtw = 1200, virth = 674;  // the virtual area drawn onto it
  SpriteBatcher frame;
  bool presented = false;
  int swapinterval = -2;
  std::string lasterror;
  bool suspended = false;
  bool lshift = false, rshift = false, lctrl = false, rctrl = false;
  std::vector<Timer> timers;

  bool makecontext(bool core, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, core ? 3 : 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, core ? 3 : 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, core ? SDL_GL_CONTEXT_PROFILE_CORE : 0);
    ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
      error = SDL_GetError();
      return false;
    }
    frame.splitsolid = !plat_config().plaindraw;
    if (!gl.init(core, !plat_config().plaindraw, error)) {
      SDL_GL_DeleteContext(ctx);
      ctx = nullptr;
      return false;
    }
    return true;
  }

  void shown(int w, int h) {
    nomw = w, nomh = h;
    virtw = w, virth = h;  // until the game sets a virtual resolution of its own
    SDL_ShowWindow(win);
    SDL_RaiseWindow(win);
  }

  void beginframe() {
    frame.clear();
    presented = false;
    gl.releasefreed();
  }

  void draw() {
    int dw, dh;
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    gl.render(frame, dw, dh, letterbox(dw, dh, virtw, virth), virtw, virth);
  }

  // ---- input helpers ----

  // The real drawable in pixels, and drawable pixels per window point: more than one on a
  // scaled desktop, where pointer events and window sizes come in points.
  void drawable(int& dw, int& dh, double& kx, double& ky) {
    int ww = 0, wh = 0;
    dw = dh = 0;
    SDL_GetWindowSize(win, &ww, &wh);
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    kx = ky = 1;
    if (ww > 0 && wh > 0 && dw > 0 && dh > 0) kx = double(dw) / ww, ky = double(dh) / wh;
  }

  // A pointer position in window points, through the letterbox that draw() shows the virtual
  // area in, to pixels of a w x h copy of the area: the size the game opened (what the game
  // reads), or the virtual area itself (virtw x virth). Beyond the letterbox: the nearest edge.
  void windowtoarea(int x, int y, int w, int h, int& ax, int& ay) {
    int dw, dh;
    double kx, ky;
    drawable(dw, dh, kx, ky);
    // The middle of the point in drawable pixels, less the half pixel the maths adds back.
    pointer_tonominal(dw, dh, virtw, virth, w, h, float((x + 0.5) * kx - 0.5),
                      float((y + 0.5) * ky - 0.5), ax, ay);
  }

  // The reverse, for moving the pointer: the window point that reads back as (ax, ay).
  void areatowindow(int ax, int ay, int w, int h, int& x, int& y) {
    int dw, dh, px, py;
    double kx, ky;
    drawable(dw, dh, kx, ky);
    pointer_fromnominal(dw, dh, virtw, virth, w, h, ax, ay, px, py);
    x = int(px / kx), y = int(py / ky);
  }

  void pointer(int x, int y) {
    int nx, ny;
    windowtoarea(x, y, nomw, nomh, nx, ny);
    input_mousemove(nx, ny);
  }

  void setsuspended(bool s) {
    if (s == suspended) return;
    suspended = s;
    input_event(s ? PE_SUSPEND : PE_RESUME);
  }

  void windowevent(const SDL_WindowEvent& w, bool& closed) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE:
        if (!closed) input_close();
        closed = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        setsuspended(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        setsuspended(false);
        break;
      default:
        break;
    }
  }

  // `index`: the device index of a pad just plugged in; SDL may report a pad that is open
  // already once more, which changes nothing.
  void openpad(int index) {
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) {
      plat_log(std::string("[i] a gamepad could not be opened: ") + SDL_GetError());
      return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (pads.count(id)) {
      SDL_GameControllerClose(c);  // the open count SDL keeps goes back down
      return;
    }
    pads[id] = c;
    const char* name = SDL_GameControllerName(c);
    input_padadded(id, name ? name : "gamepad");
  }

  void closepad(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    input_padremoved(id);
  }

  // The sticks move in steps of 256 of their 65536: finer than any hand, and a stick at rest
  // does not fill a recording with its tremor.
  void padaxis(const SDL_ControllerAxisEvent& e) {
    int a = platpadaxis(e.axis);
    if (a < 0) return;
    int v = e.value / 256 * 256;
    int& last = axes[{e.which, a}];
    if (v == last) return;
    last = v;
    input_padaxis(e.which, a, v);
  }

  void keyevent(const SDL_KeyboardEvent& k) {
    bool down = k.type == SDL_KEYDOWN;
    SDL_Keycode c = k.keysym.sym;
    // Both shift keys are one key to the game, and so are both control keys.
    if (c == SDLK_LSHIFT || c == SDLK_RSHIFT || c == SDLK_LCTRL || c == SDLK_RCTRL) {
      (c == SDLK_LSHIFT ? lshift : c == SDLK_RSHIFT ? rshift : c == SDLK_LCTRL ? lctrl : rctrl) =
          down;
      bool shiftkey = c == SDLK_LSHIFT || c == SDLK_RSHIFT;
      input_key(shiftkey ? PK_SHIFT : PK_CTRL, shiftkey ? (lshift || rshift) : (lctrl || rctrl));
      return;
    }
    // Editing keys reach the typed-character queue too: backspace (also when held) and Enter.
    if (down && c == SDLK_BACKSPACE) input_char(8);
    if (down && !k.repeat && (c == SDLK_RETURN || c == SDLK_KP_ENTER)) input_char(13);
    if (k.repeat) return;
    input_key(platkey(k.keysym), down);
  }

  int64_t ticks(const Timer& t) const {
    uint64_t el = SDL_GetPerformanceCounter() - t.start;
    return int64_t((__int128)el * t.hz / SDL_GetPerformanceFrequency());
  }
};

}  // namespace

Backend* make_sdlbackend() { return new SdlBackend(); }

void sdl_setmaxtexture(int size) { maxtexcap = std::max(0, size); }
int sdl_maxtexture() { return maxtexcap > 0 ? std::min(maxtexcap, gpumaxtex) : gpumaxtex; }
std::string sdl_glinfo() { return glinfo; }
size_t sdl_lastquads() { return lastquads; }
size_t sdl_lastbatches() { return lastbatches; }
