#pragma once

#include "platform/sprite.h"

#include <SDL/SDL.h>
#include <memory>

constexpr int PROGRESSBAR_FRAMES = 9;

// The timer icon of a time-based machine: a pie clock that steps through nine frames, one step
// every stepDuration updates, and is done once the last frame shows.
class Progressbar {
  public:
    Progressbar(int x, int y, SDL_Surface* screen);
    virtual ~Progressbar();

    // Shows the icon and counts from frame 0 again; the first Update shows frame 0 at once.
    void Start(int stepDuration);
    void Update();
    bool IsDone();
    void Show();
    // Only hides the icon: the counting goes on.
    void Hide();

    int stepDuration = 0;
    int countdown = 0;
    int x;
    int y;
    bool done = false;
    SDL_Surface* screen; // not owned
    std::unique_ptr<Sprite> sprite;
    int frameIndex = 0; // the frame the next step shows
};
