#pragma once

#include "platform/sprite.h"
#include "stand/actor.h"

#include <memory>

// Where the seller throws away a product nobody wants. Not a machine: it has only its looks.
class Trashcan : public Actor {
  public:
    Trashcan(SDL_Surface* screen, int x, int y);
    ~Trashcan() override;

    void update() override;
    void draw() override;
    // Only the flag switches the highlight; its sprite always stays visible.
    void highlight() override;
    void dehighlight() override;

    std::unique_ptr<Sprite> machineSprite;
    std::unique_ptr<Sprite> highlightSprite;
    bool highlighted = false;
};
