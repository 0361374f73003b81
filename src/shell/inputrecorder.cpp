#include "shell/inputrecorder.h"

#include "shell/inputscript.h"
#include "shell/options.h"
#include "shell/printable.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {
// Beyond any window, so the pointer is off the picture when the script replays it.
constexpr Uint16 OFF_THE_PICTURE = 65535;

// The pointer is written where the game saw it, in its own pixels: the recording replays the
// same whatever the window's size, scale or fullscreen border was while it was played.
SDL_Event asTheGameSawIt(const SDL_Event& event, const FrameInput& input) {
    SDL_Event seen = event;
    if (event.type == SDL_MOUSEMOTION) {
        bool onPicture = input.mouseX >= 0 && input.mouseY >= 0;
        seen.motion.x = onPicture ? Uint16(input.mouseX) : OFF_THE_PICTURE;
        seen.motion.y = onPicture ? Uint16(input.mouseY) : OFF_THE_PICTURE;
    }
    return seen;
}

std::string cannotWrite(const std::string& path) {
    return printableText(path) + ": cannot write the recording: " + strerror(errno);
}
} // namespace

std::unique_ptr<InputRecorder>
InputRecorder::Open(const std::string& path, const ScriptSettings& settings, std::string& error) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        error = cannotWrite(path);
        return nullptr;
    }
    std::unique_ptr<InputRecorder> recorder(new InputRecorder(file, path));
    recorder->pending = "# A session of " + optionsVersion() +
                        "# Replay it with: nightcone --script FILE\n" +
                        inputscriptSettingLines(settings);
    // The header goes to the disk at once: a file that takes nothing is refused here, before
    // the window opens.
    if (!recorder->writePending()) {
        error = cannotWrite(path);
        recorder->stopped = true;
        return nullptr;
    }
    return recorder;
}

InputRecorder::InputRecorder(int file, std::string path) : file(file), path(std::move(path)) {}

InputRecorder::~InputRecorder() {
    FrameEventsTaken();
    close(file);
}

void InputRecorder::EventTaken(long frame, const SDL_Event& event, const FrameInput& input) {
    if (!stopped)
        pending += inputscriptLines(frame, asTheGameSawIt(event, input));
}

void InputRecorder::FrameEventsTaken() {
    if (!stopped && !writePending())
        stop(errno);
}

bool InputRecorder::writePending() {
    size_t reached = 0;
    while (reached < pending.size()) {
        ssize_t count = write(file, pending.data() + reached, pending.size() - reached);
        if (count > 0) {
            reached += static_cast<size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        int error = count < 0 ? errno : ENOSPC;
        keepWholeLines(reached);
        errno = error;
        return false;
    }
    keepWholeLines(reached);
    return true;
}

// The first bytes of the pending lines reached the disk: the file keeps the whole lines among
// them and loses the start of a line cut short, which would not replay.
void InputRecorder::keepWholeLines(size_t reached) {
    size_t lineEnd = reached == 0 ? std::string::npos : pending.rfind('\n', reached - 1);
    size_t whole = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    written += static_cast<off_t>(whole);
    linesWritten += std::count(pending.begin(), pending.begin() + whole, '\n');
    pending.erase(0, whole);
    if (whole < reached && ftruncate(file, written) != 0)
        fprintf(stderr, "Unable to cut the recording %s back to its last whole line: %s\n",
                printableText(path).c_str(), strerror(errno));
}

// A full disk stops the recording with one message; the game plays on.
void InputRecorder::stop(int error) {
    stopped = true;
    pending.clear();
    fprintf(stderr, "Unable to write the recording %s: %s; the recording stops after line %ld\n",
            printableText(path).c_str(), strerror(error), linesWritten);
}
