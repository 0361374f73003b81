/*
 * Turns the command line into an OptionsResult and builds the texts that --help and --version
 * show. optionsParse walks the arguments once from left to right: a plain flag sets its field at
 * once, while a name listed in VALUE_OPTIONS first gets its value and then goes through
 * applyValue. It prints nothing itself; the outcome tells the caller what to do, and an error
 * comes back as a message. The usage joins fixed text, laid out by hand, with lines that wrapped()
 * fits to the same column, among them the keys from the bindings table.
 */
#include "shell/options.h"

#include "base/decimal.h"
#include "base/wallclock.h"
#include "platform/assetdir.h"
#include "platform/bindings.h"
#include "rules/leveldata.h"
#include "shell/inputscript.h"
#include "shell/printable.h"

#include <climits>
#include <sstream>

#ifndef NIGHTCONE_VERSION
// A build that defines no version still compiles, and --version then prints "nightcone unknown". A
// definition from outside has to be a string, since optionsVersion appends it to one.
#define NIGHTCONE_VERSION "unknown"
#endif

namespace {
// Frames are parsed as long long but kept as long, which is narrower on some platforms; with this
// limit the cast in parseFrame cannot lose digits.
constexpr long long MAX_FRAME = LONG_MAX;
// The usage's second column, where an option's description starts, and its right margin.
constexpr size_t DESCRIPTION_COLUMN = 27;
constexpr size_t USAGE_WIDTH = 80;

// Leaves frame untouched when the text is refused, so a caller may only use it after true.
bool parseFrame(const std::string& text, long& frame) {
    long long value = 0;
    if (!decimalParse(text, 0, MAX_FRAME, value))
        return false;
    frame = static_cast<long>(value);
    return true;
}

bool parseScreenshot(const std::string& text, Screenshot& shot) {
    size_t colon = text.find(':');
    // The first colon splits the value, so the path may hold more of them: "12:a:b.bmp" is frame
    // 12 and path "a:b.bmp". A value with no colon, or with nothing after it, is refused.
    if (colon == std::string::npos || colon + 1 == text.size())
        return false;
    // The path is filled in before the frame is checked, so a false return can leave shot half
    // set; applyValue drops it then.
    shot.path = text.substr(colon + 1);
    return parseFrame(text.substr(0, colon), shot.frame);
}

bool parseScale(const std::string& text, int& scale) {
    // The word is tested before the number, because DISPLAY_SCALE_AUTO is a setting of its own
    // that no number from 1 to DISPLAY_MAX_SCALE is meant to reach by parsing.
    if (text == "auto") {
        scale = DISPLAY_SCALE_AUTO;
        return true;
    }
    long long value = 0;
    if (!decimalParse(text, 1, DISPLAY_MAX_SCALE, value))
        return false;
    scale = static_cast<int>(value);
    return true;
}

// Applies an option that takes a value; false when the value is bad.
bool applyValue(const std::string& name, const std::string& value, Options& options) {
    // Every name in VALUE_OPTIONS needs a branch here: one without it would reach the last return
    // and have each of its values reported as bad. A repeated option overwrites its earlier value,
    // except the two screenshot options, which add to their lists.
    if (name == "--scale")
        return parseScale(value, options.display.scale);
    if (name == "--script") {
        options.scriptPath = value;
        // The value is stored even when it is empty and refused; that does no harm, as
        // optionsParse then returns a fresh result without these options.
        return !value.empty();
    }
    if (name == "--frames") {
        long frames = 0;
        if (!parseFrame(value, frames))
            return false;
        options.frames = frames;
        return true;
    }
    if (name == "--screenshot" || name == "--window-screenshot") {
        Screenshot shot;
        if (!parseScreenshot(value, shot))
            return false;
        (name == "--screenshot" ? options.screenshots : options.windowScreenshots).push_back(shot);
        return true;
    }
    if (name == "--level") {
        long long night = 0;
        if (!decimalParse(value, 1, LEVEL_COUNT, night))
            return false;
        // The player counts nights from 1 and the game counts levels from 0, so --level 1 stores 0
        // and --level with LEVEL_COUNT stores the last level.
        options.level = static_cast<int>(night - 1);
        return true;
    }
    if (name == "--record") {
        options.recordPath = value;
        return !value.empty();
    }
    if (name == "--assets") {
        options.assetsDir = value;
        return !value.empty();
    }
    if (name == "--clock") {
        long long seconds = 0;
        if (!decimalParse(value, 0, WALLCLOCK_MAX_PINNED, seconds))
            return false;
        options.clock = seconds;
        return true;
    }
    return false;
}

// The options that take a value, each with what its value is, as its message names it.
struct ValueOption {
    const char* name;
    // Completes the message "NAME needs ...", so it is worded with its article, as in "--level
    // needs a night".
    const char* value;
    bool path; // the value names a file or folder
};

// Being listed here is what makes optionsParse fetch a value for a name. The screenshot options
// are not marked as paths, since their value begins with the frame and the "./" advice would not
// fit it.
const ValueOption VALUE_OPTIONS[] = {
    {"--scale", "a scale", false},
    {"--script", "a file name", true},
    {"--frames", "a number of frames", false},
    {"--screenshot", "FRAME:PATH", false},
    {"--window-screenshot", "FRAME:PATH", false},
    {"--clock", "the seconds", false},
    {"--level", "a night", false},
    {"--record", "a file name", true},
    {"--assets", "a folder", true},
};

// The result points into the static table and stays valid; null means that the name takes no value
// or is not known at all.
const ValueOption* valueOption(const std::string& name) {
    for (const ValueOption& known : VALUE_OPTIONS)
        if (name == known.name)
            return &known;
    return nullptr;
}

// A value is never an option: "--record --fast" has forgotten the file, and a file of that
// name is still "./--fast".
bool looksLikeOption(const std::string& value) {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. A single dash passes: "-5" is left for applyValue to judge.
    return value.rfind("--", 0) == 0;
}

// What an option's value must be, where its name alone does not say.
std::string valueHint(const std::string& name) {
    if (name == "--level")
        return ": the night to start at is a whole number from 1 to " + std::to_string(LEVEL_COUNT);
    return "";
}

// The phrases as lines of the description column, filled up to the right margin; a phrase is
// broken between its words only where it is longer than a line.
std::string wrapped(const std::vector<std::string>& phrases) {
    // 80 less 27 leaves 53 characters for the description on each line.
    const size_t width = USAGE_WIDTH - DESCRIPTION_COLUMN;
    // Starting with one empty line keeps lines.back() valid from the first call of add.
    std::vector<std::string> lines(1);
    auto add = [&](const std::string& text) {
        // The 1 counts the joining space: after 30 characters a text of 22 still fits (30 + 1 + 22
        // = 53), while one of 23 opens a new line. An empty line takes any text, so a single word
        // wider than the column stands alone and overruns the margin instead of being cut.
        if (!lines.back().empty() && lines.back().size() + 1 + text.size() > width)
            lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + text;
    };
    for (const std::string& phrase : phrases) {
        // A phrase that would fit on a line of its own is added in one piece, so it moves down
        // whole and is never split.
        if (phrase.size() <= width) {
            add(phrase);
            continue;
        }
        std::istringstream words(phrase);
        for (std::string word; words >> word;)
            add(word);
    }
    std::string text;
    for (const std::string& line : lines)
        text += std::string(DESCRIPTION_COLUMN, ' ') + line + "\n";
    return text;
}

// Each action with its keys as the keys file names them, what it does and its pad buttons.
std::string keysUsage() {
    std::string text;
    for (const BindingRow& row : bindingsTable()) {
        std::vector<std::string> keys;
        for (const BoundKey& key : row.keys)
            keys.push_back(bindingsKeyName(key));
        std::string binding = "  " + std::string(row.name) + ": " + bindingsList(keys);
        // The semicolon sets off the pad phrase that follows, and is left out for an action
        // without pad buttons.
        std::vector<std::string> phrases = {row.does +
                                            std::string(row.padButtons.empty() ? "" : ";")};
        if (row.hat)
            phrases.push_back("pad: the directional pad or the left stick");
        else if (!row.padButtons.empty())
            phrases.push_back("pad: " + bindingsPadLabel(row));
        std::string description = wrapped(phrases);
        // wrapped() begins with 27 spaces, and the binding takes the place of as many of them as
        // it is long: "  act: space" replaces 12, and the description still starts in its column.
        // A binding of 27 characters or more would leave no gap, so it gets a line to itself.
        if (binding.size() < DESCRIPTION_COLUMN)
            description.replace(0, binding.size(), binding);
        else
            description = binding + "\n" + description;
        text += description;
    }
    return text;
}

// Builds a new result, so the options read before the error are not handed on.
OptionsResult failure(const std::string& error) {
    OptionsResult result;
    result.outcome = OPTIONS_ERROR;
    result.error = error;
    return result;
}
} // namespace

