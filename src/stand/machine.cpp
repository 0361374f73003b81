/*
 * Holds what both machine classes share: the offered ingredients, which are tested against a
 * product, and a body sprite with a highlight laid over it. loadLooks creates both sprites; until
 * it has run, drawing and highlighting skip what is missing.
 */
#include "stand/machine.h"

bool machineIsCone(int machineType) {
    return machineType == MACHINE_CONE_1 || machineType == MACHINE_CONE_2;
}

bool machineIsScoop(int machineType) {
    return machineType == MACHINE_SCOOP_1 || machineType == MACHINE_SCOOP_2;
}

Machine::Machine(MachineType machineType) : machineType(machineType) {}

Machine::~Machine() = default;

bool Machine::canProcessProduct(Product* product) {
    // One fitting option is enough; with no options added the answer is false for every product.
    for (enIngredientType option : ingredientOptions)
        if (Product::CanAddIngredient(product, option))
            return true;
    return false;
}

void Machine::addIngredientOption(enIngredientType ingredient) {
    ingredientOptions.push_back(ingredient);
}

void Machine::loadLooks(const std::string& bodyPath, const std::string& highlightPath, int x,
                        int y) {
    machineSprite = std::make_unique<Sprite>(bodyPath, SPRITE_ALIGN_CENTER, x, y);
    highlightSprite = std::make_unique<Sprite>(highlightPath, SPRITE_ALIGN_CENTER, x, y);
}

void Machine::setHighlighted(bool on) {
    highlighted = on ? 1 : 0;
    // The flag is already set by now, so a machine without looks still records its highlight.
    if (!highlightSprite)
        return;
    if (on)
        highlightSprite->show();
    else
        highlightSprite->hide();
}

void Machine::drawLooks(SDL_Surface* screen) {
    if (machineSprite)
        machineSprite->draw(screen);
    if (highlightSprite && highlighted == 1)
        highlightSprite->draw(screen);
}
