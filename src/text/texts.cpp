// The language choice and the four sectioned text tables.
#include <cstdio>
#include <iostream>

#include "text/text.h"

std::string language = "EN";

std::string menutexts[501];
std::string gametexts[301];
std::string adventuretexts[401];
std::string pricetexts[401];
int menusections[TEXT_SECTIONS];
int gamesections[TEXT_SECTIONS];
int adventuresections[TEXT_SECTIONS];
int pricesections[TEXT_SECTIONS];

// Characters 14 onwards, without leading and trailing blanks or control codes. Bytes above
// 127 are letters of ISO 8859-1 and stay.
std::string textofline(const std::string& line) {
  if (line.size() <= 13) return std::string();
  size_t a = 13, b = line.size();
  while (a < b && (unsigned char)line[a] <= 32) a++;
  while (b > a && (unsigned char)line[b - 1] <= 32) b--;
  return line.substr(a, b - a);
}

// "---sss---" in characters 1..9 with sss a section number in smin..smax, else -1.
static int markersection(const std::string& line, int smin, int smax) {
  if (line.size() < 9 || line.compare(0, 3, "---") != 0 || line.compare(6, 3, "---") != 0)
    return -1;
  int s = 0;
  for (int i = 3; i < 6; i++) {
    if (line[i] < '0' || line[i] > '9') return -1;
    s = s * 10 + (line[i] - '0');
  }
  return (s >= smin && s <= smax) ? s : -1;
}

// The next line of a file from `pos` on: it ends at LF or at a zero byte, CR is dropped, and
// past the end a read yields the empty string.
static std::string nextline(const std::string& bytes, size_t& pos) {
  std::string line;
  while (pos < bytes.size()) {
    char c = bytes[pos++];
    if (c == '\n' || c == '\0') break;
    if (c != '\r') line += c;
  }
  return line;
}

void parsetextfile(const std::string& bytes, int nlines, std::string* table, int* sections,
                   int smin, int smax) {
  size_t pos = 0;
  for (int i = 1; i <= nlines; i++) {
    std::string line = nextline(bytes, pos);
    int s = markersection(line, smin, smax);
    if (s >= 0) sections[s] = i;  // a later marker of the same section wins
    table[i] = textofline(line);
  }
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
               menusections, 0, 42);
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

void readlanguage() {
  language = "DE";
  std::string bytes;
  if (!plat_readfile("data\\texts/language.txt", bytes)) plat_fatal("failed to open language.txt");
  size_t pos = 0;
  std::string line = nextline(bytes, pos);  // only the first line is read
  language = line.size() > 9 ? line.substr(9, 2) : std::string();
  std::cout << line << " " << language << std::endl;
}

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
