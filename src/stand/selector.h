#pragma once

#include "platform/sprite.h"
#include "rules/ingredient.h"
#include "rules/product.h"
#include "stand/shapes.h"

#include <SDL/SDL.h>
#include <memory>
#include <vector>

// The highlighted arm; the directions share their values with the direction keys.
enum SelectorCondition {
    SELECTOR_NONE = 0,
    SELECTOR_UP = 1,
    SELECTOR_DOWN = 2,
    SELECTOR_LEFT = 3,
    SELECTOR_RIGHT = 4,
};

// Arms by slot: the first option sits left, then right, up and down.
enum SelectorSlot {
    SELECTOR_SLOT_LEFT = 0,
    SELECTOR_SLOT_RIGHT = 1,
    SELECTOR_SLOT_UP = 2,
    SELECTOR_SLOT_DOWN = 3,
    SELECTOR_SLOTS = 4,
};

// Where the open panel stands on the screen: its middle, the centre of each arm's option, and
// the bottom centre of the product stack above its middle.
struct SelectorPoint {
    int x, y;
};
constexpr SelectorPoint SELECTOR_CENTRE = {160, 145};
constexpr SelectorPoint SELECTOR_PRODUCT = {160, 157};
SelectorPoint selectorOptionCentre(int slot);

// The cross-shaped panel where the seller picks an ingredient: one option on each arm and the
// product in work drawn above it. A passive widget: the scene fills, reads and closes it.
class Selector {
  public:
    explicit Selector(SDL_Surface* screen);
    virtual ~Selector();
    Selector(const Selector&) = delete;
    Selector& operator=(const Selector&) = delete;

    // Fills the arms in slot order. A single option is no choice: every arm stays empty.
    void SetOptions(std::vector<enIngredientType> list);
    // Holds the product (null: a cone is still to be chosen) until GetProduct; must be empty.
    void SetProduct(std::unique_ptr<Product> pProduct);
    // Hands the product over to the caller and empties the selector.
    std::unique_ptr<Product> GetProduct();
    // Shows the product as it would be with one more ingredient, leaving the product alone.
    void ShowAddedIngredient(enIngredientType ingredient);
    void SetCondition(SelectorCondition condition);
    SelectorCondition GetCondition();
    // Shows the panel; the icons keep what SetOptions and the product layout gave them.
    void Show();
    void Hide();
    // Once per frame while open: the panel lights the arm of the condition.
    void Update();
    void Draw();

    std::unique_ptr<Product> pProduct; // the product in work, or null
    enIngredientType options[SELECTOR_SLOTS];
    int x;
    int y;
    SelectorCondition condition = SELECTOR_NONE;
    std::unique_ptr<Sprite> pBackground;
    std::unique_ptr<Sprite> pOptionSprites[SELECTOR_SLOTS];
    Shapes pProductSprites;
    SDL_Surface* pScreen; // not owned

  private:
    void layOut(const Product& product);
};
