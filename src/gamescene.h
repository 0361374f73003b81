#pragma once

#include "gametypes.h"

#include <SDL/SDL.h>

class Soundplayer;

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
