// Solitaire levels: the level file, cards, play, power-ups and the level screen.
#pragma once

extern int curlevel, leveldone;
extern int leveltype[201];

void loadlevels();
void choosemusic();  // the level screen's piece for `curlevel`
void instgame();
void showgame();
