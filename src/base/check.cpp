/*
 * Backs the CHECK macro: reports file, line and condition, then aborts the process.
 */
#include "base/check.h"

#include <cstdio>
#include <cstdlib>

void checkFailed(const char* condition, const char* file, int line) {
    fprintf(stderr, "%s:%d: Assertion `%s' failed.\n", file, line, condition);
    fflush(stderr);
    abort();
}
