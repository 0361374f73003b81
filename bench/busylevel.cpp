#include "busylevel.h"

#include "base/check.h"
#include "benchsupport.h"
#include "platform/draw.h"
#include "platform/soundplayer.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/machinetimebased.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <SDL/SDL_mixer.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

constexpr int LEVEL = 19;
// Shorter than a machine's 81 frames of work.
static_assert(BUSY_LEVEL_FRAMES < 81, "the machines are still at work");
constexpr int SCOOP_MACHINE_PLACES[] = {4, 5};
constexpr int CONE_MACHINE_PLACE = 10;
constexpr int PATIENCE_SECONDS = 60;

Scene& scene() {
    return benchEngine().GetScene();
}

std::unique_ptr<Product> productOf(std::initializer_list<enIngredientType> ingredients) {
    auto product = std::make_unique<Product>();
    for (enIngredientType ingredient : ingredients)
        product->AddIngredient(ingredient);
    return product;
}

// Works at the place as the action key does.
void actAt(int place) {
    selectPlace(scene(), &scene().places[place]);
    benchEngine().Update(GAME_KEY_ACTION, -1, -1);
}

// Picks the first arm of the open selector that offers something.
void pickInSelector() {
    const GameKey armKeys[SELECTOR_SLOTS] = {GAME_KEY_LEFT, GAME_KEY_RIGHT, GAME_KEY_UP,
                                             GAME_KEY_DOWN};
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        if (scene().pSelector->options[slot] != INGREDIENT_NONE) {
            benchEngine().Update(armKeys[slot], -1, -1);
            return;
        }
    }
}

} // namespace

Gameengine& benchEngine() {
    static Gameengine* engine = [] {
        SDL_Surface* screen = benchScreen();
        if (Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024) < 0) {
            fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
            exit(1);
        }
        fontInit();
        return new Gameengine(screen, new Soundplayer());
    }();
    return *engine;
}

void setUpEmptyLevel() {
    benchEngine().ClearLevel();
    benchEngine().CreateLevel(LEVEL);
    scene().spawnCountdown = INT_MAX; // nobody comes
}

void setUpBusyLevel() {
    setUpEmptyLevel();
    for (int place = 0; place < 4; place++) {
        Place& counter = scene().places[place];
        auto* customer =
            new Customer(static_cast<CustomerType>(place), scene().screen, scene().pSoundplayer,
                         counter.actorX, counter.actorY, PATIENCE_SECONDS, 3);
        counter.pActor = customer;
        scene().customerCount++;
        customer->TakeOrder(scene().pLeveldata.get());
        customer->state = CUSTOMER_WAITING_FOR_PRODUCT;
        customer->delayCounter = 0;
    }
    for (int place : SCOOP_MACHINE_PLACES) {
        scene().pPlayer->GiveProduct(productOf({INGREDIENT_CONE_1}));
        actAt(place);
        pickInSelector();
        CHECK(static_cast<MachineTimeBased*>(scene().places[place].pActor)->IsWorking());
    }
    // A cone machine opens the selector for a new cone; the seller keeps what it holds.
    scene().pPlayer->GiveProduct(
        productOf({INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2}));
    actAt(CONE_MACHINE_PLACE);
    CHECK(scene().selectorActive && scene().pPlayer->product);
}
