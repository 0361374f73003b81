#pragma once

#include "base/gamekey.h"
#include "platform/display.h"
#include "platform/gamepad.h"

#include <SDL/SDL.h>

// The button the web page presses for a finger on the screen, beyond an ordinary mouse's. A
// finger is coarser than a mouse, so what it taps answers in larger areas.
constexpr Uint8 FINGER_BUTTON = 10;

// One frame's input as the screens see it: one key and the pointer.
struct FrameInput {
    GameKey key = GAME_KEY_NONE;
    int mouseX = -1;
    int mouseY = -1;
    bool mouseDown = false;
    bool mouseClicked = false;
    bool pressedByFinger = false; // the pointer's last press was a finger's
    GamepadState pads;            // what the pads hold, carried over like the pointer
    // How the window is put away after the frame's events: SDL_APPACTIVE when minimised,
    // SDL_APPINPUTFOCUS when another window has the keyboard. What came back within the frame
    // does not count: a desktop may take the keyboard for a moment.
    Uint8 putAway = 0;
};

// What an event asks of the shell beyond the frame's input.
enum InputRequest {
    INPUT_REQUEST_NONE,
    INPUT_REQUEST_VOLUME_UP,
    INPUT_REQUEST_VOLUME_DOWN,
    INPUT_REQUEST_CLOSE,
    INPUT_REQUEST_TOGGLE_FULLSCREEN,
};

// The key and the click belong to one frame; the pointer position and button carry over.
void inputStartFrame(FrameInput& input);

// Folds one SDL event into the frame's input. The last mapped key of a frame wins; keys go by
// the player's bindings (bindingsCurrent), a pad's press counts as the handheld's key it stands
// for. Pointer
// positions arrive in window pixels and reach the game in its own pixels, through the viewport
// of the game's picture; outside the picture the pointer is nowhere (-1, -1).
InputRequest inputHandleEvent(FrameInput& input, const SDL_Event& event,
                              const Viewport& viewport = Viewport());
