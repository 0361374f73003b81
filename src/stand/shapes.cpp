/*
 * Creates the sprites once and keeps a parallel array of plain pointers, through which a product's
 * layout places them while ownership stays here.
 */
#include "stand/shapes.h"

Shapes::Shapes(SpriteAlign alignment, bool visible) {
    for (int i = 0; i < PRODUCT_NUM_SHAPES; i++) {
        sprites[i] = std::make_unique<Sprite>();
        sprites[i]->setAlignment(alignment);
        if (!visible)
            sprites[i]->hide();
        raw[i] = sprites[i].get();
    }
}

Shapes::~Shapes() = default;

void Shapes::show() {
    for (auto& sprite : sprites)
        sprite->show();
}

void Shapes::hide() {
    for (auto& sprite : sprites)
        sprite->hide();
}

void Shapes::showLaidOut(int count) {
    // A count of 0 hides them all, and one beyond the array shows them all.
    for (int i = 0; i < PRODUCT_NUM_SHAPES; i++) {
        if (i < count)
            sprites[i]->show();
        else
            sprites[i]->hide();
    }
}

void Shapes::draw(SDL_Surface* screen) {
    for (auto& sprite : sprites)
        sprite->draw(screen);
}
