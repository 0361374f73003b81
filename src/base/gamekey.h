#pragma once

// The key of one frame, read from the devices and acted on by every screen; values 6 to 9 are
// never produced.
enum GameKey {
    GAME_KEY_NONE = 0,
    GAME_KEY_UP = 1,
    GAME_KEY_DOWN = 2,
    GAME_KEY_LEFT = 3,
    GAME_KEY_RIGHT = 4,
    GAME_KEY_BACK = 5,
    GAME_KEY_ACTION = 10,
};
