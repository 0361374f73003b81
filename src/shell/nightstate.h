#pragma once

#include <optional>
#include <string>

// The night the desktop game goes on from with --continue: the night last started, kept under
// the player's state folder between runs. Without --continue nothing of this is read or written.

// The file that keeps it: $XDG_STATE_HOME/nightcone/night, or ~/.local/state/nightcone/night
// where XDG_STATE_HOME is unset, empty or relative. Empty when neither gives a folder.
std::string nightstatePath(const char* stateHome, const char* home);

// The level kept in the file, counted from 0, from the night (1 to 20) written in it. A missing,
// unreadable, empty or bad file gives nothing and the reason, one line in printable text.
std::optional<int> nightstateRead(const std::string& path, std::string& problem);

// Keeps the level as its night: written whole to a new file in the same folder, which then
// replaces the old one, so that the file read later is the old night or the new one and never a
// part of one. The folder is made when missing. A test may stop the write before the replacement
// with beforeReplace. Returns false with the reason.
bool nightstateWrite(const std::string& path, int level, std::string& problem,
                     void (*beforeReplace)() = nullptr);

// Writes the text whole as the file at path in the same way, for anything else the state folder
// keeps; what names it in the reason, as "the night".
bool nightstateReplaceFile(const std::string& path, const std::string& text, const char* what,
                           std::string& problem, void (*beforeReplace)() = nullptr);
