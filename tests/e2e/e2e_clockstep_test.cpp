#include "e2erun.h"
#include "testsupport.h"
#include "xsession.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// The wall clock set back or forward under a shift, as an NTP step or a time zone fixed by hand
// does, changes neither the pace of the frames nor the shift. libfaketime steps the game's wall
// clock from a file the test rewrites; its steady clock stays the machine's, as a real step
// leaves it; the test times the frames on its own clock, which nothing steps.
namespace {

using Clock = std::chrono::steady_clock;

const char* const LIBFAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// libfaketime's clock calls into AddressSanitizer's before that has started, and the game then
// waits for ever: the sanitizers' build leaves the wall clock alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UNDER_ADDRESS_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UNDER_ADDRESS_SANITIZER = true;
#else
constexpr bool UNDER_ADDRESS_SANITIZER = false;
#endif
#else
constexpr bool UNDER_ADDRESS_SANITIZER = false;
#endif

// 25 frames a second: a second's frames take a second, give or take a busy machine.
constexpr auto SECOND_OF_FRAMES_AT_LEAST = std::chrono::milliseconds(900);
constexpr auto SECOND_OF_FRAMES_AT_MOST = std::chrono::milliseconds(3000);

void stepWallClock(const std::string& file, const char* offset) {
    std::ofstream(file) << offset << "\n";
}

long long millisecondsOf(Clock::duration took) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
}

TEST(ClockStep, FramesKeepTheirPaceAndTheShiftItsTrace) {
    if (!std::filesystem::exists(LIBFAKETIME))
        GTEST_SKIP() << "no libfaketime (Debian: faketime)";
    if (UNDER_ADDRESS_SANITIZER)
        GTEST_SKIP() << "libfaketime and AddressSanitizer do not start together";
    ASSERT_TRUE(gameAssetsBuilt());
    E2eRun run = E2eRun::withGameAssets("0");
    std::string script = run.writeScript("1 key lctrl\n");
    const std::vector<std::string> shift = {"--script",   script,     "--clock",
                                            "1700000000", "--frames", "100"};
    E2eResult unstepped = run.run([&] {
        std::vector<std::string> args = shift;
        args.push_back("--fast");
        return args;
    }());
    ASSERT_EQ(unstepped.exitStatus, 0) << unstepped.err;

    std::string stepFile = makeTempDir() + "/step";
    stepWallClock(stepFile, "+0");
    run.environment = {std::string("LD_PRELOAD=") + LIBFAKETIME,
                       "FAKETIME_TIMESTAMP_FILE=" + stepFile, "FAKETIME_NO_CACHE=1",
                       "FAKETIME_DONT_FAKE_MONOTONIC=1"};
    std::string shots = makeTempDir();
    std::vector<std::string> args = shift;
    args.push_back("--short-splash");
    for (const char* frame : {"25", "50", "75"})
        args.insert(args.end(), {"--screenshot", std::string(frame) + ":" + shots + "/" + frame});
    RunningGame game = run.start(args);

    ASSERT_TRUE(waitForFile(shots + "/25")) << "the game never ran frame 25";
    auto steppedBack = Clock::now();
    stepWallClock(stepFile, "-20");
    ASSERT_TRUE(waitForFile(shots + "/50"));
    auto steppedForward = Clock::now();
    stepWallClock(stepFile, "+20");
    ASSERT_TRUE(waitForFile(shots + "/75"));
    auto after = Clock::now();
    E2eResult stepped = game.finish(30);

    for (auto took : {steppedForward - steppedBack, after - steppedForward}) {
        EXPECT_GE(took, SECOND_OF_FRAMES_AT_LEAST) << millisecondsOf(took) << " ms";
        EXPECT_LE(took, SECOND_OF_FRAMES_AT_MOST) << millisecondsOf(took) << " ms";
    }
    EXPECT_EQ(stepped.exitStatus, 0) << stepped.err;
    EXPECT_EQ(stepped.out, unstepped.out);
}

} // namespace
