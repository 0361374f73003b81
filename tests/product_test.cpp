/*
 * Checks how products are built, compared with an order, priced, drawn at random and laid out as
 * sprites. Ingredients are written as plain numbers: make() turns such a list into a product and
 * listOf() turns a product back, so cases stay short literals. The code under test prints traces
 * on standard output, and as only one capture can be open at a time, make() has to run before a
 * test starts its own. Random orders depend on the clock, so tests that draw them pin it and must
 * unpin it afterwards. The layout tests work in a temporary folder with bitmaps of known widths.
 */
#include "product.h"
#include "testsupport.h"
#include "wallclock.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Ingredients = std::vector<int>;

// Adds the ingredients without asking CanAddIngredient first, so a test can also build what the
// machines would refuse, such as {0, 8, 4}. The capture only swallows the trace.
Product make(const Ingredients& ingredients) {
    Product product;
    testing::internal::CaptureStdout();
    for (int ingredient : ingredients)
        product.AddIngredient(static_cast<enIngredientType>(ingredient));
    testing::internal::GetCapturedStdout();
    return product;
}

Ingredients listOf(const Product& product) {
    Ingredients list;
    for (enIngredientType ingredient : product.GetList())
        list.push_back(ingredient);
    return list;
}

// Joins the numbers into a test name: {0, 4, 8} gives "0_4_8". GoogleTest wants names that are
// unique and not empty, hence the word for the empty list, and two cases in one suite cannot use
// the same product.
std::string describe(const Ingredients& ingredients) {
    std::string name;
    for (int ingredient : ingredients)
        name += (name.empty() ? "" : "_") + std::to_string(ingredient);
    return name.empty() ? "empty" : name;
}

TEST(ProductAdd, AppendsInOrderAndTracesTheCountBefore) {
    Product product;
    testing::internal::CaptureStdout();
    product.AddIngredient(INGREDIENT_CONE_2);
    product.AddIngredient(INGREDIENT_SCOOP_3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "adding ingredient of type:1\n"
              "number of ingredients currently in product: 0\n"
              "added ingredient\n"
              "adding ingredient of type:6\n"
              "number of ingredients currently in product: 1\n"
              "added ingredient\n");
    // The enum names count from one within a kind while the values run on across kinds, so CONE_2
    // is 1 and SCOOP_3 is 6.
    EXPECT_EQ(listOf(product), (Ingredients{1, 6}));
}

// The machines build a product in a fixed order: cone, scoop, topping A, topping B, extra.
struct AddCase {
    Ingredients product;
    // Must be in rising order, because the test collects the accepted numbers by counting up.
    std::vector<int> accepted;
};

class ProductCanAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(ProductCanAdd, AcceptsWhatMayFollowTheLastIngredient) {
    Product product = make(GetParam().product);
    std::vector<int> accepted;
    testing::internal::CaptureStdout();
    for (int i = 0; i < INGREDIENT__COUNT; i++)
        if (product.CanAddIngredient(static_cast<enIngredientType>(i)))
            accepted.push_back(i);
    // INGREDIENT_NONE is refused whatever the product holds, even where other ingredients would
    // fit.
    EXPECT_FALSE(product.CanAddIngredient(INGREDIENT_NONE));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(accepted, GetParam().accepted);
}

// Everything that may follow the last scoop: 8 to 11 are topping A, 12 to 15 topping B and 16 to
// 19 extras.
const std::vector<int> TOPPINGS_AND_EXTRAS = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Steps may be skipped but not repeated or taken backwards. After {0, 4} an extra may come at
// once, after topping 11 only topping B or an extra fits, after topping 15 only an extra, and
// after an extra nothing.
INSTANTIATE_TEST_SUITE_P(Rules, ProductCanAdd,
                         ::testing::Values(AddCase{{}, {0, 1, 2, 3}}, AddCase{{1}, {4, 5, 6, 7}},
                                           AddCase{{3}, {4, 5, 6, 7}},
                                           AddCase{{0, 4}, TOPPINGS_AND_EXTRAS},
                                           AddCase{{2, 4, 7}, TOPPINGS_AND_EXTRAS},
                                           AddCase{{0, 4, 11}, {12, 13, 14, 15, 16, 17, 18, 19}},
                                           AddCase{{0, 4, 8, 15}, {16, 17, 18, 19}},
                                           AddCase{{0, 4, 16}, {}}, AddCase{{0, 4, 8, 12, 16}, {}},
                                           AddCase{{0, 4, 19}, {}}),
                         [](const auto& info) { return describe(info.param.product); });

