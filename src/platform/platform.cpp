// The shared half of the platform layer: start-up and backend choice, the drawing state,
// images and the log. Everything that differs between a real window and no window is in
// the backend (backend.h).
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <malloc.h>
#include <map>
#include <sys/stat.h>

#include "platform/audio_record.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "platform/platform.h"

DrawState g_draw;
int g_virtualw = 1920, g_virtualh = 1080;
Backend* g_backend = nullptr;

static PlatConfig config;
// The frame clock: presented frames since start, and each timer's rate and first frame.
static int64_t clockframes = 0;
static std::vector<std::pair<int, int64_t>> frametimers;
static const int kClockHz = 50;
static bool automid = true;
static std::atomic<uint64_t> imageserial{1};

static void clearlog();

bool plat_init(const PlatConfig& cfg) {
  config = cfg;
  clockframes = 0;
  frametimers.clear();
  // Pictures' pixels are large and short-lived: always in blocks of their own, returned to
  // the system when freed (glibc would otherwise raise this threshold as large blocks come
  // and go, and keep their memory in its heap).
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
  g_draw = DrawState();
  input_reset();
  audio_reset();
  clearlog();
  if (g_backend) {
    g_backend->stop();
    delete g_backend;
  }
  g_backend = cfg.headless ? make_headlessbackend() : make_sdlbackend();
  if (!g_backend->start()) {
    delete g_backend;
    g_backend = nullptr;
    return false;
  }
  return true;
}

void plat_shutdown() {
  if (!g_backend) return;
  g_backend->stop();
  delete g_backend;
  g_backend = nullptr;
}

bool plat_isheadless() { return config.headless; }
const PlatConfig& plat_config() { return config; }

// ---- display ----

void plat_settitle(const std::string& t) { g_backend->settitle(t); }
int plat_desktopwidth() { return g_backend->desktopwidth(); }
int plat_desktopheight() { return g_backend->desktopheight(); }
bool plat_modeexists(int w, int h) { return g_backend->modeexists(w, h); }

// Opening a display starts it with a drawing area of its own size, until the game sets
// another virtual resolution.
static int openedw = 0, openedh = 0;
static bool opened(bool ok, int w, int h) {
  openedw = g_virtualw = w;
  openedh = g_virtualh = h;
  return ok;
}
bool plat_openwindow(int w, int h) { return opened(g_backend->openwindow(w, h), w, h); }
bool plat_openfullscreen(int w, int h) { return opened(g_backend->openfullscreen(w, h), w, h); }
int plat_windowwidth() { return openedw; }
int plat_windowheight() { return openedh; }

void plat_setvirtualresolution(int w, int h) {
  g_virtualw = w;
  g_virtualh = h;
  g_backend->virtualresolution(w, h);
}

void plat_setwindowicon(const std::string& icofile) {
  PlatImage img;
  if (!image_decodeico(plat_resolvepath(icofile), img.width, img.height, img.rgba)) return;
  img.cellw = img.width;
  img.cellh = img.height;
  g_backend->seticon(img);
}

void plat_minimise() { g_backend->minimise(); }
void plat_cls() { g_backend->cls(); }
std::string plat_flip(bool vsync) {
  clockframes++;
  return g_backend->flip(vsync);
}
bool plat_screenshot(const std::string& png) { return g_backend->screenshot(png); }

// ---- images ----

// The pictures loaded so far by file, so that a file loaded again while the first is held
// is not decoded again: the new picture takes the first one's size, mask and textures.
struct LoadedFile {
  std::weak_ptr<PlatImage> img;
  int64_t size = -1, mtime = 0;  // the file as it was: a file written anew is decoded anew
};
static std::map<std::string, LoadedFile>& loadedfiles() {
  static std::map<std::string, LoadedFile> m;
  return m;
}

