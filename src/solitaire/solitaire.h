// Solitaire levels: the level file, cards, play, power-ups and the level screen.
#pragma once

extern int curlevel, leveldone;
extern int leveltype[201];

void loadlevels();
void instgame();
void showgame();
