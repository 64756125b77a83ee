// Screen-wise image loading: a screen entering releases the images of every other screen.
#pragma once

// Calls the release routine of every screen family except the one of screen state `keep`.
void releaseotherscreens(int keep);
