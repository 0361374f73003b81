#pragma once

#include <optional>
#include <string>

constexpr int START_LEVEL_COUNT = 20;

// The level a new game starts at, from the optional start level file: one decimal integer
// after leading white space, taken when it is 0 to 19. A missing file, no number, or any other
// value gives nothing, and the game keeps the level it has.
std::optional<int> startlevelRead(const std::string& path);
