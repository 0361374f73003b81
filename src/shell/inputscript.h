#pragma once

#include "platform/bindings.h"

#include <SDL/SDL.h>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Recorded input for the headless harness: each event goes into SDL's queue at the start of
// its frame, so it takes the same way through the event mapping as a player's input.

struct ScriptEvent {
    long frame;
    SDL_Event event;
};

// What a script sets for the whole session beside its events, each from a line of frame 0 that is
// no event ("0 clock SECONDS").
struct ScriptSettings {
    std::optional<long long> clock; // the seconds the clock is pinned to, as --clock pins it
    // The keys the session was played with ("0 keys act=x ..."), when they were not the defaults
    std::optional<BindingKeys> keys;
};

// The longest line a script may have; valid lines are a few dozen bytes.
constexpr size_t INPUTSCRIPT_LINE_MAX = 4096;

// Reads "FRAME EVENT [ARGS]" lines one at a time, so that memory holds one line however long the
// script is; blank lines and lines starting with '#' are skipped. A line of a setting is no
// event: Settings() gives what the lines read so far set.
class InputscriptReader {
  public:
    InputscriptReader(std::istream& in, std::string name);
    virtual ~InputscriptReader() = default;

    // The next event; false at the end of the script, and also at a bad line, a frame smaller
    // than the one before, a line longer than INPUTSCRIPT_LINE_MAX or a failed read, which
    // Error() then tells, naming the source and the line and showing what it quotes of the
    // file in printable text.
    bool Next(ScriptEvent& event);
    const std::string& Error() const { return error; }
    const ScriptSettings& Settings() const { return settings; }

  private:
    // The next line without its end; false at the end or an error.
    bool nextLine(std::string& line);
    std::string where() const;

    std::istream& in;
    std::string name;
    std::string error;
    ScriptSettings settings;
    long lastFrame = 0;
    long lineNumber = 0;
};

// Reads a whole script into events; false, with the reader's error, where it stops.
bool inputscriptParse(std::istream& in, const std::string& name, std::vector<ScriptEvent>& events,
                      std::string& error, ScriptSettings* settings = nullptr);
bool inputscriptRead(const std::string& path, std::vector<ScriptEvent>& events, std::string& error,
                     ScriptSettings* settings = nullptr);
// Opens a script file to be read; null, with the reason in error, when it cannot be.
std::unique_ptr<std::istream> inputscriptOpen(const std::string& path, std::string& error);
// Reads a script through to its end and keeps none of its events: whether the whole of it can be
// replayed, and what it sets.
bool inputscriptCheck(std::istream& in, const std::string& name, std::string& error,
                      ScriptSettings* settings = nullptr);

// The script's lines for an event taken in frame, each with its line end; empty for an event
// the game does not read from a script (the pointer entering the window, a redraw ...).
std::string inputscriptLines(long frame, const SDL_Event& event);
// The lines of frame 0 that set these settings, each with its line end; none for a setting unset.
std::string inputscriptSettingLines(const ScriptSettings& settings);

// The names of the kinds of line, "key" to "clock", each the words that follow the frame.
std::vector<std::string> inputscriptKindNames();
// The grammar for --help: a phrase for each kind of line ("FRAME key NAME,") and one that says
// what the placeholders stand for, to be wrapped as the usage's layout needs.
std::vector<std::string> inputscriptUsage();
