#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The player's folders on the desktop, as its base directories say: the game's files live in
// "nightcone/" under a folder an environment variable names (XDG_CONFIG_HOME, XDG_STATE_HOME), or
// under the home folder's default for it where that variable is unset, empty or relative.

// <xdgHome>/nightcone/<file>, or <home>/<underHome>/nightcone/<file> where xdgHome names no
// absolute folder; empty when neither names one.
std::string xdgfolderFile(const char* xdgHome, const char* home, const char* underHome,
                          const char* file);

// Makes each missing folder on the way 0700, under any umask: what the game keeps there is the
// player's alone. Folders already there are left as they are. False with the reason when the
// folder cannot be made or is no folder.
bool xdgfolderMake(const std::filesystem::path& folder, std::error_code& failure);
