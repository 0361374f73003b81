/*
 * Tests after each frame that the scene still obeys its rules and returns one sentence for each
 * broken rule. Ownership and the selection come first, then the rules that look into the selected
 * place, and last those that compare with the values watch stored after the frame before. Call
 * watch when a level begins, or the first frame is measured against the old level's money and
 * clock.
 */
#include "standcheck.h"

#include "rules/score.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/machine.h"
#include "stand/machinetimebased.h"
#include "stand/player.h"
#include "stand/selector.h"

#include <algorithm>

namespace {

const Customer* customerOf(const Place& place) {
    const Actor* actor = place.pActor.get();
    // The cast relies on actorType alone, so only a Customer may carry this type.
    return actor && actor->actorType == ACTOR_TYPE_CUSTOMER ? static_cast<const Customer*>(actor)
                                                            : nullptr;
}

// Every product on the stand has one holder: the seller, the selector, a machine, or a
// customer's order.
bool productsHaveOneHolder(const Scene& scene) {
    std::vector<const Product*> held = {scene.pPlayer->product.get(),
                                        scene.pSelector->pProduct.get()};
    for (const Place& place : scene.places) {
        if (auto* machine = dynamic_cast<const MachineTimeBased*>(place.pActor.get()))
            held.push_back(machine->product.get());
        if (const Customer* customer = customerOf(place))
            held.push_back(customer->order.get());
    }
    // Empty holders are dropped first, since two nulls would look like one product held twice.
    // Sorting then puts equal pointers side by side for adjacent_find.
    held.erase(std::remove(held.begin(), held.end(), nullptr), held.end());
    std::sort(held.begin(), held.end());
    return std::adjacent_find(held.begin(), held.end()) == held.end();
}

// Compares addresses without following the pointer, so a stray selection can be tested as well.
bool isPlaceOf(const Scene& scene, const Place* pPlace) {
    for (const Place& place : scene.places)
        if (&place == pPlace)
            return true;
    return false;
}

} // namespace

std::vector<std::string> Standcheck::afterFrame(const Scene& scene, GameState state) {
    std::vector<std::string> broken;
    auto require = [&broken](bool rule, const char* what) {
        if (!rule)
            broken.push_back(what);
    };
    require(productsHaveOneHolder(scene), "a product has two holders");
    require(scene.selectorActive || !scene.pSelector->pProduct,
            "the closed selector holds a product");
    const Place* selectedPlace = scene.selectedPlace;
    require(isPlaceOf(scene, selectedPlace), "the selection is one of the places");
    // The rules below follow selectedPlace, which must first be known to be one of the places.
    if (!broken.empty())
        return broken;
    require(selectedPlace->pActor != nullptr, "the selected place holds an actor");
    require(!scene.selectorActive || dynamic_cast<const Machine*>(selectedPlace->pActor.get()),
            "the selector is open only over a machine");
    int standing = 0;
    for (const Place& place : scene.places)
        standing += customerOf(place) ? 1 : 0;
    require(standing == scene.customerCount, "the customer count is the customers at the counter");
    if (watching) {
        // A customer that stopped being selectable is left on the next full frame.
        bool fullFrame = state == GAME_STATE_RUNNING || state == GAME_STATE_CLOSING;
        // Broken only if the cursor was already on this place, and the place already unselectable,
        // after the frame before. An actor that has just stopped being selectable therefore has
        // one more frame.
        require(!(fullFrame && selectionStale && selectedPlace == selected &&
                  !placeIsSelectable(selectedPlace) && !scene.selectorActive),
                "the cursor stays on an actor that cannot be selected");
        require(scene.elapsedFrames == elapsed + 1, "the clock moves one frame a frame");
        // The frame that fails the level may lower the money, so it is left out.
        if (state != GAME_STATE_LEVEL_FAILED)
            require(scoreGetLevelScore() >= money, "the level's money never falls");
    }
    watch(scene);
    return broken;
}

// Also run at the end of afterFrame, so each frame becomes the measure for the next: 41 elapsed
// frames stored here require 42 then.
void Standcheck::watch(const Scene& scene) {
    watching = true;
    money = scoreGetLevelScore();
    elapsed = scene.elapsedFrames;
    selected = scene.selectedPlace;
    selectionStale = !placeIsSelectable(selected);
}
