/*
 * Plays every match-three level of the level table many times on a pool of threads: once with its
 * move limit, once without it. It gathers each level's wins, stars, bombs, rescues, coins and the
 * moves the free games needed. m3limitsfor turns the free games into a move limit and star marks,
 * and m3setlimits writes them into both the level sources and the level tables. m3simulate reads
 * those tables, so a run after m3setlimits plays with the new limits. m3reportsection renders the
 * results as a markdown section, and m3withsection puts it in place of the old section or after
 * the report.
 */
#include "m3simulate.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <time.h>

#include "match3/m3player.h"
#include "rng.h"
#include "solitaire/levels.h"

namespace {

const char* const HEADING = "## Match-three levels";

// Processor time of the calling thread alone, so a level's `seconds` sums the work of its jobs,
// whatever their threads overlapped.
double threadseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

std::string sourcename(const std::string& dir, int level) {
  char name[32];
  snprintf(name, sizeof name, "/%03d.txt", level);
  return dir + name;
}

// Rounds to the nearest percent: 1 of 3 gives (200 + 3) / 6 = 33, and 2 of 3 gives 403 / 6 = 67.
std::string percent(int n, int of) {
  return of > 0 ? std::to_string((200 * n + of) / (2 * of)) + "%" : "-";
}

}  // namespace

// Takes index size * p / 100, held to the last element: of 10 moves, p = 20 takes index 2 and p =
// 100 takes index 9.
int m3percentile(const std::vector<int>& sorted, int p) {
  if (sorted.empty()) return 0;
  size_t i = std::min(sorted.size() - 1, sorted.size() * size_t(p) / 100);
  return sorted[i];
}

std::vector<M3LevelStats> m3simulate(const M3SimOptions& o) {
  // An empty list means every level the table marks as match-three.
  std::vector<int> levels = o.levels;
  if (levels.empty())
    for (int l = 1; l <= LEVELS; l++)
      if (leveltype[l] == LEVEL_MATCH3) levels.push_back(l);
  std::vector<M3LevelStats> stats(levels.size());
  for (size_t i = 0; i < levels.size(); i++) {
    M3LevelStats& s = stats[i];
    s.level = levels[i];
    s.goal = level_m3goal[s.level];
    s.movelimit = level_m3movelimit[s.level];
    s.star2 = level_m3star2moves[s.level];
    s.star3 = level_m3star3moves[s.level];
  }
  // Jobs: every level's games with the limit, then without it, in chunks of ten.
  struct Job {
    size_t index;
    int relaxed, first;
  };
  std::vector<Job> jobs;
  for (int relaxed = 0; relaxed <= 1; relaxed++)
    for (size_t i = 0; i < stats.size(); i++)
      for (int g = 0; g < o.games; g += 10) jobs.push_back({i, relaxed, g});
  std::atomic<size_t> next{0};
  std::mutex lock;
  auto work = [&]() {
    // The atomic counter hands each job to exactly one thread. Its games are tallied in `local`
    // without the lock, which is taken only to merge the tally.
    for (size_t j; (j = next++) < jobs.size();) {
      const Job& job = jobs[j];
      M3LevelStats local;
      double t0 = threadseconds();
      int level = stats[job.index].level;
      for (int g = job.first; g < std::min(o.games, job.first + 10); g++) {
        M3PlayerParams p;
        p.relaxed = job.relaxed;
        // The seed depends only on the run's seed, the level and the game index, so game g of a
        // level starts from the same seed in both passes and on any thread.
        M3GameResult r = m3playgame(level, rngmix(o.seed, uint64_t(level), uint64_t(g)), p);
        if (job.relaxed) {
          local.freegames++;
          if (r.result == M3_WON) local.freemoves.push_back(r.moves);
          else local.freeunfinished++;
        } else {
          local.games++;
          local.bombs += r.bombs;
          local.rescues += r.rescues;
          if (r.result == M3_WON) {
            local.wins++;
            // A won game's stars are held to 1..3, so every win counts in exactly one of
            // stars[1..3].
            local.stars[std::clamp(r.stars, 1, 3)]++;
            local.coins.add(std::clamp(r.stars, 1, 3), r.coins);
          }
        }
      }
      double t = threadseconds() - t0;
      std::lock_guard<std::mutex> g(lock);
      M3LevelStats& s = stats[job.index];
      s.games += local.games, s.wins += local.wins;
      for (int k = 1; k <= 3; k++) s.stars[k] += local.stars[k];
      s.freegames += local.freegames, s.freeunfinished += local.freeunfinished;
      s.freemoves.insert(s.freemoves.end(), local.freemoves.begin(), local.freemoves.end());
      s.bombs += local.bombs, s.rescues += local.rescues;
      s.seconds += t;
      s.coins.merge(local.coins);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, o.threads); t++) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  // Chunks merge in whatever order the threads finish, and m3percentile needs sorted moves.
  for (M3LevelStats& s : stats) std::sort(s.freemoves.begin(), s.freemoves.end());
  return stats;
}

