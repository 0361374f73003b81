/*
 * Checks how a product is built up, compared with an order, priced and drawn at random. Products
 * are written as lists of ingredient numbers; makeProduct turns a list into a Product and listOf
 * reads one back. The rule tests use fixed lists. The random tests pin the clock, because
 * CreateRandom takes its seed from it, and the largest of them compares the drawn shapes with
 * shares worked out separately from the level's weights and machines. Whoever pins the clock must
 * unpin it, or the pin would reach later tests.
 */
#include "base/wallclock.h"
#include "rules/product.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Ingredients = std::vector<int>;

Ingredients listOf(const Product& product) {
    Ingredients list;
    for (enIngredientType ingredient : product.GetList())
        list.push_back(ingredient);
    return list;
}

// Joins the numbers into a test name, so {0, 4, 16} becomes "0_4_16". gtest takes only letters,
// digits and underscores and no empty name, hence the word for an empty list.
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
    // The count is printed before the append, so the first call reports 0 although the product
    // holds one ingredient afterwards.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "adding ingredient of type:1\n"
              "number of ingredients currently in product: 0\n"
              "added ingredient\n"
              "adding ingredient of type:6\n"
              "number of ingredients currently in product: 1\n"
              "added ingredient\n");
    EXPECT_EQ(listOf(product), (Ingredients{1, 6}));
}

// The machines build a product in a fixed order: cone, scoop, topping A, topping B, extra.
struct AddCase {
    Ingredients product;
    // In rising order, as the test asks for the ingredients one after another.
    std::vector<int> accepted;
};

class ProductCanAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(ProductCanAdd, AcceptsWhatMayFollowTheLastIngredient) {
    Product product = makeProduct(GetParam().product);
    std::vector<int> accepted;
    testing::internal::CaptureStdout();
    for (int i = 0; i < INGREDIENT__COUNT; i++)
        if (product.CanAddIngredient(static_cast<enIngredientType>(i)))
            accepted.push_back(i);
    // Asked apart from the loop, since no product may accept it, not even the empty one.
    EXPECT_FALSE(product.CanAddIngredient(INGREDIENT_NONE));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(accepted, GetParam().accepted);
}

const std::vector<int> TOPPINGS_AND_EXTRAS = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// The last ingredient decides. A cone, single or double, takes only a scoop; after a scoop either
// topping or an extra fits, so a topping may be skipped; 11 is followed by 12 to 19 but by no
// second topping A; and an extra closes the product.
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
    // Ingredients 0 to 3 are the cones, double cones included.
    for (int i = 0; i < INGREDIENT__COUNT; i++)
        EXPECT_EQ(Product::CanAddIngredient(nullptr, static_cast<enIngredientType>(i)), i <= 3)
            << i;
    std::string trace = testing::internal::GetCapturedStdout();
    // Only the first line of all the calls' output is compared. If there were no newline, npos + 1
    // would wrap to 0 and the empty piece would fail the check.
    EXPECT_EQ(trace.substr(0, trace.find('\n') + 1), "product->canAddIngredient... Checking...\n");
}

struct CompareCase {
    // Doubles as the gtest case name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Ingredients order;
    Ingredients served;
    bool matches;
};

class ProductCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ProductCompare, ServedProductMeetsTheOrder) {
    Product order = makeProduct(GetParam().order);
    Product served = makeProduct(GetParam().served);
    testing::internal::CaptureStdout();
    // The direction matters: the call is made on the served product and the order is the argument.
    // The served side may be one extra longer, but never shorter than the order.
    EXPECT_EQ(served.Compare(&order), GetParam().matches);
    std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace,
              "Comparing 2 products. Product1 size: " + std::to_string(GetParam().served.size()) +
                  ", Product2 size: " + std::to_string(GetParam().order.size()) + "\n");
}

// A match is the same list, or the same list with one extra at the end. With a double cone,
// positions 1 and 2 may also change places, so {2, 5, 4, 8} meets {2, 4, 5, 8}. Each ordered scoop
// must still be there, which is why {2, 4, 4, 8} fails. Equal length proves nothing: {0, 4, 16} is
// as long as {0, 4, 8} and is refused.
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

