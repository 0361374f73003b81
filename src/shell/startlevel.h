#pragma once

#include "platform/assetdir.h"

#include <optional>
#include <string>

// The optional file that names the level every new game starts at.
constexpr const char* START_LEVEL_FILE = ASSETS_DIR "start_level.txt";

// The level a new game starts at, from the optional start level file: one decimal integer
// after leading white space, taken when it is a level of the campaign. A missing file, no number,
// or any other value gives nothing, and the game keeps the level it has.
std::optional<int> startlevelRead(const std::string& path);
