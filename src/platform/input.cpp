// The input state both backends feed, the queries the game makes, and the script player and
// recorder that make every session replayable.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {
struct InputState {
  bool held[PK_COUNT] = {};
  int hits[PK_COUNT] = {};
  bool button[3] = {};
  int buttonhits[3] = {};
  int mx = 0, my = 0;       // window pixels
  bool virtualset = false;  // the last move came in virtual pixels: vx, vy hold it exactly
  int vx = 0, vy = 0;
  std::deque<int> chars;
  bool close = false;
  std::deque<int> events;
  // Gamepads: the buttons held on any of them, the sticks of the one used last.
  bool padheld[PB_COUNT] = {};
  int padhits[PB_COUNT] = {};
  int axis[PA_COUNT] = {};
  std::map<int, std::string> pads;  // id -> name, of those connected
  int padinuse = -1;                // the pad that gave the last pad input
  std::string lastpadname;
};
InputState in;
int frame = 0;
float scalex = 1, scaley = 1;  // window pixels per virtual pixel

// The script being played.
std::multimap<int, std::string> script;  // frame -> event line
int scriptend = 0;                       // the frame of the loaded script's last event
ScriptHeader header;                     // of the loaded script
bool marked = false;                     // a "mark" line was played and not taken yet
std::map<int, int> replayticks;          // timer -> the ticks its last "ticks" line gave
std::map<int, int> ticksatend;           // timer -> the machine's ticks once the script ended

// The recording being written.
FILE* recorder = nullptr;
bool recordvirtual = false;  // a recording: the pointer in virtual pixels, the timers' ticks
int recvx = -1, recvy = -1;  // the pointer as the replay will have it
float recscalex = 0, recscaley = 0;
std::map<int, int> recticks;  // timer -> the ticks last written
long recbytes = 0, reclimit = 0;  // written so far; 0: no limit

const char* const kHeaderFirst = "# Marrowdeck recording";
// A kept run stops recording at this size (some hours of play): three of them stay small
// beside the profiles.
const long kLastRunLimit = 16L << 20;

const char* keynames[PK_COUNT] = {
    "none", "escape", "enter", "space", "backspace", "tab", "delete", "left", "right", "up",
    "down", "home", "end", "shift", "ctrl", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8",
    "f9", "f10", "f11", "f12", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4",
    "5", "6", "7", "8", "9"};

const char* padbuttonnames[PB_COUNT] = {"none", "a",  "b",  "x",    "y",     "back",
                                        "guide", "start", "leftstick", "rightstick", "lb",
                                        "rb",    "up",    "down", "left", "right"};
const char* axisnames[PA_COUNT] = {"leftx", "lefty", "rightx", "righty", "lt", "rt"};

// The pad in use lets go of everything: nothing it held may go on acting after it is gone.
void releasepad() {
  for (int b = 0; b < PB_COUNT; b++) in.padheld[b] = false;
  for (int a = 0; a < PA_COUNT; a++) in.axis[a] = 0;
}

void record(const std::string& line) {
  if (!recorder) return;
  int n = fprintf(recorder, "%d %s\n", frame, line.c_str());
  recbytes += n > 0 ? n : 0;
  if (reclimit > 0 && recbytes > reclimit) {
    fprintf(recorder, "# the recording stops here: it has grown too long\n");
    input_stoprecord();
  }
}

int tovirtual(int w, float scale) { return int(w * 1.0 / scale); }

// A recording writes the pointer once a frame, where the game will read it, and only when
// the replay would otherwise hold it elsewhere.
void recordpointer() {
  if (!recorder || !recordvirtual) return;
  if (scalex != recscalex || scaley != recscaley) {
    // The window's pixels mean other places now; at the start both runs have the pointer
    // at 0, 0 whatever the scale.
    if (recscalex != 0) recvx = recvy = -1;
    recscalex = scalex, recscaley = scaley;
  }
  int x = input_virtualx(), y = input_virtualy();
  if (x == recvx && y == recvy) return;
  recvx = x, recvy = y;
  record("move " + std::to_string(x) + " " + std::to_string(y));
}

bool scriptover() { return script.empty() && frame > scriptend; }