static void filestamp(const std::string& file, int64_t& size, int64_t& mtime) {
  struct stat st;
  if (stat(file.c_str(), &st) != 0) {
    size = -1, mtime = 0;
    return;
  }
  size = int64_t(st.st_size);
  mtime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

static bool sharefile(PlatImage& img) {
  auto it = loadedfiles().find(img.file);
  if (it == loadedfiles().end()) return false;
  int64_t size, mtime;
  filestamp(img.file, size, mtime);
  if (size != it->second.size || mtime != it->second.mtime) return false;
  Image same = it->second.img.lock();
  if (!same || same->contenthash == 0) return false;
  img.width = same->width, img.height = same->height;
  img.hasalpha = same->hasalpha;
  img.mask = same->mask;
  img.opaquerects = same->opaquerects;
  img.cellbounds = same->cellbounds;
  img.boundscw = same->boundscw, img.boundsch = same->boundsch;
  img.contenthash = same->contenthash;
  if (same->mask.empty()) img.rgba = same->rgba;
  return true;
}

static Image makeimage(const std::string& path, int cellw, int cellh, int first, int count) {
  auto img = std::make_shared<PlatImage>();
  img->file = plat_resolvepath(path);
  // Without a window nothing is drawn: the size is enough until a hit test reads the pixels.
  bool loaded = plat_isheadless() ? image_size(img->file, img->width, img->height)
                                  : sharefile(*img) || image_decodeinto(img->file, *img);
  if (!loaded) return Image();
  img->path = path;
  img->serial = imageserial++;
  if (cellw <= 0 || cellh <= 0 || cellw > img->width || cellh > img->height) {
    cellw = img->width;
    cellh = img->height;
    first = 0;
    count = 1;
  }
  img->cellw = cellw;
  img->cellh = cellh;
  img->cols = std::max(1, img->width / cellw);
  int available = img->cols * std::max(1, img->height / cellh) - first;
  img->firstcell = std::max(0, first);
  img->cells = std::max(1, std::min(count, available));
  if (automid) {
    img->hx = cellw / 2.0f;
    img->hy = cellh / 2.0f;
  }
  if (!plat_isheadless()) {
    auto& files = loadedfiles();
    if (files.size() > 4096)  // forget pictures nobody holds any more
      for (auto it = files.begin(); it != files.end();)
        it = it->second.img.expired() ? files.erase(it) : std::next(it);
    LoadedFile& entry = files[img->file];
    if (entry.img.lock() != img) {
      entry.img = img;
      filestamp(img->file, entry.size, entry.mtime);
    }
    g_backend->prepare(*img);
  }
  return img;
}

Image plat_loadimage(const std::string& path) { return makeimage(path, 0, 0, 0, 1); }
Image plat_loadanimimage(const std::string& path, int cellw, int cellh, int first, int count) {
  return makeimage(path, cellw, cellh, first, count);
}
void plat_automidhandle(bool on) { automid = on; }
void plat_sethandle(const Image& img, float x, float y) {
  if (img) img->hx = x, img->hy = y;
}
void plat_midhandle(const Image& img) {
  if (img) img->hx = img->cellw / 2.0f, img->hy = img->cellh / 2.0f;
}
int plat_imagewidth(const Image& img) { return img ? img->cellw : 0; }
int plat_imageheight(const Image& img) { return img ? img->cellh : 0; }
int plat_imagecells(const Image& img) { return img ? img->cells : 0; }
std::string plat_imagepath(const Image& img) { return img ? img->path : std::string(); }

bool plat_imagescollide(const Image& a, float ax, float ay, int acell, const Image& b,
                        float bx, float by, int bcell) {
  if (!a || !b) return false;
  // Top-left corners of both cells on screen, in whole pixels.
  int alx = int(ax - a->hx), aty = int(ay - a->hy);
  int blx = int(bx - b->hx), bty = int(by - b->hy);
  int x0 = std::max(alx, blx), x1 = std::min(alx + a->cellw, blx + b->cellw);
  int y0 = std::max(aty, bty), y1 = std::min(aty + a->cellh, bty + b->cellh);
  if (x0 >= x1 || y0 >= y1) return false;
  int aox, aoy, box, boy;
  a->cellorigin(std::clamp(acell, 0, a->cells - 1), aox, aoy);
  b->cellorigin(std::clamp(bcell, 0, b->cells - 1), box, boy);
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++)
      if (a->opaque(aox + x - alx, aoy + y - aty) && b->opaque(box + x - blx, boy + y - bty))
        return true;
  return false;
}

