#pragma once

#include <SDL/SDL.h>

// The game's screen on the dummy video driver, opened once for the whole benchmark binary, in
// the build folder so that "./assets/..." reaches the generated assets.
SDL_Surface* benchScreen();
