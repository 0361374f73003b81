#pragma once

#include "platform/soundplayer.h"
#include "platform/sprite.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Small stand-ins for the game's assets, in flat colours a test can tell apart: the shell's and
// the popups' pictures, the stand's pictures and sounds, and the font. The build writes them once
// into its stand-in folder (nightcone_standins); tests read them there, and run inside them.

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

// Lets test failures show a colour as (r, g, b).
void PrintTo(const Rgb& colour, std::ostream* out);

// Every component fits a 5-6-5 pixel exactly, so the classic SDL 1.2 writes it unchanged into a
// screenshot file; compare screenshots through inScreenshot, which knows the library's widening.
namespace testcolour {
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb INTRO{16, 16, 80};
constexpr Rgb PLAY_BUTTON{200, 200, 0};
constexpr Rgb QUIT_BUTTON{200, 0, 0};
constexpr Rgb WORLD{0, 80, 0};
constexpr Rgb POPUP{32, 32, 32};
constexpr Rgb CREDITS{88, 0, 88};
constexpr Rgb ARROW{248, 248, 248};
} // namespace testcolour

// Stand-in colours of the scene's own pictures, written beside the stand's stand-ins.
namespace scenecolour {
constexpr Rgb WORLDS[4] = {{40, 0, 120}, {80, 0, 120}, {120, 0, 120}, {160, 0, 120}};
constexpr Rgb COUNTER{0, 160, 160};
} // namespace scenecolour

// Writes a flat w x h BMP of one colour, creating its folder; returns the path.
std::string writeFlatBmp(const std::string& path, int w, int h, Rgb colour);

// A mono 16-bit 22050 Hz tone of the given length.
void writeToneWav(const std::string& path, int milliseconds);

// A silent MP3 of about the given length.
void writeSilentMp3(const std::string& path, int milliseconds);

// The shell's and the popups' pictures under dir/assets, in the testcolour colours, and the
// font; no sounds.
void writeShellAssets(const std::string& dir);

// Under dir/assets: every picture the stand loads (customers, bubbles, machines, trash can,
// seller, timer, ingredients, selector) at its guide size, each in a colour of its own; the
// scene's world pictures and counter front in the scenecolour colours; the sound effects at
// lengths of their own; the title music; and the font.
void writeStandAssets(const std::string& dir);

// The stand picture at this "assets/osd/..." path, counted from 0; -1 when there is none.
int standPictureIndex(const std::string& path);
// The colour the stand picture of this index is written in.
Rgb standPictureColour(int index);

// The file of a sound effect under "assets/sfx/", and its stand-in's length.
std::string standEffectFile(int effect);
int standEffectMilliseconds(int effect);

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
