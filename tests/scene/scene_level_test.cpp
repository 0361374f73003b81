/*
 * Creates, draws and clears levels through the engine and checks the machines on their places, the
 * pixels on the screen and the release of what a level owned. Most cases either create a level
 * directly on an engine that has none or use startLevel, which also works over a running level.
 * The engine owns the scene, and the scene pointer of the fixture is valid no longer than that
 * engine. Clearing a level removes the actors, the seller and the level data but keeps the scene
 * and its selector for the next level.
 */
#include "base/gameframe.h"
#include "countedproduct.h"
#include "platform/draw.h"
#include "rules/leveldata.h"
#include "rules/score.h"
#include "scenefixture.h"
#include "stand/hud.h"
#include "stand/player.h"
#include "stand/selector.h"
#include "stand/trashcan.h"
#include "testsupport.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A level puts the machines it has on their places and nothing else, starts the cursor and the
// seller at the cone machine and shows its world; clearing it leaves nothing behind for the
// next one.
using SceneLevelTest = SceneTest;

TEST_F(SceneLevelTest, LevelZeroHasTheConeMachineAScoopMachineAndTheTrashCan) {
    TraceCapture trace;
    engine->CreateLevel(0);
    std::string out = trace.text();

    // The loop visits the empty places as well, so a machine too many is found just like a missing
    // one.
    for (int place = 0; place < placesCount; place++) {
        if (place == 5 || place == 7 || place == 10)
            EXPECT_NE(scene->places[place].pActor, nullptr) << "place " << place;
        else
            EXPECT_EQ(scene->places[place].pActor, nullptr) << "place " << place;
    }
    EXPECT_EQ(timeBasedAt(10).machineType, MACHINE_CONE_1);
    EXPECT_EQ(timeBasedAt(10).ingredientOptions,
              (Ingredients{INGREDIENT_CONE_1, INGREDIENT_CONE_2}));
    EXPECT_EQ(timeBasedAt(5).machineType, MACHINE_SCOOP_1);
    EXPECT_EQ(timeBasedAt(5).ingredientOptions,
              (Ingredients{INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2}));
    // A place holds its actor through a common base, so the cast is what tells a trash can from a
    // machine.
    EXPECT_NE(dynamic_cast<Trashcan*>(scene->places[7].pActor.get()), nullptr);

    EXPECT_EQ(scene->selectedPlace, &scene->places[10]);
    EXPECT_EQ(timeBasedAt(10).highlighted, 1);
    EXPECT_EQ(scene->pPlayer->posX, 89);
    EXPECT_EQ(scene->pPlayer->posY, 172);
    EXPECT_EQ(scene->pPlayer->facing, 0);
    // The shift of level 0 runs from 08:00 to 10:00 at 1500 frames to the hour, which makes 3000.
    EXPECT_EQ(scene->totalFrames, 3000);
    EXPECT_EQ(scene->gameState, GAME_STATE_RUNNING);
    EXPECT_EQ(scene->customerCount, 0);
    // A countdown of zero lets the first customer come on the first frame.
    EXPECT_EQ(scene->spawnCountdown, 0);

    // The mask has one bit for each machine: 138 is 128 + 8 + 2, three bits for the cone machine,
    // the scoop machine and the trash can.
    EXPECT_NE(out.find("********** GAME ENGINE: CREATE LEVEL **********\n"
                       "machineMask = 138\n"
                       "created machine time based, actor type: 1\n"
                       "created machine time based, actor type: 1\n"
                       "created trash can, actor type: 3\n"
                       "Checking trashcan place type: 3\n"
                       "Checking trashcan place type: 3\n"
                       "********** GAME ENGINE: CREATE LEVEL - Done **********\n"),
              std::string::npos)
        << out;
}

