// A solitaire board as one value: the dealt cards with their piles, the talon and the stable,
// the streak, the undo history, the end of the game, the player's power-ups with the powers
// running, and the board's own random generator.
// These routines hold the rules only: no drawing, sound or platform. The level screen runs
// the animations the board's timers ask for, and turns the events the board records into
// flights, sounds, coins and effects. The board is copied to and from the active player's
// save tables (solitaire/boardsave.h).
#pragma once

#include <cstdint>

#include "rng.h"
#include "solitaire/levels.h"

// The event list holds a frame's events with room to spare: a zombie blaster that knocks a
// whole pile of specials away records several events per card.
enum { BOARD_SLOTS = 52, BOARD_PILES = 200, UNDO_ENTRIES = 152, BOARD_EVENTS = 160 };

// Card values. An ordinary card on the board holds its rank 1..13 (its suit apart); in the
// talon and on the stable a card is its number rank + 13 x (suit - 1), 1..52.
enum {
  CARD_EMPTY = 0,
  CARD_TODEAL = 99,        // an ordinary card during the deal, before its rank is drawn
  CARD_WILDCARD = 124,     // + k, wildcard k = 2..9 (it stands for rank k - 1)
  CARD_CANNON = 201,
  CARD_MACHETE = 301,
  CARD_CHAINCUTTER = 401,
  CARD_GOLD50 = 501,
  CARD_GOLD100 = 502,
  CARD_ZOMBIESLAP = 1024,
  CARD_SHOTGUN = 1025,
  CARD_ZOMBIEBLASTER = 1026,
  CARD_JOKER = 1030
};
enum {
  OBSTACLE_NONE = 0, OBSTACLE_RAVEN = 200, OBSTACLE_JUNGLE = 300, OBSTACLE_CHAIN = 400,
  OBSTACLE_DOUBLECHAIN = 410
};
enum { GAME_DEALING = 1, GAME_PLAYING = 2, GAME_END = 3 };
enum { RESULT_RUNNING = 0, RESULT_WON = 1, RESULT_LOST = 2 };
enum { UNDO_PLAY = 1, UNDO_DRAW = 2, UNDO_WILDCARD = 3 };
enum {
  TURN_CLOSED = 0, TURN_FACEUP = 1, TURN_START = 10,  // 10 .. 2 while a card turns up
  FLIGHT_FRAMES = 30,                                 // a played card's flight to the stable
  STABLE_ATREST = 20,                                 // the stable's turn animation at rest
  RANK_AFTEREXTRA = 24                                // no rank follows an extra card
};
// The player's power-ups: wildcards 2..9 in the wildcard bar, and the extra bar's three
// slots, each empty or holding one of the extra-card types the shop sells.
enum { WILDCARD_LOW = 2, WILDCARD_HIGH = 9, EXTRA_SLOTS = 3 };
enum {
  EXTRA_NONE = 0, EXTRA_ZOMBIESLAP = 1, EXTRA_SHOTGUN = 2, EXTRA_ZOMBIEBLASTER = 3,
  EXTRA_JOKER = 7
};
enum {
  TOOL_FRAMES = 60,      // a tool clears an obstacle in 60 - 2 x layer frames: the top first
  CHAIN_KEPT = 10,       // a breaking double chain keeps a single chain when its timer is here
  JOKER_FRAMES = 200,    // the joker runs 4 seconds
  SHOTGUN_SHOTS = 2
};
enum { SHOTGUN_OFF = 0, SHOTGUN_ACTIVATED = 1, SHOTGUN_AIMING = 2 };

inline int cardnumber(int rank, int suit) { return rank + 13 * (suit - 1); }
inline int cardrank(int number) { return number % 13 == 0 ? 13 : number % 13; }
inline int cardsuit(int number) { return (number - 1) / 13 + 1; }
inline bool isordinary(int value) { return value >= 1 && value <= 13; }
inline bool iswildcard(int value) { return value >= 124 && value <= 133; }

