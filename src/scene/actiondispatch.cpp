/*
 * Turns keys and clicks into actions on the stand. The selectorActive flag decides the route:
 * while it is off, keys move the cursor or act on the selected place; while it is on, they pick an
 * ingredient or back out. A product has one owner at a time and moves by unique_ptr between the
 * player's hands, the selector, a machine and a customer, so a path that takes it from one must
 * pass it on or drop it on purpose. Picks wait in selectedIngredient and selectedIngredient2 until
 * the selector closes. A click on a place ends as a press of the action key.
 */
#include "scene/actiondispatch.h"

#include "base/check.h"
#include "platform/soundplayer.h"
#include "rules/leveldata.h"
#include "rules/score.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/floattext.h"
#include "stand/hud.h"
#include "stand/machineinstant.h"
#include "stand/machinetimebased.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int ARM_CLICK_RADIUS = 24;
// A finger's: each arm's area then holds a square of 39 pixels, beside the others'.
constexpr int ARM_TAP_RADIUS = 40;

constexpr int GOAL_BLINK_PHASES = 20;
constexpr int PAYMENT_TEXT_FRAMES = 50;

void playSound(Scene& scene, SoundEffect effect) {
    scene.pSoundplayer->playSound(effect);
}

void fillSelector(Scene& scene, std::unique_ptr<Product> pProduct, const Machine& machine) {
    scene.pSelector->SetProduct(std::move(pProduct));
    scene.pSelector->SetOptions(machine.ingredientOptions);
}

// The flag must change together with what is on screen, because processKeyInput routes keys by the
// flag alone.
void showSelector(Scene& scene) {
    scene.selectorActive = true;
    scene.pSelector->Show();
}

void openSelector(Scene& scene, std::unique_ptr<Product> pProduct, const Machine& machine) {
    fillSelector(scene, std::move(pProduct), machine);
    showSelector(scene);
}

// Leaves the selector's product alone, so callers move it out first. Clearing both picks matters
// for the next opening: a leftover selectedIngredient2 would make pickScoop take the first pick
// for the second.
void closeSelector(Scene& scene) {
    scene.pSelector->Hide();
    scene.selectorActive = false;
    scene.pSelector->SetCondition(SELECTOR_NONE);
    scene.selectedIngredient = INGREDIENT_NONE;
    scene.selectedIngredient2 = INGREDIENT_NONE;
}

// "3", or "3 +1" with a tip.
std::string paymentText(int payment, int tip) {
    std::string text = std::to_string(payment);
    if (tip != 0)
        text += " +" + std::to_string(tip);
    return text;
}

void serveCustomer(Scene& scene, Customer& customer) {
    puts("player giving product to customer...");
    printf("Has customer ordered? %d \n", customer.HasOrdered());
    int payment = 0;
    int tip = 0;
    // The product leaves the player's hands before the customer answers. On a refusal it comes
    // back in the answer and has to be returned to the player, or it would be destroyed with the
    // answer.
    Handover answer = customer.GiveProduct(scene.pPlayer->TakeProduct(), &payment, &tip);
    if (!answer.taken) {
        scene.tally.refused++;
        scene.pPlayer->ReturnProduct(std::move(answer.returned));
        return;
    }
    scene.tally.served++;
    scene.tally.tips += tip;
    // This total already includes the tips, which are also counted separately above.
    scene.tally.palms += payment + tip;
    scoreAddValue(payment + tip);
    scene.pHud->SetMoney(scoreGetLevelScore());
    // Tested after the payment is added, so the sale that reaches the goal triggers it.
    // goalReached then keeps later sales from repeating the blink and the sound.
    if (scoreGetLevelScore() >= scene.pLeveldata->GetLevel()->moneyGoal && !scene.goalReached) {
        scene.pHud->BlinkMoney(GOAL_BLINK_PHASES);
        scene.goalReached = true;
        playSound(scene, SFX_GOAL_BEFORE_TIMEOUT);
    }
    scene.pFloattext->Spawn(paymentText(payment, tip), FLOAT_TEXT_SWAY, customer.x, customer.y,
                            PAYMENT_TEXT_FRAMES, 0, 0);
}

