// Feeds any bytes to the input script reader. It must never fail, and what it accepts must be
// events in frame order; what it refuses must come with a message naming the source. A script is
// a stranger's file: the message shows none of its bytes that would drive a terminal, and never
// more than a short piece of any line.

#include "shell/inputscript.h"
#include "shell/printable.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {
// The source's name, a frame, the problem and two quoted pieces of the line at the most, each
// byte of a piece shown in four characters at the most.
constexpr size_t MAX_MESSAGE = 100 + 2 * (4 * PRINTABLE_LIMIT + 5);

bool printable(const std::string& message) {
    for (char c : message)
        if (c < ' ' || c > '~')
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<ScriptEvent> events;
    std::string error;
    if (!inputscriptParse(in, "fuzz.txt", events, error)) {
        if (error.rfind("fuzz.txt:", 0) != 0 || !printable(error) || error.size() > MAX_MESSAGE)
            abort();
        return 0;
    }
    for (size_t i = 0; i < events.size(); i++)
        if (events[i].frame < 0 || (i > 0 && events[i].frame < events[i - 1].frame))
            abort();
    return 0;
}
