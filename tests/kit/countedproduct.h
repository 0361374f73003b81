#pragma once

#include "rules/product.h"

#include <initializer_list>
#include <memory>

// A product that counts how many of its kind are alive, so tests can tell that whoever holds
// products frees each one exactly once.
class CountedProduct : public Product {
  public:
    explicit CountedProduct(std::initializer_list<enIngredientType> ingredients = {}) {
        for (enIngredientType ingredient : ingredients)
            AddIngredient(ingredient);
        live++;
    }
    ~CountedProduct() override { live--; }

    static inline int live = 0;
};

inline std::unique_ptr<CountedProduct>
countedProduct(std::initializer_list<enIngredientType> ingredients = {}) {
    return std::make_unique<CountedProduct>(ingredients);
}
