// System services: the single-instance lock, the per-user folder, the desktop's locale and the
// web browser.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/platform.h"

extern char** environ;

bool plat_singleinstance(const std::string& name) {
  const char* run = getenv("XDG_RUNTIME_DIR");
  std::string file = name.find('/') != std::string::npos ? name + ".lock"
                     : run && *run ? std::string(run) + "/" + name + ".lock"
                                 : "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
  // The descriptor stays open for the life of the process; the lock goes with it.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: do not keep the player out
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

std::string plat_userdatafolder() {
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/";
  const char* home = getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.local/share/";
  return std::string();
}

std::string plat_desktoplocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value && *value) return value;
  }
  return std::string();
}

bool plat_openurl(const std::string& url) {
  if (url.compare(0, 7, "http://") != 0 && url.compare(0, 8, "https://") != 0) return false;
  for (unsigned char c : url)
    if (c <= 32 || c == 127) return false;
  // A game without a window has no desktop to show a page on (tests, replays): it only
  // notes the address.
  if (plat_isheadless()) {
    plat_log("open in the browser: " + url);
    return true;
  }
  pid_t pid;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open returns once the browser is asked; reap it so no zombie is left behind.
  std::thread([pid] {
    int status;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}
