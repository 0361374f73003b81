#include "platform/gamepad.h"

#include "platform/bindings.h"

#include <cstdio>

namespace {
// The key the handheld sent for an action: the first of its row's keys.
SDLKey handheldKey(const BindingRow& row) {
    return static_cast<SDLKey>(row.keys.front().code);
}

SDLKey buttonKey(int button) {
    for (const BindingRow& row : bindingsTable())
        for (const PadButton& pad : row.padButtons)
            if (pad.sdl == button)
                return handheldKey(row);
    return SDLK_UNKNOWN;
}

// A direction held while another is pressed on the pad (a diagonal) steps to the new one.
SDLKey hatKey(Uint8& held, Uint8 value) {
    Uint8 pressed = value & ~held;
    held = value;
    SDLKey key = SDLK_UNKNOWN;
    for (const BindingRow& row : bindingsTable())
        if (pressed & row.hat)
            key = handheldKey(row);
    return key;
}

SDLKey stickRowKey(int axis, int sign) {
    for (const BindingRow& row : bindingsTable())
        if (row.stickAxis == axis && row.stickSign == sign)
            return handheldKey(row);
    return SDLK_UNKNOWN;
}

SDLKey stickKey(int& direction, int axis, int value) {
    int now = value > GAMEPAD_STICK_DEAD_ZONE ? 1 : value < -GAMEPAD_STICK_DEAD_ZONE ? -1 : 0;
    bool pushed = now != 0 && now != direction;
    direction = now;
    return pushed ? stickRowKey(axis, now) : SDLK_UNKNOWN;
}
} // namespace

SDLKey gamepadKeyOf(GamepadState& state, const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
        return buttonKey(event.jbutton.button);
    case SDL_JOYHATMOTION:
        if (event.jhat.hat != 0)
            return SDLK_UNKNOWN;
        return hatKey(state.pads[event.jhat.which].hat, event.jhat.value);
    case SDL_JOYAXISMOTION:
        // Further axes are the right stick and the triggers, which rest at one end.
        if (event.jaxis.axis > 1)
            return SDLK_UNKNOWN;
        return stickKey(state.pads[event.jaxis.which].stickDirection[event.jaxis.axis],
                        event.jaxis.axis, event.jaxis.value);
    default:
        return SDLK_UNKNOWN;
    }
}

void gamepadOpenAll() {
    SDL_JoystickEventState(SDL_ENABLE);
    for (int index = 0; index < SDL_NumJoysticks(); index++)
        if (!SDL_JoystickOpen(index))
            fprintf(stderr, "Unable to open gamepad %d: %s\n", index, SDL_GetError());
}
