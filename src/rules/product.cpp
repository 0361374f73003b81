#include "rules/product.h"

#include "base/check.h"
#include "base/wallclock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// What may follow a product's last ingredient, by the last ingredient's group of four.
struct FollowRange {
    int first;
    int last;
};
const FollowRange emptyProductAccepts = {INGREDIENT_CONE_1, INGREDIENT_DOUBLE_CONE_2};
const FollowRange followers[] = {
    {INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_4},     // after a cone
    {INGREDIENT_TOPPING_A_1, INGREDIENT_EXTRA_4}, // after a scoop
    {INGREDIENT_TOPPING_B_1, INGREDIENT_EXTRA_4}, // after topping A
    {INGREDIENT_EXTRA_1, INGREDIENT_EXTRA_4},     // after topping B
    {1, 0},                                       // nothing after an extra
};
constexpr int GROUP_SIZE = 4;
constexpr int LAST_GROUP = sizeof(followers) / sizeof(followers[0]) - 1;

bool accepts(const FollowRange& range, enIngredientType ingredient) {
    return ingredient >= range.first && ingredient <= range.last;
}

// One random draw of an order: a value from base to base + span - 1.
struct Draw {
    int base;
    int span;
};
constexpr Draw SINGLE_CONE = {INGREDIENT_CONE_1, 2};
constexpr Draw DOUBLE_CONE = {INGREDIENT_DOUBLE_CONE_1, 2};
constexpr Draw SCOOP = {INGREDIENT_SCOOP_1, 4};
constexpr Draw TOPPING_A = {INGREDIENT_TOPPING_A_1, 4};
constexpr Draw TOPPING_B = {INGREDIENT_TOPPING_B_1, 4};

// The shapes an order of each size may take, sizes 2 to 5.
const std::vector<std::vector<Draw>> orderVariants[] = {
    {{SINGLE_CONE, SCOOP}},
    {{SINGLE_CONE, SCOOP, TOPPING_A}, {SINGLE_CONE, SCOOP, TOPPING_B}, {DOUBLE_CONE, SCOOP, SCOOP}},
    {{SINGLE_CONE, SCOOP, TOPPING_A, TOPPING_B},
     {DOUBLE_CONE, SCOOP, SCOOP, TOPPING_A},
     {DOUBLE_CONE, SCOOP, SCOOP, TOPPING_B}},
    {{DOUBLE_CONE, SCOOP, SCOOP, TOPPING_A, TOPPING_B}},
};
constexpr int SMALLEST_ORDER = 2;

std::vector<enIngredientType> drawOrder(int numIngredients) {
    const auto& variants = orderVariants[numIngredients - SMALLEST_ORDER];
    // A size with one shape draws no variant number.
    int variant = variants.size() > 1 ? rand() % static_cast<int>(variants.size()) : 0;
    std::vector<enIngredientType> order;
    for (const Draw& draw : variants[variant])
        order.push_back(static_cast<enIngredientType>(draw.base + rand() % draw.span));
    return order;
}

} // namespace

Product::Product() = default;

Product::~Product() = default;

void Product::AddIngredient(enIngredientType ingredient) {
    printf("adding ingredient of type:%d\n", ingredient);
    printf("number of ingredients currently in product: %d\n",
           static_cast<int>(ingredients.size()));
    ingredients.push_back(ingredient);
    printf("added ingredient\n");
}

bool Product::CanAddIngredient(enIngredientType ingredient) const {
    return CanAddIngredient(this, ingredient);
}

bool Product::CanAddIngredient(const Product* pProduct, enIngredientType ingredient) {
    printf("product->canAddIngredient... Checking...\n");
    if (!pProduct || pProduct->ingredients.empty())
        return accepts(emptyProductAccepts, ingredient);
    int group = std::min(pProduct->ingredients.back() / GROUP_SIZE, LAST_GROUP);
    return accepts(followers[group], ingredient);
}

const std::vector<enIngredientType> Product::GetList() const {
    return ingredients;
}

unsigned int Product::CalculatePrice() const {
    int numIngredients = static_cast<int>(
        std::count_if(ingredients.begin(), ingredients.end(), [](enIngredientType ingredient) {
            return ingredient != INGREDIENT_EXTRA_1;
        }));
    CHECK(numIngredients >= 2 && numIngredients <= 5);
    return numIngredients;
}

bool Product::Compare(const Product* pOrder) const {
    CHECK(pOrder);
    const std::vector<enIngredientType>& served = ingredients;
    const std::vector<enIngredientType>& order = pOrder->ingredients;
    printf("Comparing 2 products. Product1 size: %d, Product2 size: %d\n",
           static_cast<int>(served.size()), static_cast<int>(order.size()));

    bool endsWithExtra = !served.empty() && served.back() == INGREDIENT_EXTRA_1;
    if (served.size() != order.size() && !endsWithExtra)
        return false;
    if (served.empty() || order.empty())
        return served.size() == order.size();

    size_t from = 0;
    if (ingredientGetNumSubIngredients(served[0]) == 2) {
        // The two scoops of a double cone may have been filled in either order.
        if (served.size() < 3 || order.size() < 3 || served[0] != order[0])
            return false;
        bool sameOrder = served[1] == order[1] && served[2] == order[2];
        bool swapped = served[1] == order[2] && served[2] == order[1];
        if (!sameOrder && !swapped)
            return false;
        from = 3;
    }
    size_t common = std::min(served.size(), order.size());
    for (size_t i = from; i < common; i++)
        if (served[i] != order[i])
            return false;
    // One extra on top of the order is always welcome.
    return served.size() == order.size() || (served.size() == order.size() + 1 && endsWithExtra);
}

void Product::CreateRandom(Leveldata* pLeveldata) {
    srand(wallclockNow());
    unsigned int machines = pLeveldata->GetMachineMask();
    int numIngredients = pLeveldata->GetOrderDifficultyIndex(rand());
    CHECK(numIngredients >= 2 && numIngredients <= 5);
    numIngredients = std::min(numIngredients, pLeveldata->MachineMaxNumIngredients());

    // Draw again until the stand can make it; the level table guarantees some variant of
    // every size it asks for can be made.
    for (;;) {
        std::vector<enIngredientType> order = drawOrder(numIngredients);
        bool makeable = std::all_of(order.begin(), order.end(), [&](enIngredientType ingredient) {
            return pLeveldata->IngredientSupported(machines, ingredient);
        });
        if (makeable) {
            ingredients.insert(ingredients.end(), order.begin(), order.end());
            return;
        }
    }
}
