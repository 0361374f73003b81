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
    EXPECT_EQ(listOf(product), (Ingredients{1, 6}));
}

// The machines build a product in a fixed order: cone, scoop, topping A, topping B, extra.
struct AddCase {
    Ingredients product;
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
    EXPECT_FALSE(product.CanAddIngredient(INGREDIENT_NONE));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(accepted, GetParam().accepted);
}

const std::vector<int> TOPPINGS_AND_EXTRAS = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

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
    EXPECT_EQ(served.Compare(&order), GetParam().matches);
    std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace,
              "Comparing 2 products. Product1 size: " + std::to_string(GetParam().served.size()) +
                  ", Product2 size: " + std::to_string(GetParam().order.size()) + "\n");
}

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

INSTANTIATE_TEST_SUITE_P(Prices, ProductPrice,
                         ::testing::Values(PriceCase{{0, 4}, 2}, PriceCase{{0, 4, 16}, 2},
                                           PriceCase{{0, 4, 8, 16}, 3},
                                           PriceCase{{2, 4, 5, 8, 12}, 5},
                                           PriceCase{{2, 4, 5, 8, 12, 16}, 5},
                                           PriceCase{{0, 4, 17}, 3}),
                         [](const auto& info) { return describe(info.param.product); });

TEST(ProductPriceDeathTest, RefusesProductsOutsideTwoToFivePricedIngredients) {
    EXPECT_DEATH(make({0}).CalculatePrice(), "numIngredients >= 2 && numIngredients <= 5");
    EXPECT_DEATH(make({0, 16}).CalculatePrice(), "numIngredients >= 2 && numIngredients <= 5");
    EXPECT_DEATH(make({2, 4, 5, 8, 12, 12}).CalculatePrice(),
                 "numIngredients >= 2 && numIngredients <= 5");
}

} // namespace