void parseheaderline(const std::string& line) {
  std::istringstream ss(line.substr(1));
  std::string key;
  ss >> key;
  if (key == "version") ss >> header.version;
  else if (key == "seed") header.seeded = bool(ss >> header.seed);
  else if (key == "window") ss >> header.windoww >> header.windowh;
  else if (key == "area") ss >> header.areaw >> header.areah;
  else if (key == "clock") header.recordedclock = true;
  else if (key == "display") {
    std::string kind;
    ss >> kind;
    if (kind == "window") header.fullscreen = 0;
    if (kind == "fullscreen" && (ss >> header.mode)) header.fullscreen = 1;
  }
}
}  // namespace

const char* plat_keyname(int key) {
  return key > 0 && key < PK_COUNT ? keynames[key] : keynames[0];
}
int plat_keybyname(const std::string& name) {
  for (int k = 1; k < PK_COUNT; k++)
    if (name == keynames[k]) return k;
  return PK_NONE;
}
const char* plat_padbuttonname(int b) {
  return b > 0 && b < PB_COUNT ? padbuttonnames[b] : padbuttonnames[0];
}
int plat_padbuttonbyname(const std::string& name) {
  for (int b = 1; b < PB_COUNT; b++)
    if (name == padbuttonnames[b]) return b;
  return PB_NONE;
}
const char* plat_padaxisname(int a) { return a >= 0 && a < PA_COUNT ? axisnames[a] : "none"; }
int plat_padaxisbyname(const std::string& name) {
  for (int a = 0; a < PA_COUNT; a++)
    if (name == axisnames[a]) return a;
  return -1;
}

// Every event is recorded, even one that changes nothing here (a key let go after the game
// flushed the keyboard), so that a recording is the session as it happened.
void input_key(int key, bool down) {
  if (key <= 0 || key >= PK_COUNT) return;
  record(std::string(down ? "keydown " : "keyup ") + keynames[key]);
  if (in.held[key] == down) return;
  in.held[key] = down;
  if (down) in.hits[key]++;
}
void input_mousebutton(int b, bool down) {
  if (b < 1 || b > 2) return;
  record((down ? "down " : "up ") + std::to_string(b));
  if (in.button[b] == down) return;
  in.button[b] = down;
  if (down) in.buttonhits[b]++;
}
void input_mousemove(int x, int y) {
  if (x == in.mx && y == in.my && !in.virtualset) return;
  in.mx = x;
  in.my = y;
  in.virtualset = false;
  if (!recordvirtual) record("move " + std::to_string(x) + " " + std::to_string(y));
}
void input_virtualmove(int x, int y) {
  if (in.virtualset && x == in.vx && y == in.vy) return;
  in.virtualset = true;
  in.vx = x, in.vy = y;
  in.mx = input_towindow(x, scalex);
  in.my = input_towindow(y, scaley);
  if (!recordvirtual) record("move " + std::to_string(in.mx) + " " + std::to_string(in.my));
}
void input_char(int c) {
  record("char " + std::to_string(c));
  in.chars.push_back(c);
}
void input_close() {
  record("close");
  in.close = true;
}
void input_event(int e) {
  record(e == PE_SUSPEND ? "suspend" : "resume");
  in.events.push_back(e);
}
int input_frame() { return frame; }

void input_padadded(int id, const std::string& name) {
  record("padadd " + std::to_string(id) + " " + name);
  in.pads[id] = name;
  in.lastpadname = name;
  in.events.push_back(PE_PADADDED);
}
void input_padremoved(int id) {
  record("padremove " + std::to_string(id));
  if (!in.pads.erase(id)) return;
  bool inuse = id == in.padinuse;
  if (inuse) {
    in.padinuse = -1;
    releasepad();
  }
  in.events.push_back(inuse ? PE_PADLOST : PE_PADREMOVED);
}
void input_padbutton(int id, int b, bool down) {
  if (b <= 0 || b >= PB_COUNT) return;
  record(std::string(down ? "paddown " : "padup ") + std::to_string(id) + " " +
         padbuttonnames[b]);
  if (!in.pads.count(id)) return;  // a pad the game was never told of
  in.padinuse = id;
  if (in.padheld[b] == down) return;
  in.padheld[b] = down;
  if (down) in.padhits[b]++;
}
void input_padaxis(int id, int a, int value) {
  if (a < 0 || a >= PA_COUNT) return;
  value = std::max(-32768, std::min(32767, value));
  record("padaxis " + std::to_string(id) + " " + axisnames[a] + " " + std::to_string(value));
  if (!in.pads.count(id)) return;
  if (id != in.padinuse) {
    // Another pad takes over: the sticks are its own from now on.
    for (int i = 0; i < PA_COUNT; i++) in.axis[i] = 0;
    in.padinuse = id;
  }
  in.axis[a] = value;
}

