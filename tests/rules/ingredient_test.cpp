/*
 * Holds the ingredient lookups to fixed expectations: how many sub-ingredients a type has, which
 * bitmap the normal and the wide table give it, and which group it falls in. The loops walk the
 * enum as plain integers, so they depend on the groups being consecutive blocks.
 */
#include "rules/ingredient.h"

#include "platform/assetdir.h"

#include <gtest/gtest.h>

namespace {

TEST(Ingredient, OnlyDoubleConesHoldTwoScoops) {
    // The bound is inclusive, so INGREDIENT__COUNT itself is asked too and must answer 1.
    for (int i = 0; i <= INGREDIENT__COUNT; i++) {
        auto ingredient = static_cast<enIngredientType>(i);
        bool doubleCone =
            ingredient == INGREDIENT_DOUBLE_CONE_1 || ingredient == INGREDIENT_DOUBLE_CONE_2;
        EXPECT_EQ(ingredientGetNumSubIngredients(ingredient), doubleCone ? 2 : 1) << i;
    }
    EXPECT_EQ(ingredientGetNumSubIngredients(INGREDIENT_NONE), 1);
}

// File names carry the group and the position in the group; all extras share one picture.
TEST(Ingredient, NormalBitmapsAreNamedByGroupAndPosition) {
    const std::string* normal = ingredientGetBitmaps(false);
    EXPECT_EQ(normal[INGREDIENT_CONE_1], ASSETS_DIR "osd/ingredient_1_1.bmp");
    EXPECT_EQ(normal[INGREDIENT_DOUBLE_CONE_2], ASSETS_DIR "osd/ingredient_1_4.bmp");
    EXPECT_EQ(normal[INGREDIENT_SCOOP_3], ASSETS_DIR "osd/ingredient_2_3.bmp");
    EXPECT_EQ(normal[INGREDIENT_TOPPING_A_2], ASSETS_DIR "osd/ingredient_3_2.bmp");
    EXPECT_EQ(normal[INGREDIENT_TOPPING_B_4], ASSETS_DIR "osd/ingredient_4_4.bmp");
    for (int extra = INGREDIENT_EXTRA_1; extra <= INGREDIENT_EXTRA_4; extra++)
        EXPECT_EQ(normal[extra], ASSETS_DIR "osd/ingredient_5_1.bmp");
    // Both tables are read at INGREDIENT__COUNT, so each needs one entry past the last ingredient.
    EXPECT_EQ(normal[INGREDIENT__COUNT], "");
    EXPECT_EQ(ingredientGetBitmaps(true)[INGREDIENT__COUNT], "");
}

TEST(Ingredient, WideTableDiffersOnlyInToppingA) {
    const std::string* normal = ingredientGetBitmaps(false);
    const std::string* wide = ingredientGetBitmaps(true);
    for (int i = 0; i <= INGREDIENT__COUNT; i++) {
        // Outside topping A the two tables must agree entry by entry, the closing one included.
        if (i >= INGREDIENT_TOPPING_A_1 && i <= INGREDIENT_TOPPING_A_4)
            EXPECT_NE(wide[i], normal[i]) << i;
        else
            EXPECT_EQ(wide[i], normal[i]) << i;
    }
    EXPECT_EQ(wide[INGREDIENT_TOPPING_A_1], ASSETS_DIR "osd/ingredient_3_1_large.bmp");
    EXPECT_EQ(wide[INGREDIENT_TOPPING_A_4], ASSETS_DIR "osd/ingredient_3_4_large.bmp");
}

// The checks sit on the group borders: the last value of a group is accepted and the first of the
// next refused, which is where a bound off by one would show.
TEST(Ingredient, GroupsAreFourValuesEach) {
    EXPECT_TRUE(ingredientIsCone(INGREDIENT_DOUBLE_CONE_2));
    EXPECT_FALSE(ingredientIsCone(INGREDIENT_SCOOP_1));
    EXPECT_TRUE(ingredientIsScoop(INGREDIENT_SCOOP_4));
    EXPECT_FALSE(ingredientIsScoop(INGREDIENT_TOPPING_A_1));
    EXPECT_TRUE(ingredientIsToppingA(INGREDIENT_TOPPING_A_4));
    EXPECT_FALSE(ingredientIsToppingA(INGREDIENT_TOPPING_B_1));
    EXPECT_TRUE(ingredientIsToppingB(INGREDIENT_TOPPING_B_4));
    EXPECT_FALSE(ingredientIsToppingB(INGREDIENT_EXTRA_1));
    EXPECT_FALSE(ingredientIsCone(INGREDIENT_NONE));
}

} // namespace
