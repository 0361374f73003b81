#include "shell/harness.h"

#include "base/wallclock.h"
#include "shell/keysfile.h"
#include "shell/printable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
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

// Why a file cannot be made in the folder, as an errno value; 0 when it can.
int folderProblem(const std::string& folder) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    return access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// A screenshot's folder must take it, which is known before the window opens; the file itself
// is made only when its frame comes.
bool checkShotFolders(const std::vector<Screenshot>& shots, std::string& error) {
    for (const Screenshot& shot : shots) {
        std::string folder = std::filesystem::path(shot.path).parent_path().string();
        if (int problem = folderProblem(folder)) {
            error = printableText(shot.path) +
                    ": cannot save the screenshot there: " + strerror(problem);
            return false;
        }
    }
    return true;
}

// Reads the script through once, so that a bad line stops the game before it starts, and takes
// the clock it pins; --clock holds over the script's clock. The game then replays it from its
// start as its frames come, with the keys the script gives over those of the keys file: a
// recording made with keys of the player's own replays with them.
bool readScript(Options& options, std::unique_ptr<std::istream>& script, std::string& error) {
    if (options.scriptPath.empty())
        return true;
    script = inputscriptOpen(options.scriptPath, error);
    ScriptSettings settings;
    if (!script || !inputscriptCheck(*script, options.scriptPath, error, &settings))
        return false;
    script->clear();
    if (!script->seekg(0)) {
        error = printableText(options.scriptPath) +
                ": cannot read the script file again from its start (a pipe?)";
        return false;
    }
    if (!options.clock)
        options.clock = settings.clock;
    if (settings.keys)
        bindingsUse(*settings.keys);
    return true;
}

// A recorded session reads the clock as --clock does, from the time it starts unless a clock is
// given, and the recording keeps it, so that its replay draws the same customers and orders.
bool openRecording(Options& options, std::unique_ptr<InputRecorder>& recorder, std::string& error) {
    if (options.recordPath.empty())
        return true;
    if (!options.clock)
        options.clock = time(nullptr);
    // Keys of the player's own go into the recording, which replays with them.
    std::optional<BindingKeys> keys;
    if (bindingsCurrent() != bindingsDefaults())
        keys = bindingsCurrent();
    recorder = InputRecorder::Open(options.recordPath, ScriptSettings{options.clock, keys}, error);
    return recorder != nullptr;
}
} // namespace

Harness::Harness(const Options& options, std::unique_ptr<std::istream> script,
                 std::unique_ptr<InputRecorder> recorder)
    : options(options), recorder(std::move(recorder)), script(std::move(script)) {
    if (this->script)
        reader = std::make_unique<InputscriptReader>(*this->script, options.scriptPath);
}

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
    while (reader) {
        if (!nextEvent) {
            ScriptEvent read;
            if (!reader->Next(read)) {
                scriptEnded();
                break;
            }
            nextEvent = read;
        }
        if (nextEvent->frame > frame)
            break;
        SDL_Event event = nextEvent->event;
        nextEvent.reset();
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
    return scriptFailed || (options.frames && framesRun >= *options.frames);
}

// The script was read through before the game started: what fails now is the file itself.
void Harness::scriptEnded() {
    if (!reader->Error().empty()) {
        fprintf(stderr, "nightcone: %s\n", reader->Error().c_str());
        scriptFailed = true;
    }
    reader.reset();
}

namespace {
// The player's own keys, when the keys file is there; each bad line costs one line.
void useKeysFile() {
    std::string path = keysfilePath(getenv("XDG_CONFIG_HOME"), getenv("HOME"));
    if (path.empty())
        return;
    std::vector<std::string> problems;
    bindingsUse(keysfileRead(path, problems));
    for (const std::string& problem : problems)
        fprintf(stderr, "nightcone: %s\n", problem.c_str());
}
} // namespace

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
    case OPTIONS_PRINT_KEYS:
        useKeysFile();
        fputs(keysfileText(bindingsCurrent()).c_str(), stdout);
        exitStatus = 0;
        return nullptr;
    case OPTIONS_RUN:
        break;
    }
    Options& options = parsed.options;
    makeAbsolute(options.screenshots);
    makeAbsolute(options.windowScreenshots);
    std::unique_ptr<std::istream> script;
    std::unique_ptr<InputRecorder> recorder;
    std::string error;
    useKeysFile();
    if (!checkShotFolders(options.screenshots, error) ||
        !checkShotFolders(options.windowScreenshots, error) ||
        !readScript(options, script, error) || !openRecording(options, recorder, error)) {
        fprintf(stderr, "nightcone: %s\n", error.c_str());
        exitStatus = 2;
        return nullptr;
    }
    return std::make_unique<Harness>(options, std::move(script), std::move(recorder));
}
