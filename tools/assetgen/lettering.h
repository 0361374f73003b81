#pragma once

#include "canvas.h"

#include <string>

// The game font as Debian ships it; the build copies it into the assets and the
// generator letters its pictures with it, so the art and the game's texts match.
extern const char* const GAME_FONT_SOURCE;

// The text in one ink on a canvas of its own size (no smoothing: the letters stay in the
// palette). An empty canvas of 1x1 when the font cannot be opened, with a message.
Canvas lettering(const std::string& text, int size, char ink);
