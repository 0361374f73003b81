/*
 * Drives a single Customer update by update through arriving, waiting, ordering, being served or
 * refused, and leaving, and checks its state, mood countdown, sounds and drawn pixels. The fixture
 * owns the customer and the level data; arrive() or settled() must come before run(), and
 * TakeOrder() before madeToOrder(), which copies the customer's order. Expected times are exact
 * counts of updates, so a change of one update in a delay shows up here. The last tests cover
 * where the speech bubble stands and the number of mood stages the constructor accepts.
 */
#include "countedproduct.h"
#include "stand/customer.h"
#include "standins.h"
#include "testsupport.h"

#include <memory>
#include <vector>

namespace {

using Ingredients = std::vector<enIngredientType>;

// Updates from creation until the customer waits to order.
constexpr int ARRIVAL_UPDATES = 12;
// Length of one mood stage: the 45 that arrive() passes to the constructor times 25 updates, which
// is 1125.
constexpr int STAGE_FRAMES = 45 * 25;

// A customer's life is the game's clock of pressure: it must settle in, wait its patience out
// stage by stage, be cheered by a taken order, pay exactly for what it ordered and then leave.
class CustomerTest : public StandSoundTest {
  protected:
    // The base class goes first, since arrive() needs the sound player it provides.
    void SetUp() override {
        StandSoundTest::SetUp();
        leveldata = std::make_unique<Leveldata>(0);
    }
    // The customer holds a plain pointer to the sound player, so it must go before the base class
    // tears down.
    void TearDown() override {
        customer.reset();
        leveldata.reset();
        StandSoundTest::TearDown();
    }

    // Replaces the fixture's customer, so a pointer from an earlier call dangles afterwards. The
    // caller gets a pointer without ownership.
    Customer* arrive(int x = 126, CustomerType look = CUSTOMER_TYPE_2) {
        customer = std::make_unique<Customer>(look, testScreen(), soundplayer.get(), x, 82, 45, 3);
        return customer.get();
    }
    // Returns a customer at the start of its wait to order, with the whole first stage of 1125
    // updates still ahead.
    Customer* settled() {
        Customer* c = arrive();
        run(ARRIVAL_UPDATES);
        return c;
    }
    // Updates the fixture's current customer, whichever pointer the test holds.
    void run(int updates) {
        for (int i = 0; i < updates; i++)
            customer->update();
    }
    // A product made to the customer's order, with the extra on top if asked.
    std::unique_ptr<Product> madeToOrder(bool withExtra) {
        // Needs an order already taken, as the ingredients are read from it in their order.
        auto product = countedProduct();
        for (enIngredientType ingredient : customer->order->GetList())
            product->AddIngredient(ingredient);
        if (withExtra)
            product->AddIngredient(INGREDIENT_EXTRA_1);
        return product;
    }
    // The names fit CUSTOMER_TYPE_2, the default look of arrive(); a test with another look can't
    // use them.
    std::string bodyBitmap(const char* mood) {
        return "assets/osd/customer2_" + std::string(mood) + ".bmp";
    }

