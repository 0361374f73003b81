#pragma once

#include "base/gamekey.h"
#include "stand/actor.h"

#include <array>

// One of the twelve fixed places of the stand: where its actor stands, where the seller works
// on it, and which place each direction key leads to.
struct stPlace {
    int left;
    int right;
    int up;
    int down;
    int actorX;
    int actorY;
    int playerX;
    int playerY;
    int playerFacing; // 0 left, 1 right
    Actor* pActor;    // owned; null while the place is empty
};
typedef stPlace Place;

constexpr int placesCount = 12;
// Customers come only to the counter, places 0 to 3.
constexpr int CUSTOMER_PLACES = 4;
// Always holds the cone machine, so the cursor falls back here whenever its actor goes away.
constexpr int FALLBACK_PLACE = 10;

// The twelve places in index order.
using Places = std::array<Place, placesCount>;

// The twelve places of the stand, empty.
Places buildPlaces();

// A place holding an actor that is not locked.
bool placeIsSelectable(const Place* pPlace);

// Where the cursor goes from pPlace with a direction key: the neighbour, or when that cannot be
// selected the next selectable place around the ring of indices the way the key pointed; null
// when there is none. Other keys stay on pPlace. The selection itself is the caller's.
Place* moveCursor(Places& places, GameKey key, Place* pPlace);

// The index of the first place whose pointer hit rectangle holds (x, y), or -1.
int placeIndexAt(int x, int y);
