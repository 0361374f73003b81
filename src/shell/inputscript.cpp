#include "shell/inputscript.h"

#include "base/decimal.h"
#include "base/wallclock.h"
#include "platform/bindings.h"
#include "platform/input.h"
#include "shell/keysfile.h"
#include "shell/printable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace {
using Words = std::vector<std::string>;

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

// What one line says: its frame, and its event or, for a setting, the settings with its own.
struct LineMeaning {
    long frame = 0;
    // Value-initialised, so every byte of the union is zero; braces clear only its first member,
    // and the writer reads the key's modifiers and the pad's numbers.
    SDL_Event event = SDL_Event();
    ScriptSettings settings;
};

struct LineKind;
// Reads the arguments after the kind's name; an error text, empty when fine.
using ReadArguments = std::string (*)(const LineKind& kind, const Words& arguments,
                                      LineMeaning& meaning);
// The arguments written for an event of the kind's type; nothing when the kind leaves it out.
using WriteArguments = std::optional<std::string> (*)(const LineKind& kind,
                                                      const LineMeaning& meaning);

// One kind of line: "FRAME NAME ARGUMENTS", the SDL event it stands for, how it is read and how
// it is written. The reader, the recorder and --help all go by these.
struct LineKind {
    const char* name;      // the words after the frame that name the kind
    const char* arguments; // what follows, as the usage shows it; "A|B" for one word of two
    Uint32 type;    // the event's type (wider in the browser's SDL); SDL_NOEVENT for a setting
    Uint8 appState; // for a change of the window: which of SDL's states changes
    bool padded;    // a pad's event: "pad N" at the end names a pad other than pad 0
    bool setting;   // no event but a setting of the whole session, read from frame 0
    ReadArguments read;
    WriteArguments write;
};

