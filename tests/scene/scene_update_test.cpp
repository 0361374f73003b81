#include "base/gameframe.h"
#include "base/wallclock.h"
#include "rules/leveldata.h"
#include "rules/score.h"
#include "scene/actiondispatch.h"
#include "scene/customerflow.h"
#include "scenefixture.h"
#include "stand/hud.h"
#include "stand/selector.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The frame update is the shift itself: the clock runs from opening to closing time, customers
// come as the pacing allows and leave when they are done, the keys reach the selector or the
// stand, and once the last customer has gone the money decides the night.
class SceneUpdateTest : public SceneTest {
  protected:
    int occupiedCounterPlaces() {
        int occupied = 0;
        for (int place = 0; place < CUSTOMER_PLACES; place++)
            occupied += scene->places[place].pActor ? 1 : 0;
        return occupied;
    }
};

TEST_F(SceneUpdateTest, LevelZeroRunsTheClockFromEightToTen) {
    startLevel(0, true);
    frame();
    EXPECT_TRUE(hudClockReads("08:00"));
    runFrames(1499);
    ASSERT_EQ(scene->elapsedFrames, 1500);
    frame();
    EXPECT_TRUE(hudClockReads("09:00"));

    runFrames(2749 - 1500);
    ASSERT_EQ(scene->elapsedFrames, 2750);
    EXPECT_EQ(hudTimerBlinkDuration(), 0);
    frame();
    EXPECT_EQ(hudTimerBlinkDuration(), 250) << "the clock blinks with a twelfth of the shift left";

    // The first customer is still waiting for its order when the time runs out.
    EXPECT_EQ(runFrames(3000 - 2751), GAME_STATE_RUNNING);
    ASSERT_EQ(scene->elapsedFrames, 3000);
    EXPECT_EQ(frame(), GAME_STATE_CLOSING);
    EXPECT_TRUE(hudClockReads("10:00"));
    runFrames(25);
    EXPECT_TRUE(hudClockReads("10:00")) << "the clock stops at closing time";
}

TEST_F(SceneUpdateTest, ClosingServesTheLastCustomerAndThenEndsTheLevel) {
    startLevel(1, true); // up to two customers
    frame();
    ASSERT_EQ(scene->customerCount, 1);
    scene->elapsedFrames = scene->totalFrames;
    EXPECT_EQ(frame(), GAME_STATE_CLOSING);
    scene->spawnCountdown = 0;
    EXPECT_EQ(runFrames(50), GAME_STATE_CLOSING);
    EXPECT_EQ(scene->customerCount, 1) << "nobody new comes while closing";

    int place = 0;
    while (!scene->places[place].pActor)
        place++;
    customerAt(place).state = CUSTOMER_TO_LEAVE;
    GameState state = GAME_STATE_CLOSING;
    while (scene->places[place].pActor) {
        state = frame();
        ASSERT_EQ(state, GAME_STATE_CLOSING);
    }
    TraceCapture trace;
    EXPECT_EQ(frame(), GAME_STATE_LEVEL_FAILED);
    EXPECT_NE(trace.text().find("game over !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"
                                "!!!!!\n"),
              std::string::npos);
}

// The money at the end of the shift against the goal of level 0, which is 6.
struct OutcomeCase {
    const char* name;
    int money;
    GameState outcome;
    int moneyAfter;
    const char* trace;
};

