// The backend without a window: images are still decoded (their sizes and masks drive hit
// tests), draw calls are counted and can be recorded, every frame advances every timer by
// exactly one frame's worth of ticks, and input comes from a script.
#include <map>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {
bool recording = false;
std::vector<DrawRecord> current, last;
long drawcalls = 0;
const std::vector<std::pair<int, int>> kSixModes = {{1920, 1080}, {1366, 768}, {1280, 768},
                                                    {1440, 900},  {1024, 768}, {1024, 600}};
int desktopw = 1920, desktoph = 1080;
std::vector<std::pair<int, int>> modes = kSixModes;
bool minimised = false, full = false;
int openw = 0, openh = 0, opencount = 0;
int64_t frames = 0;  // frames waited so far: the headless clock
const int kFrameHz = 50;

struct Timer {
  int hz;
  int64_t startframe;
};
std::vector<Timer> timers;

DrawRecord staterecord(float x, float y) {
  DrawRecord r;
  r.x = x, r.y = y;
  r.r = g_draw.r, r.g = g_draw.g, r.b = g_draw.b;
  r.alpha = g_draw.alpha, r.sx = g_draw.sx, r.sy = g_draw.sy, r.rot = g_draw.rot;
  r.blend = g_draw.blend;
  return r;
}

class HeadlessBackend : public Backend {
 public:
  bool start() override {
    current.clear();
    last.clear();
    drawcalls = 0;
    minimised = full = false;
    desktopw = 1920, desktoph = 1080;
    modes = kSixModes;
    frames = 0;
    timers.clear();
    return true;
  }
  void stop() override {}
  void settitle(const std::string&) override {}
  int desktopwidth() override { return desktopw; }
  int desktopheight() override { return desktoph; }
  bool modeexists(int w, int h) override {
    for (auto& m : modes)
      if (m.first == w && m.second == h) return true;
    return false;
  }
  bool openwindow(int w, int h) override { return open(w, h, false); }
  bool openfullscreen(int w, int h) override { return open(w, h, true); }
  void virtualresolution(int, int) override {}
  void seticon(const PlatImage&) override {}
  void minimise() override { minimised = true; }
  void cls() override {
    current.clear();
    drawcalls = 0;
  }
  std::string flip(bool) override {
    last.swap(current);
    current.clear();
    return std::string();
  }
  bool screenshot(const std::string&) override { return false; }
  void drawquad(const PlatImage& img, int cell, float, float, float, float, float x, float y,
                float, float, bool glyph) override {
    drawcalls++;
    if (!recording || glyph) return;
    DrawRecord r = staterecord(x, y);
    r.image = img.path;
    r.cell = cell;
    current.push_back(r);
  }
  void notetext(const std::string& s, float x, float y) override {
    if (!recording) return;
    DrawRecord r = staterecord(x, y);
    r.text = true;
    r.str = s;
    current.push_back(r);
  }
  void releaseunused() override {}
  void pumpinput() override {}
  void movemouse(int, int) override {}
  void showpointer(bool) override {}
  int createtimer(int hz) override {
    timers.push_back({hz, frames});
    return int(timers.size());
  }
  int timerticks(int t) override {
    if (t < 1 || t > int(timers.size())) return 0;
    const Timer& tm = timers[size_t(t - 1)];
    return int((frames - tm.startframe) * tm.hz / kFrameHz);
  }
  void waittimer(int) override { frames++; }
  int64_t millisecs() override { return frames * 1000 / kFrameHz; }

 private:
  bool open(int w, int h, bool fullscreen) {
    openw = w, openh = h, full = fullscreen;
    opencount++;
    minimised = false;
    return true;
  }
};
}  // namespace

Backend* make_headlessbackend() { return new HeadlessBackend(); }

void headless_record(bool on) { recording = on; }
const std::vector<DrawRecord>& headless_draws() { return current; }
const std::vector<DrawRecord>& headless_lastframe() { return last; }
long headless_drawcalls() { return drawcalls; }
void headless_setdesktop(int w, int h) { desktopw = w, desktoph = h; }
void headless_setmodes(const std::vector<std::pair<int, int>>& m) { modes = m; }
bool headless_minimised() { return minimised; }
int headless_openedw() { return openw; }
int headless_openedh() { return openh; }
bool headless_fullscreen() { return full; }
int headless_opencount() { return opencount; }
