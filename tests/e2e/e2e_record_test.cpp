#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <SDL/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <unistd.h>

// A player who meets a fault records the session with --record and attaches the file to the bug
// report; --script replays it to the same trace and the same picture, with no other option.
namespace {

constexpr const char* FRAMES = "160";
constexpr const char* LAST_FRAME = "159";

// Every kind of input in a shift, several in one frame: keys, the pointer, a pad, F11, the
// window put away and back, and the close request at the end.
const char* const EVERY_KIND =
    "1 key lctrl\n"
    "10 key right\n10 keyup right\n10 key alt+308\n"
    "20 motion 200 100\n20 press\n21 release\n"
    "30 joy hat down\n31 joy hat down+right\n32 joy hat centre\n33 joy button 0\n"
    "34 joy axis 0 -32000\n35 joy axis 0 0\n36 joy buttonup 0\n"
    "40 key f11\n41 motion 100 50\n41 press\n41 release\n42 key f11\n"
    "50 key down\n50 focus lost\n50 window minimised\n60 window restored\n60 focus gained\n"
    "70 key lctrl\n"
    "80 key escape\n80 joy button 7 pad 1\n90 key lctrl\n"
    "100 quit\n100 key tab\n";

struct Recorded {
    E2eResult played;
    std::string recording;
    std::string shot;
};

// Replays the recording headless, on the library the session was played on (empty: the
// system's), to the same trace and the same picture. The two libraries save a 16-bit picture's
// colours apart, so a picture is compared on the same library only.
E2eResult expectTheReplayToMatch(const Recorded& session, const std::string& library = "") {
    std::string replayShot = makeTempDir() + "/replayed.bmp";
    E2eRun headless = E2eRun::withGameAssets("0");
    if (!library.empty())
        headless.environment.push_back("LD_LIBRARY_PATH=" + library);
    E2eResult replayed = headless.run({"--fast", "--script", session.recording, "--frames", FRAMES,
                                       "--screenshot", std::string(LAST_FRAME) + ":" + replayShot});
    EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
    EXPECT_EQ(replayed.out, session.played.out) << "the recording:\n"
                                                << readFile(session.recording);
    EXPECT_TRUE(sameArea(session.shot, replayShot, 0, 0, 320, 240));
    return replayed;
}

TEST(Record, AScriptedSessionReplaysToTheSameTraceAndPicture) {
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun run = E2eRun::withGameAssets("0");
    Recorded session{{}, makeTempDir() + "/session.txt", makeTempDir() + "/played.bmp"};
    // No --clock: the recording keeps the time the session started at.
    session.played =
        run.runScript(EVERY_KIND, {"--record", session.recording, "--frames", FRAMES,
                                   "--screenshot", std::string(LAST_FRAME) + ":" + session.shot});
    ASSERT_EQ(session.played.exitStatus, 0) << session.played.err;
    std::string recording = readFile(session.recording);
    EXPECT_TRUE(std::regex_search(recording, std::regex("\n0 clock [0-9]+\n"))) << recording;
    for (const char* line :
         {"\n41 motion 100 50\n41 press\n41 release\n", "\n34 joy axis 0 -32000\n",
          "\n80 key escape\n80 joy button 7 pad 1\n", "\n100 quit\n100 key tab\n"})
        EXPECT_NE(recording.find(line), std::string::npos) << line << " in\n" << recording;
    expectTheReplayToMatch(session);
}

// A session's second click, made in fullscreen where the pointer had not moved, selects the
// machine its first click did: the replay's own change of mode moves no pointer.
TEST(Record, AClickReplaysWhereItWasMadeAcrossAChangeOfMode) {
    ASSERT_TRUE(gameAssetsBuilt());
    const std::string first = "6 key enter\n26 motion 250 120\n26 press\n26 release\n";
    const std::string second = "43 press\n43 release\n";
    const std::vector<std::string> run = {"--frames", "60", "--clock", "1700000000"};
    E2eResult windowed = E2eRun::withGameAssets("0").runScript(first + second, run);
    E2eResult switched = E2eRun::withGameAssets("0").runScript(
        first + "33 key f11\n" + second + "51 key f11\n", run);
    ASSERT_EQ(switched.exitStatus, 0) << switched.err;
    EXPECT_EQ(countOf(windowed.out, "selected actor is a machine"), 2) << windowed.out;
    EXPECT_EQ(switched.out, windowed.out);
}

// A finger on the web page's screen answers in larger areas than the mouse: beside PLAY's
// picture its tap plays where a click does nothing, and its recording replays on the desktop as
// a finger's.
TEST(Record, AFingersTapBesidePlayPlaysAndReplaysAsAFingers) {
    ASSERT_TRUE(gameAssetsBuilt());
    const std::vector<std::string> run = {"--frames", "30", "--clock", "1700000000"};
    E2eResult clicked =
        E2eRun::withGameAssets("0").runScript("10 motion 26 94\n10 press\n11 release\n", run);
    EXPECT_EQ(countOf(clicked.out, "GAME ENGINE: CREATE LEVEL - Done"), 0) << clicked.out;

    std::string recording = makeTempDir() + "/finger.txt";
    std::vector<std::string> recorded = run;
    recorded.insert(recorded.end(), {"--record", recording});
    E2eResult tapped =
        E2eRun::withGameAssets("0").runScript("10 motion 26 94\n10 touch\n11 release\n", recorded);
    ASSERT_EQ(tapped.exitStatus, 0) << tapped.err;
    EXPECT_EQ(countOf(tapped.out, "GAME ENGINE: CREATE LEVEL - Done"), 1) << tapped.out;
    EXPECT_NE(readFile(recording).find("\n10 touch\n11 release\n"), std::string::npos)
        << readFile(recording);
    E2eResult replayed =
        E2eRun::withGameAssets("0").run({"--fast", "--script", recording, "--frames", "30"});
    EXPECT_EQ(replayed.out, tapped.out);
}

TEST(Record, AFileThatCannotBeWrittenStopsTheGameBeforeItsWindow) {
    E2eRun run = E2eRun::withGameAssets("0");
    std::string folder = makeTempDir();
    E2eResult result = run.run({"--fast", "--frames", "5", "--record", folder});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err.rfind("nightcone: " + folder + ": cannot write the recording: ", 0), 0u)
        << result.err;
    EXPECT_EQ(result.out, "") << "the game never started";
}

