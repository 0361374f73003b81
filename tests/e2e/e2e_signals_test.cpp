#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

// Ctrl+C in a terminal, `kill` and a logout end the game at once, on any screen: no credits wait
// for a confirm that nobody will give. The shell that started the game, or the session manager,
// learns that the signal ended it.
namespace {

using Clock = std::chrono::steady_clock;

// The game must be gone this soon after the signal: a frame, the sound's last buffer, and room
// for a machine busy with other work.
constexpr auto ENDS_WITHIN = std::chrono::milliseconds(500);

struct SignalCase {
    const char* name;
    int signal;
    const char* script; // brings the game to the screen the signal finds it on
    bool inShift;
    bool duringSplash;
};

struct SignalRun {
    SignalCase signalCase;
    bool compat; // on SDL 1.2 built on SDL 2
};

void PrintTo(const SignalRun& r, std::ostream* out) {
    *out << r.signalCase.name << (r.compat ? " on sdl12-compat" : "");
}

class QuitSignal : public ::testing::TestWithParam<SignalRun> {};

TEST_P(QuitSignal, EndsTheGameAtOnceAndThePartnerSeesTheSignal) {
    const SignalRun& r = GetParam();
    const SignalCase& c = r.signalCase;
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun run = E2eRun::withGameAssets("0");
    if (r.compat) {
        if (compatLibraryDir().empty())
            GTEST_SKIP() << "no sdl12-compat beside the classic SDL 1.2";
        run.environment.push_back("LD_LIBRARY_PATH=" + compatLibraryDir());
    }
    std::string shot = makeTempDir() + "/frame20.bmp";
    // The screenshot of frame 20 tells that the game runs its frames on the screen the script
    // brought it to. A case that is not about the splash waits through a short one.
    std::vector<std::string> args = {"--script",     run.writeScript(c.script),
                                     "--screenshot", "20:" + shot,
                                     "--clock",      "1700000000"};
    if (!c.duringSplash)
        args.push_back("--short-splash");
    RunningGame game = run.start(args);
    if (c.duringSplash)
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    else
        ASSERT_TRUE(waitForFile(shot)) << "the game never ran frame 20";

    auto sent = Clock::now();
    ASSERT_EQ(kill(game.pid(), c.signal), 0);
    E2eResult result = game.finish(10);
    auto took = Clock::now() - sent;

    EXPECT_FALSE(result.timedOut) << "still running after the signal";
    EXPECT_EQ(result.signal, c.signal) << "exit status " << result.exitStatus << "\n" << result.err;
    EXPECT_LT(took, ENDS_WITHIN)
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    // The trace written before the signal is kept.
    EXPECT_EQ(countOf(result.out, "********** GAME ENGINE: CREATE LEVEL - Done **********"),
              c.inShift ? 1 : 0)
        << result.out;
    EXPECT_EQ(result.err.find("Couldn't"), std::string::npos) << result.err;
}

const char* const START_SHIFT = "1 key lctrl\n";
const char* const OPEN_CREDITS = "1 key down\n2 key lctrl\n";

const SignalCase SIGNAL_CASES[] = {
    {"TermInAShift", SIGTERM, START_SHIFT, true, false},
    {"IntInAShift", SIGINT, START_SHIFT, true, false},
    {"HupInAShift", SIGHUP, START_SHIFT, true, false},
    {"TermOnTheCredits", SIGTERM, OPEN_CREDITS, false, false},
    {"IntOnTheCredits", SIGINT, OPEN_CREDITS, false, false},
    {"TermDuringTheSplash", SIGTERM, START_SHIFT, false, true},
};

std::vector<SignalRun> signalRuns() {
    std::vector<SignalRun> runs;
    for (bool compat : {false, true})
        for (const SignalCase& c : SIGNAL_CASES)
            runs.push_back({c, compat});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Screens, QuitSignal, ::testing::ValuesIn(signalRuns()),
                         [](const auto& info) {
                             return std::string(info.param.signalCase.name) +
                                    (info.param.compat ? "_Compat" : "_Classic");
                         });

} // namespace
