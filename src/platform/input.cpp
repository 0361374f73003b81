/*
 * Turns a frame's SDL events into one key, a pointer state and requests handed back to the caller.
 * inputStartFrame comes before a frame's events, because it clears what must not carry over; each
 * event then goes through inputHandleEvent. Keyboard and pad presses meet in handleKeyDown and
 * differ only in the bindings passed to it, while pointer positions go through the viewport.
 */
#include "platform/input.h"
#include "base/gameframe.h"
#include "platform/bindings.h"

namespace {
InputRequest requestOf(BindingAction action) {
    switch (action) {
    case BINDING_ACTION_VOLUME_UP:
        return INPUT_REQUEST_VOLUME_UP;
    case BINDING_ACTION_VOLUME_DOWN:
        return INPUT_REQUEST_VOLUME_DOWN;
    case BINDING_ACTION_FULLSCREEN:
        return INPUT_REQUEST_TOGGLE_FULLSCREEN;
    default:
        return INPUT_REQUEST_NONE;
    }
}

InputRequest handleKeyDown(FrameInput& input, const SDL_keysym& keysym, const BindingKeys& keys) {
    std::optional<BindingAction> action = bindingsActionOf(keys, keysym);
    if (!action)
        return INPUT_REQUEST_NONE;
    GameKey key = bindingsRow(*action).key;
    // An action without a game key leaves a key pressed earlier in the frame standing.
    if (key != GAME_KEY_NONE)
        input.key = key;
    return requestOf(*action);
}

// The game pixel under a window pixel along one axis, or -1 beyond the picture.
int toGamePixels(int windowPixels, int origin, int scale, int size) {
    int offset = windowPixels - origin;
    // The sign is tested before dividing, because -1 / 2 is 0 and would hit the first pixel. With
    // origin 10 and scale 2, window pixel 15 has offset 5 and gives game pixel 2.
    if (offset < 0 || offset >= size * scale)
        return -1;
    return offset / scale;
}

void setPointer(FrameInput& input, int windowX, int windowY, const Viewport& viewport) {
    int x = toGamePixels(windowX, viewport.left, viewport.scale, SCREEN_WIDTH);
    int y = toGamePixels(windowY, viewport.top, viewport.scale, SCREEN_HEIGHT);
    // One axis outside voids both, so no half-valid position remains.
    bool inside = x >= 0 && y >= 0;
    input.mouseX = inside ? x : -1;
    input.mouseY = inside ? y : -1;
}
} // namespace

void inputStartFrame(FrameInput& input) {
    input.key = GAME_KEY_NONE;
    input.mouseClicked = false;
    input.putAway = 0;
}

InputRequest inputHandleEvent(FrameInput& input, const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return handleKeyDown(input, event.key.keysym, bindingsCurrent());
    case SDL_MOUSEMOTION:
        setPointer(input, event.motion.x, event.motion.y, viewport);
        return INPUT_REQUEST_NONE;
    case SDL_MOUSEBUTTONDOWN:
        // The position comes from motion events only.
        input.mouseDown = true;
        input.pressedByFinger = event.button.button == FINGER_BUTTON;
        return INPUT_REQUEST_NONE;
    case SDL_MOUSEBUTTONUP:
        // The press may date from an earlier frame; a release without one is no click.
        if (input.mouseDown) {
            input.mouseDown = false;
            input.mouseClicked = true;
        }
        return INPUT_REQUEST_NONE;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYHATMOTION:
    case SDL_JOYAXISMOTION: {
        static const BindingKeys defaults = bindingsDefaults();
        SDL_keysym keysym = {};
        keysym.sym = gamepadKeyOf(input.pads, event);
        // A pad keeps the handheld's buttons whatever keys the player has chosen.
        return keysym.sym == SDLK_UNKNOWN ? INPUT_REQUEST_NONE
                                          : handleKeyDown(input, keysym, defaults);
    }
    case SDL_QUIT:
        return INPUT_REQUEST_CLOSE;
    case SDL_ACTIVEEVENT: {
        // The pointer merely leaving the window puts nothing away.
        Uint8 changed = event.active.state & (SDL_APPACTIVE | SDL_APPINPUTFOCUS);
        // Losing focus sets its bit and regaining it clears it, so both within one frame leave 0.
        input.putAway = event.active.gain ? input.putAway & ~changed : input.putAway | changed;
        return INPUT_REQUEST_NONE;
    }
    default:
        return INPUT_REQUEST_NONE;
    }
}
