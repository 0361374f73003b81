#pragma once

#include "shell/inputrecorder.h"
#include "shell/inputscript.h"
#include "shell/options.h"

#include <SDL/SDL.h>
#include <deque>
#include <istream>
#include <memory>
#include <optional>
#include <vector>

// The headless hooks around the main loop: replayed input, the pinned clock, screenshots and
// the frame limit. Without options every hook does nothing.
class Harness {
  public:
    // The script, when given, is read as its frames come, from where the stream stands.
    Harness(const Options& options, std::unique_ptr<std::istream> script,
            std::unique_ptr<InputRecorder> recorder = nullptr);
    virtual ~Harness();

    // Pins the wall clock before anything reads it.
    void start();
    bool fast() const { return options.fast; }
    // At the start of a frame, before its events are polled. A script that cannot be read on
    // ends the game with its reason on standard error.
    void beginFrame(long frame);
    // Whether the game takes an event it polled. A script owns the pointer while it plays: the
    // library's own pointer events are left out, as a library may report the pointer after a
    // change of mode (sdl12-compat 1.2.68's dummy driver at 0,0), which no player did.
    bool takes(const SDL_Event& event);
    // Each event of the frame, once the game has handled it into input.
    void eventTaken(long frame, const SDL_Event& event, const FrameInput& input);
    // After the frame's events, before the frame runs on them.
    void frameEventsTaken();
    // After the frame has been drawn, before the picture is presented.
    void frameDrawn(long frame, SDL_Surface* screen);
    // After the picture has been presented in the window.
    void framePresented(long frame, SDL_Surface* window);
    // True once the frame limit has been reached or the script failed.
    bool finished(long framesRun) const;
    // The process's status for a game that ran to its end: 2 when its script failed.
    int exitStatus() const { return scriptFailed ? 2 : 0; }

    Options options;
    std::unique_ptr<InputRecorder> recorder; // --record, null without

  private:
    void scriptEnded();

    std::unique_ptr<std::istream> script;
    std::unique_ptr<InputscriptReader> reader; // null without a script or after its end
    std::optional<ScriptEvent> nextEvent;      // read, and due in a later frame
    bool scriptFailed = false;                 // it could not be read on
    std::deque<SDL_Event> pushedPointerEvents; // the script's, not polled yet
};

// Reads the command line and the script it names, and opens the recording; screenshot and
// recording paths are taken from the working directory the game was started in, even after it
// changes into its assets' folder. A recorded session pins the clock, to the script's, to
// --clock's or to the time it starts, and writes it down. Returns null when the program should
// end at once with exitStatus: 0 after --help or --version, 2 after a bad option, script or
// recording file, with the reason (and after a bad option the usage) on standard error.
std::unique_ptr<Harness> harnessFromCommandLine(int argc, const char* const* argv, int& exitStatus);
