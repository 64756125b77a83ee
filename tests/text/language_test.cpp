// The language the game speaks: --language for one run, else the player's own choice kept in
// the user folder, else the desktop's locale, else the data's language.txt. The options popup
// switches it at once and the choice survives a restart and whatever ends the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/core.h"
#include "core/settings.h"
#include "harness/presses.h"
#include "harness/screens.h"
#include "textfixture.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

TEST(Language, LocaleNamesGiveTheirLanguage) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"de_DE.UTF-8", "DE"}, {"de_AT", "DE"},      {"de_CH.utf8", "DE"},   {"de", "DE"},
      {"de@euro", "DE"},     {"fr_FR.UTF-8", "FR"}, {"fr_CA", "FR"},      {"fr_BE@euro", "FR"},
      {"fr", "FR"},          {"en_GB.UTF-8", "EN"}, {"pt_BR.UTF-8", "EN"}, {"es", "EN"},
      {"nds_DE", "EN"},      // Low German is not German
      {"frr_DE", "EN"},      // nor is North Frisian French
      {"C", ""},             {"POSIX", ""},        {"C.UTF-8", ""},       {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(localelanguage(c.locale), c.language) << c.locale;
}

// A data folder whose texts say which language they are ("DE menu 1/1") and whose
// language.txt names `shipped`.
std::string textdata(const std::string& shipped) {
  std::string data = harness_tempdir() + "/data";
  writetextset(data, shipped);
  return data;
}

// Boots the game on `data` with the user folder `user`.
void boot(const std::string& data, const std::string& user, const Env& env,
          std::vector<std::string> args = {}) {
  HarnessOptions o;
  o.userdir = user;
  o.args = {"--data", data};
  o.args.insert(o.args.end(), args.begin(), args.end());
  harness_boot(o, env);
}

TEST(Language, CommandLineThenOwnChoiceThenDesktopThenLanguageFile) {
  struct Case {
    const char* what;
    Env env;               // the desktop's locale variables
    const char* own;       // the user folder's language.txt; nullptr: none
    const char* shipped;   // the data's language.txt
    std::vector<std::string> args;
    const char* shown;
  } cases[] = {
      {"nothing but the data's file", {}, nullptr, "FR", {}, "FR"},
      {"a German desktop", {{"LANG", "de_DE.UTF-8"}}, nullptr, "EN", {}, "DE"},
      {"a Canadian French desktop", {{"LANG", "fr_CA.UTF-8"}}, nullptr, "EN", {}, "FR"},
      {"any other language is English", {{"LANG", "es_ES.UTF-8"}}, nullptr, "FR", {}, "EN"},
      {"the C locale says nothing", {{"LANG", "C.UTF-8"}}, nullptr, "FR", {}, "FR"},
      {"POSIX says nothing", {{"LANG", "POSIX"}}, nullptr, "DE", {}, "DE"},
      {"LC_ALL comes first",
       {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}},
       nullptr, "EN", {}, "FR"},
      {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_AT"}, {"LANG", "fr_FR"}}, nullptr, "EN",
       {}, "DE"},
      {"LC_ALL=C covers the rest", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, nullptr, "FR",
       {}, "FR"},
      {"the player's choice beats the desktop", {{"LANG", "de_DE.UTF-8"}}, "FR\r\n", "EN", {},
       "FR"},
      {"the player's choice beats the data's file", {}, "DE\n", "FR", {}, "DE"},
      {"a damaged choice is passed over", {{"LANG", "de_DE.UTF-8"}}, "XX\r\n", "FR", {}, "DE"},
      {"an empty choice is passed over", {}, "", "FR", {}, "FR"},
      {"--language beats everything", {{"LC_ALL", "de_DE.UTF-8"}}, "FR\r\n", "DE",
       {"--language", "EN"}, "EN"},
      {"--language in small letters", {}, nullptr, "EN", {"--language=fr"}, "FR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string user = harness_tempdir() + "/user";
    std::filesystem::create_directories(user);
    if (c.own) harness_writefile(user + "/language.txt", c.own);
    testing::internal::CaptureStdout();
    boot(textdata(c.shipped), user, c.env, c.args);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(language, c.shown);
    EXPECT_EQ(menutext(1, 1), std::string(c.shown) + " menu 1/1") << "the texts shown";
    // The data's file is reported as it always was, whatever chose the language.
    EXPECT_NE(out.find("language:" + std::string(c.shipped) + " " + c.shipped + "\n"),
              std::string::npos)
        << out;
    bool damaged = c.own && languagecode(std::string(c.own).substr(0, 2)).empty();
    EXPECT_EQ(harness_logcontains("is damaged, ignored"), damaged);
    // Starting never writes a choice the player did not make.
    EXPECT_EQ(harness_readfile(user + "/language.txt"), c.own ? c.own : "");
  }
}

