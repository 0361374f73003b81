/*
 * Plays single presses of the action key, the arrows and the back key, and mouse clicks, through
 * the frame update and checks which product ends up in the seller's hands, the selector, a machine
 * or nowhere. A case usually hands the seller a product, puts the cursor on a place, sends a key,
 * and then reads the scene, the score, the playing effects or the captured trace. A product has
 * one owner at a time, so the checks follow it from hand to selector to machine and back, and
 * CountedProduct::live shows whether one was dropped or left over. Cursor, score and effects carry
 * over between the steps of a case, so the order of the steps matters.
 */
#include "countedproduct.h"
#include "platform/soundplayer.h"
#include "rules/score.h"
#include "scenefixture.h"
#include "stand/floattext.h"
#include "stand/hud.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The action key is the whole game: it takes orders, serves, works every machine, picks in the
// selector and throws away. Each case here is played through the frame update with keys and
// clicks, as the player plays it. Level 19 has every machine: cones on 11 and 10, scoops on 4
// and 5, topping A on 9, topping B on 6, the extra on 8 and the trash can on 7.
class SceneDispatchTest : public SceneTest {
  protected:
    // The level is started after the base fixture is set up. A case that needs another level calls
    // startLevel again, which may replace the running one, whereas CreateLevel dies when a level
    // already exists.
    void SetUp() override {
        SceneTest::SetUp();
        startLevel(19);
    }

    // Selects the place and presses the action key.
    void actAt(int place) {
        // The cursor is placed directly, without arrow keys. The action then runs a whole frame,
        // so whatever moves by the frame is one step further when this returns.
        select(place);
        frame(GAME_KEY_ACTION);
    }

    // An effect started by an earlier step can still be in the list, so a case that wants to hear
    // it from one certain step calls clearPlaying before that step. The list is kept in a local so
    // that both iterators belong to the same vector.
    bool playing(SoundEffect effect) {
        std::vector<int> effects = playingEffects();
        return std::find(effects.begin(), effects.end(), effect) != effects.end();
    }

    // Runs the machine until its work is done.
    void finishWork(int place) {
        // The limit of 100 frames turns a machine that never finishes into a failed check instead
        // of an endless loop.
        for (int i = 0; i < 100 && timeBasedAt(place).IsWorking(); i++)
            frame();
        // A fatal check leaves just this helper, not the case that called it, so the case still
        // runs its next lines after a failure here.
        ASSERT_FALSE(timeBasedAt(place).IsWorking());
    }
};

// One press does two things in the same frame: the seller walks to the customer's place and the
// order is taken there.
TEST_F(SceneDispatchTest, ActionOnAWaitingCustomerTakesTheOrder) {
    Customer& customer = arrive(1);
    // The capture starts after the arrival, so the text searched below comes from the action
    // alone.
    TraceCapture trace;
    actAt(1);
    std::string out = trace.text();
    EXPECT_TRUE(customer.HasOrdered());
    EXPECT_EQ(scene->pPlayer->posX, 154);
    EXPECT_EQ(scene->pPlayer->posY, 148);
    EXPECT_NE(out.find("selected actor is a customer...\ntaking customers order...\n"),
              std::string::npos);
    EXPECT_NE(out.find("customers order taken...\n"), std::string::npos);
}

// What the seller hands over against what was ordered.
struct ServeCase {
    // This becomes the last part of the test's name, so it must be unique and made of letters and
    // digits without spaces.
    const char* name;
    Ingredients order;
    Ingredients served;
    // The text also tells the test how much money to expect, so it has to keep the form of a
    // price, optionally followed by a plus sign and the tip.
    const char* floatText; // empty: refused
};

class SceneServing : public SceneDispatchTest, public ::testing::WithParamInterface<ServeCase> {};

