// What the parts of the level screen share among themselves: the images, the screen's own
// animation state beside the board, and small drawing helpers. Not for other subsystems.
#pragma once

#include "platform/platform.h"
#include "solitaire/solitaire.h"

// --- images of the card set (loadsolitairegraphics), by size 1 small, 2 big ---
extern Image cardimage[53][3];      // by card number 1..52
extern Image wildcardimage[10][3];  // 2..9
extern Image backimage[5][3];       // designs 1..4
enum SpecialImage {
  IMG_RAVEN, IMG_CANNON, IMG_JUNGLE, IMG_MACHETE, IMG_CHAIN1, IMG_CHAIN2, IMG_CHAINBREAKER,
  IMG_CASH, IMG_CASH2, IMG_ZOMBIESLAP, IMG_SHOTGUN, IMG_ZOMBIEBLASTER, IMG_TURNALLUP,
  IMG_MAXBONUS, IMG_SUDDENSTRIKE, IMG_JOKER, IMG_RANDOMEXTRA, IMG_DOUBLESUNS, IMG_NEWSTABLE,
  SPECIAL_IMAGES
};
extern Image specialimage[SPECIAL_IMAGES][3];
// The solitaire interface pictures loaded with the card set.
extern Image baseballimage, bulletimage, shotgunpointerimage, bowlingimage, helpuileftimage,
    losecardimage, cardometerimage, glow2image, cardshadowimage, undocounterimage, headimage,
    combofillimage, combofillstrip, enddriveimage, extrabarimage, wildcardbarimage;
// The level interface pictures (loadgamestuff_dynamic), for every level type.
extern Image uileftimage, uirightimage, undosymbolimage, undo1image, undo2image, undoaddimage,
    winstaremptyimage, winstarfullimage, invalidsignimage, clearedsignimage, cardbarstrip1,
    cardbarstrip10, cardlineimage, movesbarstrip1, movesbarstrip10,
    winpopupimage, winfieldimage;  // the won result's board and the field of its sums

// The face of a card as the stable and flights show it: a card number 1..52, a wildcard
// 124 + k, a tool, gold or an extra card. Empty for anything else.
const Image& faceimage(int card, int size);
// The face of a board card (ordinary cards are a rank with a suit on the board).
const Image& boardfaceimage(const BoardCard& c, int size);
const Image& obstacleimage(int obstacle, int size);  // empty for none
const Image& cardback(int size);                     // the player's design

// --- the screen's state beside the board ---
extern int dealtimer;      // frames of the deal animation
extern float deckx, decky;  // the deck's place this frame
extern float dealdecky;    // the deck rising into place during the deal
extern float talonmetery;  // the talon counter's badge
extern int inputready;     // no popup, no pause panel, no aiming power
extern int turnstartx;     // where the card turning onto the stable started
extern int undotimer, undolength, undokind, undoslot, undocardno;
extern int nomovesframes, nomovesclosed;
extern float giveupalpha;

float stablex();
float stabley();
bool cardflying();    // a card is on its way to the stable
bool stableatrest();
bool coinsflying();   // a coin of a spray is still in the air

// Draws a card picture centred at (x, y) turned by rot with the scales given, and puts the
// drawing state back.
void drawcard(const Image& img, float x, float y, float rot, float sx, float sy);
// A big card in flight at the given scale with its shadow `drop` pixels below it.
void drawflyingcard(const Image& img, float x, float y, float rot, float scale,
                    float shadowscale, float drop);

// --- the deal ---
enum { DEAL_ARRIVED = 90 };  // frames after leaving the deck a dealt card is on its way
bool arriving(int slot);     // a dealt card still on its way to its place
void arrivecard(int slot);   // one frame of that way

// --- the parts of a frame ---
void resetplayscreen();    // the screen's state of a new level
void resetdealscreen();
void resetresultscreen();
void mirrorboard();        // the board's values into the level screen's globals
float undobrightness();    // the level darkens while an undo runs (1 when none)
void dealanimation();
void playround();
void endround();
void drawtalon();
void playboard();
void drawsigns();
void clearsigns();
void undobutton();
void runundo();
void nomovestest();
void handleboardevents();
void resetundo();
// A running undo carried out to its end on a copy of the board, for a save in its middle.
void settleundo(Board& b);
// ---- the talon and the undo, for a click and for the keyboard alike ----
bool talonready();     // the talon takes a click now
void drawfromtalon();  // the next talon card (with the hint wobble), when it takes one
void startundo();      // the undo button's click, when it is enabled