    std::unique_ptr<Leveldata> leveldata;
    std::unique_ptr<Customer> customer;
};

// The twelfth update ends the arrival but takes nothing from the patience: the countdown still
// stands at 1125 after it.
TEST_F(CustomerTest, SettlesInForTwelveUpdatesBeforePatienceRuns) {
    Customer* c = arrive();
    EXPECT_EQ(c->actorType, ACTOR_TYPE_CUSTOMER);
    EXPECT_EQ(c->moodCountdown, STAGE_FRAMES);
    run(ARRIVAL_UPDATES - 1);
    EXPECT_EQ(c->state, CUSTOMER_ARRIVING);
    run(1);
    EXPECT_EQ(c->state, CUSTOMER_WAITING_TO_ORDER);
    EXPECT_EQ(c->delayCounter, 0);
    EXPECT_EQ(c->moodCountdown, STAGE_FRAMES);
}

// Three stages of 1125 make 3375 updates in all. The mood drops on the last update of a stage, and
// the countdown is refilled in that same update. Once patience is out, one update locks the
// customer and thirteen more finish it.
TEST_F(CustomerTest, PatienceSinksStageByStageAndTheCustomerLeavesUnpaid) {
    Customer* c = settled();
    EXPECT_TRUE(spriteShows(*c->bodySprite, bodyBitmap("happy")));
    run(STAGE_FRAMES - 1);
    EXPECT_EQ(c->mood, MOOD_HAPPY);
    run(1);
    EXPECT_EQ(c->mood, MOOD_NORMAL);
    EXPECT_EQ(c->moodCountdown, STAGE_FRAMES);
    EXPECT_TRUE(spriteShows(*c->bodySprite, bodyBitmap("normal")));
    run(STAGE_FRAMES);
    EXPECT_EQ(c->mood, MOOD_ANGRY);
    EXPECT_TRUE(spriteShows(*c->bodySprite, bodyBitmap("angry")));
    run(STAGE_FRAMES - 1);
    EXPECT_EQ(c->state, CUSTOMER_WAITING_TO_ORDER);
    // Forgets the effects played so far, so that the comparison below sees just the one for
    // leaving.
    clearPlaying();
    run(1);
    EXPECT_EQ(c->state, CUSTOMER_TO_LEAVE);
    EXPECT_EQ(playingEffects(), std::vector<int>{SFX_CUSTOMER_LEAVES});
    EXPECT_FALSE(c->locked);
    run(1);
    EXPECT_TRUE(c->locked);
    EXPECT_EQ(c->state, CUSTOMER_LEAVING);
    run(12);
    EXPECT_FALSE(c->finished);
    run(1);
    EXPECT_TRUE(c->finished);
}

TEST_F(CustomerTest, TakingTheOrderShowsItAndLengthensAHappyStage) {
    Customer* c = settled();
    run(STAGE_FRAMES - 100);
    ASSERT_EQ(c->moodCountdown, 100);
    clearPlaying();
    c->TakeOrder(leveldata.get());
    EXPECT_TRUE(c->HasOrdered());
    EXPECT_EQ(c->state, CUSTOMER_WAITING_FOR_PRODUCT);
    EXPECT_EQ(c->mood, MOOD_HAPPY);
    // A happy customer has no better mood to go to, so a full stage is added to what is left: 100
    // + 1125 = 1225.
    EXPECT_EQ(c->moodCountdown, 1225);
    EXPECT_TRUE(c->bubbleSprite->visible);
    EXPECT_EQ(playingEffects(), std::vector<int>{SFX_TAKE_ORDER_SHORTER});

    // Level 0 orders a plain cone with one scoop.
    Ingredients order = c->order->GetList();
    // An assertion rather than an expectation, since the lines below index the list and must not
    // run on a shorter one.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_TRUE(order[0] == INGREDIENT_CONE_1 || order[0] == INGREDIENT_CONE_2);
    EXPECT_TRUE(order[1] == INGREDIENT_SCOOP_1 || order[1] == INGREDIENT_SCOOP_2);
    // Two icons centred over the bubble, 56 above the feet: x 118 - 13 = 105.
    EXPECT_TRUE(c->orderShapes[0].visible);
    EXPECT_TRUE(c->orderShapes[1].visible);
    EXPECT_FALSE(c->orderShapes[2].visible);
    // The bubble of a customer at 126 stands at 126 - 8 = 118. The icons are 13 apart, and their y
    // is 82 - 56 = 26.
    EXPECT_EQ(c->orderShapes[0].x, 105);
    EXPECT_EQ(c->orderShapes[1].x, 118);
    EXPECT_EQ(c->orderShapes[0].y, 26);
}

TEST_F(CustomerTest, AnAngryCustomerCheersUpToNormalWithTheSameFramesLeft) {
    Customer* c = settled();
    // Two full stages and 300 updates of the third leave 1125 - 300 = 825 on the angry countdown.
    run(2 * STAGE_FRAMES + 300);
    ASSERT_EQ(c->mood, MOOD_ANGRY);
    int left = c->moodCountdown;
    c->TakeOrder(leveldata.get());
    EXPECT_EQ(c->mood, MOOD_NORMAL);
    EXPECT_EQ(c->moodCountdown, left);
    EXPECT_TRUE(spriteShows(*c->bodySprite, bodyBitmap("normal")));
    // The mood goes up but the countdown is kept, so after those 825 updates the customer is angry
    // again, this time with a full stage.
    run(left);
    EXPECT_EQ(c->mood, MOOD_ANGRY);
    EXPECT_EQ(c->moodCountdown, STAGE_FRAMES);
}

TEST_F(CustomerTest, ANormalCustomerCheersUpToHappy) {
    Customer* c = settled();
    run(STAGE_FRAMES + 10);
    ASSERT_EQ(c->mood, MOOD_NORMAL);
    c->TakeOrder(leveldata.get());
    EXPECT_EQ(c->mood, MOOD_HAPPY);
    // Ten updates of the normal stage are gone, and the better mood carries on with the remaining
    // 1115.
    EXPECT_EQ(c->moodCountdown, STAGE_FRAMES - 10);
    EXPECT_TRUE(spriteShows(*c->bodySprite, bodyBitmap("happy")));
}

// A repeated call must change nothing; otherwise more clicks on a customer would keep buying
// patience.
TEST_F(CustomerTest, TheOrderIsTakenOnlyOnce) {
    Customer* c = settled();
    c->TakeOrder(leveldata.get());
    Product* order = c->order.get();
    int left = c->moodCountdown;
    clearPlaying();
    c->TakeOrder(leveldata.get());
    EXPECT_EQ(c->order.get(), order);
    EXPECT_EQ(c->moodCountdown, left);
    EXPECT_TRUE(playingEffects().empty());
}

// Taking the order skips the wait to order, so the patience countdown and the arrival delay run
// side by side. The 3 + 1 + 8 updates make up the 12 of the arrival.
TEST_F(CustomerTest, AnOrderTakenWhileArrivingStartsThePatienceAtOnce) {
    Customer* c = arrive();
    run(3);
    c->TakeOrder(leveldata.get());
    EXPECT_EQ(c->state, CUSTOMER_WAITING_FOR_PRODUCT);
    int left = c->moodCountdown;
    run(1);
    EXPECT_EQ(c->moodCountdown, left - 1);
    run(8);
    EXPECT_EQ(c->delayCounter, 0) << "the arrival delay still runs out";
}

TEST_F(CustomerTest, PaysForTheOrderAndLeaves) {
    Customer* c = settled();
    c->TakeOrder(leveldata.get());
    // The tip starts at 7 so that the 0 expected below must have been written by GiveProduct().
    int payment = 0, tip = 7;
    clearPlaying();
    // Counted before the product is made, so an equal count afterwards shows that the product was
    // destroyed and not kept by the customer.
    int live = CountedProduct::live;
    Handover answer = c->GiveProduct(madeToOrder(false), &payment, &tip);
    EXPECT_TRUE(answer.taken);
    EXPECT_EQ(answer.returned, nullptr);
    EXPECT_EQ(CountedProduct::live, live) << "the product served leaves play";
    EXPECT_EQ(payment, 2);
    EXPECT_EQ(tip, 0);
    EXPECT_EQ(c->state, CUSTOMER_TO_LEAVE);
    EXPECT_EQ(playingEffects(), std::vector<int>{SFX_SERVED_CORRECTLY});
    // Leaving after a sale takes the same 1 + 12 + 1 updates as leaving out of patience.
    run(1);
    EXPECT_TRUE(c->locked);
    run(12);
    EXPECT_FALSE(c->finished);
    run(1);
    EXPECT_TRUE(c->finished);
}

// The product need not equal the order exactly: the extra on top is accepted, the price stays at 2
// and the tip becomes 1.
TEST_F(CustomerTest, TheExtraOnTopEarnsATipButNoPrice) {
    Customer* c = settled();
    c->TakeOrder(leveldata.get());
    int payment = 0, tip = 0;
    EXPECT_TRUE(c->GiveProduct(madeToOrder(true), &payment, &tip).taken);
    EXPECT_EQ(payment, 2);
    EXPECT_EQ(tip, 1);
}

TEST_F(CustomerTest, AWrongProductIsRefusedAndTheCustomerWaitsOn) {
    Customer* c = settled();
    // Five updates into the normal stage, the order lifts the mood to happy, so a refusal that
    // lowered it would be noticed.
    run(STAGE_FRAMES + 5);
    c->TakeOrder(leveldata.get());
    int mood = c->mood;
    // A level 0 order is a cone and one scoop, so a double cone with two scoops can never match
    // it.
    auto wrong = countedProduct({INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_4});
    // The address is taken now because the pointer is moved into the call below.
    Product* given = wrong.get();
    int payment = 0, tip = 7;
    clearPlaying();
    Handover answer = c->GiveProduct(std::move(wrong), &payment, &tip);
    EXPECT_FALSE(answer.taken);
    EXPECT_EQ(answer.returned.get(), given) << "the refused product comes back";
    // A refusal writes -1 as the payment and leaves the tip as it was, so a caller must look at
    // taken before it uses either.
    EXPECT_EQ(payment, -1);
    EXPECT_EQ(tip, 7);
    EXPECT_EQ(c->state, CUSTOMER_WAITING_FOR_PRODUCT);
    EXPECT_EQ(c->mood, mood);
    EXPECT_EQ(playingEffects(), std::vector<int>{SFX_SERVED_WRONG});
}

// The customer is still waiting to order and has nothing to compare with, yet the product must
// come back to the caller just as a wrong one does.
TEST_F(CustomerTest, WithoutAnOrderEveryProductIsRefused) {
    Customer* c = settled();
    int payment = 0, tip = 0;
    Handover answer =
        c->GiveProduct(countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1}), &payment, &tip);
    EXPECT_FALSE(answer.taken);
    EXPECT_NE(answer.returned, nullptr);
    EXPECT_EQ(payment, -1);
}

