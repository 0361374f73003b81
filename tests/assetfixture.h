#pragma once

#include "platform/soundplayer.h"
#include "platform/sprite.h"
#include "testassets.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The folder of the stand's stand-ins (see writeStandAssets), written once by the build; read
// only. Each picture has a colour of its own, so a test can tell which file a sprite shows.
const std::string& standAssetsDir();

// The colour the stand-in of "assets/osd/..." shows on the screen.
Rgb standAssetColour(const std::string& path);

// The sprite holds the stand-in bitmap loaded from this path.
::testing::AssertionResult spriteShows(const Sprite& sprite, const std::string& path);

// Runs each test inside the stand-in folder, so the classes find "assets/..." there.
class StandAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    std::unique_ptr<ScopedWorkingDir> inAssets;
};

// Also opens the audio device (dummy driver) and makes a sound player on the stand-in effects.
class StandSoundTest : public StandAssetsTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The effect numbers now playing, in channel order; clearPlaying() halts them all.
    std::vector<int> playingEffects();
    void clearPlaying();

    std::unique_ptr<Soundplayer> soundplayer;
};
