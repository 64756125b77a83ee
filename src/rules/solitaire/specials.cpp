// The special cards of the board: wildcards on their way to the bar, the tools that drive
// the obstacles off their cards, gold, and the extra cards that start their powers. And the
// frame-by-frame turn of a card, which is how an obstacle finally leaves.
#include "solitaire/boardrules.h"

namespace {

// What each tool clears: the obstacle whose cards start their countdown, the event of the
// tool's own effect, and, for the chain cutter, the double chain that only breaks into a
// single chain.
struct ToolRule {
  int value, obstacle, event, halfobstacle;
};
const ToolRule toolrules[] = {
    {CARD_CANNON, OBSTACLE_RAVEN, EV_CANNON, OBSTACLE_NONE},
    {CARD_MACHETE, OBSTACLE_JUNGLE, EV_MACHETE, OBSTACLE_NONE},
    {CARD_CHAINCUTTER, OBSTACLE_CHAIN, EV_CHAINCUTTER, OBSTACLE_DOUBLECHAIN},
};

// The countdowns of a tool's work: higher cards clear first. A pile deeper than these
// countdowns reach would count from zero or below and never clear, so the countdown keeps
// its last turning frame, and a double chain's timer its last frame before the chain it
// keeps.
const int TURN_LASTFRAME = 2;
int obstaclecountdown(int layer) {
  int t = TOOL_FRAMES - 2 * layer;
  return t < TURN_LASTFRAME ? TURN_LASTFRAME : t;
}
int chaincountdown(int layer) {
  int t = TOOL_FRAMES - 2 * layer;
  return t <= CHAIN_KEPT ? CHAIN_KEPT + 1 : t;
}

// The tool at `slot` works on every card of the board that carries its obstacles. Returns
// the last card hit in slot order, 0 when there was none.
int usetool(Board& b, const ToolRule& tool) {
  int last = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++) {
    BoardCard& c = b.card[s];
    if (!onboard(b, s)) continue;
    if (c.obstacle == tool.obstacle) {
      c.turn = obstaclecountdown(c.layer);
    } else if (tool.halfobstacle != OBSTACLE_NONE && c.obstacle == tool.halfobstacle) {
      c.chaintimer = chaincountdown(c.layer);
    } else {
      continue;
    }
    boardevent(b, EV_OBSTACLEHIT, s, c.obstacle);
    last = s;
  }
  return last;
}

const ToolRule* toolrule(int value) {
  for (const ToolRule& t : toolrules)
    if (t.value == value) return &t;
  return nullptr;
}

// Wildcard k leaves the card for the bar. Numbers the bar has no place for only vanish.
void sendwildcardtobar(Board& b, int slot, int k) {
  if (!validwildcard(k)) return;
  b.wildtobar[k] = 1;
  boardevent(b, EV_WILDTOBAR, slot, k);
}

// An extra card on the board flies to the stable like a played card and lies there with no
// rank following it; its power starts at once.
void extratostable(Board& b, BoardCard& c) {
  c.flyx = c.homex;
  c.flyy = c.homey;
  c.taken = 1;
  b.stablecard = c.value;
  b.stablerank = RANK_AFTEREXTRA;
  startpower(b, c.value);
}

}  // namespace

void takespecial(Board& b, int slot, int mode) {
  if (!validslot(slot)) return;
  BoardCard& c = b.card[slot];
  const int v = c.value;
  if (!alwayslegal(v)) return;
  boardevent(b, EV_SPECIALTAKEN, slot, v);
  if (isextracard(v)) {
    extratostable(b, c);
    return;  // no streak and no coins for the card itself: its power pays
  }
  if (iswildcard(v)) {
    sendwildcardtobar(b, slot, v - CARD_WILDCARD);
  } else if (const ToolRule* tool = toolrule(v)) {
    int last = usetool(b, *tool);
    boardevent(b, tool->event, slot, last);
  } else {  // gold
    bool fifty = v == CARD_GOLD50;
    boardevent(b, EV_GOLD, slot, fifty ? 50 : 100, fifty ? coinsgold50 : coinsgold100);
  }
  if (mode == 1) {
    b.streak++;
    boardevent(b, EV_COINSSPECIAL, slot, 0, coinsspecial);
    c.value = CARD_EMPTY;
    c.x = -1;
  }
}

void advanceturn(Board& b, int slot) {
  if (!validslot(slot)) return;
  BoardCard& c = b.card[slot];
  if (c.turn > TURN_FACEUP) c.turn--;
  if (c.turn == TURN_FACEUP) {
    c.faceup = 1;
    c.obstacle = OBSTACLE_NONE;
  }
  if (c.chaintimer > 0 && --c.chaintimer == CHAIN_KEPT) c.obstacle = OBSTACLE_CHAIN;
}
