// A match-three board as one value: the cells on their 72-pixel grid with their grounds, the
// items lying on them, the swap and the match in progress, the zombies' orders with the
// items flying to them, the angry walkers, the move count and the result, and the board's
// own random generator.
//
// These routines hold the rules only: no drawing, sound or platform. m3frame runs one frame
// of the board in the order the level screen runs it; the screen draws what the tables hold
// and turns the events the board records into sounds and effects. Visual counters that live
// in the tables (the landing bounce, the shake, the hint wobble, the highlights) are advanced
// here too, because the rules read some of them (an item's age decides when a stray item is
// removed). The board is copied to and from the player's save tables in match3/m3save.h.
#pragma once

#include <cstdint>

#include "rng.h"
#include "solitaire/levels.h"

enum {
  M3_SLOTS = 200,      // cell and item slots 1..200
  M3_PITCH = 72,       // the grid's pitch in pixels
  M3_COLS = 20, M3_ROWS = 15,
  M3_ORDERS = 20,      // order slots 1..20
  M3_PLACES = 16,      // item places 1..16 of an order
  M3_WALKERS = 100,    // walker slots 1..100
  M3_EVENTS = 512,
  M3_FLIGHT = 50,      // frames an item flies from its match to the zombie's bubble
  M3_COINPOSITIONS = 50,
  M3_ITEMWORDS = (M3_SLOTS + 64) / 64,  // 64-bit words for a set of item slots 0..200
  // The board's own pixels: the layout is 1440 wide, whatever the window; the screen draws it
  // `boardxoff` pixels in. A walker starts towards the far side of the layout and is gone
  // 300 pixels past the edge of the widest screen (1920, the layout 240 pixels in), so that
  // what walkers do to the board does not depend on the window.
  M3_LAYOUT_W = 1440, M3_LAYOUT_H = 1080,
  M3_WALKER_GONE = 300 + (1920 - M3_LAYOUT_W) / 2
};

// Item types. Only the colours 1..5 form lines.
enum {
  ITEM_NONE = 0,
  ITEM_COLOURS = 5,
  ITEM_ALTCOLOUR5 = 6,  // the picture of colour 5 on even levels (never on the board)
  ITEM_STONE = 7,
  ITEM_WOOD = 8,
  ITEM_BOMB = 10,
  ITEM_DROPFIRST = 13, ITEM_DROPLAST = 16,
  ITEM_FLOOR = 999      // invisible marker below the bottom cell of a column part
};
// Grounds (cellkind).
enum { GROUND_PLAIN = 0, GROUND_MOSS = 1, GROUND_LAVA = 2, GROUND_OIL = 3, GROUND_SAND = 4,
       GROUND_FIVE = 5 };
// Covers (cellcover).
enum { COVER_NONE = 0, COVER_STONE = 1, COVER_WOOD = 3 };
// Order codes: n = code mod 100 wanted items; 100.. normal, 200.. impatient, 300.. armoured.
enum { ORDER_NORMAL = 100, ORDER_IMPATIENT = 200, ORDER_ARMOURED = 300, ORDER_ARMOUR = 4 };
enum { M3_RUNNING = 0, M3_WON = 1, M3_LOST = 2 };

inline bool iscolour(int t) { return t >= 1 && t <= ITEM_COLOURS; }
inline bool isdropitem(int t) { return t >= ITEM_DROPFIRST && t <= 18; }
inline bool isboarditem(int t) { return t >= 1 && t <= 998; }
inline bool isblock(int t) { return t == ITEM_STONE || t == ITEM_WOOD; }

// Cells and items keep their small numbers in 16 bits, so that the whole board stays in the
// processor's nearest cache while the simulator plays; counters that grow with the frames
// (and an item's place, which falls) keep 32.
struct M3Cell {
  short exists = 0;
  short x = 0, y = 0;    // centre, board pixels
  short kind = 0;        // GROUND_*
  short cover = 0;       // COVER_*
  short chain = 0;       // chain level 0..3 the start item receives
  short special = 0;     // 0, or 11..14: starts with drop item special + 2
  short top = 0;         // 1: no cell directly above; new items enter here
  short item = 0;        // the item resting on it, 0 none (rebuilt every frame)
  short glow = 0;        // hover highlight countdown
  short mark = 0;        // match mark fade step 0..5
  short arrow = 0;       // hint arrow 1..8
  short lava = 0;        // lava counter (40..100)
  int empty = 0;         // frames this refill cell has been without an item
  int oil = 0;           // oil counter
};

