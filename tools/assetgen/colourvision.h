#pragma once

// How a picture looks to a player who sees red and green poorly, or blue and yellow, or who plays
// on a washed-out screen: the colour-blindness simulation of Machado, Oliveira and Fernandes
// (2009) at full severity, and plain luminance, both on linear RGB, compared in CIELAB (D65).
// The tests measure the ingredient pictures with it; the asset review draws its sheets with it.

#include <array>
#include <cstdint>
#include <vector>

namespace colourvision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };
constexpr std::array<Vision, 5> ALL_VISIONS = {Vision::Normal, Vision::Protanopia,
                                               Vision::Deuteranopia, Vision::Tritanopia,
                                               Vision::Greyscale};
const char* nameOf(Vision vision);

struct Srgb {
    std::uint8_t r, g, b;
};

// Two colours further apart than this (CIE76) are told apart at a glance.
constexpr double VISIBLE_DELTA_E = 15.0;

// The colour as the vision sees it, back in sRGB for drawing.
Srgb seenAs(Vision vision, Srgb colour);
// The CIELAB distance between two colours as the vision sees them.
double deltaE(Vision vision, Srgb a, Srgb b);

// A sprite's pixels, row by row: each has a colour, and is drawn or see-through.
struct KeyedPicture {
    int width = 0, height = 0;
    std::vector<Srgb> colours;
    std::vector<bool> drawn;
};

// The pixels drawn in either picture, the natural base for comparing two sprites.
std::vector<bool> drawnInEither(const KeyedPicture& a, const KeyedPicture& b);

// The share of the counted pixels that a player with this vision sees differ between two
// pictures of the same size: drawn in one and see-through in the other, or drawn in both in
// colours more than VISIBLE_DELTA_E apart. Nothing counted differs in nothing: 0.
double differingShare(Vision vision, const KeyedPicture& a, const KeyedPicture& b,
                      const std::vector<bool>& counted);

} // namespace colourvision
