// Feeds arbitrary bytes to the player file reader and the load-time repair: no input may
// crash them, and what they leave must be a record the game can use and save again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "players/players.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  int p = 1 + (size % maxplayers);
  readplayerbytes(p, bytes);
  repairplayer(p);
  if (repairplayer(p) != 0) abort();  // one repair leaves nothing to repair
  std::string out = playerbytes(p);
  if (out.size() < size_t(PLAYER_FILEBYTES)) abort();
  // What is saved reads back to the same record.
  if (readplayerbytes(p, out) != 0 || repairplayer(p) != 0 || playerbytes(p) != out) abort();
  rankplayers();
  return 0;
}
