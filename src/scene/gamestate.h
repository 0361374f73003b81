#pragma once

// The answer of Gameengine::Update.
enum GameState {
    GAME_STATE_RUNNING = 0,
    GAME_STATE_LEVEL_FAILED = 1,
    GAME_STATE_CLOSING = 2,
    GAME_STATE_LEVEL_COMPLETE = 3,
    GAME_STATE_PAUSE = 5,
};
