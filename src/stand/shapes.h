#pragma once

#include "platform/sprite.h"
#include "rules/product.h"

#include <array>
#include <memory>

// The six sprites a product lays itself out on, owned by whoever shows the product.
class Shapes {
  public:
    Shapes(SpriteAlign alignment, bool visible);
    virtual ~Shapes();
    Shapes(const Shapes&) = delete;
    Shapes& operator=(const Shapes&) = delete;

    // For Product::SetShapes and Product::SetOrderShapes.
    Sprite** data() { return raw.data(); }
    Sprite& operator[](int index) { return *raw.at(index); }

    void show();
    void hide();
    // Shows again a product laid out before and hidden since: its first count sprites, one for
    // each ingredient.
    void showLaidOut(int count);
    void draw(SDL_Surface* screen);

  private:
    std::array<std::unique_ptr<Sprite>, PRODUCT_NUM_SHAPES> sprites;
    std::array<Sprite*, PRODUCT_NUM_SHAPES> raw;
};
