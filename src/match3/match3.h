// Match-three levels.
#pragma once

void loadm3graphics();
void loadbossgraphics();
