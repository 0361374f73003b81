/*
 * Steps a Harness by hand through the calls of a frame: beginFrame queues the script's events and
 * moves a pinned clock, takes decides on a polled event, frameDrawn and framePresented save
 * pictures, and finished with exitStatus tells when and how the run ends. The frame number is
 * passed in with each step, so a test can jump straight to the frame it needs. SDL's event queue
 * and the wall clock are shared by the whole process, so tests that use them empty the queue first
 * or put the clock back afterwards.
 */
#include "base/wallclock.h"
#include "shell/harness.h"
#include "standins.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

std::unique_ptr<std::istream> script(const std::string& text) {
    return std::make_unique<std::istringstream>(text);
}

// Empties the queue as it reads, so a second call returns just what was pushed in between.
std::vector<SDL_Event> drainQueue() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        events.push_back(event);
    return events;
}

// Replayed input must reach the queue in the frame it names, so it passes the real mapping.
TEST(Harness, PushesEachFramesEventsAtTheStartOfThatFrame) {
    // Events left over from earlier work in this process would spoil the counts below.
    drainQueue();
    Harness harness(Options(), script("1 key down\n1 key up\n3 quit\n"));
    harness.beginFrame(0);
    EXPECT_TRUE(drainQueue().empty());
    harness.beginFrame(1);
    std::vector<SDL_Event> events = drainQueue();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key.keysym.sym, SDLK_DOWN);
    EXPECT_EQ(events[1].key.keysym.sym, SDLK_UP);
    harness.beginFrame(2);
    EXPECT_TRUE(drainQueue().empty());
    harness.beginFrame(3);
    events = drainQueue();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, SDL_QUIT);
}

SDL_Event libraryMotion(Uint16 x, Uint16 y) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// A replay's pointer is the script's: the library reports the pointer after a change of mode,
// at 0,0 under some dummy drivers, and such a motion must not move it.
TEST(Harness, AScriptOwnsThePointer) {
    drainQueue();
    Options options;
    options.scriptPath = "session.txt";
    Harness harness(options, script("1 motion 5 6\n1 press\n1 key down\n"));
    harness.beginFrame(1);
    std::vector<SDL_Event> polled = drainQueue();
    ASSERT_EQ(polled.size(), 3u);
    // Refused while the script's own motion is still waiting to be taken, and the refusal does not
    // use that motion up: it is accepted in the loop below.
    EXPECT_FALSE(harness.takes(libraryMotion(0, 0)));
    for (const SDL_Event& event : polled)
        EXPECT_TRUE(harness.takes(event));
    EXPECT_FALSE(harness.takes(polled[0])) << "taken once only";
    // This quit was never in the script, yet it passes: a player can still close a replayed game.
    EXPECT_TRUE(harness.takes(SDL_Event{SDL_QUIT})) << "only the pointer is the script's";

    // With no script the library's motion is the real pointer and is taken.
    Harness unscripted(Options(), nullptr);
    EXPECT_TRUE(unscripted.takes(libraryMotion(0, 0)));
}

TEST(Harness, PinnedClockAdvancesOneSecondEvery25Frames) {
    Options options;
    options.clock = 1000;
    Harness harness(options, nullptr);
    harness.start();
    EXPECT_EQ(wallclockNow(), 1000);
    // The clock adds whole seconds, frame / 25: frame 24 adds 0 and still reads 1000, frame 50
    // adds 2 and reads 1002.
    harness.beginFrame(24);
    EXPECT_EQ(wallclockNow(), 1000);
    harness.beginFrame(50);
    EXPECT_EQ(wallclockNow(), 1002);
    // The pinned time and the frame outlive the harness, so later tests would read them without
    // this.
    wallclockUnpin();
    wallclockSetFrame(0);
}

