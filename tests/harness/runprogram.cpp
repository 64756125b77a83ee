/*
 * Forks a child that edits its environment, redirects its standard streams to files and execs the
 * program, while the parent polls until the child exits or its time runs out. Each run gets its
 * own folder from newtempfolder; the static tempfolders list keeps every folder made, and its
 * destructor removes them at exit. Both files are read only after the child has been reaped.
 */
#include "harness/runprogram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

// An empty value makes runprogram unset the variable, so the child sees neither display.
const std::vector<std::pair<std::string, std::string>> nodisplay = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

namespace {

// The temporary folders of this test program, removed at exit.
struct TempFolders {
  std::vector<std::string> made;
  // Runs at static destruction; the error_code overload keeps a failed removal from throwing
  // during exit.
  ~TempFolders() {
    std::error_code ec;
    for (const std::string& f : made) fs::remove_all(f, ec);
  }
} tempfolders;

}  // namespace

std::string newtempfolder() {
  // mkdtemp overwrites the trailing XXXXXX in the string's own buffer, so afterwards pattern holds
  // the made folder's path.
  std::string pattern = (fs::temp_directory_path() / "md-run-XXXXXX").string();
  if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot make a temporary folder");
  tempfolders.made.push_back(pattern);
  return pattern;
}

std::string readwholefile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool pathexists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

ProgramRun runprogram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      int seconds) {
  // Output goes to files, not pipes: a program that writes much cannot block on a full pipe.
  std::string folder = newtempfolder();
  std::string outfile = folder + "/out", errfile = folder + "/err";
  pid_t pid = fork();
  if (pid == 0) {
    // The desktop's locale of the machine running the tests must not choose the game's
    // language: a test that wants one names it in `env`.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    // Applied after the locale variables are removed, so a test can set LANG again here.
    for (const auto& e : env) {
      if (e.second.empty()) unsetenv(e.first.c_str());
      else setenv(e.first.c_str(), e.second.c_str(), 1);
    }
    int in = open("/dev/null", O_RDONLY);
    int out = open(outfile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errfile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Exit codes 126 (redirection failed) and 127 (execv returned) let a caller tell a failed
    // start from the program's own codes.
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
      _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ProgramRun run;
  if (pid < 0) {
    run.err = "cannot fork";
    return run;
  }
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool killed = false;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child so it leaves no zombie and status is filled.
      waitpid(pid, &status, 0);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Killed, or ended by a signal rather than exit: code is -1.
  run.code = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readwholefile(outfile);
  run.err = readwholefile(errfile);
  if (killed) run.err += "\n(killed after " + std::to_string(seconds) + " s)\n";
  return run;
}
