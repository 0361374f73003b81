/*
 * Gives the real time until pinned; from then on time moves only with the reported frame count, so
 * 60 frames add 2 seconds.
 */
#include "base/wallclock.h"

#include "base/gameframe.h"

namespace {
bool pinned = false;
time_t pinnedSeconds = 0;
long frameCount = 0;
} // namespace

time_t wallclockNow() {
    if (!pinned)
        return time(nullptr);
    return pinnedSeconds + frameCount / FRAMES_PER_SECOND;
}

void wallclockPin(time_t seconds) {
    pinned = true;
    pinnedSeconds = seconds;
}

void wallclockUnpin() {
    pinned = false;
}

void wallclockSetFrame(long frame) {
    frameCount = frame;
}
