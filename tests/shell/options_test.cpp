/*
 * Checks that command lines become the right options, or an error that names what is wrong, and
 * that the usage text keeps up with both the options and the key bindings. The tests call parse()
 * with the arguments alone and look first at the outcome, since the options count only when it is
 * OPTIONS_RUN. Two tables hold the bad command lines: one asks for a word somewhere in the
 * message, the other for the way the message begins.
 */
#include "shell/options.h"

#include "platform/bindings.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The program name goes in front because argv[0] is no option. Unlike the argv of main, this array
// has no null pointer at its end, so optionsParse has to go by the count.
OptionsResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "nightcone");
    return optionsParse(static_cast<int>(args.size()), args.data());
}

TEST(Options, NoOptionsRunTheGameAsAPlayerStartsIt) {
    OptionsResult result = parse({});
    EXPECT_EQ(result.outcome, OPTIONS_RUN);
    EXPECT_TRUE(result.options.scriptPath.empty());
    EXPECT_FALSE(result.options.fast);
    EXPECT_FALSE(result.options.frames);
    EXPECT_TRUE(result.options.screenshots.empty());
    EXPECT_FALSE(result.options.clock);
    EXPECT_EQ(result.options.display.scale, 1) << "the plain 320x240 window";
    EXPECT_FALSE(result.options.display.fullscreen);
    EXPECT_TRUE(result.options.windowScreenshots.empty());
}

TEST(Options, ReadsTheWindowOptions) {
    // A value may follow as the next argument or after an equals sign; scale is given once each
    // way, so the later one wins across both spellings.
    OptionsResult result =
        parse({"--scale", "8", "--fullscreen", "--window-screenshot", "3:w.bmp", "--scale=2"});
    ASSERT_EQ(result.outcome, OPTIONS_RUN) << result.error;
    EXPECT_EQ(result.options.display.scale, 2) << "the last --scale wins";
    EXPECT_TRUE(result.options.display.fullscreen);
    ASSERT_EQ(result.options.windowScreenshots.size(), 1u);
    EXPECT_EQ(result.options.windowScreenshots[0].frame, 3);
    EXPECT_EQ(result.options.windowScreenshots[0].path, "w.bmp");
    // The two kinds of screenshot are kept in separate lists, so one for the window must not turn
    // up among the others.
    EXPECT_TRUE(result.options.screenshots.empty());

    EXPECT_EQ(parse({"--scale", "auto"}).options.display.scale, DISPLAY_SCALE_AUTO);
    EXPECT_EQ(parse({"--scale=1"}).options.display.scale, 1);
}

TEST(Options, ReadsEveryHarnessOption) {
    OptionsResult result =
        parse({"--script", "walk.txt", "--fast", "--short-splash", "--frames=120", "--screenshot",
               "0:a.bmp", "--screenshot=7:/tmp/b:c.bmp", "--clock", "1700000000"});
    ASSERT_EQ(result.outcome, OPTIONS_RUN) << result.error;
    EXPECT_EQ(result.options.scriptPath, "walk.txt");
    EXPECT_TRUE(result.options.fast);
    EXPECT_TRUE(result.options.shortSplash);
    EXPECT_EQ(result.options.frames, 120);
    // Repeated screenshots add up in the order given, while a repeated --scale replaces the value
    // before.
    ASSERT_EQ(result.options.screenshots.size(), 2u);
    EXPECT_EQ(result.options.screenshots[0].frame, 0);
    EXPECT_EQ(result.options.screenshots[0].path, "a.bmp");
    EXPECT_EQ(result.options.screenshots[1].frame, 7);
    // Only the first colon divides frame and path: "7:/tmp/b:c.bmp" is frame 7 and "/tmp/b:c.bmp",
    // so a path may hold colons itself.
    EXPECT_EQ(result.options.screenshots[1].path, "/tmp/b:c.bmp");
    EXPECT_EQ(result.options.clock, 1700000000);
}

