#include "platform/displaylost.h"

#ifdef __EMSCRIPTEN__
// The page has no X display to lose.
void displaylostWatch(DisplaylostEnding) {}
#else
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {
DisplaylostEnding displayEnding = nullptr;

// Xlib's: the handler gets the display, which is of no more use, and must not return.
using IOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler handler);

int displayGone(void*) {
    displayEnding();
    _exit(1); // an ending that returned: Xlib would end the process itself
}
} // namespace

void displaylostWatch(DisplaylostEnding ending) {
    const char* display = getenv("DISPLAY");
    if (!display || !*display)
        return;
    // The one Xlib of the process, which SDL opens too (SDL 2 loads it only when its video
    // starts); the game does not need it where it is missing. It stays loaded for the handler.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY);
    if (!xlib)
        return;
    auto setHandler = reinterpret_cast<SetIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (!setHandler)
        return;
    displayEnding = ending;
    setHandler(displayGone);
}
#endif
