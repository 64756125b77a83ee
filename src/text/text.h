// Languages, the sectioned text tables and every way of drawing text.
//
// Texts live in four files per language set (menu, game, adventure texts; one price file for
// all languages). Each file is read whole into a table; marker lines "---sss---" give the
// start line of each section, and the game addresses a text as line n of section s.
#pragma once

#include <string>

#include "platform/platform.h"
#include "text/textfile.h"

// --- language and text tables ---
extern std::string language;  // "DE", "EN" or "FR"

enum {
  MENUTEXT_LINES = 500, GAMETEXT_LINES = 300, ADVENTURETEXT_LINES = 300, PRICETEXT_LINES = 300,
  TEXT_SECTIONS = 101
};
extern std::string menutexts[501];
extern std::string gametexts[301];
extern std::string adventuretexts[401];
extern std::string pricetexts[401];
extern int menusections[TEXT_SECTIONS];
extern int gamesections[TEXT_SECTIONS];
extern int adventuresections[TEXT_SECTIONS];
extern int pricesections[TEXT_SECTIONS];

void resettext();  // start-up: empty tables, no floating texts
// Sets `language` at start: --language, else the player's own choice, else the desktop's
// language, else data/texts/language.txt (whose first line is printed as always).
void readlanguage();
void setlanguage(const std::string& code);
void loadmenutexts();
void loadgametexts();
void loadadventuretexts();
void loadprices();

// --- the choice of language ---
// The three languages in the order the options popup offers them; their own names are menu
// texts LANGUAGE_NAMES_SECTION / LANGUAGE_NAMES_LINE + i, the same in every language.
enum { LANGUAGES = 3, LANGUAGE_NAMES_SECTION = 7, LANGUAGE_NAMES_LINE = 14 };
extern const char* const languagecodes[LANGUAGES];  // "EN", "DE", "FR"
// The player's choice, kept in the user folder beside the settings: one line, the code.
const char* const languagechoicefile = "language.txt";
// "de", "De" or "DE" give "DE"; anything but the three codes gives "".
std::string languagecode(const std::string& text);
// The language of a locale name ("de_AT.UTF-8" gives "DE", "pt_BR" "EN"); "" for the C and
// POSIX locales and for none, which say nothing about the player.
std::string localelanguage(const std::string& locale);
// The first of the command line's code, the player's own choice and the locale's language
// that is not empty; else the shipped language of data/texts/language.txt.
std::string chooselanguage(const std::string& commandline, const std::string& ownchoice,
                           const std::string& locale, const std::string& shipped);
std::string loadlanguagechoice();  // "" when none is kept; a damaged file is logged, ignored
void savelanguagechoice(const std::string& code);  // atomically: whole or not at all

// Text s/n: line n after the marker line of section s. An address outside the table gives
// the empty string.
std::string menutext(int section, int line);
std::string gametext(int section, int line);
std::string adventuretext(int section, int line);
std::string pricetext(int section, int line);


// --- outline fonts ---
extern Font fontslots[21];  // 1..10 used; an empty slot draws with the default font

void loadfonts();
void drawtext(const std::string& text, float x, float y, int align, int slot);
int textwidthfont(const std::string& text, int slot);
void drawtextwrapped(const std::string& text, float x, float y, int maxwidth, int lineheight,
                     int align, int slot);
void drawtexttyped(const std::string& text, float x, float y, int align, int slot, int frames);
void drawtextscaled(const std::string& text, float x, float y, int align, int slot,
                    float scale);
// The lines drawtextwrapped draws (each break space stays at the end of its line).
int wraptextlines(const std::string& text, int maxwidth, int slot, std::string* lines,
                  int maxlines);

// --- bitmap headline fonts ---
extern Image efftextimage[3];  // 1 big, 2 small
extern Image bignumbers;       // 12 digit cells of 25 x 40, used by the adventure map
struct EffGlyph {
  int cell = 0;     // 0: no glyph
  int advance = 0;
};
extern EffGlyph effglyphs[3][1500];

void loadbitmapfonts();
int efftextwidth(const std::string& text, int font);
void drawefftext(int font, const std::string& text, float x, float y, int align, float scale,
                 int time, int start, int end, float glow, float red, float green, float blue);

// --- floating texts over the level screen ---
struct FloatingText {
  int counter = 0;  // 0 = free
  std::string text;
  int x = 0;
  float y = 0;
};
extern FloatingText floatingtexts[21];

void floatingtext(int x, float y, const std::string& text);
void clearfloatingtexts();
void drawfloatingtexts();
