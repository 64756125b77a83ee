// Files. The game writes paths the way it always has ("data\UI\cursor.png",
// "data\/texts/MSE.otf"); here "\" becomes "/", a path below "data" is looked up in the data
// folder (--data, beside the program, or installed), and names there are found regardless of
// case.
#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

// MD_INSTALLED_DATA, set by the build from its install layout, is the installed data folder
// relative to the program's folder: "../share/marrowdeck/data" for bin/ and share/.

static bool isfolder(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The program's folder with a trailing "/" (SDL reads /proc/self/exe, links resolved).
static std::string programfolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "./";
  SDL_free(base);
  return folder;
}

// "a/bin/../share" becomes "a/share": the program's folder has no links left in it.
static std::string withoutdotdot(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == ".." && !parts.empty() && parts.back() != "..") parts.pop_back();
    else if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  std::string out = path.compare(0, 1, "/") == 0 ? "/" : "";
  for (size_t i = 0; i < parts.size(); i++) out += (i ? "/" : "") + parts[i];
  return out;
}

std::string plat_finddatafolder(const std::string& datadir, std::string& error) {
  std::vector<std::string> places;
  if (!datadir.empty()) {
    places = {datadir};
  } else {
    std::string base = programfolder();
    places = {base + "data", withoutdotdot(base + MD_INSTALLED_DATA)};
  }
  for (const std::string& p : places)
    if (isfolder(p)) return p;
  error = "no data folder; looked in";
  for (size_t i = 0; i < places.size(); i++)
    error += std::string(i ? " and " : " ") + places[i];
  if (!datadir.empty()) error += " (--data)";
  return std::string();
}

// The folder "data\..." paths resolve into: --data, else the first that exists of the
// places plat_finddatafolder tries (found once: the program does not move).
static std::string datafolder() {
  static std::string found;
  const std::string& d = plat_config().datadir;
  if (!d.empty()) return d;
  if (found.empty()) {
    std::string error;
    found = plat_finddatafolder("", error);
    if (found.empty()) found = programfolder() + "data";
  }
  return found;
}

static bool exists(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0;
}

// Finds `name` in folder `dir` without regard to case; the name itself when nothing matches.
static std::string findnocase(const std::string& dir, const std::string& name) {
  if (exists(dir + "/" + name)) return name;
  DIR* d = opendir(dir.empty() ? "/" : dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

std::string plat_resolvepath(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  // collapse doubled separators ("data\/texts" becomes "data//texts")
  std::string clean;
  for (char c : p)
    if (!(c == '/' && !clean.empty() && clean.back() == '/')) clean += c;
  if (strncasecmp(clean.c_str(), "data/", 5) != 0) return clean;
  std::string out = datafolder();
  size_t start = 5;
  while (start <= clean.size()) {
    size_t end = clean.find('/', start);
    if (end == std::string::npos) end = clean.size();
    std::string part = clean.substr(start, end - start);
    if (!part.empty()) out += "/" + findnocase(out, part);
    start = end + 1;
  }
  return out;
}

int plat_fileexists(const std::string& path) {
  struct stat st;
  if (stat(plat_resolvepath(path).c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 2 : 1;
}

bool plat_createdir(const std::string& path) {
  std::string p = plat_resolvepath(path);
  for (size_t i = 1; i <= p.size(); i++) {
    if (i < p.size() && p[i] != '/') continue;
    std::string part = p.substr(0, i);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

static bool journalon = false;
static std::vector<std::pair<std::string, std::string>> journal;

void plat_journalwrites(bool on) {
  journalon = on;
  journal.clear();
}

std::vector<std::pair<std::string, std::string>> plat_takewrites() {
  std::vector<std::pair<std::string, std::string>> taken;
  taken.swap(journal);
  return taken;
}

static bool writeatomic(const std::string& p, const std::string& bytes);

bool plat_writefileatomic(const std::string& path, const std::string& bytes) {
  std::string p = plat_resolvepath(path);
  if (!writeatomic(p, bytes)) return false;
  if (journalon) journal.emplace_back(p, bytes);
  return true;
}

static bool writeatomic(const std::string& p, const std::string& bytes) {
  std::string tmp = p + ".tmp" + std::to_string(getpid());
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      close(fd);
      unlink(tmp.c_str());
      return false;
    }
    done += size_t(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  if (rename(tmp.c_str(), p.c_str()) != 0) {
    unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  std::string dir = p.substr(0, p.find_last_of('/') == std::string::npos ? 0 : p.find_last_of('/'));
  int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

bool plat_readfile(const std::string& path, std::string& out) {
  FILE* f = fopen(plat_resolvepath(path).c_str(), "rb");
  if (!f) return false;
  out.clear();
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  fclose(f);
  return true;
}

std::vector<std::string> plat_listfolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = opendir(plat_resolvepath(path).c_str());
  if (!d) return names;
  while (dirent* e = readdir(d))
    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
  closedir(d);
  return names;
}

bool plat_removefile(const std::string& path) { return unlink(plat_resolvepath(path).c_str()) == 0; }
