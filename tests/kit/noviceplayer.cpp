/*
 * Turns the hint left by the previous frame into at most one key or click, plays and draws one
 * engine frame with it, then lets the hints watch the resulting scene for the next call.
 */
#include "noviceplayer.h"

#include "autoplayer.h"
#include "base/wallclock.h"
#include "scene/actiondispatch.h"

Noviceplayer::Noviceplayer(Gameengine& engine, Style style, Hints* hints)
    : engine(engine), scene(engine.GetScene()), style(style), hints(hints) {}

// The hint it reads is the one the last frame showed, as a person sees the screen before acting.
GameState Noviceplayer::playFrame() {
    wallclockSetFrame(clockFrame++);
    const Hint* hint = hints ? hints->Current() : nullptr;
    GameKey key = GAME_KEY_NONE;
    int x = -1;
    int y = -1;
    if (framesToWait > 0) {
        framesToWait--;
    } else if (hint && style == STYLE_CLICKS) {
        x = hint->point.x;
        y = hint->point.y;
    } else if (hint && hint->step == HINT_PICK) {
        key = selectorArmOf(static_cast<SelectorSlot>(hint->arm)).key;
    } else if (hint) {
        key = firstKeyTowards(scene, &scene.places[hint->place]);
        // No step left to take means the cursor already stands at the place, so the player acts on
        // it.
        if (key == GAME_KEY_NONE)
            key = GAME_KEY_ACTION;
    }
    if (key != GAME_KEY_NONE || x >= 0) {
        // An input on frame 0 leaves 19 frames of waiting, so the next comes on frame 20 at the
        // earliest.
        framesToWait = FRAMES_BETWEEN_INPUTS - 1;
        inputsMade++;
    }
    GameState state = engine.Update(key, x, y);
    engine.Show();
    if (hints)
        hints->Watch(scene, style == STYLE_KEYS ? INPUT_KIND_KEYS : INPUT_KIND_POINTER);
    return state;
}
