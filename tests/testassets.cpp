#include "testassets.h"

#include "platform/display.h"
#include "platform/draw.h"
#include "testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

std::string standInFolder(const std::string& name) {
    std::string stamp = std::string(NIGHTCONE_STANDINS_DIR) + "/.stamp";
    // ADD_FAILURE marks the test failed but does not stop it, so the path is still returned.
    if (!fs::exists(stamp))
        ADD_FAILURE() << "no stand-in assets: " << stamp
                      << " is missing (build the standins target)";
    return std::string(NIGHTCONE_STANDINS_DIR) + "/" + name;
}

const std::string& shellAssetsDir() {
    static const std::string dir = standInFolder("shell");
    return dir;
}

void copyShellAssets(const std::string& dir) {
    fs::copy(shellAssetsDir() + "/assets", dir + "/assets", fs::copy_options::recursive);
}

void testFontInit() {
    static bool opened = false;
    if (opened)
        return;
    // The guard puts the old working directory back when this function returns.
    ScopedWorkingDir inDir(shellAssetsDir());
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

// Makes the round trip for real: one pixel in the picture format is saved as a BMP and read back.
Rgb inScreenshot(Rgb colour) {
    SDL_PixelFormat* format = displayPictureFormat();
    SDL_Surface* pixel = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, format->BitsPerPixel,
                                              format->Rmask, format->Gmask, format->Bmask, 0);
    SDL_FillRect(pixel, nullptr,
                 SDL_MapRGB(format, Uint8(colour.r), Uint8(colour.g), Uint8(colour.b)));
    // Static, so later calls overwrite one file instead of making new directories.
    static const std::string path = makeTempDir() + "/pixel.bmp";
    SDL_SaveBMP(pixel, path.c_str());
    SDL_FreeSurface(pixel);
    return bmpPixel(path, 0, 0);
}

Rgb bmpPixel(const std::string& path, int x, int y) {
    SDL_Surface* image = SDL_LoadBMP(path.c_str());
    if (!image) {
        ADD_FAILURE() << "cannot read " << path << ": " << SDL_GetError();
        // No real pixel matches this, as channels run from 0 to 255.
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
    // Nested guards unwind in reverse order, each restoring the directory it found.
    fs::current_path(previous);
}
