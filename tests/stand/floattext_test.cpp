/*
 * Takes a Floattext through its life: Spawn sets the text, movement, place and duration, Update
 * moves and ages it, and expiry or Hide makes its sprite invisible. The expected positions come
 * from tracing the movement rule, in which a swaying text loses one from y and then picks its side
 * from the remainder of the new y by twelve. Each test builds its own object, since two may not
 * exist at the same time.
 */
#include "base/gameframe.h"
#include "stand/floattext.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// The payment text must rise and sway over the served customer for its lifetime and then go.
TEST(Floattext, SwaysLeftAndRightWhileRisingAndHidesAfterItsDuration) {
    Floattext text(testScreen());
    text.Spawn("3 +1", FLOAT_TEXT_SWAY, 100, 150, 50, 0, 0);
    text.Update(1);
    EXPECT_EQ(text.x, 99) << "149 leaves 5 over a twelve: left";
    EXPECT_EQ(text.y, 149);
    // One step is already taken, so this ends at 50 steps and y 100. An age equal to the duration
    // still shows; the 51st step passes it and hides the text.
    for (int update = 2; update <= 50; update++)
        text.Update(1);
    EXPECT_EQ(text.y, 100);
    EXPECT_EQ(text.textsprite->y, 100);
    EXPECT_TRUE(text.textsprite->visible);
    text.Update(1);
    EXPECT_FALSE(text.textsprite->visible);
}

TEST(Floattext, SwayDriftsSevenLeftAndFiveRightPerTwelveSteps) {
    Floattext text(testScreen());
    text.Spawn("2", FLOAT_TEXT_SWAY, 100, 144, 100, 0, 0);
    // y 143 .. 132: remainders 11 .. 7 go right, 6 .. 0 go left.
    for (int update = 0; update < 12; update++)
        text.Update(1);
    // Five steps right and seven left: 100 + 5 - 7 = 98.
    EXPECT_EQ(text.x, 98);
    EXPECT_EQ(text.y, 132);
}

TEST(Floattext, SwayAboveTheScreenOnlyDriftsLeft) {
    Floattext text(testScreen());
    // A C++ remainder of a negative number is zero or negative, so y from -1 to -12 never gives
    // the 7 to 11 that lead right.
    text.Spawn("2", FLOAT_TEXT_SWAY, 100, 0, 100, 0, 0);
    for (int update = 0; update < 12; update++)
        text.Update(1);
    EXPECT_EQ(text.y, -12);
    EXPECT_EQ(text.x, 88);
}

TEST(Floattext, RiseGoesStraightUpEvenOffTheTop) {
    Floattext text(testScreen());
    text.Spawn("5", FLOAT_TEXT_RISE, 10, 20, 30, 0, 0);
    for (int update = 0; update < 25; update++)
        text.Update(1);
    EXPECT_EQ(text.textsprite->x, 10);
    EXPECT_EQ(text.textsprite->y, -5);
    EXPECT_TRUE(text.textsprite->visible);
}

TEST(Floattext, StillStaysPut) {
    Floattext text(testScreen());
    text.Spawn("5", FLOAT_TEXT_STILL, 10, 20, 30, 0, 0);
    text.Update(1);
    EXPECT_EQ(text.textsprite->x, 10);
    EXPECT_EQ(text.textsprite->y, 20);
}

TEST(Floattext, ANewSpawnReplacesTheTextAndStartsItsTimeAgain) {
    Floattext text(testScreen());
    text.Spawn("2", FLOAT_TEXT_SWAY, 100, 150, 50, 0, 0);
    for (int update = 0; update < 10; update++)
        text.Update(1);
    text.Spawn("4 +1", FLOAT_TEXT_SWAY, 200, 82, 50, 0, 0);
    EXPECT_EQ(text.elapsed, 0);
    EXPECT_EQ(text.textsprite->text, "4 +1");
    EXPECT_EQ(text.textsprite->x, 200);
    EXPECT_EQ(text.textsprite->y, 82);
}

TEST(Floattext, LargerStepsAgeTheTextFaster) {
    Floattext text(testScreen());
    text.Spawn("2", FLOAT_TEXT_RISE, 100, 150, 5, 0, 0);
    // The age grows by the step, here to 3 and then 6. It jumps over the duration of 5, so expiry
    // can't depend on meeting that number exactly.
    text.Update(3);
    EXPECT_TRUE(text.textsprite->visible);
    text.Update(3);
    EXPECT_EQ(text.elapsed, 6);
    EXPECT_FALSE(text.textsprite->visible);
}

TEST(Floattext, AcceptsTheFarCornerOfTheScreen) {
    Floattext text(testScreen());
    text.Spawn("2", FLOAT_TEXT_STILL, SCREEN_WIDTH, SCREEN_HEIGHT, 5, 0, 0);
    EXPECT_TRUE(text.textsprite->visible);
}

TEST(Floattext, HideTakesTheTextAwayAtOnce) {
    Floattext text(testScreen());
    text.Spawn("2", FLOAT_TEXT_SWAY, 100, 150, 50, 0, 0);
    text.Hide();
    EXPECT_FALSE(text.textsprite->visible);
}

TEST(Floattext, ACorruptTypeIsReportedAndTheTextStaysWhereItIs) {
    Floattext text(testScreen());
    text.Spawn("2", FLOAT_TEXT_SWAY, 100, 150, 50, 0, 0);
    text.type = static_cast<FloatTextType>(7);
    testing::internal::CaptureStderr();
    text.Update(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FloatText struct corrupt, type unknown! 7\n");
    EXPECT_EQ(text.textsprite->x, 100);
    EXPECT_EQ(text.textsprite->y, 150);
}

TEST(FloattextDeathTest, OnlyOneMayExist) {
    Floattext text(testScreen());
    // The second constructor runs in a child process, so its abort leaves this test and the first
    // text alive.
    EXPECT_DEATH(Floattext second(testScreen()), "!initialized");
}

} // namespace