struct BoardCard {
  int value = 0, suit = 0, obstacle = 0;
  int homex = 0, homey = 0;  // its place, in pixels of the 1440-wide layout
  int x = 0, y = 0;          // where it is while the deal brings it to its place
  int angle = 0;             // degrees, clockwise
  int pile = 0, layer = 0;   // layer 1 is the bottom of the pile
  int turn = 0;              // TURN_CLOSED, 10..2 turning up, TURN_FACEUP; above 10 an
                             // obstacle counting down to its removal
  int faceup = 0;            // 1 when the face is drawn
  int free = 0;              // 1 once nothing on the board covers it (stays 1)
  int taken = 0;             // 0 on the board; 1..30 while flying to the stable
  int flyx = 0, flyy = 0;    // position during that flight and an undo flight
  int shake = 0;             // frames of shaking left
  int sticker = 0;           // 1 when the level's sticker hides under this card
  int order = 0;             // deal order
  int dealt = 0;             // 0 in the deck; frames since it left the deck
  int placed = 0;            // 1 for every card the deal placed
  int wobble = 0;            // hint wobble 0..120 (not saved)
  int chaintimer = 0;        // a double chain turning into a chain (not saved)
  int playable = 0;          // 1 when it could be played now (not saved)
};

struct BoardEvent {
  int kind = 0;
  int a = 0, b = 0;
  int coins = 0;  // what the event paid into the level's coins (Board::coins), 0 nothing
};
enum BoardEventKind {
  EV_NONE = 0,
  EV_CARDPLAYED,     // a = slot: a card taken from the board onto the stable (pays
                     // coinspercard at the card)
  EV_STICKERFOUND,   // a = slot: the level's sticker was under it (found once: the card no
                     // longer carries it, whatever an undo brings back)
  EV_SPECIALTAKEN,   // a = slot, b = value: a wildcard, tool, gold or extra card left the
                     // board, played or knocked away; what it does and pays follows as the
                     // events below
  EV_DRAWN,          // a = card turned from the talon onto the stable
  EV_STREAKENDED,    // a = streak ended by a talon draw (long drive from 5, max bonus from 12)
  EV_NEWRECORD,      // a = the new best streak of the level
  EV_STREAKSHOWN,    // a = a streak that did not beat the best
  EV_PILECLEARED,    // a = pile (pays coinspile)
  EV_GAMEEND,        // the game is over; the result follows on the first end frame
  EV_RESULT,         // a = RESULT_WON or RESULT_LOST, b = stars: the result is decided (the
                     // level screen books it in the same step)
  EV_LOG,            // the rules logged a line (kept in the log, not an event to react to)
  // Specials taken from the board (takespecial). EV_SPECIALTAKEN comes first, with the value;
  // the card's place stays in card[a].homex/homey after the card has left.
  EV_COINSSPECIAL,   // a = slot: coinsspecial paid there (played by the player, not knocked
                     // away)
  EV_GOLD,           // a = slot, b = 50 or 100: coinsgold50 / coinsgold100 paid, the cash sound
  EV_WILDTOBAR,      // a = slot, b = k: wildcard k flies from the card to the wildcard bar
                     // (burst, first sound); landwildcardinbar(b, k) when it arrives
  EV_WILDCARDOWNED,  // a = k: wildcard k arrived in the bar (last sound, burst)
  EV_CANNON,         // a = slot, b = last raven's slot or 0: the cannon effect at the card
  EV_MACHETE,        // a = slot, b = last jungle's slot or 0: the machete flies from a to b
  EV_CHAINCUTTER,    // a = slot, b = last chained slot or 0: the cutter flies from a to b
  EV_OBSTACLEHIT,    // a = slot, b = obstacle: a tool hit it (feathers, leaves, chain parts;
                     // OBSTACLE_DOUBLECHAIN: the double chain's parts)
  // The bars.
  EV_WILDCARDCHOSEN, // a = k: wildcard k leaves the bar for the stable (card sound, its
                     // flight); landwildcardonstable(b) when it arrives
  EV_WILDCARDPLACED, // a = k: it lies on the stable (slap sound, stable effect)
  EV_EXTRACHOSEN,    // a = slot 1..3, b = card value: coinsextracard paid at the slot, the
                     // selection sound, its flight; landextracard(b, slot) when it arrives
  EV_EXTRAACTIVATED, // a = slot, b = card value: its power starts (stable effect; the slap
                     // sound for the zombie slap)
  // The powers.
  EV_KNOCKEDAWAY,    // a = slot, b = the power's card value: coinspercard paid at the card,
                     // the stable effect, the power's hit sounds (the shot effect)
  EV_BLASTED,        // a = pile, b = the slot aimed at: the blaster's throw (its sound); the
                     // pile's cards follow as EV_KNOCKEDAWAY
  EV_SHOTGUNLOADED,  // a = shots fired (0 when it comes up, 1 reloading): the loading sound
  EV_JOKERSTARTED,   // the joker's first frame (its sound)
  EV_BLASTERREADY,   // the blaster's second frame (its sound)
  EV_POWERENDED      // a = card value: a power ended by time (the joker) or for want of a
                     // card to aim at (the next talon card turns)
};