void actOnCustomer(Scene& scene, Customer& customer) {
    puts("selected actor is a customer...");
    // Serving needs both an order and a product in hand; in every other case the visit goes to
    // TakeOrder.
    if (customer.HasOrdered() && scene.pPlayer->product) {
        serveCustomer(scene, customer);
        return;
    }
    puts("taking customers order...");
    customer.TakeOrder(scene.pLeveldata.get());
    puts("customers order taken...");
}

void actOnTimeBasedMachine(Scene& scene, MachineTimeBased& machine) {
    puts("selected actor is a machine time based...");
    if (machine.IsWorking())
        return;
    Player& player = *scene.pPlayer;
    bool coneMachine = machineIsCone(machine.machineType);
    if (Product* held = player.product.get()) {
        puts("player has a product");
        // The cone case comes first because it needs no product: the selector opens empty and
        // canProcessProduct is not asked.
        if (coneMachine && machine.IsEmpty()) {
            // A cone is baked from nothing; the seller keeps what it holds.
            openSelector(scene, nullptr, machine);
        } else if (machine.canProcessProduct(held) && machine.IsEmpty()) {
            puts("adding ingredient to product after giving product to machine...");
            // The product waits in the selector, not in the machine, until the picks are complete.
            // Until then the hands are empty, and backing out returns it.
            openSelector(scene, player.TakeProduct(), machine);
        } else if (machine.canProcessProduct(held) && machineIsScoop(machine.machineType)) {
            // The finished product and the next cone change hands.
            std::unique_ptr<Product> finished = machine.GetProduct();
            // Opening the selector empties the hands, which must happen before the finished
            // product is put into them, since the player holds a single product.
            openSelector(scene, player.TakeProduct(), machine);
            player.GiveProduct(std::move(finished));
        }
        return;
    }
    puts("player has no product...");
    // Empty hands collect whatever an idle machine holds. If it holds nothing, only a cone machine
    // has something to do, as the others need a product to work on.
    if (!machine.IsEmpty()) {
        puts("giving product to player...");
        player.GiveProduct(machine.GetProduct());
        playSound(scene, SFX_PICKUP_PRODUCT);
    } else if (coneMachine) {
        puts("we are baking a cone...");
        fillSelector(scene, nullptr, machine);
        printf(" Machine ingredient options num: %d, ingredient1: , ingredient2: ",
               static_cast<int>(machine.ingredientOptions.size()));
        showSelector(scene);
    }
}

void actOnInstantMachine(Scene& scene, MachineInstant& machine) {
    puts("selected actor is a machine instant...");
    Product* held = scene.pPlayer->product.get();
    if (!held)
        return;
    puts("player has product in hand");
    if (!machine.canProcessProduct(held))
        return;
    puts("and machine can process product ...");
    if (machine.instantAdd && !machine.ingredientOptions.empty()) {
        // The ingredient goes straight into the product in the player's hands. No handover takes
        // place, so the player has to be told of the change with UpdateProduct.
        held->AddIngredient(machine.ingredientOptions.front());
        scene.pPlayer->UpdateProduct();
        playSound(scene, SFX_PRODUCT_COOKED1);
    } else {
        openSelector(scene, scene.pPlayer->TakeProduct(), machine);
    }
}

void actOnTrashcan(Scene& scene) {
    puts("selected actor is a trash can...");
    if (!scene.pPlayer->product)
        return;
    // Thrown away: the product leaves play.
    scene.pPlayer->TakeProduct();
    playSound(scene, SFX_WRONG);
}

void actOnSelectedPlace(Scene& scene) {
    const Place& place = *scene.selectedPlace;
    scene.pPlayer->Move(place.playerX, place.playerY, place.playerFacing);
    Actor* actor = place.pActor.get();
    // The selected place must hold an actor. Its actorType picks the static_cast below, so the
    // type and the actual class have to agree.
    CHECK(actor);
    switch (actor->actorType) {
    case ACTOR_TYPE_CUSTOMER:
        actOnCustomer(scene, static_cast<Customer&>(*actor));
        break;
    case ACTOR_TYPE_MACHINE_TIME_BASED:
        actOnTimeBasedMachine(scene, static_cast<MachineTimeBased&>(*actor));
        break;
    case ACTOR_TYPE_MACHINE_INSTANT:
        actOnInstantMachine(scene, static_cast<MachineInstant&>(*actor));
        break;
    case ACTOR_TYPE_TRASHCAN:
        actOnTrashcan(scene);
        break;
    default:
        CHECK(!"an actor of the stand");
    }
}