TEST(Options, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parse({"--fast", "--help"}).outcome, OPTIONS_HELP);
    EXPECT_EQ(parse({"--version"}).outcome, OPTIONS_VERSION);
    EXPECT_EQ(parse({"--fast", "--print-keys"}).outcome, OPTIONS_PRINT_KEYS);
    // An option that takes no value refuses one, even an option that would otherwise print and
    // end.
    EXPECT_EQ(parse({"--print-keys=x"}).outcome, OPTIONS_ERROR);
    EXPECT_NE(optionsVersion().find("nightcone "), std::string::npos);
}

// The last field is a piece of text the message must contain: the option, or the value that could
// not be used.
struct BadCase {
    const char* name;
    std::vector<const char*> args;
    const char* mentioned;
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class OptionsBad : public ::testing::TestWithParam<BadCase> {};

// A bad command line is named in the message so the tester sees what to fix.
TEST_P(OptionsBad, IsAnErrorNamingTheOption) {
    OptionsResult result = parse(GetParam().args);
    EXPECT_EQ(result.outcome, OPTIONS_ERROR);
    EXPECT_NE(result.error.find(GetParam().mentioned), std::string::npos) << result.error;
}

// ScaleZero and ScaleNine lie just outside 1 and 8, which the tests above accept. A number must
// fill its whole argument, so "10x" is no 10, and the twenty nines are more than 64 bits can hold.
// "--script=" with nothing after it counts as a missing file name.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, OptionsBad,
    ::testing::Values(BadCase{"UnknownOption", {"--slow"}, "--slow"},
                      BadCase{"StrayArgument", {"level3"}, "level3"},
                      BadCase{"FastWithValue", {"--fast=yes"}, "--fast=yes"},
                      BadCase{"ScriptWithoutFile", {"--script"}, "--script"},
                      BadCase{"EmptyScript", {"--script="}, "--script"},
                      BadCase{"FramesNotANumber", {"--frames", "soon"}, "soon"},
                      BadCase{"FramesNegative", {"--frames", "-1"}, "-1"},
                      BadCase{"FramesTrailingText", {"--frames", "10x"}, "10x"},
                      BadCase{"FramesTooLarge", {"--frames", "99999999999999999999"}, "--frames"},
                      BadCase{"ScreenshotWithoutColon", {"--screenshot", "5"}, "--screenshot"},
                      BadCase{"ScreenshotWithoutPath", {"--screenshot", "5:"}, "--screenshot"},
                      BadCase{"ScreenshotBadFrame", {"--screenshot", "x:a.bmp"}, "x:a.bmp"},
                      BadCase{"ClockNotANumber", {"--clock", "noon"}, "noon"},
                      BadCase{"ClockNegative", {"--clock", "-5"}, "--clock"},
                      BadCase{"ClockMissing", {"--fast", "--clock"}, "--clock"},
                      BadCase{"ScaleZero", {"--scale", "0"}, "--scale"},
                      BadCase{"ScaleNine", {"--scale", "9"}, "9"},
                      BadCase{"ScaleWord", {"--scale", "big"}, "big"},
                      BadCase{"ScaleAutoCapital", {"--scale", "Auto"}, "Auto"},
                      BadCase{"ScaleMissing", {"--scale"}, "--scale"},
                      BadCase{"FullscreenWithValue", {"--fullscreen=no"}, "--fullscreen=no"},
                      BadCase{"WindowScreenshotWithoutPath",
                              {"--window-screenshot", "5:"},
                              "--window-screenshot"}),
    [](const auto& info) { return std::string(info.param.name); });

// An option without its value must not swallow the next option as its value: "--record
// --fast" would record into a file named "--fast" and run slow.
struct MissingValueCase {
    std::vector<const char*> args;
    const char* error;
};

