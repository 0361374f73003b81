#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

// --short-splash lets a test that only waits through the splash skip most of it: the splash and
// its black still come before the first frame, a tenth as long, and the frames keep their pace.
namespace {

using Clock = std::chrono::steady_clock;

// The splash and its black: 3 s as a player sees them, 300 ms as the option shows them. Two starts
// of the game differ by some tens of milliseconds on a busy machine.
constexpr auto SHORT_SPLASH_AT_LEAST = std::chrono::milliseconds(150);
constexpr auto SHORT_SPLASH_AT_MOST = std::chrono::milliseconds(2000);
// Five frames at 25 a second, give or take a busy machine.
constexpr long PACED_FRAMES = 5;
constexpr auto PACED_FRAMES_AT_LEAST = std::chrono::milliseconds(180);

long long millisecondsOf(Clock::duration took) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
}

// How long the game takes from its start to its first frame with these options, and from there
// to frame 1 + PACED_FRAMES.
struct Timed {
    Clock::duration toFirstFrame;
    Clock::duration frames;
};

Timed timedRun(const std::string& option) {
    E2eRun run = E2eRun::withGameAssets("0");
    std::string dir = makeTempDir();
    std::string first = dir + "/first.bmp", last = dir + "/last.bmp";
    const std::string lastFrame = std::to_string(1 + PACED_FRAMES);
    auto started = Clock::now();
    RunningGame game =
        run.start({option, "--frames", std::to_string(2 + PACED_FRAMES), "--screenshot",
                   "1:" + first, "--screenshot", lastFrame + ":" + last});
    EXPECT_TRUE(waitForFile(first)) << option << ": no first frame";
    auto firstFrame = Clock::now();
    EXPECT_TRUE(waitForFile(last)) << option << ": no frame " << lastFrame;
    auto lastShown = Clock::now();
    E2eResult result = game.finish();
    EXPECT_EQ(result.exitStatus, 0) << option << "\n" << result.err;
    return {firstFrame - started, lastShown - firstFrame};
}

// The floor is the same start with --fast, which waits for nothing: the quicker of two, since a
// start slowed by the machine would hide the wait.
TEST(ShortSplash, ShowsTheSplashBrieflyAndPacesTheFrames) {
    ASSERT_TRUE(gameAssetsBuilt());
    auto floor = std::min(timedRun("--fast").toFirstFrame, timedRun("--fast").toFirstFrame);
    Timed brief = timedRun("--short-splash");
    auto splash = brief.toFirstFrame - floor;
    EXPECT_GE(splash, SHORT_SPLASH_AT_LEAST) << millisecondsOf(splash) << " ms";
    EXPECT_LE(splash, SHORT_SPLASH_AT_MOST) << millisecondsOf(splash) << " ms";
    EXPECT_GE(brief.frames, PACED_FRAMES_AT_LEAST) << millisecondsOf(brief.frames) << " ms";
}

} // namespace
