#include "base/gameframe.h"
#include "platform/draw.h"
#include "platform/inputkind.h"
#include "rules/leveldata.h"
#include "rules/score.h"
#include "scene/hintpicture.h"
#include "shell/inputscript.h"
#include "shell/popup.h"
#include "shell/shell.h"
#include "shellfixture.h"
#include "testsupport.h"

#include <SDL/SDL_mixer.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

namespace {

const std::string CREATE_LEVEL = "********** GAME ENGINE: CREATE LEVEL **********";
const std::string CLEAR_LEVEL = "********** GAME ENGINE: CLEAR LEVEL **********";

// Points inside the intro buttons' pictures, and on each pause menu row.
constexpr int PLAY_X = 30, PLAY_Y = 115;
constexpr int QUIT_X = 30, QUIT_Y = 143;
// A click on the second row of a popup's menu.
const char* const CLICK_ON_ROW_2 = "motion 150 125\npress\nrelease";

// The shell fed frame by frame, with what the tests of the whole shell ask of it.
class ShellTest : public ShellFixture {
  protected:
    void startGame() { ASSERT_EQ(runFrame("key lctrl"), SHELL_CHANGE_GAME_STARTED); }

    // Plays the level untouched, with this much money earned at its start, until its time is
    // over and the last customer has left.
    ShellChange playOut(int money) {
        scoreAddValue(money);
        const int limit =
            (dataLevelInfo.levels[shell->GetLevel()].duration + 120) * FRAMES_PER_SECOND;
        for (int i = 0; i < limit; i++)
            if (ShellChange change = runFrame(); change != SHELL_CHANGE_NONE)
                return change;
        ADD_FAILURE() << "the level did not end";
        return SHELL_CHANGE_NONE;
    }

    bool shows(int x, int y, Rgb colour) { return pixelAt(testScreen(), x, y) == onScreen(colour); }
    // The world picture of the level the scene shows.
    bool showsWorld(int world) { return shows(40, 20, scenecolour::WORLDS[world]); }
};

// The intro menu clicks when a key moves its highlight, and shows the highlighted button.
struct IntroCase {
    const char* name;
    int selection; // before the frame
    const char* events;
    int selectionAfter;
    ShellChange change;
};

void PrintTo(const IntroCase& c, std::ostream* out) {
    *out << c.name;
}

class ShellIntro : public ShellTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(ShellIntro, MovesTheHighlightAndClicksOnlyWhenAKeyMovesIt) {
    const IntroCase& c = GetParam();
    if (c.selection == INTRO_BUTTON_QUIT) {
        ASSERT_EQ(runFrame("key down"), SHELL_CHANGE_MENU_MOVED);
    }
    clearPlaying();

