#pragma once

#include "scene/gamescene.h"
#include "scene/hints.h"
#include "scene/scene.h"

// A player who knows nothing of the game and does only what the hints over the stand say: each
// frame it reads the hint the screen shows, through the same Hints the shell draws from, and
// acts at its place, with the keys or with a click, at a person's pace. Without hints, or while
// none shows, it does nothing.
class Noviceplayer {
  public:
    enum Style {
        STYLE_KEYS,   // walks the cursor there and presses the action key or the arm's key
        STYLE_CLICKS, // clicks the place or the arm
    };

    // A person's pace: one input every 0.8 s.
    static constexpr int FRAMES_BETWEEN_INPUTS = 20;

    // hints: the hints it reads, or none, as with --no-hints.
    Noviceplayer(Gameengine& engine, Style style, Hints* hints);

    // One frame of the level the engine has set up; the pinned clock moves on with it.
    GameState playFrame();

    int inputsMade = 0;
    long clockFrame = 0; // the frame the pinned clock reads at the next update

  private:
    Gameengine& engine;
    Scene& scene;
    Style style;
    Hints* hints;
    int framesToWait = 0;
};
