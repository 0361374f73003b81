/*
 * Keeps frames on a steady schedule: one function works out the next deadline, the other sleeps
 * until it comes.
 */
#include "platform/pacing.h"
#include "base/gameframe.h"
#include "base/quitsignal.h"
#include "base/steadyclock.h"

Uint32 pacingNextDeadline(Uint32 deadline, Uint32 now) {
    Uint32 next = deadline + FRAME_MILLISECONDS;
    return next < now ? now : next;
}

void pacingWaitUntil(Uint32 deadline) {
    while (steadyclockMilliseconds() < deadline && !quitsignalCaught())
        SDL_Delay(1);
}
