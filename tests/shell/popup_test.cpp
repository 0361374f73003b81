/*
 * Checks the game's popups: the messages after a level, the pause menu and the credits. openPopup
 * sets a popup up, Update takes one frame of keys and pointer and answers with the next screen,
 * and Show draws. The cursor and the texts are read through free functions such as
 * popupGetMenuCursor that take no popup, so this state is not tied to one object and opening must
 * set it afresh. The drawing tests use pictures of one flat colour, so that a pixel's colour tells
 * panel, arrow, credits and text apart.
 */
#include "base/gameframe.h"
#include "shell/popup.h"
#include "standins.h"
#include "testsupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every popup opens the way the shell opens it: SetText, then the popup's text function.
void openPopup(Popup& popup, PopupText text) {
    // Comes before the text function, in the order the tests rely on to clear what an earlier
    // popup left, such as the cursor.
    popup.SetText(text);
    switch (text) {
    case POPUP_TEXT_LEVEL_COMPLETE:
        // This number is shown as it is, "Level  3 Complete!".
        popup.LevelCompleteSetText(3);
        break;
    case POPUP_TEXT_LEVEL_FAILED:
        // This one is counted from 0, so 4 is shown as level 5.
        popup.LevelFailedSetText(4);
        break;
    case POPUP_TEXT_GAME_COMPLETE:
        popup.GameCompleteSetText();
        break;
    case POPUP_TEXT_QUIT:
        popup.QuitSetText();
        break;
    case POPUP_TEXT_CREDITS:
        popup.CreditsSetText();
        break;
    }
}

// Where the pointer is in one frame, whether its button is held, and whether it was released in
// that frame.
struct Pointer {
    int x, y;
    bool held, clicked;
};
// The position -1, -1 stands for a pointer that has not been seen and lies outside the rows.
constexpr Pointer NO_POINTER{-1, -1, false, false};

// One call of Update on a freshly opened popup: the row the cursor starts on, the input, and the
// screen and cursor expected afterwards. SCREEN_POPUP as the answer means the popup stays open.
struct DecisionCase {
    const char* name;
    PopupText text;
    int startCursor;
    GameKey key;
    Pointer pointer;
    ScreenState expected;
    int expectedCursor;
};

void PrintTo(const DecisionCase& c, std::ostream* out) {
    *out << c.name;
}

class PopupDecision : public ::testing::TestWithParam<DecisionCase> {
  protected:
    Popup popup{testScreen(), 0, 0};
};

// The shell stores Update's answer as its next screen, so each answer decides where the player
// goes: back to the level, a new level, the intro, or out of the game.
TEST_P(PopupDecision, AnswersWithTheNextScreen) {
    const DecisionCase& c = GetParam();
    openPopup(popup, c.text);
    // The cursor is brought to its starting row by pressing Down, as a player would do it. A start
    // row above 2 could not be reached, because the cursor stops there.
    for (int i = 0; i < c.startCursor; i++)
        popup.Update(GAME_KEY_DOWN, -1, -1, false, false);
    // Stops the case if the setup failed, since the answer below would then say nothing about the
    // row under test.
    ASSERT_EQ(popupGetMenuCursor(), c.startCursor);
    const Pointer& p = c.pointer;
    EXPECT_EQ(popup.Update(c.key, p.x, p.y, p.held, p.clicked), c.expected);
    EXPECT_EQ(popupGetMenuCursor(), c.expectedCursor);
}

constexpr PopupText PAUSE = POPUP_TEXT_QUIT;
// The button is down and not yet released: this selects a row but does not confirm it.
constexpr Pointer held(int x, int y) {
    return {x, y, true, false};
}
// The frame of the release, in which the button is no longer held.
constexpr Pointer click(int x, int y) {
    return {x, y, false, true};
}