// Both outcomes start the same way, with a customer who has already ordered and a seller holding a
// product. An empty float text takes the early return, where nothing may have changed; otherwise
// the product must be gone and the money must agree in the score, the HUD and the float text.
TEST_P(SceneServing, PaysForTheRightProductAndRefusesAWrongOne) {
    const ServeCase& c = GetParam();
    Customer& customer = waitingFor(2, {});
    for (enIngredientType ingredient : c.order)
        customer.order->AddIngredient(ingredient);
    // The player takes over the product here, so the ingredients that follow are added through the
    // player's own pointer.
    scene->pPlayer->GiveProduct(countedProduct());
    for (enIngredientType ingredient : c.served)
        scene->pPlayer->product->AddIngredient(ingredient);
    // Kept for comparing addresses and not for reading through, because a served product no longer
    // exists after the action.
    const Product* offered = scene->pPlayer->product.get();
    TraceCapture trace;
    actAt(2);
    std::string out = trace.text();
    EXPECT_NE(out.find("selected actor is a customer...\nplayer giving product to customer...\nHas "
                       "customer ordered? 1 \n"),
              std::string::npos)
        << out;

    std::string text = c.floatText;
    if (text.empty()) {
        // The same address proves that the very product came back, not a new one with equal
        // ingredients.
        EXPECT_EQ(scene->pPlayer->product.get(), offered) << "the customer hands it back";
        EXPECT_EQ(held(), c.served);
        EXPECT_TRUE(scene->pPlayer->productShapes[0].visible);
        EXPECT_EQ(out.find("number of ingredients in players product"), std::string::npos)
            << "nothing changed hands";
        // The customer's order is not counted, so 1 stands for the product in the seller's hands.
        EXPECT_EQ(CountedProduct::live, 1);
        EXPECT_EQ(scoreGetLevelScore(), 0);
        EXPECT_FALSE(scene->pFloattext->textsprite->visible);
        return;
    }
    EXPECT_EQ(scene->pPlayer->product, nullptr);
    EXPECT_EQ(CountedProduct::live, 0) << "a served product leaves play";
    // std::stoi stops at the first character that is not part of the number, and a plus sign
    // stands for a tip of 1: "2" gives 2, and "3 +1" gives 3 + 1 = 4. A tip of another size would
    // need a different sum here.
    int paid = std::stoi(text) + (text.find('+') != std::string::npos ? 1 : 0);
    EXPECT_EQ(scoreGetLevelScore(), paid);
    EXPECT_TRUE(hudMoneyReads(std::to_string(paid)));
    EXPECT_EQ(scene->pFloattext->textsprite->text, text);
    EXPECT_TRUE(scene->pFloattext->textsprite->visible);
    EXPECT_EQ(scene->pFloattext->type, FLOAT_TEXT_SWAY);
    EXPECT_EQ(scene->pFloattext->duration, 50);
    EXPECT_NEAR(scene->pFloattext->x, customer.x, 1) << "over the customer, one frame on";
}

// In the paid cases the price equals the number of ingredients ordered: two pay 2 and three pay 3,
// with the unordered extra adding the tip. The refused product has as many ingredients as its
// order and differs in one scoop, so a check by number alone would not pass.
INSTANTIATE_TEST_SUITE_P(
    Products, SceneServing,
    ::testing::Values(ServeCase{"ExactOrderPaysItsPrice",
                                {INGREDIENT_CONE_1, INGREDIENT_SCOOP_2},
                                {INGREDIENT_CONE_1, INGREDIENT_SCOOP_2},
                                "2"},
                      ServeCase{"TheExtraOnTopEarnsATip",
                                {INGREDIENT_CONE_2, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_3},
                                {INGREDIENT_CONE_2, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_3,
                                 INGREDIENT_EXTRA_1},
                                "3 +1"},
                      ServeCase{"DoubleScoopsInEitherOrder",
                                {INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_3},
                                {INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_1},
                                "3"},
                      ServeCase{"AWrongScoopIsRefused",
                                {INGREDIENT_CONE_1, INGREDIENT_SCOOP_2},
                                {INGREDIENT_CONE_1, INGREDIENT_SCOOP_3},
                                ""}),
    [](const ::testing::TestParamInfo<ServeCase>& info) { return info.param.name; });

