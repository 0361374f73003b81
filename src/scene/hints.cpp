/*
 * Works out from the scene what the player should do next, and remembers what has been learnt so
 * that known hints stay away. hintNextStep collects the waiting orders and then asks one of three
 * helpers, for an open selector, full hands or empty hands; they match products to orders through
 * leadsTo. Hints::Watch puts first meetings before these steps, and compares the new hint with the
 * last one to notice a step done. It must run once per frame, as its counters count calls.
 */
#include "scene/hints.h"

#include "scene/actiondispatch.h"
#include "stand/customer.h"
#include "stand/machine.h"
#include "stand/machinetimebased.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <algorithm>
#include <vector>

namespace {
using Ingredients = std::vector<enIngredientType>;

// A hint about something new shows this many frames, then it is known.
constexpr int NEW_THING_FRAMES = 100;
// A key player is told that the mouse works too while this many frames of hints show.
constexpr int MOUSE_NOTE_FRAMES = 250;

// An order shown in a bubble and still waited for.
struct Order {
    int place;
    // In the order of making: wanted[0] is the cone, and wanted[n] is what a product of n items
    // needs next.
    Ingredients wanted;
};

const Actor* actorAt(const Scene& scene, int place) {
    return scene.places[place].pActor.get();
}

template <class T> const T* actorAs(const Scene& scene, int place) {
    // The cast of a null pointer is null, so an empty place and a place with another kind of actor
    // look the same to callers.
    return dynamic_cast<const T*>(actorAt(scene, place));
}

Ingredients contentsOf(const Product* product) {
    return product ? product->GetList() : Ingredients{};
}

std::vector<Order> waitingOrders(const Scene& scene) {
    std::vector<Order> orders;
    // Orders come out by rising place, which is their priority: the searches below take the first
    // that fits.
    for (int place = 0; place < CUSTOMER_PLACES; place++) {
        const Customer* customer = actorAs<Customer>(scene, place);
        if (customer && !customer->locked && customer->state == CUSTOMER_WAITING_FOR_PRODUCT &&
            customer->order)
            orders.push_back({place, customer->order->GetList()});
    }
    return orders;
}

// Whether what is made so far can still become the order: its start, the two scoops of a double
// cone in either order, and the extra only on top of a finished one.
bool leadsTo(Ingredients made, const Ingredients& wanted) {
    // An empty product leads to no order, so empty hands or an empty machine never count as
    // progress.
    if (made.empty() || wanted.empty())
        return false;
    // The extra is taken off before comparing, and the rest must be as long as the order. For a
    // wanted cone and scoop, cone, scoop, extra passes, while cone, extra fails.
    if (made.back() == INGREDIENT_EXTRA_1) {
        made.pop_back();
        if (made.size() != wanted.size())
            return false;
    }
    // Also keeps the copy below inside wanted.
    if (made.size() > wanted.size())
        return false;
    Ingredients start(wanted.begin(), wanted.begin() + static_cast<long>(made.size()));
    bool doubleCone = ingredientGetNumSubIngredients(wanted[0]) == 2;
    // Items 1 and 2 are the scoops. For wanted cone, A, B, topping and made cone, B, A, the start
    // is cone, A, B; sorting both pairs makes them equal. With fewer than three items made, the
    // scoop is compared as it stands.
    if (doubleCone && made.size() >= 3) {
        std::sort(made.begin() + 1, made.begin() + 3);
        std::sort(start.begin() + 1, start.begin() + 3);
    }
    return made == start;
}

// The result points into orders, so the vector must outlive its use.
const Order* orderFor(const Ingredients& made, const std::vector<Order>& orders) {
    for (const Order& order : orders)
        if (leadsTo(made, order.wanted))
            return &order;
    return nullptr;
}

// The first order that nothing in the hands or in a machine is on its way to.
const Order* orderWithoutProduct(const Scene& scene, const std::vector<Order>& orders) {
    // The player is read without a test here because hintNextStep has already made sure there is
    // one.
    std::vector<Ingredients> making;
    if (scene.pPlayer->product)
        making.push_back(scene.pPlayer->product->GetList());
    for (int place : {CONE_1_PLACE, CONE_2_PLACE, SCOOP_1_PLACE, SCOOP_2_PLACE})
        if (const MachineTimeBased* machine = actorAs<MachineTimeBased>(scene, place))
            if (machine->product)
                making.push_back(machine->product->GetList());
    for (const Order& order : orders) {
        auto covering = std::find_if(making.begin(), making.end(), [&](const Ingredients& made) {
            return leadsTo(made, order.wanted);
        });
        if (covering == making.end())
            return &order;
        // Each product covers one order only. If two customers want the same cone and one is being
        // made, the first order uses it up and the second is returned.
        making.erase(covering);
    }
    return nullptr;
}

bool offers(const Machine& machine, enIngredientType ingredient) {
    const auto& options = machine.ingredientOptions;
    return std::find(options.begin(), options.end(), ingredient) != options.end();
}

// The first of the places whose time-based machine is idle, empty or not as asked, and offers
// the ingredient (any, for INGREDIENT_NONE).
std::optional<int> idleMachine(const Scene& scene, std::initializer_list<int> places, bool empty,
                               enIngredientType ingredient = INGREDIENT_NONE) {
    for (int place : places) {
        const MachineTimeBased* machine = actorAs<MachineTimeBased>(scene, place);
        // The negation binds first: having no product is compared with empty. Passing false
        // therefore finds a machine that has stopped with a product still in it.
        if (machine && !machine->locked && !machine->working && !machine->product == empty &&
            (ingredient == INGREDIENT_NONE || offers(*machine, ingredient)))
            return place;
    }
    return std::nullopt;
}

Hint at(HintStep step, int place) {
    return {step, place, -1, -1, placeCentre(place)};
}

std::optional<Hint> atMaybe(HintStep step, std::optional<int> place) {
    // No fitting machine means no hint, as the player can only wait.
    if (!place)
        return std::nullopt;
    return at(step, *place);
}

// The ingredient the open selector should give, for the order it works toward.
enIngredientType wantedPick(const Scene& scene, const Machine& machine,
                            const std::vector<Order>& orders) {
    // A cone starts a new product, so its order is one nothing is on its way to. Other machines
    // add to the product held by the selector, whose length tells what is next.
    if (machineIsCone(machine.machineType)) {
        const Order* order = orderWithoutProduct(scene, orders);
        return order ? order->wanted[0] : INGREDIENT_NONE;
    }
    Ingredients made = contentsOf(scene.pSelector->pProduct.get());
    const Order* order = orderFor(made, orders);
    if (!order || made.size() >= order->wanted.size())
        return INGREDIENT_NONE;
    enIngredientType next = order->wanted[made.size()];
    // The second scoop of a double cone, once the first is picked.
    if (scene.selectedIngredient2 != INGREDIENT_NONE && scene.selectedIngredient2 == next &&
        made.size() + 1 < order->wanted.size())
        return order->wanted[made.size() + 1];
    // For wanted cone, A, B with only the cone made, this is A while nothing is picked, and also
    // when B was picked first. Once A is picked, the return above gives B.
    return next;
}

std::optional<Hint> pickHint(const Scene& scene, const std::vector<Order>& orders) {
    // selectedPlace must point into the scene's places for this subtraction to give an index.
    int place = static_cast<int>(scene.selectedPlace - &scene.places[0]);
    const Machine* machine = actorAs<Machine>(scene, place);
    if (!machine)
        return std::nullopt;
    enIngredientType pick = wantedPick(scene, *machine, orders);
    for (int slot = 0; slot < SELECTOR_SLOTS; slot++) {
        // Without the test for INGREDIENT_NONE, having nothing to pick would match a slot whose
        // option is INGREDIENT_NONE.
        if (pick == INGREDIENT_NONE || scene.pSelector->options[slot] != pick)
            continue;
        const SelectorArm& arm = selectorArmOf(static_cast<SelectorSlot>(slot));
        return Hint{HINT_PICK, place, slot, -1, {arm.clickX, arm.clickY}};
    }
    return std::nullopt;
}

std::optional<Hint> handsFullHint(const Scene& scene, const Product& held,
                                  const std::vector<Order>& orders) {
    const Order* order = orderFor(held.GetList(), orders);
    // This includes the case that no order is waiting at all.
    if (!order)
        return at(HINT_TRASH, TRASHCAN_PLACE);
    Ingredients made = held.GetList();
    // The product can be longer than the order, because an extra on top is allowed.
    if (made.size() >= order->wanted.size())
        return at(HINT_SERVE, order->place);
    enIngredientType next = order->wanted[made.size()];
    // What the machines offer decides the stage. If no topping machine has the next item it is
    // looked for at an idle, empty scoop machine, and while those are busy there is no hint.
    for (int place : {TOPPING_A_PLACE, TOPPING_B_PLACE}) {
        const Machine* topping = actorAs<Machine>(scene, place);
        if (topping && offers(*topping, next))
            return at(HINT_ADD_TOPPING, place);
    }
    return atMaybe(HINT_FILL_CONE, idleMachine(scene, {SCOOP_1_PLACE, SCOOP_2_PLACE}, true, next));
}

std::optional<Hint> handsEmptyHint(const Scene& scene, const std::vector<Order>& orders) {
    for (int place = 0; place < CUSTOMER_PLACES; place++) {
        const Customer* customer = actorAs<Customer>(scene, place);
        if (customer && !customer->locked && customer->state == CUSTOMER_WAITING_TO_ORDER)
            return at(HINT_TAKE_ORDER, place);
    }
    // The scoop machines are listed first, so a filled cone is fetched before a bare one.
    std::optional<int> finished =
        idleMachine(scene, {SCOOP_1_PLACE, SCOOP_2_PLACE, CONE_1_PLACE, CONE_2_PLACE}, false);
    if (finished)
        return at(HINT_TAKE_PRODUCT, *finished);
    const Order* order = orderWithoutProduct(scene, orders);
    if (!order)
        return std::nullopt;
    return atMaybe(HINT_BAKE_CONE,
                   idleMachine(scene, {CONE_1_PLACE, CONE_2_PLACE}, true, order->wanted[0]));
}

unsigned bitOf(int index) {
    // HINT_FILL_CONE is 3 and gives 8. The index must not be negative, so a hint's default
    // machineType of -1 may not come here. The bits are kept between runs, so renumbering HintStep
    // or MachineType changes what kept progress means.
    return 1u << index;
}
// Whether the stand shows the step of the hint done, when its hint has just gone away.
bool stepDone(const Scene& scene, const Hint& hint) {
    const Customer* customer = actorAs<Customer>(scene, hint.place);
    const MachineTimeBased* timed = actorAs<MachineTimeBased>(scene, hint.place);
    bool selectorHere = scene.selectorActive && scene.selectedPlace == &scene.places[hint.place];
    bool holding = scene.pPlayer && scene.pPlayer->product;
    switch (hint.step) {
    case HINT_TAKE_ORDER:
        return customer && customer->hasOrdered;
    case HINT_BAKE_CONE:
    case HINT_FILL_CONE:
    case HINT_ADD_TOPPING:
        return selectorHere || (timed && timed->working);
    case HINT_PICK:
        // Closing the selector is not enough at a time-based machine, which must also have
        // started. At another machine the closed selector counts.
        return !scene.selectorActive && (!timed || timed->working);
    case HINT_TAKE_PRODUCT:
        return timed && !timed->product && holding;
    case HINT_SERVE:
        // Relies on the order of the customer states: those from CUSTOMER_TO_LEAVE on count as
        // served. An empty place counts too, as the customer may be gone already.
        return (!customer || customer->state >= CUSTOMER_TO_LEAVE) && !holding;
    case HINT_TRASH:
        return !holding;
    default:
        return false;
    }
}

} // namespace

