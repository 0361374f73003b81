#pragma once

#include "rules/product.h"
#include "stand/actor.h"
#include "stand/machine.h"
#include "stand/progressbar.h"
#include "stand/shapes.h"

#include <memory>

// Where a time-based machine standing at (x, y) shows its timer icon (the icon's centre) and,
// just below it, the product it holds.
struct MachineTimerPlace {
    int timerX, timerY;
    int productX, productY;
};
MachineTimerPlace machineTimerAt(MachineType type, int x, int y);

// A machine that needs time: the cone machine bakes a cone from nothing, the scoop machine puts
// scoops on a cone the seller brings. It runs its timer icon, then keeps the finished product
// on show until the seller takes it out.
class MachineTimeBased : public Actor, public Machine {
  public:
    MachineTimeBased(SDL_Surface* screen, MachineType type, int x, int y);
    ~MachineTimeBased() override;

    bool IsEmpty();
    bool IsWorking();
    // Takes the product in if the machine can work on it (a cone machine takes "nothing" too);
    // otherwise hands it back.
    Handover GiveProduct(std::unique_ptr<Product> pProduct);
    // Adds one ingredient when the time is up; starts a new product in an empty machine.
    void StartProcessProduct(enIngredientType ingredient);
    // Puts second, then first on the cone in the machine.
    void StartAddTwoScoops(enIngredientType first, enIngredientType second);
    // Empties the machine; the caller owns the product (null from an empty machine).
    std::unique_ptr<Product> GetProduct();

    bool canProcessProduct(Product* pProduct) override;

    void update() override;
    void draw() override;
    void highlight() override;
    void dehighlight() override;

    bool working = false;
    int processDuration = 10; // updates per step of the timer icon
    Shapes productShapes;
    std::unique_ptr<Product> product;
    std::unique_ptr<Progressbar> progressbar;

  private:
    void start();
    // The product stands just below the timer icon.
    void showProduct();
};
