/*
 * Simulates how a colour looks under a kind of vision and measures how far two colours or pictures
 * then lie apart. A colour is decoded from sRGB to linear light, put through the vision's matrix
 * or reduced to luminance, and clamped. From there it is either encoded again for drawing or taken
 * through XYZ to CIELAB for a distance. The picture comparison applies that distance pixel by
 * pixel to the pixels its caller marked. Nothing is kept between calls.
 */
#include "colourvision.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace colourvision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
// Linear light, nominally 0 to 1; labOf also uses it to carry X, Y and Z in r, g and b.
struct Linear {
    double r, g, b;
};
struct Lab {
    double L, a, b;
};

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
const Matrix protanopia = {{{0.152286, 1.052583, -0.204868},
                            {0.114503, 0.786281, 0.099216},
                            {-0.003882, -0.048116, 1.051998}}};
const Matrix deuteranopia = {{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
const Matrix tritanopia = {{{1.255528, -0.076749, -0.178779},
                            {-0.078411, 0.930809, 0.147602},
                            {0.004733, 0.691367, 0.303900}}};
// Linear sRGB to CIE XYZ, and the D65 white point.
const Matrix toXyz = {{{0.4124564, 0.3575761, 0.1804375},
                       {0.2126729, 0.7151522, 0.0721750},
                       {0.0193339, 0.1191920, 0.9503041}}};
// These are the row sums of toXyz, so full white maps to L 100 with a and b at 0, up to rounding.
constexpr double WHITE_X = 0.95047, WHITE_Y = 1.0, WHITE_Z = 1.08883;

// Channel values up to 10 fall on the straight part of the sRGB curve, those from 11 on the power
// part.
double linearOf(std::uint8_t channel) {
    double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The inverse of linearOf, rounded to the nearest step: linear 0.5 becomes 188.
std::uint8_t encodedOf(double linear) {
    double v = std::clamp(linear, 0.0, 1.0);
    v = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return std::uint8_t(std::lround(v * 255.0));
}

Linear times(const Matrix& m, Linear c) {
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
            m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

// What reaches the eye of that vision, still on a display: clamped to the displayable range.
Linear simulated(Vision vision, Srgb colour) {
    Linear c = {linearOf(colour.r), linearOf(colour.g), linearOf(colour.b)};
    Linear seen = c;
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        seen = times(protanopia, c);
        break;
    case Vision::Deuteranopia:
        seen = times(deuteranopia, c);
        break;
    case Vision::Tritanopia:
        seen = times(tritanopia, c);
        break;
    case Vision::Greyscale: {
        // The weights apply to linear light, not to sRGB values, and sum to 1, so white stays
        // white. Pure red gives 0.2126, which encodes to grey 127.
        double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        seen = {y, y, y};
        break;
    }
    }
    // The matrices can leave the range: pure green under protanopia gives about (1.05, 0.79,
    // -0.05), clamped to (1, 0.79, 0).
    return {std::clamp(seen.r, 0.0, 1.0), std::clamp(seen.g, 0.0, 1.0),
            std::clamp(seen.b, 0.0, 1.0)};
}

double labCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    // Both branches give 6/29 at the switch point, so the curve has no jump there. At 0 the
    // straight part gives 4/29, which makes L exactly 0 for black.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

Lab labOf(Linear c) {
    Linear xyz = times(toXyz, c);
    double fx = labCurve(xyz.r / WHITE_X), fy = labCurve(xyz.g / WHITE_Y),
           fz = labCurve(xyz.b / WHITE_Z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

const char* nameOf(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Greyscale:
        return "greyscale";
    }
    return "?";
}

Srgb seenAs(Vision vision, Srgb colour) {
    Linear c = simulated(vision, colour);
    return {encodedOf(c.r), encodedOf(c.g), encodedOf(c.b)};
}

double deltaE(Vision vision, Srgb a, Srgb b) {
    // Distances use the unrounded simulated colours, not the 8-bit result of seenAs.
    Lab p = labOf(simulated(vision, a)), q = labOf(simulated(vision, b));
    return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b);
}

std::vector<bool> drawnInEither(const KeyedPicture& a, const KeyedPicture& b) {
    assert(a.drawn.size() == b.drawn.size() && "pictures of one size");
    std::vector<bool> either(a.drawn.size());
    for (std::size_t i = 0; i < either.size(); ++i)
        either[i] = a.drawn[i] || b.drawn[i];
    return either;
}

double differingShare(Vision vision, const KeyedPicture& a, const KeyedPicture& b,
                      const std::vector<bool>& counted) {
    assert(a.width == b.width && a.height == b.height && "pictures of one size");
    assert(counted.size() == a.drawn.size() && "one mark for each pixel");
    int total = 0, differing = 0;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        if (!counted[i])
            continue;
        ++total;
        // The drawn marks are compared first, so the colour stored for a see-through pixel never
        // matters. Of four counted pixels, one drawn in a single picture and one 20 apart give
        // 0.5; a distance of exactly VISIBLE_DELTA_E does not count.
        if (a.drawn[i] != b.drawn[i])
            ++differing;
        else if (a.drawn[i] && deltaE(vision, a.colours[i], b.colours[i]) > VISIBLE_DELTA_E)
            ++differing;
    }
    return total ? double(differing) / total : 0.0;
}

} // namespace colourvision
