/*
 * Holds at most one product and works on it against a timer. A caller hands a product in with
 * GiveProduct where one is needed, begins the work with one of the two Start methods, lets update
 * run the progress bar until working is false again, and then empties the machine with GetProduct.
 * Ingredients join the product as soon as the work starts; only their icons wait for the timer.
 */
#include "stand/machinetimebased.h"

#include "base/check.h"
#include "platform/assetdir.h"

#include <cstdio>
#include <string>

namespace {
struct Looks {
    const char* body;
    const char* highlight;
    int timerDx; // timer icon centre relative to the actor position
    int timerDy;
};

const Looks coneMachine = {ASSETS_DIR "osd/machine_1_0.bmp",
                           ASSETS_DIR "osd/machine_1_highlight.bmp", 10, -16};
const Looks scoopMachine = {ASSETS_DIR "osd/machine_2_0.bmp",
                            ASSETS_DIR "osd/machine_2_highlight.bmp", -10, -16};

// The product's icons sit this far below the timer icon's centre.
constexpr int PRODUCT_BELOW_TIMER = 10;

const Looks& looksOf(MachineType type) {
    CHECK(machineIsCone(type) || machineIsScoop(type));
    return machineIsCone(type) ? coneMachine : scoopMachine;
}
} // namespace

// A cone machine at (100, 100) has its timer at (110, 84) and its product at (110, 94); a scoop
// machine there uses x 90 for both.
MachineTimerPlace machineTimerAt(MachineType type, int x, int y) {
    const Looks& looks = looksOf(type);
    return {x + looks.timerDx, y + looks.timerDy, x + looks.timerDx,
            y + looks.timerDy + PRODUCT_BELOW_TIMER};
}

MachineTimeBased::MachineTimeBased(SDL_Surface* screen, MachineType type, int x, int y)
    : Actor(screen, x, y, ACTOR_TYPE_MACHINE_TIME_BASED), Machine(type),
      productShapes(SPRITE_ALIGN_BOTTOM_CENTER, false) {
    const Looks& looks = looksOf(type);
    loadLooks(looks.body, looks.highlight, x, y);
    const MachineTimerPlace timer = machineTimerAt(type, x, y);
    progressbar = std::make_unique<Progressbar>(timer.timerX, timer.timerY, screen);
}

MachineTimeBased::~MachineTimeBased() = default;

bool MachineTimeBased::IsEmpty() {
    return !product;
}

bool MachineTimeBased::IsWorking() {
    return working;
}

Handover MachineTimeBased::GiveProduct(std::unique_ptr<Product> pProduct) {
    puts("machineTimeBased GiveProduct...");
    // Asked before the move below, while pProduct still holds the product. Null can pass for a
    // cone machine, which then stays empty until StartProcessProduct makes a product.
    if (!canProcessProduct(pProduct.get()))
        return {false, std::move(pProduct)};
    CHECK(!product);
    product = std::move(pProduct);
    puts("given product to machine");
    if (product)
        showProduct();
    return {true, nullptr};
}

void MachineTimeBased::StartProcessProduct(enIngredientType ingredient) {
    puts("MachineTimeBased startProcessProduct...");
    start();
    if (!product)
        product = std::make_unique<Product>();
    product->AddIngredient(ingredient);
}

void MachineTimeBased::StartAddTwoScoops(enIngredientType first, enIngredientType second) {
    CHECK(product);
    start();
    // second goes in before first, so first ends up as the last ingredient added.
    product->AddIngredient(second);
    product->AddIngredient(first);
}

// Leaves working as it is, so take the product out only once IsWorking is false: when the timer
// ends, update needs a product to show and fails its check without one.
std::unique_ptr<Product> MachineTimeBased::GetProduct() {
    puts("MachineTimeBased::GetProduct()");
    productShapes.hide();
    progressbar->Hide();
    return std::move(product);
}

bool MachineTimeBased::canProcessProduct(Product* pProduct) {
    puts("in MachineTimeBased::canProcessProduct..");
    return Machine::canProcessProduct(pProduct);
}

void MachineTimeBased::update() {
    if (!working)
        return;
    progressbar->Update();
    if (!progressbar->IsDone())
        return;
    working = false;
    puts("machinetimebased.update, going to set product shapes...");
    if (!product)
        checkFailed("this->pProduct", __FILE__, __LINE__);
    // Sets the icons again, because those from GiveProduct show the product as it was before the
    // new ingredients.
    showProduct();
}

void MachineTimeBased::draw() {
    drawLooks(screen);
    progressbar->Show();
    productShapes.draw(screen);
}

void MachineTimeBased::highlight() {
    setHighlighted(true);
}

void MachineTimeBased::dehighlight() {
    setHighlighted(false);
}

void MachineTimeBased::start() {
    progressbar->Start(processDuration);
    working = true;
}

void MachineTimeBased::showProduct() {
    const MachineTimerPlace timer = machineTimerAt(machineType, x, y);
    product->SetShapes(productShapes.data(), timer.productX, timer.productY);
}