struct Board {
  BoardCard card[BOARD_SLOTS + 1];
  // For each slot, the slots that overlap it and lie higher in the layout: it is free once
  // none of them is on the board. Worked out once per layout (computecover).
  uint64_t above[BOARD_SLOTS + 1] = {};

  int pilex[BOARD_PILES + 1] = {}, piley[BOARD_PILES + 1] = {};  // bottom card, -1 none
  int pilecount[BOARD_PILES + 1] = {};  // cards left; -1 once cleared and paid
  int pilefreevalue[BOARD_PILES + 1] = {};
  int piletotal = 0;

  int deckused[53] = {};   // by card number: 0 free, 1 on the board, 2 drawn
  int talon[53] = {};      // card numbers at 1..taloncount
  int taloncount = 0;      // the next draw turns talon[taloncount - 1]
  int boarddealt = 0;      // board cards of the deal
  int boardcount = 0;      // board cards still in the deck during the deal animation

  int stablecard = 0;      // card number, wildcard 124 + k or extra-card value
  int stablerank = 0;      // 1..13; 0 after a wildcard; RANK_AFTEREXTRA after an extra card
  int stableshown = 0, stableunder = 0;
  int stableflip = 0;      // 0..20 the stable's turn animation, 20 at rest
  int drawrequested = 0;   // a talon draw waits for the next performdraw

  int streak = 0, beststreak = 0;
  // The coins the level has paid so far, from the prices of players/economy.h: each paying
  // event adds its coins here in the step that decides it. The level's result pays them to
  // the player; a saved level keeps them.
  int coins = 0;
  int jokeractive = 0;     // the joker lets any free face-up card be played (while jokertimer
                           // runs; switched with it)

  // The player's power-ups while the level runs, copied from and to the player's tables
  // (powersfromplayer, powerstoplayer), and the flights between board, bars and stable.
  int wildcards[WILDCARD_HIGH + 1] = {};  // k = 2..9: 1 while wildcard k waits in the bar
  int wildtobar[WILDCARD_HIGH + 1] = {};  // k: 1 while wildcard k flies from the board to the bar
  int wildflight = 0;      // k while wildcard k flies from the bar to the stable, else 0
  int wildcardused = 0;    // a wildcard of the bar was laid on the stable in this level
  int extraslot[EXTRA_SLOTS + 1] = {};    // 1..3: EXTRA_* type
  int extraflight[EXTRA_SLOTS + 1] = {};  // 1..3: 1 while the slot's card flies to the stable
  // The powers running now; none outlives the level.
  int zombieslap = 0;      // 1 while the slap waits for its card
  int shotgunstate = 0;    // SHOTGUN_*
  int shotgunshots = 0;    // 0..2 shots fired
  int blastertimer = 0;    // 0 off, else frames since it came up
  int jokertimer = 0;      // 0 off, else frames since it came up (ends after JOKER_FRAMES)

