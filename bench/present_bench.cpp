// What showing the game's picture in the window costs, at the window sizes players use, against
// the floor of the same window: every pixel written at the window's own depth and flipped. The
// present alone is timed on a picture that changes whole every frame, and the whole frame is
// the busy level updated, drawn and presented. scripts/bench runs these under an X server of
// 24-bit depth, where desktops are.

#include "benchsupport.h"
#include "busylevel.h"
#include "platform/display.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The window for one measurement; the game's picture stays the one benchScreen opened.
SDL_Surface* windowFor(benchmark::State& state, const DisplaySettings& settings) {
    benchScreen();
    if (!displayOpen(settings)) {
        state.SkipWithError(SDL_GetError());
        return nullptr;
    }
    SDL_Surface* window = displayWindow();
    state.SetLabel(std::to_string(window->w) + "x" + std::to_string(window->h) + "x" +
                   std::to_string(window->format->BitsPerPixel));
    return window;
}

void Present(benchmark::State& state, DisplaySettings settings) {
    if (!windowFor(state, settings))
        return;
    SDL_Surface* picture = benchScreen();
    Uint32 colour = 0;
    for (auto _ : state) {
        SDL_FillRect(picture, nullptr, colour++);
        displayPresent();
    }
}

void WholeFrame(benchmark::State& state, DisplaySettings settings) {
    benchEngine();
    if (!windowFor(state, settings))
        return;
    playLevelFrames(state, setUpBusyLevel, true);
}

void WindowFloor(benchmark::State& state, DisplaySettings settings) {
    SDL_Surface* window = windowFor(state, settings);
    if (!window)
        return;
    Uint32 colour = 0;
    for (auto _ : state) {
        SDL_FillRect(window, nullptr, colour++);
        SDL_Flip(window);
    }
}

// Each window size is measured right after its floor, so that both meet the same machine.
struct WindowSize {
    const char* name;
    DisplaySettings settings;
};
constexpr WindowSize WINDOW_SIZES[] = {{"Scale1", {1, false}},
                                       {"Scale4", {4, false}},
                                       {"Scale8", {8, false}},
                                       {"Fullscreen", {DISPLAY_SCALE_AUTO, true}}};

const bool registered = [] {
    for (const WindowSize& size : WINDOW_SIZES) {
        std::string name = size.name;
        benchmark::RegisterBenchmark(("WindowFloor/" + name).c_str(), WindowFloor, size.settings)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Present/" + name).c_str(), Present, size.settings)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WholeFrame/" + name).c_str(), WholeFrame, size.settings)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
