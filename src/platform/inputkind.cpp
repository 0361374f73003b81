/*
 * Works out from each event how the player last played; the caller keeps the kind and passes it in
 * again. The only state here is an announcement, set by inputkindNextPressFrom and used up by the
 * next key press.
 */
#include "platform/inputkind.h"

#include "platform/bindings.h"
#include "platform/input.h"

namespace {
// A pad's stick pushed less than this far is resting.
constexpr int STICK_PUSHED = 16000;

InputKind announced = INPUT_KIND_KEYS;
bool announcedPending = false;

// The announced kind if it fits the press, else the press's own.
InputKind pressFrom(InputKind own) {
    InputKind said = announced;
    bool pending = announcedPending;
    // Cleared even when it does not fit, so it cannot mislabel a later key.
    announcedPending = false;
    if (pending && own == INPUT_KIND_KEYS && said == INPUT_KIND_PAD)
        return said;
    return own;
}
} // namespace

void inputkindNextPressFrom(InputKind kind) {
    announced = kind;
    announcedPending = true;
}

InputKind inputkindAfter(InputKind kind, const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        // Taken before the back key is ruled out, so that a back press uses up the announcement
        // too.
        InputKind pressed = pressFrom(INPUT_KIND_KEYS);
        bool back = bindingsActionOf(bindingsCurrent(), event.key.keysym) == BINDING_ACTION_BACK;
        return back ? kind : pressed;
    }
    case SDL_MOUSEBUTTONDOWN:
        return event.button.button == FINGER_BUTTON ? INPUT_KIND_TOUCH : INPUT_KIND_POINTER;
    case SDL_JOYBUTTONDOWN:
        return INPUT_KIND_PAD;
    case SDL_JOYHATMOTION:
        return event.jhat.value == SDL_HAT_CENTERED ? kind : INPUT_KIND_PAD;
    case SDL_JOYAXISMOTION:
        return event.jaxis.value > STICK_PUSHED || event.jaxis.value < -STICK_PUSHED
                   ? INPUT_KIND_PAD
                   : kind;
    default:
        return kind;
    }
}
