#pragma once

#include "platform/display.h"

#include <optional>
#include <string>
#include <vector>

// A screen to save as a BMP after its frame has been drawn.
struct Screenshot {
    long frame;
    std::string path;
};

// The command line. Without options the game runs as a player starts it in its 320x240
// window; --scale and --fullscreen choose the window, --level the night, --continue goes on
// from the night last played, --record keeps the session for a bug report, and the rest drives
// the game headless for tests.
struct Options {
    DisplaySettings display;             // --scale N|auto, --fullscreen
    std::string scriptPath;              // --script: input events to replay, empty for none
    bool fast = false;                   // --fast: never wait, neither splash nor pacing
    bool shortSplash = false;            // --short-splash: a glimpse of the splash, frames paced
    std::optional<long> frames;          // --frames: stop after this many loop frames
    std::vector<Screenshot> screenshots; // --screenshot FRAME:PATH, repeatable
    // --window-screenshot FRAME:PATH: the window as the player sees it, repeatable
    std::vector<Screenshot> windowScreenshots;
    std::optional<long long> clock; // --clock: the wall clock's pinned seconds
    // --level N: the level every new game starts at, counted from 0 (the player's night N - 1)
    std::optional<int> level;
    std::string recordPath; // --record: where the session's input is written, empty for none
    // --continue: the first game starts at the night last started, and each night is kept
    bool continueNight = false;
    // --assets DIR: the folder whose assets/ the game reads, empty for the game's own
    std::string assetsDir;
    bool noSound = false; // --no-sound: play silent, with no audio device opened
    // --no-hints: no pointer and captions over the stand telling the next step
    bool hints = true;
};

enum OptionsOutcome {
    OPTIONS_RUN,
    OPTIONS_HELP,
    OPTIONS_VERSION,
    OPTIONS_PRINT_KEYS,
    OPTIONS_ERROR,
};

struct OptionsResult {
    OptionsOutcome outcome = OPTIONS_RUN;
    Options options;
    std::string error; // for OPTIONS_ERROR: what was wrong, naming the option
};

OptionsResult optionsParse(int argc, const char* const* argv);

// The usage, with where the game looks for its assets.
std::string optionsUsage();
std::string optionsVersion();