int m3wintarget(int level) {
  if (level <= M3_LENIENT_UPTO) return M3_WIN_LENIENT;
  // t runs from 0 just past the lenient boards to 1 at level LEVELS - 5 and stays at 1 after it.
  // Half-way, the aim is 88 - 18 * 0.5 = 79 percent.
  double t = double(level - M3_LENIENT_UPTO) / (LEVELS - 5 - M3_LENIENT_UPTO);
  return int(std::lround(M3_WIN_FIRST + (M3_WIN_LAST - M3_WIN_FIRST) * std::min(1.0, t)));
}

bool m3limitsfor(const M3LevelStats& s, int& movelimit, int& star2, int& star3) {
  if (s.freemoves.size() < 10) return false;
  // Games the player never finished count as needing more than any limit: the percentiles
  // are taken over all games.
  std::vector<int> all = s.freemoves;
  // Unfinished games stand in as 1 << 20 moves, so they sort last and push every percentile up.
  all.insert(all.end(), size_t(s.freeunfinished), 1 << 20);
  std::sort(all.begin(), all.end());
  movelimit = m3percentile(all, m3wintarget(s.level));
  // The aim's percentile fell on an unfinished game, so no limit would let that share of games
  // through.
  if (movelimit >= (1 << 20)) return false;
  movelimit = std::clamp(movelimit, int(M3_LIMIT_LOW), int(M3_LIMIT_HIGH));
  // Two stars for half the games, three for a fifth, with room between the marks.
  star2 = std::min(m3percentile(all, 50), movelimit - M3_STAR_GAP);
  star3 = std::max(1, std::min(m3percentile(all, 20), star2 - M3_STAR_GAP));
  return true;
}

std::vector<int> m3setlimits(const std::string& dir, const std::vector<M3LevelStats>& stats,
                             std::vector<std::string>& errors) {
  std::vector<int> changed;
  for (const M3LevelStats& s : stats) {
    int limit, s2, s3;
    if (!m3limitsfor(s, limit, s2, s3)) {
      errors.push_back("level " + std::to_string(s.level) + ": too few games won to set limits");
      continue;
    }
    // Level 7 of dir "src" is read from "src/7" as "src/007.txt".
    std::string path = sourcename(dir, s.level);
    std::ifstream in(path);
    if (!in) {
      errors.push_back(path + ": cannot read");
      continue;
    }
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
      size_t hash = line.find('#');
      // A trailing '#' comment survives the rewrite, set off by two spaces. All other lines are
      // copied unchanged, each ending in a newline.
      std::string comment = hash == std::string::npos ? "" : "  " + line.substr(hash);
      if (line.rfind("movelimit ", 0) == 0) line = "movelimit " + std::to_string(limit) + comment;
      else if (line.rfind("stars ", 0) == 0)
        line = "stars " + std::to_string(s3) + " " + std::to_string(s2) + comment;
      out << line << "\n";
    }
    in.close();
    // The file is read whole and closed before it is truncated for writing. A failed write leaves
    // that level's table values as they were.
    std::ofstream f(path, std::ios::binary);
    f << out.str();
    if (!f) {
      errors.push_back(path + ": cannot write");
      continue;
    }
    // `changed` lists only the levels whose values differ, though the table is written for every
    // level that succeeded.
    if (limit != s.movelimit || s2 != s.star2 || s3 != s.star3) changed.push_back(s.level);
    level_m3movelimit[s.level] = limit;
    level_m3star2moves[s.level] = s2;
    level_m3star3moves[s.level] = s3;
  }
  return changed;
}

