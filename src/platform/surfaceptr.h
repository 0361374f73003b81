#pragma once

#include <SDL/SDL.h>
#include <memory>

// Frees an SDL surface with its one owner.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// An SDL surface that frees itself; null when a picture failed to load.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
