#pragma once

#include "platform/sprite.h"
#include "rules/product.h"
#include "stand/actor.h"
#include "stand/shapes.h"

#include <memory>

// Where the seller lays out the product it carries, from its feet: above the head, slightly to
// the left.
constexpr int PLAYER_PRODUCT_DX = -22;
constexpr int PLAYER_PRODUCT_DY = -40;

// The ice-cream seller: stands at the working position of a place, looks left or right and
// carries at most one product above its head.
class Player : public Actor {
  public:
    Player(SDL_Surface* screen, int x, int y, int facing);
    ~Player() override;

    // Puts the figure at once at (x, y), feet on the point, looking the given way.
    void Move(int x, int y, int facing);
    // Once per frame: reloads the body bitmap for the facing and the hands.
    void Update();
    // Puts a product into the hands. A product already carried is replaced and leaves play.
    void GiveProduct(std::unique_ptr<Product> pProduct);
    // Puts the product just taken back into the empty hands, refused by whom it was offered to.
    // The hands look as before, and nothing is traced: for the game it never left them.
    void ReturnProduct(std::unique_ptr<Product> pProduct);
    // Empties the hands; the caller owns the product (null from empty hands).
    std::unique_ptr<Product> TakeProduct();
    // Lays the carried product out again after an ingredient was added to it.
    void UpdateProduct();

    void draw() override;

    std::unique_ptr<Sprite> bodySprite;
    Shapes productShapes;
    float posX;
    float posY;
    int facing; // 0 looks left, 1 looks right
    std::unique_ptr<Product> product;

  private:
    void setBodyBitmap();
};