// A machine asks before a product exists: only a cone can start one.
TEST(ProductCanAddWithoutProduct, OnlyConesStartAProduct) {
    testing::internal::CaptureStdout();
    for (int i = 0; i < INGREDIENT__COUNT; i++)
        EXPECT_EQ(Product::CanAddIngredient(nullptr, static_cast<enIngredientType>(i)), i <= 3)
            << i;
    std::string trace = testing::internal::GetCapturedStdout();
    // Only the first trace line is compared. If nothing was printed, find() returns npos, npos + 1
    // wraps to 0, and the empty substring fails the check.
    EXPECT_EQ(trace.substr(0, trace.find('\n') + 1), "product->canAddIngredient... Checking...\n");
}

struct CompareCase {
    const char* name;
    Ingredients order;
    Ingredients served;
    bool matches;
};

class ProductCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ProductCompare, ServedProductMeetsTheOrder) {
    Product order = make(GetParam().order);
    Product served = make(GetParam().served);
    testing::internal::CaptureStdout();
    // The served product is the object and the order is the argument. The two roles differ, since
    // only the served side may carry an additional extra, and the trace below names the served
    // size first.
    EXPECT_EQ(served.Compare(&order), GetParam().matches);
    std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace,
              "Comparing 2 products. Product1 size: " + std::to_string(GetParam().served.size()) +
                  ", Product2 size: " + std::to_string(GetParam().order.size()) + "\n");
}

