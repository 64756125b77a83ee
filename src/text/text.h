// Languages, the sectioned text tables and text drawing.
#pragma once

#include <string>

extern std::string language;

void readlanguage();
void setlanguage(const std::string& code);
void loadmenutexts();
void loadgametexts();
void loadadventuretexts();
void loadprices();
std::string menutext(int section, int line);
std::string gametext(int section, int line);

void loadfonts();
void loadbitmapfonts();
void drawtext(const std::string& text, float x, float y, int align, int slot);
int textwidthfont(const std::string& text, int slot);
