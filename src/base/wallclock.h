#pragma once

#include <ctime>

// Every random seed of the game reads the time here, so that tests and the
// headless harness can pin it and runs repeat frame for frame.

// The time in seconds: time(nullptr), or when pinned the pinned seconds plus
// the frames counted so far divided by 25.
time_t wallclockNow();

// The latest second the clock can be pinned to: the last of the year 9999, far enough, and the
// frames added to it cannot overflow.
constexpr long long WALLCLOCK_MAX_PINNED = 253402300799LL;

void wallclockPin(time_t seconds);
void wallclockUnpin();

// The shell reports the number of loop frames run so far.
void wallclockSetFrame(long frame);
