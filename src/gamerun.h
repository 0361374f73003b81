#pragma once

// The run that main.cpp holds, as the browser's exports (webexports.cpp) reach it.

class Hints;
class Shell;
struct HintProgress;

// The shell once the game has started, else null.
Shell* gamerunShell();
// The hints over the shifts, null before they start and with --no-hints.
Hints* gamerunHints();
// What the hints taught as last kept: a progress the page hands over is kept already.
void gamerunHintsKept(const HintProgress& progress);
