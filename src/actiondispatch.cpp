/*
 * Routes keys and clicks to the selected place or, while the selector is open, to its arms. Acting
 * on a place moves the seller there and then branches on the actor's type: customers order or are
 * served, machines take or hand over products, the trash can destroys them. A machine with a
 * choice to offer opens the selector, which holds the product until the picking is finished or the
 * back key returns it. The open flag, the selected place and the two picked ingredients are shared
 * variables that carry a job from one key press to the next.
 */
#include "actiondispatch.h"

#include "check.h"
#include "customer.h"
#include "floattext.h"
#include "gamescene.h"
#include "hud.h"
#include "leveldata.h"
#include "machineinstant.h"
#include "machinetimebased.h"
#include "player.h"
#include "score.h"
#include "selector.h"
#include "soundplayer.h"

#include <cstdio>
#include <string>

namespace {

// The arms of the open selector: the key that picks each, the slot it shows and the point a
// click is measured from. In the order a tie between two points goes.
struct SelectorArm {
    GameKey key;
    SelectorSlot slot;
    SelectorCondition condition;
    int clickX, clickY;
};
const SelectorArm selectorArms[] = {
    {GAME_KEY_RIGHT, SELECTOR_SLOT_RIGHT, SELECTOR_RIGHT, 183, 145},
    {GAME_KEY_UP, SELECTOR_SLOT_UP, SELECTOR_UP, 160, 122},
    {GAME_KEY_LEFT, SELECTOR_SLOT_LEFT, SELECTOR_LEFT, 137, 145},
    {GAME_KEY_DOWN, SELECTOR_SLOT_DOWN, SELECTOR_DOWN, 160, 169},
};
constexpr int ARM_CLICK_RADIUS = 24;

constexpr int GOAL_BLINK_PHASES = 20;
constexpr int PAYMENT_TEXT_FRAMES = 50;

void playSound(SoundEffect effect) {
    pSoundplayer->playSound(effect);
}

// pProduct is null when a cone is to be made; otherwise the caller has already taken it out of the
// seller's hand.
void fillSelector(Product* pProduct, const Machine& machine) {
    pSelector->SetProduct(pProduct);
    pSelector->SetOptions(machine.ingredientOptions);
}

void showSelector() {
    selectorActive = true;
    pSelector->Show();
}

void openSelector(Product* pProduct, const Machine& machine) {
    fillSelector(pProduct, machine);
    showSelector();
}

// Drops no product, so callers first pass on what the selector holds. Both picks are cleared
// because pickScoop takes a set selectedIngredient2 to mean that the first scoop was already
// chosen.
void closeSelector() {
    pSelector->Hide();
    selectorActive = false;
    pSelector->SetCondition(SELECTOR_NONE);
    selectedIngredient = INGREDIENT_NONE;
    selectedIngredient2 = INGREDIENT_NONE;
}

// "3", or "3 +1" with a tip.
std::string paymentText(int payment, int tip) {
    std::string text = std::to_string(payment);
    if (tip != 0)
        text += " +" + std::to_string(tip);
    return text;
}

void serveCustomer(Customer& customer) {
    puts("player giving product to customer...");
    printf("Has customer ordered? %d \n", customer.HasOrdered());
    int payment = 0;
    int tip = 0;
    // The customer gets only a look at the product through get(), as the seller still owns it. The
    // answer comes back in payment and tip, and a negative payment means refusal.
    customer.GiveProduct(pPlayer->product.get(), &payment, &tip);
    if (payment < 0)
        return; // refused: the seller keeps it
    // Once accepted, the product is taken out of the hand and destroyed here, so the seller is
    // left with no pointer to it.
    delete pPlayer->TakeProduct();
    scoreAddValue(payment + tip);
    pHud->SetMoney(scoreGetLevelScore());
    // goalReached lets the blink and the sound happen only on the sale that first reaches the
    // goal. With a goal of 50 and a score of 48, a payment of 3 with a tip of 1 triggers them at
    // 52; the next sale does not.
    if (scoreGetLevelScore() >= pLeveldata->GetLevel()->moneyGoal && !goalReached) {
        pHud->BlinkMoney(GOAL_BLINK_PHASES);
        goalReached = true;
        playSound(SFX_GOAL_BEFORE_TIMEOUT);
    }
    pFloattext->Spawn(paymentText(payment, tip), FLOAT_TEXT_SWAY, customer.x, customer.y,
                      PAYMENT_TEXT_FRAMES, 0, 0);
}

void actOnCustomer(Customer& customer) {
    puts("selected actor is a customer...");
    // Serving needs both an order and a product in hand. Every other case falls through to
    // TakeOrder, including an empty-handed visit to a customer who has already ordered.
    if (customer.HasOrdered() && pPlayer->product) {
        serveCustomer(customer);
        return;
    }
    puts("taking customers order...");
    customer.TakeOrder(pLeveldata);
    puts("customers order taken...");
}

// Does nothing while the machine works. Otherwise the outcome depends on whether the seller holds
// a product and whether the machine is empty. A held product that fits none of the cases stays in
// the hand, and nothing is collected.
void actOnTimeBasedMachine(MachineTimeBased& machine) {
    puts("selected actor is a machine time based...");
    if (machine.IsWorking())
        return;
    bool coneMachine = machineIsCone(machine.machineType);
    if (Product* held = pPlayer->product.get()) {
        puts("player has a product");
        if (coneMachine && machine.IsEmpty()) {
            // A cone is baked from nothing; the seller keeps what it holds.
            openSelector(nullptr, machine);
        } else if (machine.canProcessProduct(held) && machine.IsEmpty()) {
            puts("adding ingredient to product after giving product to machine...");
            openSelector(pPlayer->TakeProduct(), machine);
        } else if (machine.canProcessProduct(held) && machineIsScoop(machine.machineType)) {
            // The finished product and the next cone change hands.
            Product* finished = machine.GetProduct();
            // The hand is emptied into the selector before the finished product is put into it.
            // The machine's product was fetched earlier still, so the machine can take the next
            // cone when the pick is made.
            openSelector(pPlayer->TakeProduct(), machine);
            pPlayer->GiveProduct(finished);
        }
        return;
    }
    puts("player has no product...");
    if (!machine.IsEmpty()) {
        puts("giving product to player...");
        pPlayer->GiveProduct(machine.GetProduct());
        playSound(SFX_PICKUP_PRODUCT);
    } else if (coneMachine) {
        puts("we are baking a cone...");
        fillSelector(nullptr, machine);
        printf(" Machine ingredient options num: %d, ingredient1: , ingredient2: ",
               static_cast<int>(machine.ingredientOptions.size()));
        showSelector();
    }
}

void actOnInstantMachine(MachineInstant& machine) {
    puts("selected actor is a machine instant...");
    Product* held = pPlayer->product.get();
    if (!held)
        return;
    puts("player has product in hand");
    if (!machine.canProcessProduct(held))
        return;
    puts("and machine can process product ...");
    // front() needs a non-empty list, hence the second test. On this path the product never leaves
    // the hand: it is changed in place, and UpdateProduct tells the player about it.
    if (machine.instantAdd && !machine.ingredientOptions.empty()) {
        held->AddIngredient(machine.ingredientOptions.front());
        pPlayer->UpdateProduct();
        playSound(SFX_PRODUCT_COOKED1);
    } else {
        openSelector(pPlayer->TakeProduct(), machine);
    }
}

void actOnTrashcan() {
    puts("selected actor is a trash can...");
    if (!pPlayer->product)
        return;
    delete pPlayer->TakeProduct();
    playSound(SFX_WRONG);
}

void actOnSelectedPlace() {
    // The seller walks to the place on every action, even when nothing comes of it there.
    pPlayer->Move(selectedPlace->playerX, selectedPlace->playerY, selectedPlace->playerFacing);
    Actor* actor = selectedPlace->pActor;
    CHECK(actor);
    // The casts below are unchecked, so actorType has to match the actor's real class.
    switch (actor->actorType) {
    case ACTOR_TYPE_CUSTOMER:
        actOnCustomer(static_cast<Customer&>(*actor));
        break;
    case ACTOR_TYPE_MACHINE_TIME_BASED:
        actOnTimeBasedMachine(static_cast<MachineTimeBased&>(*actor));
        break;
    case ACTOR_TYPE_MACHINE_INSTANT:
        actOnInstantMachine(static_cast<MachineInstant&>(*actor));
        break;
    case ACTOR_TYPE_TRASHCAN:
        actOnTrashcan();
        break;
    default:
        // A string literal is never null, so its negation is false and this check fails whenever
        // it is reached.
        CHECK(!"an actor of the stand");
    }
}

void processPlaceKey(GameKey key) {
    switch (key) {
    case GAME_KEY_UP:
    case GAME_KEY_DOWN:
    case GAME_KEY_LEFT:
    case GAME_KEY_RIGHT:
        // moveCursor may find no place in that direction or give back the current one; the
        // selection is then left alone.
        if (Place* next = moveCursor(key, selectedPlace); next && next != selectedPlace)
            selectPlace(next);
        break;
    case GAME_KEY_ACTION:
        actOnSelectedPlace();
        break;
    default:
        break;
    }
}

// The machine takes the selector's product (none for a cone) and starts adding the pick.
void startMachine(MachineTimeBased& machine) {
    puts("giving product to machine...");
    machine.GiveProduct(pSelector->GetProduct());
    machine.StartProcessProduct(selectedIngredient);
    playSound(SFX_MACHINE_ACTIVATED);
    closeSelector();
}

// A double cone takes two picks: the first is only shown, the second starts the machine.
void pickScoop(MachineTimeBased& machine) {
    CHECK(pSelector->pProduct);
    // The last ingredient added decides between one pick and two, so the product must arrive with
    // its cone at the end of a non-empty list.
    enIngredientType cone = pSelector->pProduct->GetList().back();
    puts("machinetype 1 (scoop machine)...\nChecking if selectedIngredient2 not null...");
    if (ingredientGetNumSubIngredients(cone) != 2) {
        startMachine(machine);
    } else if (selectedIngredient2 == INGREDIENT_NONE) {
        puts("selectedIngredient2 IS null...");
        // The first pick is parked here because the next key press overwrites selectedIngredient.
        // The selector stays open for that second press.
        selectedIngredient2 = selectedIngredient;
        pSelector->ShowAddedIngredient(selectedIngredient2);
    } else {
        puts("selectedIngredient2 NOT null...");
        machine.GiveProduct(pSelector->GetProduct());
        // The later pick is passed first. Choosing INGREDIENT_SCOOP_1 and then INGREDIENT_SCOOP_2
        // calls this with INGREDIENT_SCOOP_2, INGREDIENT_SCOOP_1.
        machine.StartAddTwoScoops(selectedIngredient, selectedIngredient2);
        closeSelector();
    }
}

void pickIngredient(const SelectorArm& arm) {
    enIngredientType ingredient = pSelector->options[arm.slot];
    // An arm without an ingredient is ignored, and the selector stays open with its earlier pick
    // untouched.
    if (ingredient == INGREDIENT_NONE)
        return;
    pSelector->SetCondition(arm.condition);
    selectedIngredient = ingredient;
    puts("selected ingredient in selector not null...");
    printf("Ingredient type: %d \n", selectedIngredient);

    Actor* actor = selectedPlace->pActor;
    if (actor->actorType == ACTOR_TYPE_MACHINE_INSTANT) {
        CHECK(pSelector->pProduct);
        // The ingredient is added while the selector still has the product, so the seller receives
        // it complete.
        pSelector->pProduct->AddIngredient(selectedIngredient);
        pPlayer->GiveProduct(pSelector->GetProduct());
        playSound(SFX_PRODUCT_COOKED1);
        closeSelector();
        return;
    }
    // Whatever is not an instant machine is treated as time based. processSelectorKey has already
    // checked that the actor is a Machine.
    auto& machine = static_cast<MachineTimeBased&>(*actor);
    if (machineIsCone(machine.machineType))
        startMachine(machine);
    else
        pickScoop(machine);
}

// The product goes back to the seller; a cone machine's selector holds none.
void backOutOfSelector() {
    puts("We pressed backup on the selector");
    selectedIngredient = INGREDIENT_NONE;
    selectedIngredient2 = INGREDIENT_NONE;
    // After the first scoop of a double cone this still returns the cone unchanged, since that
    // pick was only remembered and shown, not added.
    if (Product* held = pSelector->GetProduct())
        pPlayer->GiveProduct(held);
    closeSelector();
}

void processSelectorKey(GameKey key) {
    CHECK(dynamic_cast<Machine*>(selectedPlace->pActor) &&
          "only machines open the selector, and the selection stays while it is open");
    if (key == GAME_KEY_BACK) {
        backOutOfSelector();
        return;
    }
    // Each key occurs once in the table, so at most one arm is picked per press. Keys of no arm,
    // such as the action key, do nothing while the selector is open.
    for (const SelectorArm& arm : selectorArms)
        if (arm.key == key)
            pickIngredient(arm);
}

} // namespace

