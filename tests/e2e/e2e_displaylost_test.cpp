#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// The X server goes away under a running game: it crashed, it restarts, or a logout closed the
// display before the game. The game says so in one line, keeps the night it was on and the trace
// so far in whole lines, and ends with status 1 of its own, on any screen and on both SDL 1.2s.
namespace {

struct LostCase {
    const char* name;
    const char* script; // brings the game to the screen the server dies under
    bool inShift;
};

struct LostRun {
    LostCase lostCase;
    bool compat; // on SDL 1.2 built on SDL 2
};

void PrintTo(const LostRun& r, std::ostream* out) {
    *out << r.lostCase.name << (r.compat ? " on sdl12-compat" : "");
}

class DisplayLost : public ::testing::TestWithParam<LostRun> {};

const char* const KEPT_NIGHT = "5\n";

TEST_P(DisplayLost, OneLineTheNightKeptAndStatusOne) {
    const LostRun& r = GetParam();
    if (!commandExists("Xvfb"))
        GTEST_SKIP() << "no Xvfb (Debian: xvfb)";
    ASSERT_TRUE(gameAssetsBuilt());
    // No start level file in the way of the night kept.
    E2eRun run = E2eRun::withGameAssets("");
    if (r.compat) {
        if (compatLibraryDir().empty())
            GTEST_SKIP() << "no sdl12-compat beside the classic SDL 1.2";
        if (!compatOnXSkipReason().empty())
            GTEST_SKIP() << compatOnXSkipReason();
        run.environment.push_back("LD_LIBRARY_PATH=" + compatLibraryDir());
    }
    XServer server("640x480x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    run.environment.push_back(server.display());
    run.environment.push_back("SDL_VIDEODRIVER=x11");
    std::string stateHome = makeTempDir();
    std::string nightFile = stateHome + "/nightcone/night";
    std::filesystem::create_directories(stateHome + "/nightcone");
    std::ofstream(nightFile) << KEPT_NIGHT;
    run.environment.push_back("XDG_STATE_HOME=" + stateHome);

    std::string shot = makeTempDir() + "/frame20.bmp";
    RunningGame game =
        run.start({"--fast", "--continue", "--script", run.writeScript(r.lostCase.script),
                   "--screenshot", "20:" + shot, "--clock", "1700000000"});
    ASSERT_TRUE(waitForFile(shot)) << "the game never ran frame 20";
    server.kill();
    E2eResult result = game.finish(20);

    EXPECT_FALSE(result.timedOut) << "still running with no display";
    EXPECT_EQ(result.signal, 0) << "ended by signal " << result.signal;
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "nightcone: the display went away\n");
    EXPECT_EQ(readFile(nightFile), KEPT_NIGHT);
    EXPECT_EQ(countOf(result.out, "********** GAME ENGINE: CREATE LEVEL - Done **********"),
              r.lostCase.inShift ? 1 : 0)
        << result.out;
    EXPECT_TRUE(result.out.empty() || result.out.back() == '\n') << "a trace line cut short";
}

const LostCase LOST_CASES[] = {
    {"OnTheIntro", "0 clock 1700000000\n", false},
    {"InAShift", "1 key lctrl\n", true},
    {"Paused", "1 key lctrl\n10 key escape\n", true},
};

std::vector<LostRun> lostRuns() {
    std::vector<LostRun> runs;
    for (bool compat : {false, true})
        for (const LostCase& c : LOST_CASES)
            runs.push_back({c, compat});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Xvfb, DisplayLost, ::testing::ValuesIn(lostRuns()),
                         [](const ::testing::TestParamInfo<LostRun>& info) {
                             return std::string(info.param.lostCase.name) +
                                    (info.param.compat ? "OnCompat" : "");
                         });

} // namespace
