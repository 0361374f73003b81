#pragma once

#include "gametypes.h"
#include "ingredient.h"
#include "placegraph.h"

#include <SDL/SDL.h>

class Floattext;
class Hud;
class Leveldata;
class Player;
class Selector;
class Soundplayer;

// The game scene: sets up a level, updates it every frame, dispatches the
// player's actions and draws it. The scene exists once per process; its state lives at file
// level, below, so that the frame update, the action dispatch and tests share it.
class Gameengine {
  public:
    // Only the first construction builds the scene; later ones only take the new screen and
    // sound player.
    Gameengine(SDL_Surface* screen, Soundplayer* soundplayer);
    virtual ~Gameengine();

    void CreateLevel(int level);
    // Harmless without a level.
    void ClearLevel();
    void Show();
    // One frame of play; (x, y) is a click completed this frame, or (-1, -1).
    GameState Update(GameKey key, int x, int y);

    SDL_Surface* screen;
};

// The scene's state. The places and the selection are declared with the place graph.
extern SDL_Surface* sceneScreen;
extern Soundplayer* pSoundplayer;
extern bool levelCreated;
extern Leveldata* pLeveldata; // the current level; owned
extern Player* pPlayer;       // the seller of the current level; owned
extern Selector* pSelector;
extern Hud* pHud;
extern Floattext* pFloattext;
extern GameState gameState;
extern int totalFrames;    // frames the level lasts
extern int elapsedFrames;  // frames played so far, also after the time is over
extern int customerCount;  // customers standing at the counter
extern int spawnCountdown; // frames before the next customer may come
extern bool goalReached;   // the money reached the goal once in this level
extern bool selectorActive;
extern enIngredientType selectedIngredient; // the pick just made in the open selector
extern enIngredientType
    selectedIngredient2; // the first scoop of a double cone, awaiting the second
