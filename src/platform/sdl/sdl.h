// What the SDL backend lets tests and benchmarks see and set. Game code never calls these.
#pragma once

#include <cstddef>
#include <string>

// Cap the texture size the renderer uses below the GPU's own limit (0: no cap), so that the
// tiling of large pictures can be exercised on any machine. Takes effect for pictures drawn
// for the first time after the call.
void sdl_setmaxtexture(int size);
int sdl_maxtexture();           // the size in use
std::string sdl_glinfo();       // "OpenGL <version>, <renderer>, ..."; "" before start
size_t sdl_lastquads();         // quads of the last presented frame
size_t sdl_lastbatches();       // and the batches they made