TEST(Options, AValueIsNeverAnOption) {
    // A value that begins with two dashes is refused in both spellings, even when the text is no
    // file name but a number or a scale. What the message says is needed depends on the option: a
    // file name, a number of frames, FRAME:PATH and so on.
    const MissingValueCase cases[] = {
        {{"--record", "--fast"},
         "--record needs a file name, not the option '--fast' (one of that "
         "name is ./--fast)"},
        {{"--record"}, "--record needs a file name"},
        {{"--record=--fast"}, "--record needs a file name, not the option '--fast'"},
        {{"--script", "--record", "x"}, "--script needs a file name, not the option '--record'"},
        {{"--fast", "--script"}, "--script needs a file name"},
        {{"--frames", "--fast"}, "--frames needs a number of frames, not the option '--fast'"},
        {{"--screenshot", "--fast"}, "--screenshot needs FRAME:PATH, not the option '--fast'"},
        {{"--window-screenshot"}, "--window-screenshot needs FRAME:PATH"},
        {{"--scale", "--fullscreen"}, "--scale needs a scale, not the option '--fullscreen'"},
        {{"--level", "--continue"}, "--level needs a night, not the option '--continue'"},
        {{"--clock", "--help"}, "--clock needs the seconds, not the option '--help'"},
    };
    for (const MissingValueCase& c : cases) {
        OptionsResult result = parse(c.args);
        EXPECT_EQ(result.outcome, OPTIONS_ERROR) << c.error;
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
    }
    // A file whose name does begin with dashes can still be given with ./ in front. That fast
    // stays false shows that the text was taken as a name and not read as an option as well.
    OptionsResult dotted = parse({"--record", "./--fast", "--script", "./--x"});
    ASSERT_EQ(dotted.outcome, OPTIONS_RUN) << dotted.error;
    EXPECT_EQ(dotted.options.recordPath, "./--fast");
    EXPECT_EQ(dotted.options.scriptPath, "./--x");
    EXPECT_FALSE(dotted.options.fast);
    // With a single dash the value goes on to the number check and fails there, so the message
    // must not claim that a value is missing.
    EXPECT_EQ(parse({"--clock", "-5"}).error.find("needs"), std::string::npos)
        << "one dash is a bad number, not an option";
}

TEST(Options, UsageListsEveryOption) {
    for (const char* option : {"--scale", "--fullscreen", "--script", "--fast", "--short-splash",
                               "--frames", "--screenshot", "--window-screenshot", "--clock",
                               "--help", "--version", "F11", "Alt+Enter"})
        EXPECT_NE(optionsUsage().find(option), std::string::npos) << option;
}

// A player reading --help finds every binding: the action's name, its keys as the keys file
// names them, and its pad buttons; and the pad's events a script can give.
TEST(Options, UsageNamesEveryBinding) {
    std::string usage = optionsUsage();
    for (const BindingRow& row : bindingsTable()) {
        // The line break, the indent and the colon tie the match to the start of an entry; a bare
        // search for "up" could stop inside "volume-up".
        size_t at = usage.find("\n  " + std::string(row.name) + ": ");
        ASSERT_NE(at, std::string::npos) << row.name;
        // An entry may run over several lines, each further one indented by at least three spaces.
        // The loop steps from line break to line break until the next line is indented less. For
        // the last entry it may end with npos; the length is then far too large, and substr cuts
        // it at the end of the text.
        size_t end = at + 1;
        while ((end = usage.find('\n', end + 1)) != std::string::npos &&
               usage.compare(end, 4, "\n   ") == 0) {
        }
        std::string entry = usage.substr(at, end - at);
        // The names come from bindingsKeyName, so the usage has to spell a key as the code does
        // and not in words of its own.
        for (const BoundKey& key : row.keys)
            EXPECT_NE(entry.find(bindingsKeyName(key)), std::string::npos) << row.name;
        // A row with a hat direction has to mention the directional pad; any other row needs the
        // label of its pad buttons.
        EXPECT_NE(entry.find(row.hat ? "directional pad" : bindingsPadLabel(row)),
                  std::string::npos)
            << row.name;
    }
    for (const char* words :
         {"joy hat", "joy button", "joy axis", "nightcone/keys", "--print-keys"})
        EXPECT_NE(usage.find(words), std::string::npos) << words;
}

} // namespace
