/*
 * Boots the game for a test and steps it frame by frame. harness_boot clears the locale, builds a
 * command line with the built data, a user folder and seed 1, parses it, starts the platform, and
 * arms the draw record and the invariants before starting the game or only creating its tables.
 * harness_frames and harness_until wrap each main-loop pass in the invariant checks and stop once
 * quitgame is set. The input helpers queue script lines for the next frame. Temporary folders are
 * collected and removed when the process exits.
 */
#include "harness/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/core.h"
#include "core/display.h"
#include "core/options.h"
#include "harness/invariants.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

// Every folder harness_tempdir made, for removetempdirs to delete at exit.
static std::vector<std::string> tempdirs;
static std::string userdir;

static void removetempdirs() {
  std::error_code ec;
  for (auto& d : tempdirs) fs::remove_all(d, ec);
}

std::string harness_tempdir() {
  // The exit handler is registered together with the first folder, so it is registered only once
  // per process.
  if (tempdirs.empty()) atexit(removetempdirs);
  std::string tmpl = (fs::temp_directory_path() / "marrowdeck-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so it needs a writable, NUL-terminated copy of the
  // template.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) ADD_FAILURE() << "no temporary folder";
  tempdirs.push_back(buf.data());
  return buf.data();
}

std::string harness_datadir() { return MD_BUILD_DATA_DIR; }
std::string harness_userdir() { return userdir; }

void harness_boot(const HarnessOptions& opt,
                  const std::vector<std::pair<std::string, std::string>>& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  for (const auto& e : env) {
    if (e.second.empty()) unsetenv(e.first.c_str());
    else setenv(e.first.c_str(), e.second.c_str(), 1);
  }
  // Without opt.userdir, a new temporary folder gets a "user" subfolder, e.g.
  // /tmp/marrowdeck-test-ab12cd/user.
  userdir = opt.userdir.empty() ? harness_tempdir() + "/user" : opt.userdir;
  std::vector<std::string> args = {"marrowdeck", "--data", harness_datadir(), "--user", userdir,
                                   "--seed", "1"};
  // --headless goes right after the program name, and the test's own options are appended after
  // all the defaults.
  if (!opt.window) args.insert(args.begin() + 1, "--headless");
  args.insert(args.end(), opt.args.begin(), opt.args.end());
  std::vector<char*> argv;
  // The argv pointers point into args, which outlives the parseoptions call below.
  for (auto& a : args) argv.push_back(&a[0]);
  std::string error;
  ASSERT_TRUE(parseoptions(int(argv.size()), argv.data(), error)) << error;
  ASSERT_TRUE(plat_init(launch.platform));
  // Keeps each frame's draws, for the invariants and for harness_draws.
  headless_record(true);
  invariants_reset();
  if (!launch.platform.scriptfile.empty()) input_loadscript(launch.platform.scriptfile);
  quitgame = 0;
  // Routines tested without the start-up see the drawing area of the window.
  screenwidth = 1920, screenheight = 1080, halfwidth = 960, halfheight = 540;
  if (opt.startloop) startgame();
  else createtables();
}

// One pass of the main loop with the invariants checked around it.
static void checkedpass() {
  // beforeframe takes the snapshot that afterframe compares the finished frame with, so the two
  // calls must bracket the pass.
  invariants_beforeframe();
  mainlooppass();
  invariants_afterframe();
}

void harness_frames(int n) {
  for (int i = 0; i < n && !quitgame; i++) checkedpass();
}

void harness_until(bool (*cond)(), int maxframes) {
  for (int i = 0; i < maxframes && !quitgame && !cond(); i++) checkedpass();
}

void harness_script(const std::string& line) { input_scriptline(line); }

void harness_move(int vx, int vy) { input_virtualmove(vx, vy); }

// The move, the press and the release all reach the game on the same next frame.
void harness_click(int vx, int vy) {
  harness_move(vx, vy);
  harness_script("down 1");
  harness_script("up 1");
}

void harness_keydown(const std::string& name) { harness_script("keydown " + name); }
void harness_keyup(const std::string& name) { harness_script("keyup " + name); }
void harness_key(const std::string& name) {
  harness_keydown(name);
  // The key is held through one checked frame before its release is queued.
  harness_frames(1);
  harness_keyup(name);
}

std::string harness_readfile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void harness_writefile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

bool harness_logcontains(const std::string& text) {
  for (auto& l : plat_loglines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

const std::vector<DrawRecord>& harness_draws() { return headless_lastframe(); }

std::string harness_overlaydata(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string dir = harness_tempdir() + "/data";
  fs::create_directories(dir);
  // A top folder counts as touched when a given path starts with it and a slash, e.g.
  // "branding/splashconfig.txt" touches "branding".
  auto touched = [&](const std::string& top) {
    for (auto& f : files)
      if (f.first.compare(0, top.size() + 1, top + "/") == 0) return true;
    return false;
  };
  for (auto& e : fs::directory_iterator(harness_datadir())) {
    std::string top = e.path().filename().string();
    if (!touched(top)) {
      fs::create_directory_symlink(e.path(), dir + "/" + top);
      continue;
    }
    fs::create_directories(dir + "/" + top);
    // A touched folder becomes a real folder that links each child, so a single file in it can be
    // replaced.
    for (auto& c : fs::directory_iterator(e.path()))
      fs::create_symlink(c.path(), dir + "/" + top + "/" + c.path().filename().string());
  }
  for (auto& f : files) {
    std::string path = dir + "/" + f.first;
    std::error_code ec;
    // A name ending in "/" removes that folder from the overlay.
    if (!f.first.empty() && f.first.back() == '/') {
      fs::remove_all(path, ec);
      continue;
    }
    // The link is removed first, so that the write does not go through it into the built data
    // folder.
    fs::remove(path, ec);
    harness_writefile(path, f.second);
  }
  return dir;
}
