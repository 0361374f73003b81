#pragma once

#include "actor.h"
#include "gametypes.h"

#include <SDL/SDL.h>
#include <vector>

class Soundplayer;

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

// The scene's shared state: the places in index order, and the selected one.
extern std::vector<Place*> places;
extern Place* selectedPlace;

// Builds the twelve places, empty; they live until the program ends. Only the first call builds.
void buildPlaces();

// A place holding an actor that is not locked.
bool placeIsSelectable(const Place* pPlace);

// Where the cursor goes from pPlace with a direction key: the neighbour, or when that cannot be
// selected the next selectable place around the ring of indices the way the key pointed; null
// when there is none. Other keys stay on pPlace. The selection itself is the caller's.
Place* moveCursor(GameKey key, Place* pPlace);

// The index of the first place whose pointer hit rectangle holds (x, y), or -1.
int placeIndexAt(int x, int y);

// The game scene: sets up a level, updates it every frame, dispatches the
// player's actions and draws it. Its state lives at file level in gamescene.cpp.
class Gameengine {
  public:
    Gameengine(SDL_Surface* screen, Soundplayer* soundplayer);
    virtual ~Gameengine();

    void CreateLevel(int level);
    void ClearLevel();
    void Show();
    GameState Update(GameKey key, int x, int y);

    SDL_Surface* screen;
};
