// leveldesign: the level designer's tool.
//   leveldesign compile SOURCEDIR OUT.lvl
//       the hundred sources into the game's level file (errors name file and line)
//   leveldesign preview SOURCEDIR OUTDIR
//       every layout as the game places it, one picture a level, and a contact sheet
//   leveldesign simulate SOURCEDIR REPORT.md [--set-stars] [--fair N] [--solver N]
//                        [--budget N] [--threads N] [--levels A-B] [--validate N] [--seed N]
//                        [--games N] [--prices FILE]
//       plays every solitaire level with the fair player, the casual player and the solver,
//       and every match-three level with the match-three player (--games N a level and way
//       of playing), and writes the whole report with the coins each level pays (the prices
//       of SOURCEDIR/../texts/prices.txt or FILE); --set-stars first sets each level's stars
//       from its aim
//   leveldesign threepeaks [--deals N] [--budget N] [--threads N] [--seed N]
//       the solver's check on classic three peaks
//   leveldesign slots SOURCEDIR LEVEL
//       each card of a solitaire level: its source line, kind, layer, face down or not, how
//       many cards must leave before it is free and the cards lying on it (for burying
//       tools and specials)
//   leveldesign m3 SOURCEDIR REPORT.md [--set-limits] [--games N] [--threads N] [--seed N]
//                  [--prices FILE]
//       plays every match-three level with the greedy player, with and without the move
//       limit, and writes the report's match-three section; --set-limits first sets each
//       level's move limit and stars from the games without the limit
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "coins.h"
#include "levelsource.h"
#include "m3simulate.h"
#include "preview.h"
#include "report.h"
#include "simulate.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"
#include "threepeaks.h"

#ifndef MD_LEVELDESIGN_DIR
#define MD_LEVELDESIGN_DIR "tools/leveldesign"
#endif