  int undocount = 0, firstdraw = 1;
  int undoing = 0;         // an undo has begun and not finished: the board waits for it
  int undocard[UNDO_ENTRIES + 1] = {}, undoslot[UNDO_ENTRIES + 1] = {};
  int undokind[UNDO_ENTRIES + 1] = {}, undorank[UNDO_ENTRIES + 1] = {};
  int undofirst[UNDO_ENTRIES + 1] = {};

  int gamestat = 0;        // GAME_DEALING, GAME_PLAYING, GAME_END
  int gameresult = 0;      // RESULT_*
  int wonstars = 0;
  int cardsremaining = 0;

  Rng rng;
  BoardEvent events[BOARD_EVENTS];
  int eventcount = 0;      // events since the screen last took them (takeevents)
  // A full list keeps its first BOARD_EVENTS events: the ones recorded while it is full are
  // only counted here (since the deal), so that the screen can tell it missed some.
  int eventslost = 0;
};

// --- the deal ---
struct DealParams {
  int maplevel = 1;   // the map point played: on point 1 fewer ranks are random
  int maxlevel = 0;   // the player's highest unlocked level (the sticker dice)
  int stickers = 0;   // stickers the player has found (the sticker dice)
};
int stickerdice(int maxlevel, int stickers);  // the sticker hides when random(1..e) is 1
void clearcards(Board& b, int slot);          // slot -9999: every slot
int placecard(Board& b, int pile, int x, int y, int layer, int angle, int kind);
// The layout of `def` dealt (a record without cards deals an empty table); uses and advances
// b.rng.
void preparecards(Board& b, const LevelDef& def, const DealParams& d);
// A new game of a level: every card cleared, the deal, the first talon draw requested, the
// deal animation about to start (GAME_DEALING). The board holds no power-ups then: the
// player's come in with powersfromplayer (solitaire/boardsave.h).
void newboard(Board& b, const LevelDef& def, const DealParams& d, uint64_t seed);
// A board read back from a save: the covering worked out again, the stable at rest, play
// going on (GAME_PLAYING), no power running and nothing in flight.
void resumeboard(Board& b);
void computecover(Board& b);

// --- play ---
void updatefree(Board& b);         // which cards are free; free closed cards start turning
int legalmove(const Board& b, int slot);
// card.playable; true when a move exists. Nothing is playable while a wildcard flies to the
// stable (the flag, or the board's own wildflight).
bool updatehints(Board& b, bool wildcardflying);
bool onboard(const Board& b, int slot);  // value above 0 and not flying
bool cardclickable(const Board& b, int slot);  // on the board, free and face up
// A legal card from the board onto the stable; a special goes through takespecial (mode 1).
void playcard(Board& b, int slot);
void finishflight(Board& b, int slot);
void requestdraw(Board& b, int mode);   // nextcard: mode 0 ends the streak, 1 only turns
bool performdraw(Board& b);             // the requested draw, when there is one
void recordstreak(Board& b, int n);
void pushundo(Board& b, int card, int slot, int kind, int first);
void checkend(Board& b);                // piles cleared, the end of the game
// At rest, no talon card left and no move, no power running or on its way, no undo running.
bool stuck(const Board& b);
void giveup(Board& b);
// The result from the cards left and the level's thresholds (the most cards left that still
// earn 3, 2 and 1 stars), decided once (EV_RESULT): again it changes nothing.
void decideresult(Board& b, int star3, int star2, int star1);

// --- undo, in the steps the undo animation shows ---
bool undoallowed(const Board& b);  // an entry, not the automatic first draw, no extra card,
                                   // no undo running
// The undo begins: from now until undofinish the board takes no move and is not stuck.
// False (nothing changes) when no undo is allowed.
bool beginundo(Board& b);
int undolastkind(const Board& b);
void undorevertstable(Board& b);   // the stable shows what lay there before
void undoreturncard(Board& b);     // the card is back on the board or in the talon
void undofinish(Board& b);         // the entry is gone

