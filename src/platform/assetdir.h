#pragma once

#include "base/assetpath.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game reads its pictures, sounds and font from "./assets", and the start level file there.
// Started from anywhere else (a desktop menu, another folder) it still finds them: it looks for
// a folder holding assets/ and makes that the working directory before anything is loaded.

// The environment's name for the folder a player chooses, as --assets chooses it.
constexpr const char* ASSETDIR_ENVIRONMENT = "NIGHTCONE_ASSETS";

// The folders to try, in order. A folder the player chose is the only one. An installed game,
// whose share/nightcone beside the program's bin/ holds assets/, reads only that folder: an
// assets/ wherever it is started is a stranger's. Run from its build folder (or a copy of the
// program), it tries the working directory, as the tests lay it out; beside the program, where
// the build puts assets/; and the install folder fixed when the game was built. programDir may
// be empty when unknown.
std::vector<std::filesystem::path> assetdirCandidates(const std::filesystem::path& programDir,
                                                      const std::string& chosen = "");

// The folder of the running program; empty when the system does not tell.
std::filesystem::path assetdirProgramDir();

// The install folder fixed when the game was built.
std::string assetdirInstalled();

// Changes into the first candidate that holds assets/ and returns it; nullopt, with the working
// directory left alone, when none does.
std::optional<std::filesystem::path>
assetdirEnter(const std::vector<std::filesystem::path>& candidates);

// assetdirEnter over the game's own candidates, or the folder chosen (by --assets, else by the
// environment; empty for none); says on standard error where it looked when no folder holds
// assets/, and the game goes on without them.
void assetdirEnterGameFolder(const std::string& chosen);
