#pragma once

#include "platform/sprite.h"

#include <SDL/SDL.h>
#include <memory>
#include <string>

// Stored as an int, so that a corrupt value can be reported rather than trusted.
enum enFloatTextType : int {
    FLOAT_TEXT_STILL = 0,
    FLOAT_TEXT_RISE = 1,
    // Rises and drifts left and right: 7 steps left, then 5 right, per 12 steps up.
    FLOAT_TEXT_SWAY = 2,
    FLOAT_TEXT__COUNT = 3,
};
typedef enFloatTextType FloatTextType;

// The one short text floating over the scene, such as the money just paid. Spawning a new text
// replaces the one on screen. Only one may exist at a time.
class Floattext {
  public:
    explicit Floattext(SDL_Surface* screen);
    virtual ~Floattext();
    Floattext(const Floattext&) = delete;
    Floattext& operator=(const Floattext&) = delete;

    // The last two numbers mean nothing yet; the game passes 0.
    void Spawn(std::string text, FloatTextType type, int x, int y, int duration, int, int);
    // Ages the text by timestep units and moves it; it hides once its duration has passed.
    void Update(int timestep);
    void Show();
    void Hide();
    // Nothing to clear: the text lives as long as the object.
    void Clear();

    FloatTextType type = FLOAT_TEXT_SWAY;
    int duration = 0;
    int elapsed = 0;
    int x = 0;
    int y = 0;
    std::unique_ptr<Textsprite> textsprite;
    SDL_Surface* screen; // not owned
};
