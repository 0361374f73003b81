#pragma once

#include "rules/ingredient.h"
#include "rules/leveldata.h"

#include <memory>
#include <vector>

class Sprite;

// Layouts use one caller-owned sprite per ingredient.
constexpr int PRODUCT_NUM_SHAPES = 6;

// An ice cream in the making or a customer's order: the ingredients in the order they were
// added, a cone first.
class Product {
  public:
    Product();
    virtual ~Product();

    // Appends without checking; ask CanAddIngredient first where the rules matter.
    void AddIngredient(enIngredientType ingredient);
    // Decided by the last ingredient: cone, then scoop, then toppings and the extra in order.
    bool CanAddIngredient(enIngredientType ingredient) const;
    // The same question for a product that may not exist yet: no product answers as an empty
    // one, so only a cone can start it.
    static bool CanAddIngredient(const Product* pProduct, enIngredientType ingredient);

    const std::vector<enIngredientType> GetList() const;
    // One unit per ingredient; the extra earns a tip instead.
    unsigned int CalculatePrice() const;
    // Whether this served product satisfies the order.
    bool Compare(const Product* pOrder) const;
    // Appends a random order the level's machines can make.
    void CreateRandom(Leveldata* pLeveldata);

    // The product as drawn. The stand lays it out (stand/productlayout.cpp), so the rules need
    // no pictures.
    // Stacks the product upward from (x, y) on bottom-centre aligned sprites.
    void SetShapes(Sprite** shapes, int x, int y) const;
    // A row of icons centred on (x, y), for middle-left aligned sprites.
    void SetOrderShapes(Sprite** shapes, int x, int y) const;

  private:
    std::vector<enIngredientType> ingredients;
};

// A holder's answer when given a product it may refuse. A refused product comes back to the
// giver, who must decide what becomes of it.
struct [[nodiscard]] Handover {
    bool taken;
    std::unique_ptr<Product> returned; // the refused product; null when taken or none was given
};