TEST_F(CustomerTest, TheHighlightGlowsBehindTheBodyOnlyWhileSelected) {
    SDL_Surface* screen = testScreen();
    Customer* c = settled();
    const Rgb body = standAssetColour(bodyBitmap("happy"));
    const Rgb glow = standAssetColour("assets/osd/customer2_highlight.bmp");
    // The glow is one pixel wider than the body each side: x 110..141 against 111..140.
    SDL_FillRect(screen, nullptr, 0);
    c->draw();
    EXPECT_EQ(pixelAt(screen, 110, 70), testcolour::BLACK);
    c->highlight();
    c->draw();
    // Column 110 belongs to the glow alone, while 126 is covered by both bitmaps, so the body
    // colour there shows that the glow is drawn first.
    EXPECT_EQ(pixelAt(screen, 110, 70), glow);
    EXPECT_EQ(pixelAt(screen, 126, 70), body);
    c->dehighlight();
    // The flag is checked instead of a pixel, because the screen still holds the glow drawn above.
    EXPECT_FALSE(c->highlightSprite->visible);
}

// With the sound off a refused product must still be seen: a cross over the order and a shake
// of the head for about half a second, and the customer waits on as before.
TEST_F(CustomerTest, ARefusedProductShowsACrossOverTheOrderForHalfASecond) {
    SDL_Surface* screen = testScreen();
    Customer* c = settled();
    c->TakeOrder(leveldata.get());
    const Rgb cross = standAssetColour("assets/osd/customer_refused.bmp");
    int payment = 0, tip = 0;
    // A cone without its scoop is not what was ordered, so this is refused. The result is kept
    // because it owns the returned product.
    Handover back = c->GiveProduct(countedProduct({INGREDIENT_CONE_1}), &payment, &tip);
    for (int frame = 0; frame < 14; frame++) {
        c->update();
        // Clearing before each draw makes sure that the cross seen belongs to this frame.
        SDL_FillRect(screen, nullptr, 0);
        c->draw();
        ASSERT_EQ(pixelAt(screen, 118, 28), cross) << "frame " << frame;
        ASSERT_NE(c->bodySprite->x, 126) << "the head shakes, frame " << frame;
    }
    // The fifteenth update after the refusal takes the cross away and puts the body and its
    // highlight back at 126.
    c->update();
    SDL_FillRect(screen, nullptr, 0);
    c->draw();
    EXPECT_FALSE(pixelAt(screen, 118, 28) == cross);
    EXPECT_EQ(c->bodySprite->x, 126) << "the customer stands still again";
    EXPECT_EQ(c->highlightSprite->x, 126);
    EXPECT_EQ(c->state, CUSTOMER_WAITING_FOR_PRODUCT);
}

