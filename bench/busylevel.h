#pragma once

#include "scene/gamescene.h"

#include <benchmark/benchmark.h>

// The game engine of the benchmarks, on benchScreen, with the font and the mixer open.
Gameengine& benchEngine();

// The last level, where every machine stands, with nobody coming and nothing at work.
void setUpEmptyLevel();
// The same level busy: four customers waiting, two machines at work, the seller holding a
// double cone, the selector open. It stays busy for BUSY_LEVEL_FRAMES frames.
void setUpBusyLevel();
constexpr int BUSY_LEVEL_FRAMES = 40;

// Times each of the state's iterations as one frame of the level setUp makes, the engine
// updated and shown, and the picture presented when asked; the level is made again, untimed,
// before the machines finish their work.
void playLevelFrames(benchmark::State& state, void (*setUp)(), bool present);
