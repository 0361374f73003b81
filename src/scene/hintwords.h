#pragma once

// The words of the hints' captions. Each is a picture the asset generator letters, named by its
// stem under osd/ (osd/hint_STEM.bmp), so the game and the generator share this one table.
struct HintWords {
    const char* stem;
    const char* text;
};

// What the player presses, by the kind of input last used, for acting at a place.
inline constexpr HintWords HINT_PRESS_WORDS[] = {
    {"press_keys", "CTRL"},
    {"press_pad", "A"},
    {"press_pointer", "CLICK"},
    {"press_touch", "TAP"},
};
// For a key player's first hints: the mouse works too.
inline constexpr HintWords HINT_KEYS_OR_MOUSE_WORDS = {"press_keys_or_mouse", "CTRL OR CLICK"};

// What picks an arm of the open selector with keys or a pad: the arm's direction, by slot
// (left, right, up, down).
inline constexpr HintWords HINT_ARM_WORDS[] = {
    {"arm_left", "LEFT"},
    {"arm_right", "RIGHT"},
    {"arm_up", "UP"},
    {"arm_down", "DOWN"},
};

// The step of serving, by HintStep.
inline constexpr HintWords HINT_STEP_WORDS[] = {
    {"take_order", "TAKE THE ORDER"},
    {"bake_cone", "BAKE A CONE"},
    {"take_product", "TAKE IT OUT"},
    {"fill_cone", "FILL THE CONE"},
    {"add_topping", "ADD THE TOPPING"},
    {"pick", "PICK THIS"},
    {"serve", "SERVE IT"},
    {"trash", "THROW IT AWAY"},
    {"three_items", "NEW: ORDERS OF THREE, ONE STEP AT A TIME"},
};

// A machine met for the first time in the campaign, by MachineType.
inline constexpr HintWords HINT_MACHINE_WORDS[] = {
    {"new_cone_1", "NEW: THE WAFFLE IRON BAKES CONES"},
    {"new_cone_2", "NEW: A SECOND WAFFLE IRON"},
    {"new_scoop_1", "NEW: THE FREEZER FILLS CONES"},
    {"new_scoop_2", "NEW: A SECOND FREEZER"},
    {"new_instant_1", "NEW: THE SAUCE RACK ADDS A TOPPING"},
    {"new_instant_2", "NEW: THE SHAKER ADDS SPRINKLES"},
    {"new_instant_3", "NEW: THE EXTRA EARNS A TIP"},
};

// The pointer that bobs over the place of the hint, its tip at the bottom centre, and the same
// pointing up from below a customer, its tip at the top centre.
inline constexpr const char* HINT_POINTER_STEM = "pointer";
inline constexpr const char* HINT_POINTER_UP_STEM = "pointer_up";