struct M3Item {
  short type = 0;
  short falling = 0;
  int x = 0, y = 0;
  short cell = 0;        // the cell it rests on, 0 none (rebuilt every frame)
  int born = 0;          // the board's item step when it was made (its age: m3age)
  short land = 0;        // landing bounce countdown; -1 while falling
  short shake = 0;       // 0..30 after a nearby explosion
  short hint = 0;        // hint wobble 0..71
  short exploded = 0;    // a bomb that has gone off
  short marked = 0;      // part of the pending match
  short chain = 0;       // 0..3; a chained item does not fall
  short support = 0;     // the item it rested on last (only to find its support fast)
  int unchained = 0;     // the board frame its chain was last hit
};

struct M3Order {
  int size = 0;          // order code, 0: free slot
  int x = 0, y = 0;      // board position of the zombie
  int timer = 0;         // frames waited; starts below 0
  int look = 0;          // zombie picture 1..5
  int timedout = 0;      // an impatient zombie gave up (not saved)
  int item[M3_PLACES + 1] = {};   // wanted colour, 0 when the place is empty
  int done[M3_PLACES + 1] = {};   // an item flies to the place
  int armor[M3_PLACES + 1] = {};  // a feeding match needs at least this many items
  int flight[M3_PLACES + 1] = {}; // frames until the flying item arrives (not saved)
};

struct M3Walker {
  int look = 0, size = 0;  // size 0: free slot
  int dir = 0, angry = 0;
  float x = 0, y = 0;      // board position (the screen adds boardxoff)
  float speed = 0, targetspeed = 0, tilt = 0, targettilt = 0, yspeed = 0;
};

// The statistics of the player record that the board counts.
struct M3Stats {
  int matches = 0, drops = 0, items = 0, ground = 0, cleared = 0, lavaoil = 0, oil = 0;
};

struct M3Event {
  int kind = 0;
  int a = 0, b = 0, c = 0;
  int x = 0, y = 0;  // board position (x without the board's offset) unless noted
};
enum M3EventKind {
  M3EV_NONE = 0,
  M3EV_SWAP,        // x: a swap starts (its sound at the picked item)
  M3EV_MATCH,       // x, a = step of the match sound series (0 first, 5 and more the last)
  M3EV_REMOVED,     // x, y, a = picture number: a matched item vanishes (sparks of its colour)
  M3EV_BLASTED,     // x, y, a = type: an item a bomb took away
  M3EV_COINS,       // a = items removed, b = the coins they paid, x, y = mean place (x
                    // already 5 to the left)
  M3EV_BOMBMADE,    // x, y, a = sparks: an item turned into a bomb (a match or the rescue)
  M3EV_BOMB,        // x, y: a bomb goes off
  M3EV_GROUND,      // x, y, a = the ground it was (GROUND_*): ground cleared
  M3EV_BLOCK,       // x, y, a = type: a stone or wood block broke
  M3EV_UNCHAINED,   // x, y, a = type: a chain was hit
  M3EV_DROP,        // x, y: a drop item reached the bottom of its column
  M3EV_SOUND,       // x, a = M3SOUND_*: the frame's sand, wood or stone sound
  M3EV_LAVABUBBLE,  // x, y: new lava steams
  M3EV_OIL,         // x, y: oil seeped into this cell
  M3EV_HINT,        // x, a = item, b = item: the hint shows
  M3EV_FED,         // a = order slot, b = place, c = colour, x, y: an item flies from there
                    // (the hit is paid now; its coins show when it arrives)
  M3EV_ARRIVED,     // a = order slot, b = place: it reached the bubble
  M3EV_GAVEUP,      // a = order slot, x, y: an impatient zombie gave up
  M3EV_SATISFIED,   // a = order slot, b = wanted items, x, y: satisfied
  M3EV_MOSSED,      // x, y: a walker turned this cell to moss
  M3EV_WON,         // a = stars
  M3EV_LOST
};
enum { M3SOUND_SAND = 1, M3SOUND_WOOD = 2, M3SOUND_STONE = 3 };

