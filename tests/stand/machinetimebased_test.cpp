/*
 * Drives one time-based machine per test, configured either as a cone machine that starts from
 * nothing or as a scoop machine that needs a product ending in a cone. The path under test is
 * GiveProduct, then a start call naming the ingredient, then 81 calls of update, then GetProduct.
 * Between those steps the tests read the machine's product, its shape sprites and its progress bar
 * directly. Ownership travels in unique_ptrs: a refused product comes back inside the Handover,
 * and an accepted one stays with the machine until it is taken out or the machine is destroyed.
 */
#include "countedproduct.h"
#include "stand/machinetimebased.h"
#include "standins.h"
#include "testsupport.h"

#include <memory>
#include <vector>

namespace {

using Ingredients = std::vector<enIngredientType>;

// Cone and scoop machines are where the seller waits: they must take only work they can do,
// take exactly 81 frames, show what they made and hand it over once.
class MachineTimeBasedTest : public StandAssetsTest {
  protected:
    // The returned pointer is borrowed from the fixture. It dangles once machine is reset or a
    // factory is called again, because the assignment frees the earlier machine. A cone machine
    // accepts a null product, so tests start it with GiveProduct(nullptr).
    MachineTimeBased* coneMachine() {
        machine = std::make_unique<MachineTimeBased>(testScreen(), MACHINE_CONE_1, 42, 139);
        for (enIngredientType cone : {INGREDIENT_CONE_1, INGREDIENT_CONE_2})
            machine->addIngredientOption(cone);
        return machine.get();
    }
    // Same borrowing rule as coneMachine, but this machine must be given a product ending in a
    // cone before it is started.
    MachineTimeBased* scoopMachine() {
        machine = std::make_unique<MachineTimeBased>(testScreen(), MACHINE_SCOOP_1, 277, 139);
        for (enIngredientType scoop : {INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2})
            machine->addIngredientOption(scoop);
        return machine.get();
    }
    static void runUpdates(MachineTimeBased* m, int updates) {
        for (int i = 0; i < updates; i++)
            m->update();
    }
    // Counts visible flags, not pixels, so it works without drawing. With one shape per
    // ingredient, the count tells how much of the product is on show.
    static int visibleShapes(MachineTimeBased* m) {
        int visible = 0;
        for (int i = 0; i < PRODUCT_NUM_SHAPES; i++)
            visible += m->productShapes[i].visible ? 1 : 0;
        return visible;
    }

