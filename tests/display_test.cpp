/*
 * Checks how the game picture is scaled to a window or a full screen. The first tests compare
 * chosen scales and margins with fixed numbers. The later ones enlarge a patterned picture into a
 * memory surface and compare every pixel, so no real window is needed.
 */
#include "display.h"
#include "gametypes.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface surface565(int w, int h) {
    // 5 bits of red, 6 of green and 5 of blue without alpha, so a pixel fits the Uint16 that the
    // helpers read and write.
    return Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
}

Uint16 pixel(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than w * 2, so the row is found in bytes
    // before the cast.
    return reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Every game pixel differs from its neighbours, so a pixel taken from the wrong place shows.
Surface patternedPicture() {
    Surface picture = surface565(SCREEN_WIDTH, SCREEN_HEIGHT);
    // One step right adds 7 and one step down adds 331. The lower rows pass 65535 and wrap in the
    // cast, but neighbours still differ.
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            reinterpret_cast<Uint16*>(static_cast<Uint8*>(picture->pixels) +
                                      y * picture->pitch)[x] = Uint16(1 + x * 7 + y * 331);
    return picture;
}

struct DesktopCase {
    const char* name;
    int width, height;
    int autoScale;
};

// GoogleTest finds this by argument type and prints the name in messages instead of the struct's
// raw bytes.
void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << c.name;
}

class DisplayAutoScale : public ::testing::TestWithParam<DesktopCase> {};

// The window must fit with its title bar and the desktop's panels, never grow past 8 and never
// vanish on a small or unknown desktop.
TEST_P(DisplayAutoScale, PicksTheLargestWindowThatFitsTheDesktop) {
    EXPECT_EQ(displayAutoScale(GetParam().width, GetParam().height), GetParam().autoScale);
}

// A scale that fills the desktop exactly is too large: 640 by 480 would hold scale 2 with no room
// left, so 1 is expected. The case names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DisplayAutoScale,
    ::testing::Values(DesktopCase{"Unknown", 0, 0, 1}, DesktopCase{"Tiny", 320, 240, 1},
                      DesktopCase{"Vga", 640, 480, 1}, DesktopCase{"Laptop", 1366, 768, 2},
                      DesktopCase{"Sxga", 1280, 1024, 3}, DesktopCase{"FullHd", 1920, 1080, 4},
                      DesktopCase{"Ultrawide", 3440, 1440, 5}, DesktopCase{"FourK", 3840, 2160, 8},
                      DesktopCase{"EightK", 7680, 4320, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Display, FullscreenCentresTheLargestWholeScale) {
    // 1920 / 320 is 6 but 1080 / 240 is 4.5, so the height decides and the scale is 4.
    Viewport fullHd = displayCentredViewport(1920, 1080);
    EXPECT_EQ(fullHd.scale, 4);
    EXPECT_EQ(fullHd.left, (1920 - 1280) / 2);
    EXPECT_EQ(fullHd.top, (1080 - 960) / 2);

    Viewport exact = displayCentredViewport(640, 480);
    EXPECT_EQ(exact.scale, 2);
    EXPECT_EQ(exact.left, 0);
    EXPECT_EQ(exact.top, 0);

    // Fullscreen is not bound by the window's limit of 8.
    EXPECT_EQ(displayCentredViewport(3840, 2160).scale, 9);
}

// Each game pixel becomes a scale-by-scale square; everything around the picture is black.
TEST(Display, EnlargesEveryPixelIntoASquareWithBlackAround) {
    Surface picture = patternedPicture();
    Surface window = surface565(3 * SCREEN_WIDTH + 10, 3 * SCREEN_HEIGHT + 7);
    // The window starts white, so the black border passes only if displayEnlarge paints it.
    SDL_FillRect(window.get(), nullptr, 0xFFFF);
    Viewport viewport{3, 5, 4};
    displayEnlarge(picture.get(), window.get(), viewport);

    int wrong = 0;
    for (int y = 0; y < window->h; y++)
        for (int x = 0; x < window->w; x++) {
            // Division rounds towards zero: at x = 4 with left = 5, gx is 0 and looks valid. That
            // is why inside also compares x and y with the viewport's corner.
            int gx = (x - viewport.left) / 3, gy = (y - viewport.top) / 3;
            bool inside =
                x >= viewport.left && y >= viewport.top && gx < SCREEN_WIDTH && gy < SCREEN_HEIGHT;
            Uint16 expected = inside ? pixel(picture.get(), gx, gy) : 0;
            // Mismatches are counted and checked once, so a broken picture gives one failure, not
            // thousands.
            wrong += pixel(window.get(), x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Display, AtScaleOneTheWindowShowsThePictureUnchanged) {
    Surface picture = patternedPicture();
    Surface window = surface565(SCREEN_WIDTH, SCREEN_HEIGHT);
    displayEnlarge(picture.get(), window.get(), Viewport());
    int wrong = 0;
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            wrong += pixel(window.get(), x, y) != pixel(picture.get(), x, y);
    EXPECT_EQ(wrong, 0);
}

} // namespace
