/*
 * Gives the review scenes short calls into the game's drawing code. Each call loads or lays out
 * what it needs, draws it at once and keeps nothing, so callers control depth by call order alone.
 * Ingredient lists become a Product first, which then fills the shapes for either the stacked or
 * the order layout.
 */
#include "reviewdrawing.h"

#include "platform/assetdir.h"
#include "platform/draw.h"
#include "rules/product.h"
#include "stand/shapes.h"

namespace {

Product productOf(const std::vector<int>& ingredients) {
    Product product;
    for (int ingredient : ingredients)
        product.AddIngredient(static_cast<enIngredientType>(ingredient));
    return product;
}

} // namespace

void drawOsd(SDL_Surface* screen, const std::string& name, SpriteAlign anchor, int x, int y) {
    Sprite sprite(ASSETS_DIR "osd/" + name + ".bmp", anchor, x, y);
    sprite.draw(screen);
}

void drawProduct(SDL_Surface* screen, const std::vector<int>& ingredients, int x, int y) {
    Shapes shapes(SPRITE_ALIGN_BOTTOM_CENTER, true);
    productOf(ingredients).SetShapes(shapes.data(), x, y);
    shapes.draw(screen);
}

void drawOrder(SDL_Surface* screen, const std::vector<int>& ingredients, int x, int y) {
    Shapes shapes(SPRITE_ALIGN_MIDDLE_LEFT, true);
    productOf(ingredients).SetOrderShapes(shapes.data(), x, y);
    shapes.draw(screen);
}

void drawBackground(SDL_Surface* screen, const std::string& path) {
    SurfacePtr picture(load_image(ASSETS_DIR + path));
    // A background that fails to load is skipped, leaving the screen as it was.
    if (picture)
        drawSprite(picture.get(), screen, 0, 0, 0, 0, picture->w, picture->h);
}
