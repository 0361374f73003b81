/*
 * Folds the SDL events of one frame into a FrameInput: inputStartFrame clears the key and the
 * click, then inputHandleEvent takes the events one by one. Volume changes and closing go back to
 * the caller as requests instead.
 */
#include "input.h"

namespace {
// The handheld's direction codes have no SDL key name; they count beside the arrows.
struct KeyMapping {
    int code;
    GameKey key;
};

const KeyMapping KEY_MAPPINGS[] = {
    {SDLK_UP, GAME_KEY_UP},       {0, GAME_KEY_UP},
    {SDLK_DOWN, GAME_KEY_DOWN},   {4, GAME_KEY_DOWN},
    {SDLK_LEFT, GAME_KEY_LEFT},   {2, GAME_KEY_LEFT},
    {SDLK_RIGHT, GAME_KEY_RIGHT}, {6, GAME_KEY_RIGHT},
    {SDLK_ESCAPE, GAME_KEY_BACK}, {SDLK_LCTRL, GAME_KEY_ACTION},
};

InputRequest handleKeyDown(FrameInput& input, int code) {
    if (code == SDLK_BACKSPACE)
        return INPUT_REQUEST_VOLUME_UP;
    if (code == SDLK_TAB)
        return INPUT_REQUEST_VOLUME_DOWN;
    // An unmapped code leaves the key alone, so the last mapped press of a frame wins: up, then
    // enter, stays up.
    for (const KeyMapping& mapping : KEY_MAPPINGS)
        if (mapping.code == code)
            input.key = mapping.key;
    return INPUT_REQUEST_NONE;
}
} // namespace

// The position and mouseDown carry over, so a press in one frame and its release in a later one
// still make a click.
void inputStartFrame(FrameInput& input) {
    input.key = GAME_KEY_NONE;
    input.mouseClicked = false;
}

InputRequest inputHandleEvent(FrameInput& input, const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return handleKeyDown(input, event.key.keysym.sym);
    case SDL_MOUSEMOTION:
        input.mouseX = event.motion.x;
        input.mouseY = event.motion.y;
        return INPUT_REQUEST_NONE;
    case SDL_MOUSEBUTTONDOWN:
        // The position comes from motion events only.
        input.mouseDown = true;
        return INPUT_REQUEST_NONE;
    case SDL_MOUSEBUTTONUP:
        if (input.mouseDown) {
            input.mouseDown = false;
            input.mouseClicked = true;
        }
        return INPUT_REQUEST_NONE;
    case SDL_QUIT:
        return INPUT_REQUEST_CLOSE;
    default:
        return INPUT_REQUEST_NONE;
    }
}
