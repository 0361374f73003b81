/*
 * Keeps one file-level choice of what is drawn over a popup: a shift's figures, a night's name or
 * nothing. Each Show call replaces the choice before it, and the choice holds from frame to frame
 * until the next Show or Hide. A shift's lines are composed once, when they are shown, so drawing
 * only places finished strings.
 */
#include "shell/resultfigures.h"

#include "platform/letters.h"
#include "rules/nightbanner.h"

#include <cctype>

namespace {
enum class Shown { NOTHING, SHIFT, NIGHT };

Shown shown = Shown::NOTHING;
ShiftResult shownResult;
ShiftResultLines shownLines;
int shownLevel = 0;

// Between the popup's second line and its footer rule.
constexpr int CENTRE_X = 160;
constexpr int FIGURES_TOP = 142;
// The three rows of a result start at 142, 155 and 168.
constexpr int LINE_STEP = 13;
// Right of the pause menu's title, in its band.
constexpr int NIGHT_X = 200;
constexpr int NIGHT_Y = 25;

// The cast to unsigned char is needed because toupper is undefined for a negative char other than
// EOF.
std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

ShiftResultLines resultfiguresLines(const ShiftResult& result) {
    const ShiftTally& t = result.tally;
    ShiftResultLines lines;
    lines.palms = "PALMS: " + std::to_string(t.palms) + " OF " + std::to_string(result.goal) +
                  (result.newBest ? "   NEW BEST!" : "   BEST: " + std::to_string(result.best));
    lines.customers = "SERVED " + std::to_string(t.served) + "  LOST " + std::to_string(t.Lost()) +
                      "  REFUSED " + std::to_string(t.refused) + "  TIPS " + std::to_string(t.tips);
    // The cause stays empty for a shift survived, and drawing skips its row by that.
    if (result.lost)
        lines.cause = upper(shifttallyLargestCause(t, result.goal));
    return lines;
}

void resultfiguresShowShift(const ShiftResult& result) {
    shown = Shown::SHIFT;
    shownResult = result;
    shownLines = resultfiguresLines(result);
}

void resultfiguresShowNight(int level) {
    shown = Shown::NIGHT;
    shownLevel = level;
}

// Only the choice is reset; the stored lines and level stay behind undrawn until a Show call
// replaces them.
void resultfiguresHide() {
    shown = Shown::NOTHING;
}

void resultfiguresDraw(SDL_Surface* screen) {
    switch (shown) {
    case Shown::NOTHING:
        return;
    case Shown::NIGHT:
        lettersDraw(screen, nightbannerNightName(shownLevel), NIGHT_X, NIGHT_Y, LETTER_SIZE_SMALL,
                    LETTER_INK_GOLD);
        return;
    case Shown::SHIFT:
        lettersDrawCentred(screen, shownLines.palms, CENTRE_X, FIGURES_TOP, LETTER_SIZE_SMALL,
                           LETTER_INK_GOLD);
        lettersDrawCentred(screen, shownLines.customers, CENTRE_X, FIGURES_TOP + LINE_STEP,
                           LETTER_SIZE_SMALL, LETTER_INK_WHITE);
        if (!shownLines.cause.empty())
            lettersDrawCentred(screen, shownLines.cause, CENTRE_X, FIGURES_TOP + 2 * LINE_STEP,
                               LETTER_SIZE_SMALL, LETTER_INK_ORANGE);
        return;
    }
}
