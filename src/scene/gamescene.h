#pragma once

#include "base/gamekey.h"
#include "scene/gamestate.h"

#include <SDL/SDL.h>
#include <memory>

class Soundplayer;
struct Scene;

// The game scene: sets up a level, updates it every frame, dispatches the player's actions and
// draws it. Its state is one Scene of its own, which goes with it; one engine exists at a time.
class Gameengine {
  public:
    // Builds the scene: the places, the selector, the HUD, the floating text and the pictures.
    Gameengine(SDL_Surface* screen, Soundplayer* soundplayer);
    // Frees the scene with whatever level is still on it.
    virtual ~Gameengine();
    Gameengine(const Gameengine&) = delete;
    Gameengine& operator=(const Gameengine&) = delete;

    void CreateLevel(int level);
    // Harmless without a level.
    void ClearLevel();
    void Show();
    // One frame of play; (x, y) is a click completed this frame, or (-1, -1), by a finger or not.
    GameState Update(GameKey key, int x, int y, bool byFinger = false);
    // The scene's state, for those who watch the play from outside: tests, fuzzers, bots.
    Scene& GetScene();
    // The same, for those who only look: the pictures over the game and the results.
    const Scene& GetScene() const;

    SDL_Surface* screen;

  private:
    std::unique_ptr<Scene> pScene;
};
