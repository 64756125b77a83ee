// draweff with a full pool of mixed kinds, plus 100 rising sparks and 100 glow worms: CPU
// time of one frame on the headless backend (the target is under 1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/images.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "platform/headless/headless.h"
#include "platform/image.h"

namespace fs = std::filesystem;

// Stand-in pictures for every effect image, written into a temporary data folder, so that
// every effect really submits its quads.
static std::string standindata() {
  char tmpl[] = "/tmp/marrowdeck-bench-XXXXXX";
  std::string data = mkdtemp(tmpl);
  PlatConfig cfg;
  cfg.headless = true;
  cfg.datadir = data;
  plat_init(cfg);
  plat_automidhandle(true);
  loadeffects();
  std::vector<uint8_t> rgba(64 * 64 * 4, 255);
  for (const std::string& line : plat_loglines()) {
    if (line.rfind("[i] data", 0) != 0) continue;
    std::string rel = line.substr(9);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    fs::path file = fs::path(data) / rel;
    fs::create_directories(file.parent_path());
    image_writepng(file.string(), 64, 64, rgba.data());
  }
  loadeffects();
  return data;
}

// Types with an age in the middle of their life, so that each one draws.
static const int mixed[][2] = {
    {51, 30},    {105, 20},   {155, 30},   {205, 40},   {305, 40},   {1003, 30},  {845, 0},
    {993, 0},    {11080, 40}, {578, 10},   {839, 10},   {10577, 20}, {40101, 10}, {40200, 10},
    {40301, 10}, {11090, 45}, {11091, 35}, {11093, 35}, {11101, 35}, {41010, 5},  {42010, 20},
    {42050, 20}, {12000, 20}, {15000, 10}, {11092, 45}, {11096, 45}};

template <typename T, size_t N>
static void keep(std::vector<char>& store, const T (&table)[N]) {
  const char* p = reinterpret_cast<const char*>(table);
  store.insert(store.end(), p, p + sizeof(table));
}

template <typename T, size_t N>
static size_t restore(const std::vector<char>& store, size_t at, T (&table)[N]) {
  std::memcpy(table, store.data() + at, sizeof(table));
  return at + sizeof(table);
}

static void BM_draweff(benchmark::State& state) {
  std::string data = standindata();
  fps = 50;
  coinbounce = 1;
  cleareffects();
  const int kinds = int(sizeof(mixed) / sizeof(mixed[0]));
  for (int i = 0; i < EFFECT_SLOTS; i++) {
    int s = spawneffect(float(100 + (i * 37) % 1700), float(100 + (i * 53) % 800),
                        mixed[i % kinds][0], 1, -1);
    effect_age[s] = mixed[i % kinds][1];
  }
  for (int i = 0; i < SPARK_SLOTS; i++) addspark(float(100 + i * 17), 900, 200, i % 9 + 1);
  for (int i = 0; i < GLOWWORM_SLOTS; i++) addglowworm(float(100 + i * 17), 600, 1000, 1);
  // The frame is replayed from the same start each time, so the pools stay full.
  std::vector<char> start;
  keep(start, effect_type), keep(start, effect_x), keep(start, effect_y);
  keep(start, effect_vx), keep(start, effect_vy), keep(start, effect_age);
  keep(start, effect_angle), keep(start, effect_spin);
  keep(start, spark_x), keep(start, spark_y), keep(start, spark_colour), keep(start, spark_speed);
  keep(start, glowworm_x), keep(start, glowworm_y), keep(start, glowworm_kind);
  keep(start, glowworm_timer), keep(start, glowworm_age);
  long quads = 0;
  for (auto _ : state) {
    size_t at = 0;
    at = restore(start, at, effect_type), at = restore(start, at, effect_x);
    at = restore(start, at, effect_y), at = restore(start, at, effect_vx);
    at = restore(start, at, effect_vy), at = restore(start, at, effect_age);
    at = restore(start, at, effect_angle), at = restore(start, at, effect_spin);
    at = restore(start, at, spark_x), at = restore(start, at, spark_y);
    at = restore(start, at, spark_colour), at = restore(start, at, spark_speed);
    at = restore(start, at, glowworm_x), at = restore(start, at, glowworm_y);
    at = restore(start, at, glowworm_kind), at = restore(start, at, glowworm_timer);
    restore(start, at, glowworm_age);
    plat_cls();
    framecount++;
    draweff();
    drawsparks(1);
    drawglowworms(1, 0);
    quads = headless_drawcalls();
    benchmark::DoNotOptimize(effect_x[1]);
  }
  state.counters["quads"] = double(quads);
  plat_shutdown();
  fs::remove_all(data);
}
BENCHMARK(BM_draweff)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
