// Nightcone's entry: start-up, the 40 ms frame loop over the screens, and shutdown.

#include "assetdir.h"
#include "display.h"
#include "draw.h"
#include "gamescene.h"
#include "gametypes.h"
#include "harness.h"
#include "input.h"
#include "intromenu.h"
#include "pacing.h"
#include "popup.h"
#include "soundplayer.h"
#include "startlevel.h"
#include "wallclock.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {
constexpr int LAST_LEVEL = 19;
constexpr int VOLUME_STEP = 20;
constexpr Uint32 SPLASH_MILLISECONDS = 2000;
constexpr Uint32 SPLASH_BLACK_MILLISECONDS = 1000;
constexpr const char* START_LEVEL_FILE = ASSETS_DIR "start_level.txt";

// The shell's state; the three objects live for the whole run.
Gameengine* gameEngine = nullptr;
Popup* popup = nullptr;
ScreenState screenState = SCREEN_INTRO;
int gameLevel = 0;
Soundplayer* soundPlayer = nullptr;
bool quitRequested = false;

SDL_Surface* screen = nullptr;
SDL_Surface* introBackground = nullptr;
SDL_Surface* gameBackground = nullptr;
SDL_Surface* playButton = nullptr;
SDL_Surface* quitButton = nullptr;

// A missing image is simply not drawn.
void drawImage(SDL_Surface* image, int x, int y) {
    if (image)
        drawSprite(image, screen, 0, 0, x, y, image->w, image->h);
}

void waitUnlessFast(Uint32 milliseconds, bool fast) {
    if (!fast)
        SDL_Delay(milliseconds);
}

void showSplash(bool fast) {
    SDL_Surface* splash = load_image(ASSETS_DIR "bg/splash.png");
    drawImage(splash, 0, 0);
    displayPresent();
    waitUnlessFast(SPLASH_MILLISECONDS, fast);
    if (splash)
        SDL_FreeSurface(splash);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    displayPresent();
    waitUnlessFast(SPLASH_BLACK_MILLISECONDS, fast);
}

// Returns 0 when the loop can run, else main's result.
int startUp(const DisplaySettings& display, bool fast) {
    srand(wallclockNow());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) < 0)
        return -1;
    atexit(SDL_Quit);
    screen = displayOpen(display);
    if (!screen) {
        fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
        return -2;
    }
    // The handheld has no pointer to show; a desktop window or screen that the player asked for
    // by size is worked with a mouse, which must stay visible there.
    bool desktopSized = display.scale != 1 || display.fullscreen;
    SDL_ShowCursor(desktopSized ? 1 : 0);
    showSplash(fast);

    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024) < 0) {
        fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
        exit(1);
    }
    soundPlayer = new Soundplayer();
    screenState = SCREEN_INTRO;
    // Opened for the handheld's sake; its events are not used.
    SDL_JoystickOpen(0);

    introBackground = load_image(ASSETS_DIR "bg/intro.bmp");
    gameBackground = load_image(ASSETS_DIR "bg/world1_0.bmp");
    playButton = load_image(ASSETS_DIR "osd/introbutton_play.bmp");
    quitButton = load_image(ASSETS_DIR "osd/introbutton_quit.bmp");

    gameEngine = new Gameengine(screen, soundPlayer);
    popup = new Popup(screen, 0, 0);
    if (!introBackground)
        return -4;
    fontInit();
    return 0;
}

void openCredits() {
    screenState = SCREEN_CREDITS;
    popup->SetText(POPUP_TEXT_CREDITS);
    popup->CreditsSetText();
}

void pollEvents(FrameInput& input) {
    inputStartFrame(input);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (inputHandleEvent(input, event, displayViewport())) {
        case INPUT_REQUEST_VOLUME_UP:
            soundPlayer->changeVolume(VOLUME_STEP);
            break;
        case INPUT_REQUEST_VOLUME_DOWN:
            soundPlayer->changeVolume(-VOLUME_STEP);
            break;
        case INPUT_REQUEST_CLOSE:
            openCredits();
            break;
        case INPUT_REQUEST_TOGGLE_FULLSCREEN:
            displayToggleFullscreen();
            break;
        case INPUT_REQUEST_NONE:
            break;
        }
    }
}

// The level an earlier game left behind is cleared only now.
void startGame() {
    gameEngine->ClearLevel();
    if (std::optional<int> level = startlevelRead(START_LEVEL_FILE))
        gameLevel = *level;
    gameEngine->CreateLevel(gameLevel);
    gameEngine->Show();
    screenState = SCREEN_GAME;
}

