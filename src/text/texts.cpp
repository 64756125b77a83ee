// The four sectioned text tables and the reloading of a language.
#include <cstdio>
#include <iostream>

#include "text/text.h"

// Language code that picks the folder data\texts/<code>/ for the menu, game and adventure texts.
// The prices file does not depend on it. resettext sets it back to "EN".
std::string language = "EN";

// The table sizes are repeated by hand in the accessors below (501, 301, 401, 401), so a change
// here must be made there too. Index 0 is never returned.
std::string menutexts[501];
std::string gametexts[301];
std::string adventuretexts[401];
std::string pricetexts[401];
// Per section, a base index into its table. textat adds the line number n to this base.
int menusections[TEXT_SECTIONS];
int gamesections[TEXT_SECTIONS];
int adventuresections[TEXT_SECTIONS];
int pricesections[TEXT_SECTIONS];

// Empties every table and base, so a lookup before the next load yields "". The floating texts are
// dropped with them.
void resettext() {
  language = "EN";
  for (auto& t : menutexts) t.clear();
  for (auto& t : gametexts) t.clear();
  for (auto& t : adventuretexts) t.clear();
  for (auto& t : pricetexts) t.clear();
  for (int* table : {menusections, gamesections, adventuresections, pricesections})
    for (int s = 0; s < TEXT_SECTIONS; s++) table[s] = 0;
  clearfloatingtexts();
}

// Reads one text file into its table; a missing file ends the program.
static void loadtextfile(const std::string& path, const std::string& name, int nlines,
                         std::string* table, int* sections, int smin, int smax) {
  std::string bytes;
  if (!plat_readfile(path, bytes)) plat_fatal("failed to open " + name);
  parsetextfile(bytes, nlines, table, sections, smin, smax);
}

static std::string languagefolder() { return "data\\texts/" + language + "/"; }

void loadmenutexts() {
  loadtextfile(languagefolder() + "menutexts.txt", "menutexts.txt", MENUTEXT_LINES, menutexts,
               menusections, 0, 43);
}
void loadgametexts() {
  loadtextfile(languagefolder() + "gametexts.txt", "gametexts.txt", GAMETEXT_LINES, gametexts,
               gamesections, 1, 19);
}
void loadadventuretexts() {
  loadtextfile(languagefolder() + "adventuretexts.txt", "adventuretexts.txt",
               ADVENTURETEXT_LINES, adventuretexts, adventuresections, 0, 11);
}
void loadprices() {
  loadtextfile("data\\texts/prices.txt", "prices.txt", PRICETEXT_LINES, pricetexts,
               pricesections, 0, 3);
}

// Reloads all four tables in order, the prices included. The menu texts must be loaded before the
// printed line reads menutext(0, 1).
void setlanguage(const std::string& code) {
  language = code;
  loadmenutexts();
  loadgametexts();
  loadadventuretexts();
  loadprices();
  std::cout << "Reload language: " << menutext(0, 1) << std::endl;
}

// One accessor for all four tables: an address that falls outside gives "".
static std::string textat(const std::string* table, int size, const int* sections, int s,
                          int n) {
  // Worked example: with sections[s] = 10 and n = 3, i = 13 and table[13] is returned. A negative
  // n is accepted as long as the sum stays at 1 or more; 0 or size and above give "".
  if (s < 0 || s >= TEXT_SECTIONS) return std::string();
  long i = long(sections[s]) + n;
  if (i < 1 || i >= size) return std::string();
  return table[i];
}

std::string menutext(int s, int n) { return textat(menutexts, 501, menusections, s, n); }
std::string gametext(int s, int n) { return textat(gametexts, 301, gamesections, s, n); }
std::string adventuretext(int s, int n) {
  return textat(adventuretexts, 401, adventuresections, s, n);
}
std::string pricetext(int s, int n) { return textat(pricetexts, 401, pricesections, s, n); }
