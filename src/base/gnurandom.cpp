#include "base/gnurandom.h"

namespace {
// The Park-Miller step that fills the table from the seed, without overflowing 31 bits; a seed
// of 2^31 or more starts it negative, as in the library.
int32_t parkMiller(int32_t word) {
    int64_t hi = word / 127773;
    int64_t lo = word % 127773;
    word = static_cast<int32_t>(16807 * lo - 2836 * hi);
    return word < 0 ? word + 2147483647 : word;
}
} // namespace

GnuRandom::GnuRandom(unsigned int seed) {
    if (seed == 0)
        seed = 1;
    state[0] = static_cast<int32_t>(seed);
    for (int i = 1; i < DEGREE; i++)
        state[i] = parkMiller(state[i - 1]);
    // The library throws away the first ten rounds of the table.
    for (int i = 0; i < 10 * DEGREE; i++)
        next();
}

int GnuRandom::next() {
    uint32_t sum = static_cast<uint32_t>(state[front]) + static_cast<uint32_t>(state[rear]);
    state[front] = static_cast<int32_t>(sum);
    front = (front + 1) % DEGREE;
    rear = (rear + 1) % DEGREE;
    return static_cast<int>(sum >> 1);
}