// What the level screen hands the board each frame.
struct M3Input {
  int levelframes = 0;   // frames of the level (counted while no popup or pause shows)
  int popup = 0;         // a popup is open
  int paused = 0;        // the pause panel shows
  int mousex = 0, mousey = 0;  // screen pixels
  int mousedown = 0, mouseheld = 0;
  int screenwidth = 1920, screenheight = 1080;
};

// What the board knows only to save work: frames can pass over work whose outcome cannot
// have changed. All of it follows from the board's state (M3Board): m3dropcache forgets it
// and makes again what the frame does not make for itself, and the board goes on exactly as
// before. A default M3Cache knows nothing.
struct M3Cache {
  // `changed` is set whenever an item appears, vanishes, moves, changes type or starts or
  // stops falling.
  int changed = 1, settled = 0, nolines = 0;
  // The board held no line before the items listed here came to rest (or moved at rest): any
  // line now runs through one of them, and the line search looks there alone.
  int linesome = 0, lineseeds = 0;
  short lineseed[M3_SLOTS] = {};
  // The match the last line search marked holds every line on the board (until a change).
  int linesknown = 0;
  int stonefalling = 0;  // the last fall pass found a stone block marked falling (never in play)
  // The last fall pass found some item falling, every refill cell holding an item: true of
  // the board while `changed` is 0.
  int fallseen = 0, topsheld = 0;
  // Counts every change of the items (markchanged) and every fall pass that moves one: while
  // it stands, no item has moved, appeared, vanished or changed type or chain.
  int itemsversion = 0;
  // Grid columns (bit c) whose items the last fall pass found all at rest on their supports or
  // unable to fall, with nothing changed in them since (markchanged clears them all, an item
  // made or taken away its own column): the next pass passes their items over, as it would
  // find them the same again.
  uint32_t colsatrest = 0;
  // Columns (bit c) changed since the fall pass began: they are not at rest after it.
  uint32_t colstouched = 0;
  // The pointer place where the press test last found no item within reach, and the items'
  // version then: a pointer resting there over unchanged items reaches none again.
  int nohoverversion = -1, nohoverx = 0, nohovery = 0;
  // The cells that glow or have a match mark fading: put on the list where those start
  // (m3wakecell), taken off by the frame's step when they have run out; `fading` marks them.
  short fadecell[M3_SLOTS] = {};
  int fadecells = 0;
  unsigned char fading[M3_SLOTS + 1] = {};
  // The items the frame's step still changes: shaking, bouncing or wobbling. Put on the list where those start (m3wakeitem), taken off by the step when
  // they have run out; `stepping` marks the slots on it.
  short stepitem[M3_SLOTS] = {};
  int stepitems = 0;
  unsigned char stepping[M3_SLOTS + 1] = {};
  // Every change of a cell's ground counts here; the frame's step recounts the grounds only
  // when it moved since `groundcounted`.
  int groundversion = 0, groundcounted = -1;
  // The places in the live cells' order of the lava and the oil cells, listed for the
  // spreading when the grounds had version `groundlisted`.
  short lavaat[M3_SLOTS] = {}, oilat[M3_SLOTS] = {};
  int lavaats = 0, oilats = 0, groundlisted = -1;
  // The last cell step found lava, oil: only spreading makes more of either, so while one is
  // 0 the spreading has none to visit (1 until the first cell step).
  int lavaseen = 1, oilseen = 1;
  // The cells that exist, in slot order (newcell keeps it): the frame's loops over the cells
  // visit these alone.
  int livecells = 0;
  short livecell[M3_SLOTS] = {};
  int cellsfirst = 1;  // the live cells are slots 1..livecells (cells take the first free slot)
  // The cells by grid place (the first in slot order on each), made by dropitems from the
  // first `mappedcells` live cells: cells never move, so it is made again only when cells
  // are added.
  short cellmap[M3_COLS + 2][M3_ROWS + 2] = {};
  int mappedcells = 0;
  // Made with the map: the live cells of each grid column (those off the grid last), from
  // colcellfirst[c] up to colcellfirst[c + 1] in cellsbycolumn, and the refill cells (top) in
  // slot order.
  short cellsbycolumn[M3_SLOTS] = {};
  short colcellfirst[M3_COLS + 4] = {};
  short topcell[M3_SLOTS] = {};
  int topcells = 0;
  // The item slots of each grid column (bit i of word i / 64), those off the grid last: kept
  // by newitem and deleteitem (an item never changes its column), made again from the table
  // by m3indexitems where items are written directly.
  uint64_t colitems[M3_COLS + 3][M3_ITEMWORDS] = {};
  // A stamp (from `stamps`, never 0 once set) for each column set, new whenever an item joins
  // or leaves it. Items keep their order in a column (they only fall, and never past the item
  // below), so the nearest item below a falling item (`below`, found when the column had
  // stamp `belowstamp`) stays the same while the column keeps its stamp.
  int colstamp[M3_COLS + 3] = {};
  int stamps = 0;
  short below[M3_SLOTS + 1] = {};
  int belowstamp[M3_SLOTS + 1] = {};

};

