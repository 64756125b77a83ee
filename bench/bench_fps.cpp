// Frames per second of the real renderer: a full-screen 1920 x 1080 background plus 2,000
// sprites (32 to 64 pixels, mixed tint, alpha, rotation, scale and blend modes) each frame,
// presented without waiting for vertical sync. Needs a display; under Xvfb:
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-X/bench/bench_fps [frames] [sprites] [run] [size]
//
// `run`: sprites in a row that share picture and blend mode (25; 1 is the worst case).
// `size`: the smallest picture's edge in pixels (32; the largest is twice as big).
//
// Prints the renderer, the frame rate and where the time goes (building the frame on the
// CPU, drawing and presenting it).
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/platform.h"
#include "platform/sdl/sdl.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// CPU time of the whole process, the renderer's threads included, in milliseconds: unlike
// the wall clock it does not grow when other programs share the machine.
double cputime() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

std::string loadavg() {
  char buf[64] = {0};
  FILE* f = fopen("/proc/loadavg", "r");
  if (f) {
    if (!fgets(buf, sizeof buf, f)) buf[0] = 0;
    fclose(f);
  }
  std::string s(buf);
  return s.substr(0, s.find(' '));
}

uint32_t nextrand(uint32_t& s) {
  s ^= s << 13, s ^= s >> 17, s ^= s << 5;
  return s;
}

// Pictures made in code and loaded through the normal image path.
Image makepicture(const std::string& dir, const std::string& name, int w, int h, int kind) {
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t* p = &px[(size_t(y) * w + x) * 4];
      if (kind == 0) {  // background: a sky gradient with soft hills
        float hill = h * (0.7f + 0.08f * std::sin(x * 0.004f) + 0.04f * std::sin(x * 0.017f));
        bool ground = y > hill;
        p[0] = uint8_t(ground ? 40 + y % 16 : 60 + y * 120 / h);
        p[1] = uint8_t(ground ? 110 + (x + y) % 24 : 90 + y * 100 / h);
        p[2] = uint8_t(ground ? 50 : 200 - y * 60 / h);
        p[3] = 255;
      } else {  // a round glow or a card with soft edges
        float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
        float d = kind == 1 ? std::sqrt(dx * dx + dy * dy) : std::max(std::fabs(dx), std::fabs(dy));
        float a = std::clamp((1 - d) * 6, 0.0f, 1.0f);
        p[0] = uint8_t(200 + 55 * dx * dx), p[1] = uint8_t(180 + 70 * dy * dy), p[2] = 230;
        p[3] = uint8_t(a * 255);
      }
    }
  std::string file = dir + "/" + name;
  if (!image_writepng(file, w, h, px.data())) return Image();
  return plat_loadimage(file);
}

