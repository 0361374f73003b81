// The whole campaign, every level from the first to the last, played in this process by the
// test kit's automatic player with the clock pinned, each frame updated, drawn and presented as the
// game does. Its frames counter says how many frames one campaign took, for the comparison with
// as many floor frames.

#include "autoplayer.h"
#include "base/gameframe.h"
#include "base/wallclock.h"
#include "busylevel.h"
#include "platform/display.h"
#include "rules/leveldata.h"
#include "scene/scene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr time_t PINNED_CLOCK = 1700000000;
// A level that runs this long past its shift is stuck: the campaign goes on with the next.
constexpr int OVERTIME_FRAMES = 5 * 60 * FRAMES_PER_SECOND;

// Plays the level to its end; the frames it took.
long playLevel(Autoplayer& player, int level) {
    Gameengine& engine = benchEngine();
    engine.ClearLevel();
    engine.CreateLevel(level);
    // Half the levels with the arrow keys, half with the pointer.
    player.style = level % 2 == 0 ? Autoplayer::STYLE_KEYS : Autoplayer::STYLE_CLICKS;
    const long maxFrames = engine.GetScene().totalFrames + OVERTIME_FRAMES;
    long frames = 0;
    GameState state = GAME_STATE_RUNNING;
    while (frames < maxFrames && state != GAME_STATE_LEVEL_COMPLETE &&
           state != GAME_STATE_LEVEL_FAILED) {
        state = player.playFrame();
        displayPresent();
        frames++;
    }
    return frames;
}

void Campaign(benchmark::State& state) {
    Gameengine& engine = benchEngine();
    long frames = 0;
    for (auto _ : state) {
        wallclockPin(PINNED_CLOCK);
        Autoplayer player(engine, Autoplayer::STYLE_KEYS);
        frames = 0;
        for (int level = 0; level < LEVEL_COUNT; level++)
            frames += playLevel(player, level);
        if (!player.brokenRules.empty()) {
            state.SkipWithError(player.brokenRules.front().c_str());
            break;
        }
    }
    wallclockUnpin();
    state.counters["frames"] = double(frames);
}
BENCHMARK(Campaign)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
