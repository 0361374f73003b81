#include "stand/placegraph.h"

#include "base/check.h"

namespace {

// The stand's places. Neighbours may be the place itself, where a key leads nowhere.
const PlaceLayout placeRecords[placesCount] = {
    // left right up down  actor x, y  player x, y  facing
    {11, 1, 0, 8, 70, 82, 112, 148, 0},   // customer
    {0, 2, 1, 1, 126, 82, 154, 148, 0},   // customer
    {1, 3, 2, 2, 180, 82, 135, 148, 1},   // customer
    {2, 4, 3, 7, 237, 82, 181, 148, 1},   // customer
    {11, 4, 3, 5, 272, 105, 205, 148, 1}, // scoop machine
    {10, 5, 4, 6, 277, 139, 207, 172, 1}, // scoop machine
    {7, 6, 5, 7, 272, 171, 217, 202, 1},  // topping B machine
    {8, 6, 3, 7, 214, 195, 199, 202, 1},  // trash can
    {9, 7, 0, 8, 90, 186, 101, 202, 0},   // extra machine
    {9, 8, 10, 8, 39, 171, 89, 202, 0},   // topping A machine
    {10, 5, 11, 9, 42, 139, 89, 172, 0},  // cone machine
    {11, 4, 0, 10, 48, 105, 91, 148, 0},  // cone machine
};

struct HitRect {
    int xFrom, xTo, yFrom, yTo; // bounds included
};

// Tested in index order: where rectangles overlap (places 0 and 11, 3 and 4) the lower index wins.
const HitRect hitRects[placesCount] = {
    {54, 88, 36, 84},    {106, 144, 36, 84},   {162, 198, 36, 84},   {221, 256, 36, 84},
    {243, 291, 79, 110}, {243, 291, 113, 149}, {243, 291, 152, 203}, {193, 231, 186, 205},
    {77, 104, 171, 199}, {25, 64, 154, 205},   {25, 64, 122, 151},   {25, 64, 84, 119},
};

int placeIndex(const Places& places, const Place* pPlace) {
    for (int i = 0; i < placesCount; i++)
        if (&places[i] == pPlace)
            return i;
    CHECK(!"a place of the stand");
    return -1;
}

} // namespace

Places buildPlaces() {
    Places places;
    for (int i = 0; i < placesCount; i++)
        places[i] = Place{placeRecords[i], nullptr};
    return places;
}

bool placeIsSelectable(const Place* pPlace) {
    return pPlace->pActor && !pPlace->pActor->locked;
}

Place* moveCursor(Places& places, GameKey key, Place* pPlace) {
    CHECK(pPlace);
    int newIndex;
    switch (key) {
    case GAME_KEY_UP:
        newIndex = pPlace->up;
        break;
    case GAME_KEY_DOWN:
        newIndex = pPlace->down;
        break;
    case GAME_KEY_LEFT:
        newIndex = pPlace->left;
        break;
    case GAME_KEY_RIGHT:
        newIndex = pPlace->right;
        break;
    default:
        return pPlace;
    }
    CHECK(newIndex < placesCount);
    Place* pNewPlace = &places[newIndex];
    if (placeIsSelectable(pNewPlace))
        return pNewPlace;

    // Carry on around the ring the way the key pointed: d tells on which side of the current
    // place the neighbour lies.
    int d = placeIndex(places, pPlace) - newIndex + 6;
    if (d < 0)
        d += placesCount;
    else if (d > placesCount)
        d -= placesCount;
    int step = d <= 6 ? 1 : -1;
    for (int i = (newIndex + step + placesCount) % placesCount; i != newIndex;
         i = (i + step + placesCount) % placesCount) {
        if (placeIsSelectable(&places[i]))
            return &places[i];
    }
    return nullptr;
}

int placeIndexAt(int x, int y) {
    for (int i = 0; i < placesCount; i++) {
        const HitRect& r = hitRects[i];
        if (x >= r.xFrom && x <= r.xTo && y >= r.yFrom && y <= r.yTo)
            return i;
    }
    return -1;
}

ScreenPoint placeCentre(int index) {
    CHECK(index >= 0 && index < placesCount);
    const HitRect& r = hitRects[index];
    return {(r.xFrom + r.xTo + 1) / 2, (r.yFrom + r.yTo + 1) / 2};
}
