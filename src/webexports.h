#pragma once

// The browser's side of the run (webexports.cpp, linked into the web build only): what the game
// tells the page, and what the page hands over before the game has started. On the desktop there
// is no page, and none of it does anything.

#include "shell/bestpalms.h"

struct HintProgress;

#ifdef __EMSCRIPTEN__
// Hands the game what the page gave before it started: the volume, what the hints taught, and
// the best palms the page keeps. Called once the shell and the hints are there.
void webexportsGameStarts();
// A shift under way waits in its pause popup while the page is put away and runs no frames.
void webexportsStopFramesWhileAway();
// Whether the page has every picture and sound the game loads when the splash is over.
bool webexportsFilesReady();
// The page keeps the night last started, what the hints taught and the best palms in its own
// storage for the next visit.
void webexportsKeepNight(int level);
void webexportsKeepHints(const HintProgress& progress);
// True: the page keeps the best palms, and the game writes no file of its own.
bool webexportsKeepBestPalms(const BestPalms& best);
#else
inline void webexportsGameStarts() {}
inline void webexportsStopFramesWhileAway() {}
inline bool webexportsFilesReady() {
    return true;
}
inline void webexportsKeepNight(int) {}
inline void webexportsKeepHints(const HintProgress&) {}
inline bool webexportsKeepBestPalms(const BestPalms&) {
    return false;
}
#endif
