/*
 * Maps ingredient numbers to bitmap paths and sorts them into groups. Both rest on the numeric
 * order of enIngredientType: the path tables are indexed by it, and the group tests compare
 * against the first and last member of a run. Reordering the enum therefore means changing the
 * tables and the bounds together. Nothing here changes at run time.
 */
#include "rules/ingredient.h"

#include "base/assetpath.h"

namespace {
// Position is the ingredient number. The four extras, 16 to 19, share one picture, and the empty
// entry sits at INGREDIENT__COUNT.
const std::string normalBitmaps[INGREDIENT__COUNT + 1] = {
    ASSETS_DIR "osd/ingredient_1_1.bmp",
    ASSETS_DIR "osd/ingredient_1_2.bmp",
    ASSETS_DIR "osd/ingredient_1_3.bmp",
    ASSETS_DIR "osd/ingredient_1_4.bmp",
    ASSETS_DIR "osd/ingredient_2_1.bmp",
    ASSETS_DIR "osd/ingredient_2_2.bmp",
    ASSETS_DIR "osd/ingredient_2_3.bmp",
    ASSETS_DIR "osd/ingredient_2_4.bmp",
    ASSETS_DIR "osd/ingredient_3_1.bmp",
    ASSETS_DIR "osd/ingredient_3_2.bmp",
    ASSETS_DIR "osd/ingredient_3_3.bmp",
    ASSETS_DIR "osd/ingredient_3_4.bmp",
    ASSETS_DIR "osd/ingredient_4_1.bmp",
    ASSETS_DIR "osd/ingredient_4_2.bmp",
    ASSETS_DIR "osd/ingredient_4_3.bmp",
    ASSETS_DIR "osd/ingredient_4_4.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    "",
};

// Only topping A spreads wider to cover two scoops side by side.
const std::string wideBitmaps[INGREDIENT__COUNT + 1] = {
    ASSETS_DIR "osd/ingredient_1_1.bmp",
    ASSETS_DIR "osd/ingredient_1_2.bmp",
    ASSETS_DIR "osd/ingredient_1_3.bmp",
    ASSETS_DIR "osd/ingredient_1_4.bmp",
    ASSETS_DIR "osd/ingredient_2_1.bmp",
    ASSETS_DIR "osd/ingredient_2_2.bmp",
    ASSETS_DIR "osd/ingredient_2_3.bmp",
    ASSETS_DIR "osd/ingredient_2_4.bmp",
    ASSETS_DIR "osd/ingredient_3_1_large.bmp",
    ASSETS_DIR "osd/ingredient_3_2_large.bmp",
    ASSETS_DIR "osd/ingredient_3_3_large.bmp",
    ASSETS_DIR "osd/ingredient_3_4_large.bmp",
    ASSETS_DIR "osd/ingredient_4_1.bmp",
    ASSETS_DIR "osd/ingredient_4_2.bmp",
    ASSETS_DIR "osd/ingredient_4_3.bmp",
    ASSETS_DIR "osd/ingredient_4_4.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    ASSETS_DIR "osd/ingredient_5_1.bmp",
    "",
};

// Both ends are included. INGREDIENT_NONE, 65535, lies above the ranges used below, so the group
// tests answer false for it.
bool inRange(enIngredientType ingredient, enIngredientType first, enIngredientType last) {
    return ingredient >= first && ingredient <= last;
}
} // namespace

// Hands out the table itself, so the caller does the indexing and must stay within 0 to 20;
// INGREDIENT_NONE is not a valid index.
const std::string* ingredientGetBitmaps(bool wide) {
    return wide ? wideBitmaps : normalBitmaps;
}

// Values outside the two double cones give 1, including toppings and INGREDIENT_NONE.
int ingredientGetNumSubIngredients(enIngredientType ingredient) {
    return inRange(ingredient, INGREDIENT_DOUBLE_CONE_1, INGREDIENT_DOUBLE_CONE_2) ? 2 : 1;
}

// Spans 0 to 3, so double cones count as cones too.
bool ingredientIsCone(enIngredientType ingredient) {
    return inRange(ingredient, INGREDIENT_CONE_1, INGREDIENT_DOUBLE_CONE_2);
}

bool ingredientIsScoop(enIngredientType ingredient) {
    return inRange(ingredient, INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_4);
}

bool ingredientIsToppingA(enIngredientType ingredient) {
    return inRange(ingredient, INGREDIENT_TOPPING_A_1, INGREDIENT_TOPPING_A_4);
}

bool ingredientIsToppingB(enIngredientType ingredient) {
    return inRange(ingredient, INGREDIENT_TOPPING_B_1, INGREDIENT_TOPPING_B_4);
}
