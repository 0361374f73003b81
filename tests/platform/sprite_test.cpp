/*
 * Draws sprites and texts onto a cleared test screen and reads the pixels back, so placement and
 * visibility are judged by what lands on the surface. Bitmaps are solid red files written to a
 * temporary folder, which makes a red value of 255 mean drawn and 0 mean untouched.
 */
#include "platform/sprite.h"
#include "standins.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct AnchorCase {
    int alignment;
    int expectLeft;
    int expectTop;
};

// Owners place sprites by anchors; a 15x9 bitmap at (100, 50) must land where its anchor says,
// with halves rounded down.
class SpriteAnchor : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(SpriteAnchor, DrawsTopLeftCornerWhereTheAnchorPutsIt) {
    std::string dir = makeTempDir();
    std::string path = writeFlatBmp(dir + "/red.bmp", 15, 9, {255, 0, 0});
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    Sprite sprite(path, static_cast<SpriteAlign>(GetParam().alignment), 100, 50);
    sprite.draw(screen);

    // The corner is red while its left and upper neighbours are black, which pins the position to
    // the pixel on both axes.
    EXPECT_EQ(pixelAt(screen, GetParam().expectLeft, GetParam().expectTop).r, 255);
    EXPECT_EQ(pixelAt(screen, GetParam().expectLeft - 1, GetParam().expectTop).r, 0);
    EXPECT_EQ(pixelAt(screen, GetParam().expectLeft, GetParam().expectTop - 1).r, 0);
}

// Alignment 1 centres on both axes: 100 - 15/2 = 93 and 50 - 9/2 = 46. Alignment 2 centres
// vertically only, 3 puts the bottom centre on the point (50 - 9 = 41), and the unlisted value 7
// falls back to the top-left corner.
INSTANTIATE_TEST_SUITE_P(Anchors, SpriteAnchor,
                         ::testing::Values(AnchorCase{0, 100, 50}, AnchorCase{1, 93, 46},
                                           AnchorCase{2, 100, 46}, AnchorCase{3, 93, 41},
                                           AnchorCase{7, 100, 50}));

class SpriteState : public ::testing::Test {
  protected:
    void SetUp() override {
        screen = testScreen();
        SDL_FillRect(screen, nullptr, 0);
        redPath = writeFlatBmp(dir + "/red.bmp", 10, 10, {255, 0, 0});
    }
    SDL_Surface* screen = nullptr;
    std::string dir = makeTempDir();
    std::string redPath;
};

// A customer whose next mood picture is missing must not keep showing the old mood.
TEST_F(SpriteState, FailedSetBitmapDropsTheOldBitmap) {
    Sprite sprite(redPath, SPRITE_ALIGN_TOP_LEFT, 20, 20);
    // Without a bitmap loaded first, the null check below would pass without proving anything.
    ASSERT_NE(sprite.bitmap, nullptr);
    sprite.setBitmap(dir + "/missing.bmp");
    EXPECT_EQ(sprite.bitmap, nullptr);
    sprite.draw(screen);
    EXPECT_EQ(pixelAt(screen, 25, 25).r, 0);
}

TEST_F(SpriteState, HiddenSpriteKeepsItsPlaceAndShowsThereAgain) {
    Sprite sprite(redPath, SPRITE_ALIGN_CENTER, 40, 40);
    sprite.hide();
    sprite.draw(screen);
    EXPECT_EQ(pixelAt(screen, 40, 40).r, 0);
    sprite.show();
    sprite.draw(screen);
    // Centred on 40, the 10-pixel square covers 35 to 44 on both axes.
    EXPECT_EQ(pixelAt(screen, 35, 35).r, 255);
    EXPECT_EQ(pixelAt(screen, 34, 34).r, 0);
}

// Copies the bytes, so a saved picture survives clearing the screen. The size uses pitch, so any
// row padding is included.
std::vector<Uint8> screenPixels(SDL_Surface* screen) {
    const Uint8* start = static_cast<const Uint8*>(screen->pixels);
    return std::vector<Uint8>(start, start + screen->pitch * screen->h);
}

// The floating texts store alignment 3, but a text is always placed by its top-left corner.
TEST_F(SpriteState, TextAlignmentDoesNotMoveTheText) {
    testFontInit();
    Textsprite plain;
    plain.setText("12");
    plain.setXY(50, 60);
    plain.draw(screen);
    std::vector<Uint8> plainPixels = screenPixels(screen);
    // Guards the final comparison, which two blank screens would also pass.
    ASSERT_NE(plainPixels, std::vector<Uint8>(plainPixels.size(), 0)) << "no text was drawn";

    SDL_FillRect(screen, nullptr, 0);
    Textsprite floating;
    floating.setText("12");
    floating.setXY(50, 60);
    floating.setAlignment(static_cast<TextAlign>(3));
    floating.draw(screen);
    EXPECT_EQ(screenPixels(screen), plainPixels);
}

TEST_F(SpriteState, HiddenTextDrawsNothing) {
    testFontInit();
    Textsprite text;
    text.setText("12");
    text.hide();
    text.draw(screen);
    std::vector<Uint8> pixels = screenPixels(screen);
    EXPECT_EQ(pixels, std::vector<Uint8>(pixels.size(), 0));
}

} // namespace