TEST_F(SceneLevelTest, TheLastLevelHasEveryMachineWithItsUpgrades) {
    TraceCapture trace;
    engine->CreateLevel(LAST_LEVEL);
    std::string out = trace.text();

    const Ingredients allCones{INGREDIENT_CONE_1, INGREDIENT_CONE_2, INGREDIENT_DOUBLE_CONE_1,
                               INGREDIENT_DOUBLE_CONE_2};
    const Ingredients allScoops{INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2, INGREDIENT_SCOOP_3,
                                INGREDIENT_SCOOP_4};
    // Level 0 offers two cones and two scoops; the upgrades bring each of these machines to four
    // options.
    EXPECT_EQ(timeBasedAt(11).ingredientOptions, allCones);
    EXPECT_EQ(timeBasedAt(10).ingredientOptions, allCones);
    EXPECT_EQ(timeBasedAt(4).ingredientOptions, allScoops);
    EXPECT_EQ(timeBasedAt(5).ingredientOptions, allScoops);
    EXPECT_EQ(instantAt(9).machineType, MACHINE_INSTANT_1);
    EXPECT_EQ(instantAt(9).ingredientOptions.size(), 4u);
    EXPECT_EQ(instantAt(6).machineType, MACHINE_INSTANT_2);
    EXPECT_EQ(instantAt(6).ingredientOptions.front(), INGREDIENT_TOPPING_B_1);
    EXPECT_EQ(instantAt(8).machineType, MACHINE_INSTANT_3);
    EXPECT_EQ(instantAt(8).ingredientOptions, Ingredients{INGREDIENT_EXTRA_1});
    // This flag lets the extra be added on the action itself, without opening the selector.
    EXPECT_TRUE(instantAt(8).instantAdd);
    // Customers come with the frames, so the counter is still empty right after the level is
    // created.
    for (int place = 0; place < CUSTOMER_PLACES; place++)
        EXPECT_EQ(scene->places[place].pActor, nullptr);

    // Each machine announces itself where it is made, in the order of the mask's bits.
    std::vector<std::string> expectedOrder = {
        "machineMask = 255",
        "CREATING MACHINE TYPE 0_1...\n"
        "created machine time based, actor type: 1\n"
        "created machine time based, actor type: 1\n"
        "created machine time based, actor type: 1\n"
        "created machine time based, actor type: 1\n",
        "creating machine2 at place 9...",
        "creating machine3 at place 6...",
        "creating machine4 at place 8...",
        "created trash can, actor type: 3\nChecking trashcan place type: 3\n",
    };
    // Each search begins where the one before it matched, so the texts must appear in this order.
    // The first one prints 255, all eight bits, for four timed machines, three instant ones and
    // the trash can.
    size_t at = 0;
    for (const std::string& line : expectedOrder) {
        // A failed search stores npos here, and the fatal check below stops the case before that
        // value is used as a start.
        at = out.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\nin\n" << out;
    }
}

// The world picture at the top-left corner of the scene, by level.
struct WorldCase {
    int level;
    // Serves both as the index of the world's colour and as the number in the name of its tune.
    int world;
};

class SceneWorlds : public SceneTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(SceneWorlds, EachGroupOfFiveLevelsHasItsWorldAndItsTune) {
    // The stand-ins have no world tunes: the sound player names the one it was asked for.
    fflush(stderr);
    // Flushing first keeps earlier buffered text out of the capture, which is closed again before
    // the scene is drawn.
    testing::internal::CaptureStderr();
    engine->CreateLevel(GetParam().level);
    std::string err = testing::internal::GetCapturedStderr();
    engine->Show();
    EXPECT_EQ(pixelAt(testScreen(), 40, 20), onScreen(scenecolour::WORLDS[GetParam().world]));
    EXPECT_NE(err.find("music_world" + std::to_string(GetParam().world) + ".mp3"),
              std::string::npos)
        << err;
}

