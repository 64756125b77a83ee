#include "core/options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/version.h"
#include "text/text.h"

LaunchOptions launch;

namespace {

// One option: its name, the placeholder of its value in the help (none for a switch), for a
// number the largest value it takes (the smallest is 0), its line of help, and what it sets.
struct Option {
  const char* name;
  const char* value;
  long long maxnumber;  // 0: the value is text
  const char* help;
  void (*set)(const char* text, long long number);
};

const Option options[] = {
    {"--headless", nullptr, 0, "run without a window (tests, tools); needs no display",
     [](const char*, long long) { launch.platform.headless = true; }},
    {"--frames", "N", INT_MAX, "stop after N frames",
     [](const char*, long long n) { launch.frames = int(n); }},
    {"--script", "FILE", 0,
     "scripted input, one event per line: FRAME EVENT [ARGUMENTS] (src/platform/input.h); a "
     "recording replays with its own seed and display",
     [](const char* t, long long) { launch.platform.scriptfile = t; }},
    {"--record", "FILE", 0,
     "write this session as a recording (seed, window, display, the pointer in the game's "
     "pixels), to replay it with --script, headless or in a window",
     [](const char* t, long long) { launch.platform.recordfile = t; }},
    {"--screenshot", "FILE.png", 0, "save the last frame (with --frames)",
     [](const char* t, long long) { launch.screenshot = t; }},
    {"--seed", "N", UINT_MAX, "fixed seed for the random numbers",
     [](const char*, long long n) { launch.seeded = true, launch.seed = unsigned(n); }},
    {"--data", "DIR", 0,
     "data folder (default: data beside the program, else ../share/marrowdeck/data from the "
     "program's folder)",
     [](const char* t, long long) { launch.platform.datadir = t; }},
    {"--user", "DIR", 0,
     "folder for settings and profiles (default: \"" MD_USERFOLDER
     "\" in $XDG_DATA_HOME, usually ~/.local/share)",
     [](const char* t, long long) { launch.platform.userdir = t; }},
    {"--language", "DE|EN|FR", 0,
     "play in German, English or French this time, whatever the options or the desktop say",
     [](const char* t, long long) { launch.language = languagecode(t); }},
    {"--level", "N", INT_MAX, "developer shortcut: start map point N for the active profile",
     [](const char*, long long n) { launch.level = int(n); }},
    {"--log", nullptr, 0, "write the game's log lines to standard error",
     [](const char*, long long) { launch.platform.logtostderr = true; }},
    {"--timedemo", "FILE", 0,
     "replay the script FILE as fast as the machine draws, without the 50 Hz wait and vertical "
     "sync, and print frame statistics at the end",
     [](const char* t, long long) {
       launch.platform.scriptfile = t, launch.timedemo = true;
       launch.platform.frameclock = true;  // the same frames at any speed
     }},
    {"--timedemo-bare", nullptr, 0,
     "with --timedemo: from the script's mark line on, draw only the full-screen background",
     [](const char*, long long) { launch.timedemobare = true; }},
    {"--plain-draw", nullptr, 0,
     "draw every frame whole and every picture blended, without the renderer's fast paths "
     "(for comparing; the picture is the same)",
     [](const char*, long long) { launch.platform.plaindraw = true; }},
    {"--help", nullptr, 0, "print this help and exit",
     [](const char*, long long) { launch.help = true; }},
    {"--version", nullptr, 0, "print the name and version and exit",
     [](const char*, long long) { launch.version = true; }},
};

const Option* findoption(const std::string& name) {
  for (const Option& o : options)
    if (name == o.name) return &o;
  return nullptr;
}

// A whole number from 0 to `max`, digits only.
bool wholenumber(const char* s, long long max, long long& out) {
  if (*s < '0' || *s > '9') return false;
  char* end;
  errno = 0;
  out = strtoll(s, &end, 10);
  return !*end && errno == 0 && out <= max;
}

}  // namespace

bool parseoptions(int argc, char** argv, std::string& error) {
  launch = LaunchOptions();
  bool scripted = false;
  for (int i = 1; i < argc; i++) {
    std::string name = argv[i];
    std::string attached;  // the value after "=", when given so
    bool hasattached = false;
    size_t eq = name.find('=');
    if (name.compare(0, 2, "--") == 0 && eq != std::string::npos) {
      attached = name.substr(eq + 1);
      name.resize(eq);
      hasattached = true;
    }
    const Option* o = findoption(name);
    if (!o) {
      error = "unknown option " + name;
      return false;
    }
    if (!o->value) {
      if (hasattached) {
        error = name + " takes no value";
        return false;
      }
      o->set(nullptr, 0);
      continue;
    }
    if (!hasattached && i + 1 >= argc) {
      error = name + " needs a value";
      return false;
    }
    const char* text = hasattached ? attached.c_str() : argv[++i];
    long long n = 0;
    if (o->maxnumber > 0 && !wholenumber(text, o->maxnumber, n)) {
      error = name + " needs a whole number from 0 to " + std::to_string(o->maxnumber) +
              ", not \"" + text + "\"";
      return false;
    }
    if (name == "--language" && languagecode(text).empty()) {
      error = "--language needs DE, EN or FR, not \"" + std::string(text) + "\"";
      return false;
    }
    o->set(text, n);
    if (name == "--script") scripted = true;
  }
  if (scripted && launch.timedemo) {
    error = "--timedemo replays its own script: leave out --script";
    return false;
  }
  if (launch.timedemobare && !launch.timedemo) {
    error = "--timedemo-bare goes with --timedemo FILE";
    return false;
  }
  return true;
}

// "  --name VALUE" padded to the help column, then the help wrapped at 79 columns.
static std::string optionlines(const Option& o) {
  const size_t column = 24, width = 79;
  std::string head = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
  std::string out = head;
  if (head.size() + 2 > column) out += "\n" + std::string(column, ' ');
  else out += std::string(column - head.size(), ' ');
  size_t linestart = out.size() - column;  // where the current line began
  std::string help = o.help;
  size_t pos = 0;
  while (pos < help.size()) {
    size_t end = help.find(' ', pos);
    if (end == std::string::npos) end = help.size();
    std::string word = help.substr(pos, end - pos);
    size_t linelength = out.size() - linestart;
    if (pos > 0 && linelength + 1 + word.size() > width) {
      out += "\n" + std::string(column, ' ');
      linestart = out.size() - column;
    } else if (pos > 0) {
      out += " ";
    }
    out += word;
    pos = end + 1;
  }
  return out + "\n";
}

std::string usagetext() {
  std::string s =
      "Usage: marrowdeck [OPTION]...\n"
      "Marrowdeck, a solitaire adventure for one player: lead your survivor across an\n"
      "illustrated map of one hundred card levels to a ship. Without options the game\n"
      "starts in its window.\n"
      "\n"
      "Options:\n";
  for (const Option& o : options) s += optionlines(o);
  return s;
}

std::string versiontext() { return std::string("Marrowdeck ") + MD_VERSION + "\n"; }
