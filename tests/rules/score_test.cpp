#include "rules/score.h"

#include <gtest/gtest.h>

namespace {

// The level's money decides survival, so it must count every payment and start from zero.
TEST(Score, AddsPaymentsAndTips) {
    scoreNewLevel();
    scoreAddValue(3);
    scoreAddValue(2 + 1);
    EXPECT_EQ(scoreGetLevelScore(), 6);
}

TEST(Score, NewLevelForgetsWhatTheLastLevelEarned) {
    scoreAddValue(40);
    scoreNewLevel();
    EXPECT_EQ(scoreGetLevelScore(), 0);
}

TEST(Score, LosingALevelResetsTheMoney) {
    scoreNewLevel();
    scoreAddValue(7);
    scoreRestartLevel();
    EXPECT_EQ(scoreGetLevelScore(), 0);
}

} // namespace