// A folder on a tmpfs of its own, so small that a session's recording fills it; unmounted when
// the test is done. Mounting needs root: without, the folder is not there.
class SmallDisk {
  public:
    explicit SmallDisk(const char* size) : folder(makeTempDir()) {
        std::string command = "mount -t tmpfs -o size=" + std::string(size) + " nightcone-full " +
                              folder + " 2>/dev/null";
        mounted = geteuid() == 0 && system(command.c_str()) == 0;
    }
    virtual ~SmallDisk() {
        if (mounted && system(("umount " + folder).c_str()) != 0)
            ADD_FAILURE() << "cannot unmount " << folder;
    }
    std::string folder;
    bool mounted = false;
};

// A player's disk fills during the session: the recording keeps its whole lines, says once where
// it stopped, and replays up to there as the session went.
TEST(Record, ARecordingCutByAFullDiskReplaysUpToItsLastLine) {
    ASSERT_TRUE(gameAssetsBuilt());
    SmallDisk disk("4k");
    if (!disk.mounted)
        GTEST_SKIP() << "no small tmpfs to fill: mounting one needs root";
    const std::string won = std::string(NIGHTCONE_SOURCE_DIR) + "/tests/e2e/golden/level0_won/";
    const std::vector<std::string> session = {"--fast", "--clock",  "1700000000",      "--frames",
                                              "3090",   "--script", won + "script.txt"};
    std::string full = makeTempDir() + "/roomy.txt", cut = disk.folder + "/session.txt";
    auto record = [&](const std::string& path) {
        std::vector<std::string> args = session;
        args.insert(args.end(), {"--record", path});
        return E2eRun::withGameAssets("0").run(args);
    };
    E2eResult roomy = record(full);
    E2eResult filled = record(cut);
    ASSERT_EQ(roomy.exitStatus, 0) << roomy.err;
    EXPECT_EQ(filled.exitStatus, 0) << filled.err;
    EXPECT_EQ(filled.out, roomy.out) << "the game played on";

    std::string recording = readFile(cut);
    std::vector<std::string> lines = linesOf(recording), roomyLines = linesOf(readFile(full));
    EXPECT_EQ(countOf(filled.err, "Unable to write the recording"), 1) << filled.err;
    EXPECT_NE(filled.err.find("Unable to write the recording " + cut +
                              ": No space left on device; the recording stops after line " +
                              std::to_string(lines.size()) + "\n"),
              std::string::npos)
        << filled.err;
    ASSERT_FALSE(recording.empty());
    EXPECT_EQ(recording.back(), '\n');
    ASSERT_LT(lines.size(), roomyLines.size());
    roomyLines.resize(lines.size());
    EXPECT_EQ(lines, roomyLines);

    // Replayed up to the frame of its last line, which may have lost the lines after it, it
    // gives the session's trace.
    std::string frames = std::to_string(std::stol(lines.back()));
    E2eResult replayed =
        E2eRun::withGameAssets("0").run({"--fast", "--script", cut, "--frames", frames});
    std::vector<std::string> toThere = session;
    toThere[4] = frames;
    EXPECT_EQ(replayed.exitStatus, 0) << replayed.err;
    EXPECT_TRUE(replayed.out == E2eRun::withGameAssets("0").run(toThere).out)
        << "the replay's trace differs from the session's up to frame " << frames;
}

