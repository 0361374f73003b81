#include "shell/harness.h"

#include "base/wallclock.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace {
// A window that could not be reopened after a mode change leaves no surface to save.
void saveShots(const std::vector<Screenshot>& shots, long frame, SDL_Surface* surface) {
    for (const Screenshot& shot : shots) {
        if (shot.frame != frame)
            continue;
        if (!surface || SDL_SaveBMP(surface, shot.path.c_str()) != 0)
            fprintf(stderr, "Unable to save screenshot %s: %s\n", shot.path.c_str(),
                    SDL_GetError());
    }
}

void makeAbsolute(std::vector<Screenshot>& shots) {
    for (Screenshot& shot : shots)
        shot.path = std::filesystem::absolute(shot.path).string();
}
} // namespace

Harness::Harness(const Options& options, std::vector<ScriptEvent> script)
    : options(options), script(std::move(script)) {}

Harness::~Harness() = default;

void Harness::start() {
    if (options.clock)
        wallclockPin(static_cast<time_t>(*options.clock));
    wallclockSetFrame(0);
}

void Harness::beginFrame(long frame) {
    wallclockSetFrame(frame);
    for (; nextEvent < script.size() && script[nextEvent].frame <= frame; nextEvent++) {
        if (SDL_PushEvent(&script[nextEvent].event) != 0)
            fprintf(stderr, "Script event of frame %ld dropped: the event queue is full\n", frame);
    }
}

void Harness::frameDrawn(long frame, SDL_Surface* screen) {
    saveShots(options.screenshots, frame, screen);
}

void Harness::framePresented(long frame, SDL_Surface* window) {
    saveShots(options.windowScreenshots, frame, window);
}

bool Harness::finished(long framesRun) const {
    return options.frames && framesRun >= *options.frames;
}

std::unique_ptr<Harness> harnessFromCommandLine(int argc, const char* const* argv,
                                                int& exitStatus) {
    OptionsResult parsed = optionsParse(argc, argv);
    switch (parsed.outcome) {
    case OPTIONS_HELP:
        fputs(optionsUsage().c_str(), stdout);
        exitStatus = 0;
        return nullptr;
    case OPTIONS_VERSION:
        fputs(optionsVersion().c_str(), stdout);
        exitStatus = 0;
        return nullptr;
    case OPTIONS_ERROR:
        fprintf(stderr, "nightcone: %s\n%s", parsed.error.c_str(), optionsUsage().c_str());
        exitStatus = 2;
        return nullptr;
    case OPTIONS_RUN:
        break;
    }
    std::vector<ScriptEvent> script;
    std::string error;
    if (!parsed.options.scriptPath.empty() &&
        !inputscriptRead(parsed.options.scriptPath, script, error)) {
        fprintf(stderr, "nightcone: %s\n", error.c_str());
        exitStatus = 2;
        return nullptr;
    }
    makeAbsolute(parsed.options.screenshots);
    makeAbsolute(parsed.options.windowScreenshots);
    return std::make_unique<Harness>(parsed.options, std::move(script));
}
