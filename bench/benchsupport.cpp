/*
 * Starts SDL inside a static local's initialiser, so the first caller pays for the work and a
 * failure there ends the program.
 */
#include "benchsupport.h"

#include "platform/display.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

SDL_Surface* benchScreen() {
    static SDL_Surface* screen = [] {
        // A value already in the environment wins, since overwrite is 0. SDL_Init reads both
        // variables, so they are set before it.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (chdir(NIGHTCONE_BUILD_DIR) != 0 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
            fprintf(stderr, "cannot start SDL in %s: %s\n", NIGHTCONE_BUILD_DIR, SDL_GetError());
            exit(1);
        }
        atexit(SDL_Quit);
        SDL_Surface* opened = displayOpen(DisplaySettings{});
        if (!opened) {
            fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
            exit(1);
        }
        return opened;
    }();
    return screen;
}
