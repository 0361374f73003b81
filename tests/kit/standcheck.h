#pragma once

#include "scene/gamestate.h"
#include "stand/placegraph.h"

#include <string>
#include <vector>

struct Scene;

// What must hold on the stand after every frame the scene plays, whoever plays it: every
// product has one holder, the selection is an actor that can be worked on, the customer count is
// the customers at the counter, the clock moves one frame a frame and the level's money never
// falls. The automatic player, the soak and the scene fuzzer all look through it.
class Standcheck {
  public:
    // Holds the next frame against the stand as it is now, as a level begins.
    void watch(const Scene& scene);
    // The rules the frame just played broke, each as a line; empty when the stand makes sense.
    // state is what the frame's update returned.
    std::vector<std::string> afterFrame(const Scene& scene, GameState state);

  private:
    // What the last frame left, to hold the next one against.
    bool watching = false;
    int money = 0;
    int elapsed = 0;
    const Place* selected = nullptr;
    bool selectionStale = false; // the selected actor could no longer be selected
};
