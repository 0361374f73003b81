// Feeds any bytes to the start level reader as the file's content. The reader must never fail,
// and must agree with the C library's reading of one decimal integer after white space.

#include "rules/leveldata.h"
#include "shell/startlevel.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// One in-memory file for the whole run, rewritten for every input.
int contentFile() {
    static int fd = memfd_create("start_level.txt", 0);
    if (fd < 0)
        abort();
    return fd;
}

std::optional<int> expectedLevel(const uint8_t* data, size_t size) {
    // strtoll stops at the first NUL, as the reader stops at the first byte that is no digit.
    std::string text(reinterpret_cast<const char*>(data), size);
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || value < 0 || value >= LEVEL_COUNT)
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = contentFile();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        abort();
    std::optional<int> level = startlevelRead("/proc/self/fd/" + std::to_string(fd));
    if (level != expectedLevel(data, size))
        abort();
    return 0;
}
