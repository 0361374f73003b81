#include "shell/shell.h"

#include "base/assetpath.h"
#include "platform/draw.h"
#include "platform/imagecache.h"
#include "platform/letters.h"
#include "platform/soundplayer.h"
#include "rules/leveldata.h"
#include "rules/nightbanner.h"
#include "scene/gamescene.h"
#include "scene/hintpicture.h"
#include "scene/scene.h"
#include "shell/resultfigures.h"
#include "shell/startlevel.h"

#include <optional>
#include <utility>

namespace {
constexpr int VOLUME_STEP = 20;
// Above the PLAY button, in the dark between the subtitle and the menu.
constexpr int TITLE_NIGHT_CENTRE_X = 63;
constexpr int TITLE_NIGHT_Y = 98;
} // namespace

// The engine, popup and sound player are kept as references and the pictures as plain pointers, so
// they must all outlive the shell.
Shell::Shell(SDL_Surface* screen, const ShellPictures& pictures, Gameengine& engine, Popup& popup,
             Soundplayer& soundplayer, std::string startLevelFile, std::optional<int> chosenLevel)
    : screen(screen), pictures(pictures), engine(engine), popup(popup), soundplayer(soundplayer),
      startLevelFile(std::move(startLevelFile)), chosenLevel(chosenLevel) {}

Shell::~Shell() = default;

void Shell::StartFrame() {
    inputStartFrame(input);
}

InputRequest Shell::HandleEvent(const SDL_Event& event, const Viewport& viewport) {
    InputRequest request = inputHandleEvent(input, event, viewport);
    inputKind = inputkindAfter(inputKind, event);
    switch (request) {
    case INPUT_REQUEST_VOLUME_UP:
    case INPUT_REQUEST_VOLUME_DOWN:
        soundplayer.changeVolume(request == INPUT_REQUEST_VOLUME_UP ? VOLUME_STEP : -VOLUME_STEP);
        volumedisplay.Show(soundplayer.volume);
        break;
    case INPUT_REQUEST_CLOSE:
        openCredits();
        break;
    case INPUT_REQUEST_TOGGLE_FULLSCREEN:
    case INPUT_REQUEST_NONE:
        break;
    }
    return request;
}

// The keys of the frame in which the window was put away were meant for the shift, and the
// pause popup waits for the player's return: it is never confirmed by them.
ShellChange Shell::RunFrame() {
    volumedisplay.Erase(screen);
    popupSpeakTouch(inputKind == INPUT_KIND_TOUCH);
    ShellChange change = runScreen();
    if (input.putAway && PauseShift())
        change = SHELL_CHANGE_PAUSED;
    volumedisplay.Draw(screen);
    return change;
}

ShellChange Shell::runScreen() {
    switch (screenState) {
    case SCREEN_INTRO:
        return runIntro();
    case SCREEN_GAME:
        return runGame();
    case SCREEN_POPUP:
        return runPopup();
    case SCREEN_CREDITS:
        return runCredits();
    // SCREEN_RESUME and SCREEN_QUIT are results of the popup and have no screen of their own to
    // run.
    default:
        return SHELL_CHANGE_NONE;
    }
}

bool Shell::PauseShift() {
    if (screenState != SCREEN_GAME)
        return false;
    openPausePopup();
    return true;
}

void Shell::SetVolume(int level) {
    soundplayer.setVolume(level);
    volumedisplay.Show(soundplayer.volume);
}

void Shell::openCredits() {
    screenState = SCREEN_CREDITS;
    popup.SetText(POPUP_TEXT_CREDITS);
    popup.CreditsSetText();
}

void Shell::openPopup(PopupText text) {
    screenState = SCREEN_POPUP;
    popup.SetText(text);
}

void Shell::openPausePopup() {
    resultfiguresShowNight(gameLevel);
    openPopup(POPUP_TEXT_QUIT);
    popup.QuitSetText();
}

// Both callers clear the engine's old level first; this only builds the one that gameLevel names.
void Shell::createLevel() {
    engine.CreateLevel(gameLevel);
    engine.Show();
    screenState = SCREEN_GAME;
}

std::optional<int> Shell::levelAskedFor() const {
    return chosenLevel ? chosenLevel : startlevelRead(startLevelFile);
}

// Read from the scene, before the shell moves on to the next level.
void Shell::showShiftResult(bool lost) {
    const Scene& scene = static_cast<const Gameengine&>(engine).GetScene();
    ShiftResult result;
    result.goal = dataLevelInfo.levels[gameLevel].moneyGoal;
    result.tally = scene.tally;
    result.lost = lost;
    result.newBest = bestpalmsRecord(bestPalms, gameLevel, scene.tally.palms);
    result.best = bestPalms[gameLevel];
    resultfiguresShowShift(result);
}

