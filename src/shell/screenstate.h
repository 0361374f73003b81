#pragma once

// The shell's active screen, and the result of Popup::Update.
enum ScreenState {
    SCREEN_INTRO = 0,
    SCREEN_GAME = 1,
    SCREEN_RESUME = 2,
    SCREEN_POPUP = 3,
    SCREEN_CREDITS = 4,
    SCREEN_QUIT = 5,
};
