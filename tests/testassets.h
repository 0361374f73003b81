#pragma once

#include <SDL/SDL.h>
#include <string>

// What tests need of the stand-in assets the build writes (see standins.h), and of pictures.

#include "standins.h"

// A folder of stand-ins the build wrote ("shell" or "stand"), holding assets/; read only.
// Fails the test when the build has not written them.
std::string standInFolder(const std::string& name);

// The folder holding the shell's and the popups' stand-ins in assets/, written by the build;
// read only. A missing folder fails the test.
const std::string& shellAssetsDir();

// Copies the shell's stand-ins into dir/assets, for a test that changes them.
void copyShellAssets(const std::string& dir);

// Opens the test font once for the whole test binary.
void testFontInit();

Rgb pixelAt(SDL_Surface* surface, int x, int y);
// A colour as pixelAt reads it back from the test screen, which fills the low bits it lacks.
Rgb onScreen(Rgb colour);
// A game colour as a screenshot file shows it: rounded to the game's 5-6-5 picture and widened
// again the way the SDL 1.2 in use writes a BMP, which differs between its implementations.
Rgb inScreenshot(Rgb colour);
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
