#pragma once

#include "platform/input.h"

// The intro menu's two buttons; the shell draws the highlighted one.
enum IntroButton {
    INTRO_BUTTON_PLAY = 0,
    INTRO_BUTTON_QUIT = 1,
};

// Where the shell draws each button's picture, its top left corner, by IntroButton.
struct IntroButtonCorner {
    int x, y;
};
constexpr IntroButtonCorner INTRO_BUTTON_TOP_LEFT[] = {{25, 110}, {25, 138}};

// What a frame of the intro menu asks the shell to do.
enum IntroAction {
    INTRO_ACTION_NONE,
    INTRO_ACTION_MOVED, // the highlight moved by a key: the menu clicks
    INTRO_ACTION_PLAY,
    INTRO_ACTION_QUIT,
};

// One frame of the intro menu's decisions. The pointer is looked at first: a press over a
// button highlights it, and the release there also confirms it.
IntroAction intromenuUpdate(int& menuSelection, const FrameInput& input);