// --- specials and obstacles ---
// A special card leaves the board (wildcard, tool, gold or extra card; nothing happens for
// any other value): mode 1 when the player plays it (playcard), mode 0 when a power knocks
// it away. Wildcards fly to the bar, the tools start clearing their obstacles, gold pays,
// an extra card flies to the stable and starts its power; in mode 1 a wildcard, tool or gold
// card also counts in the streak, pays coinsspecial and leaves the board.
void takespecial(Board& b, int slot, int mode);
// One drawn frame of a board card: a card turning up (10..2) or an obstacle counting down
// to its removal (above 10) moves on by one; at 1 the card is face up and its obstacle gone.
// A breaking double chain counts down too and keeps a single chain at CHAIN_KEPT.
void advanceturn(Board& b, int slot);

// --- the wildcard bar and the extra bar ---
int wildcardfanangle(int k);  // degrees: the bar fans wildcards 2..9 out from -21 to 21
// Where wildcard k sits in the fan, from the fan's centre (the screen adds the centre:
// 250 pixels left of the bar's right end, 120 below its top).
void wildcardfanoffset(int k, float& dx, float& dy);
// Wildcard k taken from the bar: it counts in the streak, the level counts as one with a
// wildcard used, and it flies to the stable. False (nothing changes) when the bar does not
// hold it, another wildcard flies, or the game is not running.
bool choosewildcard(Board& b, int k);
void landwildcardonstable(Board& b);  // the flying wildcard lies on the stable, rank 0
void landwildcardinbar(Board& b, int k);  // a wildcard from the board is in the bar now
int extracardvalue(int type);   // EXTRA_* to the card value (CARD_ZOMBIESLAP...); 0 for none
int extracardtype(int value);   // and back; EXTRA_NONE for anything else
// The card of extra slot 1..3 used: it counts in the streak and flies to the stable. False
// when the slot is empty, holds a type with no power, already flies, or the game is not
// running.
bool chooseextra(Board& b, int slot);
// The slot's card arrives: it lies on the stable (no rank follows it), its power starts and
// the slot is empty.
void landextracard(Board& b, int slot);
// Every flight between board, bars and stable arrives at once (the simulator, a save, the
// end of the level).
void landflights(Board& b);
// The number of free face-up cards that wildcard k on the stable would let the player play.
int wildcardmoves(const Board& b, int k);
bool powersinhand(const Board& b);  // a wildcard in (or on its way to) the bar, or an extra card
int debugaddwildcard(Board& b);     // developer key: a random wildcard 2..9 (returned)
void debugfillextras(Board& b);     // developer key: joker, zombie slap and shotgun

// --- the powers of the extra cards ---
void startpower(Board& b, int value);  // CARD_ZOMBIESLAP .. CARD_JOKER; others do nothing
bool poweractive(const Board& b);      // slap, shotgun, blaster or joker running
// Whether the power (CARD_ZOMBIESLAP, CARD_SHOTGUN, CARD_ZOMBIEBLASTER) may aim at the card:
// the slap and the shotgun at a free face-up card on the board, the blaster at any free card
// on the board (its whole pile goes).
bool cantarget(const Board& b, int slot, int power);
// The running power used on a card; false (nothing changes) when the power is not running or
// may not aim at it. The slap knocks the card away, the shotgun too (its second shot ends it),
// the blaster knocks away every card of the card's pile that is on the board; when the power
// ends the next talon card turns without ending the streak.
bool slapcard(Board& b, int slot);
bool shootcard(Board& b, int slot);
bool blastpile(Board& b, int slot);
// One frame of the running powers, in the order slap, joker, shotgun, blaster: the joker's
// time, the shotgun coming up, the blaster's frames. A slap, shotgun or blaster with no card
// left to aim at, now or once the cards turning up have turned, ends and the next talon card
// turns, so that the game cannot wait for a target forever.
void tickpowers(Board& b);
void stoppowers(Board& b);  // every power off (the result screen, a new level)

// --- events for the screen ---
// Records an event; the coins it pays go into the level's coins at once, even when the
// event list is full.
void boardevent(Board& b, int kind, int a = 0, int b2 = 0, int coins = 0);
int takeevents(Board& b, BoardEvent* out, int max);  // moves them out; returns how many
