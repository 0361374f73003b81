#include "shell/harness.h"

#include "base/wallclock.h"
#include "shell/printable.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

namespace {
// A window that could not be reopened after a mode change leaves no surface to save.
void saveShots(const std::vector<Screenshot>& shots, long frame, SDL_Surface* surface) {
    for (const Screenshot& shot : shots) {
        if (shot.frame != frame)
            continue;
        if (!surface || SDL_SaveBMP(surface, shot.path.c_str()) != 0)
            fprintf(stderr, "Unable to save screenshot %s: %s\n", printableText(shot.path).c_str(),
                    SDL_GetError());
    }
}

bool isPointerEvent(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONUP;
}

// Two pointer events are the same when a script would write them the same.
bool samePointerEvent(const SDL_Event& a, const SDL_Event& b) {
    return a.type == b.type && inputscriptLines(0, a) == inputscriptLines(0, b);
}

void makeAbsolute(std::vector<Screenshot>& shots) {
    for (Screenshot& shot : shots)
        shot.path = std::filesystem::absolute(shot.path).string();
}
// Reads the script and the clock it pins; --clock holds over the script's clock.
bool readScript(Options& options, std::vector<ScriptEvent>& script, std::string& error) {
    if (options.scriptPath.empty())
        return true;
    std::optional<long long> scriptClock;
    if (!inputscriptRead(options.scriptPath, script, error, &scriptClock))
        return false;
    if (!options.clock)
        options.clock = scriptClock;
    return true;
}

// A recorded session reads the clock as --clock does, from the time it starts unless a clock is
// given, and the recording keeps it, so that its replay draws the same customers and orders.
bool openRecording(Options& options, std::unique_ptr<InputRecorder>& recorder, std::string& error) {
    if (options.recordPath.empty())
        return true;
    if (!options.clock)
        options.clock = time(nullptr);
    recorder = InputRecorder::Open(options.recordPath, *options.clock, error);
    return recorder != nullptr;
}
} // namespace

Harness::Harness(const Options& options, std::vector<ScriptEvent> script,
                 std::unique_ptr<InputRecorder> recorder)
    : options(options), script(std::move(script)), recorder(std::move(recorder)) {}

Harness::~Harness() = default;

void Harness::start() {
    if (options.clock)
        wallclockPin(static_cast<time_t>(*options.clock));
    wallclockSetFrame(0);
}

void Harness::beginFrame(long frame) {
    wallclockSetFrame(frame);
    // A frame polls all its events: what is left was lost with a queue that a mode change emptied.
    pushedPointerEvents.clear();
    for (; nextEvent < script.size() && script[nextEvent].frame <= frame; nextEvent++) {
        SDL_Event& event = script[nextEvent].event;
        if (SDL_PushEvent(&event) != 0)
            fprintf(stderr, "Script event of frame %ld dropped: the event queue is full\n", frame);
        else if (isPointerEvent(event))
            pushedPointerEvents.push_back(event);
    }
}

bool Harness::takes(const SDL_Event& event) {
    if (options.scriptPath.empty() || !isPointerEvent(event))
        return true;
    if (pushedPointerEvents.empty() || !samePointerEvent(pushedPointerEvents.front(), event))
        return false;
    pushedPointerEvents.pop_front();
    return true;
}

void Harness::eventTaken(long frame, const SDL_Event& event, const FrameInput& input) {
    if (recorder)
        recorder->EventTaken(frame, event, input);
}

void Harness::frameEventsTaken() {
    if (recorder)
        recorder->FrameEventsTaken();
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
    Options& options = parsed.options;
    std::vector<ScriptEvent> script;
    std::unique_ptr<InputRecorder> recorder;
    std::string error;
    if (!readScript(options, script, error) || !openRecording(options, recorder, error)) {
        fprintf(stderr, "nightcone: %s\n", error.c_str());
        exitStatus = 2;
        return nullptr;
    }
    makeAbsolute(options.screenshots);
    makeAbsolute(options.windowScreenshots);
    return std::make_unique<Harness>(options, std::move(script), std::move(recorder));
}
