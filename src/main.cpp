// Nightcone's entry: start-up, the 40 ms frame loop that drives the shell, and shutdown.

#include "base/wallclock.h"
#include "platform/assetdir.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/gamepad.h"
#include "platform/pacing.h"
#include "platform/soundplayer.h"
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

// The three objects the shell works with live for the whole run.
Gameengine* gameEngine = nullptr;
Popup* popup = nullptr;
Soundplayer* soundPlayer = nullptr;

SDL_Surface* screen = nullptr;
SDL_Surface* introBackground = nullptr;
SDL_Surface* gameBackground = nullptr;
SDL_Surface* playButton = nullptr;
SDL_Surface* quitButton = nullptr;

void waitUnlessFast(Uint32 milliseconds, bool fast) {
    if (!fast)
        SDL_Delay(milliseconds);
}

void showSplash(bool fast) {
    SDL_Surface* splash = load_image(ASSETS_DIR "bg/splash.png");
    drawPicture(splash, screen, 0, 0);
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
    // Sound starts with the mixer: SDL 1.2 on SDL 2 refuses to start at all without a sound
    // device, where the classic library lets the mixer find there is none.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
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

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024) < 0) {
        fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
        exit(1);
    }
    soundPlayer = new Soundplayer();
    gamepadOpenAll();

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

// The shell takes every event; the window is main's to switch.
void pollEvents(Shell& shell) {
    shell.StartFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (shell.HandleEvent(event, displayViewport()) == INPUT_REQUEST_TOGGLE_FULLSCREEN)
            displayToggleFullscreen();
}

void runLoop(Harness& harness) {
    Shell shell(screen, ShellPictures{introBackground, gameBackground, playButton, quitButton},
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