// ---- the top panels: card bar (cardbar.cpp) and combo bar (combobar.cpp) ----
enum { CARDBAR_LENGTH = 348, CARDBAR_LEFT = 260 };
extern float cardbarfill;  // the card bar's shown length, 0..348
extern float combofill;    // the combo bar's shown length, 0..382
extern int comborecordtimer, comboghosttimer, comboghostlength;
void resetcardbar();
void resetcombobar();
float panelright();  // the right panel's edge: the screen's, or 1750 on a 1440 screen
// The card bar's length for the cards left of those dealt, and where the mark for a
// threshold of cards left stands (x in the panel).
int cardbartarget(int dealt, int remaining);
int starmarkx(int dealt, int threshold);
int combotarget(int beststreak);  // the combo bar's length for a best streak
void drawcardbar();
void drawcombobar();
// The card bar's pieces with the panel's top-left corner at (ox, oy) (the help draws them
// too): the fill, one star mark in its state (0 not reached, 1..45 frames since), and the
// step of a mark's state (a mark reached sounds at soundx).
void drawcardbarfill(float ox, float oy, int fill);
void drawstarmark(float ox, float oy, int x, int threshold, int mark);
int stepstarmark(int mark, int remaining, int threshold, float soundx);
// The combo bar's animations: a new best streak, and a streak that did not beat it.
void combobarrecord();
void combobarghost(int n);

// ---- the bars at the bottom: wildcards (wildcardbar.cpp) and extra cards (extrabar.cpp) ----
extern float wildbary;  // the wildcard bar's y; its picture stands 120 above
extern int wildhover;   // the fan's wildcard lit this frame (pointer or keyboard), 0 none
void resetwildcardbar();
void resetextrabar();
void wildcardfanplace(int k, float& x, float& y);  // where wildcard k sits in the fan
bool usewildcard(int k);   // wildcard k of the fan to the stable, when the bar takes it now
bool useextra(int slot);   // the card of extra slot 1..3 to the stable, likewise
// What the board's events start: the flights of the bars, and an extra card's arrival.
void startwildflight(int k);
void startwildtobar(int k, float x, float y, float angle);
void startextraflight(int slot, int coins);  // the coins it paid fly from the slot
void extraactivated(int slot, int value);
bool wildcardsflying();
bool extrasflying();
float extraslotx(int slot);
float extrasloty();

// ---- the powers of the extra cards (powerscreen.cpp) ----
// The running extra card's power: CARD_ZOMBIESLAP, CARD_SHOTGUN or CARD_ZOMBIEBLASTER while
// it waits for a card, else 0; aimed with the pointer or the keyboard, its pointer drawn.
int aimingpower();
int powertarget();        // the card under the pointer the power would hit, 0 none
bool firepower(int slot); // the power used on that card, when it may be
void aimpower();          // before the board is drawn: the targets shake, a click fires
void runpowers();         // after the bars: joker, the stable's glow, the power's pointer
void drawpowercursor();
void giveupgame();   // the give-up button or popup 507: the game ends with the cards left

// ---- keyboard play (keyboardplay.cpp) ----
extern int keyfocus;       // the card the focus is on, 0 none
extern int keyfocusshown;  // 1 from a key press until the mouse moves
extern int keyfanfocus;    // the fan's wildcard W picked, 0 none
extern int keyextrafocus;  // the extra card's slot LB picked, 0 none
void resetkeyboard();
void keyboardplay();       // the keys of this frame, before the board
void drawkeyfocus();       // over the board

// ---- the help (solitairehelp.cpp, helpdemos.cpp) ----
// The pages the help may show: all nine, or a level's own when the level opened it.
void helppagerange(int level, int manual, int& first, int& last);
void drawhelpdemo(int page, int frame);