TEST_F(SceneDispatchTest, ReachingTheGoalCheersOnceALevel) {
    // Each sale below pays 2, so the score goes 97, 99, 101, 103. It stops one short of the goal,
    // then steps over it without ever being equal to it, then rises once more above it.
    scoreAddValue(97); // the goal of level 19 is 100
    waitingFor(0, {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    waitingFor(1, {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    actAt(0);
    EXPECT_EQ(scoreGetLevelScore(), 99);
    EXPECT_FALSE(scene->goalReached);
    EXPECT_FALSE(playing(SFX_GOAL_BEFORE_TIMEOUT));

    // The first sale emptied the seller's hands, so each further customer needs a new product.
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    actAt(1);
    EXPECT_TRUE(scene->goalReached);
    EXPECT_TRUE(playing(SFX_GOAL_BEFORE_TIMEOUT));
    EXPECT_EQ(hudMoneyBlinkDuration(), 20);

    // Without this the cheer of the second sale could still be in the list and the last check
    // would fail for the wrong reason.
    clearPlaying();
    waitingFor(2, {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    actAt(2);
    EXPECT_EQ(scoreGetLevelScore(), 103);
    // The sound of the sale shows that the customer was really served, so the missing cheer below
    // is not due to an action that did nothing.
    EXPECT_TRUE(playing(SFX_SERVED_CORRECTLY));
    EXPECT_FALSE(playing(SFX_GOAL_BEFORE_TIMEOUT));
}

// A cone machine makes a product of its own from the pick, so it has no use for what the seller
// holds and must not take it.
TEST_F(SceneDispatchTest, AnIdleConeMachineBakesTheChosenConeWhateverTheSellerHolds) {
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_4});
    TraceCapture trace;
    actAt(11);
    EXPECT_TRUE(scene->selectorActive);
    // Nothing lies in the selector during a cone choice, unlike at the scoop and topping machines,
    // which move the seller's product into it.
    EXPECT_EQ(scene->pSelector->pProduct, nullptr);
    EXPECT_EQ(scene->pSelector->options[SELECTOR_SLOT_LEFT], INGREDIENT_CONE_1);
    // The pick closes the selector, resets its condition and starts the machine, all within this
    // one frame.
    frame(GAME_KEY_RIGHT);
    std::string out = trace.text();
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(scene->pSelector->GetCondition(), SELECTOR_NONE);
    EXPECT_TRUE(timeBasedAt(11).IsWorking());
    EXPECT_EQ(ingredientsOf(timeBasedAt(11).product.get()), Ingredients{INGREDIENT_CONE_2});
    EXPECT_TRUE(playing(SFX_MACHINE_ACTIVATED));
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_4}));
    EXPECT_NE(out.find("selected actor is a machine time based...\nplayer has a product\n"),
              std::string::npos);
    EXPECT_NE(out.find("selected ingredient in selector not null...\nIngredient type: 1 \n"),
              std::string::npos);
    EXPECT_NE(out.find("giving product to machine...\n"), std::string::npos);
}

// The same key does three different things at the same machine: it opens the choice while the
// machine is idle, does nothing while it works and collects the cone once it is done.
TEST_F(SceneDispatchTest, EmptyHandsOpenTheConeChoiceAndTakeTheBakedCone) {
    TraceCapture trace;
    actAt(10);
    std::string out = trace.text();
    // The 4 is the number of cones this machine offers on level 19; on level 0 it offers two.
    EXPECT_NE(
        out.find("player has no product...\nwe are baking a cone...\npopulating Selector "
                 "options...\n Machine ingredient options num: 4, ingredient1: , ingredient2: "),
        std::string::npos)
        << out;
    frame(GAME_KEY_LEFT);
    ASSERT_TRUE(timeBasedAt(10).IsWorking());

    // A busy machine ignores the action, though the seller walks up to it.
    scene->pPlayer->Move(207, 172, 1);
    frame(GAME_KEY_ACTION);
    // The seller was put at x 207 just before, so 89, the spot at the cone machine, shows that he
    // walked back even though the machine did nothing for him.
    EXPECT_EQ(scene->pPlayer->posX, 89);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(scene->pPlayer->product, nullptr);

    // The cursor stays on place 10 while the frames run, so the next action can be sent without
    // selecting again.
    finishWork(10);
    clearPlaying();
    frame(GAME_KEY_ACTION);
    EXPECT_EQ(held(), Ingredients{INGREDIENT_CONE_1});
    EXPECT_TRUE(timeBasedAt(10).IsEmpty());
    EXPECT_TRUE(playing(SFX_PICKUP_PRODUCT));
}

// The cone changes owner at each step: from the hands into the selector on the action, into the
// machine on the pick, and back into the hands when the finished product is collected.
TEST_F(SceneDispatchTest, AScoopMachineFillsTheSellersCone) {
    hand({INGREDIENT_CONE_2});
    actAt(5);
    EXPECT_TRUE(scene->selectorActive);
    EXPECT_EQ(scene->pPlayer->product, nullptr);
    EXPECT_EQ(ingredientsOf(scene->pSelector->pProduct.get()), Ingredients{INGREDIENT_CONE_2});
    // Options are laid out left, right, up, down, so the down key picks the fourth scoop.
    frame(GAME_KEY_DOWN);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_TRUE(playing(SFX_MACHINE_ACTIVATED));
    finishWork(5);
    frame(GAME_KEY_ACTION);
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_2, INGREDIENT_SCOOP_4}));
}

