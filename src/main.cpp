// Nightcone's entry: start-up, the 40 ms frame loop that drives the shell, and shutdown. On the
// desktop the loop is main's own and sleeps between frames; in the browser the page calls the same
// frame function from its animation frames, and main must return to the page at once.

#include "base/quitsignal.h"
#include "base/steadyclock.h"
#include "base/wallclock.h"
#include "gamerun.h"
#include "platform/assetdir.h"
#include "platform/display.h"
#include "platform/displaylost.h"
#include "platform/draw.h"
#include "platform/gamepad.h"
#include "platform/pacing.h"
#include "platform/soundplayer.h"
#include "platform/surfaceptr.h"
#include "platform/windowicon.h"
#include "scene/gamescene.h"
#include "scene/hints.h"
#include "shell/bestpalms.h"
#include "shell/harness.h"
#include "shell/hintmemory.h"
#include "shell/nightstate.h"
#include "shell/popup.h"
#include "shell/shell.h"
#include "shell/startlevel.h"
#include "webexports.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
constexpr Uint32 SPLASH_MILLISECONDS = 2000;
constexpr Uint32 SPLASH_BLACK_MILLISECONDS = 1000;
// --short-splash shows them for this part of their time: the tests that only wait through them.
constexpr Uint32 SHORT_SPLASH_DIVISOR = 10;

// What the shell works with lives for the whole run and is freed at shutdown.
std::unique_ptr<Soundplayer> soundPlayer;
std::unique_ptr<Gameengine> gameEngine;
std::unique_ptr<Popup> popup;

SDL_Surface* screen = nullptr; // the display's
SurfacePtr introBackground;
SurfacePtr gameBackground;
SurfacePtr playButton;
SurfacePtr quitButton;

// The run between frames. The browser calls every frame anew, so none of it lives on a stack.
std::unique_ptr<Harness> harness;
std::unique_ptr<Shell> shell;
long frame = 0;
Uint32 frameDeadline = 0;
// With --continue, the file that keeps the night last started; empty without.
std::string nightFile;
// The hints over the shifts, none with --no-hints; with --continue what they taught is kept in
// hintFile, and the progress last kept is remembered so that only a change is written.
std::unique_ptr<Hints> hints;
std::string hintFile;
HintProgress keptHints;
bool hintsUnkeptTold = false;
// Where the player's best palms are kept: beside the night with --continue, in the page's own
// folder in the browser; empty where they are not kept.
std::string bestPalmsFile;

// A step of the start-up that ends in main's result, 0 when the game ran to its end.
using StartStep = int (*)();

#ifdef __EMSCRIPTEN__
// The page must not be held up: the next step comes from a timer, and its result is the page's.
int continueAfter(Uint32 milliseconds, StartStep next) {
    emscripten_async_call([](void* step) { reinterpret_cast<StartStep>(step)(); },
                          reinterpret_cast<void*>(next), static_cast<int>(milliseconds));
    return 0;
}
#else
// A signal that ends the game cuts the wait short and skips the rest of the start-up.
int continueAfter(Uint32 milliseconds, StartStep next) {
    pacingWaitUntil(steadyclockMilliseconds() + milliseconds);
    return quitsignalCaught() ? 0 : next();
}
#endif

// A wait of the splash as the harness asks: none with --fast, a tenth with --short-splash.
Uint32 splashWait(Uint32 milliseconds) {
    if (harness->fast())
        return 0;
    return harness->options.shortSplash ? milliseconds / SHORT_SPLASH_DIVISOR : milliseconds;
}

void shutDown();
void endWithoutDisplay();

// A library may end the process from inside a frame, as Xlib does when nobody took its IO error
// handler: what start-up made goes in the order of a run's own end, before SDL quits and before
// the objects of file level go.
void endAtExit() {
    shutDown();
    harness.reset();
}

// Returns 0 when the splash can show, else main's result.
int openScreen(const DisplaySettings& display) {
    srand(wallclockNow());
    displaylostWatch(endWithoutDisplay);
    // Sound starts with the mixer: SDL 1.2 on SDL 2 refuses to start at all without a sound
    // device, where the classic library lets the mixer find there is none.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
        return -1;
    // SDL has put its own handlers in, which would only open the credits.
    quitsignalInstall();
    atexit(SDL_Quit);
    atexit(endAtExit);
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
    return 0;
}

