// Which language the game speaks. The first of these that names one wins:
//   1. --language on the command line (this run only);
//   2. the player's own choice from the options popup, kept in the user folder;
//   3. the desktop's language (LC_ALL, LC_MESSAGES, LANG): German and French of any region,
//      English for any other;
//   4. data/texts/language.txt, the language the data was shipped with (a desktop in the
//      C or POSIX locale, or none at all, says nothing about its user).
#include <cctype>
#include <iostream>

#include "core/core.h"
#include "core/options.h"
#include "core/settings.h"
#include "text/text.h"

const char* const languagecodes[LANGUAGES] = {"EN", "DE", "FR"};

std::string languagecode(const std::string& text) {
  std::string upper;
  for (char c : text) upper += char(std::toupper(static_cast<unsigned char>(c)));
  for (const char* code : languagecodes)
    if (upper == code) return code;
  return std::string();
}

std::string localelanguage(const std::string& locale) {
  // language[_territory][.codeset][@modifier]; "C.UTF-8" is the C locale with a codeset.
  std::string name = locale.substr(0, locale.find_first_of("_.@"));
  if (name.empty() || name == "C" || name == "POSIX") return std::string();
  if (name == "de") return "DE";
  if (name == "fr") return "FR";
  return "EN";
}

std::string chooselanguage(const std::string& commandline, const std::string& ownchoice,
                           const std::string& locale, const std::string& shipped) {
  for (const std::string& code : {commandline, ownchoice, localelanguage(locale)})
    if (!code.empty()) return code;
  return shipped;
}

static std::string choicefile() { return userpath + languagechoicefile; }

std::string loadlanguagechoice() {
  if (userpath.empty()) return std::string();  // no user folder made yet: nothing to read
  std::string bytes;
  if (!plat_readfile(choicefile(), bytes)) return std::string();  // nothing chosen yet
  size_t pos = 0;
  std::string line = readtextline(bytes, pos);
  std::string code = languagecode(line);
  if (code.empty()) writelog("i", choicefile() + " is damaged, ignored: \"" + line + "\"");
  return code;
}

void savelanguagechoice(const std::string& code) {
  if (!plat_writefileatomic(choicefile(), code + "\r\n"))
    writelog("i", "cannot write " + choicefile());
}

void readlanguage() {
  std::string bytes;
  if (!plat_readfile("data\\texts/language.txt", bytes)) plat_fatal("failed to open language.txt");
  size_t pos = 0;
  std::string line = readtextline(bytes, pos);  // only the first line is read
  std::string shipped = line.size() > 9 ? line.substr(9, 2) : std::string();
  std::cout << line << " " << shipped << std::endl;
  std::string own = loadlanguagechoice(), locale = plat_desktoplocale();
  language = chooselanguage(launch.language, own, locale, shipped);
  writelog("i", "language " + language + " (--language " + launch.language + ", own choice " +
                    own + ", desktop " + locale + ", language.txt " + shipped + ")");
}
