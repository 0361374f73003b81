#include "base/gameframe.h"
#include "noviceplayer.h"
#include "rules/score.h"
#include "scenefixture.h"

#include <gtest/gtest.h>

namespace {

// A player who knows nothing but what the hints say survives the first night by them alone, and
// without them does nothing and fails: the hints teach the whole of serving.
using NovicePlayer = SceneTest;

TEST_F(NovicePlayer, SurvivesTheFirstNightByTheHintsAlone) {
    const int enoughFrames = 200 * FRAMES_PER_SECOND;
    for (Noviceplayer::Style style : {Noviceplayer::STYLE_KEYS, Noviceplayer::STYLE_CLICKS}) {
        for (bool withHints : {true, false}) {
            startLevel(0, true);
            Hints hints;
            Noviceplayer player(*engine, style, withHints ? &hints : nullptr);
            int goal = scene->pLeveldata->GetLevel()->moneyGoal;
            int earned = 0;
            GameState outcome = scene->gameState;
            for (int frame = 0; frame < enoughFrames && outcome != GAME_STATE_LEVEL_COMPLETE &&
                                outcome != GAME_STATE_LEVEL_FAILED;
                 frame++) {
                outcome = player.playFrame();
                earned = std::max(earned, scoreGetLevelScore());
            }
            std::string how = std::string(style == Noviceplayer::STYLE_KEYS ? "keys" : "clicks") +
                              (withHints ? " with hints" : " without hints");
            RecordProperty(how, std::to_string(earned) + "/" + std::to_string(goal) + " in " +
                                    std::to_string(player.inputsMade) + " inputs");
            if (withHints) {
                EXPECT_EQ(outcome, GAME_STATE_LEVEL_COMPLETE)
                    << how << ": " << earned << " of " << goal;
                // It learnt every step the first night's stand has.
                for (HintStep step : {HINT_TAKE_ORDER, HINT_BAKE_CONE, HINT_PICK, HINT_TAKE_PRODUCT,
                                      HINT_FILL_CONE, HINT_SERVE})
                    EXPECT_TRUE(hints.Progress().stepsDone & (1u << step))
                        << how << ", step " << step;
            } else {
                EXPECT_EQ(outcome, GAME_STATE_LEVEL_FAILED)
                    << how << ": " << earned << " of " << goal;
                EXPECT_EQ(player.inputsMade, 0) << how;
            }
        }
    }
}

} // namespace
