// Buttons, popups and coin sprays.
//
// Buttons are immediate-mode: a screen or popup calls `button` every frame for every button
// it shows; the call draws it, tests the pointer and returns what happened. Groups let an
// open popup switch off the buttons of the screen beneath it. At most one popup is open; the
// dispatcher `drawpopups` runs it at the end of the screen's frame.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// --- buttons ---
enum { BUTTON_KINDS = 40 };
// The kinds: each its picture, label font and label offset (the kind table in button.cpp).
// The numbers missing have no picture: such a button is never hovered and draws nothing.
enum ButtonKind : int {
  BUTTON_LINK1 = 1,         // the main menu's first link badge
  BUTTON_LINK2 = 2,         // its second link badge
  BUTTON_TEXT = 3,          // the standard text button of popups and screens
  BUTTON_PLAY = 4,          // the map bar's play button
  BUTTON_SLIDER = 5,        // the knob of an options slider
  BUTTON_ICON1 = 6, BUTTON_ICON2 = 7, BUTTON_ICON3 = 8,  // in-game icons, label below
  BUTTON_BUY = 9,           // the shop's buy button
  BUTTON_SHOP = 10,         // the shop's large buttons
  BUTTON_MENU = 11,
  BUTTON_MENUPLAY = 12,     // the main menu's play button
  BUTTON_EXIT = 16,
  BUTTON_SETTINGS = 17,     // the main menu's options, players and exit buttons
  BUTTON_CLOSE = 18,        // the close cross of popups
  BUTTON_STABLESIGN = 19,   // a sign on a post: its lowest 40 pixels do not click
  BUTTON_20 = 20, BUTTON_21 = 21,
  BUTTON_TUTORIAL = 25,
  BUTTON_PLAYER = 26,       // kinds 26..29 show a tooltip while hovered
  BUTTON_TROPHY = 27,
  BUTTON_MENUTIP = 28,
  BUTTON_STICKER = 29,      // the album row's reward button
  BUTTON_UNDO = 30,
  BUTTON_PAGER = 31,
  BUTTON_LEVEL = 32,
  BUTTON_SHOPWIDE = 33,     // the shop's large buttons in French, whose labels run longer
};
// What button() tells about a button this frame.
enum ButtonResult : int {
  BUTTON_IDLE = 0,
  BUTTON_HOVERED = 2,
  BUTTON_CLICKED = 3,       // the click is consumed
  BUTTON_DRAGGED = 4,       // the options slider's knob is held
};
extern Image buttonimage[BUTTON_KINDS + 1];  // 1..40; empty for kinds without a picture
extern int buttonslot[BUTTON_KINDS + 1];     // font slot of the label
extern int buttonoffset[BUTTON_KINDS + 1];   // label offset from the button's centre
extern int activegroup;                      // the group whose buttons react this frame

// The tooltips of the icon buttons (kinds 26..29): hover frames and the button's position.
extern int tooltipcount[31], tooltipx[31], tooltipy[31];
// Menu section that holds the tooltip texts (lines 1, 2, 3 and 5 for kinds 26..29).
enum { TOOLTIP_SECTION = 17 };

// Loads the button pictures of the kind table and the pictures of the popup frames, the
// options, the help excerpts and the tooltip bubble; the main menu's `loadmenustuff` calls
// it once at start.
void loadbuttonimages();
extern Image popupbigimage, popupsmallimage, popupmediumimage, ninerimage;
extern Image optionssymbol1image, optionssymbol2image, optionstrackimage, cbimage, himage;
extern Image symbolbuttonpopupimage;
// 0 not hovered, 2 hovered, 3 clicked (the click is consumed), 4 the options slider knob
// held. x, y: the button's centre.
int button(float x, float y, int kind, int group, const std::string& label);
// The same button; true when it was clicked this frame.
inline bool buttonclicked(float x, float y, int kind, int group, const std::string& label) {
  return button(x, y, kind, group, label) == BUTTON_CLICKED;
}
void resetui();       // start-up: buttons, tooltips and popups as at program start
void resetbuttons();
void drawtooltips();   // once a frame, after the screen
void resettooltips();  // the main menu clears the hover counts when it is entered

// Every button drawn is reported, so that tests and tools can find a button by its label.
struct ButtonReport {
  int kind = 0;
  std::string label;
  float x = 0, y = 0;  // centre
  int hw = 0, hh = 0;  // half extents of the picture (0 for a kind without one)
  int group = 0;
  int result = 0;
  // A slider's knob: left and right move it while it has the focus, and the focus takes the
  // whole slider, its track centred at (trackx, y) with half width trackhw.
  bool slides = false;
  float trackx = 0;
  int trackhw = 0;
  // A stop on a trail (the map's points): left and right go to the stops numbered one less
  // and one more of the same trail, wherever they are; up and down leave the trail.
  int trail = 0, trailpos = 0;
  bool preferred = false;  // where the group's focus starts (else on its first button)
};
const std::vector<ButtonReport>& buttonsthisframe();  // drawn so far in this frame
const std::vector<ButtonReport>& buttonslastframe();  // the last finished frame