struct M3Board : M3Cache {
  M3Cell cell[M3_SLOTS + 1];
  M3Item item[M3_SLOTS + 1];
  int maxitem = 0;       // highest item slot that has held an item (never lowered)

  // the level
  int level = 0, goal = 0, movelimit = 0, star2 = 0, star3 = 0;
  // the player's values while the level runs
  int moves = 0, relaxed = -1, mode = 3, collected = 0;
  M3Stats stats;

  // the swap and the match
  int swapa = 0, swapb = 0, swapprog = 0, swapphase = 0;
  int swapdxa = 0, swapdya = 0, swapdxb = 0, swapdyb = 0, swapscalea = 0, swapscaleb = 0;
  int selcount = 0, sellist[M3_SLOTS + 1] = {}, selready = 0;
  int swaphita = 0, swaphitb = 0, bombmade = 0;
  int stilldelay = 0, matchdelay = 0;
  int combocount = 0, combotimer = 0;
  // The frame's sound requests (pan x, -1 none): one of each at most, at the frame's end.
  int soundsand = -1, soundwood = -1, soundstone = -1;
  int goalcells = 0;     // cells of moss, lava, oil or sand (recounted every frame)
  int lavacells = 0;     // lava cells counted by the last spreading
  // hints
  int idletime = 0, hinta = 0, hintb = 0, rescuebomb = 0;

  M3Order order[M3_ORDERS + 1];
  int ordermax = 0;
  M3Walker walker[M3_WALKERS + 1];
  int walkertop = 0;     // highest walker slot m3addwalker has filled (slots above stay free)

  int over = 0, result = M3_RUNNING, stars = 0;
  // The coins the level has paid so far, from the prices of players/economy.h: every match
  // pays coinspermatch an item (M3EV_COINS), every item sent to a zombie coinsperhit
  // (M3EV_FED), in the step that decides it. The level's result pays them to the player.
  int coins = 0;
  int frame = 0;         // frames the board has run (its own clock)
  int boardxoff = 0;     // where the screen draws the board and reads the pointer
  // Item steps run (one a frame while the board runs): an item's age is the steps since it
  // was made, less those it spent as one of the swapped pair.
  int itemsteps = 0;

  Rng rng;
  M3Event events[M3_EVENTS];
  int eventcount = 0, eventslost = 0;
};

// What the player's record brings into a level (match3/m3save.h fills it from the save
// tables; the simulator leaves it as it is: a fresh start with the move limit).
struct M3Carry {
  int resume = 0;                  // adload: continue the saved board
  int moves = 0, collected = 0, relaxed = -1, mode = 3;
  int coins = 0;                   // what the saved level had paid so far
  M3Stats stats;
  int snapshot[M3_SLOTS + 1][8] = {};  // 1 kind, 2 cover, 3 chain, 4 x, 5 y, 6 type, 7 chain
  M3Order order[M3_ORDERS + 1];
};

