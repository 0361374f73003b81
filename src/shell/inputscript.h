#pragma once

#include <SDL/SDL.h>
#include <istream>
#include <optional>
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
// names the source and the line and shows what it quotes of the file in printable text. A
// "0 clock SECONDS" line is no event: it pins the clock, into clock when given.
bool inputscriptParse(std::istream& in, const std::string& name, std::vector<ScriptEvent>& events,
                      std::string& error, std::optional<long long>* clock = nullptr);
bool inputscriptRead(const std::string& path, std::vector<ScriptEvent>& events, std::string& error,
                     std::optional<long long>* clock = nullptr);

// The script's lines for an event taken in frame, each with its line end; empty for an event
// the game does not read from a script (the pointer entering the window, a redraw ...).
std::string inputscriptLines(long frame, const SDL_Event& event);
// The line that pins the clock to seconds from the start.
std::string inputscriptClockLine(long long seconds);

// The names of the kinds of line, "key" to "clock", each the words that follow the frame.
std::vector<std::string> inputscriptKindNames();
// The grammar for --help: a phrase for each kind of line ("FRAME key NAME,") and one that says
// what the placeholders stand for, to be wrapped as the usage's layout needs.
std::vector<std::string> inputscriptUsage();
