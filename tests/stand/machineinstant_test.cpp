/*
 * Covers what is particular to MachineInstant: how the constructor turns the type into the
 * instantAdd flag, sprites and starting state, and what its product check prints and answers. The
 * check only gives a verdict and leaves the product alone, so adding an ingredient is a separate
 * step for the caller. Output tests capture stdout around just the call of interest.
 */
#include "stand/machineinstant.h"
#include "standins.h"
#include "testsupport.h"

namespace {

// The topping and extra machines work at once on the product in the seller's hands; the extra
// machine needs no choice, and a wrong type must be reported rather than drawn.
class MachineInstantTest : public StandAssetsTest {};

TEST_F(MachineInstantTest, OnlyTheExtraMachineAddsAtOnce) {
    EXPECT_FALSE(MachineInstant(testScreen(), MACHINE_INSTANT_1, 39, 171).instantAdd);
    EXPECT_FALSE(MachineInstant(testScreen(), MACHINE_INSTANT_2, 272, 171).instantAdd);
    EXPECT_TRUE(MachineInstant(testScreen(), MACHINE_INSTANT_3, 90, 186).instantAdd);
}

TEST_F(MachineInstantTest, TheExtraGoesOnOnceOnly) {
    MachineInstant extra(testScreen(), MACHINE_INSTANT_3, 90, 186);
    extra.addIngredientOption(INGREDIENT_EXTRA_1);
    Product product;
    product.AddIngredient(INGREDIENT_CONE_1);
    product.AddIngredient(INGREDIENT_SCOOP_1);
    ASSERT_TRUE(extra.canProcessProduct(&product));
    // The test adds the option itself, as the check before it changed nothing. Calling front() is
    // valid only because an option was added above.
    product.AddIngredient(extra.ingredientOptions.front());
    EXPECT_FALSE(extra.canProcessProduct(&product));
}

TEST_F(MachineInstantTest, TracesItsCheck) {
    MachineInstant topping(testScreen(), MACHINE_INSTANT_2, 272, 171);
    for (enIngredientType option : {INGREDIENT_TOPPING_B_1, INGREDIENT_TOPPING_B_2})
        topping.addIngredientOption(option);
    testing::internal::CaptureStdout();
    topping.canProcessProduct(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves any later output free. The 2 counts the machine's options, and it is printed even for
    // a null product.
    EXPECT_EQ(out.rfind("checking if machine instant can process product...\nnumIngr = 2\n", 0), 0u)
        << out;
}

TEST_F(MachineInstantTest, AnUnknownTypeIsReportedAndGetsNoLooks) {
    testing::internal::CaptureStdout();
    MachineInstant wrong(testScreen(), MACHINE_SCOOP_2, 10, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: non existing instant machine!!!\n");
    EXPECT_EQ(wrong.machineSprite, nullptr);
    EXPECT_EQ(wrong.highlightSprite, nullptr);
    // With both sprites null, highlighting must still set the flag and drawing must get by without
    // a picture.
    wrong.highlight();
    wrong.draw();
    EXPECT_EQ(wrong.highlighted, 1);
}

TEST_F(MachineInstantTest, StandsAsAnInstantMachine) {
    MachineInstant machine(testScreen(), MACHINE_INSTANT_1, 39, 171);
    EXPECT_EQ(machine.actorType, ACTOR_TYPE_MACHINE_INSTANT);
    EXPECT_EQ(machine.machineType, MACHINE_INSTANT_1);
    EXPECT_EQ(machine.x, 39);
    EXPECT_EQ(machine.y, 171);
    EXPECT_FALSE(machine.locked);
    EXPECT_FALSE(machine.finished);
    EXPECT_TRUE(machine.ingredientOptions.empty());
}

} // namespace
