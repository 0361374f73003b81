// The game data a frame may touch: making a level current, drawing an order, and judging a
// served product against an order.

#include "rules/leveldata.h"
#include "rules/product.h"

#include <benchmark/benchmark.h>

namespace {

void LeveldataConstruction(benchmark::State& state) {
    int level = 0;
    for (auto _ : state) {
        Leveldata leveldata(level);
        benchmark::DoNotOptimize(leveldata.GetMachineMask());
        level = (level + 1) % 20;
    }
}
BENCHMARK(LeveldataConstruction);

// The last level: the most machines, so the most variants to draw from.
void ProductCreateRandom(benchmark::State& state) {
    Leveldata leveldata(19);
    for (auto _ : state) {
        Product order;
        order.CreateRandom(&leveldata);
        benchmark::DoNotOptimize(order.GetList().size());
    }
}
BENCHMARK(ProductCreateRandom);

// The longest comparison: a double cone filled in the other order, both toppings and the
// extra on top of the order.
void ProductCompare(benchmark::State& state) {
    Product order;
    Product served;
    for (enIngredientType ingredient :
         {INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2, INGREDIENT_TOPPING_A_1,
          INGREDIENT_TOPPING_B_1})
        order.AddIngredient(ingredient);
    for (enIngredientType ingredient :
         {INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_2, INGREDIENT_SCOOP_1, INGREDIENT_TOPPING_A_1,
          INGREDIENT_TOPPING_B_1, INGREDIENT_EXTRA_1})
        served.AddIngredient(ingredient);
    for (auto _ : state)
        benchmark::DoNotOptimize(served.Compare(&order));
}
BENCHMARK(ProductCompare);

} // namespace
