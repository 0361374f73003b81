/*
 * Collects ingredients in the order they are added; the price is 0, the tests answer false, and
 * the random and shape methods do nothing.
 */
#include "product.h"

Product::Product() = default;
Product::~Product() = default;
void Product::AddIngredient(enIngredientType ingredient) {
    ingredients.push_back(ingredient);
}
bool Product::CanAddIngredient(enIngredientType) const {
    return false;
}
bool Product::CanAddIngredient(const Product*, enIngredientType) {
    return false;
}
// Returned by value, so later additions do not reach a list already fetched.
const std::vector<enIngredientType> Product::GetList() const {
    return ingredients;
}
unsigned int Product::CalculatePrice() const {
    return 0;
}
bool Product::Compare(const Product*) const {
    return false;
}
void Product::CreateRandom(Leveldata*) {}
void Product::SetShapes(Sprite**, int, int) const {}
void Product::SetOrderShapes(Sprite**, int, int) const {}
