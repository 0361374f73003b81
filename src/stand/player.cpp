/*
 * Keeps the seller's body sprite and the sprites of the carried product in step with where the
 * seller stands, which way it looks and what it holds. The methods that change the hands or the
 * facing set that state first and reload the body bitmap afterwards, because the bitmap is chosen
 * from facing and from whether product is null. Sprite positions for the product are worked out in
 * UpdateProduct alone.
 */
#include "stand/player.h"

#include "base/check.h"
#include "base/gameframe.h"
#include "platform/assetdir.h"

#include <cstdio>
#include <string>

namespace {
// By facing * 2 + (1 when holding a product).
const std::string bodyBitmaps[] = {
    ASSETS_DIR "osd/player_left.bmp",
    ASSETS_DIR "osd/player_left_holding.bmp",
    ASSETS_DIR "osd/player_right.bmp",
    ASSETS_DIR "osd/player_right_holding.bmp",
};
} // namespace

Player::Player(SDL_Surface* screen, int x, int y, int facing)
    : Actor(screen, x, y, ACTOR_TYPE_NONE),
      // Facing left whatever the facing: the first Update puts the right bitmap in.
      bodySprite(std::make_unique<Sprite>(bodyBitmaps[0], SPRITE_ALIGN_BOTTOM_CENTER, x, y)),
      productShapes(SPRITE_ALIGN_BOTTOM_CENTER, false), posX(x), posY(y), facing(facing) {
    CHECK(facing == 0 || facing == 1);
}

Player::~Player() = default;

void Player::Move(int x, int y, int newFacing) {
    CHECK(x > 0 && x < SCREEN_WIDTH);
    CHECK(y > 0 && y < SCREEN_HEIGHT);
    CHECK(newFacing == 0 || newFacing == 1);
    bodySprite->setXY(x, y);
    posX = x;
    posY = y;
    facing = newFacing;
    UpdateProduct();
    setBodyBitmap();
}

void Player::Update() {
    setBodyBitmap();
}

void Player::GiveProduct(std::unique_ptr<Product> pProduct) {
    CHECK(pProduct);
    product = std::move(pProduct); // frees the product carried before, if any
    printf("number of ingredients in players product after giveProduct: %d\n",
           static_cast<int>(product->GetList().size()));
    // Showing comes before UpdateProduct, so that SetShapes has the last word and hides the
    // sprites beyond the ingredient count.
    productShapes.show();
    setBodyBitmap();
    UpdateProduct();
}

void Player::ReturnProduct(std::unique_ptr<Product> pProduct) {
    CHECK(pProduct);
    CHECK(!product && "hands are emptied before they take a product");
    product = std::move(pProduct);
    // Nothing is laid out anew: the sprites keep the positions and bitmaps from before
    // TakeProduct, which fit only if neither Move nor a change of ingredients came in between.
    productShapes.showLaidOut(static_cast<int>(product->GetList().size()));
    setBodyBitmap();
}

std::unique_ptr<Product> Player::TakeProduct() {
    std::unique_ptr<Product> taken = std::move(product);
    setBodyBitmap();
    productShapes.hide();
    return taken;
}

void Player::UpdateProduct() {
    if (!product)
        return;
    // Feet at (112, 148) put the base of the stack at (90, 108).
    product->SetShapes(productShapes.data(), static_cast<int>(posX + PLAYER_PRODUCT_DX),
                       static_cast<int>(posY + PLAYER_PRODUCT_DY));
}

void Player::draw() {
    bodySprite->draw(screen);
    productShapes.draw(screen);
}

void Player::setBodyBitmap() {
    // Looking right with a product gives 1 * 2 + 1 = 3, the last of the four bitmaps.
    bodySprite->setBitmap(bodyBitmaps[facing * 2 + (product ? 1 : 0)]);
}
