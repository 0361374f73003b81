#pragma once

#include "base/gamekey.h"
#include "stand/actor.h"

#include <array>
#include <memory>

// Where one of the twelve fixed places of the stand is: where its actor stands, where the
// seller works on it, and which place each direction key leads to.
struct PlaceLayout {
    int left;
    int right;
    int up;
    int down;
    int actorX;
    int actorY;
    int playerX;
    int playerY;
    int playerFacing; // 0 left, 1 right
};

// A place and what stands on it.
struct Place : PlaceLayout {
    std::unique_ptr<Actor> pActor; // null while the place is empty
};

constexpr int placesCount = 12;
// Customers come only to the counter, places 0 to 3.
constexpr int CUSTOMER_PLACES = 4;
// Where each machine stands when the level has it, named as the level's machine mask names them.
constexpr int CONE_1_PLACE = 10;
constexpr int CONE_2_PLACE = 11;
constexpr int SCOOP_1_PLACE = 5;
constexpr int SCOOP_2_PLACE = 4;
constexpr int TOPPING_A_PLACE = 9;
constexpr int TOPPING_B_PLACE = 6;
constexpr int EXTRA_PLACE = 8;
constexpr int TRASHCAN_PLACE = 7;
inline constexpr int CONE_PLACES[] = {CONE_1_PLACE, CONE_2_PLACE};
inline constexpr int SCOOP_PLACES[] = {SCOOP_1_PLACE, SCOOP_2_PLACE};
// Always holds the cone machine, so the cursor falls back here whenever its actor goes away.
constexpr int FALLBACK_PLACE = CONE_1_PLACE;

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

struct ScreenPoint {
    int x, y;
};

// The counter in front of the customers' places: its picture's top left corner.
constexpr ScreenPoint COUNTER_TOP_LEFT = {70, 184};
// The picture of the night's world on the back wall: its top left corner.
constexpr ScreenPoint WORLD_PICTURE_TOP_LEFT = {36, 14};

// The middle of the place's pointer hit rectangle, where a person would click it.
ScreenPoint placeCentre(int index);
