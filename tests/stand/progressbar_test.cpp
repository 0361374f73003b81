/*
 * Steps a timer icon through nine bitmaps by counting calls of Update, with no real clock
 * involved. Start sets how many updates a frame lasts and makes the sprite visible; the first
 * Update shows frame 0. For a step of n the bar is done on update 1 + 8 * n, as the last frame
 * appears. Visibility, bitmap loading and counting are independent, so hiding the icon or losing
 * its file must not delay the end.
 */
#include "stand/progressbar.h"
#include "standins.h"
#include "testsupport.h"

#include <string>

namespace {

std::string frameFile(int frame) {
    return "assets/osd/timer" + std::to_string(frame) + ".bmp";
}

// The timer icon is how the seller knows when a product is ready: each frame must come on its
// update and the bar must be done exactly when the last one shows.
class ProgressbarTest : public StandAssetsTest {};

// With a step of 3, update 1 gives frame 0, update 4 frame 1 and update 25 frame 8. IsDone is
// compared on every update, so finishing early fails as well as finishing late.
TEST_F(ProgressbarTest, StepsThroughItsNineFramesEveryStepDuration) {
    Progressbar bar(50, 60, testScreen());
    bar.Start(3);
    for (int update = 1; update <= 25; update++) {
        bar.Update();
        if ((update - 1) % 3 == 0) {
            EXPECT_TRUE(spriteShows(*bar.sprite, frameFile((update - 1) / 3)))
                << "update " << update;
        }
        EXPECT_EQ(bar.IsDone(), update >= 25) << "update " << update;
    }
}

TEST_F(ProgressbarTest, StartsHiddenAndShowsWhenStarted) {
    Progressbar bar(50, 60, testScreen());
    EXPECT_FALSE(bar.sprite->visible);
    EXPECT_FALSE(bar.IsDone());
    bar.Start(1);
    EXPECT_TRUE(bar.sprite->visible);
}

TEST_F(ProgressbarTest, HidingDoesNotStopTheCount) {
    Progressbar bar(50, 60, testScreen());
    bar.Start(1);
    bar.Hide();
    // Nine updates are exactly enough at a step of 1: one for frame 0 and eight more to reach
    // frame 8.
    for (int update = 0; update < 9; update++)
        bar.Update();
    EXPECT_TRUE(bar.IsDone());
    EXPECT_FALSE(bar.sprite->visible);
}

TEST_F(ProgressbarTest, StaysOnTheLastFrameOnceDone) {
    Progressbar bar(50, 60, testScreen());
    bar.Start(2);
    // A step of 2 finishes on update 17, so the other 13 updates would expose a frame number
    // running past 8.
    for (int update = 0; update < 30; update++)
        bar.Update();
    EXPECT_TRUE(bar.IsDone());
    EXPECT_TRUE(spriteShows(*bar.sprite, frameFile(8)));
}

TEST_F(ProgressbarTest, RestartCountsFromTheFirstFrameAgain) {
    Progressbar bar(50, 60, testScreen());
    bar.Start(1);
    for (int update = 0; update < 9; update++)
        bar.Update();
    // Restarts a finished bar, so both the done state and the frame count have to be cleared.
    bar.Start(1);
    EXPECT_FALSE(bar.IsDone());
    bar.Update();
    EXPECT_TRUE(spriteShows(*bar.sprite, frameFile(0)));
}

TEST_F(ProgressbarTest, DrawsCentredOnItsPosition) {
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    Progressbar bar(50, 60, screen);
    // Show draws the icon onto the screen; it does not make a hidden one visible. That is left to
    // Start.
    bar.Show();
    EXPECT_EQ(pixelAt(screen, 50, 60), testcolour::BLACK) << "hidden until started";
    bar.Start(1);
    bar.Show();
    // A 13 x 13 frame centred on (50, 60) covers 44..56 both ways.
    EXPECT_EQ(pixelAt(screen, 44, 54), standAssetColour(frameFile(0)));
    EXPECT_EQ(pixelAt(screen, 56, 66), standAssetColour(frameFile(0)));
    EXPECT_EQ(pixelAt(screen, 43, 54), testcolour::BLACK);
}

TEST_F(ProgressbarTest, AMissingFrameLeavesTheIconBlankWhileCountingGoesOn) {
    std::string dir = makeTempDir();
    // Frame files are found by relative path, so working in an empty folder makes their loading
    // fail.
    ScopedWorkingDir elsewhere(dir);
    Progressbar bar(50, 60, testScreen());
    bar.Start(1);
    for (int update = 0; update < 9; update++)
        bar.Update();
    EXPECT_EQ(bar.sprite->bitmap, nullptr);
    EXPECT_TRUE(bar.IsDone());
}

} // namespace