void processPlaceKey(Scene& scene, GameKey key) {
    switch (key) {
    case GAME_KEY_UP:
    case GAME_KEY_DOWN:
    case GAME_KEY_LEFT:
    case GAME_KEY_RIGHT:
        // A null result or the place already selected means the cursor has nowhere to go, and the
        // selection is left as it is.
        if (Place* next = moveCursor(scene.places, key, scene.selectedPlace);
            next && next != scene.selectedPlace)
            selectPlace(scene, next);
        break;
    case GAME_KEY_ACTION:
        actOnSelectedPlace(scene);
        break;
    default:
        break;
    }
}

// Hands the selector's product (none for a cone) into the machine. The selector only holds what
// its machine can work on; should the machine still refuse it, the product stays in the open
// selector, to be picked for again or taken back.
bool handToMachine(Scene& scene, MachineTimeBased& machine) {
    Handover answer = machine.GiveProduct(scene.pSelector->GetProduct());
    if (!answer.taken)
        scene.pSelector->SetProduct(std::move(answer.returned));
    return answer.taken;
}

// The machine takes the selector's product (none for a cone) and starts adding the pick.
void startMachine(Scene& scene, MachineTimeBased& machine) {
    puts("giving product to machine...");
    if (!handToMachine(scene, machine))
        return;
    // Reads the pick, so it must run before closeSelector resets it to INGREDIENT_NONE. After a
    // refusal neither runs and the selector stays open.
    machine.StartProcessProduct(scene.selectedIngredient);
    playSound(scene, SFX_MACHINE_ACTIVATED);
    closeSelector(scene);
}

// A double cone takes two picks: the first is only shown, the second starts the machine.
void pickScoop(Scene& scene, MachineTimeBased& machine) {
    CHECK(scene.pSelector->pProduct);
    // Reached for each time-based machine that is not a cone machine. The last ingredient of the
    // waiting product tells whether one or two picks are needed.
    enIngredientType cone = scene.pSelector->pProduct->GetList().back();
    puts("machinetype 1 (scoop machine)...\nChecking if selectedIngredient2 not null...");
    if (ingredientGetNumSubIngredients(cone) != 2) {
        startMachine(scene, machine);
    } else if (scene.selectedIngredient2 == INGREDIENT_NONE) {
        puts("selectedIngredient2 IS null...");
        // pickIngredient overwrites selectedIngredient on each pick, so the first is saved here.
        // Picking INGREDIENT_SCOOP_2 and then INGREDIENT_SCOOP_3 ends in
        // StartAddTwoScoops(INGREDIENT_SCOOP_3, INGREDIENT_SCOOP_2), the later pick first.
        scene.selectedIngredient2 = scene.selectedIngredient;
        scene.pSelector->ShowAddedIngredient(scene.selectedIngredient2);
    } else {
        puts("selectedIngredient2 NOT null...");
        // On a refusal the first pick stays stored, so the next pick replaces only the second one.
        if (!handToMachine(scene, machine))
            return;
        machine.StartAddTwoScoops(scene.selectedIngredient, scene.selectedIngredient2);
        closeSelector(scene);
    }
}

void pickIngredient(Scene& scene, const SelectorArm& arm) {
    // An arm without an ingredient ignores the key, leaving the selector open and the earlier
    // picks untouched.
    enIngredientType ingredient = scene.pSelector->options[arm.slot];
    if (ingredient == INGREDIENT_NONE)
        return;
    scene.pSelector->SetCondition(arm.condition);
    scene.selectedIngredient = ingredient;
    puts("selected ingredient in selector not null...");
    printf("Ingredient type: %d \n", scene.selectedIngredient);

    Actor* actor = scene.selectedPlace->pActor.get();
    if (actor->actorType == ACTOR_TYPE_MACHINE_INSTANT) {
        CHECK(scene.pSelector->pProduct);
        // An instant machine never holds the product. The ingredient is added while the selector
        // still owns it, and then the product goes directly to the player.
        scene.pSelector->pProduct->AddIngredient(scene.selectedIngredient);
        scene.pPlayer->GiveProduct(scene.pSelector->GetProduct());
        playSound(scene, SFX_PRODUCT_COOKED1);
        closeSelector(scene);
        return;
    }
    auto& machine = static_cast<MachineTimeBased&>(*actor);
    if (machineIsCone(machine.machineType))
        startMachine(scene, machine);
    else
        pickScoop(scene, machine);
}

