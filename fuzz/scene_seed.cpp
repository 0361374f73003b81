// Turns recorded play into a seed of the scene fuzzer. The script is one of a game started with
// the action key on the intro's first frame, so the level is created in frame 1 and its frames
// run from 2 on: those are the frames the fuzzer replays, with the same pinned clock. The play
// waits after its last event until END_FRAME, so that the shift can end.

#include "scenebytes.h"
#include "shell/inputscript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {
constexpr long FIRST_LEVEL_FRAME = 2;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: scene_seed SCRIPT LEVEL END_FRAME > SEED\n");
        return 2;
    }
    std::vector<ScriptEvent> events;
    std::string error;
    if (!inputscriptRead(argv[1], events, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    ScenePlay play;
    play.startLevel = atoi(argv[2]);
    // The first frame of the level leads the play, with or without events.
    play.frames.push_back({});
    long nextFrame = FIRST_LEVEL_FRAME + 1;
    for (const ScriptEvent& scripted : events) {
        if (scripted.frame < FIRST_LEVEL_FRAME)
            continue;
        if (scripted.frame >= nextFrame) {
            play.frames.back().emptyFramesAfter = scripted.frame - nextFrame;
            play.frames.push_back({});
            nextFrame = scripted.frame + 1;
        }
        play.frames.back().events.push_back(scripted.event);
    }
    play.frames.back().emptyFramesAfter = std::max(0L, atol(argv[3]) - nextFrame);
    std::cout << scenebytesEncode(play);
    return 0;
}
