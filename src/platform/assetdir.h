#pragma once

#include "base/assetpath.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game reads its pictures, sounds and font from "./assets". Started from anywhere else (a
// desktop menu, another folder) it still finds them: it looks for a folder holding assets/ and
// makes that the working directory before anything is loaded.

// The folders to try, in order: the working directory; beside the program, where the build
// puts assets/; share/nightcone beside the program's bin/, where an install puts it; and the
// install folder fixed when the game was built. programDir may be empty when unknown.
std::vector<std::filesystem::path> assetdirCandidates(const std::filesystem::path& programDir);

// The folder of the running program; empty when the system does not tell.
std::filesystem::path assetdirProgramDir();

// The install folder fixed when the game was built.
std::string assetdirInstalled();

// Changes into the first candidate that holds assets/ and returns it; nullopt, with the working
// directory left alone, when none does.
std::optional<std::filesystem::path>
assetdirEnter(const std::vector<std::filesystem::path>& candidates);

// assetdirEnter over the game's own candidates; says on standard error where it looked when no
// folder holds assets/, and the game goes on without them.
void assetdirEnterGameFolder();
