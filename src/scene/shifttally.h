#pragma once

#include <string>

// What a shift came to, counted as it is played for the result the player is shown. Nothing
// of the game's rules reads it.
struct ShiftTally {
    int palms = 0;         // payments and tips, kept when a lost shift's money is set back
    int tips = 0;          // the palms of the extras on top
    int served = 0;        // customers who took what they ordered
    int refused = 0;       // products a customer handed back
    int customersGone = 0; // customers who left the counter, served or not
    int openAtTimeUp = -1; // customers at the counter when the clock ran out; -1 before

    // Customers who left without what they ordered.
    int Lost() const { return customersGone - served; }
};

// The one largest reason a lost shift fell short of its goal, as the result says it: "3
// customers left angry", "a wrong product served 4 times", "the clock ran out with 2 orders
// open"; with none of them, how many palms were missing. A tie goes to the earlier of these.
std::string shifttallyLargestCause(const ShiftTally& tally, int goal);
