// What one frame of the game screen costs.

#include "benchsupport.h"
#include "platform/display.h"
#include "platform/draw.h"

#include <benchmark/benchmark.h>

namespace {

// The least a game frame does: the shell's background drawn and the screen flipped.
void MinimalFrame(benchmark::State& state) {
    SDL_Surface* screen = benchScreen();
    SDL_Surface* background = load_image("./assets/bg/world1_0.bmp");
    if (!background) {
        state.SkipWithError("no ./assets/bg/world1_0.bmp in the build folder");
        return;
    }
    for (auto _ : state) {
        drawSprite(background, screen, 0, 0, 0, 0, background->w, background->h);
        displayPresent();
    }
    SDL_FreeSurface(background);
}
BENCHMARK(MinimalFrame);

} // namespace
