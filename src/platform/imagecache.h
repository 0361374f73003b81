#pragma once

#include <SDL/SDL.h>
#include <cstddef>
#include <string>

// Every picture a sprite shows, decoded, converted to the game picture's format and keyed once,
// and kept until the program ends. The picture's format does not follow the window, so a kept
// picture stays right across a switch to fullscreen and back.

// The picture at path, borrowed: the cache frees it, never the caller. Null when it cannot be
// loaded; a failure is not kept, so the next call tries the file again.
SDL_Surface* imageCacheGet(const std::string& path);

// How many pictures are kept.
size_t imageCacheSize();
