#pragma once

#include "rules/leveldata.h"

#include <array>
#include <string>

// The most palms the player has earned in each night, won or lost, kept beside the night in the
// state folder with --continue (and by the web page in its storage). A night never played
// holds BEST_PALMS_NONE.
constexpr int BEST_PALMS_NONE = -1;
using BestPalms = std::array<int, LEVEL_COUNT>;

// Every night without a best.
BestPalms bestpalmsNone();

// The file beside the kept night: .../nightcone/bestpalms for .../nightcone/night.
std::string bestpalmsPath(const std::string& nightFile);

// The text of the file: a line "NIGHT PALMS" for each night with a best, nights from 1.
std::string bestpalmsText(const BestPalms& best);
// The bests of such a text. Anything else (a bad line, a night twice or out of range, a
// negative or huge count) gives no best at all: a damaged file only means no best is shown.
BestPalms bestpalmsParse(const std::string& text);

// The bests kept in the file; a missing, unreadable or bad file gives none.
BestPalms bestpalmsRead(const std::string& path);
// Keeps the bests in the file, whole or not at all; false with the reason.
bool bestpalmsWrite(const std::string& path, const BestPalms& best, std::string& problem);

// Counts palms earned in a shift of the level; true when they beat the best kept before.
bool bestpalmsRecord(BestPalms& best, int level, int palms);
