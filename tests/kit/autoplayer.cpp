/*
 * Plays levels of the game on its own: in a frame it reads the scene, settles on at most one key
 * or click, hands it to the engine and then checks the stand's rules. playLevel() repeats
 * playFrame(), which asks nextInput() and passes the answer to play(). nextInput() spaces the
 * inputs and writes them to the transcript, while decide() chooses them afresh from the scene. The
 * plan kept between decisions is plannedPicks, set on acting at a machine and used up by
 * pickInSelector(). clockFrame both pins the wall clock and numbers the transcript's lines.
 */
#include "autoplayer.h"

#include "base/wallclock.h"
#include "rules/score.h"
#include "scene/actiondispatch.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/machineinstant.h"
#include "stand/machinetimebased.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

using Ingredients = std::vector<enIngredientType>;

// As an input script names them.
const std::map<GameKey, std::string> keyNames = {
    {GAME_KEY_UP, "up"},       {GAME_KEY_DOWN, "down"},   {GAME_KEY_LEFT, "left"},
    {GAME_KEY_RIGHT, "right"}, {GAME_KEY_BACK, "escape"}, {GAME_KEY_ACTION, "lctrl"},
};

// How the gamepad gives each key: the button's press and release, or a direction on the
// directional pad and on the left stick (axis and end).
struct PadKey {
    GameKey key;
    const char* press;
    const char* release;
    const char* hat;
    int stickAxis;
    int stickEnd;
};
const PadKey padKeys[] = {
    {GAME_KEY_UP, nullptr, nullptr, "up", 1, -32768},
    {GAME_KEY_DOWN, nullptr, nullptr, "down", 1, 32767},
    {GAME_KEY_LEFT, nullptr, nullptr, "left", 0, -32768},
    {GAME_KEY_RIGHT, nullptr, nullptr, "right", 0, 32767},
    {GAME_KEY_BACK, "button 1", "buttonup 1", nullptr, 0, 0},
    {GAME_KEY_ACTION, "button 0", "buttonup 0", nullptr, 0, 0},
};

// A null product gives an empty list, which onTheWayTo() never accepts.
Ingredients listOf(const Product* product) {
    return product ? product->GetList() : Ingredients{};
}

// Whether the product can still become the order, or already is it (the extra on top allowed).
// The two scoops of a double cone may come in either order.
bool onTheWayTo(Ingredients product, const Ingredients& order) {
    if (product.empty() || order.empty() || product[0] != order[0])
        return false;
    // The extra is compared apart from the order and only counts on a finished product: for a
    // three-part order, three parts plus the extra pass, two parts plus the extra do not.
    bool withExtra = product.back() == INGREDIENT_EXTRA_1;
    if (withExtra)
        product.pop_back();
    if (product.size() > order.size() || (withExtra && product.size() != order.size()))
        return false;
    size_t from = 1;
    // An order of cone, A, B accepts cone, B, A, since both pairs sort alike; the comparison then
    // goes on at index 3. The size check above ensures that order[2] exists. With one scoop made,
    // the parts are compared in place.
    if (ingredientGetNumSubIngredients(product[0]) == 2 && product.size() >= 3) {
        Ingredients madeScoops{product[1], product[2]};
        Ingredients orderedScoops{order[1], order[2]};
        std::sort(madeScoops.begin(), madeScoops.end());
        std::sort(orderedScoops.begin(), orderedScoops.end());
        if (madeScoops != orderedScoops)
            return false;
        from = 3;
    }
    for (size_t i = from; i < product.size(); i++)
        if (product[i] != order[i])
            return false;
    return true;
}

bool offers(const Machine& machine, const Ingredients& picks) {
    for (enIngredientType pick : picks)
        if (std::find(machine.ingredientOptions.begin(), machine.ingredientOptions.end(), pick) ==
            machine.ingredientOptions.end())
            return false;
    return true;
}

// Null for an empty place as well as for an actor of another kind, since dynamic_cast passes null
// through.
MachineTimeBased* timeBasedAt(Scene& scene, int place) {
    return dynamic_cast<MachineTimeBased*>(scene.places[place].pActor.get());
}

// A customer who shows an order and still waits for it.
struct Job {
    int place;
    Ingredients order;
    int patienceLeft;                 // frames
    const Product* product = nullptr; // the product made for it, once one is on the way
};

