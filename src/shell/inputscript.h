#pragma once

#include <SDL/SDL.h>
#include <istream>
#include <string>
#include <vector>

// Recorded input for the headless harness: each event goes into SDL's queue at the start of
// its frame, so it takes the same way through the event mapping as a player's input.

struct ScriptEvent {
    long frame;
    SDL_Event event;
};

// Reads "FRAME EVENT [ARGS]" lines; blank lines and lines starting with '#' are skipped.
// On a bad line or a frame smaller than the one before, returns false with an error that
// names the source and the line.
bool inputscriptParse(std::istream& in, const std::string& name, std::vector<ScriptEvent>& events,
                      std::string& error);
bool inputscriptRead(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);
