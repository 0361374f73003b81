#pragma once

#include "base/gamekey.h"
#include "stand/selector.h"

struct Scene;

// What the player's keys and clicks do on the stand. With the ingredient selector closed the
// direction keys move the cursor and the action key works on the selected place; with it open
// the direction keys pick the ingredient on their arm and the back key closes it.

void processKeyInput(Scene& scene, GameKey key);

// A click on a place selects it when it can be selected, and then acts on the selection.
// Only while the selector is closed.
void processMouseInput(Scene& scene, int x, int y);

// The arms of the open selector: the key that picks each, the slot it shows and the point a
// click is measured from. In the order a tie between two points goes.
struct SelectorArm {
    GameKey key;
    SelectorSlot slot;
    SelectorCondition condition;
    int clickX, clickY;
};
extern const SelectorArm selectorArms[SELECTOR_SLOTS];

// The arm that shows the slot.
const SelectorArm& selectorArmOf(SelectorSlot slot);

// The direction key of the selector arm nearest to a click, within 24 pixels (40 for a finger);
// else the back key, so that a click beside the selector closes it.
GameKey selectorArmKeyAt(int x, int y, bool byFinger = false);
