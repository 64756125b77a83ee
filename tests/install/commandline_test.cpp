// The command line by the usual conventions: --help and --version answer on standard output
// and exit 0; a bad command line says what is wrong and shows the usage on standard error
// and exits 2. The manual page and the README list every option --help lists, and the
// version is one string everywhere it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "core/version.h"
#include "harness/runprogram.h"

namespace {

const std::string game = MD_GAME_BINARY;

ProgramRun rungame(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& env = nodisplay) {
  return runprogram(game, args, env);
}

// The option names of --help ("--frames", ...), in their order there.
std::vector<std::string> helpoptions() {
  std::vector<std::string> names;
  std::istringstream help(rungame({"--help"}).out);
  std::regex optionline("^  (--[a-z-]+)( .*)?$");
  std::smatch m;
  for (std::string line; std::getline(help, line);)
    if (std::regex_match(line, m, optionline)) names.push_back(m[1]);
  return names;
}

}  // namespace

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndExitZero) {
  struct Case {
    std::vector<std::string> args;
    std::string expectstart;
  };
  const std::string version = std::string("Marrowdeck ") + MD_VERSION + "\n";
  const Case cases[] = {
      {{"--help"}, "Usage: marrowdeck [OPTION]...\n"},
      {{"--headless", "--frames", "5", "--help"}, "Usage: marrowdeck [OPTION]...\n"},
      {{"--version"}, version},
      {{"--log", "--version"}, version},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back() + " after " + std::to_string(c.args.size() - 1) + " options");
    ProgramRun run = rungame(c.args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.compare(0, c.expectstart.size(), c.expectstart), 0) << run.out;
  }
  EXPECT_EQ(rungame({"--version"}).out, version);  // the one line, nothing more
}

TEST(CommandLine, HelpListsEveryOptionWithItsValueAndFitsATerminal) {
  std::string help = rungame({"--help"}).out;
  for (const char* line : {"  --frames N ", "  --seed N ", "  --data DIR ", "  --user DIR ",
                           "  --script FILE ", "  --screenshot FILE.png", "  --headless ",
                           "  --help ", "  --version "})
    EXPECT_NE(help.find(line), std::string::npos) << line << " missing from\n" << help;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  // Where the data and the user folder are looked for, as the game does it (the words of
  // the help taken together, whatever its line breaks).
  std::string words = std::regex_replace(help, std::regex("\\s+"), " ");
  EXPECT_NE(words.find("../share/marrowdeck/data"), std::string::npos);
  EXPECT_NE(words.find(std::string("\"") + MD_USERFOLDER + "\""), std::string::npos)
      << words;
}

TEST(CommandLine, BadCommandLinesNameTheFaultShowTheUsageAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the first line of standard error holds this
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-h"}, "unknown option -h"},
      {{"level1"}, "unknown option level1"},
      {{"--headless", "--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "-5"}, "--frames needs a whole number"},
      {{"--frames", "12x"}, "--frames needs a whole number"},
      {{"--frames", ""}, "--frames needs a whole number"},
      {{"--frames", "99999999999999999999999"}, "--frames needs a whole number"},
      {{"--frames", "2147483648"}, "--frames needs a whole number from 0 to 2147483647"},
      {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
      {{"--level=x"}, "--level needs a whole number"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--help=me"}, "--help takes no value"},
      {{"--language", "ES"}, "--language needs DE, EN or FR, not \"ES\""},
      {{"--language="}, "--language needs DE, EN or FR"},
      {{"--language", "de_DE"}, "--language needs DE, EN or FR"},
      {{"--timedemo", "a.txt", "--script", "b.txt"}, "--timedemo replays its own script"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += " \"" + a + "\"";
    SCOPED_TRACE("marrowdeck" + shown);
    ProgramRun run = rungame(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    std::string first = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(first.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(first.compare(0, 12, "marrowdeck: "), 0) << first;
    EXPECT_NE(run.err.find("Usage: marrowdeck [OPTION]..."), std::string::npos) << run.err;
  }
}

TEST(CommandLine, ValuesAfterAnEqualsSignAndTheUserFolder) {
  // No --user: the game makes its folder "Marrowdeck v-0-0-9" in $XDG_DATA_HOME, the folder
  // the help names, whatever its version. Its single-instance lock goes to a runtime folder of its own, so that
  // another game running without --user meanwhile cannot keep this one out.
  std::string home = newtempfolder();
  auto env = nodisplay;
  env.push_back({"XDG_DATA_HOME", home});
  env.push_back({"XDG_RUNTIME_DIR", home});
  ProgramRun run =
      rungame({"--headless", "--frames=5", "--seed=7", "--data=" MD_BUILD_DATA_DIR}, env);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(pathexists(home + "/Marrowdeck v-0-0-9"));
}

TEST(CommandLine, TheVersionIsOneStringEverywhere) {
  std::string version = MD_VERSION;
  ASSERT_TRUE(std::regex_match(version, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << version;
  std::string tag = "v-" + version;
  std::replace(tag.begin(), tag.end(), '.', '-');
  EXPECT_EQ(tag, MD_VERSION_TAG);
  std::string metainfo = readwholefile(MD_DESKTOP_DIR "/" MD_APP_ID ".metainfo.xml");
  EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos);
  // The Debian changelog's newest entry, made from the metainfo's releases.
  std::string changelog = readwholefile(MD_DESKTOP_DIR "/changelog");
  EXPECT_EQ(changelog.substr(0, changelog.find('\n')),
            "marrowdeck (" + version + ") unstable; urgency=medium");
  std::string manpage = readwholefile(MD_DESKTOP_DIR "/marrowdeck.6");
  EXPECT_TRUE(std::regex_search(manpage, std::regex("\\.TH MARROWDECK \"6\" .*\"Marrowdeck " +
                                                    std::regex_replace(version,
                                                                       std::regex("\\."),
                                                                       "\\.") +
                                                    "\"")))
      << manpage.substr(0, 400);
}

TEST(CommandLine, ManualPageAndReadmeListEveryOption) {
  std::vector<std::string> names = helpoptions();
  for (const char* must : {"--headless", "--data", "--help", "--version"})
    ASSERT_NE(std::find(names.begin(), names.end(), must), names.end()) << must;
  std::string manpage = readwholefile(MD_DESKTOP_DIR "/marrowdeck.6");
  std::string readme = readwholefile(MD_SOURCE_DIR "/README.md");
  ASSERT_FALSE(manpage.empty()) << "no manual page: is help2man installed?";
  for (const std::string& name : names) {
    // groff writes a minus as "\-"; help2man puts each option at the start of a line.
    std::string mangled = std::regex_replace(name, std::regex("-"), "\\-");
    EXPECT_NE(manpage.find("\\fB" + mangled + "\\fR"), std::string::npos)
        << name << " missing from the manual page";
    // A row of the README's table of options: "| `--frames N` | ...".
    EXPECT_TRUE(readme.find("| `" + name + "`") != std::string::npos ||
                readme.find("| `" + name + " ") != std::string::npos)
        << name << " missing from the README's command line table";
  }
}
