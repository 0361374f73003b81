/*
 * Exercises the selector panel: four option arms, a product stack in the middle and a condition
 * that says which arm is chosen. SetOptions fills the arms, SetProduct takes ownership of the
 * product, and GetProduct hands it back and hides the stack. ShowAddedIngredient changes only the
 * sprites, so a choice can be previewed without altering the product. A changed condition reaches
 * the background bitmap through Update, and drawing needs Show first.
 */
#include "countedproduct.h"
#include "stand/selector.h"
#include "standins.h"
#include "testsupport.h"

#include <memory>
#include <vector>

namespace {

using Ingredients = std::vector<enIngredientType>;

// The selector is where the seller picks cones, scoops and toppings: every option must sit on
// the arm its key reaches, and the product shown must be the one in work or its preview.
class SelectorTest : public StandAssetsTest {
  protected:
    // The base set-up has to run first, since the selector loads its bitmaps while it is being
    // constructed.
    void SetUp() override {
        StandAssetsTest::SetUp();
        // Made inside the stand-in folder, where its panel bitmap is.
        selector = std::make_unique<Selector>(testScreen());
    }
    // Releases the selector before the base class takes down the surroundings it was built in, the
    // reverse of SetUp.
    void TearDown() override {
        selector.reset();
        StandAssetsTest::TearDown();
    }

    std::unique_ptr<Selector> selector;
};

TEST_F(SelectorTest, StartsClosedWithNothingChosen) {
    EXPECT_FALSE(selector->pBackground->visible);
    EXPECT_EQ(selector->GetCondition(), SELECTOR_NONE);
    EXPECT_EQ(selector->pProduct, nullptr);
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        EXPECT_EQ(selector->options[slot], INGREDIENT_NONE);
        EXPECT_FALSE(selector->pOptionSprites[slot]->visible);
    }
}

TEST_F(SelectorTest, OptionsGoLeftRightUpDownInOrder) {
    // The arms are laid out around (160, 145) at a distance of 21 pixels: left is x 160 - 21 =
    // 139, right 181, up y 124 and down 166.
    selector->SetOptions(
        {INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2, INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_4});
    const struct {
        int x, y;
        const char* bitmap;
    } arms[SELECTOR_SLOTS] = {{139, 145, "assets/osd/ingredient_2_1.bmp"},
                              {181, 145, "assets/osd/ingredient_2_2.bmp"},
                              {160, 124, "assets/osd/ingredient_2_3.bmp"},
                              {160, 166, "assets/osd/ingredient_2_4.bmp"}};
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        // Adding the slot number relies on the scoop enumerators being consecutive and on the
        // slots being numbered left, right, up, down.
        EXPECT_EQ(selector->options[slot], INGREDIENT_SCOOP_1 + slot);
        EXPECT_TRUE(selector->pOptionSprites[slot]->visible);
        EXPECT_EQ(selector->pOptionSprites[slot]->x, arms[slot].x);
        EXPECT_EQ(selector->pOptionSprites[slot]->y, arms[slot].y);
        EXPECT_TRUE(spriteShows(*selector->pOptionSprites[slot], arms[slot].bitmap));
    }
}

TEST_F(SelectorTest, TwoOptionsFillOnlyLeftAndRight) {
    selector->SetOptions({INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2});
    // A second call replaces the earlier options instead of adding to them; otherwise the cones
    // would land on the up and down arms.
    selector->SetOptions({INGREDIENT_CONE_1, INGREDIENT_CONE_2});
    EXPECT_EQ(selector->options[SELECTOR_SLOT_LEFT], INGREDIENT_CONE_1);
    EXPECT_EQ(selector->options[SELECTOR_SLOT_RIGHT], INGREDIENT_CONE_2);
    for (int slot : {SELECTOR_SLOT_UP, SELECTOR_SLOT_DOWN}) {
        EXPECT_EQ(selector->options[slot], INGREDIENT_NONE);
        EXPECT_FALSE(selector->pOptionSprites[slot]->visible);
    }
}

TEST_F(SelectorTest, ASingleOptionIsNoChoice) {
    selector->SetOptions({INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2});
    testing::internal::CaptureStdout();
    // One option clears the arms just as an empty list does, so the scoops set before must vanish.
    // It also prints nothing, whereas the empty list in the next test does print its message.
    selector->SetOptions({INGREDIENT_EXTRA_1});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        EXPECT_EQ(selector->options[slot], INGREDIENT_NONE);
        EXPECT_FALSE(selector->pOptionSprites[slot]->visible);
    }
}

TEST_F(SelectorTest, NoOptionsLeaveEveryArmEmpty) {
    testing::internal::CaptureStdout();
    selector->SetOptions({});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "populating Selector options...\n");
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++)
        EXPECT_EQ(selector->options[slot], INGREDIENT_NONE);
}

TEST_F(SelectorTest, HoldsTheProductAndHandsItBack) {
    auto product = countedProduct({INGREDIENT_CONE_1, INGREDIENT_SCOOP_1});
    Product* given = product.get();
    selector->SetProduct(std::move(product));
    EXPECT_TRUE(selector->pProductSprites[0].visible);
    EXPECT_EQ(selector->pProductSprites[0].x, 160);
    EXPECT_EQ(selector->pProductSprites[0].y, 157);
    EXPECT_TRUE(spriteShows(selector->pProductSprites[1], "assets/osd/ingredient_2_1.bmp"));
    EXPECT_FALSE(selector->pProductSprites[2].visible);
    // The returned unique_ptr is a temporary that frees the product at the end of this statement,
    // so given may be compared here but not dereferenced afterwards.
    EXPECT_EQ(selector->GetProduct().get(), given);
    EXPECT_EQ(selector->pProduct, nullptr);
    for (int i = 0; i < PRODUCT_NUM_SHAPES; i++)
        EXPECT_FALSE(selector->pProductSprites[i].visible);
}

