#include "testassets.h"

#include "draw.h"
#include "testsupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr const char* SYSTEM_FONT = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";

void putLe(std::ostream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}
} // namespace

void writeFlatBmp(const std::string& path, int w, int h, Rgb colour) {
    fs::create_directories(fs::path(path).parent_path());
    writeSolidBmp(path, w, h, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b));
}

void writeShellAssets(const std::string& dir) {
    std::string assets = dir + "/assets/";
    writeFlatBmp(assets + "bg/intro.bmp", 320, 240, testcolour::INTRO);
    writeFlatBmp(assets + "bg/world1_0.bmp", 320, 240, testcolour::WORLD);
    writeFlatBmp(assets + "bg/credits.bmp", 320, 240, testcolour::CREDITS);
    writeFlatBmp(assets + "osd/introbutton_play.bmp", 76, 24, testcolour::PLAY_BUTTON);
    writeFlatBmp(assets + "osd/introbutton_quit.bmp", 76, 24, testcolour::QUIT_BUTTON);
    writeFlatBmp(assets + "osd/popup.bmp", 320, 240, testcolour::POPUP);
    writeFlatBmp(assets + "osd/popup_arrowright.bmp", 12, 10, testcolour::ARROW);
    copyTestFont(dir);
}

void copyTestFont(const std::string& dir) {
    fs::create_directories(dir + "/assets/font");
    fs::copy_file(SYSTEM_FONT, dir + "/assets/font/shlop.ttf",
                  fs::copy_options::overwrite_existing);
}

void writeToneWav(const std::string& path, int milliseconds) {
    constexpr int RATE = 22050;
    int samples = RATE * milliseconds / 1000;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    putLe(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, RATE, 4);
    putLe(out, RATE * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out << "data";
    putLe(out, samples * 2, 4);
    for (int i = 0; i < samples; i++)
        putLe(out, static_cast<uint16_t>((i / 25) % 2 ? 4000 : -4000), 2);
}

void writeSilentMp3(const std::string& path, int milliseconds) {
    // MPEG-1 layer III frames, 128 kbit/s, 44.1 kHz, mono, with empty side information:
    // each decodes to 1152 samples of silence.
    constexpr int FRAME_BYTES = 417;
    const unsigned char header[] = {0xFF, 0xFB, 0x90, 0xC4};
    int frames = milliseconds * 44100 / 1152 / 1000 + 1;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    for (int f = 0; f < frames; f++) {
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out << std::string(FRAME_BYTES - sizeof header, '\0');
    }
}

void testFontInit() {
    static bool opened = false;
    if (opened)
        return;
    std::string dir = makeTempDir();
    copyTestFont(dir);
    ScopedWorkingDir inDir(dir);
    fontInit();
    opened = true;
}

Rgb pixelAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    readPixel(surface, x, y, &r, &g, &b);
    return {r, g, b};
}

Rgb onScreen(Rgb colour) {
    SDL_PixelFormat* format = testScreen()->format;
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)), format, &r,
               &g, &b);
    return {r, g, b};
}

Rgb bmpPixel(const std::string& path, int x, int y) {
    SDL_Surface* image = SDL_LoadBMP(path.c_str());
    if (!image) {
        ADD_FAILURE() << "cannot read " << path << ": " << SDL_GetError();
        return {-1, -1, -1};
    }
    Rgb colour = pixelAt(image, x, y);
    SDL_FreeSurface(image);
    return colour;
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& dir) : previous(fs::current_path()) {
    fs::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir() {
    fs::current_path(previous);
}

void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}