    EXPECT_EQ(runFrame(c.events), c.change);
    EXPECT_EQ(shell->GetScreen(), SCREEN_INTRO);
    EXPECT_EQ(shell->GetMenuSelection(), c.selectionAfter);
    std::vector<int> playing = playingEffects();
    bool clicked = std::find(playing.begin(), playing.end(), SFX_PRODUCT_COOKED1) != playing.end();
    EXPECT_EQ(clicked, c.change == SHELL_CHANGE_MENU_MOVED);
    EXPECT_TRUE(shows(5, 5, testcolour::INTRO));
    if (c.selectionAfter == INTRO_BUTTON_PLAY) {
        EXPECT_TRUE(shows(PLAY_X, PLAY_Y, testcolour::PLAY_BUTTON));
        EXPECT_TRUE(shows(QUIT_X, QUIT_Y, testcolour::INTRO));
    } else {
        EXPECT_TRUE(shows(PLAY_X, PLAY_Y, testcolour::INTRO));
        EXPECT_TRUE(shows(QUIT_X, QUIT_Y, testcolour::QUIT_BUTTON));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ShellIntro,
    ::testing::Values(
        IntroCase{"DownMovesToQuit", 0, "key down", 1, SHELL_CHANGE_MENU_MOVED},
        IntroCase{"HandheldDownMovesToQuit", 0, "key 4", 1, SHELL_CHANGE_MENU_MOVED},
        IntroCase{"DownOnQuitStays", 1, "key down", 1, SHELL_CHANGE_NONE},
        IntroCase{"UpMovesToPlay", 1, "key up", 0, SHELL_CHANGE_MENU_MOVED},
        IntroCase{"UpOnPlayStays", 0, "key up", 0, SHELL_CHANGE_NONE},
        IntroCase{"AHeldPressOverQuitHighlightsSilently", 0, "motion 60 150\npress", 1,
                  SHELL_CHANGE_NONE},
        IntroCase{"TheLastKeyOfAFrameWins", 0, "key down\nkey up", 0, SHELL_CHANGE_NONE},
        IntroCase{"VolumeKeysMoveNothing", 1, "key backspace\nkey tab", 1, SHELL_CHANGE_NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// Play, by key or by click, clears whatever level an earlier game left and creates the level of
// the start level file; the game screen then draws its background under the scene.
struct PlayCase {
    const char* name;
    const char* events;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class ShellPlay : public ShellTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ShellPlay, StartsTheLevelTheStartLevelFileNames) {
    nameStartLevel(7);
    TraceCapture trace;
    EXPECT_EQ(runFrame(GetParam().events), SHELL_CHANGE_GAME_STARTED);
    std::string out = trace.text();
    EXPECT_EQ(shell->GetScreen(), SCREEN_GAME);
    EXPECT_EQ(shell->GetLevel(), 7);
    ASSERT_NE(out.find(CREATE_LEVEL), std::string::npos);
    EXPECT_LT(out.find(CLEAR_LEVEL), out.find(CREATE_LEVEL));
    EXPECT_TRUE(showsWorld(1));

    SDL_FillRect(testScreen(), nullptr, 0);
    EXPECT_EQ(runFrame(), SHELL_CHANGE_NONE);
    EXPECT_TRUE(shows(5, 5, testcolour::WORLD));
    EXPECT_TRUE(showsWorld(1));
}

INSTANTIATE_TEST_SUITE_P(Ways, ShellPlay,
                         ::testing::Values(PlayCase{"ActionKey", "key lctrl"},
                                           PlayCase{"ClickOnPlay", "motion 60 120\npress\nrelease"},
                                           PlayCase{"ActionKeyAndAClickElsewhere",
                                                    "key lctrl\nmotion 200 60\npress\nrelease"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, WithoutAStartLevelFileTheFirstGameStartsAtLevel0) {
    startGame();
    EXPECT_EQ(shell->GetLevel(), 0);
    EXPECT_TRUE(showsWorld(0));
}

// Leaving through the pause menu keeps the level created until the next game starts, and the
// next game starts at it when no file names a level.
TEST_F(ShellTest, ANewGameStartsWhereTheLastWasLeft) {
    nameStartLevel(6);
    startGame();
    std::remove(startLevelFile.c_str());
    TraceCapture leaving;
    EXPECT_EQ(runFrames({"key escape", "key down", "key down", "key lctrl"}),
              SHELL_CHANGE_BACK_TO_INTRO);
    EXPECT_EQ(leaving.text().find(CLEAR_LEVEL), std::string::npos);

    TraceCapture again;
    startGame();
    std::string out = again.text();
    EXPECT_EQ(shell->GetLevel(), 6);
    EXPECT_EQ(countOf(out, CLEAR_LEVEL), 1);
    EXPECT_EQ(countOf(out, CREATE_LEVEL), 1);
}

// The intro's quit button shows the credits; only confirming them ends the program.
struct CreditsCase {
    const char* name;
    const char* confirm;
};

void PrintTo(const CreditsCase& c, std::ostream* out) {
    *out << c.name;
}

class ShellCredits : public ShellTest, public ::testing::WithParamInterface<CreditsCase> {};

// The credits' last line names keys; a touch player reads the touch way over it.
TEST_F(ShellTest, TheCreditsTellATouchPlayerToTap) {
    auto touchLineShown = [&] {
        return pixelAt(testScreen(), 10, 220) == standAssetColour("assets/osd/credits_touch.bmp");
    };
    ASSERT_EQ(runFrame("quit"), SHELL_CHANGE_NONE);
    runFrame();
    ASSERT_EQ(shell->GetScreen(), SCREEN_CREDITS);
    EXPECT_FALSE(touchLineShown()) << "a key player reads the keys' line";
    runFrame("motion 0 0\ntouch");
    EXPECT_TRUE(touchLineShown());
}

TEST_F(ShellTest, QuitShowsTheCreditsUntilTheyAreConfirmed) {
    runFrame("key down");
    EXPECT_EQ(runFrame("key lctrl"), SHELL_CHANGE_CREDITS);
    EXPECT_EQ(shell->GetScreen(), SCREEN_CREDITS);
    EXPECT_EQ(popup->currentText, POPUP_TEXT_CREDITS);
    for (const char* events : {"", "key escape", "key down", "motion 10 10\npress", "key tab"}) {
        EXPECT_EQ(runFrame(events), SHELL_CHANGE_NONE) << events;
        EXPECT_FALSE(shell->QuitRequested()) << events;
    }
    runFrame("release"); // the press above ends as a click
    ASSERT_TRUE(shell->QuitRequested()) << "a click anywhere confirms the credits";
}

TEST_P(ShellCredits, AConfirmationEndsTheProgram) {
    runFrame("key down");
    runFrame("key lctrl");
    EXPECT_EQ(runFrame(GetParam().confirm), SHELL_CHANGE_QUIT);
    EXPECT_TRUE(shell->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Confirmations, ShellCredits,
    ::testing::Values(CreditsCase{"ActionKey", "key lctrl"}, CreditsCase{"Click", "press\nrelease"},
                      CreditsCase{"ClickWithBack", "key escape\npress\nrelease"},
                      CreditsCase{"ClickOffTheScreen", "motion 9000 9000\npress\nrelease"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, BackPausesTheGameUnderThePauseMenu) {
    startGame();
    EXPECT_EQ(runFrame("key escape"), SHELL_CHANGE_PAUSED);
    EXPECT_EQ(shell->GetScreen(), SCREEN_POPUP);
    EXPECT_EQ(popup->currentText, POPUP_TEXT_QUIT);
    EXPECT_STREQ(popupGetLine(0), "Return to Game");
    EXPECT_EQ(popupGetMenuCursor(), 0);
}

// Each row of the pause menu: back to the same level, the level afresh, or the intro menu with
// its music, the level kept until the next game.
struct PauseCase {
    const char* name;
    std::vector<std::string> frames;
    ShellChange change;
    ScreenState screen;
    int levelsCreated;
};

void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class ShellPause : public ShellTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ShellPause, EachRowLeadsOn) {
    const PauseCase& c = GetParam();
    nameStartLevel(3);
    startGame();
    ASSERT_EQ(runFrame("key escape"), SHELL_CHANGE_PAUSED);
    Mix_HaltMusic();
    TraceCapture trace;
    EXPECT_EQ(runFrames(c.frames), c.change);
    std::string out = trace.text();
    EXPECT_EQ(shell->GetScreen(), c.screen);
    EXPECT_EQ(shell->GetLevel(), 3);
    EXPECT_EQ(countOf(out, CREATE_LEVEL), c.levelsCreated);
    EXPECT_EQ(countOf(out, CLEAR_LEVEL), c.levelsCreated);
    EXPECT_EQ(Mix_PlayingMusic() != 0, c.screen == SCREEN_INTRO) << "the title music";
    if (c.screen == SCREEN_GAME) {
        EXPECT_EQ(runFrame(), SHELL_CHANGE_NONE);
        EXPECT_TRUE(showsWorld(0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShellPause,
    ::testing::Values(
        PauseCase{"ReturnToGame", {"key lctrl"}, SHELL_CHANGE_RESUMED, SCREEN_GAME, 0},
        PauseCase{"BackReturnsToGame", {"key escape"}, SHELL_CHANGE_RESUMED, SCREEN_GAME, 0},
        PauseCase{
            "RestartLevel", {"key down", "key lctrl"}, SHELL_CHANGE_LEVEL_CREATED, SCREEN_GAME, 1},
        PauseCase{
            "ClickOnRestartLevel", {CLICK_ON_ROW_2}, SHELL_CHANGE_LEVEL_CREATED, SCREEN_GAME, 1},
        PauseCase{"ExitGame",
                  {"key down", "key down", "key lctrl"},
                  SHELL_CHANGE_BACK_TO_INTRO,
                  SCREEN_INTRO,
                  0},
        PauseCase{"MovingOnlyStays",
                  {"key down", "key down", "key up"},
                  SHELL_CHANGE_NONE,
                  SCREEN_POPUP,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// A level whose money stays below the goal fails with its tune, and the action key retries it.
TEST_F(ShellTest, AFailedLevelIsRetried) {
    nameStartLevel(2);
    startGame();
    testing::internal::CaptureStderr();
    ShellChange change = playOut(dataLevelInfo.levels[2].moneyGoal - 1);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(change, SHELL_CHANGE_LEVEL_FAILED);
    EXPECT_EQ(shell->GetScreen(), SCREEN_POPUP);
    EXPECT_EQ(popup->currentText, POPUP_TEXT_LEVEL_FAILED);
    EXPECT_STREQ(popupGetLine(1), "bloody palms to complete level 3.");
    EXPECT_NE(err.find("music_failed.mp3"), std::string::npos) << "the level-failed tune";
    EXPECT_EQ(shell->GetLevel(), 2);

    TraceCapture trace;
    EXPECT_EQ(runFrame("key lctrl"), SHELL_CHANGE_LEVEL_CREATED);
    std::string out = trace.text();
    EXPECT_EQ(shell->GetScreen(), SCREEN_GAME);
    EXPECT_EQ(shell->GetLevel(), 2);
    EXPECT_EQ(countOf(out, CLEAR_LEVEL), 1);
    EXPECT_EQ(countOf(out, CREATE_LEVEL), 1);
}

// Reaching the goal survives the level; the popup names it, and a click goes on to the next
// level, here the first of the next world.
TEST_F(ShellTest, ASurvivedLevelLeadsToTheNextLevel) {
    nameStartLevel(4);
    startGame();
    ASSERT_EQ(playOut(dataLevelInfo.levels[4].moneyGoal), SHELL_CHANGE_LEVEL_COMPLETE);
    EXPECT_EQ(shell->GetScreen(), SCREEN_POPUP);
    EXPECT_EQ(popup->currentText, POPUP_TEXT_LEVEL_COMPLETE);
    EXPECT_STREQ(popupGetLine(1), "Level  5 Complete!");
    EXPECT_EQ(shell->GetLevel(), 5);

    EXPECT_EQ(runFrame(CLICK_ON_ROW_2), SHELL_CHANGE_LEVEL_CREATED);
    EXPECT_EQ(shell->GetScreen(), SCREEN_GAME);
    EXPECT_TRUE(showsWorld(1));
}

// Surviving the last level completes the game and leads back to the intro; a new game without a
// start level file plays the last level again.
TEST_F(ShellTest, SurvivingTheLastLevelCompletesTheGame) {
    nameStartLevel(LAST_LEVEL);
    startGame();
    std::remove(startLevelFile.c_str());
    ASSERT_EQ(playOut(dataLevelInfo.levels[LAST_LEVEL].moneyGoal), SHELL_CHANGE_GAME_COMPLETE);
    EXPECT_EQ(shell->GetScreen(), SCREEN_POPUP);
    EXPECT_EQ(popup->currentText, POPUP_TEXT_GAME_COMPLETE);
    EXPECT_STREQ(popupGetLine(0), "You survived until dawn.");
    EXPECT_EQ(shell->GetLevel(), LAST_LEVEL);

    EXPECT_EQ(runFrame("key lctrl"), SHELL_CHANGE_BACK_TO_INTRO);
    EXPECT_EQ(shell->GetScreen(), SCREEN_INTRO);
    startGame();
    EXPECT_EQ(shell->GetLevel(), LAST_LEVEL);
    EXPECT_TRUE(showsWorld(3));
}

// Closing the window shows the credits from every screen; only confirming them ends the program.
struct CloseCase {
    const char* name;
    std::vector<std::string> frames; // from the intro to the screen
    ScreenState screen;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class ShellClose : public ShellTest, public ::testing::WithParamInterface<CloseCase> {
  protected:
    void reach() {
        runFrames(GetParam().frames);
        ASSERT_EQ(shell->GetScreen(), GetParam().screen);
    }
};

TEST_P(ShellClose, TheCloseRequestShowsTheCreditsUntilConfirmed) {
    reach();
    runFrame("key down"); // the credits' cursor starts afresh all the same

    EXPECT_EQ(runFrame("quit"), SHELL_CHANGE_NONE);
    EXPECT_EQ(requests, std::vector<InputRequest>{INPUT_REQUEST_CLOSE});
    EXPECT_EQ(shell->GetScreen(), SCREEN_CREDITS);
    EXPECT_EQ(popup->currentText, POPUP_TEXT_CREDITS);
    EXPECT_EQ(popupGetMenuCursor(), 0);
    EXPECT_FALSE(shell->QuitRequested());
    EXPECT_EQ(runFrame("key escape"), SHELL_CHANGE_NONE);
    EXPECT_EQ(runFrame("key lctrl"), SHELL_CHANGE_QUIT);
    EXPECT_TRUE(shell->QuitRequested());
}

// The credits read the key of the frame the window was closed in.
TEST_P(ShellClose, TheCloseRequestWithTheActionKeyEndsAtOnce) {
    reach();
    EXPECT_EQ(runFrame("key lctrl\nquit"), SHELL_CHANGE_QUIT);
    EXPECT_TRUE(shell->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShellClose,
    ::testing::Values(CloseCase{"Intro", {}, SCREEN_INTRO},
                      CloseCase{"Game", {"key lctrl"}, SCREEN_GAME},
                      CloseCase{"PauseMenu", {"key lctrl", "key escape"}, SCREEN_POPUP},
                      CloseCase{"Credits", {"key down", "key lctrl"}, SCREEN_CREDITS}),
    [](const auto& info) { return std::string(info.param.name); });

// A player with the sound off sees the volume: every change shows the level over whatever
// screen is up, the popups' frozen game picture included, and leaves that screen as it was.
Rgb volumeShown() {
    return pixelAt(testScreen(), 290, 10);
}
Rgb stepsColour(int steps) {
    return standAssetColour("assets/osd/volume" + std::to_string(steps) + ".bmp");
}

using ShellVolume = ShellClose;

TEST_P(ShellVolume, EveryChangeShowsTheLevelOnEveryScreen) {
    reach();
    runFrame();
    Rgb before = volumeShown();
    runFrames({"key tab", "key tab", "key tab\nkey tab"});
    EXPECT_EQ(soundplayer->volume, 0);
    EXPECT_EQ(volumeShown(), stepsColour(0)) << "silence shows the crossed-out speaker";
    runFrame("key backspace");
    EXPECT_EQ(volumeShown(), stepsColour(1));
    runFrames(std::vector<std::string>(FRAMES_PER_SECOND * 3 / 2, ""));
    EXPECT_EQ(volumeShown(), before);
    EXPECT_EQ(shell->GetScreen(), GetParam().screen);
}

// The web page's sound button sets a level: it is heard and seen as a key's change is, and
// the keys go on from it.
TEST_F(ShellTest, ALevelFromThePageIsSetAndShownAsAKeysChangeIs) {
    shell->SetVolume(0);
    runFrame();
    EXPECT_EQ(volumeShown(), stepsColour(0));
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    runFrame("key backspace");
    EXPECT_EQ(soundplayer->volume, 20) << "muted, then volume up: the sound comes back";
    shell->SetVolume(500);
    runFrame();
    EXPECT_EQ(soundplayer->volume, 128);
    EXPECT_EQ(volumeShown(), stepsColour(8));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShellVolume,
    ::testing::Values(CloseCase{"Intro", {}, SCREEN_INTRO},
                      CloseCase{"Game", {"key lctrl"}, SCREEN_GAME},
                      CloseCase{"PauseMenu", {"key lctrl", "key escape"}, SCREEN_POPUP},
                      CloseCase{"Credits", {"key down", "key lctrl"}, SCREEN_CREDITS}),
    [](const auto& info) { return std::string(info.param.name); });

// The volume keys and the fullscreen switch are not keys of the game: the volume changes at
// once on any screen, the switch goes to the caller, who owns the window.
TEST_F(ShellTest, VolumeAndFullscreenKeysAreNoKeysOfTheGame) {
    startGame();
    int volume = soundplayer->volume;
    runFrame("key backspace\nkey f11\nkey backspace\nkey tab");
    EXPECT_EQ(requests,
              (std::vector<InputRequest>{INPUT_REQUEST_VOLUME_UP, INPUT_REQUEST_TOGGLE_FULLSCREEN,
                                         INPUT_REQUEST_VOLUME_UP, INPUT_REQUEST_VOLUME_DOWN}));
    EXPECT_EQ(soundplayer->volume, volume + 20);
    EXPECT_EQ(shell->GetInput().key, GAME_KEY_NONE);
    EXPECT_EQ(shell->GetScreen(), SCREEN_GAME);
}

// A touch player is never told to press a key: the title and the hints say tap, and the popup
// of a night lost says how to retry by touch, until the player presses a key again.
TEST_F(ShellTest, TellsATouchPlayerTheTouchWay) {
    Hints hints;
    shell->UseHints(&hints);
    auto touchLinesShown = [&] {
        for (int y = 168; y < 208; y++)
            for (int x = 0; x < 128; x++)
                if (!shows(x, y, testcolour::INTRO))
                    return true;
        return false;
    };
    runFrame("key down");
    EXPECT_FALSE(touchLinesShown()) << "the keys' lines stay for a key player";
    runFrame("touch");
    EXPECT_EQ(shell->GetInputKind(), INPUT_KIND_TOUCH);
    EXPECT_TRUE(touchLinesShown());
    ASSERT_EQ(
        runFrame("motion " + std::to_string(PLAY_X) + " " + std::to_string(PLAY_Y) + "\nrelease"),
        SHELL_CHANGE_GAME_STARTED);

    std::string caption;
    const int limit = (dataLevelInfo.levels[0].duration + 120) * FRAMES_PER_SECOND;
    for (int i = 0; i < limit && shell->GetScreen() == SCREEN_GAME; i++) {
        runFrame();
        if (hints.Current() && caption.empty())
            caption = hintCaptionText(*hints.Current(), shell->GetInputKind());
    }
    EXPECT_EQ(caption, "TAP: TAKE THE ORDER");
    ASSERT_EQ(shell->GetScreen(), SCREEN_POPUP);
    EXPECT_STREQ(popupGetFooter(), "Tap the message to retry.");
    runFrame("key left");
    EXPECT_STREQ(popupGetFooter(), "Press B to retry.");
    EXPECT_EQ(runFrame("motion 150 90\ntouch\nrelease"), SHELL_CHANGE_LEVEL_CREATED)
        << "a tap on the message retries, as the footer says";
}

} // namespace