// Frames item `it` has been on the board (the item steps since it was made, not counting
// those it spent being swapped).
inline int m3age(const M3Board& b, const M3Item& it) { return b.itemsteps - it.born; }

// --- cells, items and the set-up ---
int m3boardxoff(int screenwidth, int previous);  // 240, 180, 144 or 0; others keep previous
int newcell(M3Board& b, int x, int y, int exists, int kind, int special, int cover, int chain);
int newitem(M3Board& b, int x, int y, int type, int falling, int chaincell);
void deleteitem(M3Board& b, int slot);
int cellat(const M3Board& b, int x, int y);  // the cell whose centre is (x, y), 0 none
// The board of level `def` with the carried values; `carry.resume` continues the saved board.
// Logs as the game does. Uses and seeds b.rng.
void m3prepare(M3Board& b, const LevelDef& def, const M3Carry& carry, uint64_t seed);
// Forgets what the board knows only to save work (M3Cache, and the supports the items
// remember) and makes again what the frame keeps up rather than finds: the live cells, the
// column sets, the lists of changing items and cells. The board goes on as it would have.
void m3dropcache(M3Board& b);
// Re-rolls colours until no line of three is left; returns the passes made (it stops after
// `maxpasses` with a log line, which only a damaged board can reach).
int m3nogroups(M3Board& b, int maxpasses = 10000);

// --- one frame ---
void m3frame(M3Board& b, const M3Input& in);
// The parts of a frame, for tests and for the frame itself.
void m3dropitems(M3Board& b, int levelframes);
void m3swapinput(M3Board& b, const M3Input& in);
void m3swaphint(M3Board& b, const M3Input& in);
void m3swapanim(M3Board& b);
void m3findlines(M3Board& b);
void m3resolvematch(M3Board& b);
void m3spreadground(M3Board& b, const M3Input& in);
void m3updateorders(M3Board& b, const M3Input& in);
void m3updatewalkers(M3Board& b);
void m3winloss(M3Board& b);
void m3debugwin(M3Board& b);  // the developer's key: the level is won with 3 stars now
void m3explodebomb(M3Board& b, int slot, int radiuscode);
void m3clearground(M3Board& b, int cell, bool blast);
void m3stonecheck(M3Board& b, int slot);
void m3unchain(M3Board& b, int slot);
// Starts a swap of item a towards its neighbour b, as a press on b does after a was picked;
// false when they are not neighbours.
bool m3startswap(M3Board& b, int a, int slot);
void m3tapbomb(M3Board& b, int slot);  // a press on a bomb: it goes off at once

// --- orders ---
void m3placeorder(M3Board& b, int x, int y, int code, int slot);  // slot 0: the first free
void m3feedorder(M3Board& b, int x, int y, int colour, int matchsize);
void m3addwalker(M3Board& b, float x, float y, int size, int look, int angry);
int m3patience(int n);  // frames an impatient zombie with n wishes waits before its flare

// --- what the screen and the player read ---
int m3picture(const M3Board& b, int type);  // colour 5 looks like picture 6 on even levels
int m3sparkcolour(int type);                // the effect colour of an item type
int m3blastradius(int code);                // 80, 130, 180, 230, 280
bool m3swappable(const M3Board& b, int slot);  // a type 1..5 or 9..18 item, not chained
bool m3inputopen(const M3Board& b, const M3Input& in);  // swapinput would take a press
// The hint search on a copy of the items: the first move of the search order of the hint,
// as (item to move, item whose place it takes, direction 1..4). False when there is none.
bool m3findhint(const M3Board& b, int& a, int& target, int& dir);
// Nothing falls, no match waits, no swap runs and every refill cell holds an item.
bool m3settled(const M3Board& b);

// --- events for the screen ---
void m3event(M3Board& b, int kind, int a = 0, int b2 = 0, int c = 0, int x = 0, int y = 0);
int m3takeevents(M3Board& b, M3Event* out, int max);