ShellChange Shell::runIntro() {
    IntroAction action = intromenuUpdate(menuSelection, input);
    drawPicture(pictures.introBackground, screen, 0, 0);
    ShellChange change = SHELL_CHANGE_NONE;
    switch (action) {
    case INTRO_ACTION_MOVED:
        soundplayer.playSound(SFX_PRODUCT_COOKED1);
        change = SHELL_CHANGE_MENU_MOVED;
        break;
    case INTRO_ACTION_PLAY:
        // The level an earlier game left behind is cleared only now.
        engine.ClearLevel();
        if (std::optional<int> level = levelAskedFor())
            gameLevel = *level;
        createLevel();
        change = SHELL_CHANGE_GAME_STARTED;
        break;
    case INTRO_ACTION_QUIT:
        openCredits();
        change = SHELL_CHANGE_CREDITS;
        break;
    case INTRO_ACTION_NONE:
        break;
    }
    const IntroButtonCorner& button = INTRO_BUTTON_TOP_LEFT[menuSelection];
    drawPicture(menuSelection == INTRO_BUTTON_PLAY ? pictures.playButton : pictures.quitButton,
                screen, button.x, button.y);
    // Over the lines that name keys, the touch way for a touch player.
    if (inputKind == INPUT_KIND_TOUCH)
        drawPicture(imageCacheGet(ASSETS_DIR "osd/intro_touch.bmp"), screen, 0, 168);
    if (nightOnTitle && screenState == SCREEN_INTRO)
        lettersDrawCentred(screen,
                           "PLAY: " + nightbannerNightName(levelAskedFor().value_or(gameLevel)),
                           TITLE_NIGHT_CENTRE_X, TITLE_NIGHT_Y, LETTER_SIZE_SMALL, LETTER_INK_GOLD);
    return change;
}

// Only a click completed in this frame reaches the scene.
ShellChange Shell::runGame() {
    drawPicture(pictures.gameBackground, screen, 0, 0);
    bool clicked = input.mouseClicked;
    GameState state = engine.Update(input.key, clicked ? input.mouseX : -1,
                                    clicked ? input.mouseY : -1, input.pressedByFinger);
    engine.Show();
    showHint();
    switch (state) {
    case GAME_STATE_LEVEL_FAILED:
        showShiftResult(true);
        openPopup(POPUP_TEXT_LEVEL_FAILED);
        popup.LevelFailedSetText(gameLevel);
        soundplayer.setMusic(MUSIC_FAILED, REPEAT_MUSIC_ONCE);
        return SHELL_CHANGE_LEVEL_FAILED;
    case GAME_STATE_LEVEL_COMPLETE:
        showShiftResult(false);
        if (hints)
            hints->NightSurvived();
        // Surviving the last level completes the game, and a new game replays it.
        if (gameLevel == LAST_LEVEL) {
            openPopup(POPUP_TEXT_GAME_COMPLETE);
            popup.GameCompleteSetText();
            return SHELL_CHANGE_GAME_COMPLETE;
        }
        gameLevel++;
        openPopup(POPUP_TEXT_LEVEL_COMPLETE);
        popup.LevelCompleteSetText(gameLevel);
        return SHELL_CHANGE_LEVEL_COMPLETE;
    case GAME_STATE_PAUSE:
        openPausePopup();
        return SHELL_CHANGE_PAUSED;
    case GAME_STATE_RUNNING:
    case GAME_STATE_CLOSING:
        break;
    }
    return SHELL_CHANGE_NONE;
}

// Over the stand, from what the frame left on it.
void Shell::showHint() {
    if (!hints)
        return;
    hints->Watch(engine.GetScene(), inputKind);
    hintDraw(screen, *hints, inputKind);
}

// The popup lies over the last game picture, which stays on the screen.
ShellChange Shell::runPopup() {
    popup.Show();
    ScreenState result = popup.Update(input.key, input.mouseX, input.mouseY, input.mouseDown,
                                      input.mouseClicked, input.pressedByFinger);
    screenState = result;
    switch (result) {
    case SCREEN_INTRO:
        // The level stays created until the next game starts.
        soundplayer.setMusic(MUSIC_TITLE, REPEAT_MUSIC_FOREVER);
        return SHELL_CHANGE_BACK_TO_INTRO;
    case SCREEN_GAME:
        engine.ClearLevel();
        createLevel();
        return SHELL_CHANGE_LEVEL_CREATED;
    case SCREEN_RESUME:
        screenState = SCREEN_GAME;
        engine.Show();
        return SHELL_CHANGE_RESUMED;
    default:
        return SHELL_CHANGE_NONE;
    }
}

// A click anywhere confirms the credits.
ShellChange Shell::runCredits() {
    GameKey key = input.mouseClicked ? GAME_KEY_ACTION : input.key;
    popup.Show();
    // Over the line that names keys, the touch way for a touch player.
    if (inputKind == INPUT_KIND_TOUCH)
        drawPicture(imageCacheGet(ASSETS_DIR "osd/credits_touch.bmp"), screen, 0, 210);
    if (popup.Update(key, -1, -1, false, false) != SCREEN_QUIT)
        return SHELL_CHANGE_NONE;
    quitRequested = true;
    return SHELL_CHANGE_QUIT;
}
