#include "shell/inputscript.h"

#include "base/decimal.h"
#include "base/wallclock.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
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
    {"space", SDLK_SPACE},
    {"b", SDLK_b},
    {"f11", SDLK_F11},
};

struct HatName {
    const char* name;
    Uint8 value;
};

// A pad's diagonal holds two directions at once; which one was pressed first matters to the game.
const HatName HAT_NAMES[] = {
    {"up", SDL_HAT_UP},
    {"down", SDL_HAT_DOWN},
    {"left", SDL_HAT_LEFT},
    {"right", SDL_HAT_RIGHT},
    {"centre", SDL_HAT_CENTERED},
    {"up+left", SDL_HAT_LEFTUP},
    {"up+right", SDL_HAT_RIGHTUP},
    {"down+left", SDL_HAT_LEFTDOWN},
    {"down+right", SDL_HAT_RIGHTDOWN},
};

// The window put away and back: "focus lost|gained" for the keyboard, "window
// minimised|restored" for the window itself.
struct WindowChangeName {
    const char* kind;
    const char* gained;
    const char* lost;
    Uint8 state;
};

const WindowChangeName WINDOW_CHANGE_NAMES[] = {
    {"focus", "gained", "lost", SDL_APPINPUTFOCUS},
    {"window", "restored", "minimised", SDL_APPACTIVE},
};

constexpr const char* CLOCK_EVENT = "clock";

// A key is pressed with Alt held when its name starts with this.
constexpr std::string_view ALT_PREFIX = "alt+";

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
    if (!decimalParse(text, 0, SDLK_LAST - 1, code))
        return false;
    key = static_cast<SDLKey>(code);
    return true;
}

// Pointer coordinates are 16-bit in SDL 1.2 and wider in the browser's SDL; so is a stick's value.
template <typename Number>
bool parseNumber(const std::string& text, long long lowest, long long highest, Number& value) {
    long long parsed = 0;
    if (!decimalParse(text, lowest, highest, parsed))
        return false;
    value = static_cast<Number>(parsed);
    return true;
}

// "joy hat NAME", "joy button N", "joy buttonup N", "joy axis N VALUE": the events of pad 0.
std::string parsePadEvent(const std::vector<std::string>& words, SDL_Event& event) {
    if (words.size() < 2)
        return "'joy' needs hat, button, buttonup or axis";
    const std::string& kind = words[1];
    size_t argCount = words.size() - 2;
    if (kind == "hat") {
        event.type = SDL_JOYHATMOTION;
        for (const HatName& known : HAT_NAMES) {
            if (argCount == 1 && words[2] == known.name) {
                event.jhat.value = known.value;
                return "";
            }
        }
        return "'joy hat' needs one of up, down, left, right, centre";
    }
    if (kind == "button" || kind == "buttonup") {
        bool down = kind == "button";
        event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        if (argCount != 1 || !parseNumber(words[2], 0, 255, event.jbutton.button))
            return "'joy " + kind + "' needs a button number from 0 to 255";
        return "";
    }
    if (kind == "axis") {
        event.type = SDL_JOYAXISMOTION;
        if (argCount != 2 || !parseNumber(words[2], 0, 255, event.jaxis.axis) ||
            !parseNumber(words[3], -32768, 32767, event.jaxis.value))
            return "'joy axis' needs an axis number from 0 to 255 and a value from -32768 to 32767";
        return "";
    }
    return "'joy' needs hat, button, buttonup or axis";
}

// "... pad N" after a pad's event names a pad other than the first; takes it off the words.
bool takePadNumber(std::vector<std::string>& words, Uint8& pad) {
    pad = 0;
    size_t count = words.size();
    if (count < 2 || words[count - 2] != "pad")
        return true;
    bool good = parseNumber(words[count - 1], 0, 255, pad);
    words.resize(count - 2);
    return good;
}

void setPad(SDL_Event& event, Uint8 pad) {
    switch (event.type) {
    case SDL_JOYHATMOTION:
        event.jhat.which = pad;
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        event.jbutton.which = pad;
        break;
    default:
        event.jaxis.which = pad;
        break;
    }
}

std::string parsePadEventOfAnyPad(std::vector<std::string> words, SDL_Event& event) {
    Uint8 pad = 0;
    if (!takePadNumber(words, pad))
        return "'pad' needs a pad number from 0 to 255";
    std::string problem = parsePadEvent(words, event);
    setPad(event, pad);
    return problem;
}

