// The functions the web page calls (web/page.js and the scripts beside it), and the page's own
// storage the game tells what to keep.

#include "webexports.h"

#include "gamerun.h"
#include "platform/inputkind.h"
#include "scene/hints.h"
#include "shell/inputscript.h"
#include "shell/shell.h"

#include <emscripten.h>
#include <istream>
#include <memory>
#include <optional>
#include <string>

// From web/sdl_web.js: the browser's main loop stops and starts again, and the page lives on
// in between; the page keeps the bests in its storage for the next visit; and whether the page
// has every picture and sound the game loads now.
extern "C" void nightcone_stop_frames();
extern "C" void nightcone_restart_frames();
extern "C" void nightcone_keep_best_palms(const char* text);
extern "C" int nightcone_files_ready();

namespace {
// The page fills it from its storage before the game starts (web/page.js).
constexpr const char* PAGE_BEST_PALMS_FILE = "/kept/bestpalms";

// The level the page asked for before the shell was there to take it.
std::optional<int> volumeBeforeStart;
// What the page kept of the hints, handed over before the game has its hints.
std::optional<HintProgress> hintsBeforeStart;

// The page tells when the player puts it away and comes back.
bool putAway = false;
bool framesStopped = false;
} // namespace

void webexportsGameStarts() {
    Shell* shell = gamerunShell();
    if (volumeBeforeStart)
        shell->SetVolume(*volumeBeforeStart);
    if (hintsBeforeStart && gamerunHints())
        gamerunHints()->SetProgress(*hintsBeforeStart);
    shell->KeepBestPalms(bestpalmsRead(PAGE_BEST_PALMS_FILE));
}

void webexportsStopFramesWhileAway() {
    Shell* shell = gamerunShell();
    if (!putAway || !shell || framesStopped)
        return;
    shell->PauseShift();
    nightcone_stop_frames();
    framesStopped = true;
}

bool webexportsFilesReady() {
    return nightcone_files_ready() != 0;
}

// The page remembers the night last started in its own storage (web/nights.js).
void webexportsKeepNight(int level) {
    EM_ASM(
        {
            if (Module['onNightStarted'])
                Module['onNightStarted']($0);
        },
        level);
}

// The page keeps what the hints taught in its own storage (web/hintskept.js).
void webexportsKeepHints(const HintProgress& progress) {
    EM_ASM(
        {
            if (Module['keepHints'])
                Module['keepHints']($0, $1, $2, $3, $4);
        },
        progress.survivedANight, progress.stepsDone, progress.machinesMet, progress.threeItemsMet,
        progress.mouseTold);
}

bool webexportsKeepBestPalms(const BestPalms& best) {
    nightcone_keep_best_palms(bestpalmsText(best).c_str());
    return true;
}

extern "C" EMSCRIPTEN_KEEPALIVE void nightcone_put_away() {
    putAway = true;
    webexportsStopFramesWhileAway();
}

// The night under way, counted from 0, which the page remembers for the next visit.
extern "C" EMSCRIPTEN_KEEPALIVE int nightcone_level() {
    Shell* shell = gamerunShell();
    return shell ? shell->GetLevel() : 0;
}

// The page's sound button: a level from 0 (muted) to 128. A level set before the game has its
// sound waits for it.
extern "C" EMSCRIPTEN_KEEPALIVE void nightcone_set_volume(int level) {
    if (Shell* shell = gamerunShell())
        shell->SetVolume(level);
    else
        volumeBeforeStart = level;
}

// What the hints taught on an earlier visit, from the page's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void nightcone_set_hints(int survived, int steps, int machines,
                                                         int threeItems, int mouseTold) {
    HintProgress progress;
    progress.survivedANight = survived != 0;
    progress.stepsDone = static_cast<unsigned>(steps);
    progress.machinesMet = static_cast<unsigned>(machines);
    progress.threeItemsMet = threeItems != 0;
    progress.mouseTold = mouseTold != 0;
    if (Hints* hints = gamerunHints())
        hints->SetProgress(progress);
    else
        hintsBeforeStart = progress;
    gamerunHintsKept(progress);
}

// The page turns a pad into keys; it says so before the press.
extern "C" EMSCRIPTEN_KEEPALIVE void nightcone_next_press_from(int kind) {
    inputkindNextPressFrom(static_cast<InputKind>(kind));
}

// The page checks a recording before it offers to play it, so that the game never starts from
// half of one: what is wrong with it, naming the file and line, or nothing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nightcone_check_script(const char* path) {
    static std::string error;
    error.clear();
    if (std::unique_ptr<std::istream> in = inputscriptOpen(path, error))
        inputscriptCheck(*in, path, error);
    return error.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void nightcone_come_back() {
    putAway = false;
    if (!framesStopped)
        return;
    framesStopped = false;
    nightcone_restart_frames();
}
