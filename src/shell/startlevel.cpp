#include "shell/startlevel.h"

#include "rules/leveldata.h"

#include <cctype>
#include <cstdio>

namespace {
// Reads digit by digit and stops counting once the value is out of range, so no length of
// number can overflow.
std::optional<int> readLevel(FILE* file) {
    int c = fgetc(file);
    while (c != EOF && isspace(c))
        c = fgetc(file);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = fgetc(file);
    }
    if (c == EOF || !isdigit(c))
        return std::nullopt;
    int value = 0;
    for (; c != EOF && isdigit(c); c = fgetc(file))
        if (value < LEVEL_COUNT)
            value = value * 10 + (c - '0');
    if (value >= LEVEL_COUNT || (negative && value != 0))
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int> startlevelRead(const std::string& path) {
    FILE* file = fopen(path.c_str(), "r");
    if (!file)
        return std::nullopt;
    std::optional<int> level = readLevel(file);
    fclose(file);
    return level;
}
