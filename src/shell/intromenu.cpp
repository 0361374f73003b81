/*
 * Decides one frame of a two-button menu in two steps: the pointer may change the caller's
 * selection and stand in for the action key, then one switch turns the key into the returned
 * action.
 */
#include "shell/intromenu.h"

namespace {
// Pointer boxes of the buttons, bounds included.
struct ButtonBox {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Rows follow the values of IntroButton, which index them in intromenuUpdate.
const ButtonBox BUTTON_BOXES[] = {
    {26, 109, 99, 132}, // INTRO_BUTTON_PLAY
    {26, 140, 99, 162}, // INTRO_BUTTON_QUIT
};

// A finger's: taller, each reaching out to the gap between the two, where they meet.
const ButtonBox FINGER_BOXES[] = {
    {26, 94, 99, 135},  // INTRO_BUTTON_PLAY
    {26, 136, 99, 177}, // INTRO_BUTTON_QUIT
};
} // namespace

IntroAction intromenuUpdate(int& menuSelection, const FrameInput& input) {
    GameKey key = input.key;
    if (input.mouseDown || input.mouseClicked) {
        // At (50, 137) a finger hits quit, while a mouse hits neither box.
        const ButtonBox* boxes = input.pressedByFinger ? FINGER_BOXES : BUTTON_BOXES;
        for (int button = INTRO_BUTTON_PLAY; button <= INTRO_BUTTON_QUIT; button++) {
            if (boxes[button].contains(input.mouseX, input.mouseY)) {
                menuSelection = button;
                // This replaces the frame's own key: a click at (50, 150) gives INTRO_ACTION_QUIT
                // even with GAME_KEY_UP.
                if (input.mouseClicked)
                    key = GAME_KEY_ACTION;
            }
        }
    }

    switch (key) {
    case GAME_KEY_DOWN: {
        // Must be read before the selection is overwritten; from quit, down stays there without
        // wrapping and gives INTRO_ACTION_NONE.
        bool moved = menuSelection == INTRO_BUTTON_PLAY;
        menuSelection = INTRO_BUTTON_QUIT;
        return moved ? INTRO_ACTION_MOVED : INTRO_ACTION_NONE;
    }
    case GAME_KEY_UP: {
        bool moved = menuSelection == INTRO_BUTTON_QUIT;
        menuSelection = INTRO_BUTTON_PLAY;
        return moved ? INTRO_ACTION_MOVED : INTRO_ACTION_NONE;
    }
    case GAME_KEY_ACTION:
        return menuSelection == INTRO_BUTTON_PLAY ? INTRO_ACTION_PLAY : INTRO_ACTION_QUIT;
    default:
        return INTRO_ACTION_NONE;
    }
}
