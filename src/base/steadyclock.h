#pragma once

#include <cstdint>

// Real time for the frame pacing and every wait of the game: a clock that only goes forward, at
// the pace of the second, whatever the wall clock is set to meanwhile (an NTP step, a time zone
// fixed by hand). The classic SDL 1.2's ticks follow the wall clock, as the browser's Date does.

// Milliseconds since the first call; wraps after 49 days as SDL's ticks do.
uint32_t steadyclockMilliseconds();
