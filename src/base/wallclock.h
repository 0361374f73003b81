#pragma once

#include <ctime>

// Every random seed of the game reads the time here, so that tests and the
// headless harness can pin it and runs repeat frame for frame.

// The time in seconds: time(nullptr), or when pinned the pinned seconds plus
// the frames counted so far divided by 25.
time_t wallclockNow();

void wallclockPin(time_t seconds);
void wallclockUnpin();

// The shell reports the number of loop frames run so far.
void wallclockSetFrame(long frame);
