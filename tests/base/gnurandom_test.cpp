#include "base/gnurandom.h"

#include <cstdlib>
#include <gtest/gtest.h>

// The web build draws with GnuRandom where the desktop calls the C library: on Linux the two
// must agree number for number, whatever the seed (the game seeds with the clock).
TEST(GnuRandom, DrawsWhatTheCLibraryDraws) {
    for (unsigned int seed : {0u, 1u, 42u, 1700000000u, 2147483647u, 2147483648u, 4294967295u}) {
        GnuRandom random(seed);
        srand(seed);
        for (int draw = 0; draw < 1000; draw++)
            ASSERT_EQ(random.next(), rand()) << "seed " << seed << ", draw " << draw;
    }
}
