// The web build's rand() and srand(): the GNU C library's numbers rather than the browser C
// library's own, so that the page and the desktop draw the same customers from the same clock.
// Linked into the web build only; the desktop's come from its C library.

#include "base/gnurandom.h"

#include <cstdlib>

namespace {
GnuRandom drawn;
}

extern "C" void srand(unsigned int seed) {
    drawn = GnuRandom(seed);
}

extern "C" int rand() {
    return drawn.next();
}