// The world is the level divided by five without remainder: 4 / 5 gives 0 and 5 / 5 gives 1. The
// pairs 4 and 5, and 9 and 10, test both sides of a border.
INSTANTIATE_TEST_SUITE_P(Levels, SceneWorlds,
                         ::testing::Values(WorldCase{0, 0}, WorldCase{4, 0}, WorldCase{5, 1},
                                           WorldCase{9, 1}, WorldCase{10, 2}, WorldCase{15, 3},
                                           WorldCase{19, 3}),
                         [](const ::testing::TestParamInfo<WorldCase>& info) {
                             // The name is built from the level alone, so a level may appear once
                             // in the list.
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(SceneLevelTest, TheCounterFrontCoversTheSellerAndTheFrontRowStandsBeforeIt) {
    engine->CreateLevel(19);
    scene->pPlayer->Move(217, 202, 1); // working the topping B machine, behind the trash can
    // The screen is blacked first so that the pixels read below can come only from this drawing.
    SDL_FillRect(testScreen(), nullptr, 0);
    engine->Show();
    EXPECT_EQ(pixelAt(testScreen(), 40, 20), onScreen(scenecolour::WORLDS[3]));
    // The counter front starts at y 184 and hides the seller's legs ...
    EXPECT_EQ(pixelAt(testScreen(), 210, 183), standAssetColour("assets/osd/player_right.bmp"));
    // One pixel lower at the same x the colour changes from seller to counter, which fixes both
    // the edge and the order of drawing.
    EXPECT_EQ(pixelAt(testScreen(), 210, 184), onScreen(scenecolour::COUNTER));
    // ... and the front row stands before it.
    EXPECT_EQ(pixelAt(testScreen(), 214, 195), standAssetColour("assets/osd/machine6.bmp"));
    EXPECT_EQ(pixelAt(testScreen(), 90, 190), standAssetColour("assets/osd/machine5.bmp"));
}

TEST_F(SceneLevelTest, TheOpenSelectorIsDrawnOverTheStand) {
    engine->CreateLevel(0);
    frame(GAME_KEY_ACTION); // the cone machine opens it
    ASSERT_TRUE(scene->selectorActive);
    frame();
    engine->Show();
    EXPECT_EQ(pixelAt(testScreen(), 160, 112), standAssetColour("assets/osd/selector.bmp"));
    // This point lies 21 pixels left of the one above, on the left arm, where the first cone is
    // offered.
    EXPECT_EQ(pixelAt(testScreen(), 139, 145), standAssetColour("assets/osd/ingredient_1_1.bmp"));
}

TEST_F(SceneLevelTest, ClearingTheLevelLeavesNoActorSellerOrProductBehind) {
    // The second argument lets customers come on their own; levels started without it get just
    // those a case places itself.
    startLevel(0, true);
    frame(); // the first customer arrives
    ASSERT_EQ(scene->customerCount, 1);
    scoreAddValue(4);
    hand({INGREDIENT_CONE_1});
    select(5);
    frame(GAME_KEY_ACTION); // the cone goes into the selector of the scoop machine
    ASSERT_TRUE(scene->selectorActive);
    // The one product is now in the selector, neither in the hands nor in a machine, so clearing
    // the places and the seller would not reach it.
    ASSERT_EQ(CountedProduct::live, 1);

    engine->ClearLevel();
    for (const Place& place : scene->places)
        EXPECT_EQ(place.pActor, nullptr);
    EXPECT_EQ(scene->pPlayer, nullptr);
    EXPECT_EQ(scene->pLeveldata, nullptr);
    // The selector itself outlives the level; its product has to be released and its background
    // hidden.
    EXPECT_EQ(scene->pSelector->pProduct, nullptr);
    EXPECT_FALSE(scene->pSelector->pBackground->visible);
    EXPECT_EQ(CountedProduct::live, 0);
    EXPECT_TRUE(hudMoneyReads("0"));

    // The next level starts with its own goal and end time, and no money until paid.
    engine->CreateLevel(1);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(scoreGetLevelScore(), 0);
    EXPECT_TRUE(hudMoneyReads("0"));
    SDL_FillRect(testScreen(), nullptr, 0);
    scene->pHud->Show();
    // The conversion gives a second surface of the same size and pixel format, so pixels can be
    // compared by value. It starts as a copy of the drawn HUD and is blacked before the expected
    // texts go in.
    SDL_Surface* expected = SDL_ConvertSurface(testScreen(), testScreen()->format, SDL_SWSURFACE);
    SDL_FillRect(expected, nullptr, 0);
    drawText(expected, "0", 68, 213, 240, 240, 240);
    // The current time still reads 00:00, as no frame has set it yet; the end time and the goal
    // are already in place.
    drawText(expected, "00:00", 142, 188, 62, 49, 40);
    drawText(expected, "12:00", 146, 215, 105, 97, 97);
    drawText(expected, "8", 255, 213, 240, 240, 240);
    // Differences are added up so that a wrong HUD gives one failure and not one for each pixel.
    int differences = 0;
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            differences += pixelAt(testScreen(), x, y) == pixelAt(expected, x, y) ? 0 : 1;
    // The surface belongs to this test, so it is freed here once the comparison is done.
    SDL_FreeSurface(expected);
    EXPECT_EQ(differences, 0) << "the HUD of level 1 before its first frame";
}

TEST_F(SceneLevelTest, ALevelLeftWaitingForTheSecondScoopDoesNotPassThePickOn) {
    startLevel(19);
    hand({INGREDIENT_DOUBLE_CONE_1});
    select(5);
    frame(GAME_KEY_ACTION);
    frame(GAME_KEY_LEFT); // the first scoop, only shown
    ASSERT_EQ(scene->selectedIngredient2, INGREDIENT_SCOOP_1);

    // The level is replaced while the selector is open and one scoop is remembered, with no back
    // key to tidy up first.
    startLevel(19);
    EXPECT_EQ(scene->selectedIngredient, INGREDIENT_NONE);
    EXPECT_EQ(scene->selectedIngredient2, INGREDIENT_NONE);
    EXPECT_EQ(scene->pSelector->GetCondition(), SELECTOR_NONE);
    hand({INGREDIENT_DOUBLE_CONE_1});
    select(5);
    frame(GAME_KEY_ACTION);
    // Had the old pick survived, this would count as the second scoop and start the machine.
    frame(GAME_KEY_RIGHT);
    EXPECT_FALSE(timeBasedAt(5).IsWorking()) << "one pick must not start a double cone";
    EXPECT_TRUE(scene->selectorActive);
}

// The fixture starts without a level, so both calls find nothing to clear, and the engine must
// still be able to create one afterwards.
TEST_F(SceneLevelTest, ClearingWithoutALevelIsHarmless) {
    engine->ClearLevel();
    engine->ClearLevel();
    engine->CreateLevel(3);
    EXPECT_NE(scene->places[10].pActor, nullptr);
}

TEST_F(SceneLevelTest, ALevelCannotBeCreatedOverAnother) {
    engine->CreateLevel(0);
    // The death test runs the call in a child process, so the level in this process stays intact
    // for the tear-down. The pattern must occur in what the dying process writes to stderr.
    EXPECT_DEATH(engine->CreateLevel(1), "levelCreated");
}

// Each engine builds a scene of its own and frees all of it, whatever the level left on the
// stand: customers, a product in the hands, a product in a machine and one in the open selector.
TEST_F(SceneLevelTest, EveryEngineBuildsAFreshSceneAndFreesItAll) {
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        startLevel(19);
        waitingFor(0, {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
        hand({INGREDIENT_CONE_1});
        select(4);
        frame(GAME_KEY_ACTION);
        // The pick moves the cone out of the selector into the machine and leaves the hands free
        // for the next cone.
        frame(GAME_KEY_LEFT); // the cone goes into the scoop machine
        hand({INGREDIENT_CONE_2});
        select(5);
        frame(GAME_KEY_ACTION); // and the next one into the selector
        ASSERT_TRUE(scene->selectorActive);
        // One product is in the machine at place 4 and one in the selector; the customer's order
        // is not counted.
        ASSERT_EQ(CountedProduct::live, 2);

        TraceCapture trace;
        // The old engine must be gone before the new one is made, since a second one dies at
        // construction. Assigning the new engine straight away would build it while the old one
        // still exists.
        engine.reset();
        EXPECT_EQ(CountedProduct::live, 0);
        engine = std::make_unique<Gameengine>(testScreen(), soundplayer.get());
        // The old pointer led into the engine just destroyed, so it has to be taken again before
        // the scene is read.
        scene = &engine->GetScene();
        // The whole text is compared, so a message from the tear-down of the old engine would fail
        // here too.
        EXPECT_EQ(trace.text(), "********** GAME ENGINE: INIT **********\n"
                                "********** GAME ENGINE: INIT - Done **********\n")
            << "a real build, freeing nothing aloud";
        EXPECT_FALSE(scene->levelCreated);
        EXPECT_FALSE(scene->selectorActive);
        EXPECT_EQ(scene->customerCount, 0);
        EXPECT_EQ(scene->pSelector->pProduct, nullptr);
        for (const Place& place : scene->places)
            EXPECT_EQ(place.pActor, nullptr);
    }
}

TEST_F(SceneLevelTest, OneEngineAtATime) {
    // The fixture's own engine is alive at this point, which makes this the second one. It is
    // built in the child process of the death test and leaves the first untouched.
    EXPECT_DEATH(Gameengine(testScreen(), soundplayer.get()), "one game engine at a time");
}

} // namespace
