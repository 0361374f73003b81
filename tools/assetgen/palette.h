#pragma once

#include <cstdint>
#include <vector>

// The game's one palette. Every picture is painted in these inks, each named by one
// character so pixel maps and shape lists read the same way; KEY is the see-through magenta.
struct Ink {
    char code;
    const char* name;
    std::uint8_t r, g, b;
};

constexpr char KEY = '.';

const std::vector<Ink>& palette();

// The ink of a code; asserts the code is in the palette (or is KEY).
const Ink& inkOf(char code);
