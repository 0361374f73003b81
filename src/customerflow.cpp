/*
 * Steps the stand's actors by one frame: finished ones are removed, the others updated, then a
 * customer may be spawned, and the player moves last. The customer count and the countdown are
 * shared with the scene; a departure lowers the one and restarts the other.
 */
#include "customerflow.h"

#include "check.h"
#include "customer.h"
#include "gamescene.h"
#include "leveldata.h"
#include "player.h"
#include "wallclock.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Every look takes this many mood stages to lose its patience.
constexpr int PATIENCE_STAGES = 3;

void removeActor(Place* place) {
    puts("DESTROYING AN ACTOR IN ACTOR UPDATE :( ....");
    if (place->pActor->actorType == ACTOR_TYPE_CUSTOMER) {
        puts("ACTOR WAS OF TYPE CUSTOMER...");
        customerDestroyed();
    }
    delete place->pActor;
    place->pActor = nullptr;
    // The scene requires an actor at the selected place, so the selection cannot stay on an
    // emptied one.
    if (place == selectedPlace)
        selectPlace(places[FALLBACK_PLACE]);
}

void spawnCustomer(const LevelDef& row) {
    puts("now spawning a new customer...");
    puts("going to select random place to spawn the new customer in : ....................... ");
    srand(static_cast<unsigned int>(wallclockNow()));
    // A free counter place exists: there are fewer customers than places.
    Place* place;
    do {
        place = places[rand() % CUSTOMER_PLACES];
    } while (place->pActor);

    int index = pLeveldata->GetCustomerIndex(rand());
    const CustomerDef* def = pLeveldata->GetCustomerFromIndex(index);
    place->pActor = new Customer(def->type, sceneScreen, pSoundplayer, place->actorX, place->actorY,
                                 def->patience[0], PATIENCE_STAGES);

    int r = rand();
    customerCount++;
    // With spawnMin 5, spawnMax 9, spawnDelay 2 and r = 10 this is 5 + 2 + 10 % 4 = 9 seconds, or
    // 225 frames.
    spawnCountdown =
        (row.spawnMin + row.spawnDelay + r % (row.spawnMax - row.spawnMin)) * FRAMES_PER_SECOND;
}
} // namespace

void updateActors() {
    for (Place* place : places) {
        if (!place->pActor)
            continue;
        if (place->pActor->finished)
            removeActor(place);
        else
            place->pActor->update();
    }

    const LevelDef* row = pLeveldata->GetLevel();
    CHECK(row->maxCustomers <= CUSTOMER_PLACES);
    // The difference is the divisor in spawnCustomer, so it must not be zero.
    CHECK(row->spawnMax > row->spawnMin);
    if (spawnCountdown > 0)
        spawnCountdown--;
    if (customerCount < row->maxCustomers && spawnCountdown <= 0 && gameState != GAME_STATE_CLOSING)
        spawnCustomer(*row);

    pPlayer->Update();
}

void customerDestroyed() {
    CHECK(customerCount > 0);
    customerCount--;
    spawnCountdown = pLeveldata->GetLevel()->spawnDelay * FRAMES_PER_SECOND;
}
