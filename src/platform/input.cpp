#include "platform/input.h"
#include "base/gameframe.h"

namespace {
// The handheld's direction codes have no SDL key name; they count beside the arrows. Space,
// Enter and B act too: Left Ctrl is awkward on laptops, and the popups say "B", the handheld's
// name for its action button.
struct KeyMapping {
    int code;
    GameKey key;
};

const KeyMapping KEY_MAPPINGS[] = {
    {SDLK_UP, GAME_KEY_UP},        {0, GAME_KEY_UP},
    {SDLK_DOWN, GAME_KEY_DOWN},    {4, GAME_KEY_DOWN},
    {SDLK_LEFT, GAME_KEY_LEFT},    {2, GAME_KEY_LEFT},
    {SDLK_RIGHT, GAME_KEY_RIGHT},  {6, GAME_KEY_RIGHT},
    {SDLK_ESCAPE, GAME_KEY_BACK},  {SDLK_LCTRL, GAME_KEY_ACTION},
    {SDLK_SPACE, GAME_KEY_ACTION}, {SDLK_RETURN, GAME_KEY_ACTION},
    {SDLK_b, GAME_KEY_ACTION},
};

// F11 and Alt+Enter switch between window and fullscreen, as on most desktop games.
bool isFullscreenToggle(const SDL_keysym& keysym) {
    return keysym.sym == SDLK_F11 || (keysym.sym == SDLK_RETURN && (keysym.mod & KMOD_ALT));
}

InputRequest handleKeyDown(FrameInput& input, const SDL_keysym& keysym) {
    if (isFullscreenToggle(keysym))
        return INPUT_REQUEST_TOGGLE_FULLSCREEN;
    int code = keysym.sym;
    if (code == SDLK_BACKSPACE)
        return INPUT_REQUEST_VOLUME_UP;
    if (code == SDLK_TAB)
        return INPUT_REQUEST_VOLUME_DOWN;
    for (const KeyMapping& mapping : KEY_MAPPINGS)
        if (mapping.code == code)
            input.key = mapping.key;
    return INPUT_REQUEST_NONE;
}

// The game pixel under a window pixel along one axis, or -1 beyond the picture.
int toGamePixels(int windowPixels, int origin, int scale, int size) {
    int offset = windowPixels - origin;
    if (offset < 0 || offset >= size * scale)
        return -1;
    return offset / scale;
}

void setPointer(FrameInput& input, int windowX, int windowY, const Viewport& viewport) {
    int x = toGamePixels(windowX, viewport.left, viewport.scale, SCREEN_WIDTH);
    int y = toGamePixels(windowY, viewport.top, viewport.scale, SCREEN_HEIGHT);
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
        return handleKeyDown(input, event.key.keysym);
    case SDL_MOUSEMOTION:
        setPointer(input, event.motion.x, event.motion.y, viewport);
        return INPUT_REQUEST_NONE;
    case SDL_MOUSEBUTTONDOWN:
        // The position comes from motion events only.
        input.mouseDown = true;
        input.pressedByFinger = event.button.button == FINGER_BUTTON;
        return INPUT_REQUEST_NONE;
    case SDL_MOUSEBUTTONUP:
        if (input.mouseDown) {
            input.mouseDown = false;
            input.mouseClicked = true;
        }
        return INPUT_REQUEST_NONE;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYHATMOTION:
    case SDL_JOYAXISMOTION: {
        SDL_keysym keysym = {};
        keysym.sym = gamepadKeyOf(input.pads, event);
        return keysym.sym == SDLK_UNKNOWN ? INPUT_REQUEST_NONE : handleKeyDown(input, keysym);
    }
    case SDL_QUIT:
        return INPUT_REQUEST_CLOSE;
    case SDL_ACTIVEEVENT: {
        // The pointer merely leaving the window puts nothing away.
        Uint8 changed = event.active.state & (SDL_APPACTIVE | SDL_APPINPUTFOCUS);
        input.putAway = event.active.gain ? input.putAway & ~changed : input.putAway | changed;
        return INPUT_REQUEST_NONE;
    }
    default:
        return INPUT_REQUEST_NONE;
    }
}