// The first argument that asks for help, the version or the keys ends the parse, and so does the
// first error; whatever follows is not looked at. With no arguments the loop does not run and the
// result keeps its defaults, OPTIONS_RUN among them.
OptionsResult optionsParse(int argc, const char* const* argv) {
    OptionsResult result;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        std::string name = arg;
        std::optional<std::string> value;
        size_t equals = arg.find('=');
        // Only the first equals sign splits, so "--record=a=b" names the file "a=b". Without one,
        // value stays unset, which differs from the empty value that "--record=" gives.
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }

        if (name == "--help" || name == "-h") {
            result.outcome = OPTIONS_HELP;
            return result;
        }
        if (name == "--version") {
            result.outcome = OPTIONS_VERSION;
            return result;
        }
        // A flag written with a value fails this test and the ones below, and is no VALUE_OPTIONS
        // name either, so "--fast=1" ends as an unknown option, quoted in full.
        if (name == "--print-keys" && !value) {
            result.outcome = OPTIONS_PRINT_KEYS;
            return result;
        }
        if (name == "--fast" && !value) {
            result.options.fast = true;
            continue;
        }
        if (name == "--short-splash" && !value) {
            result.options.shortSplash = true;
            continue;
        }
        if (name == "--fullscreen" && !value) {
            result.options.display.fullscreen = true;
            continue;
        }
        if (name == "--continue" && !value) {
            result.options.continueNight = true;
            continue;
        }
        if (name == "--no-sound" && !value) {
            result.options.noSound = true;
            continue;
        }
        if (name == "--no-hints" && !value) {
            result.options.hints = false;
            continue;
        }
        const ValueOption* option = valueOption(name);
        if (!option)
            return failure("unknown option " + printableQuoted(arg));
        // The next argument is taken as the value, and advancing i keeps the loop from reading it
        // again as an option. An empty value given with "=" counts as given, so nothing is taken
        // then.
        if (!value && i + 1 < argc)
            value = argv[++i];
        std::string needs = name + " needs " + option->value;
        if (!value)
            return failure(needs);
        // This comes before applyValue, which would accept "--fast" as a file name. It covers both
        // spellings, "--record --fast" and "--record=--fast".
        if (looksLikeOption(*value))
            return failure(
                needs + ", not the option " + printableQuoted(*value) +
                (option->path ? " (one of that name is ./" + printableText(*value) + ")" : ""));
        if (!applyValue(name, *value, result.options))
            return failure("bad value " + printableQuoted(*value) + " for option " +
                           printableQuoted(name) + valueHint(name));
    }
    return result;
}

