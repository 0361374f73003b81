#include "base/gameframe.h"
#include "shell/volumedisplay.h"
#include "standins.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Four presses of a volume key reach silence or the top: every level the keys reach must show
// as many steps as it deserves, and only silence none at all.
TEST(VolumedisplaySteps, FollowTheLevelAndOnlySilenceLightsNone) {
    const int levels[][2] = {{0, 0},  {4, 1},   {24, 2},  {44, 3},  {64, 4},
                             {84, 5}, {104, 7}, {124, 8}, {128, 8}, {-20, 0}};
    for (const auto& [volume, steps] : levels)
        EXPECT_EQ(volumedisplaySteps(volume), steps) << volume;
}

// Where the display sits, and a point inside it.
constexpr int INSIDE_X = 290, INSIDE_Y = 10;
const Rgb UNDER{0, 160, 160};

class VolumedisplayTest : public StandAssetsTest {
  protected:
    void fillScreen(Rgb colour) {
        SDL_Surface* screen = testScreen();
        SDL_FillRect(screen, nullptr,
                     SDL_MapRGB(screen->format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)));
    }
    // One frame as the shell runs it: the display given back, the screen's drawing, the display.
    void frame(bool screenRedrawn) {
        display.Erase(testScreen());
        if (screenRedrawn)
            fillScreen(UNDER);
        display.Draw(testScreen());
    }
    Rgb shown() { return pixelAt(testScreen(), INSIDE_X, INSIDE_Y); }
    Rgb stepsColour(int steps) {
        return standAssetColour("assets/osd/volume" + std::to_string(steps) + ".bmp");
    }

    Volumedisplay display;
};

// About a second and a half after a change, on a screen drawn anew each frame.
TEST_F(VolumedisplayTest, ShowsTheLevelForASecondAndAHalf) {
    frame(true);
    EXPECT_EQ(shown(), onScreen(UNDER)) << "nothing shows before a change";
    display.Show(0);
    const int frames = FRAMES_PER_SECOND * 3 / 2;
    for (int i = 0; i < frames; i++) {
        frame(true);
        ASSERT_EQ(shown(), stepsColour(0)) << "frame " << i;
    }
    frame(true);
    EXPECT_EQ(shown(), onScreen(UNDER));
}

// A change while it shows shows the new level for the whole time again.
TEST_F(VolumedisplayTest, AnotherChangeShowsTheNewLevelAfresh) {
    display.Show(64);
    for (int i = 0; i < 30; i++)
        frame(true);
    display.Show(128);
    for (int i = 0; i < 30; i++)
        frame(true);
    EXPECT_EQ(shown(), stepsColour(8));
}

// A popup lies over the frozen game picture, which nobody draws again: what the display
// covered comes back when its time is over, and a screen drawn anew is never spoilt.
TEST_F(VolumedisplayTest, GivesBackWhatItCoveredOnAScreenNobodyRedraws) {
    fillScreen(UNDER);
    display.Show(20);
    frame(false);
    EXPECT_EQ(shown(), stepsColour(1));
    for (int i = 0; i < FRAMES_PER_SECOND * 2; i++)
        frame(false);
    EXPECT_EQ(shown(), onScreen(UNDER));
    EXPECT_EQ(pixelAt(testScreen(), 262, 2), onScreen(UNDER));
    EXPECT_EQ(pixelAt(testScreen(), 315, 17), onScreen(UNDER));
}

} // namespace
