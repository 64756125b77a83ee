// Reading the language file and the sectioned text tables.
#include <gtest/gtest.h>

#include "core/core.h"
#include "textfixture.h"
#include "text/text.h"

namespace {

TEST(TextLine, StoredTextOfALine) {
  struct Case {
    std::string line, text;
  } cases[] = {
      {"", ""},
      {"1234567890123", ""},                  // 13 characters: nothing after the prefix
      {"1234567890123 x", "x"},               // 14th a space, 15th the last character
      {"---003---    Headline", "Headline"},  // a marker line keeps its headline
      {"label        \t text \x01 ", "text"},  // codes 32 and below trimmed at both ends
      {"label        caf\xe9 \xe0 la cr\xe8me", "caf\xe9 \xe0 la cr\xe8me"},  // Latin-1 bytes stay
      {"label        \xa0x\xa0", "\xa0x\xa0"},  // 160 is not a blank for the trimming rule
  };
  for (auto& c : cases) EXPECT_EQ(textofline(c.line), c.text) << "line: " << c.line;
}

TEST(TextFile, MarkersGiveSectionStarts) {
  std::string t[31];
  int sec[TEXT_SECTIONS] = {};
  std::string file = tjoin({tline("zero"), tmarker(1, "HEADLINE"), tline("one/1"),
                            tline("one/2"), tmarker(7), tline("seven/1"), tmarker(1),
                            tline("one/1 again"), "--007--x     not a marker",
                            "---0a7---    not a marker either"});
  parsetextfile(file, 30, t, sec, 0, 10);
  EXPECT_EQ(t[2], "HEADLINE");
  EXPECT_EQ(sec[1], 7) << "the later marker of a section wins";
  EXPECT_EQ(sec[7], 5);
  EXPECT_EQ(t[sec[1] + 1], "one/1 again");
  EXPECT_EQ(t[sec[7] + 1], "seven/1");
  EXPECT_EQ(t[9], "not a marker");
  // A marker outside the file's range of sections is plain text.
  int sec2[TEXT_SECTIONS] = {};
  parsetextfile(tjoin({tmarker(20), tmarker(42)}), 30, t, sec2, 0, 19);
  EXPECT_EQ(sec2[20], 0);
  EXPECT_EQ(sec2[42], 0);
}

TEST(TextFile, LineEndsAndOddBytes) {
  std::string t[11];
  int sec[TEXT_SECTIONS] = {};
  std::string longtext(100000, 'w');
  std::string file = tline("first") + "\r\n" + tline("sec\rond") + "\r\n" + tline("zero") +
                     std::string(1, '\0') + tline("after zero") + "\n" + tline(longtext) +
                     "\n" + tline("\xff\xfe\x80");
  parsetextfile(file, 10, t, sec, 0, 3);
  EXPECT_EQ(t[1], "first");
  EXPECT_EQ(t[2], "second") << "CR is dropped wherever it stands";
  EXPECT_EQ(t[3], "zero");
  EXPECT_EQ(t[4], "after zero") << "a zero byte ends a line";
  EXPECT_EQ(t[5], longtext);
  EXPECT_EQ(t[6], "\xff\xfe\x80");
  for (int i = 7; i <= 10; i++) EXPECT_EQ(t[i], "") << "short files are padded";
}

// Reads the files through the platform's file layer from a data folder.
class TextFiles : public ::testing::Test {
 protected:
  std::string data;
  void SetUp() override {
    data = bootdata(false);
    writetextset(data, "EN");
  }
};

TEST_F(TextFiles, ReadLanguageTakesCharacters10And11) {
  harness_writefile(data + "/texts/language.txt", "language:FR and the rest\r\nsecond line\n");
  testing::internal::CaptureStdout();
  readlanguage();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(language, "FR");
  EXPECT_EQ(out, "language:FR and the rest FR\n");
}

TEST_F(TextFiles, MenuFileOf480LinesLeavesTheRestEmpty) {
  std::vector<std::string> lines = {tmarker(0)};
  for (int i = 2; i <= 500; i++) lines.push_back(tline("line " + std::to_string(i)));
  harness_writefile(data + "/texts/en/menutexts.txt", tjoin(lines));
  language = "EN";
  loadmenutexts();
  EXPECT_EQ(menutexts[500], "line 500");
  lines.resize(480);
  harness_writefile(data + "/texts/en/menutexts.txt", tjoin(lines));
  loadmenutexts();
  EXPECT_EQ(menutexts[480], "line 480");
  for (int i = 481; i <= 500; i++) EXPECT_EQ(menutexts[i], "") << i;
}

TEST_F(TextFiles, SwitchingLanguageReloadsEveryTableAndReports) {
  testing::internal::CaptureStdout();
  setlanguage("EN");
  EXPECT_EQ(menutext(12, 1), "EN menu 12/1");
  harness_writefile(data + "/texts/prices.txt", tsections("new price", 0, 3, 3));
  setlanguage("DE");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(language, "DE");
  EXPECT_EQ(menutext(42, 3), "DE menu 42/3");
  EXPECT_EQ(gametext(19, 1), "DE game 19/1");
  EXPECT_EQ(adventuretext(11, 2), "DE adv 11/2");
  EXPECT_EQ(pricetext(3, 3), "new price 3/3");
  EXPECT_EQ(out, "Reload language: EN menu 0/1\nReload language: DE menu 0/1\n");
}

TEST_F(TextFiles, MissingMarkerKeepsThePreviousLanguagesStart) {
  setlanguage("EN");
  int before = gamesections[5];
  // The French game file lacks section 5: its texts are read relative to the old line.
  std::vector<std::string> lines = {tmarker(1), tline("a"), tline("b"), tline("c"), tline("d"),
                                    tline("e"), tline("f"), tline("g"), tline("h"), tline("i"),
                                    tline("j"), tline("k"), tline("l"), tline("m"), tline("n"),
                                    tline("o"), tline("p"), tline("q"), tline("r")};
  harness_writefile(data + "/texts/fr/gametexts.txt", tjoin(lines));
  setlanguage("FR");
  EXPECT_EQ(gamesections[5], before);
  EXPECT_EQ(gametext(5, 1), gametexts[before + 1]);
  EXPECT_EQ(gamesections[1], 1);
}

TEST_F(TextFiles, AddressesOutsideTheTablesAreEmpty) {
  setlanguage("EN");
  EXPECT_EQ(menutext(-1, 1), "");
  EXPECT_EQ(menutext(101, 1), "");
  EXPECT_EQ(menutext(0, 600), "");
  EXPECT_EQ(gametext(1, -5), "");
  EXPECT_EQ(pricetext(3, 1000000), "");
}

TEST_F(TextFiles, MissingFilesAreFatal) {
  struct Case {
    std::string file;
    void (*load)();
    std::string message;
  } cases[] = {
      {"/texts/language.txt", readlanguage, "failed to open language.txt"},
      {"/texts/en/menutexts.txt", loadmenutexts, "failed to open menutexts.txt"},
      {"/texts/en/gametexts.txt", loadgametexts, "failed to open gametexts.txt"},
      {"/texts/en/adventuretexts.txt", loadadventuretexts, "failed to open adventuretexts.txt"},
      {"/texts/prices.txt", loadprices, "failed to open prices.txt"},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  language = "EN";
  for (auto& c : cases) {
    std::string path = data + c.file;
    std::string keep = harness_readfile(path);
    std::filesystem::remove(path);
    EXPECT_EXIT(c.load(), testing::ExitedWithCode(1), c.message) << c.file;
    harness_writefile(path, keep);
  }
}

}  // namespace
