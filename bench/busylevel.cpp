/*
 * Builds a repeatable stand for the benchmarks by driving the real engine: levels are created
 * anew, customers are placed by hand, and machines are started through the same key updates a
 * player causes. One engine, made on first use, serves every benchmark here, so each set-up clears
 * the level before creating it. The timing loop calls a set-up, then updates and shows the engine
 * until the level is due to be made again.
 */
#include "busylevel.h"

#include "base/check.h"
#include "benchsupport.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/soundplayer.h"
#include "scene/actiondispatch.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/machinetimebased.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

constexpr int LEVEL = 19;
// Shorter than a machine's 81 frames of work.
static_assert(BUSY_LEVEL_FRAMES < 81, "the machines are still at work");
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
    // Returns after one pick, because the update may start the machine and close the selector,
    // which changes the options this loop reads.
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        if (scene().pSelector->options[slot] != INGREDIENT_NONE) {
            benchEngine().Update(selectorArmOf(static_cast<SelectorSlot>(slot)).key, -1, -1);
            return;
        }
    }
}

} // namespace

Gameengine& benchEngine() {
    static Gameengine* engine = [] {
        // benchScreen starts SDL, audio included, so it has to run before the sound device is
        // opened.
        SDL_Surface* screen = benchScreen();
        if (!soundplayerOpenDevice()) {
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
        auto owned = std::make_unique<Customer>(static_cast<CustomerType>(place), scene().screen,
                                                scene().pSoundplayer, counter.actorX,
                                                counter.actorY, PATIENCE_SECONDS, 3);
        // The raw pointer is kept because the move on the next line leaves owned empty.
        Customer* customer = owned.get();
        counter.pActor = std::move(owned);
        // These customers are put straight into their places, so the count is raised by hand to
        // match.
        scene().customerCount++;
        customer->TakeOrder(scene().pLeveldata.get());
        customer->state = CUSTOMER_WAITING_FOR_PRODUCT;
        customer->delayCounter = 0;
    }
    // Acting and picking each cost one engine update. The machine started first therefore sees
    // three more (act, pick, act) before the timed frames: 3 + 40 = 43, still below its 81 frames
    // of work.
    for (int place : {SCOOP_2_PLACE, SCOOP_1_PLACE}) {
        scene().pPlayer->GiveProduct(productOf({INGREDIENT_CONE_1}));
        actAt(place);
        pickInSelector();
        CHECK(static_cast<MachineTimeBased*>(scene().places[place].pActor.get())->IsWorking());
    }
    // A cone machine opens the selector for a new cone; the seller keeps what it holds.
    scene().pPlayer->GiveProduct(
        productOf({INGREDIENT_DOUBLE_CONE_1, INGREDIENT_SCOOP_1, INGREDIENT_SCOOP_2}));
    actAt(CONE_1_PLACE);
    CHECK(scene().selectorActive && scene().pPlayer->product);
}

void playLevelFrames(benchmark::State& state, void (*setUp)(), bool present) {
    int framesLeft = 0;
    for (auto _ : state) {
        // The first test sees 0 and builds the level, then 39 is stored. The next 39 iterations
        // count that down to 0 and the one after rebuilds, so each set-up serves exactly 40
        // frames.
        if (framesLeft-- == 0) {
            state.PauseTiming();
            setUp();
            framesLeft = BUSY_LEVEL_FRAMES - 1;
            state.ResumeTiming();
        }
        benchEngine().Update(GAME_KEY_NONE, -1, -1);
        benchEngine().Show();
        if (present)
            displayPresent();
    }
}
