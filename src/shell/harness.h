#pragma once

#include "shell/inputscript.h"
#include "shell/options.h"

#include <SDL/SDL.h>
#include <memory>
#include <vector>

// The headless hooks around the main loop: replayed input, the pinned clock, screenshots and
// the frame limit. Without options every hook does nothing.
class Harness {
  public:
    Harness(const Options& options, std::vector<ScriptEvent> script);
    virtual ~Harness();

    // Pins the wall clock before anything reads it.
    void start();
    bool fast() const { return options.fast; }
    // At the start of a frame, before its events are polled.
    void beginFrame(long frame);
    // After the frame has been drawn, before the picture is presented.
    void frameDrawn(long frame, SDL_Surface* screen);
    // After the picture has been presented in the window.
    void framePresented(long frame, SDL_Surface* window);
    // True once the frame limit has been reached.
    bool finished(long framesRun) const;

    Options options;
    std::vector<ScriptEvent> script;
    size_t nextEvent = 0;
};

// Reads the command line and the script it names; screenshot paths are taken from the working
// directory the game was started in, even after it changes into its assets' folder. Returns null
// when the program should end at once with exitStatus: 0 after --help or --version, 2 after a bad
// option or script, with the reason and the usage on standard error.
std::unique_ptr<Harness> harnessFromCommandLine(int argc, const char* const* argv, int& exitStatus);
