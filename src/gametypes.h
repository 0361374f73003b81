#pragma once

// Types the shell, the game scene and the popups share.

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;

// Every duration in the game is counted in frames of this rate.
constexpr int FRAMES_PER_SECOND = 25;
constexpr int FRAME_MILLISECONDS = 1000 / FRAMES_PER_SECOND;

// The key of one frame; values 6 to 9 are never produced.
enum GameKey {
    GAME_KEY_NONE = 0,
    GAME_KEY_UP = 1,
    GAME_KEY_DOWN = 2,
    GAME_KEY_LEFT = 3,
    GAME_KEY_RIGHT = 4,
    GAME_KEY_BACK = 5,
    GAME_KEY_ACTION = 10,
};

// The answer of Gameengine::Update.
enum GameState {
    GAME_STATE_RUNNING = 0,
    GAME_STATE_LEVEL_FAILED = 1,
    GAME_STATE_CLOSING = 2,
    GAME_STATE_LEVEL_COMPLETE = 3,
    GAME_STATE_PAUSE = 5,
};

// The shell's active screen, and the result of Popup::Update.
enum ScreenState {
    SCREEN_INTRO = 0,
    SCREEN_GAME = 1,
    SCREEN_RESUME = 2,
    SCREEN_POPUP = 3,
    SCREEN_CREDITS = 4,
    SCREEN_QUIT = 5,
};
