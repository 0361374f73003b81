#pragma once

#include <SDL/SDL.h>
#include <map>

// A gamepad plays as the handheld's own buttons did: each press stands for the key that button
// sent. The layout is the usual Linux one of Xbox-style pads.

// What a pad remembers between events, so that a held direction gives one step.
struct GamepadState {
    struct Pad {
        int stickDirection[2] = {0, 0}; // -1, 0 or +1 along the left stick's x and y
        Uint8 hat = SDL_HAT_CENTERED;
    };
    std::map<int, Pad> pads; // by joystick index
};

// The left stick moves only once pushed past half its range, and steps again only after it
// came back inside.
constexpr int GAMEPAD_STICK_DEAD_ZONE = 16384;

// The key a pad event stands for, or SDLK_UNKNOWN for none: a button press, a direction newly
// pressed on the directional pad (hat 0), or the left stick (axes 0 and 1) pushed out of its
// dead zone. Releases, other hats, other axes and other buttons stand for nothing.
SDLKey gamepadKeyOf(GamepadState& state, const SDL_Event& event);

// Opens every joystick SDL finds, with joystick events on.
void gamepadOpenAll();