void processKeyInput(GameKey key) {
    if (selectorActive)
        processSelectorKey(key);
    else
        processPlaceKey(key);
}

// Call this with the selector closed: it may change the selection, which processSelectorKey needs
// to stay put while the selector is open.
void processMouseInput(int x, int y) {
    int index = placeIndexAt(x, y);
    if (index < 0)
        return;
    Place* place = places[index];
    if (placeIsSelectable(place) && place != selectedPlace)
        selectPlace(place);
    // A click on an empty or locked place acts on the selection it leaves unchanged.
    processKeyInput(GAME_KEY_ACTION);
}

// Gives the key of the nearest arm whose point is less than 24 pixels away, or the back key when
// there is none, so a click elsewhere backs out of the selector.
GameKey selectorArmKeyAt(int x, int y) {
    GameKey nearest = GAME_KEY_BACK;
    // Wide enough for a pointer anywhere an SDL event can put it (0 to 65535).
    long long nearestDistance = ARM_CLICK_RADIUS * ARM_CLICK_RADIUS;
    for (const SelectorArm& arm : selectorArms) {
        long long dx = x - arm.clickX;
        long long dy = y - arm.clickY;
        long long distance = dx * dx + dy * dy;
        // Strictly less, so the earlier arm wins a tie. A click at (160, 145) is 23 pixels from
        // right, up and left (529 each) and 24 from down (576), and it picks right, the first in
        // the table.
        if (distance < nearestDistance) {
            nearest = arm.key;
            nearestDistance = distance;
        }
    }
    return nearest;
}
