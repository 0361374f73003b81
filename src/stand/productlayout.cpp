// The product as drawn: its ingredients stacked on a cone, or in a row as an order.
#include "rules/product.h"

#include "base/check.h"
#include "platform/sprite.h"

#include <cstdio>

namespace {

// How far the next ingredient of a stack sits above this one, in pixels.
const int stackingHeights[INGREDIENT__COUNT + 1] = {
    12, 12, 12, 4, // cones; the second double cone is drawn flatter
    5,  5,  5,  5, // scoops
    5,  5,  5,  5, // topping A
    2,  2,  2,  2, // topping B
    0,  0,  0,  0, // extras
    0,
};

// The two scoops of a double cone sit this far left and right of the centre line.
constexpr int DOUBLE_SCOOP_OFFSET = 6;
constexpr int ORDER_ICON_SPACING = 13;

} // namespace

void Product::SetShapes(Sprite** shapes, int x, int y) const {
    printf("going to set product shapes in Product::SetShapes()...\n");
    int numIngredients = static_cast<int>(ingredients.size());
    CHECK(numIngredients <= PRODUCT_NUM_SHAPES);
    printf("asserted, number of ingredients: %d\n", numIngredients);

    // pending counts the scoops of a double cone still to come: 1 after the cone, 2 while
    // the second scoop must sit beside the first.
    int pending = 0;
    bool wide = false;
    int dy = 0;
    int i = 0;
    for (; i < numIngredients; i++) {
        printf("in the for loop...\n");
        enIngredientType ingredient = ingredients[i];
        int offset = 0;
        if (ingredientGetNumSubIngredients(ingredient) == 2) {
            pending = 1;
        } else if (pending == 1 && ingredientIsScoop(ingredient)) {
            pending = 2;
            offset = -DOUBLE_SCOOP_OFFSET;
        } else if (pending == 2 && ingredientIsScoop(ingredient)) {
            pending = 0;
            wide = true;
            offset = DOUBLE_SCOOP_OFFSET;
        }
        printf("setting product shape position...\n");
        shapes[i]->setXY(x + offset, y + dy);
        printf("setting shape resource...\n");
        shapes[i]->setBitmap(ingredientGetBitmaps(wide)[ingredient]);
        if (pending != 2)
            dy -= stackingHeights[ingredient];
        shapes[i]->show();
    }
    printf("after first for loop...\n");
    for (; i < PRODUCT_NUM_SHAPES; i++)
        shapes[i]->hide();
    printf("end of Product::setShapes()\n");
}

void Product::SetOrderShapes(Sprite** shapes, int x, int y) const {
    int numIngredients = static_cast<int>(ingredients.size());
    CHECK(numIngredients <= PRODUCT_NUM_SHAPES);
    int left = x - (ORDER_ICON_SPACING * numIngredients) / 2;
    for (int k = 0; k < numIngredients; k++) {
        shapes[k]->setBitmap(ingredientGetBitmaps(false)[ingredients[k]]);
        shapes[k]->setXY(left + ORDER_ICON_SPACING * k, y);
        shapes[k]->show();
    }
    for (int k = numIngredients; k < PRODUCT_NUM_SHAPES; k++)
        shapes[k]->hide();
}