// --- the options popup ---


// The built data without the branding pages, so that the menu comes at once.
std::string menudata() {
  static std::string data;
  if (data.empty()) data = harness_overlaydata({{"branding/splashconfig.txt", "file none\n"}});
  return data;
}

void bootmenu(const std::string& user, const Env& env = {},
              std::vector<std::string> args = {}) {
  boot(menudata(), user, env, args);
  harness_until(harness_atmenu, 3000);
  ASSERT_TRUE(harness_atmenu()) << "the game did not reach the main menu";
}

void openoptions() {
  harness_frames(60);  // the menu's buttons slide into place
  ASSERT_TRUE(harness_pressbutton(menutext(12, 2)));
  harness_until([] { return popupid == POPUP_OPTIONS && popupanim == 16; }, 100);
  ASSERT_EQ(popupid, POPUP_OPTIONS);
}

// Clicks the name of a language in the options as a player would: where it is drawn.
void clicklanguage(const std::string& name) {
  const DrawRecord* found = nullptr;
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == name) found = &d;
  ASSERT_TRUE(found) << name << " is not drawn";
  harness_press(int(found->x) + 10, int(found->y) + 10);
}

std::string ownchoice(const std::string& user) { return harness_readfile(user + "/language.txt"); }

TEST(Language, OptionsSwitchAtOnceInAnyLanguageAndTheChoiceIsKept) {
  std::string user = harness_tempdir() + "/user";
  bootmenu(user);
  ASSERT_EQ(language, "EN");
  std::string english = menutext(7, 1);
  openoptions();
  clicklanguage("Deutsch");
  EXPECT_EQ(language, "DE");
  EXPECT_NE(menutext(7, 1), english) << "the texts reloaded at once";
  EXPECT_EQ(popupid, POPUP_OPTIONS) << "the popup stays open";
  EXPECT_EQ(ownchoice(user), "DE\r\n");
  clicklanguage("Fran\xe7" "ais");  // found by its name in German too
  EXPECT_EQ(language, "FR");
  EXPECT_EQ(ownchoice(user), "FR\r\n");
  clicklanguage("Fran\xe7" "ais");  // the one in use: nothing changes
  EXPECT_EQ(language, "FR");
  EXPECT_EQ(ownchoice(user), "FR\r\n");
}

TEST(Language, TheChoiceSurvivesARestartWhateverEndedTheGame) {
  struct Ending {
    const char* what;
    std::vector<std::string> keys;   // pressed one after another
    std::vector<std::string> events; // script events, one frame each
  } endings[] = {
      {"the game ends on the next frame", {}, {}},
      {"Escape closes the options", {"escape"}, {}},
      {"the window's close button", {}, {"close"}},
      {"the machine suspends", {}, {"suspend"}},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    std::string user = harness_tempdir() + "/user";
    bootmenu(user, {{"LANG", "fr_FR.UTF-8"}});
    ASSERT_EQ(language, "FR");
    openoptions();
    clicklanguage("Deutsch");
    for (const std::string& k : e.keys) harness_key(k);
    for (const std::string& ev : e.events) harness_script(ev);
    harness_frames(1);
    // Started again on the same French desktop: the player's German holds.
    bootmenu(user, {{"LANG", "fr_FR.UTF-8"}});
    EXPECT_EQ(language, "DE");
  }
}

TEST(Language, CommandLineChoosesForOneRunOnly) {
  std::string user = harness_tempdir() + "/user";
  harness_writefile(user + "/language.txt", "DE\r\n");
  bootmenu(user, {}, {"--language", "FR"});
  EXPECT_EQ(language, "FR");
  EXPECT_EQ(ownchoice(user), "DE\r\n") << "--language is not kept";
  bootmenu(user);
  EXPECT_EQ(language, "DE");
}

TEST(Language, AChoiceCutOffWhileWrittenLeavesNoTemporaryFile) {
  std::string user = harness_tempdir() + "/user";
  harness_writefile(user + "/language.txt", "FR\r\n");
  harness_writefile(user + "/language.txt.tmp4711", "D");  // a write cut off by a crash
  bootmenu(user);
  EXPECT_EQ(language, "FR") << "the old choice is whole";
  EXPECT_FALSE(std::filesystem::exists(user + "/language.txt.tmp4711"));
}

}  // namespace
