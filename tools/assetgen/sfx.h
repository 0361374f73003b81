#pragma once

// The game's sound effects: one "[effect name]" block of voice lines each, in
// data/sfx/effects.txt, rendered to a short clip that starts and ends in silence.

#include "synth.h"

#include <string>
#include <vector>

struct Effect {
    std::string name; // the file stem under assets/sfx
    Voice voice;
};

std::vector<Effect> loadEffects(const std::string& path);

std::vector<float> renderEffect(const Voice& voice);
