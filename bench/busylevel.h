#pragma once

#include "scene/gamescene.h"

// The game engine of the benchmarks, on benchScreen, with the font and the mixer open.
Gameengine& benchEngine();

// The last level, where every machine stands, with nobody coming and nothing at work.
void setUpEmptyLevel();
// The same level busy: four customers waiting, two machines at work, the seller holding a
// double cone, the selector open. It stays busy for BUSY_LEVEL_FRAMES frames.
void setUpBusyLevel();
constexpr int BUSY_LEVEL_FRAMES = 40;