// Fills the SDL event for the words after the frame; returns an error text, empty when fine.
std::string parseEvent(const std::vector<std::string>& words, SDL_Event& event) {
    const std::string& kind = words[0];
    size_t argCount = words.size() - 1;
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
        if (argCount != 2 || !parseNumber(words[1], 0, 65535, event.motion.x) ||
            !parseNumber(words[2], 0, 65535, event.motion.y))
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
    if (kind == "joy")
        return parsePadEventOfAnyPad(words, event);
    for (const WindowChangeName& change : WINDOW_CHANGE_NAMES) {
        if (kind != change.kind)
            continue;
        event.type = SDL_ACTIVEEVENT;
        event.active.state = change.state;
        if (argCount == 1 && (words[1] == change.gained || words[1] == change.lost)) {
            event.active.gain = words[1] == change.gained;
            return "";
        }
        return "'" + kind + "' needs " + change.lost + " or " + change.gained;
    }
    if (kind == "quit") {
        if (argCount != 0)
            return "'quit' takes no arguments";
        event.type = SDL_QUIT;
        return "";
    }
    return "unknown event '" + kind + "'";
}

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// "0 clock SECONDS": pins the clock from the start, as --clock does.
std::string parseClock(long frame, const std::vector<std::string>& words,
                       std::optional<long long>* clock) {
    long long seconds = 0;
    if (words.size() != 2 || !decimalParse(words[1], 0, WALLCLOCK_MAX_PINNED, seconds))
        return "'clock' needs the seconds from 0 to " + std::to_string(WALLCLOCK_MAX_PINNED);
    if (frame != 0)
        return "'clock' pins the clock from the start: its frame is 0";
    if (clock)
        *clock = seconds;
    return "";
}

std::string keyWords(const SDL_keysym& keysym) {
    std::string name = keysym.mod & KMOD_ALT ? std::string(ALT_PREFIX) : "";
    for (const KeyName& known : KEY_NAMES)
        if (known.key == keysym.sym)
            return name + known.name;
    return name + std::to_string(keysym.sym);
}

std::string padWords(const SDL_Event& event) {
    std::string words;
    Uint8 pad = 0;
    switch (event.type) {
    case SDL_JOYHATMOTION:
        for (const HatName& known : HAT_NAMES)
            if (known.value == event.jhat.value)
                words = std::string("joy hat ") + known.name;
        pad = event.jhat.which;
        // The game reads the first hat of a pad only, and the script names no other.
        if (event.jhat.hat != 0)
            return "";
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        words = std::string(event.type == SDL_JOYBUTTONDOWN ? "joy button " : "joy buttonup ") +
                std::to_string(event.jbutton.button);
        pad = event.jbutton.which;
        break;
    default:
        words = "joy axis " + std::to_string(event.jaxis.axis) + " " +
                std::to_string(event.jaxis.value);
        pad = event.jaxis.which;
        break;
    }
    if (words.empty() || pad == 0)
        return words;
    return words + " pad " + std::to_string(pad);
}

// One line for each of the window's changes that the script names.
std::vector<std::string> windowChangeWords(const SDL_ActiveEvent& active) {
    std::vector<std::string> lines;
    for (const WindowChangeName& change : WINDOW_CHANGE_NAMES)
        if (active.state & change.state)
            lines.push_back(std::string(change.kind) + " " +
                            (active.gain ? change.gained : change.lost));
    return lines;
}

std::vector<std::string> eventWords(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return {"key " + keyWords(event.key.keysym)};
    case SDL_KEYUP:
        return {"keyup " + keyWords(event.key.keysym)};
    case SDL_MOUSEMOTION:
        return {"motion " + std::to_string(event.motion.x) + " " + std::to_string(event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
        return {"press"};
    case SDL_MOUSEBUTTONUP:
        return {"release"};
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYAXISMOTION: {
        std::string words = padWords(event);
        return words.empty() ? std::vector<std::string>() : std::vector<std::string>{words};
    }
    case SDL_ACTIVEEVENT:
        return windowChangeWords(event.active);
    case SDL_QUIT:
        return {"quit"};
    default:
        return {};
    }
}
} // namespace

std::string inputscriptLines(long frame, const SDL_Event& event) {
    std::string lines;
    for (const std::string& words : eventWords(event))
        lines += std::to_string(frame) + " " + words + "\n";
    return lines;
}

std::string inputscriptClockLine(long long seconds) {
    return std::string("0 ") + CLOCK_EVENT + " " + std::to_string(seconds) + "\n";
}

bool inputscriptParse(std::istream& in, const std::string& name, std::vector<ScriptEvent>& events,
                      std::string& error, std::optional<long long>* clock) {
    std::string line;
    long lastFrame = 0;
    for (int lineNumber = 1; std::getline(in, line); lineNumber++) {
        std::vector<std::string> words = splitWords(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        std::string where = name + ":" + std::to_string(lineNumber) + ": ";
        long long frame = 0;
        if (!decimalParse(words[0], 0, LONG_MAX, frame)) {
            error = where + "expected a frame number, found '" + words[0] + "'";
            return false;
        }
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
        std::vector<std::string> eventPart(words.begin() + 1, words.end());
        bool pinsClock = eventPart[0] == CLOCK_EVENT;
        std::string problem = pinsClock ? parseClock(scripted.frame, eventPart, clock)
                                        : parseEvent(eventPart, scripted.event);
        if (!problem.empty()) {
            error = where + problem;
            return false;
        }
        if (!pinsClock)
            events.push_back(scripted);
        lastFrame = scripted.frame;
    }
    return true;
}

bool inputscriptRead(const std::string& path, std::vector<ScriptEvent>& events, std::string& error,
                     std::optional<long long>* clock) {
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path)) {
        error = path + ": cannot open the script file";
        return false;
    }
    return inputscriptParse(in, path, events, error, clock);
}
