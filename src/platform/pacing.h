#pragma once

#include <SDL/SDL.h>

// The start of the frame after the one due at deadline. A late frame restarts the schedule
// from now instead of building up debt to catch up.
Uint32 pacingNextDeadline(Uint32 deadline, Uint32 now);

// Sleeps in 1 ms steps until the steady clock reaches deadline, or a signal asks the game to end.
void pacingWaitUntil(Uint32 deadline);
