// Feeds any bytes to the input script reader. It must never fail, and what it accepts must be
// events in frame order; what it refuses must come with a message naming the source.

#include "shell/inputscript.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<ScriptEvent> events;
    std::string error;
    if (!inputscriptParse(in, "fuzz.txt", events, error)) {
        if (error.rfind("fuzz.txt:", 0) != 0)
            abort();
        return 0;
    }
    for (size_t i = 0; i < events.size(); i++)
        if (events[i].frame < 0 || (i > 0 && events[i].frame < events[i - 1].frame))
            abort();
    return 0;
}