std::optional<Hint> hintNextStep(const Scene& scene) {
    bool serving = scene.gameState == GAME_STATE_RUNNING || scene.gameState == GAME_STATE_CLOSING;
    // The helpers below use the player and the selected place without testing them again.
    if (!scene.levelCreated || !scene.pPlayer || !serving || !scene.selectedPlace)
        return std::nullopt;
    std::vector<Order> orders = waitingOrders(scene);
    // Comes before the hands because an open selector takes the keys.
    if (scene.selectorActive)
        return pickHint(scene, orders);
    if (const Product* held = scene.pPlayer->product.get())
        return handsFullHint(scene, *held, orders);
    return handsEmptyHint(scene, orders);
}

// Before the first night is survived every step is told, so what stands on the stand then is
// met already.
std::optional<Hint> Hints::firstMeeting(const Scene& scene) {
    if (!scene.levelCreated || scene.gameState != GAME_STATE_RUNNING)
        return std::nullopt;
    for (int place = 0; place < placesCount; place++) {
        const Machine* machine = actorAs<Machine>(scene, place);
        if (!machine || (progress.machinesMet & bitOf(machine->machineType)))
            continue;
        if (!progress.survivedANight) {
            // Marked without a hint, and the search goes on, so one call can mark several
            // machines.
            progress.machinesMet |= bitOf(machine->machineType);
            continue;
        }
        Hint hint = at(HINT_NEW_MACHINE, place);
        hint.machineType = machine->machineType;
        return hint;
    }
    if (progress.threeItemsMet)
        return std::nullopt;
    for (const Order& order : waitingOrders(scene)) {
        if (order.wanted.size() < 3)
            continue;
        if (!progress.survivedANight) {
            progress.threeItemsMet = true;
            return std::nullopt;
        }
        return at(HINT_THREE_ITEMS, order.place);
    }
    return std::nullopt;
}

