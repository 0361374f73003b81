#pragma once

#include "canvas.h"

#include <string>

// The game's own lettering for small texts: capitals, digits and a few signs on a 5 by 7 grid,
// drawn so that O and D, 0 and O, 1 and I never look alike (the zero has a dot, the one a flag,
// the I its bars, the D a straight back). Small letters are drawn as capitals.
constexpr int PIXEL_GLYPH_WIDTH = 5;
constexpr int PIXEL_GLYPH_HEIGHT = 7;
// The first and the one past the last character of the lettering; others draw as a space.
constexpr char PIXEL_FIRST_CHAR = ' ';
constexpr char PIXEL_END_CHAR = '`';

// The text in one ink, every pixel blown up to scale by scale, one scale of space between the
// letters and no outline; a canvas of 1 by 1 for an empty text.
Canvas pixelLettering(const std::string& text, int scale, char ink);