// A served product may be one longer than the order only if that last ingredient is an extra: {0,
// 4, 8, 16} meets {0, 4, 8}, but {0, 4, 8} does not meet {0, 4}. On a double cone the two scoops
// match in either order, yet both must be there: {2, 4, 4, 8} fails against {2, 4, 5, 8} although
// each served scoop occurs in the order.
INSTANTIATE_TEST_SUITE_P(
    Orders, ProductCompare,
    ::testing::Values(
        CompareCase{"Exact", {0, 4, 8}, {0, 4, 8}, true},
        CompareCase{"ExtraOnTop", {0, 4, 8}, {0, 4, 8, 16}, true},
        CompareCase{"WrongTopping", {0, 4, 8}, {0, 4, 12}, false},
        CompareCase{"LongerWithoutExtra", {0, 4}, {0, 4, 8}, false},
        CompareCase{"ShorterThanOrder", {0, 4, 8}, {0, 4}, false},
        CompareCase{"TwoExtras", {0, 4}, {0, 4, 16, 16}, false},
        CompareCase{"ExtraInsteadOfTopping", {0, 4, 8}, {0, 4, 16}, false},
        CompareCase{"WrongCone", {0, 4}, {1, 4}, false},
        CompareCase{"WrongScoop", {0, 4}, {0, 5}, false},
        CompareCase{"DoubleConeExact", {2, 4, 5, 8}, {2, 4, 5, 8}, true},
        CompareCase{"DoubleConeScoopsSwapped", {2, 4, 5, 8}, {2, 5, 4, 8}, true},
        CompareCase{"DoubleConeWrongScoop", {2, 4, 5, 8}, {2, 4, 6, 8}, false},
        CompareCase{"DoubleConeSameScoopTwice", {2, 4, 5, 8}, {2, 4, 4, 8}, false},
        CompareCase{"OtherDoubleCone", {2, 4, 5}, {3, 4, 5}, false},
        CompareCase{"DoubleConeSwappedWithExtra", {2, 4, 5, 8, 12}, {2, 5, 4, 8, 12, 16}, true},
        CompareCase{"DoubleConeWrongToppingAfterScoops", {2, 4, 5, 8}, {2, 5, 4, 9}, false},
        CompareCase{"DoubleConeForSingleCone", {0, 4, 5}, {2, 4, 5}, false},
        // Only the first two scoops may swap, not a scoop and a topping.
        CompareCase{"SingleConeNoSwapping", {0, 4, 8}, {0, 8, 4}, false},
        // A double cone served with a single scoop and an extra is not the order.
        CompareCase{"DoubleConeMissingScoop", {2, 4, 5}, {2, 4, 16}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The call runs in a child process, which must die with pOrder in its error output; dying for
// another reason does not pass.
TEST(ProductCompareDeathTest, NeedsAnOrder) {
    Product served = make({0, 4});
    EXPECT_DEATH(served.Compare(nullptr), "pOrder");
}

struct PriceCase {
    Ingredients product;
    unsigned int price;
};

class ProductPrice : public ::testing::TestWithParam<PriceCase> {};

// One unit per ingredient; the extra earns the customer's tip instead of a price.
TEST_P(ProductPrice, CountsEveryIngredientButTheExtra) {
    EXPECT_EQ(make(GetParam().product).CalculatePrice(), GetParam().price);
}

// Extra 16 adds nothing, so the six ingredients of {2, 4, 5, 8, 12, 16} cost 5. Number 17 is
// counted like a topping, which makes {0, 4, 17} cost 3.
INSTANTIATE_TEST_SUITE_P(Prices, ProductPrice,
                         ::testing::Values(PriceCase{{0, 4}, 2}, PriceCase{{0, 4, 16}, 2},
                                           PriceCase{{0, 4, 8, 16}, 3},
                                           PriceCase{{2, 4, 5, 8, 12}, 5},
                                           PriceCase{{2, 4, 5, 8, 12, 16}, 5},
                                           PriceCase{{0, 4, 17}, 3}),
                         [](const auto& info) { return describe(info.param.product); });

// The limits apply after extra 16 is left out: {0, 16} has two ingredients but only one that is
// priced, so it is refused just like {0}. The last case has six priced ones.
TEST(ProductPriceDeathTest, RefusesProductsOutsideTwoToFivePricedIngredients) {
    EXPECT_DEATH(make({0}).CalculatePrice(), "numIngredients >= 2 && numIngredients <= 5");
    EXPECT_DEATH(make({0, 16}).CalculatePrice(), "numIngredients >= 2 && numIngredients <= 5");
    EXPECT_DEATH(make({2, 4, 5, 8, 12, 12}).CalculatePrice(),
                 "numIngredients >= 2 && numIngredients <= 5");
}

} // namespace

namespace {

// Random orders, read as shapes: N single cone, D double cone, S scoop, A topping A,
// B topping B.
char letterOf(int ingredient) {
    // The limits are tested from low to high, so each branch relies on the ones before it. Extras
    // get a question mark, which occurs in no listed shape, so a random order containing one fails
    // the test.
    if (ingredient <= 1)
        return 'N';
    if (ingredient <= 3)
        return 'D';
    if (ingredient <= 7)
        return 'S';
    if (ingredient <= 11)
        return 'A';
    if (ingredient <= 15)
        return 'B';
    return '?';
}

// One letter per ingredient in stacking order: {2, 4, 5, 8} becomes "DSSA".
std::string shapeOf(const Ingredients& order) {
    std::string shape;
    for (int ingredient : order)
        shape += letterOf(ingredient);
    return shape;
}

// The shapes an order of each size may take; each is drawn with equal chance and drawn
// again until the stand can make it.
const std::map<int, std::vector<std::string>> SHAPES_BY_SIZE = {
    {2, {"NS"}}, {3, {"NSA", "NSB", "DSS"}}, {4, {"NSAB", "DSSA", "DSSB"}}, {5, {"DSSAB"}}};

// First and last ingredient of each letter, both included. These must agree with the limits in
// letterOf().
const std::map<char, std::pair<int, int>> LETTER_RANGES = {
    {'N', {0, 1}}, {'D', {2, 3}}, {'S', {4, 7}}, {'A', {8, 11}}, {'B', {12, 15}}};

// The chance that one draw of the shape can be made with the level's machines.
double makeableChance(Leveldata& level, const std::string& shape) {
    double chance = 1.0;
    for (char letter : shape) {
        auto [first, last] = LETTER_RANGES.at(letter);
        int supported = 0;
        for (int i = first; i <= last; i++)
            supported +=
                level.IngredientSupported(level.GetMachineMask(), static_cast<enIngredientType>(i));
        // Each position is an independent draw from its whole range, so the chances multiply. With
        // both single cones but only two of the four scoops supported, "NS" gets 2/2 * 2/4 = 0.5.
        chance *= double(supported) / (last - first + 1);
    }
    return chance;
}

// The share of orders of each shape the row's weights lead to.
std::map<std::string, double> expectedShapeShares(Leveldata& level) {
    std::map<std::string, double> shares;
    for (int j = 0; j < 4; j++) {
        // Index j stands for orders of j + 2 ingredients, cut to what the machines can build. With
        // a maximum of 3, indexes 1, 2 and 3 all count towards size 3, which is why the shares
        // below are added up rather than assigned.
        int size = std::min(j + 2, level.MachineMaxNumIngredients());
        double sizeShare = level.GetOrderFromIndex(j)->frequency / 100.0;
        // Sizes that are never ordered add no entries, and their total, which could be zero, is
        // never used as a divisor.
        if (sizeShare == 0)
            continue;
        // Drawing again until an order can be made favours the shapes that succeed more often, so
        // each shape gets its own chance divided by the sum for its size.
        double total = 0;
        for (const std::string& shape : SHAPES_BY_SIZE.at(size))
            total += makeableChance(level, shape);
        for (const std::string& shape : SHAPES_BY_SIZE.at(size))
            shares[shape] += sizeShare * makeableChance(level, shape) / total;
    }
    return shares;
}

class ProductCreateRandom : public ::testing::TestWithParam<int> {
  protected:
    // Unpinning belongs here because a failed ASSERT leaves the test body early, and a clock left
    // pinned would affect later tests.
    void TearDown() override { wallclockUnpin(); }
};

TEST_P(ProductCreateRandom, OrdersAreMakeableWellFormedAndWeightedLikeTheRow) {
    Leveldata level(GetParam());
    constexpr int SAMPLES = 20000;
    std::map<std::string, int> counts;
    for (int second = 0; second < SAMPLES; second++) {
        // A different second for every sample gives every order its own seed.
        wallclockPin(1700000000 + second * 7);
        Product product;
        product.CreateRandom(&level);
        Ingredients order = listOf(product);
        std::string shape = shapeOf(order);
        // Has to stop the test on an unknown size, since at() on the next line would throw.
        ASSERT_TRUE(SHAPES_BY_SIZE.count(order.size())) << describe(order);
        const auto& shapes = SHAPES_BY_SIZE.at(order.size());
        ASSERT_NE(std::find(shapes.begin(), shapes.end(), shape), shapes.end()) << describe(order);
        EXPECT_LE(static_cast<int>(order.size()), level.MachineMaxNumIngredients());
        for (int ingredient : order)
            ASSERT_TRUE(level.IngredientSupported(level.GetMachineMask(),
                                                  static_cast<enIngredientType>(ingredient)))
                << describe(order);
        counts[shape]++;
    }

    std::map<std::string, double> expected = expectedShapeShares(level);
    // The comparison runs both ways. A drawn shape must have been expected, and in the second loop
    // an expected shape that was never drawn reads as a count of 0 and is held against its share.
    for (const auto& [shape, count] : counts)
        EXPECT_GT(expected[shape], 0) << shape << " never expected in this row";
    // With 20000 samples the standard deviation of a share is at most sqrt(0.25 / 20000), about
    // 0.0035, so the tolerance is more than four times the random spread.
    for (const auto& [shape, share] : expected)
        EXPECT_NEAR(double(counts[shape]) / SAMPLES, share, 0.015) << shape;
}

// Range leaves out its end, so rows 0 to 19 are tested.
INSTANTIATE_TEST_SUITE_P(PlayedRows, ProductCreateRandom, ::testing::Range(0, 20),
                         [](const auto& info) { return "Row" + std::to_string(info.param); });

// The figures the campaign was balanced with.
TEST(ProductCreateRandomShares, MatchTheDesignedMixOfRowSix) {
    Leveldata level(6);
    std::map<std::string, double> shares = expectedShapeShares(level);
    // Orders of three make up 35 percent of this row, so "NSA" gets 0.35 * 0.6 = 0.21 of all
    // orders and "NSB" 0.14. "DSS" belongs to the same size but stays at zero because the row has
    // no double cone.
    EXPECT_NEAR(shares["NSA"] / 0.35, 0.6, 1e-9);
    EXPECT_NEAR(shares["NSB"] / 0.35, 0.4, 1e-9);
    EXPECT_EQ(shares["DSS"], 0.0);
}

TEST(ProductCreateRandomRowZero, AlwaysASingleConeWithAPlainScoop) {
    Leveldata level(0);
    std::map<Ingredients, int> seen;
    for (int second = 0; second < 400; second++) {
        wallclockPin(1000 + second);
        Product product;
        product.CreateRandom(&level);
        seen[listOf(product)]++;
    }
    wallclockUnpin();
    EXPECT_EQ(seen.size(), 4u);
    for (const auto& [order, count] : seen) {
        EXPECT_TRUE(order == Ingredients({0, 4}) || order == Ingredients({0, 5}) ||
                    order == Ingredients({1, 4}) || order == Ingredients({1, 5}))
            << describe(order);
        // Four equally likely orders come up about 100 times each in 400 draws, so 50 leaves ample
        // room for chance.
        EXPECT_GT(count, 50) << describe(order);
    }
}

// Orders are seeded from the clock on every call, so a pinned clock repeats them and a
// recorded run plays back the same customers.
TEST(ProductCreateRandomSeeding, SameSecondGivesTheSameOrder) {
    Leveldata level(16);
    wallclockPin(123456);
    Product first, second;
    first.CreateRandom(&level);
    // Moves the generator on, so the second order can only equal the first if CreateRandom seeds
    // again.
    rand();
    second.CreateRandom(&level);
    EXPECT_EQ(listOf(first), listOf(second));

    std::map<Ingredients, int> seen;
    for (int s = 0; s < 50; s++) {
        wallclockPin(200000 + s);
        Product product;
        product.CreateRandom(&level);
        seen[listOf(product)]++;
    }
    wallclockUnpin();
    // The counterpart of the check above: when the second changes, the orders must change too.
    EXPECT_GT(seen.size(), 10u);
}

// Where a shape landed and how wide its bitmap is.
struct Placed {
    int x;
    int y;
    int width;
    bool operator==(const Placed& other) const {
        return x == other.x && y == other.y && width == other.width;
    }
};

// GoogleTest prints the elements of a failed comparison through this operator, for example as
// (100, 188, w14).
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
        // The bitmap names are used as they stand for writing here and for loading later, so the
        // switch must come before the first file is written and last until TearDown.
        std::filesystem::current_path(dir);
        for (int i = 0; i < INGREDIENT__COUNT; i++) {
            // The extras share one file: the first of them names it.
            if (!std::filesystem::exists(ingredientGetBitmaps(false)[i]))
                writeSolidBmp(ingredientGetBitmaps(false)[i], 10 + i, 8, 200, 10 * i, 0);
            // Where both variants share one name, writing the wide one would overwrite the normal
            // bitmap and its width.
            if (ingredientGetBitmaps(true)[i] != ingredientGetBitmaps(false)[i])
                writeSolidBmp(ingredientGetBitmaps(true)[i], 40 + i, 8, 0, 10 * i, 200);
        }
        for (int i = 0; i < PRODUCT_NUM_SHAPES; i++) {
            owned[i] = std::make_unique<Sprite>();
            // The product gets plain pointers, while owned keeps the sprites alive until the
            // fixture is destroyed.
            shapes[i] = owned[i].get();
        }
    }
    void TearDown() override { std::filesystem::current_path(previousDir); }

    // Lists the visible sprites in array order, which is the order of the ingredients. A sprite
    // whose bitmap failed to load shows up with width 0.
    std::vector<Placed> visibleShapes() {
        std::vector<Placed> placed;
        for (Sprite* sprite : shapes)
            if (sprite->visible)
                placed.push_back({sprite->x, sprite->y, sprite->bitmap ? sprite->bitmap->w : 0});
        return placed;
    }

    // The product is gone when this returns, so the sprites must hold all they need. Calling it
    // again reuses the same sprites, with whatever the previous layout left in them.
    void layOut(const Ingredients& ingredients, int x, int y) {
        Product product = make(ingredients);
        testing::internal::CaptureStdout();
        product.SetShapes(shapes, x, y);
        testing::internal::GetCapturedStdout();
    }

    std::filesystem::path previousDir;
    std::unique_ptr<Sprite> owned[PRODUCT_NUM_SHAPES];
    Sprite* shapes[PRODUCT_NUM_SHAPES];
};

TEST_F(ProductLayout, StacksASingleConeOnTheCentreLine) {
    // Going up from the cone at 200, the scoop sits 12 pixels higher, each topping another 5 and
    // the extra 2 more: 188, 183, 178, 176.
    layOut({0, 4, 8, 12, 16}, 100, 200);
    EXPECT_EQ(visibleShapes(),
              (std::vector<Placed>{
                  {100, 200, 10}, {100, 188, 14}, {100, 183, 18}, {100, 178, 22}, {100, 176, 26}}));
    EXPECT_FALSE(shapes[5]->visible);
}

// The scoops of a double cone sit side by side, and what lies on both uses the wide bitmaps.
TEST_F(ProductLayout, PutsDoubleConeScoopsSideBySideUnderWideToppings) {
    // The scoops go 6 pixels left and right of the centre, at 154 and 166, on the same height.
    // Topping 8 shows its wide bitmap (40 + 8 = 48), while topping 12 keeps its normal width of
    // 22.
    layOut({2, 4, 5, 8, 12}, 160, 157);
    EXPECT_EQ(visibleShapes(),
              (std::vector<Placed>{
                  {160, 157, 12}, {154, 145, 14}, {166, 145, 15}, {160, 140, 48}, {160, 135, 22}}));
}

TEST_F(ProductLayout, SecondDoubleConeIsFlatter) {
    // On cone 3 the scoops rise only 4 pixels, from 100 to 96, instead of 12. The steps above them
    // stay at 5, 5 and 2.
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
    // The layout sets positions only; with this alignment each position is the bottom centre of
    // its bitmap.
    for (Sprite* sprite : shapes)
        sprite->setAlignment(SPRITE_ALIGN_BOTTOM_CENTER);
    layOut({0, 4}, 100, 200);
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    for (Sprite* sprite : shapes)
        sprite->draw(screen);
    // Green tells the ingredient apart: 10 per ingredient number (to the 16-bit screen's
    // precision).
    Uint8 r, g, b;
    readPixel(screen, 100, 199, &r, &g, &b); // the cone's bottom row
    EXPECT_GT(r, 150);
    EXPECT_NEAR(g, 0, 4);
    readPixel(screen, 100, 187, &r, &g, &b); // the scoop's bottom row, 12 pixels up
    EXPECT_NEAR(g, 40, 4);
    // The scoop is 8 pixels high and stands at 188, so it fills rows 180 to 187 and 179 is the
    // first row above it.
    readPixel(screen, 100, 179, &r, &g, &b); // above the scoop
    EXPECT_EQ(r, 0);
}

TEST_F(ProductLayout, TracesTheLayoutSteps) {
    Product product = make({0});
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
    // Five icons take 5 * 13 = 65 pixels, and half of that, rounded down to 32, puts the first at
    // 100 - 32 = 68. Three icons start at 100 - 19 = 81. Topping 8 is 18 wide here even on a
    // double cone.
    make({2, 4, 5, 8, 12}).SetOrderShapes(shapes, 100, 50);
    EXPECT_EQ(visibleShapes(),
              (std::vector<Placed>{
                  {68, 50, 12}, {81, 50, 14}, {94, 50, 15}, {107, 50, 18}, {120, 50, 22}}));

    // Reuses the sprites of the five-icon row, so icons 3 and 4 have to be hidden again.
    make({0, 4, 8}).SetOrderShapes(shapes, 100, 50);
    EXPECT_EQ(visibleShapes(), (std::vector<Placed>{{81, 50, 10}, {94, 50, 14}, {107, 50, 18}}));
    for (int k = 3; k < PRODUCT_NUM_SHAPES; k++)
        EXPECT_FALSE(shapes[k]->visible) << k;
}

TEST_F(ProductLayout, EmptyOrderHidesEveryIcon) {
    make({0, 4, 8}).SetOrderShapes(shapes, 100, 50);
    Product().SetOrderShapes(shapes, 100, 50);
    EXPECT_TRUE(visibleShapes().empty());
}

} // namespace

namespace {

// Owners hand over exactly six sprites; a longer product must not write past them.
TEST(ProductLayoutDeathTest, RefusesMoreIngredientsThanShapes) {
    Product product = make({2, 4, 5, 8, 12, 16, 16});
    // The pointers are null, so the size check has to come before any shape is touched; a crash on
    // a null sprite would not print the expected text.
    Sprite* shapes[PRODUCT_NUM_SHAPES] = {};
    EXPECT_DEATH(product.SetShapes(shapes, 0, 0), "numIngredients <= PRODUCT_NUM_SHAPES");
    EXPECT_DEATH(product.SetOrderShapes(shapes, 0, 0), "numIngredients <= PRODUCT_NUM_SHAPES");
}

} // namespace