// A second refusal while the first still shows shows for the whole time again.
TEST_F(CustomerTest, ASecondRefusalShowsForTheWholeTimeAgain) {
    Customer* c = settled();
    c->TakeOrder(leveldata.get());
    int payment = 0, tip = 0;
    Handover first = c->GiveProduct(countedProduct({INGREDIENT_CONE_1}), &payment, &tip);
    run(10);
    Handover second = c->GiveProduct(countedProduct({INGREDIENT_CONE_2}), &payment, &tip);
    // Without a fresh start the cross would go on the fifteenth update after the first refusal,
    // five after the second. It must last through these fourteen instead.
    run(14);
    EXPECT_TRUE(c->refusalSprite->visible);
    run(1);
    EXPECT_FALSE(c->refusalSprite->visible);
}

// A sale lost must be seen as lost: the storm cloud hangs over the customer from the update its
// patience runs out until it is gone. A paying customer never shows it, nor the cross.
TEST_F(CustomerTest, OnlyACustomerOutOfPatienceLeavesUnderAStormCloud) {
    SDL_Surface* screen = testScreen();
    const Rgb cloud = standAssetColour("assets/osd/customer_storm.bmp");
    Customer* c = settled();
    // One update short of the end of the third stage: 3 * 1125 - 1 = 3374.
    run(3 * STAGE_FRAMES - 1);
    EXPECT_FALSE(c->stormSprite->visible);
    run(1);
    ASSERT_EQ(c->state, CUSTOMER_TO_LEAVE);
    // Drawing comes before the update, so the first pass sees the very update in which patience
    // ran out, and the fourteenth update finishes the customer.
    for (int frame = 0; frame < 14; frame++) {
        SDL_FillRect(screen, nullptr, 0);
        c->draw();
        ASSERT_EQ(pixelAt(screen, 126, 29), cloud) << "frame " << frame;
        run(1);
    }
    EXPECT_TRUE(c->finished);

    // This replaces the fixture's customer, so c must not be used from here on.
    Customer* paid = settled();
    paid->TakeOrder(leveldata.get());
    int payment = 0, tip = 0;
    ASSERT_TRUE(paid->GiveProduct(madeToOrder(false), &payment, &tip).taken);
    for (int frame = 0; frame < 14; frame++) {
        EXPECT_FALSE(paid->stormSprite->visible);
        EXPECT_FALSE(paid->refusalSprite->visible);
        run(1);
    }
    EXPECT_TRUE(paid->finished);
}