struct Sprite {
  int pic;
  float x, y, vx, vy, rot, spin, scale;
  int r, g, b, blend;
  float alpha;
};

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? atoi(argv[1]) : 300;
  int count = argc > 2 ? atoi(argv[2]) : 2000;
  int run = std::max(1, argc > 3 ? atoi(argv[3]) : 25);  // 1: every sprite breaks the batch
  int size = std::max(4, argc > 4 ? atoi(argv[4]) : 32);
  std::string dir = "/tmp/marrowdeck-bench-fps-" + std::to_string(getpid());
  mkdir(dir.c_str(), 0755);

  PlatConfig cfg;
  cfg.headless = false;
  cfg.userdir = dir;
  if (!plat_init(cfg)) return 1;
  plat_settitle("Marrowdeck renderer benchmark");
  if (plat_modeexists(1920, 1080) ? !plat_openfullscreen(1920, 1080)
                                  : !plat_openwindow(1920, 1080)) {
    fprintf(stderr, "bench_fps: no 1920 x 1080 display\n");
    return 1;
  }
  plat_setvirtualresolution(1920, 1080);

  Image bg = makepicture(dir, "bg.png", 1920, 1080, 0);
  std::vector<Image> pics;
  for (int i = 0; i < 6; i++)
    pics.push_back(makepicture(dir, "p" + std::to_string(i) + ".png", size + i * size / 5,
                               size + i * size / 5, 1 + i % 2));
  if (!bg) {
    fprintf(stderr, "bench_fps: the pictures could not be made in %s\n", dir.c_str());
    return 1;
  }

  uint32_t s = 2024;
  int blend = BLEND_ALPHA;
  std::vector<Sprite> sprites(static_cast<size_t>(count));
  for (int i = 0; i < count; i++) {
    Sprite& sp = sprites[size_t(i)];
    sp.pic = (i / run) % 6;  // runs of one picture and blend mode, as screens draw them
    sp.x = float(nextrand(s) % 1920), sp.y = float(nextrand(s) % 1080);
    sp.vx = float(int(nextrand(s) % 9) - 4), sp.vy = float(int(nextrand(s) % 9) - 4);
    sp.rot = float(nextrand(s) % 360), sp.spin = (i % 2) ? float(int(nextrand(s) % 7) - 3) : 0;
    sp.scale = 0.6f + float(nextrand(s) % 80) / 100.0f;
    sp.r = 128 + int(nextrand(s) % 128), sp.g = 128 + int(nextrand(s) % 128);
    sp.b = 128 + int(nextrand(s) % 128);
    if (i % run == 0) {
      uint32_t b = nextrand(s) % 10;
      blend = b < 6 ? BLEND_ALPHA : b < 9 ? BLEND_ADD : BLEND_SOLID;
    }
    sp.blend = blend;
    sp.alpha = 0.4f + float(nextrand(s) % 60) / 100.0f;
  }

  auto frame = [&]() {
    plat_pumpinput();
    plat_cls();
    plat_setcolor(255, 255, 255);
    plat_setalpha(1);
    plat_setscale(1, 1);
    plat_setrotation(0);
    plat_setblend(BLEND_SOLID);
    plat_drawimage(bg, 960, 540, 0);
    for (Sprite& sp : sprites) {
      sp.x = std::fmod(sp.x + sp.vx + 1920, 1920.0f);
      sp.y = std::fmod(sp.y + sp.vy + 1080, 1080.0f);
      sp.rot += sp.spin;
      plat_setcolor(sp.r, sp.g, sp.b);
      plat_setalpha(sp.alpha);
      plat_setscale(sp.scale, sp.scale);
      plat_setrotation(sp.rot);
      plat_setblend(sp.blend);
      plat_drawimage(pics[size_t(sp.pic)], sp.x, sp.y, 0);
    }
  };

  for (int i = 0; i < 10; i++) {  // warm up: textures made, buffers grown
    frame();
    plat_flip(false);
  }
  double pixels = 0;  // sprite pixels covered per frame
  for (const Sprite& sp : sprites) {
    double e = plat_imagewidth(pics[size_t(sp.pic)]) * sp.scale;
    pixels += e * e;
  }
  double build = 0, present = 0;
  double cpu0 = cputime();
  auto start = Clock::now();
  for (int i = 0; i < frames; i++) {
    auto t0 = Clock::now();
    frame();
    build += since(t0);
    auto t1 = Clock::now();
    plat_flip(false);
    present += since(t1);
  }
  double total = since(start), cpu = cputime() - cpu0;
  std::string shot = dir + "/last-frame.png";
  plat_screenshot(shot);

  printf("renderer: %s\n", sdl_glinfo().c_str());
  printf("frame: 1920x1080 background + %d sprites (%d-%d px pictures at 0.6-1.4x, %.1f Mpx, "
         "tint, alpha, rotation, solid/alpha/additive, runs of %d); %zu quads in %zu batches\n",
         count, size, size + 5 * size / 5, pixels / 1e6, run, sdl_lastquads(), sdl_lastbatches());
  printf("frames: %d in %.0f ms\n", frames, total);
  printf("fps: %.1f\n", frames * 1000.0 / total);
  printf("per frame: %.2f ms building on the CPU, %.2f ms drawing and presenting\n",
         build / frames, present / frames);
  printf("CPU time per frame, all threads: %.1f ms (machine load average %s on %ld cores)\n",
         cpu / frames, loadavg().c_str(), sysconf(_SC_NPROCESSORS_ONLN));
  printf("last frame: %s\n", shot.c_str());
  plat_shutdown();
  return 0;
}