std::vector<Job> waitingJobs(Scene& scene) {
    std::vector<Job> jobs;
    for (int place = 0; place < CUSTOMER_PLACES; place++) {
        auto* customer = dynamic_cast<Customer*>(scene.places[place].pActor.get());
        if (!customer || customer->locked || customer->state != CUSTOMER_WAITING_FOR_PRODUCT)
            continue;
        // The present mood's countdown plus one duration for each step left to MOOD_ANGRY: two
        // steps short of it, with a duration of 100 and a countdown of 30, gives 230.
        int patienceLeft =
            (MOOD_ANGRY - customer->mood) * customer->moodDurations[0] + customer->moodCountdown;
        jobs.push_back({place, customer->order->GetList(), patienceLeft});
    }
    std::sort(jobs.begin(), jobs.end(),
              [](const Job& a, const Job& b) { return a.patienceLeft < b.patienceLeft; });
    return jobs;
}

// Every product in the making: in the hands, in the open selector, in the time-based machines.
std::vector<const Product*> productsInTheMaking(Scene& scene) {
    std::vector<const Product*> products;
    if (scene.pPlayer->product)
        products.push_back(scene.pPlayer->product.get());
    if (scene.pSelector->pProduct)
        products.push_back(scene.pSelector->pProduct.get());
    for (int place : {CONE_1_PLACE, CONE_2_PLACE, SCOOP_2_PLACE, SCOOP_1_PLACE})
        if (MachineTimeBased* machine = timeBasedAt(scene, place); machine && machine->product)
            products.push_back(machine->product.get());
    return products;
}

// The most urgent order first gets the furthest product that can still become it.
void assignProducts(Scene& scene, std::vector<Job>& jobs) {
    std::vector<const Product*> products = productsInTheMaking(scene);
    for (Job& job : jobs) {
        auto best = products.end();
        // Only a strictly longer product replaces the best, so on a tie the earlier entry wins,
        // the one in the hands before the others.
        for (auto it = products.begin(); it != products.end(); ++it)
            if (onTheWayTo(listOf(*it), job.order) &&
                (best == products.end() || listOf(*it).size() > listOf(*best).size()))
                best = it;
        if (best != products.end()) {
            job.product = *best;
            // Taken off the list so that two orders never count on the same product.
            products.erase(best);
        }
    }
}

// Matches the very object, not its contents, as two equal cones can belong to different orders.
// The product must not be null, or a job without one would match.
const Job* jobOf(const std::vector<Job>& jobs, const Product* product) {
    for (const Job& job : jobs)
        if (job.product == product)
            return &job;
    return nullptr;
}

} // namespace

// A breadth-first search over the moves moveCursor() allows, so the key begins a shortest path.
// GAME_KEY_NONE means that the cursor is there already or that no path was found.
GameKey firstKeyTowards(Scene& scene, Place* target) {
    if (scene.selectedPlace == target)
        return GAME_KEY_NONE;
    std::map<Place*, GameKey> firstKey;
    std::deque<Place*> queue{scene.selectedPlace};
    firstKey[scene.selectedPlace] = GAME_KEY_NONE;
    while (!queue.empty()) {
        Place* from = queue.front();
        queue.pop_front();
        for (GameKey key : {GAME_KEY_UP, GAME_KEY_DOWN, GAME_KEY_LEFT, GAME_KEY_RIGHT}) {
            Place* next = moveCursor(scene.places, key, from);
            if (!next || firstKey.count(next))
                continue;
            // A neighbour of the start records its own key and places further on inherit it: one
            // reached by left, then up, holds left. The map doubles as the record of visited
            // places.
            firstKey[next] = from == scene.selectedPlace ? key : firstKey[from];
            if (next == target)
                return firstKey[next];
            queue.push_back(next);
        }
    }
    return GAME_KEY_NONE;
}

Autoplayer::Autoplayer(Gameengine& engine, Style style, int framesBetweenInputs)
    : style(style), engine(engine), scene(engine.GetScene()),
      framesBetweenInputs(framesBetweenInputs) {}

Autoplayer::~Autoplayer() = default;

// The level's own counts start again here, while servedInAllLevels, brokenRules and clockFrame run
// on from one level to the next.
GameState Autoplayer::playLevel(int maxFrames) {
    moneyEarned = 0;
    customersServed = 0;
    tipsEarned = 0;
    plannedPicks.clear();
    standcheck.watch(scene);
    GameState state = scene.gameState;
    for (framesPlayed = 0; framesPlayed < maxFrames; framesPlayed++) {
        state = playFrame();
        if (state == GAME_STATE_LEVEL_COMPLETE || state == GAME_STATE_LEVEL_FAILED)
            break;
    }
    return state;
}