void input_setpointerscale(float sx, float sy) {
  if (sx > 0) scalex = sx;
  if (sy > 0) scaley = sy;
}
int input_virtualx() { return in.virtualset ? in.vx : tovirtual(in.mx, scalex); }
int input_virtualy() { return in.virtualset ? in.vy : tovirtual(in.my, scaley); }

int input_towindow(int v, float scale) {
  int real = int(v * scale);
  for (int r = real - 1; r <= real + 2; r++)
    if (tovirtual(r, scale) == v) return r;
  return real;
}

void input_scriptline(const std::string& line) {
  std::istringstream ss(line);
  std::string ev;
  ss >> ev;
  int a = 0, b = 0;
  std::string name;
  if (ev == "move" && (ss >> a >> b)) {
    if (header.present) input_virtualmove(a, b);
    else input_mousemove(a, b);
  } else if (ev == "down" && (ss >> a)) input_mousebutton(a, true);
  else if (ev == "up" && (ss >> a)) input_mousebutton(a, false);
  else if (ev == "keydown" && (ss >> name)) input_key(plat_keybyname(name), true);
  else if (ev == "keyup" && (ss >> name)) input_key(plat_keybyname(name), false);
  else if (ev == "char" && (ss >> a)) input_char(a);
  else if (ev == "close") input_close();
  else if (ev == "suspend") input_event(PE_SUSPEND);
  else if (ev == "resume") input_event(PE_RESUME);
  else if (ev == "padadd" && (ss >> a)) {
    std::getline(ss >> std::ws, name);
    input_padadded(a, name);
  } else if (ev == "padremove" && (ss >> a)) input_padremoved(a);
  else if (ev == "paddown" && (ss >> a >> name)) input_padbutton(a, plat_padbuttonbyname(name), true);
  else if (ev == "padup" && (ss >> a >> name)) input_padbutton(a, plat_padbuttonbyname(name), false);
  else if (ev == "padaxis" && (ss >> a >> name >> b)) input_padaxis(a, plat_padaxisbyname(name), b);
  else if (ev == "ticks" && (ss >> a >> b)) replayticks[a] = b;
  else if (ev == "mark") marked = true;
}

std::string input_headertext(const ScriptHeader& h) {
  std::string s = std::string(kHeaderFirst) + "\n";
  s += "# version " + h.version + "\n";
  s += "# seed " + std::to_string(h.seed) + "\n";
  s += "# window " + std::to_string(h.windoww) + " " + std::to_string(h.windowh) + "\n";
  s += h.fullscreen == 1 ? "# display fullscreen " + std::to_string(h.mode) + "\n"
                         : std::string("# display window\n");
  s += "# area " + std::to_string(h.areaw) + " " + std::to_string(h.areah) + "\n";
  s += "# clock recorded\n";
  return s;
}

bool input_loadscript(const std::string& file) {
  std::ifstream f(file);
  if (!f) return false;
  std::string line;
  bool first = true, inheader = false;
  while (std::getline(f, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) inheader = header.present = line == kHeaderFirst;
    first = false;
    if (!line.empty() && line[0] == '#') {
      if (inheader) parseheaderline(line);
      continue;
    }
    inheader = false;
    std::istringstream ss(line);
    int at;
    if (line.empty() || !(ss >> at)) continue;
    std::string rest;
    std::getline(ss, rest);
    script.emplace(at, rest);
    scriptend = std::max(scriptend, at);
  }
  return true;
}

const ScriptHeader& input_scriptheader() { return header; }

void input_playscript() {
  auto range = script.equal_range(frame);
  for (auto it = range.first; it != range.second; ++it) input_scriptline(it->second);
  script.erase(range.first, range.second);
}

bool input_startrecord(const std::string& file, const std::string& head) {
  input_stoprecord();
  recorder = fopen(file.c_str(), "w");
  if (!recorder) return false;
  setvbuf(recorder, nullptr, _IOLBF, 0);
  recordvirtual = !head.empty();
  recvx = input_virtualx(), recvy = input_virtualy();
  recscalex = recscaley = 0;
  recticks.clear();
  recbytes = 0;
  reclimit = 0;
  if (recordvirtual) fputs(head.c_str(), recorder);
  return true;
}

void input_stoprecord() {
  if (recorder) fclose(recorder);
  recorder = nullptr;
  recordvirtual = false;
}

