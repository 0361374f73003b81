#pragma once

#include "platform/soundplayer.h"
#include "platform/sprite.h"
#include "standinwriter.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The tests' side of the stand-ins (standinwriter.h): the folders the build wrote them into,
// the fixtures that run inside them, and how a test tells which stand-in it sees.

// Lets test failures show a colour as (r, g, b).
void PrintTo(const Rgb& colour, std::ostream* out);

// A folder of stand-ins the build wrote ("shell" or "stand"), holding assets/; read only.
// Fails the test when the build has not written them.
std::string standInFolder(const std::string& name);

// The folder holding the shell's and the popups' stand-ins in assets/, written by the build;
// read only. A missing folder fails the test.
const std::string& shellAssetsDir();

// Copies the shell's stand-ins into dir/assets, for a test that changes them.
void copyShellAssets(const std::string& dir);

// The folder of the stand's stand-ins (see writeStandAssets), written once by the build; read
// only. Each picture has a colour of its own, so a test can tell which file a sprite shows.
const std::string& standAssetsDir();

// The colour the stand-in of "assets/osd/..." shows on the screen.
Rgb standAssetColour(const std::string& path);

// The sprite holds the stand-in bitmap loaded from this path.
::testing::AssertionResult spriteShows(const Sprite& sprite, const std::string& path);

class ScopedWorkingDir;

// Runs each test inside the stand-in folder, so the classes find "assets/..." there.
class StandAssetsTest : public ::testing::Test {
  protected:
    // Out of line, where the working directory's guard is a complete type.
    StandAssetsTest();
    ~StandAssetsTest() override;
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
