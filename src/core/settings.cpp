// The per-user folder, the nine-line settings file, frames per second and level play time.
#include "core/settings.h"

#include <cstdio>

#include "core/configfiles.h"

#include "audio/audio.h"
#include "core/core.h"
#include "core/display.h"
#include "core/options.h"
#include "core/version.h"
#include "players/levelrecord.h"
#include "platform/platform.h"
#include "players/players.h"
#include "text/text.h"

std::string userpath;
int firstrun = 0, fps = 0;
int musicvolume = 200, soundvolume = 280, currentplayer = -1, customcursor = 1,
    reserved7 = 1, coinbounce = 1, reserved9 = -1;

static int* const settingvalues[9] = {&fullscreen,   &screenmode, &musicvolume,
                                      &soundvolume,  &currentplayer, &customcursor,
                                      &reserved7,    &coinbounce, &reserved9};
static const int settingdefaults[9] = {1, 1, 200, 280, -1, 1, 1, 1, -1};
static int secondframes = 0, lastsecondticks = 0, lastlevelticks = 0;

void resetsettings() {
  userpath.clear();
  firstrun = fps = 0;
  for (int i = 0; i < 9; i++) *settingvalues[i] = settingdefaults[i];
  secondframes = lastsecondticks = lastlevelticks = 0;
}

// A save cut off by a crash or power loss leaves its temporary file ("players3.ppp.tmp812")
// beside the intact old file; nothing else ever uses it.
static void removestalesaves() {
  for (const std::string& name : plat_listfolder(userpath)) {
    size_t t = name.rfind(".tmp");
    if (t == std::string::npos || t + 4 >= name.size()) continue;
    if (name.find_first_not_of("0123456789", t + 4) != std::string::npos) continue;
    std::string base = name.substr(0, t);
    bool ours = base == "settings.txt" || base == languagechoicefile ||
                (base.size() > 11 && base.compare(0, 7, "players") == 0 &&
                 base.compare(base.size() - 4, 4, ".ppp") == 0);
    if (ours) plat_removefile(userpath + name);
  }
}

void makepath() {
  firstrun = 0;
  const std::string& override = launch.platform.userdir;
  std::string base = plat_userdatafolder();
  userpath = override.empty() ? base + MD_USERFOLDER + "/" : override + "/";
  if (plat_fileexists(userpath) == 0) {
    if (!plat_createdir(userpath))
      writelog("i", "cannot create " + userpath + ", playing without saving");
    firstrun = 1;
  }
  removestalesaves();
  writelog("Userpath", userpath);
  printf("Userpath: %s\n", userpath.c_str());
  fflush(stdout);
}

void loadall() {
  if (firstrun == 1) savesettings(1);
  loadsettings();
  loadplayers(firstrun == 1 ? 9999 : 0);
}

void loadsettings() {
  std::string bytes;
  int values[SETTINGS_LINES];
  if (!plat_readfile(userpath + "settings.txt", bytes)) {
    // A folder without a settings file (deleted by the player, or never writable).
    for (int i = 0; i < 9; i++) *settingvalues[i] = settingdefaults[i];
  } else {
    parsesettings(bytes, values);
    for (int i = 0; i < 9; i++) *settingvalues[i] = values[i];
  }
  musiclevel = musicvolume;
}

void savesettings(int defaults) {
  if (defaults == 1)
    for (int i = 0; i < 9; i++) *settingvalues[i] = settingdefaults[i];
  int values[SETTINGS_LINES];
  for (int i = 0; i < 9; i++) values[i] = *settingvalues[i];
  if (!plat_writefileatomic(userpath + "settings.txt", settingsbytes(values)))
    writelog("i", "cannot write " + userpath + "settings.txt");
}


void stattime() {
  secondframes++;
  int ticks = plat_timerticks(secondtimer);
  if (ticks > lastsecondticks) {
    lastsecondticks = ticks;
    fps = secondframes;
    secondframes = 0;
  }
}

void countleveltime(int levelended) {
  int ticks = plat_timerticks(leveltimer);
  if (ticks > lastlevelticks) {
    lastlevelticks = ticks;
    if (levelended == 0) countplaytime(currentplayer);
  }
}
