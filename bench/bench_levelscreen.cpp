// One frame of the solitaire level screen at its busiest, on the headless backend (the CPU
// side of a frame; the target is under 1 ms): a deal of 52 cards with every card on its way
// out of the deck, and a clear with cards flying to the stable, coins, card bursts and signs.
// Each iteration puts the same state back and runs one frame of the screen (showgame), so
// the figure includes copying the board and the effect pool back (a few microseconds).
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
#include "map/map.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "players/players.h"
#include "solitaire/levelscreen.h"
#include "ui/coins.h"
#include "ui/ui.h"

namespace fs = std::filesystem;

namespace {

enum { LEVEL = 9 };

// 52 cards in four overlapping rows of 13, so that the deal builds piles.
void fulllevel() {
  clearlevels();
  for (int l = 1; l <= LEVELS; l++) {
    leveltype[l] = LEVEL_SOLITAIRE;
    for (int j = 1; j <= LEVEL_SLOTS; j++) {
      int row = (j - 1) / 13, col = (j - 1) % 13;
      level_cardx[l][j] = float(45 + 34 * col);
      level_cardy[l][j] = float(60 + 45 * row);
      level_cardangle[l][j] = (col % 5 - 2) * 4;
      level_cardkind[l][j] = 1;
    }
    level_star3cards[l] = 2;
    level_star2cards[l] = 6;
    level_star1cards[l] = 10;
  }
}

// A data folder with stand-in pictures for every image the level screen loads, and a level
// file, so that every card and effect really submits its quads.
std::string standindata() {
  char tmpl[] = "/tmp/marrowdeck-bench-XXXXXX";
  std::string data = mkdtemp(tmpl);
  PlatConfig cfg;
  cfg.headless = true;
  cfg.datadir = data;
  plat_init(cfg);
  createtables();
  plat_automidhandle(true);
  auto loadall = [] {
    loadsolitairegraphics();
    loadgamestuff_dynamic();
    loadeffects();
    loadbuttonimages();
    loadgamebg_dynamic(LEVEL);
  };
  loadall();
  std::vector<uint8_t> rgba(136 * 200 * 4, 255);
  for (const std::string& line : plat_loglines()) {
    if (line.rfind("[i] data", 0) != 0) continue;
    std::string rel = line.substr(9);
    std::replace(rel.begin(), rel.end(), '\\', '/');
    fs::path file = fs::path(data) / rel;
    if (file.extension() != ".png" && file.extension() != ".jpg") continue;
    fs::create_directories(file.parent_path());
    image_writepng(file.string(), 136, 200, rgba.data());
  }
  loadall();
  fulllevel();
  fs::create_directories(fs::path(data) / "levels");
  std::ofstream(fs::path(data) / "levels" / "levels.lvl", std::ios::binary) << levelfilebytes();
  return data;
}

// A level on the screen, as the map would start it.
void startlevel() {
  screenwidth = 1920, screenheight = 1080, halfwidth = 960, halfheight = 540;
  extrawidth = 245;
  fps = 50;
  coinbounce = 1;
  currentplayer = 1;
  resetplayer(1);
  players[1].player_name = "Bench";
  players[1].player_undos = 3;
  maplevel = LEVEL;
  instgame();
  fade = 255;
  fadestate = 1;
}

void frame() {
  plat_cls();
  framecount++;
  showgame();
}

// The effect pool as it is, to put back before every frame.
struct Pool {
  std::vector<char> bytes;
  template <typename T, size_t N>
  void keep(const T (&t)[N]) {
    const char* p = reinterpret_cast<const char*>(t);
    bytes.insert(bytes.end(), p, p + sizeof(t));
  }
  template <typename T, size_t N>
  size_t put(size_t at, T (&t)[N]) const {
    std::memcpy(t, bytes.data() + at, sizeof(t));
    return at + sizeof(t);
  }
  void take() {
    bytes.clear();
    keep(effect_type), keep(effect_x), keep(effect_y), keep(effect_vx), keep(effect_vy);
    keep(effect_age), keep(effect_angle), keep(effect_spin);
  }
  void restore() const {
    size_t at = put(0, effect_type);
    at = put(at, effect_x), at = put(at, effect_y), at = put(at, effect_vx);
    at = put(at, effect_vy), at = put(at, effect_age), at = put(at, effect_angle);
    put(at, effect_spin);
  }
};

void BM_dealframe(benchmark::State& state) {
  std::string data = standindata();
  startlevel();
  // Deal frame 160: the last card has just left the deck, every card is on its way or turning.
  while (dealtimer < 160) frame();
  Board board = solitaireboard;
  int timer = dealtimer;
  float decky = dealdecky;
  Pool pool;
  pool.take();
  long quads = 0;
  for (auto _ : state) {
    solitaireboard = board;
    dealtimer = timer;
    dealdecky = decky;
    pool.restore();
    frame();
    quads = headless_drawcalls();
  }
  state.counters["quads"] = double(quads);
  state.counters["cards"] = double(board.boarddealt);
  plat_shutdown();
  fs::remove_all(data);
}
BENCHMARK(BM_dealframe)->Unit(benchmark::kMicrosecond);

void BM_clearframe(benchmark::State& state) {
  std::string data = standindata();
  startlevel();
  while (solitaireboard.gamestat != GAME_PLAYING || levelframes < 200) frame();
  // Every card flying to the stable at a different point of its flight, each with the coins
  // and the card burst of a clear, and the signs of cleared piles.
  Board& b = solitaireboard;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (c.value <= 0) continue;
    c.free = 1;
    c.turn = TURN_FACEUP;
    c.faceup = 1;
    c.taken = 1 + s % 28;
    c.flyx = c.homex;
    c.flyy = c.homey;
    coinspray(25, float(c.homex + extrawidth + 68), float(c.homey + 100), 1);
    spawncardburst(float(c.homex + extrawidth), float(c.homey));
  }
  Board board = b;
  Pool pool;
  pool.take();
  long quads = 0;
  int effects = liveeffects();
  for (auto _ : state) {
    solitaireboard = board;
    pool.restore();
    clearsigns();
    for (int i = 0; i < 20; i++) addsign(1 + i % 2, 300 + 60 * i, 400);
    frame();
    quads = headless_drawcalls();
  }
  state.counters["quads"] = double(quads);
  state.counters["effects"] = double(effects);
  plat_shutdown();
  fs::remove_all(data);
}
BENCHMARK(BM_clearframe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