std::string needs(const LineKind& kind, const std::string& what) {
    return printableQuoted(kind.name) + " needs " + what;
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

bool parseKey(const std::string& text, SDL_keysym& keysym) {
    BoundKey key;
    if (!bindingsParseKey(text, key))
        return false;
    keysym.sym = static_cast<SDLKey>(key.code);
    keysym.mod = key.alt ? KMOD_LALT : KMOD_NONE;
    return true;
}

bool isDown(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_MOUSEBUTTONDOWN || type == SDL_JOYBUTTONDOWN;
}

Uint8 pressedState(Uint32 type) {
    return isDown(type) ? SDL_PRESSED : SDL_RELEASED;
}

std::string readKey(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    if (arguments.size() != 1)
        return needs(kind, "one key name or code");
    meaning.event.key.state = pressedState(kind.type);
    if (!parseKey(arguments[0], meaning.event.key.keysym))
        return "unknown key " + printableQuoted(arguments[0]);
    return "";
}

std::optional<std::string> writeKey(const LineKind&, const LineMeaning& meaning) {
    const SDL_keysym& keysym = meaning.event.key.keysym;
    return bindingsKeyName({keysym.sym, (keysym.mod & KMOD_ALT) != 0});
}

std::string readMotion(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    SDL_MouseMotionEvent& motion = meaning.event.motion;
    if (arguments.size() != 2 || !parseNumber(arguments[0], 0, 65535, motion.x) ||
        !parseNumber(arguments[1], 0, 65535, motion.y))
        return needs(kind, "two coordinates from 0 to 65535");
    return "";
}

std::optional<std::string> writeMotion(const LineKind&, const LineMeaning& meaning) {
    return std::to_string(meaning.event.motion.x) + " " + std::to_string(meaning.event.motion.y);
}

std::string readNothing(const LineKind& kind, const Words& arguments, LineMeaning&) {
    if (!arguments.empty())
        return printableQuoted(kind.name) + " takes no arguments";
    return "";
}

std::optional<std::string> writeNothing(const LineKind&, const LineMeaning&) {
    return "";
}

std::string readClick(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    meaning.event.button.button = SDL_BUTTON_LEFT;
    meaning.event.button.state = pressedState(kind.type);
    return readNothing(kind, arguments, meaning);
}

std::string readTouch(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    meaning.event.button.button = FINGER_BUTTON;
    meaning.event.button.state = SDL_PRESSED;
    return readNothing(kind, arguments, meaning);
}

// A press is a mouse's ("press") or a finger's ("touch"): the game answers a finger in larger
// areas, so a recording keeps which it was.
std::optional<std::string> writePress(const LineKind& kind, const LineMeaning& meaning) {
    bool finger = meaning.event.button.button == FINGER_BUTTON;
    if (finger != (std::string_view(kind.name) == "touch"))
        return std::nullopt;
    return "";
}

std::string readHat(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    for (const HatName& known : HAT_NAMES) {
        if (arguments.size() == 1 && arguments[0] == known.name) {
            meaning.event.jhat.value = known.value;
            return "";
        }
    }
    return needs(kind, "one of up, down, left, right, centre");
}

std::optional<std::string> writeHat(const LineKind&, const LineMeaning& meaning) {
    // The game reads the first hat of a pad only, and the script names no other.
    if (meaning.event.jhat.hat != 0)
        return std::nullopt;
    for (const HatName& known : HAT_NAMES)
        if (known.value == meaning.event.jhat.value)
            return std::string(known.name);
    return std::nullopt;
}

std::string readButton(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    meaning.event.jbutton.state = pressedState(kind.type);
    if (arguments.size() != 1 || !parseNumber(arguments[0], 0, 255, meaning.event.jbutton.button))
        return needs(kind, "a button number from 0 to 255");
    return "";
}

std::optional<std::string> writeButton(const LineKind&, const LineMeaning& meaning) {
    return std::to_string(meaning.event.jbutton.button);
}

std::string readAxis(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    SDL_JoyAxisEvent& axis = meaning.event.jaxis;
    if (arguments.size() != 2 || !parseNumber(arguments[0], 0, 255, axis.axis) ||
        !parseNumber(arguments[1], -32768, 32767, axis.value))
        return needs(kind, "an axis number from 0 to 255 and a value from -32768 to 32767");
    return "";
}

std::optional<std::string> writeAxis(const LineKind&, const LineMeaning& meaning) {
    return std::to_string(meaning.event.jaxis.axis) + " " +
           std::to_string(meaning.event.jaxis.value);
}

// A change of the window is one word of "LOST|GAINED", as the kind's arguments name them.
std::string readWindowChange(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    std::string_view choice = kind.arguments;
    size_t bar = choice.find('|');
    meaning.event.active.state = kind.appState;
    if (arguments.size() == 1 &&
        (arguments[0] == choice.substr(0, bar) || arguments[0] == choice.substr(bar + 1))) {
        meaning.event.active.gain = arguments[0] == choice.substr(bar + 1);
        return "";
    }
    std::string either(choice);
    either.replace(bar, 1, " or ");
    return needs(kind, either);
}

// SDL reports a window put away as one event for the keyboard and the window at once: each kind
// writes its own change.
std::optional<std::string> writeWindowChange(const LineKind& kind, const LineMeaning& meaning) {
    if (!(meaning.event.active.state & kind.appState))
        return std::nullopt;
    std::string_view choice = kind.arguments;
    size_t bar = choice.find('|');
    return std::string(meaning.event.active.gain ? choice.substr(bar + 1) : choice.substr(0, bar));
}

// Pins the clock from the start, as --clock does.
std::string readClock(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    long long seconds = 0;
    if (arguments.size() != 1 || !decimalParse(arguments[0], 0, WALLCLOCK_MAX_PINNED, seconds))
        return needs(kind, "the seconds from 0 to " + std::to_string(WALLCLOCK_MAX_PINNED));
    meaning.settings.clock = seconds;
    return "";
}

std::optional<std::string> writeClock(const LineKind&, const LineMeaning& meaning) {
    if (!meaning.settings.clock)
        return std::nullopt;
    return std::to_string(*meaning.settings.clock);
}

// The keys in force, each word ACTION=KEY as a line of the keys file says ACTION = KEY.
std::string readKeys(const LineKind& kind, const Words& arguments, LineMeaning& meaning) {
    std::string lines;
    for (const std::string& word : arguments) {
        size_t equals = word.find('=');
        BoundKey key;
        if (equals == std::string::npos || !bindingsActionNamed(word.substr(0, equals)) ||
            !bindingsParseKey(word.substr(equals + 1), key))
            return needs(kind, "ACTION=KEY words, not " + printableQuoted(word));
        lines += word.substr(0, equals) + " = " + word.substr(equals + 1) + "\n";
    }
    std::istringstream in(lines);
    std::vector<std::string> problems;
    meaning.settings.keys = keysfileParse(in, "", problems);
    if (!problems.empty())
        return printableQuoted(kind.name) + ": " +
               problems.front().substr(problems.front().find(' ') + 1);
    return "";
}

std::optional<std::string> writeKeys(const LineKind&, const LineMeaning& meaning) {
    if (!meaning.settings.keys)
        return std::nullopt;
    std::string words;
    for (const BindingRow& row : bindingsTable())
        for (const BoundKey& key : (*meaning.settings.keys)[row.action])
            words += std::string(words.empty() ? "" : " ") + row.name + "=" + bindingsKeyName(key);
    return words;
}

// In the order --help shows them.
const LineKind LINE_KINDS[] = {
    {"key", "NAME", SDL_KEYDOWN, 0, false, false, readKey, writeKey},
    {"keyup", "NAME", SDL_KEYUP, 0, false, false, readKey, writeKey},
    {"motion", "X Y", SDL_MOUSEMOTION, 0, false, false, readMotion, writeMotion},
    {"press", "", SDL_MOUSEBUTTONDOWN, 0, false, false, readClick, writePress},
    {"touch", "", SDL_MOUSEBUTTONDOWN, 0, false, false, readTouch, writePress},
    {"release", "", SDL_MOUSEBUTTONUP, 0, false, false, readClick, writeNothing},
    {"joy hat", "DIRECTION", SDL_JOYHATMOTION, 0, true, false, readHat, writeHat},
    {"joy button", "N", SDL_JOYBUTTONDOWN, 0, true, false, readButton, writeButton},
    {"joy buttonup", "N", SDL_JOYBUTTONUP, 0, true, false, readButton, writeButton},
    {"joy axis", "N VALUE", SDL_JOYAXISMOTION, 0, true, false, readAxis, writeAxis},
    {"focus", "lost|gained", SDL_ACTIVEEVENT, SDL_APPINPUTFOCUS, false, false, readWindowChange,
     writeWindowChange},
    {"window", "minimised|restored", SDL_ACTIVEEVENT, SDL_APPACTIVE, false, false, readWindowChange,
     writeWindowChange},
    {"quit", "", SDL_QUIT, 0, false, false, readNothing, writeNothing},
    {"keys", "ACTION=KEY...", SDL_NOEVENT, 0, false, true, readKeys, writeKeys},
    {"clock", "SECONDS", SDL_NOEVENT, 0, false, true, readClock, writeClock},
};

// Words are separated by white space, as a stream reads them; a long script reads many lines.
Words splitWords(const std::string& line) {
    Words words;
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    for (auto at = line.begin(); at != line.end();) {
        at = std::find_if_not(at, line.end(), space);
        auto end = std::find_if(at, line.end(), space);
        if (at != end)
            words.emplace_back(at, end);
        at = end;
    }
    return words;
}

// How many of the words the kind's name takes; 0 when they do not start with it.
size_t nameLength(const LineKind& kind, const Words& words) {
    // The names split once: a long script asks for them on every line.
    static const std::vector<Words> names = [] {
        std::vector<Words> split;
        for (const LineKind& known : LINE_KINDS)
            split.push_back(splitWords(known.name));
        return split;
    }();
    const Words& name = names[static_cast<size_t>(&kind - LINE_KINDS)];
    if (words.size() < name.size())
        return 0;
    for (size_t i = 0; i < name.size(); i++)
        if (words[i] != name[i])
            return 0;
    return name.size();
}

// For a first word that only starts kinds of more words ("joy"), the words that may follow it.
std::string unknownKind(const std::string& first) {
    std::string followers;
    for (const LineKind& kind : LINE_KINDS) {
        Words name = splitWords(kind.name);
        if (name.size() > 1 && name[0] == first)
            followers += (followers.empty() ? "" : ", ") + name[1];
    }
    if (followers.empty())
        return "unknown event " + printableQuoted(first);
    return printableQuoted(first) + " needs one of " + followers;
}

Uint8& padOf(SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYHATMOTION:
        return event.jhat.which;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        return event.jbutton.which;
    default:
        return event.jaxis.which;
    }
}