// --- the focus of the keyboard and the gamepad ---
// Each group of buttons keeps one focus: a button of the last frame's report (a check box or
// a list entry that reports itself with focusarea counts too). The arrow keys, the D-pad and
// the left stick move it to the nearest button that way; Enter, Space or A press it as a
// click would. It shows, with one ring for the whole game, from the first key or pad press
// (which only shows it) until the mouse moves. A popup's group starts afresh when it opens;
// the screen's group keeps its focus beneath it and has it back when it closes.
enum { FOCUS_GROUPS = 8 };
// The menu section of the gamepad's messages: line 1 connected, line 2 disconnected.
enum { PADNOTE_SECTION = 43 };
extern int focusshown;
void focusframe();  // once a frame, after the input is read and before the screen draws
// A screen that moves a focus of its own (the cards of a solitaire level) claims the keys
// for the frame: the buttons of its group then leave the directions and confirm alone.
void claimfocus();
// A widget that is not a button but takes the focus like one (a check box, a list entry):
// reported with the buttons (kind FOCUS_AREA_KIND). Returns 3 when confirm pressed it, 1
// while it holds the focus, 0 otherwise.
enum { FOCUS_AREA_KIND = -1 };
int focusarea(float x, float y, int hw, int hh, int group, const std::string& label,
              int trail = 0, int trailpos = 0);
bool buttonfocused();  // the button or area reported last holds the focus
void preferfocus();    // the group's focus starts on the button or area reported last
// Called after the button of a slider's knob, whose track is centred at trackx, half as
// wide as trackhw: the presses of this frame that move it while it has the focus, -1 for
// each left, 1 for each right.
int focusslide(float trackx, int trackhw);
void drawfocus();      // the ring and the gamepad's message; drawtooltips calls it
// The focus ring round a rectangle of half extents (hw, hh): for a screen's own focus.
void drawfocusring(float x, float y, float hw, float hh);
// The button of the last frame that holds the focus while it shows; nullptr when none.
const ButtonReport* focusedbutton();
void resetfocus(int fromgroup = 0);  // every group's focus from this group on forgotten

// --- popups ---
// The popup ids, as the game has always numbered them.
enum PopupId {
  POPUP_NONE = 0,
  POPUP_EXIT = 99,            // exit confirmation
  POPUP_OPTIONS = 100,
  POPUP_INFO = 101,           // information page
  POPUP_SOLITAIREHELP = 102,
  POPUP_PLAYERLIST = 103,
  POPUP_NAMEENTRY = 105,
  POPUP_DELETEPLAYER = 106,
  POPUP_CONTINUE = 107,       // continue or new game
  POPUP_SHOPHELP = 112,
  POPUP_INGAME = 298,         // the in-level menu
  POPUP_NAMETAKEN = 398,
  POPUP_RESTART = 399,        // restart the level?
  POPUP_NEWGAME = 432,        // start a new game?
  POPUP_M3MOVES = 502,        // match-three move limit choice
  POPUP_EPISODE = 503,        // text adventure
  POPUP_COINPLAN = 504,
  POPUP_M3HELP = 505,
  POPUP_ROOMHELP = 506,
  POPUP_NOMOVES = 507,
  POPUP_ALBUM = 508
};
extern int popupid;      // the open popup, 0 when none
extern int popupanim;  // 0 none, 1..16 opening / open / closing (whole numbers)
extern int popupdir;     // 1 opening or open, 2 closing
extern int popupframes;  // frames since the popup (or the help page) opened
extern float textalpha;  // fade-in of help page contents
extern int helppage, helpmanual;
extern float helppointerx, helppointery;
extern int musicdrag, sounddrag;

void openpopup(int id);
void drawpopups();
void closepopup();  // plays the fade backwards

// The three popup frames, centred on the screen: the drifting smoke, the panel, the title
// and (small and medium) the rising sparks; the medium frame also has the flickering lamp.
enum { FRAME_SMALL = 1, FRAME_MEDIUM = 2, FRAME_BIG = 3 };
void drawpopupframe(int frame, const std::string& title);
std::string trimtitle(const std::string& s);  // blanks and control codes off both ends

// The buttons of the 505 help that stay disabled for a level that opened it by itself.
bool m3helpprevdisabled(int page, int level, int manual);
bool m3helpnextdisabled(int page, int level, int manual);
