#pragma once

#include "platform/sprite.h"
#include "rules/ingredient.h"
#include "rules/product.h"

#include <memory>
#include <string>
#include <vector>

// Which machine this is. Types are always tested as ranges, so the second variants of the cone
// and scoop machines behave like the first.
enum MachineType {
    MACHINE_CONE_1 = 0,
    MACHINE_CONE_2 = 1,
    MACHINE_SCOOP_1 = 2,
    MACHINE_SCOOP_2 = 3,
    MACHINE_INSTANT_1 = 4,
    MACHINE_INSTANT_2 = 5,
    MACHINE_INSTANT_3 = 6,
};

bool machineIsCone(int machineType);
bool machineIsScoop(int machineType);

// What every machine has: its looks, the ingredients it offers and the test whether it can work
// on a product. The second base of the two machine classes; the scene handles them as actors.
class Machine {
  public:
    explicit Machine(MachineType machineType);
    virtual ~Machine();

    // Each machine class implements this once for both of its bases.
    virtual void highlight() = 0;
    // True when one of the options can go onto the product; no product counts as an empty one,
    // so only a cone can start it.
    virtual bool canProcessProduct(Product* product);
    virtual void addIngredientOption(enIngredientType ingredient);

    std::unique_ptr<Sprite> machineSprite;   // the body, centred on the actor position
    std::unique_ptr<Sprite> highlightSprite; // drawn on top of the body while highlighted
    std::vector<enIngredientType> ingredientOptions;
    int highlighted = 0;
    MachineType machineType;

  protected:
    void loadLooks(const std::string& bodyPath, const std::string& highlightPath, int x, int y);
    void setHighlighted(bool on);
    // The body, then the highlight while the cursor is on the machine.
    void drawLooks(SDL_Surface* screen);
};