// Returns 0 when the loop can run, else main's result.
int loadGame() {
    bool silent = harness->options.noSound;
    if (!silent && (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || !soundplayerOpenDevice())) {
        fprintf(stderr, "Unable to initialize audio: %s\n", SDL_GetError());
        fputs("nightcone: to play without sound, start the game with --no-sound\n", stderr);
        exit(1);
    }
    soundPlayer = std::make_unique<Soundplayer>(silent ? SOUND_OUTPUT_SILENT : SOUND_OUTPUT_DEVICE);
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
// The frame's events are all taken from the library before any is handled: a switch to
// fullscreen and back may empty the library's queue (newer sdl12-compat does), and a click that
// came after F11 in the same frame must still reach the game.
void pollEvents(Shell& shell) {
    static std::vector<SDL_Event> frameEvents;
    frameEvents.clear();
    shell.StartFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        frameEvents.push_back(event);
    for (const SDL_Event& taken : frameEvents) {
        if (!harness->takes(taken))
            continue;
        if (shell.HandleEvent(taken, displayViewport()) == INPUT_REQUEST_TOGGLE_FULLSCREEN)
            displayToggleFullscreen();
        harness->eventTaken(frame, taken, shell.GetInput());
    }
    harness->frameEventsTaken();
}

bool gameOver() {
    return shell->QuitRequested() || harness->finished(frame) || quitsignalCaught();
}

// --continue goes on from the night kept by an earlier run; --level holds over it. A night that
// cannot be read costs one line and the game starts as it would without the option.
void continueFromKeptNight() {
    const Options& options = harness->options;
    if (!options.continueNight)
        return;
    nightFile = nightstatePath(getenv("XDG_STATE_HOME"), getenv("HOME"));
    if (nightFile.empty()) {
        fprintf(stderr, "nightcone: --continue has no folder to keep the night in: neither "
                        "XDG_STATE_HOME nor HOME names one\n");
        return;
    }
    shell->NameNightOnTitle();
    bestPalmsFile = bestpalmsPath(nightFile);
    shell->KeepBestPalms(bestpalmsRead(bestPalmsFile));
    if (options.level)
        return;
    std::string problem;
    if (std::optional<int> level = nightstateRead(nightFile, problem))
        shell->ContinueAt(*level);
    else
        fprintf(stderr, "nightcone: %s\n", problem.c_str());
}

// Each night started is kept for the next run; a full disk costs a line and never the game.
void keepNight(ShellChange change) {
    if (change != SHELL_CHANGE_GAME_STARTED && change != SHELL_CHANGE_LEVEL_CREATED)
        return;
    webexportsKeepNight(shell->GetLevel());
    if (nightFile.empty())
        return;
    std::string problem;
    if (!nightstateWrite(nightFile, shell->GetLevel(), problem))
        fprintf(stderr, "nightcone: %s\n", problem.c_str());
}

void startHints() {
    if (!harness->options.hints)
        return;
    hints = std::make_unique<Hints>();
    if (!nightFile.empty()) {
        hintFile = hintmemoryPath(nightFile);
        hints->SetProgress(hintmemoryRead(hintFile));
    }
    keptHints = hints->Progress();
    shell->UseHints(hints.get());
}

// What the hints taught is kept when it changes; a disk that refuses it costs one line in the
// run and the hints shown again next time.
void keepHints() {
    if (!hints || hints->Progress() == keptHints)
        return;
    keptHints = hints->Progress();
    webexportsKeepHints(keptHints);
    std::string problem;
    if (hintFile.empty() || hintmemoryWrite(hintFile, keptHints, problem) || hintsUnkeptTold)
        return;
    hintsUnkeptTold = true;
    fprintf(stderr, "nightcone: %s\n", problem.c_str());
}

// Each result counts towards the best palms; a file that cannot be written costs a line. The
// page keeps them in its own storage: its file only brings them in.
void keepBestPalms(ShellChange change) {
    if (change != SHELL_CHANGE_LEVEL_FAILED && change != SHELL_CHANGE_LEVEL_COMPLETE &&
        change != SHELL_CHANGE_GAME_COMPLETE)
        return;
    if (webexportsKeepBestPalms(shell->GetBestPalms()) || bestPalmsFile.empty())
        return;
    std::string problem;
    if (!bestpalmsWrite(bestPalmsFile, shell->GetBestPalms(), problem))
        fprintf(stderr, "nightcone: %s\n", problem.c_str());
}

// One frame, the same on the desktop and in the browser, and the time the next one is due.
void runFrame() {
    harness->beginFrame(frame);
    pollEvents(*shell);
    ShellChange change = shell->RunFrame();
    keepNight(change);
    keepHints();
    keepBestPalms(change);
    harness->frameDrawn(frame, screen);
    displayPresent();
    harness->framePresented(frame, displayWindow());
    frame++;
    frameDeadline = pacingNextDeadline(frameDeadline, steadyclockMilliseconds());
}

// Frees what start-up made, however far it got, the sound player after the engine that plays
// through it. Only the first call does it.
void shutDown() {
    static bool done = false;
    if (done)
        return;
    done = true;
    shell.reset();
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

// Nothing can be shown or asked any more, and SDL would only talk to a server that is gone: the
// game ends at once with the trace and the recording so far. The night was kept as it started.
void endWithoutDisplay() {
    fputs("nightcone: the display went away\n", stderr);
    harness.reset();
    fflush(nullptr);
    _exit(1);
}

#ifdef __EMSCRIPTEN__
// The page's animation frames come faster than the game's; a frame runs on the first one at or
// after its time.
void runFrameWhenDue() {
    if (steadyclockMilliseconds() < frameDeadline)
        return;
    runFrame();
    if (!gameOver())
        return;
    emscripten_cancel_main_loop();
    shutDown();
    emscripten_force_exit(0);
}

void runLoop() {
    emscripten_set_main_loop(runFrameWhenDue, 0, 0);
    webexportsStopFramesWhileAway();
}
#else
void runLoop() {
    while (!gameOver()) {
        runFrame();
        if (!harness->fast())
            pacingWaitUntil(frameDeadline);
    }
}
#endif

int startLoop() {
    int loadStatus = loadGame();
    if (loadStatus != 0)
        return loadStatus;
    shell = std::make_unique<Shell>(screen,
                                    ShellPictures{introBackground.get(), gameBackground.get(),
                                                  playButton.get(), quitButton.get()},
                                    *gameEngine, *popup, *soundPlayer, START_LEVEL_FILE,
                                    harness->options.level);
    continueFromKeptNight();
    startHints();
    webexportsGameStarts();
    frameDeadline = steadyclockMilliseconds();
    SDL_Event stale;
    while (SDL_PollEvent(&stale)) {
    }
    runLoop();
    return 0;
}

// In the browser, the pictures and sounds the game loads now may still be coming on a slow link
// when the splash is over; the black screen waits for them.
constexpr Uint32 FILE_WAIT_MILLISECONDS = 100;

int startLoopOnceLoaded() {
    if (!webexportsFilesReady())
        return continueAfter(FILE_WAIT_MILLISECONDS, startLoopOnceLoaded);
    return startLoop();
}

int showBlack() {
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    displayPresent();
    return continueAfter(splashWait(SPLASH_BLACK_MILLISECONDS), startLoopOnceLoaded);
}

int showSplash() {
    SurfacePtr splash(load_image(ASSETS_DIR "bg/splash.png"));
    drawPicture(splash.get(), screen, 0, 0);
    displayPresent();
    return continueAfter(splashWait(SPLASH_MILLISECONDS), showBlack);
}
} // namespace

Shell* gamerunShell() {
    return shell.get();
}

Hints* gamerunHints() {
    return hints.get();
}

void gamerunHintsKept(const HintProgress& progress) {
    keptHints = progress;
}

int main(int argc, char** argv) {
    int exitStatus = 0;
    harness = harnessFromCommandLine(argc, argv, exitStatus);
    if (!harness)
        return exitStatus;
    harness->start();
    assetdirEnterGameFolder(harness->options.assetsDir);

    int status = openScreen(harness->options.display);
    if (status == 0)
        status = showSplash();
#ifndef __EMSCRIPTEN__
    if (status == 0)
        status = harness->exitStatus();
    // The page's run goes on after main returns and shuts down at its own end.
    shutDown();
    // The recording is closed before a signal ends the process as its own default would.
    harness.reset();
    quitsignalEndProcess();
#endif
    return status;
}
