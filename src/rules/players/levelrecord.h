// The part of the player record that belongs to the level in progress: whether an
// unfinished level waits to be resumed (adload), its coins, score, play time, star marks,
// best streak and flags. The level screen, the map and the save code change it only through
// these routines.
#pragma once

#include "players/playerrecord.h"

// The level screen has taken up the unfinished level (or dealt a new one, or play goes on
// after the pause): the record's copy is no longer a level to resume.
void takeunfinished(int p);
// The level is kept to be resumed: its score and coins go with the saved board.
void keepunfinished(int p, int levelscore, int levelcoins);
// A level has ended (won, lost, or left for a replay): nothing of it is left to resume.
void endlevelrecord(int p);
// The map gives up an unfinished level for another point (its board, its orders, its
// counters); the order timers keep their values.
void discardunfinished(int p);
void clearplaytime(int p);  // a level or room starts its play time anew
void countplaytime(int p);  // one more second in the level
void setstarmark(int p, int mark, int state);  // mark 1..3 of the card or move bar
void resetstarmarks(int p);
void newdealflags(int p);   // a new deal: no wildcard and no undo used in it yet