class SceneOutcome : public SceneTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(SceneOutcome, TheGoalIsMetOrMissed) {
    const OutcomeCase& c = GetParam();
    startLevel(0);
    scoreAddValue(c.money);
    scene->elapsedFrames = scene->totalFrames;
    TraceCapture trace;
    // No key is handled in the frame that ends the level: the cone machine stays closed.
    EXPECT_EQ(frame(GAME_KEY_ACTION), c.outcome);
    std::string out = trace.text();
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(scoreGetLevelScore(), c.moneyAfter);
    EXPECT_NE(out.find(c.trace), std::string::npos) << out;
    EXPECT_EQ(frame(), c.outcome) << "the outcome stays until the level is cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Money, SceneOutcome,
    ::testing::Values(
        OutcomeCase{
            "GoalMetExactlyPasses", 6, GAME_STATE_LEVEL_COMPLETE, 6,
            "level complete !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"},
        OutcomeCase{"OneLessFailsAndLosesTheMoney", 5, GAME_STATE_LEVEL_FAILED, 0,
                    "game over !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

TEST_F(SceneUpdateTest, BackPausesOnlyWhileTheSelectorIsClosed) {
    startLevel(0);
    Customer& customer = arrive(0);
    EXPECT_EQ(frame(GAME_KEY_BACK), GAME_STATE_PAUSE);
    EXPECT_EQ(customer.delayCounter, 45) << "nothing moves in a paused frame";

    frame(GAME_KEY_ACTION); // the cone machine opens the selector
    ASSERT_TRUE(scene->selectorActive);
    EXPECT_EQ(frame(GAME_KEY_BACK), GAME_STATE_RUNNING);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(frame(GAME_KEY_BACK), GAME_STATE_PAUSE);
}

TEST_F(SceneUpdateTest, AClickOnTheUpperArmPicksItsIngredient) {
    startLevel(19); // the cone machine offers all four cones
    frame(GAME_KEY_ACTION);
    ASSERT_TRUE(scene->selectorActive);
    ASSERT_EQ(scene->pSelector->options[SELECTOR_SLOT_UP], INGREDIENT_DOUBLE_CONE_1);
    clickAt(160, 123);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_TRUE(timeBasedAt(10).IsWorking());
    EXPECT_EQ(ingredientsOf(timeBasedAt(10).product.get()), Ingredients{INGREDIENT_DOUBLE_CONE_1});
}

TEST_F(SceneUpdateTest, AClickBesideTheSelectorClosesIt) {
    startLevel(19);
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    select(9);
    frame(GAME_KEY_ACTION); // the topping A machine takes the product into the selector
    ASSERT_TRUE(scene->selectorActive);
    clickAt(10, 10);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}));
}

// A click measured from one arm's point.
struct ArmCase {
    const char* name;
    SelectorSlot arm;
    int dx, dy;
    GameKey key;
};

class SelectorArmClicks : public ::testing::TestWithParam<ArmCase> {};