GameState Autoplayer::playFrame() {
    wallclockSetFrame(clockFrame);
    return play(nextInput());
}

// Goes round nextInput(): the key is neither written to the transcript nor held back by the wait
// between inputs.
GameState Autoplayer::playFrame(GameKey key) {
    wallclockSetFrame(clockFrame);
    Input input;
    input.key = key;
    return play(input);
}

void Autoplayer::ruleBroken(const std::string&) {}

GameState Autoplayer::play(const Input& input) {
    int moneyBefore = scoreGetLevelScore();
    // Copied before the update, which may take the product out of the hands.
    Ingredients heldBefore = listOf(scene.pPlayer->product.get());
    GameState state = engine.Update(input.key, input.x, input.y);
    for (const std::string& rule : standcheck.afterFrame(scene, state)) {
        brokenRules.push_back("frame " + std::to_string(clockFrame) + ": " + rule);
        ruleBroken(brokenRules.back());
    }
    engine.Show();
    clockFrame++;
    // A risen level score is read as one customer served with what was held before the frame, so
    // that list must not be empty here. moneyEarned takes the level's total, not the difference.
    if (scoreGetLevelScore() > moneyBefore) {
        customersServed++;
        tipsEarned += heldBefore.back() == INGREDIENT_EXTRA_1 ? 1 : 0;
        moneyEarned = scoreGetLevelScore();
        countServed(heldBefore);
    }
    return state;
}

// Makes the decision and its transcript lines without playing the frame; clockFrame does not
// advance.
void Autoplayer::decideFrame() {
    nextInput();
}

Autoplayer::Input Autoplayer::nextInput() {
    Input input;
    if (framesToWait > 0) {
        framesToWait--;
        return input;
    }
    input = decide();
    if (input.key != GAME_KEY_NONE || input.x >= 0) {
        // With framesBetweenInputs at 2, an input on frame 10 leaves 11 and 12 empty and the next
        // decision falls on 13. Deciding to do nothing sets no wait, so the next frame decides
        // again.
        framesToWait = framesBetweenInputs;
        writeDown(input);
    }
    return input;
}

void Autoplayer::writeDown(const Input& input) {
    if (!transcript)
        return;
    std::string frame = std::to_string(clockFrame);
    if (input.x >= 0) {
        *transcript += frame + " motion " + std::to_string(input.x) + " " +
                       std::to_string(input.y) + "\n" + frame + " press\n" + frame + " release\n";
        return;
    }
    if (device == DEVICE_KEYBOARD) {
        *transcript += frame + " key " + keyNames.at(input.key) + "\n";
        return;
    }
    for (const std::string& event : padEventsFor(input.key))
        *transcript += frame + " joy " + event + "\n";
}

std::vector<std::string> Autoplayer::padEventsFor(GameKey key) {
    for (const PadKey& pad : padKeys) {
        if (pad.key != key)
            continue;
        if (pad.press)
            return {pad.press, pad.release};
        // Directions alternate between pad and stick: a first up gives "hat up" and "hat centre",
        // a right after it "axis 0 32767" and "axis 0 0". Buttons do not advance the count.
        if (padDirectionsWritten++ % 2 == 0)
            return {std::string("hat ") + pad.hat, "hat centre"};
        std::string axis = "axis " + std::to_string(pad.stickAxis) + " ";
        return {axis + std::to_string(pad.stickEnd), axis + "0"};
    }
    return {};
}

void Autoplayer::countServed(const std::vector<enIngredientType>& product) {
    servedInAllLevels.doubleCones += ingredientGetNumSubIngredients(product[0]) == 2 ? 1 : 0;
    for (enIngredientType ingredient : product) {
        servedInAllLevels.toppingsA += ingredientIsToppingA(ingredient) ? 1 : 0;
        servedInAllLevels.toppingsB += ingredientIsToppingB(ingredient) ? 1 : 0;
        servedInAllLevels.extras += ingredient == INGREDIENT_EXTRA_1 ? 1 : 0;
    }
}

Autoplayer::Input Autoplayer::actAt(int place, std::vector<enIngredientType> picks) {
    Input input;
    if (style == STYLE_CLICKS) {
        input.x = placeCentre(place).x;
        input.y = placeCentre(place).y;
    } else {
        input.key = firstKeyTowards(scene, &scene.places[place]);
        // Only a step on the way: the picks are dropped here, and decide() works them out again
        // from the scene.
        if (input.key != GAME_KEY_NONE)
            return input;
        input.key = GAME_KEY_ACTION;
    }
    plannedPicks = std::move(picks);
    return input;
}

