#pragma once

#include <string>

// Five groups of four, one group per kind of machine: cones, scoops, topping A, topping B, extra.
enum enIngredientType {
    INGREDIENT_CONE_1 = 0,
    INGREDIENT_CONE_2 = 1,
    INGREDIENT_DOUBLE_CONE_1 = 2,
    INGREDIENT_DOUBLE_CONE_2 = 3,
    INGREDIENT_SCOOP_1 = 4,
    INGREDIENT_SCOOP_2 = 5,
    INGREDIENT_SCOOP_3 = 6,
    INGREDIENT_SCOOP_4 = 7,
    INGREDIENT_TOPPING_A_1 = 8,
    INGREDIENT_TOPPING_A_2 = 9,
    INGREDIENT_TOPPING_A_3 = 10,
    INGREDIENT_TOPPING_A_4 = 11,
    INGREDIENT_TOPPING_B_1 = 12,
    INGREDIENT_TOPPING_B_2 = 13,
    INGREDIENT_TOPPING_B_3 = 14,
    INGREDIENT_TOPPING_B_4 = 15,
    INGREDIENT_EXTRA_1 = 16,
    INGREDIENT_EXTRA_2 = 17,
    INGREDIENT_EXTRA_3 = 18,
    INGREDIENT_EXTRA_4 = 19,
    INGREDIENT__COUNT = 20,
    // No ingredient: an empty option slot or pending choice. Never stored in a product.
    INGREDIENT_NONE = 65535,
};

// The bitmap paths, INGREDIENT__COUNT + 1 entries indexed by enIngredientType (the last one
// empty). The wide table gives the variants drawn on a double cone; only topping A has them.
const std::string* ingredientGetBitmaps(bool wide);

// How many scoops the ingredient holds side by side: 2 for the double cones, else 1.
int ingredientGetNumSubIngredients(enIngredientType ingredient);

// Group tests, by the ingredient's value range.
bool ingredientIsCone(enIngredientType ingredient);
bool ingredientIsScoop(enIngredientType ingredient);
bool ingredientIsToppingA(enIngredientType ingredient);
bool ingredientIsToppingB(enIngredientType ingredient);