TEST(ProductCompareDeathTest, NeedsAnOrder) {
    Product served = makeProduct({0, 4});
    EXPECT_DEATH(served.Compare(nullptr), "pOrder");
}

struct PriceCase {
    Ingredients product;
    unsigned int price;
};

class ProductPrice : public ::testing::TestWithParam<PriceCase> {};

// One unit per ingredient; the extra earns the customer's tip instead of a price.
TEST_P(ProductPrice, CountsEveryIngredientButTheExtra) {
    EXPECT_EQ(makeProduct(GetParam().product).CalculatePrice(), GetParam().price);
}

// Only ingredient 16 is free: {0, 4, 16} costs 2 like {0, 4}, while 17 is counted as an ordinary
// ingredient and makes {0, 4, 17} cost 3.
INSTANTIATE_TEST_SUITE_P(Prices, ProductPrice,
                         ::testing::Values(PriceCase{{0, 4}, 2}, PriceCase{{0, 4, 16}, 2},
                                           PriceCase{{0, 4, 8, 16}, 3},
                                           PriceCase{{2, 4, 5, 8, 12}, 5},
                                           PriceCase{{2, 4, 5, 8, 12, 16}, 5},
                                           PriceCase{{0, 4, 17}, 3}),
                         [](const auto& info) { return describe(info.param.product); });

// The limits apply after the extra is taken off. {0, 16} has two ingredients but one priced, so it
// is refused, whereas {2, 4, 5, 8, 12, 16} above has six and passes with five.
TEST(ProductPriceDeathTest, RefusesProductsOutsideTwoToFivePricedIngredients) {
    EXPECT_DEATH(makeProduct({0}).CalculatePrice(), "numIngredients >= 2 && numIngredients <= 5");
    EXPECT_DEATH(makeProduct({0, 16}).CalculatePrice(),
                 "numIngredients >= 2 && numIngredients <= 5");
    EXPECT_DEATH(makeProduct({2, 4, 5, 8, 12, 12}).CalculatePrice(),
                 "numIngredients >= 2 && numIngredients <= 5");
}

} // namespace

