// Player records and their save files.
#pragma once

void loadplayers(int mode);
void saveplayer(int p);
void resetplayer(int p);