void Hints::Watch(const Scene& scene, InputKind kind) {
    // Must run before firstMeeting, which would otherwise offer the hint just learnt for another
    // frame.
    learnWhatWasNew();
    if (current && kind == INPUT_KIND_KEYS && ++framesToldKeys >= MOUSE_NOTE_FRAMES)
        progress.mouseTold = true;
    std::optional<Hint> next = firstMeeting(scene);
    if (!next) {
        next = hintNextStep(scene);
        // After the first night a step done once stays silent; before it, steps are repeated
        // however often they were done.
        if (next && progress.survivedANight && (progress.stepsDone & bitOf(next->step)))
            next.reset();
    }
    bool same = current && next && current->step == next->step && current->place == next->place &&
                current->arm == next->arm;
    // Judged by the new scene but for the old hint, so this has to come before current is
    // overwritten. A hint that vanished for another reason leaves no bit.
    if (current && !same && current->step < HINT_SERVING_STEPS && stepDone(scene, *current))
        progress.stepsDone |= bitOf(current->step);
    // A changed hint starts again from 0, so something new must show without a break to be learnt.
    shownFrames = same ? shownFrames + 1 : 0;
    current = next;
}

// Something new is known once its hint has shown for a few seconds.
void Hints::learnWhatWasNew() {
    // shownFrames is 0 on a hint's first frame, hence the 1: after 100 frames it is 99, and the
    // next Watch counts the hint as known.
    if (!current || shownFrames + 1 < NEW_THING_FRAMES)
        return;
    if (current->step == HINT_NEW_MACHINE)
        progress.machinesMet |= bitOf(current->machineType);
    if (current->step == HINT_THREE_ITEMS)
        progress.threeItemsMet = true;
}
