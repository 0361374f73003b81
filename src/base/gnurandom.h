#pragma once

#include <cstdint>

// The numbers the GNU C library's rand() draws after srand(seed), as the desktop game draws them
// on Linux. The browser's C library draws others from the same seed, so the web build draws
// these: a session recorded in the browser then meets the same customers on the desktop.
class GnuRandom {
  public:
    explicit GnuRandom(unsigned int seed = 1);
    // The next number, from 0 to 2^31 - 1.
    int next();

  private:
    static constexpr int DEGREE = 31;
    static constexpr int SEPARATION = 3;

    int32_t state[DEGREE];
    int front = SEPARATION; // the additive feedback's two taps into state
    int rear = 0;
};
