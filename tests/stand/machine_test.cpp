/*
 * Checks two things that time-based and instant machines share through their Machine base:
 * deciding whether a product can be worked on, and drawing a highlight over the body. Both
 * parameterised suites build their machine from its type alone through makeMachine, so one test
 * body covers both classes. The first suite loads options into the machine, builds a product
 * ingredient by ingredient and asks for the verdict; the second draws through the Actor base and
 * reads back a pixel. Smaller tests pin down the option list and the type ranges on which
 * makeMachine relies.
 */
#include "stand/machineinstant.h"
#include "stand/machinetimebased.h"
#include "standins.h"
#include "testsupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Whether a machine can work on the seller's product decides what the action key does there,
// and the rule is the same for every machine: one of its options must fit on the product.
struct CanProcessCase {
    // Becomes the end of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    std::string name;
    MachineType type;
    std::vector<enIngredientType> options;
    // Passes a null pointer instead of a product. This differs from an empty product list, which
    // would still hand over a Product object, and when it is set the product list has no effect on
    // the result.
    bool noProduct;
    std::vector<enIngredientType> product;
    bool expected;
};

// Cone and scoop types become time-based machines and every other type becomes an instant one, so
// a new type lands in the instant class unless a range test claims it. The caller owns the result
// and destroys it through Machine, which therefore needs a virtual destructor.
std::unique_ptr<Machine> makeMachine(MachineType type) {
    if (machineIsCone(type) || machineIsScoop(type))
        return std::make_unique<MachineTimeBased>(testScreen(), type, 100, 100);
    return std::make_unique<MachineInstant>(testScreen(), type, 100, 100);
}

class CanProcess : public StandAssetsTest, public ::testing::WithParamInterface<CanProcessCase> {};

TEST_P(CanProcess, OneOptionMustFitOnTheProduct) {
    const CanProcessCase& c = GetParam();
    std::unique_ptr<Machine> machine = makeMachine(c.type);
    for (enIngredientType option : c.options)
        machine->addIngredientOption(option);
    Product product;
    for (enIngredientType ingredient : c.product)
        product.AddIngredient(ingredient);
    // The question goes through the base class, so the same call has to give the right answer for
    // both kinds of machine.
    EXPECT_EQ(machine->canProcessProduct(c.noProduct ? nullptr : &product), c.expected);
}

const std::vector<enIngredientType> CONES = {INGREDIENT_CONE_1, INGREDIENT_CONE_2,
                                             INGREDIENT_DOUBLE_CONE_1, INGREDIENT_DOUBLE_CONE_2};
const std::vector<enIngredientType> SCOOPS = {INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2,
                                              INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_4};
const std::vector<enIngredientType> TOPPING_A = {INGREDIENT_TOPPING_A_1, INGREDIENT_TOPPING_A_2};
const std::vector<enIngredientType> TOPPING_B = {INGREDIENT_TOPPING_B_1, INGREDIENT_TOPPING_B_2};
const std::vector<enIngredientType> EXTRA = {INGREDIENT_EXTRA_1};

// The cases walk the order in which a product is built: cone from nothing, scoop on a cone,
// topping on a scoop, then the extra. The toppings are not symmetric: B may follow A, but A may
// not follow B. The extra fits on topping B but not on another extra. With no options the answer
// is false even where the product would suit, as a bare cone suits a scoop machine. Null is
// accepted only by a cone machine that has options.
INSTANTIATE_TEST_SUITE_P(
    Machines, CanProcess,
    ::testing::Values(
        CanProcessCase{"NoOptionsNoProduct", MACHINE_CONE_1, {}, true, {}, false},
        CanProcessCase{
            "NoOptionsAnyProduct", MACHINE_SCOOP_1, {}, false, {INGREDIENT_CONE_1}, false},
        CanProcessCase{"ConeMachineStartsFromNothing", MACHINE_CONE_1, CONES, true, {}, true},
        CanProcessCase{
            "ConeMachineNotOnACone", MACHINE_CONE_1, CONES, false, {INGREDIENT_CONE_1}, false},
        CanProcessCase{"ScoopMachineNeedsAProduct", MACHINE_SCOOP_1, SCOOPS, true, {}, false},
        CanProcessCase{"ScoopMachineOnACone",
                       MACHINE_SCOOP_1,
                       SCOOPS,
                       false,
                       {INGREDIENT_DOUBLE_CONE_2},
                       true},
        CanProcessCase{"ScoopMachineNotOnAScoop",
                       MACHINE_SCOOP_1,
                       SCOOPS,
                       false,
                       {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1},
                       false},
        CanProcessCase{"ToppingAOnAScoop",
                       MACHINE_INSTANT_1,
                       TOPPING_A,
                       false,
                       {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1},
                       true},
        CanProcessCase{"ToppingANotOnToppingB",
                       MACHINE_INSTANT_1,
                       TOPPING_A,
                       false,
                       {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_B_1},
                       false},
        CanProcessCase{"ToppingBOnToppingA",
                       MACHINE_INSTANT_2,
                       TOPPING_B,
                       false,
                       {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_1},
                       true},
        CanProcessCase{"ToppingNotOnABareCone",
                       MACHINE_INSTANT_2,
                       TOPPING_B,
                       false,
                       {INGREDIENT_CONE_1},
                       false},
        CanProcessCase{"ToppingNotOnNothing", MACHINE_INSTANT_1, TOPPING_A, true, {}, false},
        CanProcessCase{"ExtraOnToppingB",
                       MACHINE_INSTANT_3,
                       EXTRA,
                       false,
                       {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_B_1},
                       true},
        CanProcessCase{"NothingAfterTheExtra",
                       MACHINE_INSTANT_3,
                       EXTRA,
                       false,
                       {INGREDIENT_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_EXTRA_1},
                       false}),
    [](const ::testing::TestParamInfo<CanProcessCase>& info) { return info.param.name; });

