/*
 * Feeds small command lines to optionsParse and checks the outcome, the parsed options or the
 * error text. Arguments go through parse, which puts a program name in front, so a test lists only
 * what a player would type. The level values run as a table through one parameterised test, and
 * the other tests each cover a switch, a message or the usage text. No state is shared between
 * tests, as each call builds its own argument list.
 */
#include "shell/options.h"

#include <gtest/gtest.h>
#include <vector>

// The options a player uses: --level chooses the night an installed game starts at, whose start
// level file is out of reach; --record keeps a session for a bug report.
namespace {

OptionsResult parse(std::vector<const char*> args) {
    // The list is taken by value, so this insertion leaves the caller's arguments alone. With no
    // arguments given, argc is still 1.
    args.insert(args.begin(), "nightcone");
    return optionsParse(static_cast<int>(args.size()), args.data());
}

struct LevelCase {
    const char* value;
    int level; // counted from 0, as the game counts; -1 for a usage error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LevelCase. The quotes keep the empty value and the one with a leading space readable in a
// failure.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "'" << c.value << "'";
}

class LevelOption : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelOption, TakesTheNightAsThePlayerCountsIt) {
    const LevelCase& c = GetParam();
    OptionsResult result = parse({"--level", c.value});
    if (c.level < 0) {
        ASSERT_EQ(result.outcome, OPTIONS_ERROR);
        // The whole message is compared, so any change to its wording or to the range it names
        // must be made here too.
        EXPECT_EQ(result.error, std::string("bad value '") + c.value +
                                    "' for option '--level': the night to start at is a whole "
                                    "number from 1 to 20");
        return;
    }
    ASSERT_EQ(result.outcome, OPTIONS_RUN) << result.error;
    EXPECT_EQ(result.options.level, c.level);
}

// Both ends of the range are tried with their neighbours outside it: 1 gives 0 and 20 gives 19,
// while 0 and 21 are refused. The twenty nines exceed a 64-bit integer, and " 5" has a leading
// space that strtol would skip.
INSTANTIATE_TEST_SUITE_P(Values, LevelOption,
                         ::testing::Values(LevelCase{"1", 0}, LevelCase{"5", 4},
                                           LevelCase{"20", 19}, LevelCase{"0", -1},
                                           LevelCase{"21", -1}, LevelCase{"-3", -1},
                                           LevelCase{"5.5", -1}, LevelCase{"five", -1},
                                           LevelCase{"", -1}, LevelCase{"99999999999999999999", -1},
                                           LevelCase{" 5", -1}));

TEST(PlayerOptions, WithoutThemNoNightIsChosenAndNothingRecorded) {
    OptionsResult result = parse({});
    EXPECT_FALSE(result.options.level);
    EXPECT_TRUE(result.options.recordPath.empty());
    EXPECT_FALSE(result.options.continueNight) << "nothing kept between runs";
    EXPECT_FALSE(result.options.noSound);
}

// The hints show unless the player turns them off; the switch takes no value.
TEST(PlayerOptions, NoHintsTurnsTheHintsOff) {
    EXPECT_TRUE(parse({}).options.hints);
    OptionsResult result = parse({"--no-hints", "--continue"});
    ASSERT_EQ(result.outcome, OPTIONS_RUN) << result.error;
    EXPECT_FALSE(result.options.hints);
    EXPECT_EQ(parse({"--no-hints=yes"}).outcome, OPTIONS_ERROR);
    EXPECT_NE(optionsUsage().find("--no-hints"), std::string::npos);
}

TEST(PlayerOptions, ContinueTakesNoValueAndGoesWithLevel) {
    OptionsResult result = parse({"--continue", "--level", "3"});
    ASSERT_EQ(result.outcome, OPTIONS_RUN) << result.error;
    EXPECT_TRUE(result.options.continueNight);
    EXPECT_EQ(result.options.level, 2);
    EXPECT_EQ(parse({"--continue=yes"}).outcome, OPTIONS_ERROR);
}

TEST(PlayerOptions, NoSoundTakesNoValue) {
    EXPECT_TRUE(parse({"--no-sound"}).options.noSound);
    EXPECT_EQ(parse({"--no-sound=yes"}).outcome, OPTIONS_ERROR);
}

// An option's bytes come back in the message as plain text, cut short when long: a command line
// pasted from a stranger cannot drive the terminal.
TEST(PlayerOptions, AnOptionsBytesComeBackPrintable) {
    // The literal "\x9b" is split from "2J" because a hex escape takes in every hex digit that
    // follows, so the 2 would become part of it.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--\x1b]0;pwned\x07"}, "unknown option '--\\x1b]0;pwned\\x07'"},
        {{"--level", "\x1b[2J"}, "bad value '\\x1b[2J' for option '--level'"},
        {{"--\x1b[2J=5"}, "unknown option '--\\x1b[2J=5'"},
        {{"--scale=\x9b"
          "2J"},
         "bad value '\\x9b2J' for option '--scale'"},
    };
    for (const auto& [args, start] : cases) {
        OptionsResult result = parse(args);
        ASSERT_EQ(result.outcome, OPTIONS_ERROR);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The reason that follows a bad value is left open.
        EXPECT_EQ(result.error.rfind(start, 0), 0u) << result.error;
    }
    // A named string keeps the bytes alive while parse reads the pointer. Of the 5000 digits the
    // message keeps 100, then "...".
    std::string longValue(5000, '7');
    OptionsResult result = parse({"--frames", longValue.c_str()});
    EXPECT_EQ(result.error,
              "bad value '" + longValue.substr(0, 100) + "...' for option '--frames'");
}

TEST(PlayerOptions, ReadTheRecordingFileAndTheLevelInEitherForm) {
    OptionsResult result = parse({"--record", "session.txt", "--level=7"});
    ASSERT_EQ(result.outcome, OPTIONS_RUN) << result.error;
    EXPECT_EQ(result.options.recordPath, "session.txt");
    EXPECT_EQ(result.options.level, 6);
    // An empty value after the equals sign is an error, and so is an option that ends the command
    // line without its value.
    EXPECT_EQ(parse({"--record="}).outcome, OPTIONS_ERROR);
    EXPECT_EQ(parse({"--level"}).outcome, OPTIONS_ERROR);
}

TEST(PlayerOptions, HelpListsThem) {
    std::string usage = optionsUsage();
    // The space after each option is part of the match, so a longer placeholder or option name
    // does not pass.
    EXPECT_NE(usage.find("--level N "), std::string::npos) << usage;
    EXPECT_NE(usage.find("--record FILE "), std::string::npos) << usage;
    EXPECT_NE(usage.find("--continue "), std::string::npos) << usage;
    EXPECT_NE(usage.find("--no-sound "), std::string::npos) << usage;
    EXPECT_NE(usage.find("~/.local/state/nightcone/night"), std::string::npos) << usage;
    EXPECT_NE(usage.find("FRAME focus lost|gained,"), std::string::npos) << usage;
    EXPECT_NE(usage.find("FRAME window minimised|restored,"), std::string::npos) << usage;
}

} // namespace