// The product goes back to the seller; a cone machine's selector holds none.
void backOutOfSelector(Scene& scene) {
    puts("We pressed backup on the selector");
    scene.selectedIngredient = INGREDIENT_NONE;
    scene.selectedIngredient2 = INGREDIENT_NONE;
    // With nothing in the selector the hands are not touched, so a seller who opened a cone
    // machine while holding a product keeps it.
    if (std::unique_ptr<Product> held = scene.pSelector->GetProduct()) {
        // After a swap the hands hold the machine's finished product: the cone coming back
        // takes its place, and the finished product leaves play.
        scene.pPlayer->TakeProduct();
        scene.pPlayer->GiveProduct(std::move(held));
    }
    closeSelector(scene);
}

void processSelectorKey(Scene& scene, GameKey key) {
    CHECK(dynamic_cast<Machine*>(scene.selectedPlace->pActor.get()) &&
          "only machines open the selector, and the selection stays while it is open");
    if (key == GAME_KEY_BACK) {
        backOutOfSelector(scene);
        return;
    }
    // The arms have distinct keys, so at most one of them picks. The action key matches none and
    // does nothing while the selector is open.
    for (const SelectorArm& arm : selectorArms)
        if (arm.key == key)
            pickIngredient(scene, arm);
}

} // namespace

void processKeyInput(Scene& scene, GameKey key) {
    if (scene.selectorActive)
        processSelectorKey(scene, key);
    else
        processPlaceKey(scene, key);
}

// Must not run with the selector open: selecting another place would change the machine that
// pickIngredient finds through selectedPlace.
void processMouseInput(Scene& scene, int x, int y) {
    int index = placeIndexAt(x, y);
    if (index < 0)
        return;
    Place* place = &scene.places[index];
    if (placeIsSelectable(place) && place != scene.selectedPlace)
        selectPlace(scene, place);
    // A click on an empty or locked place acts on the selection it leaves unchanged.
    processKeyInput(scene, GAME_KEY_ACTION);
}

// The points surround (160, 145), 23 pixels away to the right, top and left and 24 at the bottom.
const SelectorArm selectorArms[SELECTOR_SLOTS] = {
    {GAME_KEY_RIGHT, SELECTOR_SLOT_RIGHT, SELECTOR_RIGHT, 183, 145},
    {GAME_KEY_UP, SELECTOR_SLOT_UP, SELECTOR_UP, 160, 122},
    {GAME_KEY_LEFT, SELECTOR_SLOT_LEFT, SELECTOR_LEFT, 137, 145},
    {GAME_KEY_DOWN, SELECTOR_SLOT_DOWN, SELECTOR_DOWN, 160, 169},
};

const SelectorArm& selectorArmOf(SelectorSlot slot) {
    // Searched rather than indexed, because the table is ordered for ties between click points and
    // not by slot value.
    for (const SelectorArm& arm : selectorArms)
        if (arm.slot == slot)
            return arm;
    CHECK(!"a slot of the selector");
    return selectorArms[0];
}

GameKey selectorArmKeyAt(int x, int y, bool byFinger) {
    // Remains the answer when no arm is close enough.
    GameKey nearest = GAME_KEY_BACK;
    // Wide enough for a pointer anywhere an SDL event can put it (0 to 65535).
    long long radius = byFinger ? ARM_TAP_RADIUS : ARM_CLICK_RADIUS;
    long long nearestDistance = radius * radius;
    for (const SelectorArm& arm : selectorArms) {
        long long dx = x - arm.clickX;
        long long dy = y - arm.clickY;
        long long distance = dx * dx + dy * dy;
        // Compares squared distances strictly, so a click exactly on the radius misses and a tie
        // keeps the earlier arm. A mouse click at (160, 145) gives 529 for right, up and left and
        // 576 for down against a limit of 576, so right wins.
        if (distance < nearestDistance) {
            nearest = arm.key;
            nearestDistance = distance;
        }
    }
    return nearest;
}