// "... pad N" after a pad's event names a pad other than the first; takes it off the arguments.
std::string takePad(Words& arguments, SDL_Event& event) {
    size_t count = arguments.size();
    if (count < 2 || arguments[count - 2] != "pad")
        return "";
    bool good = parseNumber(arguments[count - 1], 0, 255, padOf(event));
    arguments.resize(count - 2);
    return good ? "" : "'pad' needs a pad number from 0 to 255";
}

// Reads the words after the frame into meaning; returns the kind, or null with the error.
const LineKind* readLine(const Words& words, LineMeaning& meaning, std::string& problem) {
    for (const LineKind& kind : LINE_KINDS) {
        size_t taken = nameLength(kind, words);
        if (taken == 0)
            continue;
        if (kind.setting && meaning.frame != 0) {
            problem = printableQuoted(kind.name) + " sets the whole session: its frame is 0";
            return nullptr;
        }
        Words arguments(words.begin() + taken, words.end());
        meaning.event.type = kind.type;
        problem = kind.padded ? takePad(arguments, meaning.event) : "";
        if (problem.empty())
            problem = kind.read(kind, arguments, meaning);
        return problem.empty() ? &kind : nullptr;
    }
    problem = unknownKind(words[0]);
    return nullptr;
}

std::string writtenLine(const LineKind& kind, const LineMeaning& meaning) {
    std::optional<std::string> arguments = kind.write(kind, meaning);
    if (!arguments)
        return "";
    std::string line = std::to_string(meaning.frame) + " " + kind.name;
    if (!arguments->empty())
        line += " " + *arguments;
    SDL_Event event = meaning.event;
    if (kind.padded && padOf(event) != 0)
        line += " pad " + std::to_string(padOf(event));
    return line + "\n";
}

