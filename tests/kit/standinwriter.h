#pragma once

#include <string>

// Small stand-ins for the game's assets, in flat colours a test can tell apart: the shell's and
// the popups' pictures, the stand's pictures and sounds, and the font. The build writes them once
// into its stand-in folder (nightcone_standins); tests read them there, and run inside them.

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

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
