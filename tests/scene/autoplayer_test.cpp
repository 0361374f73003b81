#include "checkedautoplayer.h"
#include "base/gameframe.h"
#include "rules/leveldata.h"
#include "scenefixture.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The campaign must be winnable by someone who only looks at the screen and presses keys:
// every level from the first to the last, in turn, with the clock pinned so the run repeats.
using AutoplayerCampaign = SceneTest;

TEST_F(AutoplayerCampaign, SurvivesEveryLevelInTurn) {
    auto started = std::chrono::steady_clock::now();
    CheckedAutoplayer player(*engine, Autoplayer::STYLE_KEYS);
    std::string report;
    for (int level = 0; level < 20; level++) {
        engine->ClearLevel();
        engine->CreateLevel(level);
        // Half the levels with the arrow keys, half with the pointer.
        player.style = level % 2 == 0 ? Autoplayer::STYLE_KEYS : Autoplayer::STYLE_CLICKS;
        int goal = scene->pLeveldata->GetLevel()->moneyGoal;
        GameState outcome = player.playLevel(scene->totalFrames + 60 * FRAMES_PER_SECOND * 5);
        char line[160];
        snprintf(line, sizeof line,
                 "level %2d: %3d of %3d bloody palms, %2d customers served, %2d tips, %5d frames\n",
                 level, player.moneyEarned, goal, player.customersServed, player.tipsEarned,
                 player.framesPlayed);
        report += line;
        EXPECT_EQ(outcome, GAME_STATE_LEVEL_COMPLETE) << line;
        RecordProperty("level" + std::to_string(level),
                       std::to_string(player.moneyEarned) + "/" + std::to_string(goal));
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const Autoplayer::Served& served = player.servedInAllLevels;
    fprintf(stderr,
            "%sserved %d double cones, %d toppings A, %d toppings B, %d extras; the campaign "
            "took %.1f s\n",
            report.c_str(), served.doubleCones, served.toppingsA, served.toppingsB, served.extras,
            seconds);
    // It played the whole game, not a part that happens to pay.
    EXPECT_GT(served.doubleCones, 0);
    EXPECT_GT(served.toppingsA, 0);
    EXPECT_GT(served.toppingsB, 0);
    EXPECT_GT(served.extras, 0);
}

} // namespace