template <typename Table> std::string namesOf(const Table& table) {
    std::string names;
    for (const auto& entry : table)
        names += std::string(names.empty() ? "" : " ") + entry.name;
    return names;
}
} // namespace

std::string inputscriptLines(long frame, const SDL_Event& event) {
    LineMeaning meaning;
    meaning.frame = frame;
    meaning.event = event;
    std::string lines;
    for (const LineKind& kind : LINE_KINDS)
        if (!kind.setting && kind.type == event.type)
            lines += writtenLine(kind, meaning);
    return lines;
}

std::string inputscriptSettingLines(const ScriptSettings& settings) {
    LineMeaning meaning;
    meaning.settings = settings;
    std::string lines;
    for (const LineKind& kind : LINE_KINDS)
        if (kind.setting)
            lines += writtenLine(kind, meaning);
    return lines;
}

std::vector<std::string> inputscriptKindNames() {
    std::vector<std::string> names;
    for (const LineKind& kind : LINE_KINDS)
        names.push_back(kind.name);
    return names;
}

std::vector<std::string> inputscriptUsage() {
    std::vector<std::string> phrases;
    for (const LineKind& kind : LINE_KINDS) {
        std::string phrase = std::string(kind.setting ? "0 " : "FRAME ") + kind.name;
        if (*kind.arguments)
            phrase += std::string(" ") + kind.arguments;
        phrases.push_back(phrase + ",");
    }
    phrases.back().back() = '.';
    phrases.push_back("NAME: " + bindingsKeyNames() + ", or a decimal key code;");
    phrases.push_back("alt+NAME holds Alt.");
    phrases.push_back("DIRECTION: " + namesOf(HAT_NAMES) + ".");
    phrases.push_back("A joy line ending in pad N is pad N's, else pad 0's.");
    phrases.push_back("0 clock pins the clock as --clock does.");
    phrases.push_back("0 keys plays with these keys over those of the keys file, each word");
    phrases.push_back("ACTION=KEY as the file's ACTION = KEY; --record writes it for keys");
    phrases.push_back("other than the defaults.");
    return phrases;
}

