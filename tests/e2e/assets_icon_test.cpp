/*
 * Checks the desktop icon files pixel by pixel. icon() loads one size and rgba() reads a pixel in
 * a form that does not depend on the file's own layout, so pictures of different sizes can be
 * compared directly. One test looks at alpha in the corners and the middle, the other at the
 * scaling.
 */
#include "platform/surfaceptr.h"
#include "testsupport.h"

#include <SDL/SDL_image.h>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

Uint32 rgba(SDL_Surface* s, int x, int y) {
    Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    // Copies just the bytes of one pixel, so 3-byte pixels and unaligned addresses work too.
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    // Alpha ends up in the lowest byte, which the tests mask with 0xFF.
    return Uint32(r) << 24 | Uint32(g) << 16 | Uint32(b) << 8 | a;
}

SurfacePtr icon(int size) {
    std::string path = "./assets/icon/nightcone_" + std::to_string(size) + ".png";
    SurfacePtr picture(IMG_Load(path.c_str()));
    // ASSERT cannot be used in a function that returns a value, so the tests check the pointer
    // again.
    EXPECT_TRUE(picture) << path << ": " << IMG_GetError();
    return picture;
}

// Desktops draw the icon over any background: its rounded corners must be see-through by
// alpha (no magenta), its middle solid.
TEST(DesktopIcon, IsSeeThroughAtTheCornersAndSolidInTheMiddle) {
    for (int size : {32, 64, 128, 192, 512}) {
        SurfacePtr picture = icon(size);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->w, size);
        ASSERT_EQ(picture->h, size);
        ASSERT_TRUE(picture->format->Amask) << size << " has no alpha channel";
        int solidCentre = 0;
        // The middle half in both directions: for size 32, columns and rows 8 to 23, 256 pixels or
        // 32 * 32 / 4.
        for (int y = size / 4; y < size * 3 / 4; y++)
            for (int x = size / 4; x < size * 3 / 4; x++)
                solidCentre += (rgba(picture.get(), x, y) & 0xFF) == 0xFF;
        EXPECT_EQ(solidCentre, size * size / 4) << size;
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(rgba(picture.get(), x, y) & 0xFF, 0u) << size << " at " << x << "," << y;
    }
}

// The larger icons are the small one enlarged whole-pixel, as sharp as the game's own pixels.
TEST(DesktopIcon, LargerSizesAreTheSmallOneEnlarged) {
    SurfacePtr small = icon(32);
    ASSERT_TRUE(small);
    for (int size : {64, 128, 192, 512}) {
        SurfacePtr large = icon(size);
        ASSERT_TRUE(large);
        // Each size is a multiple of 32, so the factor is exact: at 64 it is 2, and columns 16 and
        // 17 must both equal column 8 of the small icon.
        int factor = size / 32, wrong = 0;
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++)
                wrong += rgba(large.get(), x, y) != rgba(small.get(), x / factor, y / factor);
        EXPECT_EQ(wrong, 0) << size;
    }
}

} // namespace
