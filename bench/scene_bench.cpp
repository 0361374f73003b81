// One frame of the game scene, Gameengine::Update and Show, in the last level where every machine
// stands: busy (four customers waiting, two machines at work, the seller holding a double cone,
// the selector open) and empty (nobody, nothing at work).

#include "busylevel.h"

#include <benchmark/benchmark.h>

namespace {

void SceneFrame(benchmark::State& state, void (*setUp)()) {
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft-- == 0) {
            state.PauseTiming();
            setUp();
            framesLeft = BUSY_LEVEL_FRAMES - 1;
            state.ResumeTiming();
        }
        benchEngine().Update(GAME_KEY_NONE, -1, -1);
        benchEngine().Show();
    }
}
BENCHMARK_CAPTURE(SceneFrame, BusyLevel, setUpBusyLevel);
BENCHMARK_CAPTURE(SceneFrame, EmptyLevel, setUpEmptyLevel);

} // namespace