// Return, Restart and Exit are rows 0, 1 and 2, and Action answers with SCREEN_RESUME, SCREEN_GAME
// and SCREEN_INTRO. Back resumes from whatever row the cursor is on and leaves it there, as
// BackResumes shows from row 2.
INSTANTIATE_TEST_SUITE_P(
    PauseMenuKeys, PopupDecision,
    ::testing::Values(
        DecisionCase{"DownMovesToRestart", PAUSE, 0, GAME_KEY_DOWN, NO_POINTER, SCREEN_POPUP, 1},
        DecisionCase{"DownStopsAtExit", PAUSE, 2, GAME_KEY_DOWN, NO_POINTER, SCREEN_POPUP, 2},
        DecisionCase{"UpStopsAtReturn", PAUSE, 0, GAME_KEY_UP, NO_POINTER, SCREEN_POPUP, 0},
        DecisionCase{"UpMovesBack", PAUSE, 2, GAME_KEY_UP, NO_POINTER, SCREEN_POPUP, 1},
        DecisionCase{"BackResumes", PAUSE, 2, GAME_KEY_BACK, NO_POINTER, SCREEN_RESUME, 2},
        DecisionCase{"ActionOnReturn", PAUSE, 0, GAME_KEY_ACTION, NO_POINTER, SCREEN_RESUME, 0},
        DecisionCase{"ActionOnRestart", PAUSE, 1, GAME_KEY_ACTION, NO_POINTER, SCREEN_GAME, 1},
        DecisionCase{"ActionOnExit", PAUSE, 2, GAME_KEY_ACTION, NO_POINTER, SCREEN_INTRO, 2},
        DecisionCase{"LeftWaits", PAUSE, 1, GAME_KEY_LEFT, NO_POINTER, SCREEN_POPUP, 1},
        DecisionCase{"RightWaits", PAUSE, 1, GAME_KEY_RIGHT, NO_POINTER, SCREEN_POPUP, 1},
        DecisionCase{"NoKeyWaits", PAUSE, 1, GAME_KEY_NONE, NO_POINTER, SCREEN_POPUP, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The pointer is handled before the key. With y 145 held the cursor goes to row 2, and Up in the
// same frame then moves it to 1. A button held outside the rows makes the keys count for nothing,
// while a click outside just leaves the popup open. The expected rows fit (y - 80) / 30 in whole
// numbers: y 60 gives -20 / 30, which is 0, the first row.
INSTANTIATE_TEST_SUITE_P(
    PauseMenuPointer, PopupDecision,
    ::testing::Values(
        DecisionCase{"HeldOnFirstRowSelectsIt", PAUSE, 2, GAME_KEY_NONE, held(100, 60),
                     SCREEN_POPUP, 0},
        DecisionCase{"ClickOnRestart", PAUSE, 0, GAME_KEY_NONE, click(100, 125), SCREEN_GAME, 1},
        DecisionCase{"ClickBelowTheRows", PAUSE, 0, GAME_KEY_NONE, click(100, 175), SCREEN_POPUP,
                     0},
        DecisionCase{"ClickRightOfTheRows", PAUSE, 0, GAME_KEY_NONE, click(220, 100), SCREEN_POPUP,
                     0},
        DecisionCase{"ClickBeatsTheKey", PAUSE, 0, GAME_KEY_DOWN, click(100, 145), SCREEN_INTRO, 2},
        DecisionCase{"HeldRowThenKeyMoves", PAUSE, 0, GAME_KEY_UP, held(100, 145), SCREEN_POPUP, 1},
        DecisionCase{"HeldRowThenActionConfirms", PAUSE, 0, GAME_KEY_ACTION, held(100, 145),
                     SCREEN_INTRO, 2},
        DecisionCase{"HeldOutsideSwallowsAction", PAUSE, 1, GAME_KEY_ACTION, held(220, 100),
                     SCREEN_POPUP, 1},
        DecisionCase{"HeldOutsideSwallowsBack", PAUSE, 1, GAME_KEY_BACK, held(40, 100),
                     SCREEN_POPUP, 1},
        DecisionCase{"HeldOutsideSwallowsDown", PAUSE, 1, GAME_KEY_DOWN, held(100, 20),
                     SCREEN_POPUP, 1},
        DecisionCase{"HeldOutsideSwallowsUp", PAUSE, 1, GAME_KEY_UP, held(100, 200), SCREEN_POPUP,
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows answer to x 81..209 and, because the division rounds toward zero, y 51..169.
INSTANTIATE_TEST_SUITE_P(
    RowZones, PopupDecision,
    ::testing::Values(
        DecisionCase{"LeftEdgeIn", PAUSE, 2, GAME_KEY_NONE, held(81, 90), SCREEN_POPUP, 0},
        DecisionCase{"LeftEdgeOut", PAUSE, 2, GAME_KEY_NONE, held(80, 90), SCREEN_POPUP, 2},
        DecisionCase{"RightEdgeIn", PAUSE, 2, GAME_KEY_NONE, held(209, 90), SCREEN_POPUP, 0},
        DecisionCase{"RightEdgeOut", PAUSE, 2, GAME_KEY_NONE, held(210, 90), SCREEN_POPUP, 2},
        DecisionCase{"TopEdgeIn", PAUSE, 2, GAME_KEY_NONE, held(100, 51), SCREEN_POPUP, 0},
        DecisionCase{"TopEdgeOut", PAUSE, 2, GAME_KEY_NONE, held(100, 50), SCREEN_POPUP, 2},
        DecisionCase{"FirstRowEnd", PAUSE, 2, GAME_KEY_NONE, held(100, 109), SCREEN_POPUP, 0},
        DecisionCase{"SecondRowStart", PAUSE, 0, GAME_KEY_NONE, held(100, 110), SCREEN_POPUP, 1},
        DecisionCase{"SecondRowEnd", PAUSE, 0, GAME_KEY_NONE, held(100, 139), SCREEN_POPUP, 1},
        DecisionCase{"ThirdRowStart", PAUSE, 0, GAME_KEY_NONE, held(100, 140), SCREEN_POPUP, 2},
        DecisionCase{"BottomEdgeIn", PAUSE, 0, GAME_KEY_NONE, held(100, 169), SCREEN_POPUP, 2},
        DecisionCase{"BottomEdgeOut", PAUSE, 0, GAME_KEY_NONE, held(100, 170), SCREEN_POPUP, 0},
        DecisionCase{"NoPositionYet", PAUSE, 1, GAME_KEY_ACTION, held(-1, -1), SCREEN_POPUP, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The level messages go on to SCREEN_GAME with Action and Back alike, and the last message goes to
// the intro. The cursor still moves although no arrow belongs to these popups, so a popup opened
// later must not rely on finding it at 0. In the credits Action is the key that answers
// SCREEN_QUIT; Back answers SCREEN_GAME.
INSTANTIATE_TEST_SUITE_P(
    MessagePopups, PopupDecision,
    ::testing::Values(DecisionCase{"CompleteActionPlaysNext", POPUP_TEXT_LEVEL_COMPLETE, 0,
                                   GAME_KEY_ACTION, NO_POINTER, SCREEN_GAME, 0},
                      DecisionCase{"CompleteBackPlaysNext", POPUP_TEXT_LEVEL_COMPLETE, 0,
                                   GAME_KEY_BACK, NO_POINTER, SCREEN_GAME, 0},
                      DecisionCase{"CompleteDownMovesTheHiddenCursor", POPUP_TEXT_LEVEL_COMPLETE, 0,
                                   GAME_KEY_DOWN, NO_POINTER, SCREEN_POPUP, 1},
                      DecisionCase{"FailedActionRetries", POPUP_TEXT_LEVEL_FAILED, 0,
                                   GAME_KEY_ACTION, NO_POINTER, SCREEN_GAME, 0},
                      DecisionCase{"FailedBackRetries", POPUP_TEXT_LEVEL_FAILED, 0, GAME_KEY_BACK,
                                   NO_POINTER, SCREEN_GAME, 0},
                      DecisionCase{"FailedClickInZoneRetries", POPUP_TEXT_LEVEL_FAILED, 0,
                                   GAME_KEY_NONE, click(150, 100), SCREEN_GAME, 0},
                      DecisionCase{"FailedClickOutsideWaits", POPUP_TEXT_LEVEL_FAILED, 0,
                                   GAME_KEY_NONE, click(150, 200), SCREEN_POPUP, 0},
                      DecisionCase{"GameCompleteActionToIntro", POPUP_TEXT_GAME_COMPLETE, 0,
                                   GAME_KEY_ACTION, NO_POINTER, SCREEN_INTRO, 0},
                      DecisionCase{"GameCompleteBackToIntro", POPUP_TEXT_GAME_COMPLETE, 0,
                                   GAME_KEY_BACK, NO_POINTER, SCREEN_INTRO, 0},
                      DecisionCase{"CreditsActionQuits", POPUP_TEXT_CREDITS, 0, GAME_KEY_ACTION,
                                   NO_POINTER, SCREEN_QUIT, 0},
                      DecisionCase{"CreditsBackDoesNotQuit", POPUP_TEXT_CREDITS, 0, GAME_KEY_BACK,
                                   NO_POINTER, SCREEN_GAME, 0},
                      DecisionCase{"CreditsUpDoesNotQuit", POPUP_TEXT_CREDITS, 0, GAME_KEY_UP,
                                   NO_POINTER, SCREEN_POPUP, 0},
                      DecisionCase{"CreditsNoKeyDoesNotQuit", POPUP_TEXT_CREDITS, 0, GAME_KEY_NONE,
                                   NO_POINTER, SCREEN_POPUP, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PopupCursor, ReopeningThePauseMenuPutsTheCursorOnReturnToGame) {
    Popup popup(testScreen(), 0, 0);
    openPopup(popup, POPUP_TEXT_QUIT);
    // Three presses for three rows: the cursor goes 0, 1, 2 and stays at 2.
    for (int i = 0; i < 3; i++)
        popup.Update(GAME_KEY_DOWN, -1, -1, false, false);
    EXPECT_EQ(popupGetMenuCursor(), 2);
    EXPECT_EQ(popup.Update(GAME_KEY_ACTION, -1, -1, false, false), SCREEN_INTRO);
    // Opening again must set the cursor back to 0. Were it still at 2, the Action below would
    // answer SCREEN_INTRO once more and throw the player out of the level.
    openPopup(popup, POPUP_TEXT_QUIT);
    EXPECT_EQ(popupGetMenuCursor(), 0);
    EXPECT_EQ(popup.Update(GAME_KEY_ACTION, -1, -1, false, false), SCREEN_RESUME);
}

// A popup and the texts expected after it is opened: the title, the three lines and the footer. An
// empty string means the text must be cleared.
struct TextCase {
    const char* name;
    PopupText text;
    const char* title;
    const char* lines[3];
    const char* footer;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class PopupTexts : public ::testing::TestWithParam<TextCase> {};

// Each popup after the pause menu filled its three lines: a message popup leaves line 3 alone.
TEST_P(PopupTexts, FillsTitleLinesAndFooter) {
    Popup popup(testScreen(), 0, 0);
    openPopup(popup, POPUP_TEXT_QUIT);
    openPopup(popup, GetParam().text);
    // STREQ compares the characters; a plain EXPECT_EQ on these C strings would compare their
    // addresses.
    EXPECT_STREQ(popupGetTitle(), GetParam().title);
    for (int row = 0; row < 3; row++)
        EXPECT_STREQ(popupGetLine(row), GetParam().lines[row]) << "line " << row + 1;
    EXPECT_STREQ(popupGetFooter(), GetParam().footer);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupTexts,
    ::testing::Values(TextCase{"PauseMenu",
                               POPUP_TEXT_QUIT,
                               "Game Paused",
                               {"Return to Game", "Restart Level", "Exit Game"},
                               "Use ARROWS and select with B"},
                      TextCase{"LevelCompleteThree",
                               POPUP_TEXT_LEVEL_COMPLETE,
                               "Survived!",
                               {"", "Level  3 Complete!", "Exit Game"},
                               "Press B to continue."},
                      TextCase{"LevelFailedIndexFour",
                               POPUP_TEXT_LEVEL_FAILED,
                               "Bad Luck!",
                               {"You did not make enough", "bloody palms to complete level 5.",
                                "Exit Game"},
                               "Press B to retry."},
                      TextCase{"GameComplete",
                               POPUP_TEXT_GAME_COMPLETE,
                               "Congratulations!",
                               {"You survived until dawn.",
                                "GOD knows what will happen tomorrow ...", "Exit Game"},
                               "Press B to continue."},
                      TextCase{"Credits", POPUP_TEXT_CREDITS, "", {"", "", ""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Drawing runs in a folder with flat stand-ins for the popup panel, the credits and the arrow.
class PopupShow : public ::testing::Test {
  protected:
    void SetUp() override {
        testFontInit();
        // inDir lives until SetUp returns, so the popup is built while it is in force. Show is
        // called after that, so pictures found through this folder must have been loaded by the
        // constructor.
        ScopedWorkingDir inDir(shellAssetsDir());
        popup = std::make_unique<Popup>(testScreen(), 0, 0);
        // Tests draw on the same screen surface, and without this a pixel from an earlier test
        // could be taken for something the popup drew.
        SDL_FillRect(testScreen(), nullptr, 0);
    }
    // Held by pointer because a plain member would be constructed before SetUp has prepared the
    // font and the folder.
    std::unique_ptr<Popup> popup;
};

TEST_F(PopupShow, CreditsArePictureOnly) {
    // Opened first so that there are old texts and an arrow position to leak into the credits if
    // opening them did not clear everything.
    openPopup(*popup, POPUP_TEXT_QUIT);
    openPopup(*popup, POPUP_TEXT_CREDITS);
    popup->Show();
    Rgb credits = onScreen(testcolour::CREDITS);
    // Looking at every third pixel in both directions checks a ninth of the screen, close enough
    // together to hit left-over text.
    for (int y = 0; y < SCREEN_HEIGHT; y += 3)
        for (int x = 0; x < SCREEN_WIDTH; x += 3)
            ASSERT_EQ(pixelAt(testScreen(), x, y), credits) << "at " << x << ", " << y;
}

TEST_F(PopupShow, PauseArrowPointsAtTheSelectedRow) {
    openPopup(*popup, POPUP_TEXT_QUIT);
    Rgb arrow = onScreen(testcolour::ARROW);
    // The cursor starts on row 0 and moves down at the end of a pass. Show has to paint over the
    // arrow of the pass before, or the check of the other rows would find two arrows.
    for (int row = 0; row < 3; row++) {
        popup->Show();
        for (int other = 0; other < 3; other++)
            EXPECT_EQ(pixelAt(testScreen(), 60, 90 + 30 * other) == arrow, other == row)
                << "cursor " << row << ", row " << other;
        // Centred: a 12 x 10 arrow at (60, 90) covers 54..65 and 85..94.
        EXPECT_EQ(pixelAt(testScreen(), 54, 85 + 30 * row), arrow);
        // One pixel further left must be free, which pins the arrow's left edge and not just its
        // presence.
        EXPECT_FALSE(pixelAt(testScreen(), 53, 85 + 30 * row) == arrow);
        popup->Update(GAME_KEY_DOWN, -1, -1, false, false);
    }
}

// The result of a search for text. left and top start at the screen's size, beyond any real pixel,
// so the first one found replaces them; they mean something only when inked is true.
struct Band {
    bool inked = false;
    int left = SCREEN_WIDTH, top = SCREEN_HEIGHT;
};

// Where text was drawn within rows top..top+27, ignoring the panel and the arrow.
Band inkIn(int top) {
    Band band;
    // A pixel that has neither of these two colours counts as text, including the blended edges of
    // letters. This works because the panel is one flat colour.
    Rgb panel = onScreen(testcolour::POPUP), arrow = onScreen(testcolour::ARROW);
    // The 28 rows end before the next line's band: a band from 110 covers 110 to 137, and the next
    // starts at 140. The second condition keeps the search on the screen.
    for (int y = top; y < top + 28 && y < SCREEN_HEIGHT; y++) {
        for (int x = 0; x < SCREEN_WIDTH; x++) {
            Rgb seen = pixelAt(testScreen(), x, y);
            if (seen == panel || seen == arrow)
                continue;
            band.inked = true;
            band.left = std::min(band.left, x);
            band.top = std::min(band.top, y);
        }
    }
    return band;
}

// A popup and the x position where its five texts should start, in the order the bands are
// searched.
struct LayoutCase {
    const char* name;
    PopupText text;
    int x[5]; // title, line 1, line 2, line 3, footer; -1 where nothing is drawn
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// PopupShow already is a ::testing::Test, so the parameter comes through WithParamInterface and
// not through TestWithParam.
class PopupLayout : public PopupShow, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PopupLayout, TextsStartAtTheirPlaces) {
    openPopup(*popup, POPUP_TEXT_QUIT);
    openPopup(*popup, GetParam().text);
    popup->Show();
    // The top of the bands for the title, the three lines and the footer, matching the order of
    // LayoutCase::x.
    const int rowTops[5] = {20, 80, 110, 140, 200};
    for (int i = 0; i < 5; i++) {
        Band band = inkIn(rowTops[i]);
        if (GetParam().x[i] < 0) {
            EXPECT_FALSE(band.inked) << "text at y " << rowTops[i];
            continue;
        }
        ASSERT_TRUE(band.inked) << "no text at y " << rowTops[i];
        // A letter's ink may begin a little to the right of and below the point where the text is
        // placed. Up to 3 pixels across and 8 down are allowed, so a title placed at x 127 may
        // show its first ink from 127 to 130.
        EXPECT_GE(band.left, GetParam().x[i]) << "y " << rowTops[i];
        EXPECT_LE(band.left, GetParam().x[i] + 3) << "y " << rowTops[i];
        EXPECT_GE(band.top, rowTops[i]);
        EXPECT_LE(band.top, rowTops[i] + 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupLayout,
    ::testing::Values(LayoutCase{"LevelComplete", POPUP_TEXT_LEVEL_COMPLETE, {127, -1, 95, -1, 90}},
                      LayoutCase{"LevelFailed", POPUP_TEXT_LEVEL_FAILED, {124, 78, 44, -1, 103}},
                      LayoutCase{"GameComplete", POPUP_TEXT_GAME_COMPLETE, {80, 20, 20, -1, 65}},
                      LayoutCase{"PauseMenu", POPUP_TEXT_QUIT, {60, 90, 90, 90, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
