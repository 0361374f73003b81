#pragma once

#include "scene/hints.h"

#include <string>

// What the hints have taught, kept with --continue beside the night in the state folder, so
// that a player is not told again what they know. Losing it costs nothing but hints shown again.

// The file beside the kept night's.
std::string hintmemoryPath(const std::string& nightPath);

// What the file keeps; nothing learnt when it is missing, unreadable or not as written.
HintProgress hintmemoryRead(const std::string& path);

// The text of the file, also what the web page keeps in its storage.
std::string hintmemoryText(const HintProgress& progress);
HintProgress hintmemoryParse(const std::string& text);

// Replaces the file whole; false with the reason.
bool hintmemoryWrite(const std::string& path, const HintProgress& progress, std::string& problem);
