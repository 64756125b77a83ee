// soundgen: writes the game's sound effects (data/sound/) or its music (data/music/).
//   soundgen sfx|music DATADIR [STAMPFILE]
// Both halves use two threads; the output is the same whatever the number of threads.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "sfx.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soundgen sfx|music DATADIR [STAMPFILE]\n");
    return 2;
  }
  std::string what = argv[1], dir = argv[2];
#ifdef SOUNDGEN_SFX
  auto job = makesfx;
#else
  auto job = makemusic;
#endif
  auto t0 = std::chrono::steady_clock::now();
  bool ok1 = true, ok2 = true;
  std::thread other([&] { ok2 = job(dir, 1, 2); });
  ok1 = job(dir, 0, 2);
  other.join();
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("soundgen %s: %.1f s\n", what.c_str(), secs);
  if (!ok1 || !ok2) return 1;
  if (argc > 3) std::ofstream(argv[3]) << "done\n";
  return 0;
}