class MachineTest : public StandAssetsTest {};

// The list is neither sorted nor stripped of repeats: adding A_2, A_1, A_2 leaves three entries in
// that order. Code that picks an option by its index depends on this.
TEST_F(MachineTest, OptionsKeepTheOrderOfTheCallsAndDuplicates) {
    MachineInstant machine(testScreen(), MACHINE_INSTANT_1, 39, 171);
    machine.addIngredientOption(INGREDIENT_TOPPING_A_2);
    machine.addIngredientOption(INGREDIENT_TOPPING_A_1);
    machine.addIngredientOption(INGREDIENT_TOPPING_A_2);
    EXPECT_EQ(machine.ingredientOptions,
              (std::vector<enIngredientType>{INGREDIENT_TOPPING_A_2, INGREDIENT_TOPPING_A_1,
                                             INGREDIENT_TOPPING_A_2}));
}

// Each range is checked at both of its ends and at the next type after it, so reordering the enum
// or putting a type between these would show up here.
TEST_F(MachineTest, TypesAreTestedAsRanges) {
    EXPECT_TRUE(machineIsCone(MACHINE_CONE_1));
    EXPECT_TRUE(machineIsCone(MACHINE_CONE_2));
    EXPECT_FALSE(machineIsCone(MACHINE_SCOOP_1));
    EXPECT_TRUE(machineIsScoop(MACHINE_SCOOP_1));
    EXPECT_TRUE(machineIsScoop(MACHINE_SCOOP_2));
    EXPECT_FALSE(machineIsScoop(MACHINE_INSTANT_1));
}

// The highlight shows where the cursor is: drawn over the body only while highlighted, and the
// scene reaches it through the actor base.
struct LooksCase {
    MachineType type;
    const char* body;
    const char* highlight;
};

class MachineLooks : public StandAssetsTest, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(MachineLooks, HighlightIsDrawnOverTheBodyOnlyWhileSelected) {
    const LooksCase& c = GetParam();
    SDL_Surface* screen = testScreen();
    std::unique_ptr<Machine> machine = makeMachine(c.type);
    Actor* actor = dynamic_cast<Actor*>(machine.get());
    // A failed cast gives null, and this assertion ends the test before the calls below could use
    // it.
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(spriteShows(*machine->machineSprite, c.body));
    EXPECT_TRUE(spriteShows(*machine->highlightSprite, c.highlight));

    // The body is centred on the actor position (100, 100).
    actor->draw();
    // One pixel is enough to tell which picture lies on top, provided that the body and highlight
    // pictures have different colours. The screen is not cleared between draws, so after
    // dehighlight the body has to be painted again over the highlight's pixel; a draw that did
    // nothing would leave the old colour and fail the last check.
    EXPECT_EQ(pixelAt(screen, 100, 100), standAssetColour(c.body));
    actor->highlight();
    EXPECT_EQ(machine->highlighted, 1);
    actor->draw();
    EXPECT_EQ(pixelAt(screen, 100, 100), standAssetColour(c.highlight));
    actor->dehighlight();
    EXPECT_EQ(machine->highlighted, 0);
    actor->draw();
    EXPECT_EQ(pixelAt(screen, 100, 100), standAssetColour(c.body));
}

// Both cone types share one pair of pictures, while the three instant types have a pair each, so
// the type and not the class decides the looks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MachineLooks,
    ::testing::Values(LooksCase{MACHINE_CONE_1, "assets/osd/machine_1_0.bmp",
                                "assets/osd/machine_1_highlight.bmp"},
                      LooksCase{MACHINE_CONE_2, "assets/osd/machine_1_0.bmp",
                                "assets/osd/machine_1_highlight.bmp"},
                      LooksCase{MACHINE_SCOOP_1, "assets/osd/machine_2_0.bmp",
                                "assets/osd/machine_2_highlight.bmp"},
                      LooksCase{MACHINE_INSTANT_1, "assets/osd/machine_3_0.bmp",
                                "assets/osd/machine_3_highlight.bmp"},
                      LooksCase{MACHINE_INSTANT_2, "assets/osd/machine_4_0.bmp",
                                "assets/osd/machine_4_highlight.bmp"},
                      LooksCase{MACHINE_INSTANT_3, "assets/osd/machine5.bmp",
                                "assets/osd/machine5_highlight.bmp"}));

} // namespace