TEST_F(SelectorTest, AnEmptySelectorHandsBackNothingAndHidesTheStack) {
    // Null is accepted and leaves the selector empty, so GetProduct afterwards returns null and no
    // shape stays visible.
    selector->SetProduct(nullptr);
    EXPECT_EQ(selector->GetProduct(), nullptr);
    for (int i = 0; i < PRODUCT_NUM_SHAPES; i++)
        EXPECT_FALSE(selector->pProductSprites[i].visible);
}

TEST_F(SelectorTest, PreviewShowsTheFirstScoopBesideTheDoubleConeLeavingTheProductAlone) {
    selector->SetProduct(countedProduct({INGREDIENT_DOUBLE_CONE_1}));
    // The first scoop on a double cone goes to the left half: 6 pixels left of the centre, 160 - 6
    // = 154, and 12 up, 157 - 12 = 145. The list check at the end shows that the scoop was never
    // added to the held product.
    selector->ShowAddedIngredient(INGREDIENT_SCOOP_1);
    EXPECT_EQ(selector->pProductSprites[0].x, 160);
    EXPECT_EQ(selector->pProductSprites[0].y, 157);
    EXPECT_EQ(selector->pProductSprites[1].x, 154);
    EXPECT_EQ(selector->pProductSprites[1].y, 145);
    EXPECT_TRUE(selector->pProductSprites[1].visible);
    EXPECT_TRUE(spriteShows(selector->pProductSprites[1], "assets/osd/ingredient_2_1.bmp"));
    EXPECT_EQ(selector->pProduct->GetList(), (Ingredients{INGREDIENT_DOUBLE_CONE_1}));
}

TEST_F(SelectorTest, UpdateLightsTheArmOfTheCondition) {
    const struct {
        SelectorCondition condition;
        const char* bitmap;
    } cases[] = {{SELECTOR_LEFT, "assets/osd/selector_left.bmp"},
                 {SELECTOR_RIGHT, "assets/osd/selector_right.bmp"},
                 {SELECTOR_UP, "assets/osd/selector_up.bmp"},
                 {SELECTOR_DOWN, "assets/osd/selector_down.bmp"},
                 {SELECTOR_NONE, "assets/osd/selector.bmp"}};
    // SELECTOR_NONE comes last on purpose of the check: the plain panel then has to replace a lit
    // one, not merely be left over from construction.
    for (const auto& c : cases) {
        selector->SetCondition(c.condition);
        EXPECT_EQ(selector->GetCondition(), c.condition);
        selector->Update();
        EXPECT_TRUE(spriteShows(*selector->pBackground, c.bitmap)) << c.bitmap;
    }
}

TEST_F(SelectorTest, DrawsThePanelThenTheOptionsThenTheProduct) {
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    selector->SetOptions({INGREDIENT_CONE_1, INGREDIENT_CONE_2});
    selector->SetProduct(countedProduct({INGREDIENT_CONE_2}));
    selector->Show();
    selector->Draw();
    // The first point lies on bare panel, the second on the left option and the third on the
    // product, whose cone stands on y 157. Seeing the ingredient colours at the last two shows
    // that they were drawn over the panel.
    EXPECT_EQ(pixelAt(screen, 135, 130), standAssetColour("assets/osd/selector.bmp"));
    EXPECT_EQ(pixelAt(screen, 139, 145), standAssetColour("assets/osd/ingredient_1_1.bmp"));
    EXPECT_EQ(pixelAt(screen, 160, 150), standAssetColour("assets/osd/ingredient_1_2.bmp"));

    // Hiding the panel must silence the options and the product too, so the same three points stay
    // black on the cleared screen.
    selector->Hide();
    SDL_FillRect(screen, nullptr, 0);
    selector->Draw();
    EXPECT_EQ(pixelAt(screen, 139, 145), testcolour::BLACK);
    EXPECT_EQ(pixelAt(screen, 160, 150), testcolour::BLACK);
    EXPECT_EQ(pixelAt(screen, 135, 130), testcolour::BLACK);
}

TEST_F(SelectorTest, TheSelectorFreesTheProductItHolds) {
    int before = CountedProduct::live;
    selector->SetProduct(countedProduct({INGREDIENT_CONE_1}));
    EXPECT_EQ(CountedProduct::live, before + 1);
    // Destroys the selector while it still owns the product; TearDown resets the pointer again,
    // which does nothing on an empty unique_ptr.
    selector.reset();
    EXPECT_EQ(CountedProduct::live, before);
}

class SelectorDeathTest : public SelectorTest {};

TEST_F(SelectorDeathTest, ASecondProductIsAProgrammingError) {
    selector->SetProduct(countedProduct({INGREDIENT_CONE_1}));
    // Unlike the player's hands, the selector does not replace what it holds: the first product
    // must leave through GetProduct before another is set. The pattern matches the text of the
    // failed condition.
    EXPECT_DEATH(selector->SetProduct(countedProduct({INGREDIENT_CONE_2})), "!this->pProduct");
}

} // namespace