void runIntro(const FrameInput& input, int& menuSelection) {
    IntroAction action = intromenuUpdate(menuSelection, input);
    drawImage(introBackground, 0, 0);
    switch (action) {
    case INTRO_ACTION_MOVED:
        soundPlayer->playSound(SFX_PRODUCT_COOKED1);
        break;
    case INTRO_ACTION_PLAY:
        startGame();
        break;
    case INTRO_ACTION_QUIT:
        openCredits();
        break;
    case INTRO_ACTION_NONE:
        break;
    }
    if (menuSelection == INTRO_BUTTON_PLAY)
        drawImage(playButton, 25, 110);
    else
        drawImage(quitButton, 25, 138);
}

void openPopup(PopupText text) {
    screenState = SCREEN_POPUP;
    popup->SetText(text);
}

void updateGameScreen(GameKey key, int x, int y) {
    GameState state = gameEngine->Update(key, x, y);
    gameEngine->Show();
    switch (state) {
    case GAME_STATE_LEVEL_FAILED:
        openPopup(POPUP_TEXT_LEVEL_FAILED);
        popup->LevelFailedSetText(gameLevel);
        soundPlayer->setMusic(MUSIC_FAILED, REPEAT_MUSIC_ONCE);
        break;
    case GAME_STATE_LEVEL_COMPLETE:
        if (gameLevel == LAST_LEVEL) {
            openPopup(POPUP_TEXT_GAME_COMPLETE);
            popup->GameCompleteSetText();
        } else {
            gameLevel++;
            openPopup(POPUP_TEXT_LEVEL_COMPLETE);
            popup->LevelCompleteSetText(gameLevel);
        }
        break;
    case GAME_STATE_PAUSE:
        openPopup(POPUP_TEXT_QUIT);
        popup->QuitSetText();
        break;
    case GAME_STATE_RUNNING:
    case GAME_STATE_CLOSING:
        break;
    }
}

void runGame(const FrameInput& input) {
    drawImage(gameBackground, 0, 0);
    if (input.mouseClicked)
        updateGameScreen(input.key, input.mouseX, input.mouseY);
    else
        updateGameScreen(input.key, -1, -1);
}

// The popup lies over the last game picture, which stays on the screen.
void runPopup(const FrameInput& input) {
    popup->Show();
    ScreenState result =
        popup->Update(input.key, input.mouseX, input.mouseY, input.mouseDown, input.mouseClicked);
    screenState = result;
    switch (result) {
    case SCREEN_INTRO:
        soundPlayer->setMusic(MUSIC_TITLE, REPEAT_MUSIC_FOREVER);
        break;
    case SCREEN_GAME:
        gameEngine->ClearLevel();
        gameEngine->CreateLevel(gameLevel);
        gameEngine->Show();
        break;
    case SCREEN_RESUME:
        screenState = SCREEN_GAME;
        gameEngine->Show();
        break;
    default:
        break;
    }
}

void runCredits(const FrameInput& input) {
    GameKey key = input.mouseClicked ? GAME_KEY_ACTION : input.key;
    popup->Show();
    if (popup->Update(key, -1, -1, false, false) == SCREEN_QUIT)
        quitRequested = true;
}

void runScreen(const FrameInput& input, int& menuSelection) {
    switch (screenState) {
    case SCREEN_INTRO:
        runIntro(input, menuSelection);
        break;
    case SCREEN_GAME:
        runGame(input);
        break;
    case SCREEN_POPUP:
        runPopup(input);
        break;
    case SCREEN_CREDITS:
        runCredits(input);
        break;
    default:
        break;
    }
}

void runLoop(Harness& harness) {
    FrameInput input;
    int menuSelection = INTRO_BUTTON_PLAY;
    Uint32 frameDeadline = SDL_GetTicks();
    SDL_Event stale;
    while (SDL_PollEvent(&stale)) {
    }

    for (long frame = 0; !quitRequested && !harness.finished(frame); frame++) {
        harness.beginFrame(frame);
        pollEvents(input);
        runScreen(input, menuSelection);
        harness.frameDrawn(frame, screen);
        displayPresent();
        harness.framePresented(frame, displayWindow());
        frameDeadline = pacingNextDeadline(frameDeadline, SDL_GetTicks());
        if (!harness.fast())
            pacingWaitUntil(frameDeadline);
    }
}

void shutDown() {
    delete soundPlayer;
    soundPlayer = nullptr;
    Mix_CloseAudio();
    fontQuit();
    SDL_Quit();
}
} // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    std::unique_ptr<Harness> harness = harnessFromCommandLine(argc, argv, exitStatus);
    if (!harness)
        return exitStatus;
    harness->start();
    assetdirEnterGameFolder();

    int startStatus = startUp(harness->options.display, harness->fast());
    if (startStatus != 0)
        return startStatus;
    runLoop(*harness);
    shutDown();
    return 0;
}