namespace {

bool compileall(const std::string& dir) {
  std::vector<SourceError> errors;
  bool ok = compilelevels(dir, errors);
  for (const SourceError& e : errors)
    fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
  return ok;
}

int compile(const std::string& dir, const std::string& out) {
  if (!compileall(dir)) return 1;
  std::ofstream f(out, std::ios::binary);
  std::string bytes = levelfilebytes();
  f.write(bytes.data(), std::streamsize(bytes.size()));
  if (!f) {
    fprintf(stderr, "leveldesign: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

// The value after option `name`, or `fallback`.
struct Options {
  std::vector<std::string> args;
  bool flag(const std::string& name) const {
    for (const std::string& a : args)
      if (a == name) return true;
    return false;
  }
  long number(const std::string& name, long fallback) const {
    for (size_t i = 0; i + 1 < args.size(); i++)
      if (args[i] == name) return strtol(args[i + 1].c_str(), nullptr, 10);
    return fallback;
  }
  std::string text(const std::string& name) const {
    for (size_t i = 0; i + 1 < args.size(); i++)
      if (args[i] == name) return args[i + 1];
    return "";
  }
};

std::string threepeakspath() { return std::string(MD_LEVELDESIGN_DIR) + "/threepeaks.txt"; }

void printvalidation(const ValidationResult& v) {
  if (!v.error.empty()) {
    fprintf(stderr, "three peaks: %s\n", v.error.c_str());
    return;
  }
  printf("three peaks: %d deals, solver cleared %d (%.1f%%), %d unresolved at the budget, "
         "fair player cleared %d (%.1f%%), %d mismatches, %.1f s, %ld solver states\n",
         v.deals, v.cleared, 100.0 * v.cleared / std::max(1, v.deals), v.budgethits,
         v.faircleared, 100.0 * v.faircleared / std::max(1, v.deals), v.mismatches, v.seconds,
         v.nodes);
}

std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The game's price table beside the level sources (content/texts/prices.txt), or --prices:
// the simulated boards pay what the game's boards pay.
bool prices(const std::string& dir, const Options& opt) {
  std::string path = opt.text("--prices");
  if (path.empty()) path = dir + "/../texts/prices.txt";
  if (loadprices(path)) return true;
  fprintf(stderr, "leveldesign: no prices in %s (--prices FILE)\n", path.c_str());
  return false;
}

M3SimOptions m3options(const Options& opt) {
  M3SimOptions o;
  o.games = int(opt.number("--games", o.games));
  o.threads = int(opt.number("--threads", o.threads));
  o.seed = uint64_t(opt.number("--seed", long(o.seed)));
  return o;
}

int simulatem3(const std::string& dir, const std::string& reportpath, const Options& opt) {
  if (!compileall(dir) || !prices(dir, opt)) return 1;
  M3SimOptions o = m3options(opt);
  if (opt.flag("--set-limits")) {
    std::vector<M3LevelStats> first = m3simulate(o);
    std::vector<std::string> errors;
    std::vector<int> changed = m3setlimits(dir, first, errors);
    for (const std::string& e : errors) fprintf(stderr, "%s\n", e.c_str());
    printf("move limits set on %zu levels\n", changed.size());
  }
  std::vector<M3LevelStats> stats = m3simulate(o);
  std::string section = m3reportsection(stats, o);
  printf("%s", section.c_str());
  std::string report = m3withsection(readfile(reportpath), section);
  std::ofstream f(reportpath, std::ios::binary);
  f << report;
  if (!f) {
    fprintf(stderr, "leveldesign: cannot write %s\n", reportpath.c_str());
    return 1;
  }
  return 0;
}

int simulate(const std::string& dir, const std::string& reportpath, const Options& opt) {
  if (!compileall(dir) || !prices(dir, opt)) return 1;
  SimOptions o;
  o.fairdeals = int(opt.number("--fair", o.fairdeals));
  o.solverdeals = int(opt.number("--solver", o.solverdeals));
  o.budget = opt.number("--budget", o.budget);
  o.threads = int(opt.number("--threads", o.threads));
  o.seed = uint64_t(opt.number("--seed", long(o.seed)));
  std::string range = opt.text("--levels");
  if (!range.empty()) {
    int lo = atoi(range.c_str()), hi = lo;
    size_t dash = range.find('-');
    if (dash != std::string::npos) hi = atoi(range.c_str() + dash + 1);
    for (int l = lo; l <= hi; l++) o.levels.push_back(l);
  }
  int validate = int(opt.number("--validate", 1000));
  ValidationResult v;
  if (validate > 0) {
    v = validatethreepeaks(threepeakspath(), validate, o.budget * 4, o.seed, o.threads);
    printvalidation(v);
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<LevelStats> stats = simulatelevels(o);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (opt.flag("--set-stars")) {
    std::vector<std::string> errors;
    std::vector<int> changed = setstars(stats, errors);
    for (const std::string& e : errors) fprintf(stderr, "%s\n", e.c_str());
    printf("stars set on %zu levels\n", changed.size());
  }
  double fairsec = 0, solversec = 0;
  long fairdeals = 0, solverdeals = 0, hits = 0, mismatches = 0;
  for (const LevelStats& s : stats) {
    fairsec += s.fairseconds, solversec += s.solverseconds;
    fairdeals += s.fairdeals, solverdeals += s.solverdeals;
    hits += s.budgethits, mismatches += s.mismatches;
  }
  double casualsec = 0;
  for (const LevelStats& s : stats) casualsec += s.casualseconds;
  printf("%zu solitaire levels in %.1f s on %d threads: fair player %ld deals, %.0f deals a "
         "second on one thread; casual player %.0f deals a second; solver %ld deals, %.1f ms "
         "a deal, %ld at the budget; %ld mismatches\n",
         stats.size(), wall, o.threads, fairdeals, fairdeals / std::max(fairsec, 1e-9),
         fairdeals / std::max(casualsec, 1e-9), solverdeals,
         1000.0 * solversec / std::max(1L, solverdeals), hits, mismatches);
  for (const std::string& m : targetmisses(stats)) printf("target missed: %s\n", m.c_str());
  // The match-three levels are played again with the same seed: the report is whole.
  M3SimOptions m3 = m3options(opt);
  std::vector<M3LevelStats> m3stats = m3simulate(m3);
  std::string m3section = m3reportsection(m3stats, m3);
  std::ofstream f(reportpath, std::ios::binary);
  std::string report =
      reportmarkdown(stats, o, validate > 0 ? &v : nullptr, coinsection(stats, m3stats));
  f << m3withsection(report, m3section);
  if (!f) {
    fprintf(stderr, "leveldesign: cannot write %s\n", reportpath.c_str());
    return 1;
  }
  return 0;
}

// What the designer needs to bury a tool: how deep each card lies.
int slots(const std::string& dir, int l) {
  if (!compileall(dir)) return 1;
  if (l < 1 || l > LEVELS || leveltype[l] != LEVEL_SOLITAIRE) {
    fprintf(stderr, "leveldesign: level %d is no solitaire level\n", l);
    return 2;
  }
  std::unique_ptr<Board> b(new Board);
  DealParams d;
  d.maplevel = d.maxlevel = l;
  newboard(*b, leveldef(l), d, 1);
  printf("slot line kind layer down above on\n");
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    if (b->card[s].value <= 0) continue;
    uint64_t above = b->above[s] & ~(uint64_t(1) << s);  // and everything above those
    for (uint64_t grown = 0; grown != above;) {
      grown = above;
      for (int k = 1; k <= BOARD_SLOTS; k++)
        if (grown & (uint64_t(1) << k)) above |= b->above[k] & ~(uint64_t(1) << k);
    }
    std::string on;  // the cards lying on it directly
    for (int k = 1; k <= BOARD_SLOTS; k++)
      if (k != s && (b->above[s] & (uint64_t(1) << k))) on += (on.empty() ? "" : ",") + std::to_string(k);
    printf("%d %d %d %d %d %d %s\n", s, levelsource[l].slotline[s], level_cardkind[l][s],
           b->card[s].layer, b->card[s].faceup == 0 ? 1 : 0, __builtin_popcountll(above),
           on.empty() ? "-" : on.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  Options opt{a};
  if (a.size() == 3 && a[0] == "compile") return compile(a[1], a[2]);
  if (a.size() >= 3 && a[0] == "preview") {
    if (!compileall(a[1])) return 1;
    std::error_code ec;
    std::filesystem::create_directories(a[2], ec);
    return preview(a[2]) ? 0 : 1;
  }
  if (a.size() >= 3 && a[0] == "simulate") return simulate(a[1], a[2], opt);
  if (a.size() >= 3 && a[0] == "m3") return simulatem3(a[1], a[2], opt);
  if (a.size() == 3 && a[0] == "slots") return slots(a[1], atoi(a[2].c_str()));
  if (!a.empty() && a[0] == "threepeaks") {
    ValidationResult v = validatethreepeaks(threepeakspath(), int(opt.number("--deals", 1000)),
                                            opt.number("--budget", 1200000),
                                            uint64_t(opt.number("--seed", 20240613)),
                                            int(opt.number("--threads", 2)));
    printvalidation(v);
    return v.error.empty() ? 0 : 1;
  }
  fprintf(stderr,
          "usage: leveldesign compile SOURCEDIR OUT.lvl\n"
          "       leveldesign preview SOURCEDIR OUTDIR\n"
          "       leveldesign simulate SOURCEDIR REPORT.md [--set-stars] [--fair N] [--solver N]\n"
          "                            [--budget N] [--threads N] [--levels A-B] [--validate N]\n"
          "                            [--seed N] [--games N] [--prices FILE]\n"
          "       leveldesign threepeaks [--deals N] [--budget N] [--threads N] [--seed N]\n"
          "       leveldesign slots SOURCEDIR LEVEL\n"
          "       leveldesign m3 SOURCEDIR REPORT.md [--set-limits] [--games N] [--threads N]\n"
          "                      [--seed N] [--prices FILE]\n");
  return 2;
}
