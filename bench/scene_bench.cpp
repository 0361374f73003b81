// One frame of the game scene, Gameengine::Update and Show, in the last level where every machine
// stands: busy (four customers waiting, two machines at work, the seller holding a double cone,
// the selector open) and empty (nobody, nothing at work).

#include "busylevel.h"

#include <benchmark/benchmark.h>

namespace {

void SceneFrame(benchmark::State& state, void (*setUp)()) {
    playLevelFrames(state, setUp, false);
}
BENCHMARK_CAPTURE(SceneFrame, BusyLevel, setUpBusyLevel);
BENCHMARK_CAPTURE(SceneFrame, EmptyLevel, setUpEmptyLevel);

} // namespace
