/*
 * Turns a text script into SDL events tagged with the frame they belong to. Each line is split
 * into words; the first is the frame number, and parseEvent builds the event from the rest, with
 * parseKey and parseCoordinate reading its arguments. Helpers report a problem without knowing
 * where it is, and inputscriptParse puts the file name and line number in front. Parsing stops at
 * the first bad line.
 */
#include "inputscript.h"

#include "decimal.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {
struct KeyName {
    const char* name;
    SDLKey key;
};

const KeyName KEY_NAMES[] = {
    {"up", SDLK_UP},
    {"down", SDLK_DOWN},
    {"left", SDLK_LEFT},
    {"right", SDLK_RIGHT},
    {"escape", SDLK_ESCAPE},
    {"lctrl", SDLK_LCTRL},
    {"backspace", SDLK_BACKSPACE},
    {"tab", SDLK_TAB},
    {"enter", SDLK_RETURN},
    {"f11", SDLK_F11},
};

// A key is pressed with Alt held when its name starts with this.
constexpr std::string_view ALT_PREFIX = "alt+";

// The prefix is cut off before the lookup, so "alt+enter" becomes KMOD_LALT with SDLK_RETURN. The
// modifier is already set when an unknown key then makes this return false.
bool parseKey(std::string text, SDL_keysym& keysym) {
    if (text.rfind(ALT_PREFIX, 0) == 0) {
        keysym.mod = KMOD_LALT;
        text.erase(0, ALT_PREFIX.size());
    }
    SDLKey& key = keysym.sym;
    for (const KeyName& known : KEY_NAMES) {
        if (text == known.name) {
            key = known.key;
            return true;
        }
    }
    long long code = 0;
    // Keys without a name here are given by number; the upper bound keeps the cast within SDL's
    // key codes.
    if (!decimalParse(text, 0, SDLK_LAST - 1, code))
        return false;
    key = static_cast<SDLKey>(code);
    return true;
}

// Pointer coordinates are 16-bit in SDL 1.2 and wider in the browser's SDL.
template <typename Coordinate> bool parseCoordinate(const std::string& text, Coordinate& value) {
    long long parsed = 0;
    if (!decimalParse(text, 0, 65535, parsed))
        return false;
    value = static_cast<Coordinate>(parsed);
    return true;
}

// Fills the SDL event for the words after the frame; returns an error text, empty when fine.
std::string parseEvent(const std::vector<std::string>& words, SDL_Event& event) {
    const std::string& kind = words[0];
    size_t argCount = words.size() - 1;
    // Starts from a cleared event, so a key without "alt+" carries no modifier.
    event = SDL_Event();
    if (kind == "key" || kind == "keyup") {
        if (argCount != 1)
            return "'" + kind + "' needs one key name or code";
        event.type = kind == "key" ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = kind == "key" ? SDL_PRESSED : SDL_RELEASED;
        if (!parseKey(words[1], event.key.keysym))
            return "unknown key '" + words[1] + "'";
        return "";
    }
    if (kind == "motion") {
        event.type = SDL_MOUSEMOTION;
        if (argCount != 2 || !parseCoordinate(words[1], event.motion.x) ||
            !parseCoordinate(words[2], event.motion.y))
            return "'motion' needs two coordinates from 0 to 65535";
        return "";
    }
    if (kind == "press" || kind == "release") {
        if (argCount != 0)
            return "'" + kind + "' takes no arguments";
        event.type = kind == "press" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = kind == "press" ? SDL_PRESSED : SDL_RELEASED;
        return "";
    }
    if (kind == "quit") {
        if (argCount != 0)
            return "'quit' takes no arguments";
        event.type = SDL_QUIT;
        return "";
    }
    return "unknown event '" + kind + "'";
}

// Splits at any whitespace, so indentation and a carriage return at the line's end don't matter; a
// blank line gives no words.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}
} // namespace

// On failure, events from the lines before the bad one stay in the list, so the caller must heed
// the result.
bool inputscriptParse(std::istream& in, const std::string& name, std::vector<ScriptEvent>& events,
                      std::string& error) {
    std::string line;
    long lastFrame = 0;
    for (int lineNumber = 1; std::getline(in, line); lineNumber++) {
        std::vector<std::string> words = splitWords(line);
        // Testing for no words first keeps words[0] valid. A '#' opens a comment only at the start
        // of a line: "3 press # note" fails, because press takes no arguments.
        if (words.empty() || words[0][0] == '#')
            continue;
        std::string where = name + ":" + std::to_string(lineNumber) + ": ";
        long long frame = 0;
        // The limit is LONG_MAX because the frame is stored as a long, which is 32 bits wide on
        // some platforms.
        if (!decimalParse(words[0], 0, LONG_MAX, frame)) {
            error = where + "expected a frame number, found '" + words[0] + "'";
            return false;
        }
        // Equal frames are allowed and keep their order in the file: after a line for frame 7,
        // another 7 is fine and 5 is an error.
        if (frame < lastFrame) {
            error = where + "frame " + words[0] + " comes before frame " +
                    std::to_string(lastFrame) + " of an earlier line";
            return false;
        }
        if (words.size() < 2) {
            error = where + "missing the event after the frame number";
            return false;
        }
        ScriptEvent scripted;
        scripted.frame = static_cast<long>(frame);
        std::string problem =
            parseEvent(std::vector<std::string>(words.begin() + 1, words.end()), scripted.event);
        if (!problem.empty()) {
            error = where + problem;
            return false;
        }
        events.push_back(scripted);
        lastFrame = scripted.frame;
    }
    return true;
}

bool inputscriptRead(const std::string& path, std::vector<ScriptEvent>& events,
                     std::string& error) {
    std::ifstream in(path);
    // Some systems open a directory as a stream that yields no lines, which would pass for an
    // empty script.
    if (!in || std::filesystem::is_directory(path)) {
        error = path + ": cannot open the script file";
        return false;
    }
    return inputscriptParse(in, path, events, error);
}
