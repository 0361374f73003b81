#include "platform/gamepad.h"

#include <cstdio>

namespace {
struct ButtonKey {
    int button;
    SDLKey key;
};

// South acts, east and start go back (start pauses during a shift), the shoulders set the volume.
const ButtonKey BUTTON_KEYS[] = {
    {0, SDLK_LCTRL}, {1, SDLK_ESCAPE}, {7, SDLK_ESCAPE}, {4, SDLK_TAB}, {5, SDLK_BACKSPACE},
};

struct HatKey {
    Uint8 direction;
    SDLKey key;
};

const HatKey HAT_KEYS[] = {
    {SDL_HAT_UP, SDLK_UP},
    {SDL_HAT_DOWN, SDLK_DOWN},
    {SDL_HAT_LEFT, SDLK_LEFT},
    {SDL_HAT_RIGHT, SDLK_RIGHT},
};

// By axis (0 is x, 1 is y): the keys of the negative and the positive direction.
const SDLKey STICK_KEYS[2][2] = {{SDLK_LEFT, SDLK_RIGHT}, {SDLK_UP, SDLK_DOWN}};

SDLKey buttonKey(int button) {
    for (const ButtonKey& mapping : BUTTON_KEYS)
        if (mapping.button == button)
            return mapping.key;
    return SDLK_UNKNOWN;
}

// A direction held while another is pressed on the pad (a diagonal) steps to the new one.
SDLKey hatKey(Uint8& held, Uint8 value) {
    Uint8 pressed = value & ~held;
    held = value;
    SDLKey key = SDLK_UNKNOWN;
    for (const HatKey& mapping : HAT_KEYS)
        if (pressed & mapping.direction)
            key = mapping.key;
    return key;
}

SDLKey stickKey(int& direction, int axis, int value) {
    int now = value > GAMEPAD_STICK_DEAD_ZONE ? 1 : value < -GAMEPAD_STICK_DEAD_ZONE ? -1 : 0;
    bool pushed = now != 0 && now != direction;
    direction = now;
    return pushed ? STICK_KEYS[axis][now > 0 ? 1 : 0] : SDLK_UNKNOWN;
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