    // Sole owner of the machine under test; resetting it is how a test observes the machine's
    // destruction.
    std::unique_ptr<MachineTimeBased> machine;
};

TEST_F(MachineTimeBasedTest, ConeMachineTakesNothingAndStaysEmptyUntilStarted) {
    MachineTimeBased* m = coneMachine();
    // For a cone machine null is the valid input: taken is true although there is nothing to hold,
    // so the machine still counts as empty until the start call creates the product.
    Handover answer = m->GiveProduct(nullptr);
    EXPECT_TRUE(answer.taken);
    EXPECT_EQ(answer.returned, nullptr);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(visibleShapes(m), 0);
    m->StartProcessProduct(INGREDIENT_CONE_2);
    EXPECT_FALSE(m->IsEmpty());
    EXPECT_TRUE(m->IsWorking());
    EXPECT_EQ(visibleShapes(m), 0) << "the new cone shows only when baked";
}

TEST_F(MachineTimeBasedTest, WorksForExactlyEightyUpdatesAndIsDoneOnTheEightyFirst) {
    MachineTimeBased* m = coneMachine();
    ASSERT_TRUE(m->GiveProduct(nullptr).taken);
    m->StartProcessProduct(INGREDIENT_CONE_1);
    // The first update shows timer frame 0 and each of the 8 later frames comes 10 updates after
    // the one before, so the last appears on update 1 + 8 * 10 = 81. Updates 1 to 80 must
    // therefore all report working.
    for (int update = 1; update <= 80; update++) {
        m->update();
        ASSERT_TRUE(m->IsWorking()) << "update " << update;
        ASSERT_FALSE(m->progressbar->IsDone()) << "update " << update;
    }
    m->update();
    EXPECT_FALSE(m->IsWorking());
    EXPECT_TRUE(m->progressbar->IsDone());
    EXPECT_TRUE(spriteShows(*m->progressbar->sprite, "assets/osd/timer8.bmp"));
}

TEST_F(MachineTimeBasedTest, BakedConeShowsBelowTheTimerIcon) {
    MachineTimeBased* m = coneMachine();
    ASSERT_TRUE(m->GiveProduct(nullptr).taken);
    m->StartProcessProduct(INGREDIENT_CONE_2);
    runUpdates(m, 81);
    EXPECT_EQ(visibleShapes(m), 1);
    // The cone machine's timer is at (x + 10, y - 16); the product 10 pixels below it.
    EXPECT_EQ(m->progressbar->x, 52);
    // With the machine at (42, 139), the timer is at 42 + 10 = 52 and 139 - 16 = 123, which puts
    // the product at y 123 + 10 = 133.
    EXPECT_EQ(m->progressbar->y, 123);
    EXPECT_EQ(m->productShapes[0].x, 52);
    EXPECT_EQ(m->productShapes[0].y, 133);
    EXPECT_TRUE(spriteShows(m->productShapes[0], "assets/osd/ingredient_1_2.bmp"));
}

// A refusal is the giver's to see: the product comes back, and nothing comes back for nothing.
TEST_F(MachineTimeBasedTest, ScoopMachineRefusesNothingAndAnythingNotEndingInACone) {
    MachineTimeBased* m = scoopMachine();
    EXPECT_FALSE(m->GiveProduct(nullptr).taken);
    EXPECT_TRUE(m->IsEmpty());
    // Two different ways to have no cone on top: a product with no ingredients, and one whose cone
    // is already covered by a scoop. The second shows that the last ingredient decides, not
    // whether a cone is present.
    for (const Ingredients& refused :
         {Ingredients{}, Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}}) {
        auto product = countedProduct();
        for (enIngredientType ingredient : refused)
            product->AddIngredient(ingredient);
        // The address is noted before the move empties product, so identity can be checked
        // afterwards.
        Product* given = product.get();
        Handover answer = m->GiveProduct(std::move(product));
        EXPECT_FALSE(answer.taken);
        EXPECT_EQ(answer.returned.get(), given) << "the same product comes back";
        EXPECT_TRUE(m->IsEmpty());
        EXPECT_EQ(visibleShapes(m), 0);
    }
}

TEST_F(MachineTimeBasedTest, ScoopMachineShowsTheConeWhileWorkingAndTheScoopWhenDone) {
    MachineTimeBased* m = scoopMachine();
    auto product = countedProduct({INGREDIENT_CONE_1});
    Product* cone = product.get();
    Handover answer = m->GiveProduct(std::move(product));
    EXPECT_TRUE(answer.taken);
    EXPECT_EQ(answer.returned, nullptr);
    EXPECT_FALSE(m->IsEmpty());
    EXPECT_EQ(visibleShapes(m), 1);
    // The scoop machine's timer is at (x - 10, y - 16).
    EXPECT_EQ(m->productShapes[0].x, 267);
    EXPECT_EQ(m->productShapes[0].y, 133);
    m->StartProcessProduct(INGREDIENT_SCOOP_2);
    // One update short of the end the scoop must still be hidden, so only the cone shows; the 81st
    // update then reveals it as shape 1.
    runUpdates(m, 80);
    EXPECT_EQ(visibleShapes(m), 1);
    m->update();
    EXPECT_EQ(visibleShapes(m), 2);
    EXPECT_TRUE(spriteShows(m->productShapes[1], "assets/osd/ingredient_2_2.bmp"));
    std::unique_ptr<Product> made = m->GetProduct();
    // The machine adds to the product it was given instead of making a new one, so the address is
    // unchanged and the scoop is appended after the cone.
    EXPECT_EQ(made.get(), cone);
    EXPECT_EQ(made->GetList(), (Ingredients{INGREDIENT_CONE_1, INGREDIENT_SCOOP_2}));
}

