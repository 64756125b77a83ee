// Feeds arbitrary bytes to the text file reader as each of the four kinds of file, then
// reads every address and measures the headline widths of what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  parsetextfile(bytes, MENUTEXT_LINES, menutexts, menusections, 0, 42);
  parsetextfile(bytes, GAMETEXT_LINES, gametexts, gamesections, 1, 19);
  parsetextfile(bytes, ADVENTURETEXT_LINES, adventuretexts, adventuresections, 0, 11);
  parsetextfile(bytes, PRICETEXT_LINES, pricetexts, pricesections, 0, 3);
  size_t total = 0;
  for (int s = -1; s <= TEXT_SECTIONS; s++)
    for (int n = -2; n <= 12; n++) {
      total += menutext(s, n).size() + gametext(s, n).size() + adventuretext(s, n).size() +
               pricetext(s, n).size();
    }
  for (int i = 1; i <= MENUTEXT_LINES; i++)
    total += size_t(efftextwidth(menutexts[i], 1 + i % 2));
  return total == size_t(-1);
}