TEST_P(SelectorArmClicks, GoToTheNearestArmWithin24Pixels) {
    const SelectorArm& arm = selectorArmOf(GetParam().arm);
    EXPECT_EQ(selectorArmKeyAt(arm.clickX + GetParam().dx, arm.clickY + GetParam().dy),
              GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SelectorArmClicks,
    ::testing::Values(ArmCase{"OnTheRightArm", SELECTOR_SLOT_RIGHT, 0, 0, GAME_KEY_RIGHT},
                      ArmCase{"OnTheUpArm", SELECTOR_SLOT_UP, 0, 0, GAME_KEY_UP},
                      ArmCase{"OnTheLeftArm", SELECTOR_SLOT_LEFT, 0, 0, GAME_KEY_LEFT},
                      ArmCase{"OnTheDownArm", SELECTOR_SLOT_DOWN, 0, 0, GAME_KEY_DOWN},
                      ArmCase{"BesideTheUpArm", SELECTOR_SLOT_UP, 0, 1, GAME_KEY_UP},
                      // The middle is as near to three arms: the first in order takes it.
                      ArmCase{"InTheMiddle", SELECTOR_SLOT_RIGHT, -23, 0, GAME_KEY_RIGHT},
                      ArmCase{"BelowTheMiddle", SELECTOR_SLOT_RIGHT, -23, 1, GAME_KEY_DOWN},
                      ArmCase{"JustWithinReach", SELECTOR_SLOT_RIGHT, 23, 0, GAME_KEY_RIGHT},
                      ArmCase{"JustOutOfReach", SELECTOR_SLOT_RIGHT, 24, 0, GAME_KEY_BACK},
                      ArmCase{"BelowTheDownArm", SELECTOR_SLOT_DOWN, 0, 24, GAME_KEY_BACK},
                      ArmCase{"FarAway", SELECTOR_SLOT_LEFT, -127, -135, GAME_KEY_BACK},
                      // A pointer far outside the screen, where a squared distance needs more
                      // than an int.
                      ArmCase{"FarOutside", SELECTOR_SLOT_DOWN, 65000, 65000, GAME_KEY_BACK}),
    [](const ::testing::TestParamInfo<ArmCase>& info) { return info.param.name; });

TEST_F(SceneUpdateTest, TheCursorLeavesACustomerWhoWalksAwayBeforeTheKeyCounts) {
    startLevel(0);
    Customer& customer = waitingFor(0, {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    select(0);
    customer.locked = true;
    frame(GAME_KEY_ACTION);
    EXPECT_EQ(scene->selectedPlace, &scene->places[10]);
    EXPECT_FALSE(customer.highlightSprite->visible);
    EXPECT_EQ(timeBasedAt(10).highlighted, 1);
    EXPECT_TRUE(scene->selectorActive) << "the action already works the cone machine";
}

TEST_F(SceneUpdateTest, TheCursorReturnsToTheConeMachineWhenTheSelectedCustomerIsGone) {
    startLevel(0);
    Customer& customer = arrive(1);
    select(1);
    customer.finished = true;
    TraceCapture trace;
    frame();
    std::string out = trace.text();
    EXPECT_EQ(scene->places[1].pActor, nullptr);
    EXPECT_EQ(scene->customerCount, 0);
    EXPECT_EQ(scene->selectedPlace, &scene->places[10]);
    EXPECT_EQ(timeBasedAt(10).highlighted, 1);
    EXPECT_NE(
        out.find("DESTROYING AN ACTOR IN ACTOR UPDATE :( ....\nACTOR WAS OF TYPE CUSTOMER...\n"),
        std::string::npos)
        << out;
}

TEST_F(SceneUpdateTest, TheFirstCustomerComesOnTheFirstFrameAndTheNextAfterTheSpawnTime) {
    startLevel(1, true); // two customers at most, 6 to 8 seconds apart
    TraceCapture trace;
    frame();
    std::string out = trace.text();
    EXPECT_EQ(scene->customerCount, 1);
    EXPECT_EQ(occupiedCounterPlaces(), 1);
    EXPECT_NE(out.find("now spawning a new customer...\ngoing to select random place to spawn the "
                       "new customer in : ....................... \n"),
              std::string::npos)
        << out;
    EXPECT_TRUE(scene->spawnCountdown == 200 || scene->spawnCountdown == 225)
        << scene->spawnCountdown;

    int wait = scene->spawnCountdown;
    runFrames(wait - 1);
    EXPECT_EQ(scene->customerCount, 1);
    frame();
    EXPECT_EQ(scene->customerCount, 2);
    EXPECT_EQ(occupiedCounterPlaces(), 2);
}

TEST_F(SceneUpdateTest, TheNextCustomerComesTheSpawnDelayAfterOneLeaves) {
    startLevel(0, true); // one customer at a time, spawn delay 2 seconds
    frame();
    ASSERT_EQ(scene->customerCount, 1);
    runFrames(10);
    ASSERT_GT(scene->spawnCountdown, 50) << "a longer wait is running";
    int place = 0;
    while (!scene->places[place].pActor)
        place++;
    customerAt(place).finished = true;

    frame(); // takes the customer away
    ASSERT_EQ(scene->customerCount, 0);
    int frames = 1;
    while (scene->customerCount == 0 && frames < 500) {
        frame();
        frames++;
    }
    EXPECT_EQ(frames, 2 * FRAMES_PER_SECOND);
}

TEST_F(SceneUpdateTest, ArrivalsRepeatWithThePinnedClock) {
    // Which place and which look, for the first arrivals of a level with four places to fill.
    auto arrivals = [&] {
        startLevel(19, true);
        std::vector<int> seen;
        for (int i = 0; i < 200; i++) {
            wallclockSetFrame(i);
            frame();
        }
        for (int place = 0; place < CUSTOMER_PLACES; place++)
            seen.push_back(scene->places[place].pActor ? customerAt(place).customerType : -1);
        return seen;
    };
    std::vector<int> first = arrivals();
    EXPECT_EQ(scene->customerCount, 4);
    EXPECT_EQ(arrivals(), first);
}

TEST_F(SceneUpdateTest, ALeavingCustomerIsCountedOff) {
    startLevel(0);
    arrive(2);
    ASSERT_EQ(scene->customerCount, 1);
    customerDestroyed(*scene);
    EXPECT_EQ(scene->customerCount, 0);
    EXPECT_EQ(scene->spawnCountdown, 50);
    EXPECT_DEATH(customerDestroyed(*scene), "customerCount > 0");
    scene->customerCount = 1; // the customer at place 2 is still there for the tear-down
}

} // namespace
