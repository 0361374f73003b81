#include "platform/sprite.h"
#include "rules/product.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ingredients = std::vector<int>;

// Where a shape landed and how wide its bitmap is.
struct Placed {
    int x;
    int y;
    int width;
    bool operator==(const Placed& other) const {
        return x == other.x && y == other.y && width == other.width;
    }
};

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << "(" << placed.x << ", " << placed.y << ", w" << placed.width << ")";
}

// Products are drawn from a fixture of known bitmaps: ingredient i is 10 + i pixels wide,
// its wide variant 40 + i, so a sprite's width tells which file it shows.
class ProductLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        testScreen();
        previousDir = std::filesystem::current_path();
        std::string dir = makeTempDir();
        std::filesystem::create_directories(dir + "/assets/osd");
        std::filesystem::current_path(dir);
        for (int i = 0; i < INGREDIENT__COUNT; i++) {
            // The extras share one file: the first of them names it.
            if (!std::filesystem::exists(ingredientGetBitmaps(false)[i]))
                writeFlatBmp(ingredientGetBitmaps(false)[i], 10 + i, 8, {200, 10 * i, 0});
            if (ingredientGetBitmaps(true)[i] != ingredientGetBitmaps(false)[i])
                writeFlatBmp(ingredientGetBitmaps(true)[i], 40 + i, 8, {0, 10 * i, 200});
        }
        for (int i = 0; i < PRODUCT_NUM_SHAPES; i++) {
            owned[i] = std::make_unique<Sprite>();
            shapes[i] = owned[i].get();
        }
    }
    void TearDown() override { std::filesystem::current_path(previousDir); }

    std::vector<Placed> visibleShapes() {
        std::vector<Placed> placed;
        for (Sprite* sprite : shapes)
            if (sprite->visible)
                placed.push_back({sprite->x, sprite->y, sprite->bitmap ? sprite->bitmap->w : 0});
        return placed;
    }

    void layOut(const Ingredients& ingredients, int x, int y) {
        Product product = makeProduct(ingredients);
        testing::internal::CaptureStdout();
        product.SetShapes(shapes, x, y);
        testing::internal::GetCapturedStdout();
    }

    std::filesystem::path previousDir;
    std::unique_ptr<Sprite> owned[PRODUCT_NUM_SHAPES];
    Sprite* shapes[PRODUCT_NUM_SHAPES];
};

TEST_F(ProductLayout, StacksASingleConeOnTheCentreLine) {
    layOut({0, 4, 8, 12, 16}, 100, 200);
    EXPECT_EQ(visibleShapes(),
              (std::vector<Placed>{
                  {100, 200, 10}, {100, 188, 14}, {100, 183, 18}, {100, 178, 22}, {100, 176, 26}}));
    EXPECT_FALSE(shapes[5]->visible);
}

// The scoops of a double cone sit side by side, and what lies on both uses the wide bitmaps.
TEST_F(ProductLayout, PutsDoubleConeScoopsSideBySideUnderWideToppings) {
    layOut({2, 4, 5, 8, 12}, 160, 157);
    EXPECT_EQ(visibleShapes(),
              (std::vector<Placed>{
                  {160, 157, 12}, {154, 145, 14}, {166, 145, 15}, {160, 140, 48}, {160, 135, 22}}));
}

TEST_F(ProductLayout, SecondDoubleConeIsFlatter) {
    layOut({3, 6, 7, 9, 12, 16}, 50, 100);
    EXPECT_EQ(
        visibleShapes(),
        (std::vector<Placed>{
            {50, 100, 13}, {44, 96, 16}, {56, 96, 17}, {50, 91, 49}, {50, 86, 22}, {50, 84, 26}}));
}

TEST_F(ProductLayout, HidesShapesLeftOverFromABiggerProduct) {
    layOut({0, 4, 8, 12, 16}, 100, 200);
    layOut({1}, 30, 40);
    EXPECT_EQ(visibleShapes(), (std::vector<Placed>{{30, 40, 11}}));
}

TEST_F(ProductLayout, DrawsTheStackWhereThePlayerSeesIt) {
    for (Sprite* sprite : shapes)
        sprite->setAlignment(SPRITE_ALIGN_BOTTOM_CENTER);
    layOut({0, 4}, 100, 200);
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    for (Sprite* sprite : shapes)
        sprite->draw(screen);
    // Green tells the ingredient apart: 10 per ingredient number (to the 16-bit screen's
    // precision).
    Rgb cone = pixelAt(screen, 100, 199); // the cone's bottom row
    EXPECT_GT(cone.r, 150);
    EXPECT_NEAR(cone.g, 0, 4);
    EXPECT_NEAR(pixelAt(screen, 100, 187).g, 40, 4); // the scoop's bottom row, 12 pixels up
    EXPECT_EQ(pixelAt(screen, 100, 179).r, 0);       // above the scoop
}

TEST_F(ProductLayout, TracesTheLayoutSteps) {
    Product product = makeProduct({0});
    testing::internal::CaptureStdout();
    product.SetShapes(shapes, 10, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "going to set product shapes in Product::SetShapes()...\n"
              "asserted, number of ingredients: 1\n"
              "in the for loop...\n"
              "setting product shape position...\n"
              "setting shape resource...\n"
              "after first for loop...\n"
              "end of Product::setShapes()\n");
}

// Order icons form a centred row, 13 pixels apart, always with the normal bitmaps.
TEST_F(ProductLayout, CentresOrderIconsInARow) {
    makeProduct({2, 4, 5, 8, 12}).SetOrderShapes(shapes, 100, 50);
    EXPECT_EQ(visibleShapes(),
              (std::vector<Placed>{
                  {68, 50, 12}, {81, 50, 14}, {94, 50, 15}, {107, 50, 18}, {120, 50, 22}}));

    makeProduct({0, 4, 8}).SetOrderShapes(shapes, 100, 50);
    EXPECT_EQ(visibleShapes(), (std::vector<Placed>{{81, 50, 10}, {94, 50, 14}, {107, 50, 18}}));
    for (int k = 3; k < PRODUCT_NUM_SHAPES; k++)
        EXPECT_FALSE(shapes[k]->visible) << k;
}

TEST_F(ProductLayout, EmptyOrderHidesEveryIcon) {
    makeProduct({0, 4, 8}).SetOrderShapes(shapes, 100, 50);
    Product().SetOrderShapes(shapes, 100, 50);
    EXPECT_TRUE(visibleShapes().empty());
}

} // namespace

namespace {

// Owners hand over exactly six sprites; a longer product must not write past them.
TEST(ProductLayoutDeathTest, RefusesMoreIngredientsThanShapes) {
    Product product = makeProduct({2, 4, 5, 8, 12, 16, 16});
    Sprite* shapes[PRODUCT_NUM_SHAPES] = {};
    EXPECT_DEATH(product.SetShapes(shapes, 0, 0), "numIngredients <= PRODUCT_NUM_SHAPES");
    EXPECT_DEATH(product.SetOrderShapes(shapes, 0, 0), "numIngredients <= PRODUCT_NUM_SHAPES");
}

} // namespace