// A double cone needs two scoops before the machine may start, so the first pick is remembered in
// selectedIngredient2 and the second one starts the work.
TEST_F(SceneDispatchTest, ADoubleConeTakesTwoPicksAndStartsWithoutASound) {
    hand({INGREDIENT_DOUBLE_CONE_2});
    actAt(4);
    TraceCapture trace;
    frame(GAME_KEY_UP);
    EXPECT_TRUE(scene->selectorActive) << "the first scoop is only shown";
    // The first pick waits here. The product itself is still a bare double cone, as checked below,
    // and the scoop is visible just as a preview.
    EXPECT_EQ(scene->selectedIngredient2, INGREDIENT_SCOOP_3);
    EXPECT_EQ(scene->pSelector->GetCondition(), SELECTOR_UP);
    EXPECT_EQ(ingredientsOf(scene->pSelector->pProduct.get()),
              Ingredients{INGREDIENT_DOUBLE_CONE_2});
    EXPECT_TRUE(scene->pSelector->pProductSprites[1].visible) << "the preview shows the scoop";
    EXPECT_FALSE(timeBasedAt(4).IsWorking());

    clearPlaying();
    frame(GAME_KEY_LEFT);
    std::string out = trace.text();
    EXPECT_FALSE(scene->selectorActive);
    // The remembered pick must be cleared once it is used, or the next double cone would start
    // after a single pick.
    EXPECT_EQ(scene->selectedIngredient2, INGREDIENT_NONE);
    EXPECT_TRUE(timeBasedAt(4).IsWorking());
    // The scoops lie in the order they were picked: up gave scoop 3, then left gave scoop 1.
    EXPECT_EQ(ingredientsOf(timeBasedAt(4).product.get()),
              (Ingredients{INGREDIENT_DOUBLE_CONE_2, INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_1}));
    // A single cone does play this effect when its pick starts the machine, so the two ways of
    // starting differ in sound.
    EXPECT_FALSE(playing(SFX_MACHINE_ACTIVATED));
    // The first pick finds no remembered scoop and the second one does, so both messages appear in
    // the one capture.
    EXPECT_NE(out.find("machinetype 1 (scoop machine)...\nChecking if selectedIngredient2 not "
                       "null...\nselectedIngredient2 IS null...\n"),
              std::string::npos);
    EXPECT_NE(out.find("selectedIngredient2 NOT null...\n"), std::string::npos);
}