TEST_F(MachineTimeBasedTest, TwoScoopsGoOnSecondFirst) {
    MachineTimeBased* m = scoopMachine();
    ASSERT_TRUE(m->GiveProduct(countedProduct({INGREDIENT_DOUBLE_CONE_1})).taken);
    // The arguments land in reverse: the second scoop is appended first. The list is checked
    // before any update, so both scoops are already in the product while the machine is still
    // working.
    m->StartAddTwoScoops(INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2);
    EXPECT_EQ(m->product->GetList(),
              (Ingredients{INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_2, INGREDIENT_SCOOP_1}));
    runUpdates(m, 81);
    EXPECT_FALSE(m->IsWorking());
    EXPECT_EQ(visibleShapes(m), 3);
}

TEST_F(MachineTimeBasedTest, TakingTheProductOutEmptiesAndHidesEverything) {
    MachineTimeBased* m = coneMachine();
    ASSERT_TRUE(m->GiveProduct(nullptr).taken);
    m->StartProcessProduct(INGREDIENT_CONE_1);
    runUpdates(m, 81);
    std::unique_ptr<Product> made = m->GetProduct();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetList(), (Ingredients{INGREDIENT_CONE_1}));
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(visibleShapes(m), 0);
    EXPECT_FALSE(m->progressbar->sprite->visible);
    // The first GetProduct moved the product out, so a second call has nothing left to give and
    // must return null.
    EXPECT_EQ(m->GetProduct(), nullptr) << "handed over only once";
}

TEST_F(MachineTimeBasedTest, EmptyMachineHandsOutNothing) {
    MachineTimeBased* m = scoopMachine();
    EXPECT_EQ(m->GetProduct(), nullptr);
    EXPECT_EQ(visibleShapes(m), 0);
    EXPECT_FALSE(m->progressbar->sprite->visible);
}

TEST_F(MachineTimeBasedTest, LastTimerFrameStaysDrawnUntilTheProductIsTakenOut) {
    SDL_Surface* screen = testScreen();
    MachineTimeBased* m = coneMachine();
    ASSERT_TRUE(m->GiveProduct(nullptr).taken);
    m->StartProcessProduct(INGREDIENT_CONE_1);
    // Far more than the 81 updates needed, to show that a finished machine keeps its last frame
    // however long the product waits.
    runUpdates(m, 200);
    SDL_FillRect(screen, nullptr, 0);
    m->draw();
    // The timer is at (52, 123); its upper rows are clear of the cone standing below it.
    EXPECT_EQ(pixelAt(screen, 52, 118), standAssetColour("assets/osd/timer8.bmp"));
    // The returned product is dropped at once; the call matters here for hiding the timer and the
    // shapes before the next draw.
    m->GetProduct();
    SDL_FillRect(screen, nullptr, 0);
    m->draw();
    EXPECT_EQ(pixelAt(screen, 52, 118), testcolour::BLACK);
}

TEST_F(MachineTimeBasedTest, AMachineFreesTheProductItHolds) {
    // The live count is shared by the whole test program, so the test compares with its value on
    // entry instead of assuming zero.
    int before = CountedProduct::live;
    MachineTimeBased* m = scoopMachine();
    ASSERT_TRUE(m->GiveProduct(countedProduct({INGREDIENT_CONE_1})).taken);
    EXPECT_EQ(CountedProduct::live, before + 1);
    // Destroys the machine with the product still inside, which leaves m dangling from here on.
    machine.reset();
    EXPECT_EQ(CountedProduct::live, before);
}

TEST_F(MachineTimeBasedTest, StartsAsAnEmptyIdleActor) {
    MachineTimeBased* m = coneMachine();
    EXPECT_EQ(m->actorType, ACTOR_TYPE_MACHINE_TIME_BASED);
    EXPECT_EQ(m->machineType, MACHINE_CONE_1);
    EXPECT_FALSE(m->locked);
    EXPECT_FALSE(m->finished);
    // This is the length of one timer frame in updates, not of the whole job; the 81-update total
    // used in the other tests follows from it.
    EXPECT_EQ(m->processDuration, 10);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_FALSE(m->IsWorking());
    EXPECT_EQ(m->highlighted, 0);
}

} // namespace
