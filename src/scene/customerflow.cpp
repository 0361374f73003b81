/*
 * Runs the stand's actors for one frame and controls when customers arrive. Finished actors are
 * cleared and the others updated first, then the countdown and the customer limit decide on a
 * spawn, and the player is updated last. customerCount and spawnCountdown are shared by spawning
 * and removal, so a customer leaving both frees room and restarts the wait.
 */
#include "scene/customerflow.h"

#include "base/check.h"
#include "base/gameframe.h"
#include "base/wallclock.h"
#include "rules/leveldata.h"
#include "scene/gamestate.h"
#include "scene/scene.h"
#include "stand/customer.h"
#include "stand/player.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Every look takes this many mood stages to lose its patience.
constexpr int PATIENCE_STAGES = 3;

void removeActor(Scene& scene, Place* place) {
    puts("DESTROYING AN ACTOR IN ACTOR UPDATE :( ....");
    // The type has to be read, and the customer counted out, before the reset below destroys the
    // actor.
    if (place->pActor->actorType == ACTOR_TYPE_CUSTOMER) {
        puts("ACTOR WAS OF TYPE CUSTOMER...");
        scene.tally.customersGone++;
        customerDestroyed(scene);
    }
    place->pActor.reset();
    // The selection must not stay on an emptied place, since acting on it requires an actor.
    if (place == scene.selectedPlace)
        selectPlace(scene, &scene.places[FALLBACK_PLACE]);
}

void spawnCustomer(Scene& scene, const LevelDef& row) {
    puts("now spawning a new customer...");
    puts("going to select random place to spawn the new customer in : ....................... ");
    srand(static_cast<unsigned int>(wallclockNow()));
    // A free counter place exists: there are fewer customers than places.
    Place* place;
    do {
        place = &scene.places[rand() % CUSTOMER_PLACES];
    } while (place->pActor);

    int index = scene.pLeveldata->GetCustomerIndex(rand());
    const CustomerDef* def = scene.pLeveldata->GetCustomerFromIndex(index);
    place->pActor =
        std::make_unique<Customer>(def->type, scene.screen, scene.pSoundplayer, place->actorX,
                                   place->actorY, def->patience[0], PATIENCE_STAGES);

    int r = rand();
    scene.customerCount++;
    // With spawnMin 5, spawnMax 10 and spawnDelay 2 the wait is 7 to 11 seconds, stored in frames.
    scene.spawnCountdown =
        (row.spawnMin + row.spawnDelay + r % (row.spawnMax - row.spawnMin)) * FRAMES_PER_SECOND;
}
} // namespace

void updateActors(Scene& scene) {
    for (Place& place : scene.places) {
        if (!place.pActor)
            continue;
        if (place.pActor->finished)
            removeActor(scene, &place);
        else
            place.pActor->update();
    }

    const LevelDef* row = scene.pLeveldata->GetLevel();
    // These two checks let the search for a free place end and keep the divisor of the random wait
    // above zero.
    CHECK(row->maxCustomers <= CUSTOMER_PLACES);
    CHECK(row->spawnMax > row->spawnMin);
    if (scene.spawnCountdown > 0)
        scene.spawnCountdown--;
    if (scene.customerCount < row->maxCustomers && scene.spawnCountdown <= 0 &&
        scene.gameState != GAME_STATE_CLOSING)
        spawnCustomer(scene, *row);

    scene.pPlayer->Update();
}

void customerDestroyed(Scene& scene) {
    CHECK(scene.customerCount > 0);
    scene.customerCount--;
    // Replaces whatever was left of the countdown, whether that was longer or shorter.
    scene.spawnCountdown = scene.pLeveldata->GetLevel()->spawnDelay * FRAMES_PER_SECOND;
}
