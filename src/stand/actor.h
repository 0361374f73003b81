#pragma once

#include <SDL/SDL.h>

// What the scene reads to decide what the action key means at a place.
enum ActorType {
    // The seller stands at no place; nothing reads its type.
    ACTOR_TYPE_NONE = -1,
    ACTOR_TYPE_CUSTOMER = 0,
    ACTOR_TYPE_MACHINE_TIME_BASED = 1,
    ACTOR_TYPE_MACHINE_INSTANT = 2,
    ACTOR_TYPE_TRASHCAN = 3,
};

// Anything that stands at one of the places of the stand and can be selected. The scene drives
// every actor only through these four operations and the fields below.
class Actor {
  public:
    Actor(SDL_Surface* screen, int x, int y, int actorType)
        : screen(screen), x(x), y(y), actorType(actorType) {}

    virtual void update() {}
    virtual void draw() {}
    virtual void highlight() {}
    virtual void dehighlight() {}
    virtual ~Actor() = default;

    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    SDL_Surface* screen; // not owned
    int x;               // anchor: the actor position of its place
    int y;
    int actorType;
    // The cursor skips a locked actor and the action key does nothing on it.
    bool locked = false;
    // Done: the scene takes the actor off its place.
    bool finished = false;
};
