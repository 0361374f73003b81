/*
 * Feeds short script texts to the reader and compares the events, or the error, that come out. One
 * table of good lines is used twice: each line is read and written back unchanged, and the kinds
 * named in the usage text are looked up in it. A second table pairs bad scripts with the line
 * number their error must carry. The tests after it cover control bytes in a script, the length
 * limit, a stream that fails and reading from disk.
 */
#include "shell/inputscript.h"
#include "shell/options.h"
#include "testsupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The text is read under the name walk.txt, so the errors expected from it begin with that name
// and a line number counted from 1.
bool parse(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    std::istringstream in(text);
    return inputscriptParse(in, "walk.txt", events, error);
}

// A script is a recorded play: each line becomes the SDL event a player would have caused.
TEST(InputScript, EachLineBecomesTheEventOfItsFrame) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parse("# open the menu\n"
                      "\n"
                      "0 key down\n"
                      "   \t\n"
                      "3 keyup lctrl\n"
                      "3 key 4\n"
                      "5 motion 60 150\n"
                      "5 press\n"
                      "6 release\n"
                      "9 quit\n",
                      events, error))
        << error;
    // Ten lines go in and seven events come out: the comment, the empty line and the line of
    // blanks and a tab give none. The assertion ends the test on a wrong count, because the
    // indexing below would run past the end of a shorter vector.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].frame, 0);
    EXPECT_EQ(events[0].event.type, SDL_KEYDOWN);
    EXPECT_EQ(events[0].event.key.keysym.sym, SDLK_DOWN);
    EXPECT_EQ(events[1].frame, 3);
    EXPECT_EQ(events[1].event.type, SDL_KEYUP);
    EXPECT_EQ(events[1].event.key.keysym.sym, SDLK_LCTRL);
    // A bare number is the key code itself: "key 4" gives code 4, not the digit key, whose code is
    // SDLK_4 (52).
    EXPECT_EQ(events[2].event.key.keysym.sym, 4);
    EXPECT_EQ(events[3].event.type, SDL_MOUSEMOTION);
    EXPECT_EQ(events[3].event.motion.x, 60);
    EXPECT_EQ(events[3].event.motion.y, 150);
    EXPECT_EQ(events[4].event.type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(events[5].event.type, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(events[5].frame, 6);
    EXPECT_EQ(events[6].event.type, SDL_QUIT);
    EXPECT_EQ(events[6].frame, 9);
}

// Every kind of line, as the recorder writes it: each comes back from the reader as the same
// event, so a recorded session replays as it was played.
const char* const WRITTEN_LINES[] = {
    "3 key up",
    "3 keyup lctrl",
    "4 key alt+enter",
    "4 key f11",
    "4 key 0",
    "4 key rctrl",
    "4 key alt+lalt",
    "4 key x",
    "4 key 300",
    "4 key alt+309",
    "5 motion 60 150",
    "5 motion 65535 65535",
    "5 press",
    "5 touch",
    "6 release",
    "7 joy hat up+left",
    "7 joy hat down+right",
    "7 joy hat centre",
    "7 joy button 7",
    "7 joy buttonup 0",
    "8 joy axis 1 -32768",
    "8 joy axis 3 12",
    "8 joy hat left pad 1",
    "8 joy button 0 pad 255",
    "9 focus lost",
    "9 focus gained",
    "9 window minimised",
    "9 window restored",
    "12 quit",
};

class ScriptLine : public ::testing::TestWithParam<const char*> {};

// The comparison is by text, so an entry of WRITTEN_LINES must use the spelling the writer
// chooses, not merely one the reader accepts. Entries carry no newline; the test adds it on both
// sides because inputscriptLines ends its line with one.
TEST_P(ScriptLine, IsWrittenBackAsItWasRead) {
    std::string line = GetParam();
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parse(line + "\n", events, error)) << error;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(inputscriptLines(events[0].frame, events[0].event), line + "\n");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ScriptLine, ::testing::ValuesIn(WRITTEN_LINES));