// Two products meet at one machine. The action hands the finished one to the seller and moves the
// new cone into the selector; backing out then returns the new cone, which replaces the finished
// one in his hands.
TEST_F(SceneDispatchTest, ANewConeAtAFinishedScoopMachineSwapsAndBackingOutDropsTheFinished) {
    hand({INGREDIENT_CONE_1});
    actAt(5);
    frame(GAME_KEY_LEFT);
    finishWork(5);
    hand({INGREDIENT_CONE_2});
    // One is the finished product still in the machine, the other the new cone in the hands.
    ASSERT_EQ(CountedProduct::live, 2);

    frame(GAME_KEY_ACTION);
    EXPECT_TRUE(scene->selectorActive);
    EXPECT_EQ(ingredientsOf(scene->pSelector->pProduct.get()), Ingredients{INGREDIENT_CONE_2});
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}));
    // The machine is emptied when the selector opens, before anything is picked, so it is ready
    // for the new cone.
    EXPECT_TRUE(timeBasedAt(5).IsEmpty());

    TraceCapture trace;
    frame(GAME_KEY_BACK);
    EXPECT_NE(trace.text().find("We pressed backup on the selector\n"), std::string::npos);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(held(), Ingredients{INGREDIENT_CONE_2});
    EXPECT_EQ(CountedProduct::live, 1) << "the finished product is dropped, not lost";
}

// The selector only ever holds what its machine can work on; should the machine still refuse
// the product, it stays in the open selector, the machine stays idle, and backing out returns it.
TEST_F(SceneDispatchTest, AProductTheMachineRefusesStaysInTheSelector) {
    hand({INGREDIENT_CONE_1});
    actAt(5);
    ASSERT_TRUE(scene->selectorActive);
    const Product* cone = scene->pSelector->pProduct.get();
    // The selector is already open with the cone in it, so the refusal comes at the pick and not
    // at the action that opened it.
    timeBasedAt(5).ingredientOptions.clear(); // the machine can no longer take the cone
    clearPlaying();
    frame(GAME_KEY_LEFT);
    EXPECT_TRUE(scene->selectorActive);
    EXPECT_EQ(scene->pSelector->pProduct.get(), cone);
    // A refused pick must leave no trace in the machine, otherwise the cone would be in two places
    // once it is handed back.
    EXPECT_TRUE(timeBasedAt(5).IsEmpty());
    EXPECT_FALSE(timeBasedAt(5).IsWorking());
    EXPECT_FALSE(playing(SFX_MACHINE_ACTIVATED));
    frame(GAME_KEY_BACK);
    EXPECT_EQ(scene->pPlayer->product.get(), cone);
    EXPECT_EQ(CountedProduct::live, 1);
}

// The selector holds no product during a cone choice, so backing out has nothing to return and
// must not replace the seller's product with nothing.
TEST_F(SceneDispatchTest, BackingOutOfTheConeChoiceLeavesTheSellersProductAlone) {
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    actAt(10);
    frame(GAME_KEY_BACK);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_FALSE(scene->pSelector->pBackground->visible);
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}));
    EXPECT_TRUE(timeBasedAt(10).IsEmpty());
}

// An instant machine does no timed work: the pick adds the topping and puts the product back into
// the seller's hands in the same frame.
TEST_F(SceneDispatchTest, AToppingIsPickedInTheSelectorAndGoesBackToTheSeller) {
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    TraceCapture trace;
    actAt(9);
    ASSERT_TRUE(scene->selectorActive);
    EXPECT_EQ(scene->pPlayer->product, nullptr);
    frame(GAME_KEY_RIGHT);
    std::string out = trace.text();
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_2}));
    EXPECT_TRUE(playing(SFX_PRODUCT_COOKED1));
    EXPECT_NE(out.find("selected actor is a machine instant...\nplayer has product in hand\n"),
              std::string::npos);
    EXPECT_NE(out.find("and machine can process product ...\n"), std::string::npos);

    // Topping B goes on top of topping A.
    actAt(6);
    frame(GAME_KEY_UP);
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_2,
                                   INGREDIENT_TOPPING_B_3}));
}

// Both machines need a scoop on the cone first. The topping machine refuses before its selector
// opens, so the cone does not leave the seller's hands.
TEST_F(SceneDispatchTest, InstantMachinesRefuseAProductThatCannotTakeTheirIngredient) {
    hand({INGREDIENT_CONE_1});
    actAt(9);
    EXPECT_FALSE(scene->selectorActive);
    actAt(8);
    EXPECT_EQ(held(), Ingredients{INGREDIENT_CONE_1});
}

