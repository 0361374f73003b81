#include "platform/input.h"
#include "scene/actiondispatch.h"
#include "shell/intromenu.h"
#include "shell/popup.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// A fingertip needs 44 CSS pixels; a phone 412 CSS pixels wide, held upright, shows a game pixel
// as 8/7 of one, so a finger's area holds a square of 39 game pixels.
constexpr int FINGERTIP = 39;

enum FingerScreen { INTRO, PAUSE_MENU, SELECTOR };

// What a click completed at (x, y) decides on the screen: the intro's action, the pause menu's
// answer or the selector's key, as one number.
int answerOf(FingerScreen screen, int x, int y, bool byFinger) {
    switch (screen) {
    case INTRO: {
        FrameInput input;
        input.mouseX = x;
        input.mouseY = y;
        input.mouseClicked = true;
        input.pressedByFinger = byFinger;
        int selection = INTRO_BUTTON_PLAY;
        return intromenuUpdate(selection, input);
    }
    case PAUSE_MENU: {
        static Popup popup(testScreen(), 0, 0);
        popup.SetText(POPUP_TEXT_QUIT);
        popup.QuitSetText();
        return popup.Update(GAME_KEY_NONE, x, y, false, true, byFinger);
    }
    case SELECTOR:
        return selectorArmKeyAt(x, y, byFinger);
    }
    return -1;
}

// One thing a finger taps, and the area of the screen, bounds included, that answers it alone.
struct FingerArea {
    const char* name;
    FingerScreen screen;
    int left, top, right, bottom;
    int answer;
};

void PrintTo(const FingerArea& area, std::ostream* out) {
    *out << area.name;
}

const FingerArea FINGER_AREAS[] = {
    {"Play", INTRO, 26, 94, 99, 135, INTRO_ACTION_PLAY},
    {"Quit", INTRO, 26, 136, 99, 177, INTRO_ACTION_QUIT},
    {"ReturnToGame", PAUSE_MENU, 81, 46, 209, 100, SCREEN_RESUME},
    {"RestartLevel", PAUSE_MENU, 81, 101, 209, 139, SCREEN_GAME},
    {"ExitGame", PAUSE_MENU, 81, 140, 209, 185, SCREEN_INTRO},
    // The arms' areas meet on the diagonals through the panel's middle: a square of each.
    {"UpArm", SELECTOR, 141, 87, 179, 125, GAME_KEY_UP},
    {"LeftArm", SELECTOR, 102, 126, 140, 164, GAME_KEY_LEFT},
    {"RightArm", SELECTOR, 179, 126, 217, 164, GAME_KEY_RIGHT},
    {"DownArm", SELECTOR, 141, 165, 179, 203, GAME_KEY_DOWN},
};

class FingerAreas : public ::testing::TestWithParam<FingerArea> {};

// Every pixel of the area answers the one thing, so no two areas overlap, and each is as large
// as a fingertip.
TEST_P(FingerAreas, HoldAFingertipAndAnswerOneThing) {
    const FingerArea& area = GetParam();
    EXPECT_GE(area.right - area.left + 1, FINGERTIP);
    EXPECT_GE(area.bottom - area.top + 1, FINGERTIP);
    int wrong = 0;
    for (int y = area.top; y <= area.bottom; y++)
        for (int x = area.left; x <= area.right; x++)
            wrong += answerOf(area.screen, x, y, true) != area.answer;
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FingerAreas, ::testing::ValuesIn(FINGER_AREAS));

// Taps at the edges of the areas, and a mouse at the same places: the mouse keeps the game's
// own smaller areas.
struct Tap {
    const char* name;
    FingerScreen screen;
    int x, y;
    bool byFinger;
    int answer;
};

void PrintTo(const Tap& tap, std::ostream* out) {
    *out << tap.name;
}

const Tap TAPS[] = {
    {"FingerAbovePlay", INTRO, 26, 94, true, INTRO_ACTION_PLAY},
    {"MouseAbovePlay", INTRO, 26, 94, false, INTRO_ACTION_NONE},
    {"FingerFurtherAbovePlay", INTRO, 26, 93, true, INTRO_ACTION_NONE},
    {"FingerBetweenPlayAndQuit", INTRO, 60, 136, true, INTRO_ACTION_QUIT},
    {"MouseBetweenPlayAndQuit", INTRO, 60, 136, false, INTRO_ACTION_NONE},
    {"FingerBelowQuit", INTRO, 99, 177, true, INTRO_ACTION_QUIT},
    {"FingerFurtherBelowQuit", INTRO, 99, 178, true, INTRO_ACTION_NONE},
    {"FingerJustBelowReturnToGame", PAUSE_MENU, 100, 101, true, SCREEN_GAME},
    {"MouseJustBelowReturnToGame", PAUSE_MENU, 100, 101, false, SCREEN_RESUME},
    {"FingerAboveReturnToGame", PAUSE_MENU, 100, 46, true, SCREEN_RESUME},
    {"FingerFurtherAboveReturnToGame", PAUSE_MENU, 100, 45, true, SCREEN_POPUP},
    {"FingerBelowExitGame", PAUSE_MENU, 209, 185, true, SCREEN_INTRO},
    {"MouseBelowExitGame", PAUSE_MENU, 209, 185, false, SCREEN_POPUP},
    {"FingerBesideTheRows", PAUSE_MENU, 210, 120, true, SCREEN_POPUP},
    {"FingerFarAboveTheUpArm", SELECTOR, 141, 87, true, GAME_KEY_UP},
    {"MouseFarAboveTheUpArm", SELECTOR, 141, 87, false, GAME_KEY_BACK},
    {"FingerBeyondTheLeftArm", SELECTOR, 96, 145, true, GAME_KEY_BACK},
    {"FingerFarBelowTheDownArm", SELECTOR, 179, 203, true, GAME_KEY_DOWN},
};

class FingerTaps : public ::testing::TestWithParam<Tap> {};

TEST_P(FingerTaps, HitWhatTheyTouch) {
    const Tap& tap = GetParam();
    EXPECT_EQ(answerOf(tap.screen, tap.x, tap.y, tap.byFinger), tap.answer);
}

INSTANTIATE_TEST_SUITE_P(Edges, FingerTaps, ::testing::ValuesIn(TAPS));

// The page presses with the finger's button: the frame's input knows a finger pressed, and a
// mouse's press after it is a mouse's again.
TEST(FingerPress, IsTheFingerButtonsPress) {
    FrameInput input;
    SDL_Event press = {};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = FINGER_BUTTON;
    inputHandleEvent(input, press);
    EXPECT_TRUE(input.pressedByFinger);
    press.button.button = SDL_BUTTON_LEFT;
    inputHandleEvent(input, press);
    EXPECT_FALSE(input.pressedByFinger);
}

} // namespace
