#include "platform/pacing.h"

#include "base/steadyclock.h"

#include <gtest/gtest.h>

namespace {

// The game's timers count frames, so a slow frame must not be followed by a burst of fast ones.
TEST(Pacing, OnTimeFramesKeepTheFortyMillisecondSchedule) {
    EXPECT_EQ(pacingNextDeadline(1000, 1010), 1040u);
    EXPECT_EQ(pacingNextDeadline(1000, 1040), 1040u);
}

TEST(Pacing, ALateFrameRestartsTheScheduleFromNow) {
    EXPECT_EQ(pacingNextDeadline(1000, 1041), 1041u);
    EXPECT_EQ(pacingNextDeadline(1000, 5000), 5000u);
}

TEST(Pacing, WaitsUntilTheDeadline) {
    Uint32 deadline = steadyclockMilliseconds() + 15;
    pacingWaitUntil(deadline);
    EXPECT_GE(steadyclockMilliseconds(), deadline);
}

} // namespace
