#pragma once

#include "scene/shifttally.h"

#include <SDL/SDL.h>
#include <string>

// What a popup shows below its texts in the game's own lettering: the figures of the shift just
// ended under a result, or the night's number in the pause menu. The shell says which before it
// opens the popup; the popup draws it over its own texts.
struct ShiftResult {
    int goal = 0;
    ShiftTally tally;
    bool lost = false;
    int best = 0; // the player's best in this night, this shift counted
    bool newBest = false;
};

// The lines shown for a result, top to bottom: palms earned and needed with the best, the
// customers, and for a lost shift its largest cause.
struct ShiftResultLines {
    std::string palms;     // "PALMS: 4 OF 6   BEST: 5", or "... NEW BEST!"
    std::string customers; // "SERVED 2  LOST 3  REFUSED 1  TIPS 0"
    std::string cause;     // empty for a shift survived
};
ShiftResultLines resultfiguresLines(const ShiftResult& result);

void resultfiguresShowShift(const ShiftResult& result);
void resultfiguresShowNight(int level);
void resultfiguresHide();
void resultfiguresDraw(SDL_Surface* screen);
