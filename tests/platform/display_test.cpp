#include "base/gameframe.h"
#include "platform/display.h"
#include "platform/surfaceptr.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = SurfacePtr;

Surface surface565(int w, int h) {
    return Surface(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0));
}

// Every game pixel differs from its neighbours, so a pixel taken from the wrong place shows, and
// the picture holds each of the 65,536 pixel values at least once.
Surface patternedPicture() {
    Surface picture = surface565(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            reinterpret_cast<Uint16*>(static_cast<Uint8*>(picture->pixels) +
                                      y * picture->pitch)[x] = Uint16(y * SCREEN_WIDTH + x);
    return picture;
}

// The bytes of one pixel, whatever the surface's depth.
Uint32 bytesAt(SDL_Surface* s, int x, int y) {
    const int bytes = s->format->BytesPerPixel;
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * bytes, bytes);
    return pixel;
}

struct DesktopCase {
    const char* name;
    int width, height;
    int autoScale;
};

void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << c.name;
}

class DisplayAutoScale : public ::testing::TestWithParam<DesktopCase> {};

// The window must fit with its title bar and the desktop's panels, never grow past 8 and never
// vanish on a small or unknown desktop.
TEST_P(DisplayAutoScale, PicksTheLargestWindowThatFitsTheDesktop) {
    EXPECT_EQ(displayAutoScale(GetParam().width, GetParam().height), GetParam().autoScale);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DisplayAutoScale,
    ::testing::Values(DesktopCase{"Unknown", 0, 0, 1}, DesktopCase{"Tiny", 320, 240, 1},
                      DesktopCase{"Vga", 640, 480, 1}, DesktopCase{"Laptop", 1366, 768, 2},
                      DesktopCase{"Sxga", 1280, 1024, 3}, DesktopCase{"FullHd", 1920, 1080, 4},
                      DesktopCase{"Ultrawide", 3440, 1440, 5}, DesktopCase{"FourK", 3840, 2160, 8},
                      DesktopCase{"EightK", 7680, 4320, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Display, FullscreenCentresTheLargestWholeScale) {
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

// A desktop's window, at its own depth: the depths X servers and consoles run at, with both byte
// orders of the three-byte pixel.
struct WindowFormat {
    const char* name;
    int bits;
    Uint32 red, green, blue;
};

constexpr WindowFormat WINDOW_FORMATS[] = {
    {"Rgb565", 16, 0xF800, 0x07E0, 0x001F},       {"Rgb555", 16, 0x7C00, 0x03E0, 0x001F},
    {"Rgb24", 24, 0xFF0000, 0x00FF00, 0x0000FF},  {"Bgr24", 24, 0x0000FF, 0x00FF00, 0xFF0000},
    {"Xrgb32", 32, 0xFF0000, 0x00FF00, 0x0000FF}, {"Xbgr32", 32, 0x0000FF, 0x00FF00, 0xFF0000},
};

struct EnlargeCase {
    WindowFormat format;
    Viewport viewport;
    int extraWidth, extraHeight; // window pixels beyond the enlarged picture, right and below
};

void PrintTo(const EnlargeCase& c, std::ostream* out) {
    *out << c.format.name << " scale " << c.viewport.scale;
}

class DisplayEnlarge : public ::testing::TestWithParam<EnlargeCase> {};

// Each game pixel becomes a scale-by-scale square of exactly the colour SDL's own conversion
// gives it in the window's format (what a converting flip showed before); everything around the
// picture is black.
TEST_P(DisplayEnlarge, EveryPixelBecomesASquareOfItsConvertedColourWithBlackAround) {
    const EnlargeCase& c = GetParam();
    const Viewport& viewport = c.viewport;
    Surface picture = patternedPicture();
    Surface window(SDL_CreateRGBSurface(
        SDL_SWSURFACE, viewport.left + SCREEN_WIDTH * viewport.scale + c.extraWidth,
        viewport.top + SCREEN_HEIGHT * viewport.scale + c.extraHeight, c.format.bits, c.format.red,
        c.format.green, c.format.blue, 0));
    SDL_FillRect(window.get(), nullptr, SDL_MapRGB(window->format, 255, 255, 255));
    Surface converted(SDL_ConvertSurface(picture.get(), window->format, SDL_SWSURFACE));
    displayEnlarge(picture.get(), window.get(), viewport);

    const Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
    int wrong = 0;
    for (int y = 0; y < window->h; y++)
        for (int x = 0; x < window->w; x++) {
            int gx = (x - viewport.left) / viewport.scale, gy = (y - viewport.top) / viewport.scale;
            bool inside =
                x >= viewport.left && y >= viewport.top && gx < SCREEN_WIDTH && gy < SCREEN_HEIGHT;
            Uint32 expected = inside ? bytesAt(converted.get(), gx, gy) : black;
            wrong += bytesAt(window.get(), x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

std::vector<EnlargeCase> enlargeCases() {
    std::vector<EnlargeCase> cases;
    for (const WindowFormat& format : WINDOW_FORMATS) {
        cases.push_back({format, Viewport{1, 0, 0}, 0, 0});
        cases.push_back({format, Viewport{3, 5, 4}, 10, 3});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, DisplayEnlarge, ::testing::ValuesIn(enlargeCases()),
                         [](const auto& info) {
                             return std::string(info.param.format.name) + "Scale" +
                                    std::to_string(info.param.viewport.scale);
                         });

// Switching between window and fullscreen may change the window's format; a window must never
// get the colours of the one before it.
TEST(Display, EachWindowFormatInTurnGetsItsOwnColours) {
    Surface picture = patternedPicture();
    for (int round = 0; round < 2; round++)
        for (const WindowFormat& format : WINDOW_FORMATS) {
            Surface window(SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT,
                                                format.bits, format.red, format.green, format.blue,
                                                0));
            Surface converted(SDL_ConvertSurface(picture.get(), window->format, SDL_SWSURFACE));
            displayEnlarge(picture.get(), window.get(), Viewport());
            EXPECT_EQ(
                std::memcmp(window->pixels, converted->pixels, size_t(window->pitch) * window->h),
                0)
                << format.name << " in round " << round;
        }
}

} // namespace

namespace {

// The window a present shows, against the whole picture enlarged afresh into a surface of the
// window's format: they must agree pixel for pixel, the black around the picture included.
::testing::AssertionResult windowShows(SDL_Surface* picture) {
    SDL_Surface* window = displayWindow();
    Surface expected(SDL_CreateRGBSurface(SDL_SWSURFACE, window->w, window->h,
                                          window->format->BitsPerPixel, window->format->Rmask,
                                          window->format->Gmask, window->format->Bmask, 0));
    displayEnlarge(picture, expected.get(), displayViewport());
    const size_t rowBytes = size_t(window->w * window->format->BytesPerPixel);
    for (int y = 0; y < window->h; y++)
        if (std::memcmp(static_cast<Uint8*>(window->pixels) + y * window->pitch,
                        static_cast<Uint8*>(expected->pixels) + y * expected->pitch, rowBytes))
            return ::testing::AssertionFailure() << "window row " << y << " differs";
    return ::testing::AssertionSuccess();
}

void fillArea(SDL_Surface* picture, int x, int y, int w, int h, Uint32 pixel) {
    SDL_Rect area = {Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(picture, &area, pixel);
}

// The window keeps what it shows and a present sends only what changed: after changes in
// corners, in rows far apart and in rows close together, and after a switch to fullscreen and
// back, the window still shows the whole picture; a present with nothing changed leaves the
// window alone.
TEST(DisplayPresent, TheWindowShowsTheWholePictureThoughOnlyChangesAreSent) {
    SDL_Surface* picture = displayOpen({2, false});
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    Surface pattern = patternedPicture();
    SDL_BlitSurface(pattern.get(), nullptr, picture, nullptr);
    displayPresent();
    EXPECT_TRUE(windowShows(picture));

    fillArea(picture, 0, 0, 1, 1, 0xFFFF);
    fillArea(picture, SCREEN_WIDTH - 3, SCREEN_HEIGHT - 2, 3, 2, 0x1234);
    fillArea(picture, 100, 50, 20, 1, 0x0F0F);
    fillArea(picture, 10, 52, 5, 1, 0xF0F0);
    fillArea(picture, 200, 120, 1, 30, 0x00FF);
    displayPresent();
    EXPECT_TRUE(windowShows(picture));

    // Nothing changed: what is written on the window stays.
    SDL_Surface* window = displayWindow();
    fillArea(window, 0, 0, window->w, window->h, 0);
    displayPresent();
    EXPECT_EQ(bytesAt(window, window->w / 2, window->h / 2), 0u);

    // A new window is drawn whole.
    for (int round = 0; round < 2; round++) {
        displayToggleFullscreen();
        fillArea(picture, 30, 30 + round, 40, 1, 0xABCD);
        displayPresent();
        EXPECT_TRUE(windowShows(picture)) << "round " << round;
    }
}

} // namespace
