/*
 * Counts whole milliseconds on a monotonic clock from its own first call.
 */
#include "base/steadyclock.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ctime>
#endif

namespace {
double nowMilliseconds() {
#ifdef __EMSCRIPTEN__
    return emscripten_get_now();
#else
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
#endif
}
} // namespace

uint32_t steadyclockMilliseconds() {
    static const double start = nowMilliseconds();
    // The 64-bit step lets the count wrap; converting an oversized double straight to uint32_t is
    // undefined.
    return static_cast<uint32_t>(static_cast<uint64_t>(nowMilliseconds() - start));
}
