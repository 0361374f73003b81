#pragma once

// Guards programming errors and the built-in data. Unlike assert() it stays active in every
// build type: a broken level table or a bad caller must stop the game, not run on.
#define CHECK(condition)                                                                           \
    ((condition) ? static_cast<void>(0) : checkFailed(#condition, __FILE__, __LINE__))

// Prints the violated condition to standard error and aborts.
[[noreturn]] void checkFailed(const char* condition, const char* file, int line);