TEST(Harness, SavesScreenshotsOfTheirFrameOnly) {
    std::string dir = makeTempDir();
    Options options;
    options.screenshots = {{2, dir + "/a.bmp"}, {2, dir + "/b.bmp"}, {4, dir + "/c.bmp"}};
    Harness harness(options, nullptr);
    // Two pictures may name the same frame and both are saved; the one for frame 4 must wait.
    harness.frameDrawn(2, testScreen());
    EXPECT_TRUE(std::filesystem::exists(dir + "/a.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/b.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/c.bmp"));
}

TEST(Harness, SavesWindowScreenshotsOnceTheFrameIsPresented) {
    std::string dir = makeTempDir();
    Options options;
    options.screenshots = {{2, dir + "/game.bmp"}};
    options.windowScreenshots = {{2, dir + "/window.bmp"}};
    Harness harness(options, nullptr);
    // Both lists name frame 2, but this step saves from the window's list alone.
    harness.framePresented(2, testScreen());
    EXPECT_TRUE(std::filesystem::exists(dir + "/window.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/game.bmp"));
}

// The game changes into its assets' folder when started elsewhere; the tester's screenshots
// still land where the command line meant them, relative to the starting folder.
TEST(Harness, ScreenshotPathsHoldFromTheStartingFolder) {
    std::string start = makeTempDir();
    std::filesystem::create_directory(start + "/shots");
    // Must be in place before the command line is read, because relative paths are resolved
    // against the folder current at that moment.
    ScopedWorkingDir inDir(start);
    const char* argv[] = {"nightcone",     "--screenshot", "1:a.bmp",     "--window-screenshot",
                          "1:shots/b.bmp", "--screenshot", "2:/tmp/c.bmp"};
    int exitStatus = -1;
    std::unique_ptr<Harness> harness = harnessFromCommandLine(7, argv, exitStatus);
    ASSERT_TRUE(harness);
    EXPECT_EQ(harness->options.screenshots[0].path, start + "/a.bmp");
    EXPECT_EQ(harness->options.windowScreenshots[0].path, start + "/shots/b.bmp");
    // An absolute path is left as it was given.
    EXPECT_EQ(harness->options.screenshots[1].path, "/tmp/c.bmp");
}

// The script is read as its frames come; a file that fails on the way ends the game with
// status 2 and the reason, after the events it gave.
TEST(Harness, AScriptThatFailsDuringTheGameEndsItWithStatus2) {
    drainQueue();
    Options options;
    options.scriptPath = "session.txt";
    Harness harness(options, failingStream("1 key down\n5 key up\n"));
    harness.beginFrame(1);
    EXPECT_EQ(drainQueue().size(), 1u);
    // The failure lies beyond the events for frame 5, so the game goes on until that frame is
    // reached.
    EXPECT_FALSE(harness.finished(2));
    testing::internal::CaptureStderr();
    harness.beginFrame(5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(drainQueue().size(), 1u);
    EXPECT_TRUE(harness.finished(6));
    EXPECT_EQ(harness.exitStatus(), 2);
    EXPECT_EQ(err.rfind("nightcone: session.txt:3: cannot read the script file", 0), 0u) << err;
    // A further frame after the failure must not reset the status.
    harness.beginFrame(6);
    EXPECT_EQ(harness.exitStatus(), 2);

    // A script that simply runs out is no failure: the game plays on with status 0.
    Harness whole(options, script("1 key down\n"));
    whole.beginFrame(9);
    EXPECT_FALSE(whole.finished(10));
    EXPECT_EQ(whole.exitStatus(), 0);
}

TEST(Harness, FinishesAfterTheFrameLimitOnly) {
    Harness unlimited(Options(), nullptr);
    EXPECT_FALSE(unlimited.finished(1000000));
    Options options;
    options.frames = 3;
    Harness limited(options, nullptr);
    // With a limit of 3, frames 0, 1 and 2 are played, and the game is finished once the number
    // reaches 3.
    EXPECT_FALSE(limited.finished(2));
    EXPECT_TRUE(limited.finished(3));
}

} // namespace
