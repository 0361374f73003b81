// Nightcone's entry: start-up, the 40 ms frame loop that drives the shell, and shutdown.

#include "base/wallclock.h"
#include "platform/assetdir.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/gamepad.h"
#include "platform/pacing.h"
#include "platform/soundplayer.h"
#include "platform/surfaceptr.h"
#include "platform/windowicon.h"
#include "scene/gamescene.h"
#include "shell/harness.h"
#include "shell/popup.h"
#include "shell/shell.h"
#include "shell/startlevel.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
constexpr Uint32 SPLASH_MILLISECONDS = 2000;
constexpr Uint32 SPLASH_BLACK_MILLISECONDS = 1000;

// What the shell works with lives for the whole run and is freed at shutdown.
std::unique_ptr<Soundplayer> soundPlayer;
std::unique_ptr<Gameengine> gameEngine;
std::unique_ptr<Popup> popup;

SDL_Surface* screen = nullptr; // the display's
SurfacePtr introBackground;
SurfacePtr gameBackground;
SurfacePtr playButton;
SurfacePtr quitButton;

void waitUnlessFast(Uint32 milliseconds, bool fast) {
    if (!fast)
        SDL_Delay(milliseconds);
}

void showSplash(bool fast) {
    SurfacePtr splash(load_image(ASSETS_DIR "bg/splash.png"));
    drawPicture(splash.get(), screen, 0, 0);
    displayPresent();
    waitUnlessFast(SPLASH_MILLISECONDS, fast);
    splash.reset();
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
    windowiconSet();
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

    if (!soundplayerOpenDevice()) {
        fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
        exit(1);
    }
    soundPlayer = std::make_unique<Soundplayer>();
    gamepadOpenAll();

    introBackground.reset(load_image(ASSETS_DIR "bg/intro.bmp"));
    gameBackground.reset(load_image(ASSETS_DIR "bg/world1_0.bmp"));
    playButton.reset(load_image(ASSETS_DIR "osd/introbutton_play.bmp"));
    quitButton.reset(load_image(ASSETS_DIR "osd/introbutton_quit.bmp"));

    gameEngine = std::make_unique<Gameengine>(screen, soundPlayer.get());
    popup = std::make_unique<Popup>(screen, 0, 0);
    if (!introBackground)
        return -4;
    fontInit();
    return 0;
}

// The shell takes every event; the window is main's to switch.
void pollEvents(Shell& shell) {
    shell.StartFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (shell.HandleEvent(event, displayViewport()) == INPUT_REQUEST_TOGGLE_FULLSCREEN)
            displayToggleFullscreen();
}

void runLoop(Harness& harness) {
    Shell shell(screen,
                ShellPictures{introBackground.get(), gameBackground.get(), playButton.get(),
                              quitButton.get()},
                *gameEngine, *popup, *soundPlayer, START_LEVEL_FILE);
    Uint32 frameDeadline = SDL_GetTicks();
    SDL_Event stale;
    while (SDL_PollEvent(&stale)) {
    }

    for (long frame = 0; !shell.QuitRequested() && !harness.finished(frame); frame++) {
        harness.beginFrame(frame);
        pollEvents(shell);
        shell.RunFrame();
        harness.frameDrawn(frame, screen);
        displayPresent();
        harness.framePresented(frame, displayWindow());
        frameDeadline = pacingNextDeadline(frameDeadline, SDL_GetTicks());
        if (!harness.fast())
            pacingWaitUntil(frameDeadline);
    }
}

// Frees what start-up made, however far it got, the sound player after the engine that plays
// through it.
void shutDown() {
    popup.reset();
    gameEngine.reset();
    introBackground.reset();
    gameBackground.reset();
    playButton.reset();
    quitButton.reset();
    soundPlayer.reset();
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
    if (startStatus == 0)
        runLoop(*harness);
    shutDown();
    return startStatus;
}
