#include "shell/inputscript.h"
#include "shell/popup.h"
#include "shell/shell.h"
#include "shellfixture.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

// A player who minimises the game or turns to another window has left the stand: the shift
// waits in its pause popup until the player comes back and resumes it, as the web page does.
namespace {

enum Screen { ON_INTRO, IN_SHIFT, ON_PAUSE_POPUP, ON_CREDITS };

class FocusPauseTest : public ShellFixture {
  protected:
    void reach(Screen screen) {
        switch (screen) {
        case ON_INTRO:
            break;
        case IN_SHIFT:
            ASSERT_EQ(runFrame("key lctrl"), SHELL_CHANGE_GAME_STARTED);
            break;
        case ON_PAUSE_POPUP:
            ASSERT_EQ(runFrame("key lctrl"), SHELL_CHANGE_GAME_STARTED);
            ASSERT_EQ(runFrame("key escape"), SHELL_CHANGE_PAUSED);
            break;
        case ON_CREDITS:
            ASSERT_EQ(runFrame("quit"), SHELL_CHANGE_NONE);
            break;
        }
    }

    bool showsPausePopup() {
        return shell->GetScreen() == SCREEN_POPUP &&
               std::string(popupGetTitle()) == "Game Paused" && popupGetMenuCursor() == 0;
    }
};

struct PutAwayCase {
    const char* name;
    Screen screen;
    const char* events; // of one frame
    ShellChange change;
    ScreenState screenAfter;
};

void PrintTo(const PutAwayCase& c, std::ostream* out) {
    *out << c.name;
}

class FocusPause : public FocusPauseTest, public ::testing::WithParamInterface<PutAwayCase> {};

TEST_P(FocusPause, PausesAShiftAndNothingElse) {
    const PutAwayCase& c = GetParam();
    reach(c.screen);
    EXPECT_EQ(runFrame(c.events), c.change);
    EXPECT_EQ(shell->GetScreen(), c.screenAfter);
    if (c.change == SHELL_CHANGE_PAUSED) {
        EXPECT_TRUE(showsPausePopup());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, FocusPause,
    ::testing::Values(
        PutAwayCase{"FocusLostInAShift", IN_SHIFT, "focus lost", SHELL_CHANGE_PAUSED, SCREEN_POPUP},
        PutAwayCase{"MinimisedInAShift", IN_SHIFT, "window minimised", SHELL_CHANGE_PAUSED,
                    SCREEN_POPUP},
        PutAwayCase{"BothAtOnce", IN_SHIFT, "window minimised\nfocus lost", SHELL_CHANGE_PAUSED,
                    SCREEN_POPUP},
        // The keys of the frame were meant for the shift: they never confirm the popup.
        PutAwayCase{"ActionThenFocusLost", IN_SHIFT, "key lctrl\nfocus lost", SHELL_CHANGE_PAUSED,
                    SCREEN_POPUP},
        PutAwayCase{"FocusLostThenBack", IN_SHIFT, "focus lost\nkey escape", SHELL_CHANGE_PAUSED,
                    SCREEN_POPUP},
        // A desktop that takes the keyboard for a moment and gives it back has not put the
        // game away.
        PutAwayCase{"LostAndGainedInOneFrame", IN_SHIFT, "focus lost\nfocus gained",
                    SHELL_CHANGE_NONE, SCREEN_GAME},
        PutAwayCase{"MinimisedWithTheKeyboardBack", IN_SHIFT, "window minimised\nfocus gained",
                    SHELL_CHANGE_PAUSED, SCREEN_POPUP},
        PutAwayCase{"GainedThenLost", IN_SHIFT, "focus gained\nfocus lost", SHELL_CHANGE_PAUSED,
                    SCREEN_POPUP},
        PutAwayCase{"FocusGainedInAShift", IN_SHIFT, "focus gained", SHELL_CHANGE_NONE,
                    SCREEN_GAME},
        PutAwayCase{"RestoredInAShift", IN_SHIFT, "window restored", SHELL_CHANGE_NONE,
                    SCREEN_GAME},
        PutAwayCase{"FocusLostOnTheIntro", ON_INTRO, "focus lost", SHELL_CHANGE_NONE, SCREEN_INTRO},
        PutAwayCase{"MinimisedOnThePausePopup", ON_PAUSE_POPUP, "window minimised",
                    SHELL_CHANGE_NONE, SCREEN_POPUP},
        PutAwayCase{"FocusLostOnTheCredits", ON_CREDITS, "focus lost", SHELL_CHANGE_NONE,
                    SCREEN_CREDITS},
        // Resumed and put away in the same frame: the shift waits for the player again.
        PutAwayCase{"ResumedAndPutAway", ON_PAUSE_POPUP, "key lctrl\nfocus lost",
                    SHELL_CHANGE_PAUSED, SCREEN_POPUP}),
    [](const auto& info) { return std::string(info.param.name); });

// Coming back resumes nothing: the player picks "Return to Game" in the popup.
TEST_F(FocusPauseTest, NothingResumesByItself) {
    reach(IN_SHIFT);
    ASSERT_EQ(runFrame("window minimised"), SHELL_CHANGE_PAUSED);
    for (const char* events : {"window restored", "focus gained", "", ""})
        EXPECT_EQ(runFrame(events), SHELL_CHANGE_NONE) << events;
    EXPECT_TRUE(showsPausePopup());
    EXPECT_EQ(runFrame("key lctrl"), SHELL_CHANGE_RESUMED);
    EXPECT_EQ(shell->GetScreen(), SCREEN_GAME);
}

// The pointer leaving the window, which SDL reports the same way, leaves the shift running.
TEST_F(FocusPauseTest, ThePointerLeavingTheWindowPausesNothing) {
    reach(IN_SHIFT);
    SDL_Event pointerLeft = {};
    pointerLeft.type = SDL_ACTIVEEVENT;
    pointerLeft.active.state = SDL_APPMOUSEFOCUS;
    shell->StartFrame();
    EXPECT_EQ(shell->HandleEvent(pointerLeft), INPUT_REQUEST_NONE);
    EXPECT_EQ(shell->RunFrame(), SHELL_CHANGE_NONE);
    EXPECT_EQ(shell->GetScreen(), SCREEN_GAME);
}

} // namespace
