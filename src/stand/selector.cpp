/*
 * Draws the ingredient panel and holds the product while an ingredient is being picked for it.
 * SetOptions and SetProduct fill the icons and the stack, SetCondition names the arm to light, and
 * Update turns that into a panel bitmap. GetProduct must take the product out before SetProduct
 * can bring the next one. Hiding the panel changes only what is visible: the product, the options
 * and the condition stay.
 */
#include "stand/selector.h"

#include "base/check.h"
#include "platform/assetdir.h"

#include <cstdio>
#include <string>

namespace {
// Icon centres by slot: left, right, up, down.
const SelectorPoint optionCentres[SELECTOR_SLOTS] = {
    {139, 145}, {181, 145}, {160, 124}, {160, 166}};

// Panel bitmaps by condition.
const std::string backgroundBitmaps[] = {
    ASSETS_DIR "osd/selector.bmp",       ASSETS_DIR "osd/selector_up.bmp",
    ASSETS_DIR "osd/selector_down.bmp",  ASSETS_DIR "osd/selector_left.bmp",
    ASSETS_DIR "osd/selector_right.bmp",
};
} // namespace

SelectorPoint selectorOptionCentre(int slot) {
    return optionCentres[slot];
}

Selector::Selector(SDL_Surface* screen)
    : x(SELECTOR_CENTRE.x), y(SELECTOR_CENTRE.y),
      pBackground(std::make_unique<Sprite>(backgroundBitmaps[SELECTOR_NONE], SPRITE_ALIGN_CENTER,
                                           SELECTOR_CENTRE.x, SELECTOR_CENTRE.y)),
      pProductSprites(SPRITE_ALIGN_BOTTOM_CENTER, true), pScreen(screen) {
    pBackground->hide();
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        options[slot] = INGREDIENT_NONE;
        pOptionSprites[slot] = std::make_unique<Sprite>();
        pOptionSprites[slot]->setAlignment(SPRITE_ALIGN_CENTER);
        pOptionSprites[slot]->setXY(optionCentres[slot].x, optionCentres[slot].y);
        pOptionSprites[slot]->hide();
    }
}

Selector::~Selector() = default;

void Selector::SetOptions(std::vector<enIngredientType> list) {
    CHECK(list.size() <= SELECTOR_SLOTS);
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        // All arms are cleared before the early return below, so a single option leaves no icon
        // from an earlier list.
        options[slot] = INGREDIENT_NONE;
        pOptionSprites[slot]->hide();
    }
    if (list.size() == 1)
        return;
    puts("populating Selector options...");
    for (size_t slot = 0; slot < list.size(); slot++) {
        options[slot] = list[slot];
        pOptionSprites[slot]->setBitmap(ingredientGetBitmaps(false)[list[slot]]);
        pOptionSprites[slot]->show();
    }
}

void Selector::SetProduct(std::unique_ptr<Product> pNewProduct) {
    // Taking a second product would destroy the one still held.
    CHECK(!this->pProduct);
    pProduct = std::move(pNewProduct);
    if (pProduct)
        layOut(*pProduct);
}

std::unique_ptr<Product> Selector::GetProduct() {
    pProductSprites.hide();
    // The move leaves pProduct null, which is what the next SetProduct checks for.
    return std::move(pProduct);
}

void Selector::ShowAddedIngredient(enIngredientType ingredient) {
    CHECK(pProduct);
    // The preview is a separate product built from the held one's ingredients. Its layout stays on
    // the sprites until SetProduct or another preview replaces it, and with the extra ingredient
    // it must still fit the PRODUCT_NUM_SHAPES sprites that SetShapes checks for.
    Product preview;
    for (enIngredientType held : pProduct->GetList())
        preview.AddIngredient(held);
    preview.AddIngredient(ingredient);
    layOut(preview);
}

void Selector::SetCondition(SelectorCondition newCondition) {
    // Only stored here; the panel changes its bitmap at the next Update.
    condition = newCondition;
}

SelectorCondition Selector::GetCondition() {
    return condition;
}

void Selector::Show() {
    pBackground->show();
}

void Selector::Hide() {
    pBackground->hide();
    // Show brings back the panel alone, so after this the icons need SetOptions and the stack
    // needs a new layout to be seen again.
    for (auto& sprite : pOptionSprites)
        sprite->hide();
    pProductSprites.hide();
}

void Selector::Update() {
    if (condition >= SELECTOR_NONE && condition <= SELECTOR_RIGHT)
        pBackground->setBitmap(backgroundBitmaps[condition]);
}

void Selector::Draw() {
    // The panel goes first, since whatever is drawn later covers it.
    pBackground->draw(pScreen);
    for (auto& sprite : pOptionSprites)
        sprite->draw(pScreen);
    pProductSprites.draw(pScreen);
}

void Selector::layOut(const Product& product) {
    product.SetShapes(pProductSprites.data(), SELECTOR_PRODUCT.x, SELECTOR_PRODUCT.y);
}
