#include "platform/display.h"
#include "platform/draw.h"
#include "platform/sprite.h"
#include "standins.h"
#include "testsupport.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Draw : public ::testing::Test {
  protected:
    void SetUp() override {
        screen = testScreen();
        floor = onScreen({0, 80, 248});
        red = onScreen({248, 0, 0});
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, floor.r, floor.g, floor.b));
    }
    SDL_Surface* loadFlat(int w, int h, Rgb colour) {
        std::string path = dir + "/image.bmp";
        writeFlatBmp(path, w, h, colour);
        SDL_Surface* image = load_image(path);
        EXPECT_NE(image, nullptr);
        return image;
    }
    std::vector<Uint8> pixels() {
        const Uint8* start = static_cast<const Uint8*>(screen->pixels);
        return std::vector<Uint8>(start, start + screen->pitch * screen->h);
    }
    SDL_Surface* screen = nullptr;
    std::string dir = makeTempDir();
    Rgb floor{};
    Rgb red{};
};

struct KeyCase {
    const char* name;
    Rgb colour;
    bool transparent;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawColourKey : public Draw, public ::testing::WithParamInterface<KeyCase> {};

// Art marks see-through pixels magenta; on the 16-bit screen the key is compared after the
// conversion, so colours that reduce to magenta vanish too.
TEST_P(DrawColourKey, MagentaAndItsNearTwinsOnTheScreenAreTransparent) {
    SDL_Surface* image = loadFlat(8, 8, GetParam().colour);
    ASSERT_NE(image, nullptr);
    drawSprite(image, screen, 0, 0, 10, 10, 8, 8);
    SDL_FreeSurface(image);
    Rgb seen = pixelAt(screen, 12, 12);
    if (GetParam().transparent)
        EXPECT_EQ(seen, floor);
    else
        EXPECT_FALSE(seen == floor);
}

INSTANTIATE_TEST_SUITE_P(Colours, DrawColourKey,
                         ::testing::Values(KeyCase{"Magenta", {255, 0, 255}, true},
                                           KeyCase{"NearMagenta", {250, 2, 250}, true},
                                           KeyCase{"LessRed", {240, 0, 255}, false},
                                           KeyCase{"Red", {255, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures come in the game picture's format, whatever the window's, so that blitting them is a
// plain copy, and keyed on magenta. Whether the library keeps the run-length flag in the surface's
// flags is its own affair; what the encoding draws is DrawRunLengthKey's.
TEST_F(Draw, LoadImageKeysTheConvertedSurfaceOnMagenta) {
    SDL_Surface* image = loadFlat(4, 4, red);
    ASSERT_NE(image, nullptr);
    const SDL_PixelFormat* picture = displayPictureFormat();
    EXPECT_EQ(image->format->BitsPerPixel, 16);
    EXPECT_EQ(image->format->Rmask, picture->Rmask);
    EXPECT_EQ(image->format->Gmask, picture->Gmask);
    EXPECT_EQ(image->format->Bmask, picture->Bmask);
    EXPECT_TRUE(image->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(image->format->colorkey, SDL_MapRGB(image->format, 255, 0, 255));
    SDL_FreeSurface(image);
}

struct BlitCase {
    const char* name;
    SDL_Rect from; // within the sprite
    int x, y;      // where it lands on the screen
};

void PrintTo(const BlitCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawRunLengthKey : public Draw, public ::testing::WithParamInterface<BlitCase> {
  protected:
    static constexpr int WIDTH = 40, HEIGHT = 30;

    // Holes of every length between runs of colours that all differ.
    std::string holedSprite() {
        std::string path = dir + "/holed.bmp";
        SDL_Surface* art =
            SDL_CreateRGBSurface(SDL_SWSURFACE, WIDTH, HEIGHT, 24, 0xff0000, 0xff00, 0xff, 0);
        for (int y = 0; y < HEIGHT; y++)
            for (int x = 0; x < WIDTH; x++) {
                bool hole = (x * 3 + y * 7) % 11 < (y % 5);
                SDL_Rect dot = {Sint16(x), Sint16(y), 1, 1};
                SDL_FillRect(art, &dot,
                             hole ? SDL_MapRGB(art->format, 255, 0, 255)
                                  : SDL_MapRGB(art->format, Uint8(x * 6), Uint8(y * 8), 100));
            }
        SDL_SaveBMP(art, path.c_str());
        SDL_FreeSurface(art);
        return path;
    }
    // A background the holes show: no two neighbours alike.
    void patternScreen() {
        for (int y = 0; y < screen->h; y += 2)
            for (int x = 0; x < screen->w; x += 3) {
                SDL_Rect patch = {Sint16(x), Sint16(y), 3, 2};
                SDL_FillRect(screen, &patch, SDL_MapRGB(screen->format, Uint8(x), Uint8(y), 40));
            }
    }
    std::vector<Uint8> drawn(SDL_Surface* sprite) {
        patternScreen();
        const BlitCase& c = GetParam();
        // Twice: the encoding is made at the first blit.
        for (int time = 0; time < 2; time++)
            drawSprite(sprite, screen, c.from.x, c.from.y, c.x, c.y, c.from.w, c.from.h);
        return pixels();
    }
};

// Run-length encoding the key only makes a blit cheaper: drawn whole, in part, or cut at each
// edge of the screen, a sprite loaded with it leaves the very picture the plain key leaves. The
// libraries differ in whether the surface's flags show the encoding, so only the picture counts.
TEST_P(DrawRunLengthKey, DrawsThePictureThePlainKeyDraws) {
    std::string path = holedSprite();
    SDL_Surface* encoded = load_image(path);
    SDL_Surface* plain = load_image(path);
    ASSERT_TRUE(encoded && plain);
    SDL_SetColorKey(plain, SDL_SRCCOLORKEY, plain->format->colorkey);
    std::vector<Uint8> withPlainKey = drawn(plain);
    std::vector<Uint8> withEncodedKey = drawn(encoded);
    SDL_FreeSurface(encoded);
    SDL_FreeSurface(plain);
    EXPECT_TRUE(withEncodedKey == withPlainKey);
}

INSTANTIATE_TEST_SUITE_P(Blits, DrawRunLengthKey,
                         ::testing::Values(BlitCase{"Whole", {0, 0, 40, 30}, 100, 80},
                                           BlitCase{"Part", {7, 5, 19, 13}, 60, 50},
                                           BlitCase{"CutLeftAndTop", {0, 0, 40, 30}, -13, -9},
                                           BlitCase{"CutRightAndBottom", {0, 0, 40, 30}, 297, 223},
                                           BlitCase{"PartCutLeft", {3, 2, 30, 20}, -11, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Draw, LoadImageOfAMissingFileIsNull) {
    EXPECT_EQ(load_image(dir + "/nothing.bmp"), nullptr);
}

// What can be wrong with a picture file, besides its absence.
struct BrokenImage {
    const char* name;
    size_t keptBytes;      // of a good 8x8 BMP, when text is empty
    const char* text = ""; // the file's whole content instead
};

void PrintTo(const BrokenImage& c, std::ostream* out) {
    *out << c.name;
}

class DrawBrokenImage : public Draw, public ::testing::WithParamInterface<BrokenImage> {};

// A damaged picture is no picture: the sprite that should show it draws nothing, and nothing
// fails.
TEST_P(DrawBrokenImage, LoadsAsNothingAndItsSpriteDrawsNothing) {
    std::string path = dir + "/broken.bmp";
    if (*GetParam().text) {
        std::ofstream(path) << GetParam().text;
    } else {
        writeFlatBmp(path, 8, 8, red);
        std::filesystem::resize_file(path, GetParam().keptBytes);
    }
    EXPECT_EQ(load_image(path), nullptr);
    std::vector<Uint8> before = pixels();
    Sprite sprite(path, SPRITE_ALIGN_CENTER, 160, 120);
    EXPECT_EQ(sprite.bitmap, nullptr);
    sprite.draw(screen);
    EXPECT_EQ(pixels(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, DrawBrokenImage,
                         ::testing::Values(BrokenImage{"Empty", 0},
                                           BrokenImage{"TruncatedFileHeader", 10},
                                           BrokenImage{"TruncatedInfoHeader", 20},
                                           BrokenImage{"TruncatedPixels", 100},
                                           BrokenImage{"TextWithABmpName", 0, "not a picture\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Draw, WidthBeyondTheSourceCopiesOnlyWhatTheSourceHas) {
    SDL_Surface* image = loadFlat(10, 10, red);
    drawSprite(image, screen, 0, 0, 50, 50, 40, 40);
    SDL_FreeSurface(image);
    EXPECT_EQ(pixelAt(screen, 59, 59), red);
    EXPECT_EQ(pixelAt(screen, 60, 59), floor);
    EXPECT_EQ(pixelAt(screen, 59, 60), floor);
}

TEST_F(Draw, NegativeCoordinatesClipAtTheScreenEdge) {
    SDL_Surface* image = loadFlat(10, 10, red);
    drawSprite(image, screen, 0, 0, -5, -5, 10, 10);
    SDL_FreeSurface(image);
    EXPECT_EQ(pixelAt(screen, 0, 0), red);
    EXPECT_EQ(pixelAt(screen, 4, 4), red);
    EXPECT_EQ(pixelAt(screen, 5, 5), floor);
}

TEST_F(Draw, NullSourceDrawsNothing) {
    std::vector<Uint8> before = pixels();
    drawSprite(nullptr, screen, 0, 0, 0, 0, 10, 10);
    EXPECT_EQ(pixels(), before);
}

TEST_F(Draw, EmptyTextDrawsNothing) {
    testFontInit();
    std::vector<Uint8> before = pixels();
    drawText(screen, "", 10, 10, 255, 255, 255);
    EXPECT_EQ(pixels(), before);
}

TEST_F(Draw, TextAtNegativeCoordinatesIsClippedNotLost) {
    testFontInit();
    drawText(screen, "WWW", -6, -6, 255, 255, 255);
    bool drawn = false;
    for (int y = 0; y < 20 && !drawn; y++)
        for (int x = 0; x < 20 && !drawn; x++)
            drawn = !(pixelAt(screen, x, y) == floor);
    EXPECT_TRUE(drawn);
}

} // namespace
