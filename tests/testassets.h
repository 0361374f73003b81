#pragma once

#include <SDL/SDL.h>
#include <ostream>
#include <string>

// Small stand-ins for the game's assets, laid out by tests in a folder of their own: the
// shell's and the popups' pictures in flat colours, a font, and sounds of a chosen length.

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

// Lets test failures show a colour as (r, g, b).
void PrintTo(const Rgb& colour, std::ostream* out);

// Every component fits a 5-6-5 pixel exactly, so a screenshot file shows it unchanged.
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

// Writes a flat w x h BMP of one colour, creating its folder.
void writeFlatBmp(const std::string& path, int w, int h, Rgb colour);

// The shell's and the popups' pictures under dir/assets, in the testcolour colours, and the
// font; no sounds.
void writeShellAssets(const std::string& dir);

// dir/assets/font/shlop.ttf, copied from a system font.
void copyTestFont(const std::string& dir);

// A mono 16-bit 22050 Hz tone of the given length.
void writeToneWav(const std::string& path, int milliseconds);

// A silent MP3 of about the given length.
void writeSilentMp3(const std::string& path, int milliseconds);

// Opens the test font once for the whole test binary.
void testFontInit();

Rgb pixelAt(SDL_Surface* surface, int x, int y);
// A colour as pixelAt reads it back from the test screen, which fills the low bits it lacks.
Rgb onScreen(Rgb colour);
// A pixel of a BMP file; fails the test when the file cannot be read.
Rgb bmpPixel(const std::string& path, int x, int y);

// Runs the enclosed code in another working directory, as the game reads "./assets/..." from
// there.
class ScopedWorkingDir {
  public:
    explicit ScopedWorkingDir(const std::string& dir);
    ~ScopedWorkingDir();
    ScopedWorkingDir(const ScopedWorkingDir&) = delete;
    ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

  private:
    std::string previous;
};