// The offset is counted from the customer's x to the bubble's x.
struct BubbleCase {
    int x;
    const char* bitmap;
    int offset;
};

class CustomerBubbles : public CustomerTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(CustomerBubbles, SideFollowsTheCustomersPlace) {
    Customer* c = arrive(GetParam().x);
    EXPECT_TRUE(spriteShows(*c->bubbleSprite, GetParam().bitmap));
    EXPECT_EQ(c->bubbleSprite->x, GetParam().x + GetParam().offset);
    EXPECT_EQ(c->bubbleSprite->y, 82 - 40);
    // The bubble is placed from the start but stays hidden until an order is taken.
    EXPECT_FALSE(c->bubbleSprite->visible);
}

// The cases stand on both sides of each border: 95 and 96, 159 and 160, 200 and 201. The offset
// grows from 8 to 22 towards either edge, and the bitmap changes sides at 160.
INSTANTIATE_TEST_SUITE_P(
    Places, CustomerBubbles,
    ::testing::Values(BubbleCase{70, "assets/osd/speech_bubble_left_1.bmp", -22},
                      BubbleCase{95, "assets/osd/speech_bubble_left_1.bmp", -22},
                      BubbleCase{96, "assets/osd/speech_bubble_left_1.bmp", -8},
                      BubbleCase{159, "assets/osd/speech_bubble_left_1.bmp", -8},
                      BubbleCase{160, "assets/osd/speech_bubble_right_1.bmp", 8},
                      BubbleCase{200, "assets/osd/speech_bubble_right_1.bmp", 8},
                      BubbleCase{201, "assets/osd/speech_bubble_right_1.bmp", 22},
                      BubbleCase{237, "assets/osd/speech_bubble_right_1.bmp", 22}));

// GoogleTest runs suites whose names end in DeathTest before the others, which keeps their child
// processes clear of what other tests start.
class CustomerDeathTest : public CustomerTest {};

// The last argument is 2 where arrive() passes 3. The constructor runs in a child process, which
// must die with the failed condition in its error output.
TEST_F(CustomerDeathTest, ThreeMoodStagesAreRequired) {
    EXPECT_DEATH(Customer(CUSTOMER_TYPE_1, testScreen(), soundplayer.get(), 70, 82, 45, 2),
                 "patienceCount == 3");
}

} // namespace