namespace {

// Random orders, read as shapes: N single cone, D double cone, S scoop, A topping A,
// B topping B.
char letterOf(int ingredient) {
    // Each test gives only an upper bound, so the order from low to high matters: 2 reaches 'D'
    // because 'N' has already been ruled out.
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
    // Extras end up here. No listed shape contains this character, so a random order with an extra
    // fails the shape check.
    return '?';
}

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

// First and last ingredient of each letter, both inclusive. This is letterOf read backwards, so
// the two must change together.
const std::map<char, std::pair<int, int>> LETTER_RANGES = {
    {'N', {0, 1}}, {'D', {2, 3}}, {'S', {4, 7}}, {'A', {8, 11}}, {'B', {12, 15}}};

// The chance that one draw of the shape can be made with the level's machines.
double makeableChance(Leveldata& level, const std::string& shape) {
    // Every position is an independent draw from its whole group, so the chances multiply. Row 6
    // offers both single cones, three of four scoops and three of four toppings A, which gives NSA
    // 1 * 0.75 * 0.75 = 0.5625.
    double chance = 1.0;
    for (char letter : shape) {
        auto [first, last] = LETTER_RANGES.at(letter);
        int supported = 0;
        for (int i = first; i <= last; i++)
            supported +=
                level.IngredientSupported(level.GetMachineMask(), static_cast<enIngredientType>(i));
        // The conversion to double comes before the division; in integers, 3 / 4 would be 0.
        chance *= double(supported) / (last - first + 1);
    }
    return chance;
}

// The share of orders of each shape the row's weights lead to.
std::map<std::string, double> expectedShapeShares(Leveldata& level) {
    std::map<std::string, double> shares;
    for (int j = 0; j < 4; j++) {
        // A size above the level's cap is cut down to the cap. In row 6, with a cap of 4, the
        // weight of five-ingredient orders goes to the four-ingredient shapes.
        int size = std::min(j + 2, level.MachineMaxNumIngredients());
        double sizeShare = level.GetOrderFromIndex(j)->frequency / 100.0;
        // A size of weight 0 is never drawn, so it must not leave an entry for its shapes.
        if (sizeShare == 0)
            continue;
        double total = 0;
        for (const std::string& shape : SHAPES_BY_SIZE.at(size))
            total += makeableChance(level, shape);
        // Drawing again until the order can be made turns each chance into its part of the total.
        // The shares are added up because several sizes may be cut down to the same one.
        for (const std::string& shape : SHAPES_BY_SIZE.at(size))
            shares[shape] += sizeShare * makeableChance(level, shape) / total;
    }
    return shares;
}

class ProductCreateRandom : public ::testing::TestWithParam<int> {
  protected:
    // Runs even when a failed ASSERT leaves the test body early, so the pinned clock cannot leak
    // out.
    void TearDown() override { wallclockUnpin(); }
};

TEST_P(ProductCreateRandom, OrdersAreMakeableWellFormedAndWeightedLikeTheRow) {
    Leveldata level(GetParam());
    // With this many independent draws the standard error of a share is at most about 0.0035, so
    // the tolerance of 0.015 used below is more than four times that.
    constexpr int SAMPLES = 20000;
    std::map<std::string, int> counts;
    for (int second = 0; second < SAMPLES; second++) {
        // Each sample gets its own second and with it its own seed. The times are fixed, so a
        // repeated run draws the same orders.
        wallclockPin(1700000000 + second * 7);
        Product product;
        product.CreateRandom(&level);
        Ingredients order = listOf(product);
        std::string shape = shapeOf(order);
        // Must hold before the next line, where at() would throw for a size that has no shapes.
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
    // Looks for shapes that were drawn but should not exist; operator[] gives 0 for one that is
    // not in the map. The second loop goes the other way and also catches shapes that never came
    // up.
    for (const auto& [shape, count] : counts)
        EXPECT_GT(expected[shape], 0) << shape << " never expected in this row";
    for (const auto& [shape, share] : expected)
        EXPECT_NEAR(double(counts[shape]) / SAMPLES, share, 0.015) << shape;
}

// The end of the range is exclusive: rows 0 to 19 are played and the spare row 20 is left out.
INSTANTIATE_TEST_SUITE_P(PlayedRows, ProductCreateRandom, ::testing::Range(0, 20),
                         [](const auto& info) { return "Row" + std::to_string(info.param); });

// The figures the campaign was balanced with.
TEST(ProductCreateRandomShares, MatchTheDesignedMixOfRowSix) {
    Leveldata level(6);
    std::map<std::string, double> shares = expectedShapeShares(level);
    // Checks the calculation alone, without drawing. Three-ingredient orders make up 0.35 of row
    // 6; NSA has the chance 0.5625 and NSB 0.375, so NSA takes 0.5625 / 0.9375 = 0.6 of them. DSS
    // gets nothing because row 6 offers no double cone.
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
    // Two cones times two scoops. Even chances give about 100 of the 400 orders to each, so the
    // lower limit of 50 leaves room for chance.
    EXPECT_EQ(seen.size(), 4u);
    for (const auto& [order, count] : seen) {
        EXPECT_TRUE(order == Ingredients({0, 4}) || order == Ingredients({0, 5}) ||
                    order == Ingredients({1, 4}) || order == Ingredients({1, 5}))
            << describe(order);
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
    // Moves the C library's generator on between the two calls, so the second order can match the
    // first only if CreateRandom seeds again.
    rand();
    second.CreateRandom(&level);
    EXPECT_EQ(listOf(first), listOf(second));

    std::map<Ingredients, int> seen;
    // The opposite check: as the second changes, the orders must change too. A seed that ignored
    // the clock would give one order 50 times.
    for (int s = 0; s < 50; s++) {
        wallclockPin(200000 + s);
        Product product;
        product.CreateRandom(&level);
        seen[listOf(product)]++;
    }
    wallclockUnpin();
    EXPECT_GT(seen.size(), 10u);
}

} // namespace
