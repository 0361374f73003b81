/*
 * Compares a shift's counts of trouble and words the largest, or the missing palms when none is
 * above zero.
 */
#include "scene/shifttally.h"

namespace {
// "1 order" or "2 orders".
std::string counted(int count, const char* thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}
} // namespace

std::string shifttallyLargestCause(const ShiftTally& tally, int goal) {
    int lost = tally.Lost();
    int refused = tally.refused;
    int open = tally.openAtTimeUp > 0 ? tally.openAtTimeUp : 0;
    if (lost > 0 && lost >= refused && lost >= open)
        return counted(lost, "customer") + " left angry";
    // Lost needs no second look: if it failed above despite exceeding refused, open exceeds both.
    // 2 lost, 2 refused and 3 open name the clock.
    if (refused > 0 && refused >= open)
        return refused == 1 ? "a wrong product served once"
                            : "a wrong product served " + std::to_string(refused) + " times";
    if (open > 0)
        return "the clock ran out with " + counted(open, "order") + " open";
    int missing = goal > tally.palms ? goal - tally.palms : 0;
    return counted(missing, "palm") + " short of the goal";
}