// This machine has a single ingredient, so there is nothing to choose and no selector opens.
TEST_F(SceneDispatchTest, TheExtraMachineAddsItsExtraAtOnceAndOnlyOnce) {
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    actAt(8);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_EQ(held(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_EXTRA_1}));
    EXPECT_TRUE(playing(SFX_PRODUCT_COOKED1));
    // The cursor is still on the machine. A second extra would make four ingredients instead of
    // three.
    frame(GAME_KEY_ACTION);
    EXPECT_EQ(held().size(), 3u);
}

// The empty-handed press comes first, while no earlier throw could have left the effect in the
// list.
TEST_F(SceneDispatchTest, TheTrashCanTakesAProductAndNothingFromEmptyHands) {
    actAt(7);
    EXPECT_FALSE(playing(SFX_WRONG));
    hand({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    frame(GAME_KEY_ACTION);
    EXPECT_EQ(scene->pPlayer->product, nullptr);
    // The product is destroyed and not merely taken out of the hands.
    EXPECT_EQ(CountedProduct::live, 0);
    EXPECT_TRUE(playing(SFX_WRONG));
}

TEST_F(SceneDispatchTest, AnEmptyArmIgnoresItsKey) {
    startLevel(0); // two cones: left and right only
    frame(GAME_KEY_ACTION);
    frame(GAME_KEY_UP);
    EXPECT_TRUE(scene->selectorActive);
    // A direction without an ingredient must not mark its arm, as a marked arm would look like a
    // pick.
    EXPECT_EQ(scene->pSelector->GetCondition(), SELECTOR_NONE);
    frame(GAME_KEY_ACTION);
    EXPECT_TRUE(scene->selectorActive) << "the action key does nothing in the selector";
    // The up key went to the selector alone; had it also reached the stand, the cursor would have
    // moved off the cone machine.
    EXPECT_EQ(scene->selectedPlace, &scene->places[10]);
}

// From the cone machine the right arrow leads to place 5 and the up arrow from there to place 4.
// The highlight has to leave the old place as it reaches the new one.
TEST_F(SceneDispatchTest, ArrowsMoveTheCursorAndItsHighlight) {
    frame(GAME_KEY_RIGHT);
    EXPECT_EQ(scene->selectedPlace, &scene->places[5]);
    EXPECT_EQ(timeBasedAt(10).highlighted, 0);
    EXPECT_EQ(timeBasedAt(5).highlighted, 1);
    frame(GAME_KEY_UP);
    EXPECT_EQ(scene->selectedPlace, &scene->places[4]);
    EXPECT_EQ(scene->pPlayer->posX, 89) << "moving the cursor does not move the seller";
}

// A click is a selection and an action in one, so a single click on the customer both moves the
// cursor there and takes the order.
TEST_F(SceneDispatchTest, AClickSelectsThePlaceAndActsThere) {
    Customer& customer = arrive(3);
    clickAt(240, 60);
    EXPECT_EQ(scene->selectedPlace, &scene->places[3]);
    EXPECT_TRUE(customer.HasOrdered());
    EXPECT_TRUE(customer.highlightSprite->visible);

    // An empty place acts on the selection the click leaves alone; outside every place nothing.
    scene->places[3].pActor->locked = true;
    // With the cursor on the cone machine, an opened selector tells whether a click was turned
    // into an action on the current selection.
    select(10);
    clickAt(20, 230);
    EXPECT_FALSE(scene->selectorActive);
    clickAt(240, 60);
    EXPECT_EQ(scene->selectedPlace, &scene->places[10]);
    EXPECT_TRUE(scene->selectorActive) << "the locked customer's click works the cone machine";
}

// A player's hands put a key and a click into one frame. The key goes first; the click counts
// only on what is still on screen after it, and no product is lost or freed twice on the way.
struct SameFrameCase {
    // Printed by SCOPED_TRACE when a check fails and not used as a test name, so it may be a full
    // sentence.
    const char* name;
    int place;                            // where the cursor stands
    std::vector<enIngredientType> inHand; // what the seller holds
    GameKey key;                          // the frame's key
    int clickX, clickY;                   // the click completed in the same frame
    // The second frame brings out what the first one left behind, such as a selector that is open
    // but tied to the wrong machine.
    GameKey nextKey;                      // the key of the frame after
    bool selectorOpen;                    // then
    int selected;                         // then
    Ingredients held;                     // then
};

constexpr int TRASHCAN_X = 212, TRASHCAN_Y = 195;
constexpr int SCOOP_X = 267, SCOOP_Y = 130;
constexpr int UP_ARM_X = 160, UP_ARM_Y = 122;

// clang-format off
const SameFrameCase sameFrameCases[] = {
    {"the action opens the cone choice; the click on the trash can is dropped",
     10, {}, GAME_KEY_ACTION, TRASHCAN_X, TRASHCAN_Y, GAME_KEY_NONE, true, 10, {}},
    {"then a direction key bakes at the cone machine, not at the scoop machine clicked",
     10, {}, GAME_KEY_ACTION, SCOOP_X, SCOOP_Y, GAME_KEY_LEFT, false, 10, {}},
    {"then back closes the cone choice with nothing to hand back",
     10, {}, GAME_KEY_ACTION, SCOOP_X, SCOOP_Y, GAME_KEY_BACK, false, 10, {}},
    {"the seller's cone goes into the scoop choice and comes back on back",
     5, {INGREDIENT_CONE_1}, GAME_KEY_ACTION, TRASHCAN_X, TRASHCAN_Y, GAME_KEY_BACK, false, 5,
     {INGREDIENT_CONE_1}},
    {"the click on the place the key acted on does not act twice",
     7, {INGREDIENT_CONE_1}, GAME_KEY_ACTION, TRASHCAN_X, TRASHCAN_Y, GAME_KEY_NONE, false, 7, {}},
};
// clang-format on

TEST_F(SceneDispatchTest, AKeyAndAClickInOneFrame) {
    // The rows share one test, so each starts its level anew to get rid of the products and the
    // open selector of the row before.
    for (const SameFrameCase& c : sameFrameCases) {
        SCOPED_TRACE(c.name);
        startLevel(19);
        select(c.place);
        // An empty list means that the seller holds no product at all, not a product without
        // ingredients.
        if (!c.inHand.empty()) {
            auto product = countedProduct();
            for (enIngredientType ingredient : c.inHand)
                product->AddIngredient(ingredient);
            scene->pPlayer->GiveProduct(std::move(product));
        }
        // Update is called directly because the frame and clickAt helpers pass on a key or a
        // click, not both together.
        engine->Update(c.key, c.clickX, c.clickY);
        frame(c.nextKey);
        EXPECT_EQ(scene->selectorActive, c.selectorOpen);
        EXPECT_EQ(scene->selectedPlace, &scene->places[c.selected]);
        EXPECT_EQ(held(), c.held);
        int inMachines = 0;
        // These are the cone and scoop machines, which keep a product inside while they work.
        for (int place : {4, 5, 10, 11})
            inMachines += timeBasedAt(place).product ? 1 : 0;
        // A cone baked by the game is not counted, so the row that ends with the left key expects
        // 0 live products and yet one product in a machine.
        EXPECT_EQ(CountedProduct::live, c.held.empty() ? 0 : 1) << "a product was lost or doubled";
        EXPECT_EQ(inMachines, c.nextKey == GAME_KEY_LEFT ? 1 : 0);
    }
}

// The left key picks a cone and closes the selector before the click is looked at. The click was
// aimed at an arm that is no longer there, so it must neither pick nor fall through to the stand
// behind it.
TEST_F(SceneDispatchTest, AKeyThatClosesTheSelectorDropsTheFramesClickOnAnArm) {
    startLevel(0);
    frame(GAME_KEY_ACTION);
    ASSERT_TRUE(scene->selectorActive);
    engine->Update(GAME_KEY_LEFT, UP_ARM_X, UP_ARM_Y);
    EXPECT_FALSE(scene->selectorActive);
    EXPECT_TRUE(timeBasedAt(10).IsWorking());
    EXPECT_EQ(scene->selectedPlace, &scene->places[10])
        << "the click on the arm does not move the cursor";
}

} // namespace