// The ranges in this text, such as 1 to 8 and 1 to 20, are typed in and do not follow
// DISPLAY_MAX_SCALE or LEVEL_COUNT, so a change of those needs a change here. Descriptions start
// after 27 characters to line up with what wrapped() and keysUsage() insert.
std::string optionsUsage() {
    return "Usage: nightcone [OPTION]...\n"
           "Run a night shift at the ice-cream stand. Without options the game starts as usual,\n"
           "in a 320x240 window.\n"
           "\n"
           "  --scale N|auto           show every game pixel as N by N window pixels (1 to 8);\n"
           "                           auto: the largest window that fits the desktop\n"
           "  --fullscreen             start in fullscreen, at the largest whole scale, centred\n"
           "                           (F11 or Alt+Enter switches at any time)\n"
           "  --level N                start every new game at night N (1 to 20), whatever\n"
           "                           assets/start_level.txt says\n"
           "  --continue               start at the night last started with --continue, which\n"
           "                           is kept in $XDG_STATE_HOME/nightcone/night (by default\n"
           "                           ~/.local/state/nightcone/night); --level holds over it.\n"
           "                           The menu entry passes it, and its action \"Start from\n"
           "                           night 1\" adds --level 1. Without --continue the game\n"
           "                           writes no file; with it, what the hints have taught\n"
           "                           is kept beside the night, in hints\n"
           "  --no-sound               play silent, without opening a sound device: for a\n"
           "                           system whose sound does not work\n"
           "  --no-hints               show no hints: the pointer and captions that tell a new\n"
           "                           player each step of serving\n"
           "  --record FILE            write everything you press to FILE as you play, as a\n"
           "                           script that --script replays; attach it to a bug report\n"
           "  --assets DIR             read the pictures, sounds and font, and the start level\n"
           "                           file, from DIR/assets (see below)\n"
           "  --script FILE            replay input events from FILE, one a line:\n" +
           wrapped(inputscriptUsage()) +
           "  --fast                   never wait: no splash pause, no frame pacing\n"
           "  --short-splash           show the splash and the black after it for a tenth of\n"
           "                           their time, and pace the frames as usual\n"
           "  --frames N               stop after N frames, as if the credits were confirmed\n"
           "  --screenshot FRAME:PATH  save the screen as a BMP after FRAME is drawn "
           "(repeatable)\n"
           "  --window-screenshot FRAME:PATH\n"
           "                           save the window, scaled as the player sees it, as a BMP\n"
           "                           after FRAME is shown (repeatable)\n"
           "  --clock SECONDS          pin the clock that seeds the random numbers to SECONDS\n"
           "                           plus the frames run so far divided by 25\n"
           "  --print-keys             write the keys in force, in the keys file's form, and\n"
           "                           exit\n"
           "  --help                   show this help and exit\n"
           "  --version                show the version and exit\n"
           "\n"
           "Keys:\n" +
           keysUsage() +
           "A shift also pauses when its window is minimised or another window takes the\n"
           "keyboard. Closing the window shows the credits; Ctrl+C in the terminal ends the\n"
           "game at once.\n"
           "Your own keys: $XDG_CONFIG_HOME/nightcone/keys (by default\n"
           "~/.config/nightcone/keys), when there is one, gives each action it names the\n"
           "keys of its lines, one binding a line: ACTION = KEY (act = space), ACTION one of\n"
           "the names above, KEY a NAME of --script, a decimal key code, or alt+ either. An\n"
           "action it does not name keeps its keys but those given to another. A bad line is\n"
           "named on standard error and its action keeps its keys; so does an action that\n"
           "would be left without any. --print-keys writes the keys in this form.\n"
           "\n"
           "The installed game reads its pictures, sounds and font, and the start level\n"
           "file, from assets/ in share/nightcone beside the program's bin/ folder, and\n"
           "from no other folder; --assets DIR, or " +
           ASSETDIR_ENVIRONMENT +
           "=DIR in the environment,\n"
           "reads them from DIR/assets instead. Run from its build folder, the game reads\n"
           "them from assets/ in the working directory, or else from the first of these\n"
           "folders that holds assets/: the program's own folder and\n" +
           assetdirInstalled() + ".\n";
}

std::string optionsVersion() {
    return std::string("nightcone ") + NIGHTCONE_VERSION + "\n";
}