InputscriptReader::InputscriptReader(std::istream& in, std::string name)
    : in(in), name(std::move(name)) {}

std::string InputscriptReader::where() const {
    return printableText(name) + ":" + std::to_string(lineNumber) + ": ";
}

bool InputscriptReader::nextLine(std::string& line) {
    // A line's bytes and getline's end of string; a longer line fails the stream.
    char buffer[INPUTSCRIPT_LINE_MAX + 1];
    in.getline(buffer, sizeof buffer);
    std::streamsize taken = in.gcount();
    bool atEnd = in.eof();
    if (!in.bad() && in.fail() && taken == 0 && atEnd)
        return false;
    lineNumber++;
    if (in.bad())
        error = where() + "cannot read the script file: " + strerror(errno);
    else if (in.fail())
        error =
            where() + "the line is longer than " + std::to_string(INPUTSCRIPT_LINE_MAX) + " bytes";
    if (!error.empty())
        return false;
    // The line end was taken too, unless the file ends without one.
    line.assign(buffer, static_cast<size_t>(atEnd ? taken : taken - 1));
    return true;
}

bool InputscriptReader::Next(ScriptEvent& event) {
    std::string line;
    while (error.empty() && nextLine(line)) {
        Words words = splitWords(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        long long frame = 0;
        if (!decimalParse(words[0], 0, LONG_MAX, frame)) {
            error = where() + "expected a frame number, found " + printableQuoted(words[0]);
            return false;
        }
        if (frame < lastFrame) {
            error = where() + "frame " + std::to_string(frame) + " comes before frame " +
                    std::to_string(lastFrame) + " of an earlier line";
            return false;
        }
        if (words.size() < 2) {
            error = where() + "missing the event after the frame number";
            return false;
        }
        LineMeaning meaning;
        meaning.frame = static_cast<long>(frame);
        meaning.settings = settings;
        std::string problem;
        const LineKind* kind = readLine(Words(words.begin() + 1, words.end()), meaning, problem);
        if (!kind) {
            error = where() + problem;
            return false;
        }
        lastFrame = meaning.frame;
        if (kind->setting) {
            settings = meaning.settings;
            continue;
        }
        event = ScriptEvent{meaning.frame, meaning.event};
        return true;
    }
    return false;
}

namespace {
// Reads the script to its end, keeping its events where events is given.
bool readAll(std::istream& in, const std::string& name, std::vector<ScriptEvent>* events,
             std::string& error, ScriptSettings* settings) {
    InputscriptReader reader(in, name);
    ScriptEvent event;
    while (reader.Next(event))
        if (events)
            events->push_back(event);
    if (settings)
        *settings = reader.Settings();
    error = reader.Error();
    return error.empty();
}
} // namespace

bool inputscriptParse(std::istream& in, const std::string& name, std::vector<ScriptEvent>& events,
                      std::string& error, ScriptSettings* settings) {
    return readAll(in, name, &events, error, settings);
}

bool inputscriptCheck(std::istream& in, const std::string& name, std::string& error,
                      ScriptSettings* settings) {
    return readAll(in, name, nullptr, error, settings);
}

std::unique_ptr<std::istream> inputscriptOpen(const std::string& path, std::string& error) {
    auto in = std::make_unique<std::ifstream>(path);
    if (!*in || std::filesystem::is_directory(path)) {
        error = printableText(path) + ": cannot open the script file";
        return nullptr;
    }
    return in;
}

bool inputscriptRead(const std::string& path, std::vector<ScriptEvent>& events, std::string& error,
                     ScriptSettings* settings) {
    std::unique_ptr<std::istream> in = inputscriptOpen(path, error);
    return in && inputscriptParse(*in, path, events, error, settings);
}
