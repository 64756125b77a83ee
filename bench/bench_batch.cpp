// The CPU cost of one frame of sprites through the batcher, without a window: 2,000 quads
// with mixed tint, alpha, rotation, scale and blend modes from a dozen pictures (one of them
// an animation strip, one a picture larger than the texture limit, so it is tiled).
//
//   build-X/bench/bench_batch                 (configure with -DMD_BENCH=ON)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/batch.h"

namespace {

struct Picture {
  PlatImage img;
  TexLayout layout;
  std::vector<uint32_t> tex;
};

struct Sprite {
  int picture, cell;
  DrawState st;
  float x, y;
};

uint32_t nextrand(uint32_t& s) {
  s ^= s << 13, s ^= s >> 17, s ^= s << 5;
  return s;
}

std::vector<Picture> makepictures() {
  std::vector<Picture> pics;
  uint32_t texname = 1;
  auto add = [&](int w, int h, int cellw, int cellh) {
    Picture p;
    p.img.width = w, p.img.height = h;
    p.img.cellw = cellw, p.img.cellh = cellh;
    p.img.cols = w / cellw;
    p.img.cells = p.img.cols * (h / cellh);
    p.img.hx = cellw / 2.0f, p.img.hy = cellh / 2.0f;
    p.layout = texlayout_make(p.img, 4096);
    for (size_t i = 0; i < p.layout.pages.size(); i++) p.tex.push_back(texname++);
    pics.push_back(std::move(p));
  };
  for (int i = 0; i < 10; i++) add(48 + i * 12, 40 + i * 10, 48 + i * 12, 40 + i * 10);
  add(700 * 8, 400 * 8, 700, 400);  // a 64-cell strip over several pages
  add(7680, 1080, 7680, 1080);      // the adventure map, two tiles at a 4096 limit
  return pics;
}

// Sprites drawn the way screens draw them: runs of the same picture and blend mode (a row of
// cards, a burst of glows) with tint, alpha, rotation and scale changing from sprite to
// sprite.
std::vector<Sprite> makeframe(const std::vector<Picture>& pics, int count, int run) {
  std::vector<Sprite> out;
  uint32_t s = 12345;
  int pic = 0, blend = 3;
  for (int i = 0; i < count; i++) {
    if (i % run == 0) {  // the map is drawn on its own below
      pic = int(nextrand(s) % 11);
      uint32_t b = nextrand(s) % 10;
      blend = b < 6 ? 3 : b < 9 ? 4 : 2;
    }
    Sprite sp;
    sp.picture = pic;
    sp.cell = int(nextrand(s) % uint32_t(pics[size_t(pic)].img.cells));
    sp.st.r = int(nextrand(s) % 256), sp.st.g = int(nextrand(s) % 256);
    sp.st.b = int(nextrand(s) % 256);
    sp.st.alpha = float(nextrand(s) % 100) / 100.0f;
    sp.st.rot = (i % 2) ? float(nextrand(s) % 360) : 0.0f;
    float sc = 0.5f + float(nextrand(s) % 100) / 100.0f;
    sp.st.sx = sc, sp.st.sy = sc;
    sp.st.blend = blend;
    sp.x = float(nextrand(s) % 1920), sp.y = float(nextrand(s) % 1080);
    out.push_back(sp);
  }
  return out;
}

void drawframe(SpriteBatcher& batcher, const std::vector<Picture>& pics,
               const std::vector<Sprite>& sprites) {
  batcher.clear();
  const Picture& map = pics.back();  // the background first, as a screen does
  DrawState bg;
  batcher.sprite(map.layout, map.tex.data(), bg, 0, 0, 7680, 1080, -2000, 540, 0, 540);
  for (const Sprite& sp : sprites) {
    const Picture& p = pics[size_t(sp.picture)];
    int ox, oy;
    p.img.cellorigin(sp.cell, ox, oy);
    batcher.sprite(p.layout, p.tex.data(), sp.st, float(ox), float(oy), float(p.img.cellw),
                   float(p.img.cellh), sp.x, sp.y, p.img.hx, p.img.hy);
  }
}

void runframes(benchmark::State& state, int run) {
  std::vector<Picture> pics = makepictures();
  std::vector<Sprite> sprites = makeframe(pics, int(state.range(0)), run);
  SpriteBatcher batcher;
  for (auto _ : state) {
    drawframe(batcher, pics, sprites);
    benchmark::DoNotOptimize(batcher.vertices().data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.counters["quads"] = double(batcher.quads());
  state.counters["batches"] = double(batcher.batches().size());
}

// Runs of 20 sprites of one picture (the common case).
void BM_Frame(benchmark::State& state) { runframes(state, 20); }
BENCHMARK(BM_Frame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Every sprite with another picture and blend mode than the one before: a batch per sprite,
// the worst case.
void BM_FrameNoRuns(benchmark::State& state) { runframes(state, 1); }
BENCHMARK(BM_FrameNoRuns)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Preparing the pixels of a 1920 x 1080 background for upload (once per picture).
void BM_BackgroundPagePixels(benchmark::State& state) {
  PlatImage img;
  img.width = img.cellw = 1920, img.height = img.cellh = 1080;
  img.rgba.assign(size_t(1920) * 1080 * 4, 200);
  TexLayout lay = texlayout_make(img, 4096);
  std::vector<uint8_t> out;
  for (auto _ : state) {
    texlayout_pagepixels(img, lay, 0, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_BackgroundPagePixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