// Padding both sides with spaces makes this a whole-word search: "key" is found in "3 key up" but
// not in "3 keyup lctrl". The kind may stand at the end of the line, as in "5 press", because the
// line is padded too.
bool isOfKind(const std::string& line, const std::string& kind) {
    return (" " + line + " ").find(" " + kind + " ") != std::string::npos;
}

// --help teaches the grammar the reader reads, and the table above tries each kind but the clock,
// whose line has a test of its own.
TEST(InputScript, UsageAndRoundTripNameEveryKind) {
    std::string usage = optionsUsage();
    for (const std::string& kind : inputscriptKindNames()) {
        // The usage spells these two with a literal 0 because they belong to the start of a
        // script; the table of bad lines has both refused at a later frame.
        std::string phrase = (kind == "clock" || kind == "keys" ? "0 " : "FRAME ") + kind;
        size_t at = usage.find(phrase);
        ASSERT_NE(at, std::string::npos) << kind << " in\n" << usage;
        // The next character must be a space or a comma, so "FRAME keyup" does not pass for "FRAME
        // key". Only the first occurrence is looked at: if the usage named keyup before key, this
        // would fail. A phrase at the very end of the text makes at() throw, which also fails the
        // test.
        EXPECT_NE(std::string(" ,").find(usage.at(at + phrase.size())), std::string::npos)
            << kind << " is followed by its arguments or the next kind";
        if (kind == "clock" || kind == "keys")
            continue;
        bool tried = false;
        for (const char* line : WRITTEN_LINES)
            tried = tried || isOfKind(line, kind);
        EXPECT_TRUE(tried) << kind;
    }
}

// Alt+Enter is one key press with Alt held, as the keyboard sends it.
TEST(InputScript, AltPrefixHoldsAlt) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parse("1 key alt+enter\n2 key alt+37\n", events, error)) << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event.key.keysym.sym, SDLK_RETURN);
    EXPECT_EQ(events[0].event.key.keysym.mod, KMOD_LALT);
    // The prefix works on a numeric code as on a name: alt+37 is code 37 with the same modifier.
    EXPECT_EQ(events[1].event.key.keysym.sym, 37);
    EXPECT_EQ(events[1].event.key.keysym.mod, KMOD_LALT);
}

// Pad events go into SDL's queue as the first pad would send them.
TEST(InputScript, JoyLinesBecomeThePadsEvents) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parse("1 joy hat up\n1 joy hat centre\n2 joy button 7\n2 joy buttonup 7\n"
                      "3 joy axis 1 -32768\n3 joy axis 0 32767\n4 joy hat right\n",
                      events, error))
        << error;
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].event.type, SDL_JOYHATMOTION);
    EXPECT_EQ(events[0].event.jhat.hat, 0);
    EXPECT_EQ(events[0].event.jhat.value, SDL_HAT_UP);
    // SDL has no separate release event for a hat: letting go is one more motion event with the
    // centred value.
    EXPECT_EQ(events[1].event.jhat.value, SDL_HAT_CENTERED);
    EXPECT_EQ(events[2].event.type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(events[2].event.jbutton.button, 7);
    EXPECT_EQ(events[2].event.jbutton.state, SDL_PRESSED);
    EXPECT_EQ(events[3].event.type, SDL_JOYBUTTONUP);
    EXPECT_EQ(events[3].event.jbutton.state, SDL_RELEASED);
    EXPECT_EQ(events[4].event.type, SDL_JOYAXISMOTION);
    EXPECT_EQ(events[4].event.jaxis.axis, 1);
    // The axis is tried at both ends of a signed 16-bit value, -32768 and 32767; the table of bad
    // lines holds their neighbours, -32769 and 32768.
    EXPECT_EQ(events[4].event.jaxis.value, -32768);
    EXPECT_EQ(events[5].event.jaxis.value, 32767);
    EXPECT_EQ(events[6].event.jhat.value, SDL_HAT_RIGHT);
    // The loop reads the pad number through jbutton for hat and axis events as well. That works
    // because SDL's joystick event structs have the same layout up to and including the which
    // field.
    for (const ScriptEvent& scripted : events)
        EXPECT_EQ(scripted.event.jbutton.which, 0) << "the first pad";
}

