#include "shell/inputrecorder.h"

#include "shell/inputscript.h"
#include "shell/options.h"
#include "shell/printable.h"

#include <cerrno>
#include <cstring>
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

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path, long long clockSeconds,
                                                   std::string& error) {
    FILE* file = fopen(path.c_str(), "w");
    if (!file) {
        error = cannotWrite(path);
        return nullptr;
    }
    std::string header = "# A session of " + optionsVersion() +
                         "# Replay it with: nightcone --script FILE\n" +
                         inputscriptClockLine(clockSeconds);
    // The header goes to the disk at once: a file that takes nothing is refused here, before
    // the window opens.
    bool written = fputs(header.c_str(), file) >= 0 && fflush(file) == 0;
    if (!written) {
        error = cannotWrite(path);
        fclose(file);
        return nullptr;
    }
    return std::unique_ptr<InputRecorder>(new InputRecorder(file, path));
}

InputRecorder::InputRecorder(FILE* file, std::string path) : file(file), path(std::move(path)) {}

InputRecorder::~InputRecorder() {
    fclose(file);
}

void InputRecorder::EventTaken(long frame, const SDL_Event& event, const FrameInput& input) {
    write(inputscriptLines(frame, asTheGameSawIt(event, input)));
}

void InputRecorder::FrameEventsTaken() {
    if (!failed && fflush(file) != 0)
        fail();
}

void InputRecorder::write(const std::string& text) {
    if (!failed && fwrite(text.data(), 1, text.size(), file) != text.size())
        fail();
}

// A full disk stops the recording with one message; the game plays on.
void InputRecorder::fail() {
    failed = true;
    fprintf(stderr, "Unable to write the recording %s: %s\n", printableText(path).c_str(),
            strerror(errno));
}
