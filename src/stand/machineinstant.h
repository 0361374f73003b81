#pragma once

#include "stand/actor.h"
#include "stand/machine.h"

// A machine that adds its ingredient at once: the topping machines let the seller pick one in
// the selector, the extra machine adds its only ingredient straight away.
class MachineInstant : public Actor, public Machine {
  public:
    // type must be one of the instant machines; any other gets no looks and must not be placed.
    MachineInstant(SDL_Surface* screen, MachineType type, int x, int y);
    ~MachineInstant() override;

    bool canProcessProduct(Product* pProduct) override;

    void update() override;
    void draw() override;
    void highlight() override;
    void dehighlight() override;

    // The action adds the first option without opening the selector.
    bool instantAdd;
};
