/*
 * Draws a solid red bitmap through Sprite at one fixed point with several alignment values, and
 * finds where its top left corner landed by reading pixels back from the screen.
 */
#include "sprite.h"
#include "testsupport.h"

#include <gtest/gtest.h>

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
    std::string path = writeSolidBmp(dir + "/red.bmp", 15, 9, 255, 0, 0);
    SDL_Surface* screen = testScreen();
    SDL_FillRect(screen, nullptr, 0);
    Sprite sprite(path, static_cast<SpriteAlign>(GetParam().alignment), 100, 50);
    sprite.draw(screen);

    Uint8 r, g, b;
    // Red at the corner with black just left of it and just above it pins the corner exactly; this
    // relies on the screen having been cleared to black first.
    readPixel(screen, GetParam().expectLeft, GetParam().expectTop, &r, &g, &b);
    EXPECT_EQ(r, 255);
    readPixel(screen, GetParam().expectLeft - 1, GetParam().expectTop, &r, &g, &b);
    EXPECT_EQ(r, 0);
    readPixel(screen, GetParam().expectLeft, GetParam().expectTop - 1, &r, &g, &b);
    EXPECT_EQ(r, 0);
}

// Half of 15 counts as 7 and half of 9 as 4, so the centred corner is 100 - 7 = 93 and 50 - 4 =
// 46; a bottom anchor gives 50 - 9 = 41. The value 7 must land where 0 does.
INSTANTIATE_TEST_SUITE_P(Anchors, SpriteAnchor,
                         ::testing::Values(AnchorCase{0, 100, 50}, AnchorCase{1, 93, 46},
                                           AnchorCase{2, 100, 46}, AnchorCase{3, 93, 41},
                                           AnchorCase{7, 100, 50}));

} // namespace