void plat_reclaim() {
  g_backend->releaseunused();
  malloc_trim(0);  // and the freed pixels back to the system, not kept for later
}
void plat_lastfill(double& opaque, double& blended, double& copied) {
  g_backend->lastfill(opaque, blended, copied);
}

// ---- drawing state ----

void plat_setcolor(int r, int g, int b) {
  g_draw.r = std::clamp(r, 0, 255);
  g_draw.g = std::clamp(g, 0, 255);
  g_draw.b = std::clamp(b, 0, 255);
}
void plat_getcolor(int& r, int& g, int& b) { r = g_draw.r, g = g_draw.g, b = g_draw.b; }
void plat_setalpha(float a) { g_draw.alpha = std::clamp(a, 0.0f, 1.0f); }
float plat_getalpha() { return g_draw.alpha; }
void plat_setscale(float sx, float sy) { g_draw.sx = sx, g_draw.sy = sy; }
void plat_getscale(float& sx, float& sy) { sx = g_draw.sx, sy = g_draw.sy; }
void plat_setrotation(float deg) { g_draw.rot = deg; }
float plat_getrotation() { return g_draw.rot; }
void plat_setblend(int mode) { g_draw.blend = mode; }
int plat_getblend() { return g_draw.blend; }
void plat_setviewport(int x, int y, int w, int h) {
  g_draw.vx = x, g_draw.vy = y, g_draw.vw = w, g_draw.vh = h;
}

void plat_drawimage(const Image& img, float x, float y, int cell) {
  if (!img || cell < 0 || cell >= img->cells) return;
  DrawTimer timer;
  int sx, sy;
  img->cellorigin(cell, sx, sy);
  g_backend->drawquad(*img, cell, float(sx), float(sy), float(img->cellw), float(img->cellh),
                      x, y, img->hx, img->hy, false);
}

// ---- timers ----

int plat_createtimer(int hz) {
  if (!config.frameclock) return g_backend->createtimer(hz);
  frametimers.push_back({std::max(1, hz), clockframes});
  return int(frametimers.size());
}
// A recording's ticks (input_timerticks) win over the machine's and over the frame clock.
static int frameclockticks(int t) {
  if (t < 1 || t > int(frametimers.size())) return 0;
  const auto& tm = frametimers[size_t(t - 1)];
  return int((clockframes - tm.second) * tm.first / kClockHz);
}
int plat_timerticks(int t) {
  return input_timerticks(t, config.frameclock ? frameclockticks(t) : g_backend->timerticks(t));
}
void plat_waittimer(int t) {
  if (!config.frameclock) g_backend->waittimer(t);
}
int64_t plat_millisecs() {
  return config.frameclock ? clockframes * 1000 / kClockHz : g_backend->millisecs();
}

// ---- log ----

static std::vector<std::string> loglines;
static const size_t kLogKeep = 4000;

static void clearlog() { loglines.clear(); }

void plat_log(const std::string& line) {
  if (config.logtostderr) fprintf(stderr, "%s\n", line.c_str());
  if (loglines.size() >= kLogKeep) loglines.erase(loglines.begin(), loglines.begin() + kLogKeep / 2);
  loglines.push_back(line);
}
const std::vector<std::string>& plat_loglines() { return loglines; }

void plat_fatal(const std::string& message) {
  fprintf(stderr, "%s\n", message.c_str());
  if (!config.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marrowdeck", message.c_str(), nullptr);
  exit(1);
}
