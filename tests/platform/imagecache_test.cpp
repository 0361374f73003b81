#include "platform/imagecache.h"
#include "platform/sprite.h"
#include "standins.h"
#include "testsupport.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ImageCache : public ::testing::Test {
  protected:
    std::string dir = makeTempDir();
    std::string red = writeFlatBmp(dir + "/red.bmp", 8, 6, {255, 0, 0});
};

// Read once: the file may go away after the first load, and every later asker gets the same
// picture.
TEST_F(ImageCache, DecodesEachPictureOnceAndKeepsIt) {
    size_t before = imageCacheSize();
    SDL_Surface* first = imageCacheGet(red);
    ASSERT_NE(first, nullptr);
    std::remove(red.c_str());
    EXPECT_EQ(imageCacheGet(red), first);
    EXPECT_EQ(imageCacheSize(), before + 1);
    EXPECT_EQ(first->w, 8);
}

// A picture that is missing now may be there later; nothing about the failure is kept.
TEST_F(ImageCache, APictureThatFailsIsTriedAgainNextTime) {
    std::string late = dir + "/late.bmp";
    size_t before = imageCacheSize();
    EXPECT_EQ(imageCacheGet(late), nullptr);
    EXPECT_EQ(imageCacheSize(), before);
    writeFlatBmp(late, 4, 4, {0, 255, 0});
    EXPECT_NE(imageCacheGet(late), nullptr);
}

// Sprites borrow: one going away, or changing its picture, leaves the others drawing theirs.
TEST_F(ImageCache, SpritesShareAPictureAndNoneFreesIt) {
    SDL_Surface* screen = testScreen();
    auto first = std::make_unique<Sprite>(red, SPRITE_ALIGN_TOP_LEFT, 0, 0);
    Sprite second(red, SPRITE_ALIGN_TOP_LEFT, 10, 10);
    EXPECT_EQ(first->bitmap, second.bitmap);
    first->setBitmap(dir + "/missing.bmp");
    first.reset();

    SDL_FillRect(screen, nullptr, 0);
    second.draw(screen);
    EXPECT_EQ(pixelAt(screen, 17, 15).r, 255);
    EXPECT_EQ(imageCacheGet(red), second.bitmap);
}

// The game's paths are relative: the same path in another folder is another picture, as when
// a test moves between the game's assets and its stand-ins.
TEST_F(ImageCache, TheSamePathInAnotherFolderIsAnotherPicture) {
    std::string otherDir = makeTempDir();
    writeFlatBmp(otherDir + "/red.bmp", 3, 2, {0, 0, 255});
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    SDL_Surface* here = imageCacheGet("./red.bmp");
    std::filesystem::current_path(otherDir);
    SDL_Surface* there = imageCacheGet("./red.bmp");
    std::filesystem::current_path(previous);
    ASSERT_NE(here, nullptr);
    ASSERT_NE(there, nullptr);
    EXPECT_NE(here, there);
    EXPECT_EQ(here->w, 8);
    EXPECT_EQ(there->w, 3);
}

} // namespace
