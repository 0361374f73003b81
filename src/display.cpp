#include "display.h"

#include "gametypes.h"

namespace {
SDL_Surface* gameSurface = nullptr;
constexpr int SCREEN_BITS = 16;
} // namespace

SDL_Surface* displayOpen() {
    gameSurface = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BITS, SDL_SWSURFACE);
    if (gameSurface)
        SDL_WM_SetCaption("Nightcone", nullptr);
    return gameSurface;
}

void displayPresent() {
    SDL_Flip(gameSurface);
}
