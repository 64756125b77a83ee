// Every text address the game uses (content/texts/addresses.tsv) resolves to a line of text
// in every language, and the one-line texts fit the width they are drawn in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "textfixture.h"
#include "text/text.h"

namespace {

// Columns left out or empty give 0 through atoi, so 0 means that a value was not given.
struct Address {
  std::string file, where;
  int section = 0, line = 0, slot = 0, maxwidth = 0;  // 0: not given
  int wraplines = 0;                                  // "wrapped, <=N lines"
};

// present is false when the table cannot be opened; the read loop then yields nothing. Blank rows
// and rows starting with '#' are skipped, and missing tab columns stay empty.
std::vector<Address> readaddresses(bool& present) {
  std::vector<Address> out;
  std::ifstream f(std::string(MD_SOURCE_DIR) + "/content/texts/addresses.tsv");
  present = bool(f);
  std::string row;
  while (std::getline(f, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::stringstream ss(row);
    std::string col[6];
    for (auto& c : col) std::getline(ss, c, '\t');
    Address a;
    a.file = col[0];
    a.section = std::atoi(col[1].c_str());
    a.line = std::atoi(col[2].c_str());
    a.slot = std::atoi(col[3].c_str());
    a.maxwidth = std::atoi(col[4].c_str());
    a.where = col[5];
    size_t w = a.where.find("wrapped, <=");
    // 11 is the length of "wrapped, <=", so for example "wrapped, <=2 lines" gives wraplines 2.
    if (w != std::string::npos) a.wraplines = std::atoi(a.where.c_str() + w + 11);
    out.push_back(a);
  }
  return out;
}

// Any file name other than menu, game or adventure falls through to the price texts.
std::string lookup(const Address& a) {
  if (a.file == "menu") return menutext(a.section, a.line);
  if (a.file == "game") return gametext(a.section, a.line);
  if (a.file == "adventure") return adventuretext(a.section, a.line);
  return pricetext(a.section, a.line);
}

std::string name(const Address& a) {
  return a.file + " " + std::to_string(a.section) + "/" + std::to_string(a.line);
}

// The link buttons of the price file are switched off by default; their texts may be empty.
bool mayBeEmpty(const Address& a) {
  return a.file == "prices" && a.section == 3 && (a.line == 2 || a.line == 4);
}

// Loads one language; false (with a failure) when its files are not built.
bool loadlanguage(const std::string& lang) {
  for (std::string f : {"menutexts.txt", "gametexts.txt", "adventuretexts.txt"}) {
    if (plat_fileexists("data\\texts/" + lang + "/" + f) != 1) {
      ADD_FAILURE() << "the built data has no texts/" << lang << "/" << f;
      return false;
    }
  }
  if (plat_fileexists("data\\texts/prices.txt") != 1) {
    ADD_FAILURE() << "the built data has no texts/prices.txt";
    return false;
  }
  // setlanguage's console output is captured and thrown away so it does not clutter the test log.
  testing::internal::CaptureStdout();
  setlanguage(lang);
  testing::internal::GetCapturedStdout();
  return true;
}

class Addresses : public ::testing::Test {
 protected:
  std::vector<Address> table;
  bool present = false;
  void SetUp() override {
    table = readaddresses(present);
    HarnessOptions o;
    o.startloop = false;
    harness_boot(o);  // the built data folder
  }
};

// A language whose files are missing has already recorded a failure, and the return then skips the
// languages after it as well.
TEST_F(Addresses, EveryAddressHasTextInEveryLanguage) {
  if (!present) GTEST_SKIP() << "no address table";
  ASSERT_FALSE(table.empty());
  for (std::string lang : {"EN", "DE", "FR"}) {
    if (!loadlanguage(lang)) return;
    for (auto& a : table) {
      if (!mayBeEmpty(a)) {
        EXPECT_NE(lookup(a), "") << lang << " " << name(a) << ": " << a.where;
      }
    }
  }
}

// Only rows with a font slot from 1 to 10 and a positive width are checked. Wrapped texts may not
// exceed their line count; all others must fit maxwidth on one line.
TEST_F(Addresses, TextsFitWhereTheyAreDrawn) {
  if (!present) GTEST_SKIP() << "no address table";
  loadfonts();
  if (!fontslots[1]) GTEST_SKIP() << "the font is not built";
  // This is the output buffer for wraptextlines, which takes 1000 as its maximum line count.
  std::vector<std::string> lines(1000);
  for (std::string lang : {"EN", "DE", "FR"}) {
    if (!loadlanguage(lang)) return;
    for (auto& a : table) {
      if (a.slot < 1 || a.slot > 10 || a.maxwidth <= 0) continue;
      std::string t = lookup(a);
      if (a.wraplines > 0) {
        int n = wraptextlines(t, a.maxwidth, a.slot, lines.data(), int(lines.size()));
        EXPECT_LE(n, a.wraplines) << lang << " " << name(a) << " \"" << t << "\"";
      } else {
        EXPECT_LE(textwidthfont(t, a.slot), a.maxwidth)
            << lang << " " << name(a) << " \"" << t << "\" (" << a.where << ")";
      }
    }
  }
}

}  // namespace