bool input_startlastrun(const std::string& folder, int keep, const std::string& head,
                        const std::vector<std::string>& startfiles) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto place = [&](int i) { return fs::path(folder) / std::to_string(i); };
  fs::remove_all(place(keep), ec);
  for (int i = keep - 1; i >= 1; i--)
    if (fs::exists(place(i), ec)) fs::rename(place(i), place(i + 1), ec);
  fs::remove_all(place(1), ec);
  if (!fs::create_directories(place(1), ec)) return false;
  for (const std::string& f : startfiles)
    if (fs::is_regular_file(f, ec))
      fs::copy_file(f, place(1) / fs::path(f).filename(), fs::copy_options::overwrite_existing,
                    ec);
  if (!input_startrecord((place(1) / "input.txt").string(), head)) return false;
  reclimit = kLastRunLimit;
  return true;
}

int input_timerticks(int timer, int ticks) {
  if (header.recordedclock) {
    // The recorded ticks while the recording lasts; after its end the machine's go on from
    // where the recording left them.
    int recorded = replayticks.count(timer) ? replayticks[timer] : 0;
    if (!scriptover()) {
      ticks = recorded;
    } else {
      if (!ticksatend.count(timer)) ticksatend[timer] = ticks;
      ticks = recorded + ticks - ticksatend[timer];
    }
  }
  if (recorder && recordvirtual) {
    auto it = recticks.find(timer);
    if (it == recticks.end() ? ticks != 0 : it->second != ticks) {
      recticks[timer] = ticks;
      record("ticks " + std::to_string(timer) + " " + std::to_string(ticks));
    }
  }
  return ticks;
}

void input_beginframe() { frame++; }
void input_endframe() { recordpointer(); }

void input_reset() {
  in = InputState();
  frame = 0;
  scalex = scaley = 1;
  script.clear();
  scriptend = 0;
  header = ScriptHeader();
  marked = false;
  replayticks.clear();
  ticksatend.clear();
}

int input_scriptend() { return scriptend; }
bool input_takemark() {
  bool m = marked;
  marked = false;
  return m;
}

// ---- what the game asks ----

void plat_pumpinput() {
  input_beginframe();
  input_playscript();
  g_backend->pumpinput();
  input_endframe();
}
bool plat_keydown(int key) { return key > 0 && key < PK_COUNT && in.held[key]; }
int plat_keyhits(int key) {
  if (key <= 0 || key >= PK_COUNT) return 0;
  int n = in.hits[key];
  in.hits[key] = 0;
  return n;
}
void plat_flushkeys() {
  for (int k = 0; k < PK_COUNT; k++) in.held[k] = false, in.hits[k] = 0;
  for (int b = 0; b < PB_COUNT; b++) in.padheld[b] = false, in.padhits[b] = 0;
}
int plat_mousex() { return in.mx; }
int plat_mousey() { return in.my; }
bool plat_mousedown(int b) { return b >= 1 && b <= 2 && in.button[b]; }
int plat_mousehits(int b) {
  if (b < 1 || b > 2) return 0;
  int n = in.buttonhits[b];
  in.buttonhits[b] = 0;
  return n;
}
void plat_movemouse(int x, int y) {
  in.mx = x;
  in.my = y;
  in.virtualset = false;
  // The replay moves the pointer there too: a recording need not.
  if (recordvirtual && scalex == recscalex && scaley == recscaley)
    recvx = tovirtual(x, scalex), recvy = tovirtual(y, scaley);
  g_backend->movemouse(x, y);
}
void plat_showpointer(bool show) { g_backend->showpointer(show); }
int plat_getchar() {
  if (in.chars.empty()) return 0;
  int c = in.chars.front();
  in.chars.pop_front();
  return c;
}
bool plat_closerequested() {
  bool c = in.close;
  in.close = false;
  return c;
}
int plat_pollevent() {
  if (in.events.empty()) return PE_NONE;
  int e = in.events.front();
  in.events.pop_front();
  return e;
}
bool plat_paddown(int b) { return b > 0 && b < PB_COUNT && in.padheld[b]; }
int plat_padhits(int b) {
  if (b <= 0 || b >= PB_COUNT) return 0;
  int n = in.padhits[b];
  in.padhits[b] = 0;
  return n;
}
int plat_padaxis(int a) { return a >= 0 && a < PA_COUNT ? in.axis[a] : 0; }
int plat_padcount() { return int(in.pads.size()); }
std::string plat_padname() { return in.lastpadname; }
int plat_addpadmappings(const std::string& file) { return g_backend->addpadmappings(file); }