// The night a player chooses holds over the start level file.
TEST(LevelOption, StartsTheNightAsTheStartLevelFileWould) {
    ASSERT_TRUE(gameAssetsBuilt());
    const std::string script = "1 key lctrl\n";
    const std::vector<std::string> run = {"--frames", "30", "--clock", "1700000000"};
    std::vector<std::string> chosen = run;
    chosen.insert(chosen.end(), {"--level", "5"});
    E2eResult byFile = E2eRun::withGameAssets("4").runScript(script, run);
    E2eResult byOption = E2eRun::withGameAssets("0").runScript(script, chosen);
    ASSERT_EQ(byFile.exitStatus, 0) << byFile.err;
    EXPECT_EQ(byOption.exitStatus, 0) << byOption.err;
    EXPECT_EQ(byOption.out, byFile.out);
    EXPECT_NE(byOption.out, E2eRun::withGameAssets("0").runScript(script, run).out);
}

TEST(LevelOption, ABadNightIsAUsageError) {
    for (const char* bad : {"0", "21", "x", "-1"}) {
        E2eResult result = E2eRun::withGameAssets("0").run({"--level", bad});
        EXPECT_EQ(result.exitStatus, 2) << bad;
        EXPECT_EQ(result.err.rfind(std::string("nightcone: bad value '") + bad +
                                       "' for option '--level': the night to start at is a "
                                       "whole number from 1 to 20\nUsage: nightcone",
                                   0),
                  0u)
            << result.err;
        EXPECT_EQ(result.out, "");
    }
}

class RecordOnX : public ::testing::TestWithParam<bool> {};

// What xdotool plays reaches the game as a player's input: a held key, clicks in the window and
// in fullscreen, F11, and a key pressed as the keyboard goes to another window.
TEST_P(RecordOnX, RealInputReplaysHeadlessToTheSameTrace) {
    ASSERT_TRUE(gameAssetsBuilt());
    XSession x;
    if (!x.missing().empty())
        GTEST_SKIP() << x.missing();
    E2eRun run = E2eRun::withGameAssets("0");
    x.showOn(run);
    const std::string library = GetParam() ? compatLibraryDir() : "";
    if (GetParam()) {
        if (library.empty())
            GTEST_SKIP() << "no sdl12-compat beside the classic SDL 1.2";
        if (!compatOnXSkipReason().empty())
            GTEST_SKIP() << compatOnXSkipReason();
        run.environment.push_back("LD_LIBRARY_PATH=" + library);
    }
    std::string dir = makeTempDir();
    Recorded session{{}, dir + "/session.txt", dir + "/played.bmp"};
    RunningGame game = run.start({"--short-splash", "--record", session.recording, "--frames",
                                  FRAMES, "--screenshot", "5:" + dir + "/looping.bmp",
                                  "--screenshot", std::string(LAST_FRAME) + ":" + session.shot});
    std::string window = x.waitForWindow();
    ASSERT_FALSE(window.empty()) << "no window";
    ASSERT_TRUE(x.xdotool("windowfocus --sync " + window));
    ASSERT_TRUE(waitForFile(dir + "/looping.bmp"));
    const std::string root = x.rootWindow();
    for (const std::string& input : std::vector<std::string>{
             "key Return sleep 0.3",
             "keydown Right sleep 0.3 keyup Right sleep 0.1",
             "mousemove --window " + window + " 250 120 click 1 sleep 0.2",
             "key F11 sleep 0.5 mousemove 512 384 click 1 sleep 0.2 key F11 sleep 0.5",
             "windowfocus --sync " + window + " sleep 0.2",
             "keydown --delay 0 Down windowfocus " + root + " keyup Down sleep 0.3",
             "windowfocus --sync " + window + " sleep 0.1 key Down key Up key Return",
         })
        ASSERT_TRUE(x.xdotool(input)) << input;
    session.played = game.finish();
    ASSERT_EQ(session.played.exitStatus, 0) << session.played.err;

    // The key and the change of focus in one frame, and a held key released frames later.
    std::string recording = readFile(session.recording);
    std::smatch keyAndFocus;
    EXPECT_TRUE(
        std::regex_search(recording, keyAndFocus,
                          std::regex("\n([0-9]+) key down\n(\\1 keyup down\n)?\\1 focus lost\n")))
        << recording;
    std::smatch held;
    ASSERT_TRUE(std::regex_search(recording, held,
                                  std::regex("\n([0-9]+) key right\n([0-9]+) keyup right\n")))
        << recording;
    EXPECT_GT(std::stol(held[2]), std::stol(held[1]) + 3) << recording;
    for (const char* kind : {" press\n", " release\n", " key f11\n", " motion "})
        EXPECT_NE(recording.find(kind), std::string::npos) << kind << " in\n" << recording;
    expectTheReplayToMatch(session, library);
    // Played on SDL 1.2 built on SDL 2, replayed on the classic library all the same.
    if (!library.empty()) {
        E2eResult onClassic = E2eRun::withGameAssets("0").run(
            {"--fast", "--script", session.recording, "--frames", FRAMES});
        EXPECT_EQ(onClassic.out, session.played.out);
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, RecordOnX, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Compat" : "Classic"; });

} // namespace
