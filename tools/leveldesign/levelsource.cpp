#include "levelsource.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "match3/m3board.h"
#include "solitaire/board.h"
#include "solitaire/cardgeometry.h"
#include "playmodel.h"

LevelSource levelsource[LEVELS + 1];

// Where the solitaire interface stands on the narrowest screen (1440 wide), in layout
// pixels: the panels and the card bar at the top, the menu button below the right panel,
// the extra-card bar, the talon with its counter, the stable, the undo button and the
// wildcard fan at the bottom.
const Zone interfacezones[] = {
    {"the top panels", -100000, -100000, 100000, 112},
    {"the menu button", 1140, -100000, 100000, 200},
    {"the extra-card bar", -100000, 850, 480, 100000},
    {"the talon and its counter", 420, 850, 720, 100000},
    {"the stable", 720, 850, 870, 100000},
    {"the undo button", 870, 850, 1040, 100000},
    {"the wildcard bar", 1000, 810, 100000, 100000},
};
const int interfacezonecount = int(sizeof interfacezones / sizeof interfacezones[0]);

namespace {

const char* const kindnames[17] = {
    "",      "card",   "wildcard", "zombieslap", "shotgun",     "zombieblaster",
    "joker", "raven",  "cannon",   "jungle",     "machete",     "chain",
    "chain", "doublechain", "chaincutter", "gold50", "gold100"};

int kindcode(const std::string& word) {
  for (int k = 1; k <= 16; k++)
    if (word == kindnames[k]) return k;
  char* end = nullptr;
  long v = strtol(word.c_str(), &end, 10);
  if (!word.empty() && *end == '\0' && v >= 1 && v <= 16) return int(v);
  return 0;
}

bool integer(const std::string& word, int& out) {
  char* end = nullptr;
  long v = strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0') return false;
  out = int(v);
  return true;
}

bool real(const std::string& word, double& out) {
  char* end = nullptr;
  double v = strtod(word.c_str(), &end);
  if (word.empty() || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The codes a match-three layer may hold (as the game reads them).
bool groundcode(int v) {
  if (v == 0 || v == 1 || v == 3 || v == 4 || v == 5 || v == 7) return true;
  int n = v % 100;
  return v >= 100 && v < 400 && n >= 1 && n <= 16;
}
bool chaincode(int v) { return v >= 0 && v <= 4; }
bool dressingcode(int v) { return v == 0 || v == 1 || v == 2 || v == 4 || (v >= 10 && v <= 13); }
bool iscell(int g) { return g >= 1 && g <= 98; }

struct Reader {
  LevelDef& def;  // the record the source compiles into
  const std::string& path;
  std::vector<SourceError>& errors;
  LevelSource& src;
  int lineno = 0;
  // Shapes whose comment promises that their cards do not touch: line, first and last slot.
  struct Untouching {
    int line, first, last;
  };
  std::vector<Untouching> untouching;
  int gridline[4][GRID_H + 1] = {};  // the source line of each row of the match-three layers
  void error(int line, const std::string& message) { errors.push_back({path, line, message}); }
  void error(const std::string& message) { error(lineno, message); }

  void addcard(double x, double y, double angle, int kind) {
    if (src.cards >= LEVEL_SLOTS) {
      if (src.cards++ == LEVEL_SLOTS) error("more than 52 cards");
      return;
    }
    int j = ++src.cards;
    def.level_cardx[j] = float(std::lround(x));
    def.level_cardy[j] = float(std::lround(y));
    def.level_cardangle[j] = int(std::lround(angle));
    def.level_cardkind[j] = kind;
    src.slotline[j] = lineno;
  }
};

// The words after a shape's required numbers: optional numbers, then an optional kind and
// the word "reverse".
struct ShapeArgs {
  std::vector<double> num;
  int kind = KIND_CARD;
  bool reverse = false;
  bool ok = true;
};

ShapeArgs shapeargs(Reader& r, const std::vector<std::string>& w, size_t required,
                    size_t optional) {
  ShapeArgs a;
  for (size_t i = 1; i < w.size(); i++) {
    double v = 0;
    if (real(w[i], v) && a.num.size() < required + optional &&
        (i == a.num.size() + 1)) {
      a.num.push_back(v);
    } else if (w[i] == "reverse") {
      a.reverse = true;
    } else if (kindcode(w[i]) != 0) {
      a.kind = kindcode(w[i]);
    } else {
      r.error("'" + w[i] + "' is neither a number, a kind nor 'reverse'");
      a.ok = false;
    }
  }
  if (a.num.size() < required) {
    r.error("'" + w[0] + "' needs " + std::to_string(required) + " numbers");
    a.ok = false;
  }
  return a;
}

struct Spot {
  double x, y, angle;
};

void emit(Reader& r, std::vector<Spot> spots, const ShapeArgs& a) {
  if (a.reverse) std::reverse(spots.begin(), spots.end());
  for (const Spot& s : spots) r.addcard(s.x, s.y, s.angle, a.kind);
}

// A card turned by `deg` degrees at (x, y) in pixels: its outline's bounding box.
void cardbox(double x, double y, double deg, double& x0, double& y0, double& x1, double& y1) {
  double a = deg * M_PI / 180.0, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
  double hw = (CARD_W * c + CARD_H * s) / 2, hh = (CARD_W * s + CARD_H * c) / 2;
  x0 = x - hw, x1 = x + hw, y0 = y - hh, y1 = y + hh;
}

bool shapeline(Reader& r, const std::vector<std::string>& w) {
  const std::string& key = w[0];
  std::vector<Spot> spots;
  if (key == "card") {
    ShapeArgs a = shapeargs(r, w, 2, 1);
    if (a.ok) emit(r, {{a.num[0], a.num[1], a.num.size() > 2 ? a.num[2] : 0}}, a);
  } else if (key == "row") {
    ShapeArgs a = shapeargs(r, w, 5, 2);
    if (!a.ok) return true;
    int n = int(a.num[0]);
    double angle = a.num.size() > 5 ? a.num[5] : 0, dangle = a.num.size() > 6 ? a.num[6] : 0;
    for (int i = 0; i < n; i++)
      spots.push_back({a.num[1] + i * a.num[3], a.num[2] + i * a.num[4], angle + i * dangle});
    emit(r, spots, a);
  } else if (key == "arc" || key == "spiral") {
    bool spiral = key == "spiral";
    size_t req = spiral ? 7 : 6;
    ShapeArgs a = shapeargs(r, w, req, 1);
    if (!a.ok) return true;
    int n = int(a.num[0]);
    double cx = a.num[1], cy = a.num[2], r0 = a.num[3], r1 = spiral ? a.num[4] : r0;
    double from = a.num[req - 2], to = a.num[req - 1];
    double tilt = a.num.size() > req ? a.num[req] : 0;
    for (int i = 0; i < n; i++) {
      double t = n > 1 ? double(i) / (n - 1) : 0;
      double ang = from + (to - from) * t, rad = r0 + (r1 - r0) * t;
      double ar = ang * M_PI / 180.0;
      spots.push_back({cx + rad * std::sin(ar), cy - rad * std::cos(ar), ang + tilt});
    }
    emit(r, spots, a);
  } else if (key == "pyramid") {
    ShapeArgs a = shapeargs(r, w, 5, 0);
    if (!a.ok) return true;
    int rows = int(a.num[0]);
    for (int row = 0; row < rows; row++)
      for (int i = 0; i <= row; i++)
        spots.push_back({a.num[1] + (i - row / 2.0) * a.num[3], a.num[2] + row * a.num[4], 0});
    emit(r, spots, a);
  } else {
    return false;
  }
  return true;
}

// "kind 4 7 10-12 raven"
void kindline(Reader& r, const std::vector<std::string>& w) {
  int kind = w.size() >= 3 ? kindcode(w.back()) : 0;
  if (kind == 0) {
    r.error("'kind' needs slots and a kind");
    return;
  }
  for (size_t i = 1; i + 1 < w.size(); i++) {
    int lo = 0, hi = 0;
    size_t dash = w[i].find('-');
    bool ok = dash == std::string::npos
                  ? integer(w[i], lo) && (hi = lo, true)
                  : integer(w[i].substr(0, dash), lo) && integer(w[i].substr(dash + 1), hi);
    if (!ok || lo < 1 || hi < lo || hi > r.src.cards) {
      r.error("'" + w[i] + "' is not a slot listed so far (1.." + std::to_string(r.src.cards) +
              ")");
      continue;
    }
    for (int s = lo; s <= hi; s++) r.def.level_cardkind[s] = kind;
  }
}

// Positions: inside the layout and clear of the interface.
void checkplaces(Reader& r) {
  for (int j = 1; j <= r.src.cards && j <= LEVEL_SLOTS; j++) {
    int px = editortopixels(r.def.level_cardx[j]), py = editortopixels(r.def.level_cardy[j]);
    double x0, y0, x1, y1;
    cardbox(px, py, r.def.level_cardangle[j], x0, y0, x1, y1);
    std::string at = "card " + std::to_string(j) + " at (" + std::to_string(px) + ", " +
                     std::to_string(py) + ") pixels";
    if (r.def.level_cardx[j] <= 0) {
      r.error(r.src.slotline[j], at + ": x must be above 0 (0 or less is an empty slot)");
    } else if (x0 < 0 || x1 > 1440 || y0 < 0 || y1 > 1080) {
      r.error(r.src.slotline[j], at + " reaches outside the 1440 x 1080 layout");
    } else {
      for (int z = 0; z < interfacezonecount; z++) {
        const Zone& zone = interfacezones[z];
        if (x1 > zone.x0 && x0 < zone.x1 && y1 > zone.y0 && y0 < zone.y1) {
          r.error(r.src.slotline[j], at + " reaches into " + zone.name);
          break;
        }
      }
    }
  }
}

// The deal of a level as the checks see it: the layout placed, piles and layers worked out.
std::unique_ptr<Board> dealforchecks(const LevelDef& def) {
  std::unique_ptr<Board> b(new Board);
  DealParams d;
  d.maplevel = d.maxlevel = def.level;
  newboard(*b, def, d, 1);
  return b;
}

std::string slotlist(const std::vector<int>& slots) {
  std::string s;
  for (size_t i = 0; i < slots.size(); i++) s += (i ? ", " : "") + std::to_string(slots[i]);
  return s;
}

// The words a designer writes when a shape's cards must stay apart.
bool promisesnotouch(std::string comment) {
  for (char& c : comment) c = char(std::tolower(static_cast<unsigned char>(c)));
  return comment.find("do not touch") != std::string::npos ||
         comment.find("don't touch") != std::string::npos;
}

// Every shape whose comment says its cards do not touch is held to it.
void checkuntouching(Reader& r, const Board& b) {
  for (const Reader::Untouching& u : r.untouching)
    for (int k = u.first + 1; k <= u.last; k++)
      for (int s = u.first; s < k; s++) {
        const BoardCard &ck = b.card[k], &cs = b.card[s];
        if (!outlinesoverlap(cardoutline(ck.homex, ck.homey, ck.angle),
                             cardoutline(cs.homex, cs.homey, cs.angle)))
          continue;
        r.error(u.line, "cards " + std::to_string(s) + " and " + std::to_string(k) +
                            " of this shape touch, though its comment says they do not");
        k = u.last + 1;  // one error a shape
        break;
      }
}

}  // namespace

int overlapchaindepth(int l, std::vector<int>* chain) { return overlapchaindepth(leveldef(l), chain); }

int overlapchaindepth(const LevelDef& def, std::vector<int>* chain) {
  std::unique_ptr<Board> b = dealforchecks(def);
  // down[s]: the longest chain from s down through the cards it lies on; the cards are
  // visited bottom layer first, so every card below s is done before s.
  int down[BOARD_SLOTS + 1] = {}, next[BOARD_SLOTS + 1] = {};
  int top = 0;
  for (int layer = 1; layer <= BOARD_SLOTS; layer++)
    for (int s = 1; s <= BOARD_SLOTS; s++) {
      if (b->card[s].value <= 0 || b->card[s].layer != layer) continue;
      down[s] = 1;
      for (int t = 1; t <= BOARD_SLOTS; t++)
        if (t != s && (b->above[t] & bit(s)) && down[t] + 1 > down[s]) down[s] = down[t] + 1, next[s] = t;
      if (down[s] > down[top]) top = s;
    }
  if (chain) {
    chain->clear();
    for (int s = top; s; s = next[s]) chain->push_back(s);
  }
  return down[top];
}

namespace {

// What the deal makes of the layout: every card drawn over another must cover it (a card
// listed later that overlaps an earlier one lies on a higher layer), every card dealt face
// down is covered at the start, and every card can be reached: its obstacle's tool lies
// where it can be taken without that obstacle gone first.
void checkdeal(Reader& r) {
  std::unique_ptr<Board> dealt = dealforchecks(r.def);
  const Board& b = *dealt;
  const int n = r.src.cards;
  CardOutline outline[LEVEL_SLOTS + 1];
  for (int s = 1; s <= n; s++) outline[s] = cardoutline(b.card[s].homex, b.card[s].homey, b.card[s].angle);
  for (int k = 2; k <= n; k++)
    for (int s = 1; s < k; s++) {
      if (!outlinesoverlap(outline[k], outline[s])) continue;
      if (b.card[k].layer > b.card[s].layer) continue;
      r.error(r.src.slotline[k],
              "card " + std::to_string(k) + " lies over card " + std::to_string(s) +
                  " (line " + std::to_string(r.src.slotline[s]) + ") but the deal puts it on layer " +
                  std::to_string(b.card[k].layer) + ", not above layer " +
                  std::to_string(b.card[s].layer) +
                  ": it joins the pile of the last earlier card it overlaps");
      break;
    }
  int open = 0;
  for (int s = 1; s <= n; s++) {
    const BoardCard& c = b.card[s];
    if (isordinary(c.value) && c.obstacle == OBSTACLE_NONE) open++;
    if (isordinary(c.value) && c.obstacle == OBSTACLE_NONE && c.faceup == 0 &&
        (b.above[s] & ~bit(s)) == 0)
      r.error(r.src.slotline[s], "card " + std::to_string(s) +
                                     " is dealt face down (covered) but nothing lies on it");
  }
  if (r.def.level_cardscovered > open)
    r.error("covered " + std::to_string(r.def.level_cardscovered) + " is more than the " +
            std::to_string(open) + " ordinary cards without an obstacle");

  // Which cards can ever be taken: a card whose covering cards can all be taken, and whose
  // obstacle's tool (two chain cutters for a double chain) can be taken without it.
  uint64_t takeable = 0;
  int tools[17] = {};  // takeable tools by kind
  for (bool grew = true; grew;) {
    grew = false;
    for (int s = 1; s <= n; s++) {
      if (takeable & bit(s)) continue;
      const BoardCard& c = b.card[s];
      if ((b.above[s] & ~bit(s) & ~takeable) != 0) continue;
      if ((c.obstacle == OBSTACLE_RAVEN && tools[KIND_CANNON] == 0) ||
          (c.obstacle == OBSTACLE_JUNGLE && tools[KIND_MACHETE] == 0) ||
          (c.obstacle == OBSTACLE_CHAIN && tools[KIND_CHAINCUTTER] == 0) ||
          (c.obstacle == OBSTACLE_DOUBLECHAIN && tools[KIND_CHAINCUTTER] < 2))
        continue;
      takeable |= bit(s);
      tools[r.def.level_cardkind[s]]++;
      grew = true;
    }
  }
  for (int s = 1; s <= n; s++)
    if (!(takeable & bit(s)))
      r.error(r.src.slotline[s], "card " + std::to_string(s) +
                                     " can never be taken: its obstacle's tool lies out of "
                                     "reach (under it, or missing)");

  checkuntouching(r, b);
  std::vector<int> chain;
  int depth = overlapchaindepth(r.def, &chain);
  if (depth > MAX_CHAIN_DEPTH)
    r.error(r.src.slotline[chain.front()],
            "cards " + slotlist(chain) + " lie each on the one before: a chain of " +
                std::to_string(depth) + ", deeper than " + std::to_string(MAX_CHAIN_DEPTH) +
                " (it can only be cleared in one order)");
}

bool gridline(Reader& r, const std::vector<std::string>& w, int layer, int row) {
  if (w.size() != GRID_W) {
    r.error("a grid row needs 20 codes");
    return false;
  }
  int(*grid)[16] = layer == 1 ? r.def.level_grid1 : layer == 2 ? r.def.level_grid2 : r.def.level_grid3;
  for (int x = 1; x <= GRID_W; x++) {
    int v = 0;
    bool known = integer(w[x - 1], v) &&
                 (layer == 1 ? groundcode(v) : layer == 2 ? chaincode(v) : dressingcode(v));
    if (!known) {
      r.error("column " + std::to_string(x) + ": '" + w[x - 1] + "' is no layer-" +
              std::to_string(layer) + " code");
      v = 0;
    }
    if (layer > 1 && v > 1 && !iscell(r.def.level_grid1[x][row]))
      r.error("column " + std::to_string(x) + ": layer " + std::to_string(layer) +
              " dresses a place that holds no cell");
    grid[x][row] = v;
  }
  return true;
}

// A cell whose item may be swapped: not under a block, not chained.
bool swappable(const LevelDef& d, int x, int y) {
  return x >= 1 && x <= GRID_W && y >= 1 && y <= GRID_H && iscell(d.level_grid1[x][y]) &&
         d.level_grid2[x][y] <= 1 && d.level_grid3[x][y] != 2 && d.level_grid3[x][y] != 4;
}

// Columns: a single missing cell between two cells splits a column for no reason a player
// can see (items stop above it and new ones enter below it).
void checkcolumns(Reader& r) {
  for (int y = 2; y < GRID_H; y++)
    for (int x = 1; x <= GRID_W; x++)
      if (!iscell(r.def.level_grid1[x][y]) && iscell(r.def.level_grid1[x][y - 1]) &&
          iscell(r.def.level_grid1[x][y + 1]))
        r.error(r.gridline[1][y], "column " + std::to_string(x) +
                                      ": a gap of one cell between two cells splits the column");
}

// The board as the game sets it up: every chain, block and drop item the grid shows is
// there, and no cell starts empty. (The set-up deletes the items below a stone or a chain
// down to the column's floor, chained and dressed ones among them.)
void checksetup(Reader& r) {
  std::unique_ptr<M3Board> b(new M3Board);
  m3prepare(*b, r.def, M3Carry{}, 1);
  for (int x = 1; x <= GRID_W; x++)
    for (int y = 1; y <= GRID_H; y++) {  // the topmost fault of each column
      if (!iscell(r.def.level_grid1[x][y])) continue;
      int px = x * 72, py = y * 72 - 20, type = 0, chain = 0;
      for (int i = 1; i <= M3_SLOTS; i++) {
        const M3Item& it = b->item[i];
        if (it.x == px && it.y == py && isboarditem(it.type)) type = it.type, chain = it.chain;
      }
      int h = r.def.level_grid2[x][y], o = r.def.level_grid3[x][y];
      int want = o == 2 ? ITEM_STONE : o == 4 ? ITEM_WOOD : o >= 10 ? o + 3 : 0;
      const char* what = nullptr;
      int line = r.gridline[1][y];
      if (h > 1 && (type == 0 || chain != h - 1)) what = "deletes the chained item", line = r.gridline[2][y];
      else if (want && type != want) what = "deletes the block or drop item", line = r.gridline[3][y];
      else if (type == 0) what = "leaves the cell empty";
      if (!what) continue;
      r.error(line, "column " + std::to_string(x) + ": the set-up " + what +
                        " (a stone or chain higher in the column empties the cells below it "
                        "down to the floor): put stones and chains at the foot of their column");
      break;
    }
}

void checkmatch3(Reader& r, bool stars) {
  int cells = 0, zombies = 0, ground = 0;
  bool swap = false;
  for (int x = 1; x <= GRID_W; x++)
    for (int y = 1; y <= GRID_H; y++) {
      int g = r.def.level_grid1[x][y];
      cells += iscell(g);
      zombies += g >= 100;
      ground += g == 3 || g == 4 || g == 5 || g == 7;
      swap |= swappable(r.def, x, y) && (swappable(r.def, x + 1, y) || swappable(r.def, x, y + 1));
    }
  if (!stars) r.error("a match-three level without stars");
  if (r.def.level_m3movelimit < 1) r.error("a match-three level without a move limit");
  if (stars && r.def.level_m3star2moves > r.def.level_m3movelimit)
    r.error("the two-star moves exceed the move limit");
  if (!swap) r.error("a match-three grid without a playable cell (two neighbouring cells to swap)");
  if (cells > 200) r.error("more than 200 cells");
  if (zombies > 20) r.error("more than 20 zombies");
  if (r.def.level_m3goal > 0 && zombies == 0) r.error("a goal of orders but no zombie on the grid");
  if (r.def.level_m3goal == 0 && ground == 0)
    r.error("no goal and no ground to clear: the level would be won at once");
  checkcolumns(r);
  if (cells <= 200) checksetup(r);
}

}  // namespace

bool readtextfile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

std::string levelsourcepath(const std::string& dir, int level) {
  char name[16];
  snprintf(name, sizeof name, "%03d.txt", level);
  return dir + "/" + name;
}

bool compilelevel(LevelDef& def, LevelSource& src, int l, const std::string& path,
                  const std::string& text, std::vector<SourceError>& errors) {
  def = LevelDef{};
  def.level = l;
  src = LevelSource{};
  src.path = path;
  Reader r{def, path, errors, src, 0, {}, {}};
  size_t before = errors.size();
  std::istringstream in(text);
  std::string raw;
  int gridlayer = 0, gridrow = 0, type = 0;
  std::vector<int> loosepromises;  // comment lines that promise cards do not touch
  bool stars = false, layers[4] = {};
  while (std::getline(in, raw)) {
    r.lineno++;
    size_t comment = raw.find('#');
    std::string line = raw.substr(0, comment);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) {
      if (comment != std::string::npos && promisesnotouch(raw.substr(comment)))
        loosepromises.push_back(r.lineno);
      continue;
    }
    if (gridlayer > 0) {  // a row of a match-three layer
      r.gridline[gridlayer][gridrow + 1] = r.lineno;
      if (gridline(r, w, gridlayer, gridrow + 1)) gridrow++;
      if (gridrow == GRID_H) gridlayer = 0;
      continue;
    }
    const std::string& key = w[0];
    auto needs = [&](size_t n) {
      if (w.size() == n + 1) return true;
      r.error("'" + key + "' needs " + std::to_string(n) + " values");
      return false;
    };
    auto forsolitaire = [&]() {
      if (type == LEVEL_SOLITAIRE) return true;
      r.error("'" + key + "' belongs to a solitaire level (after 'type solitaire')");
      return false;
    };
    auto formatch3 = [&]() {
      if (type == LEVEL_MATCH3) return true;
      r.error("'" + key + "' belongs to a match-three level (after 'type match3')");
      return false;
    };
    int a = 0, b = 0, c = 0;
    if (key == "name") {
      src.name = line.substr(line.find("name") + 4);
      src.name.erase(0, src.name.find_first_not_of(" \t"));
      src.name.erase(src.name.find_last_not_of(" \t\r") + 1);
    } else if (key == "type" && needs(1)) {
      type = w[1] == "solitaire" ? LEVEL_SOLITAIRE
             : w[1] == "match3"  ? LEVEL_MATCH3
             : w[1] == "room"    ? LEVEL_ROOM
                                 : 0;
      if (type == 0) r.error("unknown level type '" + w[1] + "' (solitaire, match3 or room)");
      def.leveltype = src.type = type;
    } else if (key == "covered" && forsolitaire() && needs(1)) {
      if (!integer(w[1], a) || a < 0 || a > LEVEL_SLOTS) r.error("covered count");
      def.level_cardscovered = a;
    } else if (key == "stars" && type == LEVEL_SOLITAIRE && needs(3)) {
      if (!integer(w[1], a) || !integer(w[2], b) || !integer(w[3], c) || a < 0 || a > b ||
          b > c)
        r.error("stars need 0 <= three-star <= two-star <= one-star cards left");
      def.level_star3cards = a, def.level_star2cards = b, def.level_star1cards = c;
      stars = true;
      src.starsline = r.lineno;
    } else if (key == "stars" && type == LEVEL_MATCH3 && needs(2)) {
      if (!integer(w[1], a) || !integer(w[2], b) || a < 1 || a > b)
        r.error("stars need 1 <= three-star <= two-star moves");
      def.level_m3star3moves = a, def.level_m3star2moves = b;
      stars = true;
    } else if (key == "stars" && type != LEVEL_SOLITAIRE && type != LEVEL_MATCH3) {
      r.error("'stars' after the level's type (solitaire or match3)");
    } else if (key == "aim" && forsolitaire() && needs(3)) {
      if (!integer(w[1], a) || !integer(w[2], b) || !integer(w[3], c) || c < 0 || b < c ||
          a < b || a > 100)
        r.error("aim needs 100 >= one-star >= two-star >= three-star percent");
      src.aim[0] = a, src.aim[1] = b, src.aim[2] = c;
      src.hasaim = true;
    } else if (key == "goal" && formatch3() && needs(1)) {
      if (!integer(w[1], a) || a < 0) r.error("goal");
      def.level_m3goal = a;
    } else if (key == "movelimit" && formatch3() && needs(1)) {
      if (!integer(w[1], a) || a < 1) r.error("move limit");
      def.level_m3movelimit = a;
    } else if ((key == "layer1" || key == "layer2" || key == "layer3") && formatch3() &&
               needs(0)) {
      gridlayer = key[5] - '0';
      if (layers[gridlayer]) r.error("a second " + key);
      if (gridlayer > 1 && !layers[1]) r.error(key + " before layer1");
      layers[gridlayer] = true;
      gridrow = 0;
    } else if (key == "room" && needs(1)) {
      if (type != LEVEL_ROOM) r.error("'room' belongs to a room level (after 'type room')");
      if (w[1] != "wreck" && w[1] != "cablecar") r.error("room wreck or room cablecar");
      src.room = w[1];
    } else if (key == "kind") {
      if (forsolitaire()) kindline(r, w);
    } else if (key == "card" || key == "row" || key == "arc" || key == "spiral" ||
               key == "pyramid") {
      int first = src.cards + 1;
      if (forsolitaire()) shapeline(r, w);
      if (comment != std::string::npos && promisesnotouch(raw.substr(comment)) &&
          src.cards > first)
        r.untouching.push_back({r.lineno, first, std::min(src.cards, int(LEVEL_SLOTS))});
      continue;
    } else if (key != "type" && key != "covered" && key != "stars" && key != "aim" &&
               key != "goal" && key != "movelimit" && key != "room" &&
               key.compare(0, 5, "layer") != 0) {
      r.error("unknown line '" + key + "'");
    }
  }
  if (gridlayer > 0) r.error("a grid layer ends early");
  if (type == 0) r.error("no type");
  const bool parsed = errors.size() == before;  // the layout checks need a whole layout
  if (type == LEVEL_SOLITAIRE) {
    if (src.cards == 0) r.error("a solitaire level without cards");
    if (!stars) r.error("a solitaire level without stars");
    // A promise the compiler cannot hold a shape to is no promise.
    for (int line : loosepromises)
      r.error(line, "'do not touch' on a line of its own names no cards: say it on the line "
                    "of the shape whose cards it means, where it is checked");
    if (stars && src.cards > 0 && def.level_star1cards >= src.cards)
      r.error(src.starsline, "one star for " + std::to_string(def.level_star1cards) +
                                 " cards left of " + std::to_string(src.cards) +
                                 ": the level could not be lost");
    if (parsed && src.cards >= 1 && src.cards <= LEVEL_SLOTS) {
      size_t placed = errors.size();
      checkplaces(r);
      if (errors.size() == placed) checkdeal(r);
    }
  }
  if (type == LEVEL_MATCH3) {
    for (int k = 1; k <= 3; k++)
      if (!layers[k]) r.error("layer" + std::to_string(k) + " is missing");
    if (errors.size() == before) checkmatch3(r, stars);
  }
  if (type == LEVEL_ROOM && src.room.empty()) r.error("a room level names its room");
  return errors.size() == before;
}

bool compilelevelsource(int l, const std::string& path, const std::string& text,
                        std::vector<SourceError>& errors) {
  LevelDef def;
  LevelSource src;
  bool ok = compilelevel(def, src, l, path, text, errors);
  storeleveldef(l, def);
  levelsource[l] = src;
  return ok;
}

void checklevels(std::vector<SourceError>& errors) {
  std::vector<int> rooms;
  for (int l = 1; l <= LEVELS; l++)
    if (leveltype[l] == LEVEL_ROOM) rooms.push_back(l);
  if (rooms.size() != 2) {
    errors.push_back({"content/levels", 0,
                      "the game has two adventure rooms, the levels hold " +
                          std::to_string(rooms.size())});
    return;
  }
  const char* order[2] = {"wreck", "cablecar"};
  for (int i = 0; i < 2; i++)
    if (levelsource[rooms[i]].room != order[i])
      errors.push_back({levelsource[rooms[i]].path, 0,
                        std::string("room ") + std::to_string(i + 1) +
                            " of the file is the " + order[i] + " (the game numbers rooms in "
                            "file order)"});
}

bool compilelevels(const std::string& dir, std::vector<SourceError>& errors) {
  clearlevels();
  size_t before = errors.size();
  for (int l = 1; l <= LEVELS; l++) {
    std::string path = levelsourcepath(dir, l), text;
    if (!readtextfile(path, text)) {
      errors.push_back({path, 0, "missing"});
      continue;
    }
    compilelevelsource(l, path, text, errors);
  }
  checklevels(errors);
  return errors.size() == before;
}
