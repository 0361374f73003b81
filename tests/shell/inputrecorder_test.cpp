#include "shell/inputrecorder.h"
#include "shell/inputscript.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

// A player's recorded session is a script of the events the game took, with the clock it read.
namespace {

std::vector<ScriptEvent> parseAll(const std::string& text, ScriptSettings* settings = nullptr) {
    std::istringstream in(text);
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(inputscriptParse(in, "recorded", events, error, settings)) << error;
    return events;
}

// SDL reports a window that is put away as one event for the keyboard and the window at once.
TEST(InputRecorderLines, OneLinePerChangeOfTheWindow) {
    SDL_Event iconified = {};
    iconified.type = SDL_ACTIVEEVENT;
    iconified.active.state = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    EXPECT_EQ(inputscriptLines(2, iconified), "2 focus lost\n2 window minimised\n");
    iconified.active.state = SDL_APPMOUSEFOCUS;
    EXPECT_EQ(inputscriptLines(2, iconified), "") << "the pointer alone is no change";
}

TEST(InputRecorderLines, TheClockBelongsToTheStart) {
    ScriptSettings settings;
    std::string lines = inputscriptSettingLines({1700000000, std::nullopt});
    EXPECT_EQ(lines, "0 clock 1700000000\n");
    EXPECT_TRUE(parseAll(lines + "0 key up\n", &settings).size() == 1);
    EXPECT_EQ(settings.clock, 1700000000);
    EXPECT_EQ(inputscriptSettingLines({}), "") << "an unset clock writes no line";
    std::istringstream late("1 clock 5\n");
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(inputscriptParse(late, "late", events, error));
    EXPECT_EQ(error, "late:1: 'clock' sets the whole session: its frame is 0");
}

// A session played with keys of the player's own replays with them, wherever it is replayed.
TEST(InputRecorderLines, KeysOfThePlayersOwnBelongToTheStart) {
    BindingKeys keys = bindingsDefaults();
    BoundKey x;
    ASSERT_TRUE(bindingsParseKey("x", x));
    keys[BINDING_ACTION_ACT] = {x};
    keys[BINDING_ACTION_BACK] = {{SDLK_ESCAPE}, {SDLK_LCTRL, true}};
    std::string lines = inputscriptSettingLines({std::nullopt, keys});
    EXPECT_NE(lines.find(" act=x back=escape back=alt+lctrl "), std::string::npos) << lines;
    ScriptSettings settings;
    EXPECT_EQ(parseAll(lines + "0 key up\n", &settings).size(), 1u);
    EXPECT_EQ(settings.keys, keys);
    EXPECT_EQ(parseAll("0 keys back=q\n", &settings).size(), 0u);
    ASSERT_TRUE(settings.keys);
    EXPECT_EQ((*settings.keys)[BINDING_ACTION_ACT], bindingsDefaults()[BINDING_ACTION_ACT])
        << "an action the line leaves out keeps its keys";
}

class InputRecorderTest : public ::testing::Test {
  protected:
    std::string path = makeTempDir() + "/session.txt";
};

// The pointer is written in the game's own pixels, whatever the window showed it at.
TEST_F(InputRecorderTest, WritesTheClockAndTheEventsAsTheGameTookThem) {
    std::string error;
    std::unique_ptr<InputRecorder> recorder =
        InputRecorder::Open(path, {1700000000, std::nullopt}, error);
    ASSERT_TRUE(recorder) << error;
    FrameInput input;
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 700; // on a window at scale 3 with a border of 100 pixels
    event.motion.y = 400;
    input.mouseX = 200;
    input.mouseY = 100;
    recorder->EventTaken(4, event, input);
    input.mouseX = input.mouseY = -1; // on the border
    recorder->EventTaken(4, event, input);
    event.type = SDL_VIDEOEXPOSE;
    recorder->EventTaken(4, event, input);
    recorder->FrameEventsTaken();
    // On the disk before the recorder is done: a crash in the frame keeps it.
    std::string written = readFile(path);
    EXPECT_EQ(written.substr(written.find("\n0 clock")),
              "\n0 clock 1700000000\n4 motion 200 100\n4 motion 65535 65535\n");
    EXPECT_EQ(written.rfind("# ", 0), 0u) << "a comment first names the game";
    ScriptSettings settings;
    EXPECT_EQ(parseAll(written, &settings).size(), 2u);
    EXPECT_EQ(settings.clock, 1700000000);
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsRefusedNamingIt) {
    std::string error;
    std::string dir = makeTempDir();
    for (const std::string& unwritable :
         {dir, dir + "/no/such/folder/session.txt", std::string("/dev/full")}) {
        EXPECT_FALSE(InputRecorder::Open(unwritable, {0, std::nullopt}, error)) << unwritable;
        EXPECT_EQ(error.rfind(unwritable + ": cannot write the recording: ", 0), 0u) << error;
    }
}

// A recording that meets a full disk keeps its whole lines, which replay, and says once where it
// stopped; the game plays on.
TEST_F(InputRecorderTest, AFullDiskCutsTheRecordingBackToItsLastWholeLine) {
    std::string error;
    std::unique_ptr<InputRecorder> recorder =
        InputRecorder::Open(path, {1700000000, std::nullopt}, error);
    ASSERT_TRUE(recorder) << error;
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_DOWN;
    std::string err;
    {
        FileSizeLimit limit(readFile(path).size() + 100);
        testing::internal::CaptureStderr();
        for (long frame = 1; frame < 100; frame++) {
            for (int i = 0; i < 3; i++)
                recorder->EventTaken(frame, key, FrameInput());
            recorder->FrameEventsTaken();
        }
        recorder.reset();
        err = testing::internal::GetCapturedStderr();
    }
    std::string written = readFile(path);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), '\n') << written;
    std::vector<ScriptEvent> events = parseAll(written);
    ASSERT_FALSE(events.empty());
    EXPECT_LT(events.size(), 3u * 99) << "the disk took everything";
    EXPECT_EQ(countOf(err, "\n"), 1) << err;
    EXPECT_EQ(err, "Unable to write the recording " + path +
                       ": File too large; the recording "
                       "stops after line " +
                       std::to_string(countOf(written, "\n")) + "\n");
}

} // namespace
