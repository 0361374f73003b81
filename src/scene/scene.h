#pragma once

#include "rules/ingredient.h"
#include "scene/gamestate.h"
#include "scene/shifttally.h"
#include "stand/placegraph.h"

#include <SDL/SDL.h>
#include <memory>

class Floattext;
class Hud;
class Leveldata;
class Player;
class Selector;
class Soundplayer;
class Sprite;

// Everything the game scene knows: the stand's places with the actors on them, the level being
// played with its clock and the customers' pacing, the open selector and the widgets drawn over
// the stand. The engine keeps one; the frame update, the action dispatch and the customer flow
// work on the one they are given.
struct Scene {
    // The twelve places, empty, the selector, the floating text and the HUD. The scene's pictures
    // are the game scene's to load.
    Scene(SDL_Surface* screen, Soundplayer* soundplayer);
    // Frees whatever level is still on the stand, with every product on it.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SDL_Surface* screen;       // not owned
    Soundplayer* pSoundplayer; // not owned
    Places places;             // the actors on them are owned
    Place* selectedPlace = nullptr;
    std::unique_ptr<Selector> pSelector;
    std::unique_ptr<Floattext> pFloattext;
    std::unique_ptr<Hud> pHud;
    std::unique_ptr<Sprite> worldSprite;   // the picture behind the stand
    std::unique_ptr<Sprite> counterSprite; // the counter's front

    bool levelCreated = false;
    std::unique_ptr<Leveldata> pLeveldata; // the current level
    std::unique_ptr<Player> pPlayer;       // the seller of the current level
    GameState gameState = GAME_STATE_RUNNING;
    int totalFrames = 0;      // frames the level lasts
    int elapsedFrames = 0;    // frames played so far, also after the time is over
    int customerCount = 0;    // customers standing at the counter
    int spawnCountdown = 0;   // frames before the next customer may come
    bool goalReached = false; // the money reached the goal once in this level
    bool selectorActive = false;
    // The pick just made in the open selector.
    enIngredientType selectedIngredient = INGREDIENT_NONE;
    // The first scoop of a double cone, awaiting the second.
    enIngredientType selectedIngredient2 = INGREDIENT_NONE;
    ShiftTally tally; // for the result shown to the player only
};

// Moves the highlight with the selection. An actor already taken off its place is not
// dehighlighted.
void selectPlace(Scene& scene, Place* pPlace);