struct BadLine {
    const char* name;
    std::string text;
    int line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name in a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

class InputScriptBad : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBad, IsRejectedNamingFileAndLine) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(parse(GetParam().text, events, error));
    std::string where = "walk.txt:" + std::to_string(GetParam().line) + ":";
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the error begins with this text.
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBad,
    ::testing::Values(
        BadLine{"UnknownEvent", "1 key up\n2 jump\n", 2},
        BadLine{"FrameNotANumber", "# a\nsoon key up\n", 2},
        BadLine{"NegativeFrame", "-1 key up\n", 1}, BadLine{"FrameOnly", "4\n", 1},
        BadLine{"FrameGoesBack", "5 key up\n5 key down\n4 key up\n", 3},
        BadLine{"UnknownKeyName", "1 key shift\n", 1}, BadLine{"KeyWithoutName", "1 key\n", 1},
        BadLine{"AltAlone", "1 key alt+\n", 1}, BadLine{"AltTwice", "1 key alt+alt+enter\n", 1},
        BadLine{"KeyCodeTooLarge", "1 key 99999\n", 1},
        BadLine{"KeyWithTwoNames", "1 key up down\n", 1},
        BadLine{"MotionWithOneCoordinate", "1 motion 5\n", 1},
        BadLine{"MotionNegative", "1 motion -5 5\n", 1}, BadLine{"MotionText", "1 motion a b\n", 1},
        BadLine{"PressWithArgument", "1 press 3\n", 1},
        BadLine{"QuitWithArgument", "1 quit now\n", 1}, BadLine{"CaseMatters", "1 KEY up\n", 1},
        BadLine{"JoyAlone", "1 joy\n", 1}, BadLine{"JoyUnknownPart", "1 joy trigger 2\n", 1},
        BadLine{"JoyHatDiagonal", "1 joy hat upleft\n", 1},
        BadLine{"JoyHatWithoutDirection", "1 joy hat\n", 1},
        BadLine{"JoyButtonTooLarge", "1 joy button 256\n", 1},
        BadLine{"JoyButtonupWithoutNumber", "1 joy buttonup\n", 1},
        BadLine{"JoyAxisWithoutValue", "1 joy axis 0\n", 1},
        BadLine{"JoyAxisValueTooLarge", "1 joy axis 0 32768\n", 1},
        BadLine{"JoyAxisValueTooSmall", "1 joy axis 1 -32769\n", 1},
        BadLine{"JoyPadWithoutNumber", "1 joy button 0 pad\n", 1},
        BadLine{"JoyPadTooLarge", "1 joy button 0 pad 256\n", 1},
        BadLine{"FocusWithoutChange", "1 focus\n", 1},
        BadLine{"WindowFocusWords", "1 window lost\n", 1},
        BadLine{"ClockAfterTheStart", "0 key up\n3 clock 5\n", 2},
        BadLine{"ClockWithoutSeconds", "0 clock\n", 1},
        BadLine{"KeysAfterTheStart", "0 key up\n2 keys act=x\n", 2},
        BadLine{"KeysWordWithoutKey", "0 keys act\n", 1},
        BadLine{"KeysUnknownAction", "0 keys jump=x\n", 1},
        BadLine{"KeysOneKeyTwice", "0 keys act=x back=x\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A newline or a tab counts as unprintable too. Bytes from 0x80 up fail whichever sign char has:
// as signed values they lie below the space, as unsigned ones above the tilde.
bool printableOnly(const std::string& text) {
    for (char c : text)
        if (c < ' ' || c > '~')
            return false;
    return true;
}

// A recording travels in a bug report: the bytes a stranger put in it never reach the terminal of
// whoever replays it, and a long line comes back cut short.
TEST(InputScript, AStrangersBytesComeBackEscapedAndCut) {
    const std::string retitle = "\x1b]0;pwned\x07\x1b[2J";
    // The control bytes stand in turn where the frame, the event kind, the key name and the joy
    // part are expected, since each place has its own error that quotes the word. The last entry
    // puts two bytes above 0x7f before 5000 letters, to try escaping and cutting together.
    const std::string lines[] = {
        retitle + "\n",
        "1 " + retitle + "\n",
        "1 key " + retitle + "\n",
        "1 joy " + retitle + "\n",
        "1 key \xc2\x9b" + std::string(5000, 'x') + "\n",
    };
    for (const std::string& line : lines) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(parse(line, events, error));
        EXPECT_TRUE(printableOnly(error)) << error;
        EXPECT_LT(error.size(), 200u) << error;
        EXPECT_EQ(error.rfind("walk.txt:1: ", 0), 0u) << error;
    }
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(parse("1 key " + retitle + "\n", events, error));
    EXPECT_EQ(error, "walk.txt:1: unknown key '\\x1b]0;pwned\\x07\\x1b[2J'");
    // The file name is quoted in the error as well, so it has to be escaped in the same way as the
    // script's own words.
    std::istringstream in("1 jump\n");
    EXPECT_FALSE(inputscriptParse(in, "bug\x1b[2J.txt", events, error));
    EXPECT_EQ(error, "bug\\x1b[2J.txt:1: unknown event 'jump'");
}

// A script is read a line at a time: a line past the limit (a file of zeros, a stranger's
// megabytes) is refused naming it, and the longest allowed line still reads.
TEST(InputScript, ALineLongerThanTheLimitIsAnErrorNamingIt) {
    // The two bytes of "# " and the filling make exactly INPUTSCRIPT_LINE_MAX bytes, the newline
    // not counted. Being a comment, the line can be refused only for its length.
    const std::string longest = "# " + std::string(INPUTSCRIPT_LINE_MAX - 2, 'x');
    struct Case {
        std::string text;
        std::string error; // empty: the script reads
    };
    const Case cases[] = {
        {"1 key down\n" + longest + "\n2 key up\n", ""},
        {"1 key down\n" + longest, ""},
        {"1 key down\n" + longest + "x\n2 key up\n",
         "walk.txt:2: the line is longer than 4096 bytes"},
        {"1 key down\n\n" + std::string(10 << 20, '\0'),
         "walk.txt:3: the line is longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_EQ(parse(c.text, events, error), c.error.empty()) << error;
        EXPECT_EQ(error, c.error);
    }
}

// A read that fails is an error naming the line it stopped at, never the end of the script.
TEST(InputScript, AFailedReadIsAnErrorAndNotTheEnd) {
    std::unique_ptr<std::istream> in = failingStream("1 key down\n2 key up\n");
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(inputscriptParse(*in, "walk.txt", events, error));
    EXPECT_EQ(error.rfind("walk.txt:3: cannot read the script file", 0), 0u) << error;
    EXPECT_EQ(events.size(), 2u);
}

TEST(InputScript, MissingFileOrDirectoryIsAnErrorNamingIt) {
    std::vector<ScriptEvent> events;
    std::string error;
    std::string dir = makeTempDir();
    EXPECT_FALSE(inputscriptRead(dir + "/none.txt", events, error));
    EXPECT_NE(error.find(dir + "/none.txt"), std::string::npos) << error;
    // A directory is a case of its own because some systems let it be opened like a file and fail
    // only at the first read.
    EXPECT_FALSE(inputscriptRead(dir, events, error));
    EXPECT_NE(error.find(dir), std::string::npos) << error;
}

TEST(InputScript, ReadsAFile) {
    std::string path = makeTempDir() + "/walk.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path) << "2 key lctrl\n";
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(inputscriptRead(path, events, error)) << error;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].frame, 2);
}

} // namespace
