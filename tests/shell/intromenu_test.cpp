/*
 * Checks how the intro menu answers one frame of input. A table row is turned into a FrameInput
 * and handed to intromenuUpdate together with the highlighted entry, 0 for Play and 1 for Quit.
 * The function returns an action and may change the selection in place, and both results are
 * compared. One table drives the keys, the other the pointer and the edges of the two buttons.
 */
#include "shell/intromenu.h"

#include <gtest/gtest.h>

namespace {

// One frame: the selection before it, the key, the pointer, and the action and selection expected
// after it. down means the button is held, clicked that it was released in this frame.
struct IntroCase {
    const char* name;
    int selection;
    GameKey key;
    int x, y;
    bool down, clicked;
    IntroAction action;
    int expectedSelection;
};

void PrintTo(const IntroCase& c, std::ostream* out) {
    *out << c.name;
}

class Intromenu : public ::testing::TestWithParam<IntroCase> {};

// The menu clicks only when a key really moves the highlight; the pointer highlights silently
// and confirms on release inside a button.
TEST_P(Intromenu, DecidesOneFrame) {
    const IntroCase& c = GetParam();
    FrameInput input;
    input.key = c.key;
    input.mouseX = c.x;
    input.mouseY = c.y;
    input.mouseDown = c.down;
    input.mouseClicked = c.clicked;
    // A copy, because intromenuUpdate changes the selection through its argument and the case is
    // const.
    int selection = c.selection;
    EXPECT_EQ(intromenuUpdate(selection, input), c.action);
    EXPECT_EQ(selection, c.expectedSelection);
}

constexpr IntroAction NONE = INTRO_ACTION_NONE;
constexpr IntroAction MOVED = INTRO_ACTION_MOVED;
constexpr IntroAction PLAY = INTRO_ACTION_PLAY;
constexpr IntroAction QUIT = INTRO_ACTION_QUIT;

// The pointer at -1, -1 lies outside both buttons. The highlight stops at either end without
// wrapping, and a key that cannot move it gives NONE.
INSTANTIATE_TEST_SUITE_P(
    Keys, Intromenu,
    ::testing::Values(IntroCase{"DownFromPlay", 0, GAME_KEY_DOWN, -1, -1, false, false, MOVED, 1},
                      IntroCase{"DownOnQuit", 1, GAME_KEY_DOWN, -1, -1, false, false, NONE, 1},
                      IntroCase{"UpFromQuit", 1, GAME_KEY_UP, -1, -1, false, false, MOVED, 0},
                      IntroCase{"UpOnPlay", 0, GAME_KEY_UP, -1, -1, false, false, NONE, 0},
                      IntroCase{"ActionOnPlay", 0, GAME_KEY_ACTION, -1, -1, false, false, PLAY, 0},
                      IntroCase{"ActionOnQuit", 1, GAME_KEY_ACTION, -1, -1, false, false, QUIT, 1},
                      IntroCase{"BackDoesNothing", 1, GAME_KEY_BACK, -1, -1, false, false, NONE, 1},
                      IntroCase{"LeftDoesNothing", 0, GAME_KEY_LEFT, -1, -1, false, false, NONE,
                                0}),
    [](const auto& info) { return std::string(info.param.name); });

// The edges belong to the buttons: x 26 to 99, with y 109 to 132 for Play and 140 to 162 for Quit.
// The pointer is handled before the key: in HeldThenKeyMoves it first sets the highlight to 1,
// then Up takes it back to 0, so the answer is MOVED although the selection ends where it began.
INSTANTIATE_TEST_SUITE_P(
    Pointer, Intromenu,
    ::testing::Values(
        IntroCase{"HeldOnQuitHighlights", 0, GAME_KEY_NONE, 50, 150, true, false, NONE, 1},
        IntroCase{"ReleaseOnQuitConfirms", 0, GAME_KEY_NONE, 50, 150, false, true, QUIT, 1},
        IntroCase{"ReleaseOnPlayConfirms", 1, GAME_KEY_NONE, 50, 120, false, true, PLAY, 0},
        IntroCase{"ClickBeatsTheKey", 0, GAME_KEY_DOWN, 50, 150, false, true, QUIT, 1},
        IntroCase{"HeldThenKeyMoves", 0, GAME_KEY_UP, 50, 150, true, false, MOVED, 0},
        IntroCase{"ClickOutsideLeavesTheKey", 0, GAME_KEY_DOWN, 200, 150, false, true, MOVED, 1},
        IntroCase{"MotionAloneDoesNothing", 0, GAME_KEY_NONE, 50, 150, false, false, NONE, 0},
        IntroCase{"PlayBoxTopLeft", 1, GAME_KEY_NONE, 26, 109, true, false, NONE, 0},
        IntroCase{"PlayBoxBottomRight", 1, GAME_KEY_NONE, 99, 132, true, false, NONE, 0},
        IntroCase{"LeftOfPlayBox", 1, GAME_KEY_NONE, 25, 120, true, false, NONE, 1},
        IntroCase{"RightOfPlayBox", 1, GAME_KEY_NONE, 100, 120, true, false, NONE, 1},
        IntroCase{"AbovePlayBox", 1, GAME_KEY_NONE, 50, 108, true, false, NONE, 1},
        IntroCase{"GapBetweenBoxes", 0, GAME_KEY_NONE, 50, 136, false, true, NONE, 0},
        IntroCase{"QuitBoxTop", 0, GAME_KEY_NONE, 26, 140, true, false, NONE, 1},
        IntroCase{"QuitBoxBottom", 0, GAME_KEY_NONE, 99, 162, true, false, NONE, 1},
        IntroCase{"BelowQuitBox", 0, GAME_KEY_NONE, 50, 163, true, false, NONE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