Autoplayer::Input Autoplayer::pickInSelector() {
    Input input;
    input.key = GAME_KEY_BACK; // nothing planned, or the plan is not on offer
    if (plannedPicks.empty())
        return input;
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        if (scene.pSelector->options[slot] != plannedPicks.front())
            continue;
        // One pick is used per call, so the two scoops of a double cone take two inputs.
        plannedPicks.erase(plannedPicks.begin());
        const SelectorArm& arm = selectorArmOf(static_cast<SelectorSlot>(slot));
        if (style == STYLE_CLICKS) {
            input.key = GAME_KEY_NONE;
            input.x = arm.clickX;
            input.y = arm.clickY;
        } else {
            input.key = arm.key;
        }
        return input;
    }
    return input;
}

Autoplayer::Input Autoplayer::decide() {
    if (scene.selectorActive)
        return pickInSelector();
    // Picks left over from a selector that has closed must not reach the next one.
    plannedPicks.clear();

    std::vector<Job> jobs = waitingJobs(scene);
    assignProducts(scene, jobs);

    // Bakes the cone of the most urgent order nothing is being made for, if a machine is free.
    auto bakeNextCone = [&](Input& input) {
        // An order whose cone no free machine offers is passed over for the next most urgent one.
        for (const Job& job : jobs) {
            if (job.product)
                continue;
            for (int place : CONE_PLACES) {
                MachineTimeBased* machine = timeBasedAt(scene, place);
                if (machine && !machine->IsWorking() && machine->IsEmpty() &&
                    offers(*machine, {job.order[0]})) {
                    input = actAt(place, {job.order[0]});
                    return true;
                }
            }
        }
        return false;
    };

    Input input;
    if (const Product* held = scene.pPlayer->product.get()) {
        const Job* job = jobOf(jobs, held);
        // No waiting order can use what is held, for instance once its customer has left.
        if (!job)
            return actAt(TRASHCAN_PLACE);
        Ingredients made = held->GetList();
        // Not an exact match of lengths, because the extra makes a finished product one longer
        // than its order.
        if (made.size() >= job->order.size()) {
            Actor* extraMachine = scene.places[EXTRA_PLACE].pActor.get();
            if (extraMachine && made.back() != INGREDIENT_EXTRA_1)
                return actAt(EXTRA_PLACE);
            return actAt(job->place);
        }
        // The length made so far is the index of the next ingredient: a bare cone has length 1, so
        // order[1] follows.
        enIngredientType next = job->order[made.size()];
        if (ingredientIsToppingA(next))
            return actAt(TOPPING_A_PLACE, {next});
        if (ingredientIsToppingB(next))
            return actAt(TOPPING_B_PLACE, {next});
        Ingredients picks{next};
        // A double cone gets both scoops in one visit: order[1] and order[2] for a bare cone.
        if (ingredientGetNumSubIngredients(made[0]) == 2)
            picks.push_back(job->order[made.size() + 1]);
        // An empty scoop machine, else one whose finished product changes hands with the cone.
        for (bool swap : {false, true}) {
            for (int place : SCOOP_PLACES) {
                MachineTimeBased* machine = timeBasedAt(scene, place);
                if (machine && !machine->IsWorking() && machine->IsEmpty() != swap &&
                    offers(*machine, picks))
                    return actAt(place, picks);
            }
        }
        // Every scoop machine is busy: meanwhile start the next cone.
        bakeNextCone(input);
        return input;
    }

    // Empty hands: orders first, then new cones, then what the machines have finished.
    for (int place = 0; place < CUSTOMER_PLACES; place++) {
        auto* customer = dynamic_cast<Customer*>(scene.places[place].pActor.get());
        if (customer && !customer->locked && !customer->HasOrdered())
            return actAt(place);
    }
    if (bakeNextCone(input))
        return input;
    // What is taken out goes on towards its order at a later decision, or to the trashcan when it
    // has none; either way the machine is emptied.
    for (int place : {SCOOP_1_PLACE, SCOOP_2_PLACE, CONE_1_PLACE, CONE_2_PLACE}) {
        MachineTimeBased* machine = timeBasedAt(scene, place);
        if (machine && !machine->IsWorking() && !machine->IsEmpty())
            return actAt(place);
    }
    return input;
}
