// A save killed at any moment leaves the old file or the new one, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "playerfixture.h"

namespace {

// A record whose every integer is k and whose name says k: any mix of two saves shows.
void patternrecord(int p, int k) {
  walkplayer(players[p], [k](int& value, int, int) { value = k; });
  players[p].player_name = "Save number " + std::to_string(k) + std::string(size_t(k % 7), 'x');
}

// The k of a whole pattern file, or -1 when the file is not one whole save.
int wholepattern(const std::string& b) {
  if (b.size() < size_t(PLAYER_FILEBYTES)) return -1;
  auto intat = [&b](size_t i) {
    uint32_t u = 0;
    for (int k = 0; k < 4; k++) u |= uint32_t((unsigned char)b[4 * i + k]) << (8 * k);
    return int32_t(u);
  };
  int k = intat(0);
  for (size_t i = 1; i < size_t(PLAYER_FILEINTS); i++)
    if (intat(i) != k) return -1;
  std::string name = "Save number " + std::to_string(k) + std::string(size_t(k % 7), 'x');
  if (intat(PLAYER_FILEINTS) != int(name.size())) return -1;
  if (b.size() != size_t(PLAYER_FILEBYTES) + name.size()) return -1;
  return b.substr(PLAYER_FILEBYTES) == name ? k : -1;
}

}  // namespace

TEST_F(Players, KilledSaveLeavesOldOrNewFileWhole) {
  std::mt19937 rng(2024);
  int last = 0;  // the newest save known to be complete
  int advanced = 0;  // rounds in which the child finished at least one save
  patternrecord(1, 0);
  saveplayer(1);
  for (int round = 0; round < 120; round++) {
    int first = last + 1;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int k = first; k < first + 100000; k++) {
        patternrecord(1, k);
        saveplayer(1);
      }
      _exit(0);
    }
    usleep(useconds_t(rng() % 80000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int k = wholepattern(file(1));
    ASSERT_GE(k, 0) << "round " << round << ": the file is not one whole save";
    ASSERT_TRUE(k == last || k >= first) << "round " << round;
    if (k != last) advanced++;
    last = k;
  }
  EXPECT_GT(advanced, 10) << "the child was killed before it ever saved";
}