std::string m3reportsection(const std::vector<M3LevelStats>& stats, const M3SimOptions& o) {
  std::ostringstream r;
  r << HEADING << "\n\n";
  r << "Written by `leveldesign m3` (see README.md). Every match-three level is played " << o.games
    << " times with the move limit and " << o.games
    << " times without it by the greedy player of the rules library (match3/m3player.h): it "
       "presses and drags where the items lie once the board has settled, makes the swap that "
       "serves the most at once (an order first, then a bomb, then ground) and taps a bomb "
       "whenever its blast serves; seed "
    << o.seed << ".\n\n";
  r << "- *Win*: games won within the move limit; *Aim*: the share the limit is set for (the "
       "first two boards lenient, then a ramp down the map); *1/2/3 stars*: those games by "
       "their stars.\n"
       "- *Moves (free)*: the moves the player needed without the limit, as the 20th, 50th and "
       "80th percentile of its games. The limit is the percentile of the aim, held between "
    << M3_LIMIT_LOW << " and " << M3_LIMIT_HIGH
    << " moves; two stars go to the median and three to the fastest fifth, at least "
    << M3_STAR_GAP << " moves apart; *Unfinished*: free games not won within 100000 frames.\n"
       "- *Bombs*, *Rescues*: bombs tapped and rescue bombs given, per game with the limit.\n"
       "- *Win pays*: the coins a game won with the limit adds to the player's, its matches, "
       "hits and stars, on the relaxed and the tough coin plan (the mean).\n\n";
  r << "| Level | Goal | Limit | Stars 3/2 | Win | Aim | 1 star | 2 stars | 3 stars | Moves (free) "
       "20/50/80% | Unfinished | Bombs | Rescues | Win pays |\n";
  r << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  double seconds = 0;
  long games = 0;
  for (const M3LevelStats& s : stats) {
    char bombs[32], rescues[32];
    // Per-game averages, 0 for a level with no games.
    snprintf(bombs, sizeof bombs, "%.1f", s.games ? double(s.bombs) / s.games : 0.0);
    snprintf(rescues, sizeof rescues, "%.2f", s.games ? double(s.rescues) / s.games : 0.0);
    r << "| " << s.level << " | " << s.goal << " | " << s.movelimit << " | " << s.star3 << "/"
      << s.star2 << " | " << percent(s.wins, s.games) << " | " << m3wintarget(s.level) << "% | "
      << percent(s.stars[1], s.games)
      << " | " << percent(s.stars[2], s.games) << " | " << percent(s.stars[3], s.games) << " | "
      << m3percentile(s.freemoves, 20) << "/" << m3percentile(s.freemoves, 50) << "/"
      << m3percentile(s.freemoves, 80) << " | " << s.freeunfinished << " | " << bombs << " | "
      << rescues << " | " << std::lround(match3pay(s, COINPLAN_RELAXED).mean) << " / "
      << std::lround(match3pay(s, COINPLAN_TOUGH).mean) << " |\n";
    seconds += s.seconds;
    // Both passes count. The rate divides them by summed thread time, so it is a one-thread rate.
    games += s.games + s.freegames;
  }
  char speed[96];
  snprintf(speed, sizeof speed, "\n%ld games, %.0f games a second on one thread.\n", games,
           games / std::max(seconds, 1e-9));
  r << speed;
  return r.str();
}

std::string m3withsection(const std::string& report, const std::string& section) {
  // The heading is matched only at the start of a line. Without it, the whole report is kept and
  // the section is appended.
  size_t at = report.find(std::string("\n") + HEADING);
  std::string head = at == std::string::npos ? report : report.substr(0, at + 1);
  // The head ends in exactly one blank line: "a\n\n" becomes "a\n\n\n" and is trimmed back to
  // "a\n\n". An empty report yields the section alone.
  if (!head.empty() && head.back() != '\n') head += "\n";
  if (!head.empty()) head += "\n";
  while (head.size() >= 3 && head.compare(head.size() - 3, 3, "\n\n\n") == 0) head.pop_back();
  return head + section;
}
