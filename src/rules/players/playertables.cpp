// The player records. Slots 1..15 are the profiles; 0 and 16 are never saved.
#include "players/playerrecord.h"

PlayerRecord players[PLAYER_SLOTS];
